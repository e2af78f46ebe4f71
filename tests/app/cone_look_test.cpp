// The cone must stand out from every street: its fill and its outline, against the same frame
// drawn without it. Software renderer, offscreen; the two-renderer test holds the window to it.
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include <gtest/gtest.h>
#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include "app/command_line.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"

using namespace eng;

namespace {
struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    bool Has(Vector2 p) const { return s && p.x >= 0 && p.y >= 0 && p.x < s->w && p.y < s->h; }
    int At(Vector2 p, int k) const {
        return static_cast<const Uint8*>(s->pixels)[int(p.y) * s->pitch + int(p.x) * 4 + k];
    }
};

// The largest channel difference between two pictures at `p`.
int Difference(const Picture& a, const Picture& b, Vector2 p) {
    int worst = 0;
    for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(a.At(p, k) - b.At(p, k)));
    return worst;
}

int Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}
}  // namespace

class ConeLookTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        Log::SetQuiet(true);
        dir = std::filesystem::temp_directory_path() / ("tiptoe-cone-look-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // A failed test leaves its pictures for a look.
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }
    std::string Script(const std::string& text) {
        std::string p = (dir / "script.jsonl").string();
        std::ofstream(p) << text;
        return p;
    }
    CommandLine Options(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--now", "2026-12-23T12:30:00", "--seed", "1"});
        CommandLine cmd;
        std::string error;
        EXPECT_TRUE(CommandLine::Parse(args, cmd, error)) << error;
        return cmd;
    }

    static FieldOfView* OutCone() {
        GameplayController* gc = GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
        FieldOfView* c = gc && !gc->fovs.empty() ? gc->fovs.front() : nullptr;
        bool out = c && c->gameObject()->activeInHierarchy() && c->viewDistance >= 3.5f && !gc->hasDetected;
        return out ? c : nullptr;
    }

    // Plays level index `level` headless until frame `frames` (or, with 0, until the cone is well
    // out) and returns that frame's number; with `shot` the last frame is saved there, drawn with
    // or without the cone.
    int Play(const std::string& level, int frames, const std::string& shot, bool drawCone, std::vector<Vector2>* fill,
             std::vector<Vector2>* edge) {
        std::string script = Script("{\"at\":1,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n"
                                    "{\"at\":60,\"do\":\"quit\"}\n");
        std::vector<std::string> args = {"--headless", "--level", level, "--script", script};
        if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot, "--at", std::to_string(frames / 60.0 - 0.004)});
        CommandLine cmd = Options(args);
        auto ctx = RenderContext::CreateOffscreen();
        Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string error;
        if (!ctx || !s.Start(error)) return -1;
        for (int i = 1; i <= 60 * 60 && !s.finished(); ++i) {
            if (frames && i == frames && !drawCone) {
                GameplayController* gc = GameplayController::Instance();
                FieldOfView* c = gc->fovs.front();
                c->MeshRenderer->SetEnabled(false);
                if (c->edge) c->edge->GetComponent<MeshRenderer>()->SetEnabled(false);
            }
            s.Frame(1.0 / 60, 1.0 / 60);
            if (frames ? i == frames : OutCone() != nullptr) {
                if (FieldOfView* c = OutCone(); c && fill) {
                    // Inside the fan near its end (its start is behind the dog) along every fourth ray, and on its outline at the ray's end.
                    Camera* cam = Camera::main();
                    const std::vector<Vector3>& fan = c->mesh->vertices;
                    for (size_t k = 1; k < fan.size(); k += 4) {
                        for (float f : {0.8f, 0.87f, 0.94f}) fill->push_back(cam->WorldToScreenPoint(c->origin + (fan[k] - c->origin) * f));
                        edge->push_back(cam->WorldToScreenPoint(fan[k]));
                    }
                }
                return frames ? frames : i;
            }
        }
        return -1;
    }
};

TEST_F(ConeLookTest, TheConeStandsOutOnEveryStreet) {
    // Day, park and night streets (the background changes every ten levels). The cat runs on
    // into the dog's first scan; the frame is taken while the cone is well out, and again,
    // the same frame, without the cone.
    for (const char* level : {"1", "11", "21"}) {
        SCOPED_TRACE(std::string("level index ") + level);
        std::vector<Vector2> fillAt, edgeAt;
        // Runs are the same to the frame: the first finds the moment and where the cone lies.
        int frame = Play(level, 0, "", true, &fillAt, &edgeAt);
        ASSERT_GT(frame, 0) << "the cone never came out";
        std::string with = (dir / (std::string("with_") + level + ".png")).string();
        std::string without = (dir / (std::string("without_") + level + ".png")).string();
        ASSERT_EQ(Play(level, frame, with, true, nullptr, nullptr), frame);
        ASSERT_EQ(Play(level, frame, without, false, nullptr, nullptr), frame);
        Picture a(with), b(without);
        ASSERT_TRUE(a.s && b.s);
        std::vector<int> fill, edge;
        for (Vector2 p : fillAt)
            if (a.Has(p)) fill.push_back(Difference(a, b, p));
        for (Vector2 p : edgeAt)
            if (a.Has(p)) edge.push_back(Difference(a, b, p));
        ASSERT_GT(fill.size(), 20u);
        EXPECT_GE(Median(fill), 60) << "the fill is too faint against " << without;
        EXPECT_GE(Median(edge), 90) << "the outline is too faint against " << without;
    }
}
