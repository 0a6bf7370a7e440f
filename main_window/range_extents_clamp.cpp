#include "main_window/range_extents_clamp.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <algorithm>

namespace {

// Where Qt's bridge keeps its adaptor, on the connection that it names.
const QString Connection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

} // namespace

RangeExtentsClamp::RangeExtentsClamp()
{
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
    const QList<QVariant> arguments = message.arguments();
    if (message.interface() != QLatin1String("org.a11y.atspi.Text")
        || message.member() != QLatin1String("GetRangeExtents") || arguments.size() != 3)
        return adaptor->handleMessage(message, connection);

    // The object is named by the last element of its path, the id that Qt
    // gives its interface.
    const QAccessible::Id id = message.path().section(QLatin1Char('/'), -1).toUInt();
    QAccessibleInterface *object = QAccessible::accessibleInterface(id);
    QAccessibleTextInterface *text = object ? object->textInterface() : nullptr;
    if (!text)
        return adaptor->handleMessage(message, connection);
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
