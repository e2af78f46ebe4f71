// One world frame drawn at 540x960: 30 SVG sprites (a few turned), a 102-vertex translucent
// fan, a six-part animated skeleton and the clear; by the software renderer, and by the
// accelerated one in a window (shown each frame; it needs a display).
// Budget: 4 ms for the whole frame's drawing.
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_context.h"
#include "platform/render/skeleton_animation.h"
#include "platform/anim/animation_state.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace eng;

namespace {
namespace fs = std::filesystem;

// The index becomes the file name: entry i is written as s<i>.svg. Both the sprite grid and the
// skeleton's "image" fields use those names, so reordering the entries changes the body, head and
// legs too.
const char* SHAPES[] = {
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='90'><rect x='4' y='4' width='112' height='82' "
    "rx='10' fill='#c98b4a' stroke='#2b1d12' stroke-width='6'/><path d='M4 30 H116' stroke='#2b1d12' "
    "stroke-width='4'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='80'><circle cx='40' cy='40' r='34' fill='#ffd23f' "
    "stroke='#6b4e00' stroke-width='6'/><circle cx='40' cy='40' r='18' fill='none' stroke='#6b4e00' "
    "stroke-width='4'/></svg>",
    "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='110'><ellipse cx='80' cy='62' rx='70' ry='40' "
    "fill='#f5a623' stroke='#222' stroke-width='6'/><circle cx='130' cy='32' r='24' fill='#f5a623' stroke='#222' "
    "stroke-width='6'/><path d='M10 60 Q0 20 20 10' fill='none' stroke='#222' stroke-width='6'/></svg>",
};

// Body, head, tail and three legs, with a walk that swings the legs and tail.
const char* SKELETON = R"({
  "bones": [
    {"name": "root"}, {"name": "body", "parent": "root", "y": 60},
    {"name": "head", "parent": "body", "x": 70, "y": 30}, {"name": "tail", "parent": "body", "x": -70},
    {"name": "legA", "parent": "body", "x": -40, "y": -40}, {"name": "legB", "parent": "body", "x": 0, "y": -40},
    {"name": "legC", "parent": "body", "x": 40, "y": -40}
  ],
  "slots": [
    {"name": "tail", "bone": "tail", "attachment": "tail"}, {"name": "legA", "bone": "legA", "attachment": "leg"},
    {"name": "legB", "bone": "legB", "attachment": "leg"}, {"name": "legC", "bone": "legC", "attachment": "leg"},
    {"name": "body", "bone": "body", "attachment": "body"}, {"name": "head", "bone": "head", "attachment": "head"}
  ],
  "skins": {"default": {
    "tail": {"tail": {"image": "s0", "x": -20, "width": 60, "height": 20}},
    "legA": {"leg": {"image": "s0", "y": -20, "width": 20, "height": 50}},
    "legB": {"leg": {"image": "s0", "y": -20, "width": 20, "height": 50}},
    "legC": {"leg": {"image": "s0", "y": -20, "width": 20, "height": 50}},
    "body": {"body": {"image": "s2", "width": 160, "height": 110}},
    "head": {"head": {"image": "s1", "width": 80, "height": 80}}
  }},
  "animations": {"walk": {"bones": {
    "legA": {"rotate": [{"time": 0, "value": -20}, {"time": 0.25, "value": 20}, {"time": 0.5, "value": -20}]},
    "legC": {"rotate": [{"time": 0, "value": 20}, {"time": 0.25, "value": -20}, {"time": 0.5, "value": 20}]},
    "tail": {"rotate": [{"time": 0, "value": -10}, {"time": 0.5, "value": 10}]}
  }}}
})";

// Owns everything one run needs: a scratch asset folder, the booted engine and the drawing target.
// The constructor leaves the scene built and drawn once, so the timed loop has only to step
// frames.
struct Scene {
    fs::path root;
    // Null when the window or offscreen target could not be made; callers must check it before
    // drawing.
    std::unique_ptr<RenderContext> ctx;

