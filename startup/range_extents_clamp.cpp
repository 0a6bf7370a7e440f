#include "startup/range_extents_clamp.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where Qt's bridge keeps its adaptor, on the connection that it names.
const QString Connection = u"a11y"_s;
const QString AccessiblePath = u"/org/a11y/atspi/accessible"_s;
const QString Properties = u"org.freedesktop.DBus.Properties"_s;
const QString Text = u"org.a11y.atspi.Text"_s;

// One range of GetBoundedRanges' answer: start, end, its text and a value.
struct TextRange
{
    int start = 0;
    int end = 0;
    QString content;
    QDBusVariant value;
};

QDBusArgument &operator<<(QDBusArgument &argument, const TextRange &range)
{
    argument.beginStructure();
    argument << range.start << range.end << range.content << range.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TextRange &range)
{
    argument.beginStructure();
    argument >> range.start >> range.end >> range.content >> range.value;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(TextRange)

RangeExtentsClamp::RangeExtentsClamp()
{
    qDBusRegisterMetaType<TextRange>();
    qDBusRegisterMetaType<QList<TextRange>>();
    QAccessible::installActivationObserver(this);
}

RangeExtentsClamp::~RangeExtentsClamp()
{
    QAccessible::removeActivationObserver(this);
}

// Qt's bridge tells the observers before it registers its adaptor, on the
// same thread and in the same call: the adaptor is there once that returns.
void RangeExtentsClamp::accessibilityActiveChanged(bool active)
{
    if (active)
        QMetaObject::invokeMethod(this, &RangeExtentsClamp::standInFront, Qt::QueuedConnection);
}

QString RangeExtentsClamp::introspect(const QString &path) const
{
    return adaptor ? adaptor->introspect(path) : QString();
}

bool RangeExtentsClamp::handleMessage(const QDBusMessage &message,
                                      const QDBusConnection &connection)
{
    if (!adaptor)
        return false;
    // Introspection is the connection's to answer, from introspect().
    if (message.member() == "Introspect"_L1 && message.signature().isEmpty()
        && (message.interface().isEmpty()
            || message.interface() == "org.freedesktop.DBus.Introspectable"_L1))
        return false;
    // An object that is gone declares nothing, and the adaptor refuses it
    // before it reads any argument.
    const QString introspection = adaptor->introspect(message.path());
    if (introspection.isEmpty())
        return adaptor->handleMessage(message, connection);
    if (const QDBusError refused = refusal(message, declared(introspection)); refused.isValid()) {
        connection.send(message.createErrorReply(refused));
        return true;
    }
    if (message.interface() == Text && message.member() == "GetBoundedRanges"_L1) {
        connection.send(message.createReply(QVariant::fromValue(QList<TextRange>())));
        return true;
    }
    if (message.interface() == Text && message.member() == "GetRangeExtents"_L1)
        return forwardRangeExtents(message, connection);
    // The adaptor cuts or pads the text to the length given, were it INT_MAX.
    if (message.interface() == "org.a11y.atspi.EditableText"_L1
        && message.member() == "InsertText"_L1) {
        QList<QVariant> arguments = message.arguments();
        arguments[2] =
            std::clamp(arguments.at(2).toInt(), 0, int(arguments.at(1).toString().size()));
        QDBusMessage cut = message;
        cut.setArguments(arguments);
        return adaptor->handleMessage(cut, connection);
    }
    // The adaptor takes a property's new value, the application's id that
    // the registry gives it among them, without answering.
    if (message.interface() == Properties && message.member() == "Set"_L1) {
        if (!adaptor->handleMessage(message, connection))
            return false;
        connection.send(message.createReply());
        return true;
    }
    return adaptor->handleMessage(message, connection);
}

QDBusError RangeExtentsClamp::refusal(const QDBusMessage &message, const Declared &object)
{
    const QString signature = message.signature();
    // The adaptor takes a property as the method named "Get" or "Set" and
    // the property's name, with the message's arguments: a name that is
    // some method's would have that method read arguments that are not there.
    if (message.interface() == Properties) {
        const QList<QVariant> arguments = message.arguments();
        const bool get = message.member() == "Get"_L1 && signature == "ss"_L1;
        const bool set = message.member() == "Set"_L1 && signature == "ssv"_L1;
        if (!get && !set)
            return {QDBusError::NotSupported, u"Only Get (ss) and Set (ssv) are answered"_s};
        const auto property = object.properties.constFind(arguments.at(0).toString() + u'.'
                                                          + arguments.at(1).toString());
        if (property == object.properties.cend() || (set && !*property))
            return {QDBusError::InvalidArgs,
                    u"No such property to %1"_s.arg(get ? u"get"_s : u"set"_s)};
        return {};
    }
    const QString name = message.interface() + u'.' + message.member();
    // The one method that the adaptor answers without declaring it, which
    // every client asks.
    if (name == "org.a11y.atspi.Accessible.GetInterfaces"_L1)
        return signature.isEmpty() ? QDBusError()
                                   : QDBusError(QDBusError::InvalidArgs, u"Takes ()"_s);
    const auto method = object.methods.constFind(name);
    if (method == object.methods.cend())
        return {QDBusError::UnknownMethod, u"No such method"_s};
    if (*method != signature)
        return {QDBusError::InvalidArgs, u"Takes (%1), not (%2)"_s.arg(*method, signature)};
    return {};
}

const RangeExtentsClamp::Declared &RangeExtentsClamp::declared(const QString &xml)
{
    if (const auto known = declarations.constFind(xml); known != declarations.cend())
        return *known;
    Declared object;
    // The adaptor gives the interfaces' elements alone, for the connection
    // to put into the node.
    QXmlStreamReader reader(u"<node>"_s + xml + u"</node>"_s);
    QString interface;
    QString method;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == "method"_L1)
            method.clear();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = attributes.value("name"_L1).toString();
        if (reader.name() == "interface"_L1) {
            interface = name;
        } else if (reader.name() == "method"_L1) {
            method = interface + u'.' + name;
            object.methods.insert(method, QString());
        } else if (reader.name() == "arg"_L1 && !method.isEmpty()
                   && attributes.value("direction"_L1) != "out"_L1) {
            object.methods[method] += attributes.value("type"_L1);
        } else if (reader.name() == "property"_L1) {
            object.properties.insert(interface + u'.' + name,
                                     attributes.value("access"_L1).contains("write"_L1));
        }
    }
    return *declarations.insert(xml, object);
}

