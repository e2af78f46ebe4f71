#include "support/test_engine.h"

#include <memory>
#include <unistd.h>

#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/trace.h"

using namespace eng;

namespace {
std::filesystem::path FreshDir() {
    // Tests of several checkouts may run at once on one machine: the process id keeps them apart.
    static int made = 0;
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = t ? std::string(t->test_suite_name()) + "." + t->name() : "no-test";
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() /
               ("tiptoe-test-" + std::to_string(getpid()) + "-" + std::to_string(++made) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// Everything of the engine and of the game's process-wide pieces comes and goes with Boot and
// Shutdown; the fixture adds only the log's and the trace's capture, which outlive a run.
TestEngine::TestEngine(uint64_t seed, const char* now) : dir_(FreshDir()) {
    Log::SetQuiet(true);
    Log::ClearHistory();
    Trace::SetCapture(true);
    Trace::ClearCaptured();
    Engine::Boot();
    Prefs::Use(std::make_unique<MemoryStore>());
    Application::SetDataFolder(dir_.string());
    int64_t t = 0;
    if (now && DeviceClock::ParseLocal(now, t)) DeviceClock::UseFixed(t);
    Random::InitState(seed);
}

TestEngine::~TestEngine() {
    Engine::Shutdown();
    Trace::SetCapture(false);
    Trace::ClearCaptured();
    Log::ClearHistory();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}
