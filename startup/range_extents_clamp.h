#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QString>

class QDBusConnection;
class QDBusError;
class QDBusMessage;

// Stands in front of Qt's own AT-SPI adaptor on the accessibility bus once a
// screen reader turns accessibility on, and lets through only the messages
// that the adaptor can take. Qt 6.4's adaptor (Qt 6.4.2 in Debian 12) reads
// a method's arguments by their place in the message without looking at its
// signature, so a call with fewer arguments than the method takes, or of
// other types, reads past the end of the list and crashes the program; and
// GetRangeExtents measures each character from the start offset up to and
// including the end offset that the client sent, so a range of INT_MIN to
// INT_MAX would keep the program busy for good, its loop's counter
// overflowing on INT_MAX: no text interface of ours can cut that loop short.
// So a call reaches the adaptor only in the signature that the adaptor's own
// introspection declares, is refused with a D-Bus error otherwise, and has
// the offsets of a range clamped to the text. GetBoundedRanges, which Qt 6.4
// never answers, is answered here. A Qt whose adaptor checks what it reads
// would let this go; the accessibility bus fuzz test, run with this object
// left out, tells.
// Until accessibility is turned on it does nothing.
class RangeExtentsClamp : public QDBusVirtualObject, public QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    RangeExtentsClamp();
    ~RangeExtentsClamp() override;

    void accessibilityActiveChanged(bool active) override;
    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    // What an object's introspection declares: the input signature of each
    // method, and each property with whether it may be set, by
    // "interface.name".
    struct Declared
    {
        QHash<QString, QString> methods;
        QHash<QString, bool> properties;
    };

    void standInFront();
    // What the adaptor's introspection of an object declares.
    const Declared &declared(const QString &introspection);
    // Why the adaptor cannot take the message, or no error when it can.
    static QDBusError refusal(const QDBusMessage &message, const Declared &object);
    bool forwardRangeExtents(const QDBusMessage &message, const QDBusConnection &connection);

    QPointer<QDBusVirtualObject> adaptor;
    // By the introspection's text: the kinds of objects are few.
    QHash<QString, Declared> declarations;
};
