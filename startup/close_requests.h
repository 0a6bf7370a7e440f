#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP, which the desktop sends at log-out and
// shut-down, into a close request on the event loop. The signal handler only
// writes a byte to a pipe: nothing else is safe inside it. An end of the
// process through exit() is a close request too, made at once, while the
// window still stands: Qt ends the program that way when the X server goes
// away first. The program makes one.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    explicit CloseRequests(QObject *parent = nullptr);
    ~CloseRequests() override;

signals:
    void closeRequested();

private:
    static void RequestAtExit();

    QSocketNotifier *notifier = nullptr;
};
