/*
 * Signal handlers here only set flags, and the main flow polls them: Session::Frame finishes the
 * run once Received() turns true.
 */
#include "platform/backend/quit_signals.h"
#include <csignal>

namespace eng {

namespace {
// The one thing a handler may touch.
volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t raiseAsked = 0;

void OnSignal(int) { received = 1; }
void OnRaise(int) { raiseAsked = 1; }

void Catch(int sig, void (*handler)(int) = OnSignal) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    // System calls that a signal interrupts resume where they can instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}
}  // namespace

void QuitSignals::Install() {
    received = 0;
    Catch(SIGTERM);
    Catch(SIGHUP);
    Catch(SIGINT);
    Catch(SIGUSR1, OnRaise);
}

bool QuitSignals::TakeRaiseRequest() {
    if (!raiseAsked) return false;
    // Asks that arrive between two polls merge into one.
    raiseAsked = 0;
    return true;
}

bool QuitSignals::Received() { return received != 0; }

}  // namespace eng
