#pragma once

namespace eng {

// SIGTERM, SIGHUP and SIGINT (the desktop logging out, a service manager, a terminal closing)
// end the run as a quit does, with its save, instead of killing it mid-session. A signal the
// process was started with ignored (nohup, a background job) stays ignored.
class QuitSignals {
public:
    static void Install();
    // A quit signal arrived since Install.
    static bool Received();
    // A second copy asked (SIGUSR1) for this copy's window to come to the front; true once per ask.
    static bool TakeRaiseRequest();
};

}  // namespace eng