    explicit Scene(bool window) {
        Log::SetQuiet(true);
        // The process id keeps two benches running at once out of each other's folder.
        root = fs::temp_directory_path() / ("tiptoe_bench_render_" + std::to_string(::getpid()));
        fs::create_directories(root / "Sprites");
        // Each temporary stream closes at the end of its statement, so the files are complete on
        // disk before any sprite or skeleton is looked up.
        for (int i = 0; i < 3; ++i) std::ofstream(root / "Sprites" / ("s" + std::to_string(i) + ".svg")) << SHAPES[i];
        std::ofstream(root / "cat.json") << SKELETON;
        Resources::SetRoot(root.string());
        Engine::Boot();
        ctx = window ? RenderContext::CreateWindow(540, 960) : RenderContext::CreateOffscreen(540, 960);
        // The constructor still completes here, so the destructor runs and shuts the engine down
        // and removes the folder.
        if (!ctx) return;
        Engine::BeginConstruction();
        GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
        for (int i = 0; i < 30; ++i) {
            auto* go = GameObject::Create("sprite" + std::to_string(i));
            // Six columns one unit apart and five rows 1.8 apart. Sprite 8 is in column 2, row 1,
            // at x = -2.5 + 2 = -0.5 and y = -4 + 1.8 = -2.2.
            go->transform()->localPosition = {-2.5f + float(i % 6), -4.f + float(i / 6) * 1.8f, 0};
            // Only the last column turns: sprites 5, 11, 17, 23 and 29, by 75, 165, 255, 345 and
            // 435.
            if (i % 6 == 5) go->transform()->localRotation = 15.f * float(i);
            auto* sr = go->AddComponent<SpriteRenderer>();
            const char* names[] = {"s0", "s1", "s2"};
            // Ten sprites use each image. Since the images repeat every three and the sorting
            // orders every four, sprites of one order mix all three images: order 0 holds sprites
            // 0, 4 and 8, which use s0, s1 and s2.
            sr->sprite = Sprite::Find("Sprites", names[i % 3]);
            sr->sortingOrder = i % 4;
        }
        auto* fan = GameObject::Create("cone");
        fan->transform()->localPosition = {0, 3.5f, 0};
        auto* mesh = fan->AddComponent<MeshFilter>();
        // Vertex 0 is the hub that every triangle shares; the arc points follow as vertices 1 to
        // 101.
        mesh->vertices.push_back({0, 0, 0});
        for (int i = 0; i <= 100; ++i) {
            // The angle runs from -2.2 to -1.0 radians, so the fan opens downwards from its hub.
            // Halfway, at i = 50, it is -1.6, which puts the point at about (-0.17, -6).
            float a = -2.2f + 1.2f * float(i) / 100;
            mesh->vertices.push_back({6 * std::cos(a), 6 * std::sin(a), 0});
        }
        // Triangle i joins the hub to arc points i and i + 1. The last one uses 100 and 101, the
        // final vertex, so the bound must stay one below the number of arc points.
        for (int i = 1; i <= 100; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, i, i + 1});
        auto* mr = fan->AddComponent<MeshRenderer>();
        mr->material.color = Color(1, 0.75f, 0.3f, 0.45f);
        // Above the skeleton's 5 and the sprites' 0 to 3, so the translucent fan has the rest of
        // the scene to blend over.
        mr->sortingOrder = 10;
        auto* cat = GameObject::Create("cat");
        cat->transform()->localPosition = {0, -1, 0};
        cat->transform()->localScale = {1.5f, 1.5f, 1};
        auto* anim = cat->AddComponent<SkeletonAnimation>();
        anim->skeletonFile = "cat.json";
        anim->spriteFolder = "Sprites";
        anim->sortingOrder = 5;
        Engine::EndConstruction();
        // The state is asked for only after construction has ended, and it may be null. The walk
        // lasts half a second, or 30 frames at this step, so it has to loop to keep the skeleton
        // moving through a long run.
        if (anim->state()) anim->state()->SetAnimation(0, "walk", true);
        Engine::SetRenderEnabled(true);
        Engine::Frame(1.0 / 60, 1.0 / 60);  // rasterises every sprite once
    }
    // The engine goes first, while the drawing target still exists; the target follows, and the
    // files last. The error_code form of remove_all reports a failed removal without throwing,
    // since an exception leaving a destructor would end the program.
    ~Scene() {
        Engine::Shutdown();
        ctx.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    // Built outside the timed loop, so booting, writing files and the first rasterising are not
    // counted.
    Scene scene(window);
    if (!scene.ctx) {
        state.SkipWithError("no window: the accelerated renderer needs a display (make bench gives it one)");
        return;
    }
    for (auto _ : state) {
        Engine::Frame(1.0 / 60, 1.0 / 60);
        if (window) scene.ctx->Present();  // the GPU's share is paid when the frame is shown
    }
}
// Registers two runs, 0 offscreen and 1 in a window. The argument's name is what makes "window:1",
// the text main compares with, so the two must change together.
BENCHMARK(BM_RenderFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Called per reported run. The adjusted time comes in the unit the benchmark was registered
    // with, so the printed "ms" depends on kMillisecond above.
    return figures::Main(argc, argv, [](const figures::Run& r) {
        std::printf("world frame, %s 540x960 (30 sprites, 102-vertex fan, skeleton): %.3f ms  (budget 4 ms)\n",
                    r.run_name.args == "window:1" ? "accelerated renderer in a window" : "software renderer",
                    r.GetAdjustedRealTime());
    });
}
