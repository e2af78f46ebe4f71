#include "tools/sim_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/command_line.h"
#include "data/data_manager.h"
#include "data/level.h"
#include "gameplay/course_objects/activation_object.h"
#include "gameplay/course_objects/auto_activation_object.h"
#include "gameplay/course_objects/move_object.h"
#include "gameplay/course_objects/npc.h"
#include "gameplay/course_objects/real_bird_object.h"
#include "gameplay/dog_scan.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_interface.h"
#include "platform/anim/animation_state.h"
#include "platform/backend/session.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "scenes/game_setup.h"
#include "scenes/gameplay_scene.h"
#include "tools/tool_run.h"

using namespace eng;

namespace {
constexpr double DT = 1.0 / 60;
constexpr double START_AT = 1;
constexpr double MIN_REACTION = 0.1;
constexpr double MAX_REACTION = 2;
constexpr float COVER_MERGE = 0.02f;      // pieces closer than this read as one wall
constexpr float TALLER_BY = 0.1f;         // what hides the cat stands this much above it
constexpr float SEEN_AHEAD = 8;           // world units of street ahead of the cat a player judges
constexpr float AIM_INTO = 0.9f;          // how far into a wall a player aims, at most
constexpr float EDGE = 0.02f;
constexpr size_t SPEED_FRAMES = 12;
constexpr double MOTOR = 0.1;             // the last seconds before a press, when what the eye sees no longer changes it

class Player {
public:
    Player(const SimPlayer::Profile& who, uint64_t seed) : who_(who), dice_(seed) {}

    // After every frame: what the screen shows now, and the finger's answer to it.
    void Observe() {
        GameplayController* gc = GameplayController::Instance();
        cat_ = gc->playerController;
        dog_ = gc->enermy;
        FieldOfView* cone = gc->fovs.empty() ? nullptr : gc->fovs.front();
        if (!cat_ || !dog_ || !gc->isPlaying) return;
        double now = Time::time();
        float d = cat_->DistanceTraveled();
        // The cat's speed as the eye judges it: over the last few frames.
        track_.push_back(d);
        if (track_.size() > SPEED_FRAMES) track_.erase(track_.begin());
        speed_ = track_.size() > 1 ? static_cast<float>((track_.back() - track_.front()) / (DT * (track_.size() - 1))) : 0.f;
        // What moves along the street.
        for (const Weak<NPC>& o : gc->objects)
            if (NPC* npc = o.Get()) {
                float x = npc->transform()->localPosition.x;
                auto it = place_.find(npc);
                moved_[npc] = it != place_.end() && std::abs(it->second - x) > 1e-4f;
                place_[npc] = x;
            }

        bool sign = Shown(dog_->warningSign), run = Shown(dog_->runSign);
        std::string pose = Pose();
        bool turned = pose == "start_3" || pose == "scan";
        bool gaveUp = pose == "not_found" || pose == "hide" || pose == "hide_2";
        bool coneOn = gc->CheckEnermyScan() && cone;
        if (coneOn && cone->startingAngle != lastAngle_ && lastAngle_ > -1e8f) sweeping_ = true;
        lastAngle_ = coneOn ? cone->startingAngle : -1e9f;

        // New cues, each answered one reaction later.
        if (sign && !sign_) Later(now, Cue::Stop);
        if (run && !run_) Later(now, Cue::Run);
        if (turned && !turned_) Later(now, Cue::Turn);
        if (gaveUp && !gaveUp_) Later(now, Cue::GiveUp);
        sign_ = sign;
        run_ = run;
        turned_ = turned;
        gaveUp_ = gaveUp;

        // A sweep seen from cover: out again once the cone has stayed off the cat for a reaction.
        if (sweeping_ && coneOn && mode_ == Mode::Holding) {
            bool onCat = ConeOverCat(cone);
            if (onCat) offCatSince_ = -1;
            else if (offCatSince_ < 0) offCatSince_ = now, offCatWait_ = Reaction();
            if (offCatSince_ >= 0 && now >= offCatSince_ + offCatWait_) {
                mode_ = Mode::Running;
                offCatSince_ = -1;
                Seek(now);
            }
        }

        for (size_t i = 0; i < pending_.size();) {
            if (pending_[i].at > now + 1e-9) {
                ++i;
                continue;
            }
            Cue c = pending_[i].cue;
            pending_.erase(pending_.begin() + static_cast<long>(i));
            Answer(c, now);
        }
        if (mode_ == Mode::Seeking) Track(now);
        if (mode_ == Mode::Seeking && now + 1e-9 >= pressAt_) Hold(now);
        if (mode_ == Mode::Holding && letGoAt_ >= 0 && now >= letGoAt_) {
            letGoAt_ = -1;
            mode_ = Mode::Running;
        }
    }

