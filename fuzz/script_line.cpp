// A --script file: read or refused with the line named; what is read is sorted and in range.
#include "fuzz_support.h"
#include "platform/backend/script.h"
#include "platform/core/device_clock.h"

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    std::vector<ScriptAction> actions;
    std::string error;
    if (!Script::Parse(text, actions, error)) {
        if (error.rfind("script line ", 0) != 0) FuzzSupport::Fail("a refusal that names no line: " + error);
        return 0;
    }
    double last = 0;
    for (const ScriptAction& a : actions) {
        if (!(a.at >= last)) FuzzSupport::Fail("actions out of order");
        last = a.at;
        if (a.addSeconds < -DeviceClock::MAX_JUMP || a.addSeconds > DeviceClock::MAX_JUMP)
            FuzzSupport::Fail("a clock jump out of range");
        if (a.what == "hold" && !(a.seconds >= 0)) FuzzSupport::Fail("a negative hold");
    }
    return 0;
}
