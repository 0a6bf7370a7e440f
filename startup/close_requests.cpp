#include "startup/close_requests.h"

#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Lives as long as the process, so that a late signal never writes to a
// descriptor that was closed and reused.
int pipeEnds[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

// The requests that exit() makes its close request to; none once they are
// gone, as after a normal end, when the window is gone too.
CloseRequests *atExit = nullptr;

void WakeEventLoop(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

CloseRequests::CloseRequests(QObject *parent)
    : QObject(parent)
{
    atExit = this;
    [[maybe_unused]] static const int registered = std::atexit(&CloseRequests::RequestAtExit);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0)
        return;
    notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) { }
        emit closeRequested();
    });

    struct sigaction action = {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Signals)
        ::sigaction(signal, &action, nullptr);
}

CloseRequests::~CloseRequests()
{
    atExit = nullptr;
}

void CloseRequests::RequestAtExit()
{
    if (atExit)
        emit atExit->closeRequested();
}
