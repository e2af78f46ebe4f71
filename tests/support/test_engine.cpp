#include "support/test_engine.h"

#include <memory>
#include <unistd.h>

#include "data/data_manager.h"
#include "gameplay/run_interface.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/screen.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/services.h"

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

void ClearNotices() {
    RunInterface::Disconnect();
    DataManager::onLevelItemsUpdated.Clear();
    DataManager::onDailyItemUnlocked.Clear();
    DataManager::onDailyItemsUpdated.Clear();
}
}  // namespace

TestEngine::TestEngine(uint64_t seed, const char* now) : dir_(FreshDir()), assetRoot_(Resources::Root()) {
    Log::SetQuiet(true);
    Log::ClearHistory();
    Trace::SetCapture(true);
    Trace::ClearCaptured();
    // The services are put back at the end, not here: a fixture may have set its own already.
    ClearNotices();
    Screen::SetSize(540, 960);
    Screen::SetSafeArea({});
    Input::Reset();
    Engine::Boot();
    Prefs::Use(std::make_unique<MemoryStore>());
    Application::SetDataFolder(dir_.string());
    int64_t t = 0;
    if (now && DeviceClock::ParseLocal(now, t)) DeviceClock::UseFixed(t);
    Random::InitState(seed);
}

TestEngine::~TestEngine() {
    Engine::Shutdown();
    Resources::ClearTemplates();
    Resources::SetRoot(assetRoot_);
    Services::Reset();
    ClearNotices();
    DeviceClock::UseSystem();
    Input::Reset();
    Screen::SetSize(540, 960);
    Screen::SetSafeArea({});
    Trace::SetCapture(false);
    Trace::ClearCaptured();
    Log::ClearHistory();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}
