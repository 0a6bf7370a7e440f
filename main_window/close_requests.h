#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP, which the desktop sends at log-out and
// shut-down, into a close request on the event loop. The signal handler only
// writes a byte to a pipe: nothing else is safe inside it.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    explicit CloseRequests(QObject *parent = nullptr);

signals:
    void closeRequested();

private:
    QSocketNotifier *notifier = nullptr;
};