    bool FingerDown() const { return mode_ == Mode::Holding; }
    // Told to hold by the game's own hint.
    void Obey() {
        mode_ = Mode::Holding;
        letGoAt_ = -1;
    }

private:
    enum class Mode { Running, Seeking, Holding, RunningOn };
    enum class Cue { Stop, Run, Turn, GiveUp };
    struct Pending {
        double at;
        Cue cue;
    };

    double Reaction() {
        std::lognormal_distribution<double> rt(std::log(who_.reaction), who_.spread);
        return std::clamp(rt(dice_), MIN_REACTION, MAX_REACTION);
    }
    void Later(double now, Cue c) { pending_.push_back({now + Reaction(), c}); }

    void Answer(Cue c, double now) {
        switch (c) {
            case Cue::Stop:
                sweeping_ = false;
                if (mode_ == Mode::Running || mode_ == Mode::RunningOn) Seek(now);
                break;
            case Cue::Run:
                mode_ = Mode::RunningOn;
                letGoAt_ = -1;
                break;
            case Cue::Turn:
                if (mode_ == Mode::RunningOn) break;
                if (mode_ == Mode::Running || (mode_ == Mode::Seeking && pressAt_ - now > who_.panic)) Hold(now);
                if (mode_ == Mode::Holding && letGoAt_ < 0 &&
                    std::uniform_real_distribution<double>(0, 1)(dice_) < who_.letGoEarly)
                    letGoAt_ = now + std::uniform_real_distribution<double>(0.4, 1.4)(dice_);
                break;
            case Cue::GiveUp:
                if (mode_ == Mode::Holding || mode_ == Mode::Seeking) mode_ = Mode::Running;
                letGoAt_ = -1;
                sweeping_ = false;
                break;
        }
    }

    void Hold(double) { mode_ = Mode::Holding; }

    // Picks the stop: behind the first wall ahead that hides the whole cat, or here when none is
    // in sight.
    void Seek(double now) {
        std::optional<float> ahead = CoverAhead();
        if (!ahead || *ahead <= 0) {
            Hold(now);
            return;
        }
        stopAt_ = cat_->DistanceTraveled() + *ahead;
        lookFrom_ = now;
        arrive_ = -1;
        slip_ = std::normal_distribution<double>(0, 1)(dice_);
        committed_ = false;
        mode_ = Mode::Seeking;
        Track(now);
    }

    // The eye follows the cat to its stop and the finger goes down as it gets there, give or take
    // the error of timing a coincidence: that error depends on how long the cat was watched, only
    // while that was short, never on how far off the stop was when it was picked. What the eye sees
    // in the last moment before the press (MOTOR) comes too late to change it.
    void Track(double now) {
        if (committed_) return;
        // Once there, it got there then: a late finger does not keep waiting for it.
        float v = speed_ > 0.5f ? speed_ : cat_->startSpeed, left = stopAt_ - cat_->DistanceTraveled();
        if (left > 0 || arrive_ < lookFrom_) arrive_ = now + std::max(0.f, left) / v;
        pressAt_ = std::max(now, arrive_ + slip_ * SimPlayer::PressError(who_, arrive_ - lookFrom_));
        committed_ = pressAt_ - now <= MOTOR;
    }

