#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QPointer>

class QDBusConnection;
class QDBusMessage;
class QString;

// Stands in front of Qt's own AT-SPI adaptor on the accessibility bus once a
// screen reader turns accessibility on, and hands it every message, but with
// the offsets of a GetRangeExtents call clamped to the text. Qt 6.4's adaptor
// measures each character from the start offset up to and including the end
// offset that the client sent, so a range of INT_MIN to INT_MAX would keep
// the program busy for good, and the end offset INT_MAX overflows the loop's
// counter: no text interface of ours can cut that loop short. Until
// accessibility is turned on it does nothing.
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
    void standInFront();

    QPointer<QDBusVirtualObject> adaptor;
};