bool RangeExtentsClamp::forwardRangeExtents(const QDBusMessage &message,
                                            const QDBusConnection &connection)
{
    // The object is named by the last element of its path, the id that Qt
    // gives its interface.
    const QAccessible::Id id = message.path().section(QLatin1Char('/'), -1).toUInt();
    QAccessibleInterface *object = QAccessible::accessibleInterface(id);
    QAccessibleTextInterface *text = object ? object->textInterface() : nullptr;
    if (!text)
        return adaptor->handleMessage(message, connection);
    const QList<QVariant> arguments = message.arguments();
    // An end of -1 is the end of the text to Qt too.
    const int length = text->characterCount();
    const int end = arguments.at(1).toInt();
    // The copy shares its arguments with the message that Qt handed in, which
    // Qt reads no more once the adaptor has answered.
    QDBusMessage clamped = message;
    clamped.setArguments({std::clamp(arguments.at(0).toInt(), 0, length),
                          end == -1 ? end : std::clamp(end, 0, length), arguments.at(2)});
    return adaptor->handleMessage(clamped, connection);
}

void RangeExtentsClamp::standInFront()
{
    QDBusConnection bus(Connection);
    auto *registered = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(AccessiblePath));
    if (!registered || registered == this)
        return;
    bus.unregisterObject(AccessiblePath);
    adaptor = registered;
    bus.registerVirtualObject(AccessiblePath, this, QDBusConnection::SubPath);
}
