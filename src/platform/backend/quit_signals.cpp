#include "platform/backend/quit_signals.h"
#include <csignal>

namespace eng {

namespace {
// The one thing a handler may touch.
volatile std::sig_atomic_t received = 0;

void OnSignal(int) { received = 1; }

void Catch(int sig) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}
}  // namespace

void QuitSignals::Install() {
    received = 0;
    Catch(SIGTERM);
    Catch(SIGHUP);
    Catch(SIGINT);
}

bool QuitSignals::Received() { return received != 0; }

}  // namespace eng