    // How much further the cat must run to stand well behind the first wall that can hide it;
    // 0 when it stands behind one now.
    std::optional<float> CoverAhead() const {
        auto* box = cat_->gameObject()->GetComponent<BoxCollider2D>();
        if (!box) return std::nullopt;
        Vector3 p = cat_->transform()->position();
        float cx0 = p.x + box->offset.x - box->size.x * 0.5f, cx1 = cx0 + box->size.x;
        float cy0 = p.y + box->offset.y - box->size.y * 0.5f, cy1 = cy0 + box->size.y;
        std::vector<SimPlayer::Span> pieces;
        for (const Weak<NPC>& o : GameplayController::Instance()->objects) {
            NPC* npc = o.Get();
            if (!npc || !npc->gameObject()->activeInHierarchy() || Moving(npc)) continue;
            // Who has played a while knows cars drive off and birds fly.
            if (who_.knowsMovers && (npc->GetComponent<MoveObject>() || npc->GetComponent<RealBirdObject>())) continue;
            // ... and that a crate hanging over the street drops where it hangs, by itself or
            // when the cat stands on its switch.
            bool drops = who_.knowsMovers && (npc->GetComponent<AutoActivationObject>() || npc->GetComponent<ActivationObject>());
            for (BoxCollider2D* b : npc->gameObject()->GetComponentsInChildren<BoxCollider2D>(false)) {
                GameObject* go = b->gameObject();
                if (go->layer != Layers::OBSTACLE || (!b->enabled() && !drops) || !go->activeInHierarchy()) continue;
                Vector3 q = go->transform()->position();
                float x0 = q.x + b->offset.x - b->size.x * 0.5f, x1 = x0 + b->size.x;
                float y0 = q.y + b->offset.y - b->size.y * 0.5f, y1 = y0 + b->size.y;
                if (y0 > cy0 + EDGE || y1 < cy1 + TALLER_BY) continue;  // hanging, or too low to hide it
                if (x0 > cx0 + SEEN_AHEAD) continue;  // not in sight
                pieces.push_back({x0, x1});
            }
        }
        return SimPlayer::RunToCover(cx0, cx1, std::move(pieces));
    }

    bool ConeOverCat(const FieldOfView* cone) const {
        Vector3 p = cat_->transform()->position();
        float a = std::atan2(p.y + 0.3f - cone->origin.y, p.x - cone->origin.x) * 180.f / 3.14159265f;
        float rel = std::remainder(cone->startingAngle - a, 360.f);  // the fan runs clockwise from its start
        const float margin = 8;
        return rel >= -margin && rel <= cone->fov + margin;
    }

    bool Moving(const NPC* npc) const {
        auto it = moved_.find(npc);
        return it != moved_.end() && it->second;
    }

    static bool Shown(Transform* t) { return t && t->gameObject()->activeInHierarchy(); }

    std::string Pose() const {
        AnimationState* s = dog_->anim ? dog_->anim->state() : nullptr;
        return s ? s->CurrentAnimationName(0) : std::string();
    }

    SimPlayer::Profile who_;
    std::mt19937_64 dice_;
    PlayerController* cat_ = nullptr;
    Enermy* dog_ = nullptr;
    Mode mode_ = Mode::Running;
    std::vector<Pending> pending_;
    double pressAt_ = 0;
    float stopAt_ = 0;       // the distance run at which the cat stands behind the chosen wall
    double lookFrom_ = 0;    // when the eye began to follow the cat there
    double slip_ = 0;        // this press's error, in sigmas
    double arrive_ = 0;      // when it gets there, as the eye judges it
    bool committed_ = false;
    double letGoAt_ = -1;
    double offCatSince_ = -1, offCatWait_ = 0;
    std::vector<float> track_;
    float speed_ = 0;
    std::map<const NPC*, float> place_;
    std::map<const NPC*, bool> moved_;
    float lastAngle_ = -1e9f;
    bool sign_ = false, run_ = false, turned_ = false, gaveUp_ = false, sweeping_ = false;
};

class QuietLog {
public:
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() { Log::SetQuiet(false); }
};
}  // namespace

