// A player who was told nothing: holds when the dog's warning shows and lets go when its scan
// is over. The first level must be won that way, and mostly even when the finger comes late.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

#include "app/command_line.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/run_interface.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "scenes/game_setup.h"

using namespace eng;

namespace {
constexpr double DT = 1.0 / 60;

// Plays level index `level`, pressing `late` seconds after each warning begins and releasing
// when the dog gives up; true when the finish is reached without being caught.
bool PlayAsNewcomer(int level, double late) {
    CommandLine cmd;
    cmd.level = level;
    cmd.run.headless = true;
    cmd.run.dataDir = (std::filesystem::temp_directory_path() / ("tiptoe-newcomer-" + std::to_string(::getpid()))).string();
    Log::SetQuiet(true);
    Trace::SetCapture(true);
    Trace::ClearCaptured();
    bool won = false;
    {
        Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string error;
        EXPECT_TRUE(s.Start(error)) << error;
        Vector2 start;
        bool clicked = false, down = false;
        size_t seen = 0;
        double pressAt = -1;
        for (int frame = 0; frame < 60 * 90 && !s.finished(); ++frame) {
            if (!clicked && Time::time() > 1 && s.FindButton("startBtn", start)) {
                s.SetPointer(true, start);
                s.Frame(DT, DT);
                s.SetPointer(false, start);
                clicked = true;
            }
            // The first level's hint waits for a touch: the newcomer taps it away.
            if (clicked && !down && RunInterface::TutorialShowing()) {
                s.SetPointer(true, start);
                s.Frame(DT, DT);
                s.SetPointer(false, start);
            }
            const auto& events = Trace::Captured();
            for (; seen < events.size(); ++seen) {
                const auto& e = events[seen];
                if (e["ev"] != "anim" || e["object"] != "Enermy") continue;
                if (e["name"] == "start_1") pressAt = Time::time() + late;
                if ((e["name"] == "not_found" || e["name"] == "hide_2") && down) {
                    s.SetPointer(false, start);
                    down = false;
                    pressAt = -1;
                }
            }
            Trace::ClearCaptured();
            seen = 0;
            if (pressAt >= 0 && !down && Time::time() + 1e-9 >= pressAt) {
                s.SetPointer(true, start);
                down = true;
            }
            s.Frame(DT, DT);
            GameplayController* gc = GameplayController::Instance();
            if (gc->hasDetected) break;
            if (gc->hasFinish) {
                won = true;
                break;
            }
        }
        s.Finish();
    }
    Trace::SetCapture(false);
    Trace::ClearCaptured();
    Log::SetQuiet(false);
    std::filesystem::remove_all(cmd.run.dataDir);
    return won;
}
}  // namespace

TEST(NewcomerTest, WinsTheFirstLevelOnTheFirstTry) { EXPECT_TRUE(PlayAsNewcomer(0, 0.25)); }

TEST(NewcomerTest, MostlyWinsTheFirstLevelEvenPressingLate) {
    std::mt19937 dice(7);
    std::uniform_real_distribution<double> late(0, 1);
    int wins = 0;
    for (int i = 0; i < 20; ++i) wins += PlayAsNewcomer(0, late(dice));
    EXPECT_GE(wins, 10);
}