std::optional<float> SimPlayer::RunToCover(float catX0, float catX1, std::vector<Span> pieces) {
    // Only what lies wholly behind the cat is passed: a piece it still stands over may join the
    // next one into a wall that hides it now.
    std::erase_if(pieces, [&](const Span& s) { return s.x1 <= catX0; });
    std::sort(pieces.begin(), pieces.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    std::vector<Span> walls;
    for (const Span& s : pieces) {
        if (!walls.empty() && s.x0 <= walls.back().x1 + COVER_MERGE) walls.back().x1 = std::max(walls.back().x1, s.x1);
        else walls.push_back(s);
    }
    for (const Span& w : walls) {
        float lo = w.x0 - catX0, hi = w.x1 - catX1;  // further runs with the whole cat behind it
        if (hi - lo < 2 * EDGE || hi < 2 * EDGE) continue;
        if (lo <= EDGE && hi >= 2 * EDGE) return 0.f;
        return lo + std::min((hi - lo) * 0.5f, AIM_INTO);
    }
    return std::nullopt;
}

double SimPlayer::PressError(const Profile& who, double watched) {
    return who.aim * (1 + who.glance * std::max(0.0, 1 - watched / FULL_LOOK));
}

bool SimPlayer::ProfileNamed(const std::string& name, Profile& out) {
    // Reaction medians of people answering a sign they are waiting for; the error of pressing as
    // a cat seen coming reaches its stop, as people time a coincidence (a few hundredths of a
    // second when watched for half a second, about twice that at a glance); newcomers also
    // misjudge a stop more and sometimes let go before the dog has turned back.
    if (name == "expert") out = {name, 0.20, 0.2, 0.04, 1.0, 0.0, 0.9, true};
    else if (name == "typical") out = {name, 0.30, 0.25, 0.06, 1.0, 0.01, 0.7, true};
    else if (name == "newcomer") out = {name, 0.45, 0.3, 0.09, 1.0, 0.04, 0.4, false};
    else return false;
    return true;
}

SimPlayer::Outcome SimPlayer::Play(const CommandLine& cmd, int level, const Profile& who, uint64_t seed) {
    QuietLog quiet;
    Outcome out;
    ToolRun::ScratchDir dir(cmd.run.dataDir);
    CommandLine c = ToolRun::ForLevel(cmd, level);
    Session s(ToolRun::ConfigFor(c, dir.path()), GameSetup::Hooks(c), std::make_unique<MemoryStore>());
    std::string error;
    if (!s.Start(error)) {
        out.why = error;
        return out;
    }
    const Level* found = DataManager::Instance()->LevelAt(level);
    if (!found) {
        out.why = "there is no level " + std::to_string(level);
        return out;
    }
    const Level data = *found;
    Player player(who, seed);
    const double limit = START_AT + 60 + 3 * data.totalDistance;
    Vector2 pos;
    int clicked = 0;  // frames since the start click
    while (!s.finished()) {
        double now = Time::time();
        if (clicked == 0) {
            if (now + 1e-9 >= START_AT && s.FindButton("startBtn", pos)) {
                s.SetPointer(true, pos);
                clicked = 1;
            } else if (now > START_AT + 10) {
                out.why = "the start button never appeared";
                break;
            }
        } else if (++clicked == 2) {
            s.SetPointer(false, pos);
        } else if (RunInterface::TutorialShowing()) {
            // The first level's hint points at the cover and says hold: the player holds.
            player.Obey();
            s.SetPointer(true, pos);
        } else {
            s.SetPointer(player.FingerDown(), pos);
        }
        s.Frame(DT, DT);
        if (s.finished() || SceneManager::ActiveSceneName() != GameplayScene::NAME) continue;
        GameplayController* gc = GameplayController::Instance();
        if (gc->hasFinish) {
            out.won = true;
            break;
        }
        if (gc->hasDetected) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "caught at %.1f of %.0f",
                          gc->playerController ? gc->playerController->DistanceTraveled() : 0.f, data.totalDistance);
            out.why = buf;
            break;
        }
        if (Time::time() > limit) {
            out.why = "never reached the finish";
            break;
        }
        player.Observe();
    }
    s.Finish();
    return out;
}
