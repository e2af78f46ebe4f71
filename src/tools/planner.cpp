#include "tools/planner.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/command_line.h"
#include "data/data_manager.h"
#include "data/level.h"
#include "data/milestone.h"
#include "data/milestone_ids.h"
#include "gameplay/course_objects/auto_activation_object.h"
#include "gameplay/course_objects/change_velocity_object.h"
#include "gameplay/course_objects/npc.h"
#include "gameplay/course_objects/obstacle_object.h"
#include "gameplay/course_objects/slice_object.h"
#include "gameplay/course_objects/slip_object.h"
#include "gameplay/dog_scan.h"
#include "gameplay/dog_sweep.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_interface.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/object_handle.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics.h"
#include "scenes/game_setup.h"
#include "scenes/gameplay_scene.h"
#include "tools/tool_run.h"

using namespace eng;

namespace {
constexpr double DT = 1.0 / 60;  // the headless runner's frame
constexpr float STEP = Time::fixedDeltaTime;
constexpr double START_AT = 1;  // when the start button is clicked, as a player would
constexpr double QUIT_AFTER_WIN = 0.5;
constexpr double ACTION_LEAD = 0.005;  // a line is due in the frame it was decided in, not the one before
constexpr const char* START_BUTTON = "startBtn";
constexpr float GRID = 0.02f;         // resolution of the hiding-spot map along the street
constexpr float SHRINK = 0.03f;       // what hides is taken a little smaller than it is
constexpr float FAR = 100;            // a ray that never ends
// The planner's copy of the course stands this far above the street, out of reach of the game's
// rays (and the game's objects out of reach of its own).
constexpr float LIFT = 500;
constexpr float WINDOW = 12;  // the distances run one setting out of the street serves
const int SWEEP_OPEN_STEPS = static_cast<int>(std::lround(DogSweep::OPEN_TIME / STEP));
constexpr float SEARCH_AHEAD = 25;    // how far ahead a hiding spot is looked for
constexpr int SPEED_BONUS_STEPS = 3;  // a scan is taken to last this much longer than it does
constexpr double CONE_OUT = 1.0;      // seconds from a scan's start until its cone has grown past the street

struct Rect {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Rect Shifted(float dx) const { return {x0 + dx, x1 + dx, y0, y1}; }
};

struct Cone {
    bool on = false;
    Vector3 origin;
    float start = 0;
    float fov = 0;
    float length = 0;
};

// What the course holds, in course coordinates (distance along x), read from the level and the
// templates' prototypes.
struct Piece {
    enum class Kind { Cover, SwitchCrate, DropCrate, Speed, Slide, Slip } kind;
    Rect box;         // the crate for switches
    Rect pad;         // switches: the button
    float value = 0;  // speed added while touched (speed zones, walkways), or while held (slippery)
    float distance = 0;
    int id = 0;
    bool live = false;  // switches: worked already
};

Rect LocalBox(BoxCollider2D* box, GameObject* root) {
    Vector3 p;
    for (Transform* t = box->transform(); t && t != root->transform(); t = t->parent()) p = p + t->localPosition;
    p.y += root->transform()->localPosition.y;
    float cx = p.x + box->offset.x, cy = p.y + box->offset.y;
    return {cx - box->size.x * 0.5f, cx + box->size.x * 0.5f, cy - box->size.y * 0.5f, cy + box->size.y * 0.5f};
}

Template* FindTemplate(int id) {
    for (Template* t : DataManager::Instance()->objects) {
        GameObject* proto = t ? t->Prototype() : nullptr;
        NPC* npc = proto ? proto->GetComponent<NPC>() : nullptr;
        if (npc && npc->id == id) return t;
    }
    return nullptr;
}

std::vector<Piece> ReadCourse(const Level& level) {
    std::vector<Piece> out;
    for (const Milestone& m : level.Milestone()) {
        if (MilestoneIds::IsHiddenPicture(m.id)) continue;
        Template* t = FindTemplate(m.id);
        if (!t) continue;
        GameObject* proto = t->Prototype();
        NPC* npc = proto->GetComponent<NPC>();
        int count = MilestoneIds::Copies(m.id, npc->type == NpcType::obstacle);
        std::vector<BoxCollider2D*> boxes = proto->GetComponentsInChildren<BoxCollider2D>(true);
        for (int i = 0; i < count; ++i) {
            float d = m.distance + MilestoneIds::ROW_SPACING * static_cast<float>(i);
            auto add = [&](Piece::Kind kind, BoxCollider2D* box, float value) {
                Piece p{kind, LocalBox(box, proto).Shifted(d), {}, value, m.distance, m.id};
                out.push_back(p);
            };
            if (proto->GetComponent<ObstacleObject>()) {
                for (BoxCollider2D* b : boxes)
                    if (b->gameObject()->layer == Layers::OBSTACLE) add(Piece::Kind::Cover, b, 0);
            } else if (proto->GetComponent<AutoActivationObject>()) {
                if (auto* b = proto->GetComponent<BoxCollider2D>()) add(Piece::Kind::DropCrate, b, 0);
            } else if (auto* v = proto->GetComponent<ChangeVelocityObject>()) {
                if (auto* b = proto->GetComponent<BoxCollider2D>()) add(Piece::Kind::Speed, b, v->bonusSpeed);
            } else if (auto* slide = proto->GetComponent<SliceObject>()) {
                if (auto* b = proto->GetComponent<BoxCollider2D>()) add(Piece::Kind::Slide, b, -slide->sliceSpeed);
            } else if (auto* slip = proto->GetComponent<SlipObject>()) {
                if (auto* b = proto->GetComponent<BoxCollider2D>()) add(Piece::Kind::Slip, b, -slip->sliceSpeed);
            } else if (proto->layer != Layers::OBSTACLE && !boxes.empty()) {
                // A switch: its own trigger is the button, the crate over it hides once worked.
                // Whatever stands on the rays' layer itself (a car, a bird) moves off: never cover.
                for (BoxCollider2D* b : boxes)
                    if (b->gameObject() != proto && b->gameObject()->layer == Layers::OBSTACLE) {
                        Piece p{Piece::Kind::SwitchCrate,
                                LocalBox(b, proto).Shifted(d),
                                LocalBox(boxes.front(), proto).Shifted(d),
                                0,
                                m.distance,
                                m.id};
                        out.push_back(p);
                        break;
                    }
            }
        }
    }
    return out;
}

// The dog's schedule as the run goes, followed from the outside the way the dog walks it.
struct Tracker {
    enum class Phase { Wait, Warn, Sweep, Done };
    std::vector<std::vector<float>> entries;
    size_t e = 0;
    DogScan scan;  // entry e
    Phase phase = Phase::Wait;
    double t0 = 0;      // the warning began
    double tOn = -1;    // the cone came on
    double tScan = -1;  // the scan began
    bool seen = false;

    void Next(size_t i, float d) {
        for (e = i; e < entries.size(); ++e)
            if (DogScan::Read(entries[e], scan) && !(d > scan.trigger)) break;
        phase = e < entries.size() ? Phase::Wait : Phase::Done;
        tOn = tScan = -1;
        seen = false;
    }
    void Update(double t, float d, bool coneOn, bool scanning) {
        if (phase == Phase::Wait && d >= scan.trigger) {
            phase = scan.kind() == DogScan::Kind::Sweep ? Phase::Sweep : Phase::Warn;
            t0 = t;
        }
        if (phase == Phase::Sweep) {
            if (coneOn && tOn < 0) tOn = t;
            return;
        }
        if (phase != Phase::Warn) return;
        if (scan.kind() == DogScan::Kind::Fake) {
            if (t + 1e-6 >= t0 + scan.TurnAfter()) Next(e + 1, d);
            return;
        }
        if (coneOn) {
            if (tOn < 0) tOn = t;
            if (scanning && tScan < 0) tScan = t;
            seen = true;
        } else if (seen) {
            Next(e + 1, d);
        }
    }
    // A real scan is on its way or running.
    bool Threat() const { return phase == Phase::Sweep || (phase == Phase::Warn && scan.kind() == DogScan::Kind::Timed); }
};

// The first cone's states, one per physics step from now, as the dog will drive it.
class Forecast {
public:
    // The dog's own sweep, stepped ahead on a copy.
    struct Sweep {
        DogSweep model;
        float length = 0;

        Cone Step(float fov) {
            model.Step(STEP);
            return {true, model.origin, model.angle, fov, length};
        }
    };

    int off = 0;   // steps with the cone off
    int turn = 0;  // steps of the turn: a short cone at the eye
    int open = 0;  // timed: steps of the growing scan; sweep: steps of the opening cone
    bool sweeping = false;
    float length = 0;
    Cone eye;  // the timed cone and the turn's cone
    Sweep sweep;
    Cone openCone;

    bool Done() const { return !sweeping && off == 0 && turn == 0 && open == 0; }
    Cone Next() {
        if (off > 0) {
            --off;
            return {};
        }
        if (turn > 0) {
            --turn;
            Cone c = eye;
            c.length = DogScan::START_VIEW_DISTANCE;
            return c;
        }
        if (!sweeping) {
            if (open <= 0) return {};
            --open;
            length += DogScan::SCAN_GROWTH;
            Cone c = eye;
            c.length = length;
            return c;
        }
        if (open > 0) {
            --open;
            openCone.length += DogSweep::OPEN_GROWTH;
            return openCone;
        }
        return sweep.Step(eye.fov);
    }
};

int StepsUntil(double when, double now) { return std::max(0, static_cast<int>(std::floor((when - now) / STEP))); }

// The sweep as it will start at `pace`, from the dog's corners and path as they stand.
Forecast::Sweep FirstSweep(const Enermy* dog, float length, float pace) {
    Forecast::Sweep s{dog->sweep(), length};
    s.model.scanCooldown = false;
    s.model.SetPace(pace);
    s.model.Begin(STEP);
    return s;
}

struct Knobs {
    float fatX = 0.08f, fatY = 0.05f;  // the cat is taken this much bigger than it is
    int early = 3;                     // steps a cone is taken to come on early
};

// Watches the run each frame and decides whether the finger is down.
class Policy {
public:
    Policy(const Level& level, Knobs knobs) : level_(level), knobs_(knobs), pieces_(ReadCourse(level)) {
        tracker_.entries = level.EnermyData();
        tracker_.Next(0, 0);
        int cells = static_cast<int>(level.totalDistance / GRID) + 2;
        timedHold_.assign(cells, -1);
        sweepHold_.assign(cells, -1);
    }

    // Called after every frame of the run.
    void Observe() {
        GameplayController* gc = GameplayController::Instance();
        cat_ = gc->playerController;
        dog_ = gc->enermy;
        cone_ = gc->fovs.empty() ? nullptr : gc->fovs.front();
        if (!cat_ || !dog_ || !cone_) return;
        d_ = cat_->DistanceTraveled();
        if (gc->isPlaying) tracker_.Update(Time::time(), d_, gc->CheckEnermyScan(), dog_->isScanning);
        if (!catBoxRead_) ReadCat();
        RefreshSwitches(gc);
    }

    // Whether the finger should be down for the next frame.
    bool Decide(bool downNow) {
        GameplayController* gc = GameplayController::Instance();
        if (!cat_ || !dog_ || !cone_ || !gc->isPlaying || gc->hasDetected || gc->hasFinish) return downNow;
        if (RunInterface::TutorialShowing()) return true;  // a touch puts the hint away
        if (!tracker_.Threat()) return false;
        bool sweep = tracker_.phase == Tracker::Phase::Sweep;
        const RunAhead ahead = RunOn(sweep, downNow);
        if (ahead.clear) return false;
        // The next spot is past the one the cat is in.
        float from = d_ + GRID;
        while (from < level_.totalDistance && HoldSafe(from, sweep)) from += GRID;
        if (auto target = FirstHold(from, sweep)) {
            if (ahead.unseenTo >= *target) return false;
        }
        float lag = RunSpeed(d_) * STEP + GRID;
        if (HoldSafe(d_, sweep) && HoldSafe(d_ + lag * 0.5f, sweep) && HoldSafe(d_ + lag, sweep)) return true;
        return false;  // nowhere to stay: the best hope is the next spot
    }

    float distance() const { return d_; }

private:
    void ReadCat() {
        auto* box = cat_->gameObject()->GetComponent<BoxCollider2D>();
        if (!box) return;
        Vector3 p = cat_->transform()->position();
        float cx = p.x + box->offset.x, cy = p.y + box->offset.y;
        catBox_ = {cx - box->size.x * 0.5f, cx + box->size.x * 0.5f, cy - box->size.y * 0.5f, cy + box->size.y * 0.5f};
        catBoxRead_ = true;
    }

    void RefreshSwitches(GameplayController* gc) {
        for (Piece& p : pieces_) {
            if (p.kind != Piece::Kind::SwitchCrate || p.live) continue;
            for (const Weak<NPC>& o : gc->objects) {
                NPC* npc = o.Get();
                if (!npc || npc->id != p.id || std::abs(npc->distance - p.distance) > 1e-3f) continue;
                for (BoxCollider2D* b : npc->gameObject()->GetComponentsInChildren<BoxCollider2D>(true))
                    if (b->gameObject() != npc->gameObject() && b->gameObject()->layer == Layers::OBSTACLE &&
                        b->enabled() && b->gameObject()->activeInHierarchy()) {
                        p.live = true;
                        std::fill(timedHold_.begin(), timedHold_.end(), -1);
                        std::fill(sweepHold_.begin(), sweepHold_.end(), -1);
                    }
            }
        }
    }

    // The course container's height: course objects stand on it.
    float courseY() const { return GameplayController::Instance()->obstacleTrf->position().y; }

    float RunSpeed(float d) const {
        float v = cat_->startSpeed;
        Rect cat = catBox_.Shifted(d);
        for (const Piece& p : pieces_)
            if ((p.kind == Piece::Kind::Speed || p.kind == Piece::Kind::Slide) && p.box.Overlaps(cat)) v += p.value;
        return v;
    }
    float HoldSpeed(float d) const {
        float v = 0;
        Rect cat = catBox_.Shifted(d);
        for (const Piece& p : pieces_)
            if ((p.kind == Piece::Kind::Slide || p.kind == Piece::Kind::Slip) && p.box.Overlaps(cat)) v += p.value;
        return v;
    }

    // Whether any of the cone's rays would reach the cat with the distance run at `d`, asked of
    // the game's own cone over the course set out above the street. Switch crates not worked yet
    // count only for a cat that stands on the button (`holding`).
    bool Visible(float d, const Cone& c, bool holding) {
        if (!c.on) return false;
        BoxCollider2D* probe = SetOut(d, holding);
        if (!probe) return true;
        FieldOfView::Pose pose{{c.origin.x + d, c.origin.y + LIFT, c.origin.z}, c.start, c.length};
        // Nothing past the cat's far corner matters: the rays are cut there, which keeps each cast short.
        Vector3 at = probe->transform()->position();
        float dx = std::abs(at.x - pose.origin.x) + probe->size.x * 0.5f;
        float dy = std::abs(at.y - pose.origin.y) + probe->size.y * 0.5f;
        pose.viewDistance = std::min(pose.viewDistance, std::sqrt(dx * dx + dy * dy) + 0.01f);
        return cone_->Reaches(pose, *probe);
    }

    // The course's pieces as colliders of their own in the physics world, LIFT above the street
    // and not scrolled: the cat (a copy, as big as the knobs take it) moves along it instead, as
    // do the cone's places. Made once, when the cat is known.
    void BuildStreet() {
        GameObject* root = GameObject::Create("PlannerStreet");
        root->transform()->localPosition = {0, courseY() + LIFT, 0};
        street_ = root->handle();
        blocks_.clear();
        for (const Piece& p : pieces_) {
            bool can = p.kind == Piece::Kind::Cover || p.kind == Piece::Kind::DropCrate || p.kind == Piece::Kind::SwitchCrate;
            if (!can) {
                blocks_.push_back({});
                continue;
            }
            GameObject* go = GameObject::Create("piece", root->transform());
            go->layer = Layers::OBSTACLE;
            Rect r{p.box.x0 + SHRINK, p.box.x1 - SHRINK, p.box.y0 + SHRINK, p.box.y1 - SHRINK};
            go->transform()->localPosition = {(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, 0};
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = {std::max(r.x1 - r.x0, 0.01f), std::max(r.y1 - r.y0, 0.01f)};
            blocks_.push_back({box, true});
        }
        GameObject* cat = GameObject::Create("PlannerCat");
        cat->layer = cat_->gameObject()->layer;
        probe_ = cat->AddComponent<BoxCollider2D>();
        probe_->size = {catBox_.x1 - catBox_.x0 + 2 * knobs_.fatX, catBox_.y1 - catBox_.y0 + 2 * knobs_.fatY};
        probeHandle_ = cat->handle();
        probeAt_ = -1e9f;
        // How far from the world's middle a ray between any place of the cone and the cat goes.
        const DogSweep& sweep = dog_->sweep();
        float eye = dog_->leftEye ? dog_->leftEye->position().x : cone_->origin.x;
        reach_ = std::max({std::abs(catBox_.x0), std::abs(catBox_.x1), std::abs(sweep.minOriginPos.x),
                           std::abs(sweep.maxOriginPos.x), std::abs(eye)}) +
                 knobs_.fatX + 1;
    }

    // The pieces that block with the distance run at `d` switched on, and the cat put there.
    BoxCollider2D* SetOut(float d, bool holding) {
        if (!street_ || !probeHandle_) {
            if (!catBoxRead_) return nullptr;
            BuildStreet();
        }
        Rect catCourse = catBox_.Shifted(d);
        bool moved = false;
        // Only what stands between the dog and the cat can hide it: the rest is taken off the
        // street, a stretch ahead at a time, so each cast looks at few colliders.
        if (d < windowFrom_ || d > windowTo_) {
            windowFrom_ = d - GRID;
            windowTo_ = d + WINDOW;
        }
        for (size_t i = 0; i < pieces_.size(); ++i) {
            Block& b = blocks_[i];
            const Piece& p = pieces_[i];
            if (!b.box) continue;
            bool on = p.box.x1 >= windowFrom_ - reach_ && p.box.x0 <= windowTo_ + reach_ &&
                      (p.kind == Piece::Kind::Cover || (p.kind == Piece::Kind::DropCrate && d >= p.distance) ||
                       (p.kind == Piece::Kind::SwitchCrate && (p.live || (holding && p.pad.Overlaps(catCourse)))));
            if (on == b.on) continue;
            b.box->SetEnabled(on);
            b.on = on;
        }
        if (probeAt_ != d) {
            probe_->transform()->localPosition = {(catBox_.x0 + catBox_.x1) * 0.5f + d,
                                                  (catBox_.y0 + catBox_.y1) * 0.5f + LIFT, 0};
            probeAt_ = d;
            moved = true;
        }
        if (moved) Physics::SyncTransforms();
        return probe_;
    }

    Cone TimedCone() const {
        return {true, dog_->leftEye ? dog_->leftEye->position() : cone_->origin, cone_->startingAngle, cone_->fov, FAR};
    }

    const std::vector<Cone>& SweepCycle() {
        if (sweepCycle_.empty() || sweepCyclePace_ != tracker_.scan.pace) {
            // A sweep at another pace: what was safe from the last one is asked again.
            if (!sweepCycle_.empty()) std::fill(sweepHold_.begin(), sweepHold_.end(), -1);
            sweepCycle_.clear();
            sweepCyclePace_ = tracker_.scan.pace;
            const DogSweep& dog = dog_->sweep();
            Cone open{true, dog.minOriginPos, dog.minAngleRotate, cone_->fov, FAR};
            sweepCycle_.push_back(open);
            Forecast::Sweep s = FirstSweep(dog_, FAR, sweepCyclePace_);
            int steps = 2 * (static_cast<int>(s.model.fixedScanTime / STEP) + static_cast<int>(s.model.cooldown / STEP) + 4);
            // The pauses hold the cone still: each place once is enough.
            for (int i = 0; i < steps; ++i) {
                Cone c = s.Step(cone_->fov);
                const Cone& last = sweepCycle_.back();
                if (!(c.origin == last.origin && c.start == last.start && c.length == last.length)) sweepCycle_.push_back(c);
            }
        }
        return sweepCycle_;
    }

    // Whether the cat can stand at `d` through the scan: it does not drift there, and no cone
    // state of the scan sees it.
    bool HoldSafe(float d, bool sweep) {
        int cell = static_cast<int>(std::lround(d / GRID));
        std::vector<int8_t>& cache = sweep ? sweepHold_ : timedHold_;
        if (cell < 0 || cell >= static_cast<int>(cache.size())) return false;
        if (cache[cell] >= 0) return cache[cell];
        float at = static_cast<float>(cell) * GRID;
        bool safe = std::abs(HoldSpeed(at)) < 1e-4f;
        if (safe && sweep) {
            for (const Cone& c : SweepCycle())
                if (Visible(at, c, true)) {
                    safe = false;
                    break;
                }
        } else if (safe) {
            safe = !Visible(at, TimedCone(), true);
        }
        cache[cell] = safe;
        return safe;
    }

    // The first distance past `from` where the cat could stop and stay through the scan.
    std::optional<float> FirstHold(float from, bool sweep) {
        float lag = RunSpeed(from) * STEP + GRID;
        for (float d = from; d < std::min(from + SEARCH_AHEAD, level_.totalDistance); d += GRID)
            if (HoldSafe(d, sweep) && HoldSafe(d + lag * 0.5f, sweep) && HoldSafe(d + lag, sweep)) return d;
        return std::nullopt;
    }

    Forecast MakeForecast(bool sweep) const {
        Forecast f;
        double now = Time::time();
        const DogScan& e = tracker_.scan;
        const DogSweep& dog = dog_->sweep();
        f.eye = TimedCone();
        bool on = GameplayController::Instance()->CheckEnermyScan();
        int early = knobs_.early;
        int turnSteps = static_cast<int>(DogScan::TURN_TIME / STEP);
        if (!sweep) {
            int scanSteps = static_cast<int>(std::ceil(e.scan / STEP)) + SPEED_BONUS_STEPS;
            f.length = DogScan::START_VIEW_DISTANCE;
            if (!on) {
                f.off = std::max(0, StepsUntil(tracker_.t0 + e.warning - DogScan::TURN_TIME, now) - early);
                f.turn = turnSteps;
                f.open = scanSteps;
            } else if (!dog_->isScanning) {
                f.turn = std::max(0, StepsUntil(tracker_.tOn + DogScan::TURN_TIME, now) - early);
                f.open = scanSteps;
            } else {
                f.length = cone_->viewDistance;
                f.open = StepsUntil(tracker_.tScan + e.scan, now) + SPEED_BONUS_STEPS;
            }
            return f;
        }
        f.sweeping = true;
        if (dog_->scanLoop && dog_->isScanning) {
            // The sweep under way: the dog's own state, from the cone as it stands.
            f.sweep = {dog, std::max(cone_->viewDistance, FAR)};
            f.sweep.model.angle = cone_->startingAngle;
            f.sweep.model.origin = cone_->origin;
            return f;
        }
        f.sweep = FirstSweep(dog_, FAR, e.pace);
        f.openCone = {true, dog.minOriginPos, dog.minAngleRotate, cone_->fov, DogScan::START_VIEW_DISTANCE};
        if (on && cone_->origin == dog.minOriginPos && cone_->startingAngle == dog.minAngleRotate) {
            int opened = static_cast<int>(
                std::lround((cone_->viewDistance - DogScan::START_VIEW_DISTANCE) / DogSweep::OPEN_GROWTH));
            f.openCone.length = cone_->viewDistance;
            f.open = std::max(0, SWEEP_OPEN_STEPS - opened);
        } else if (on) {
            f.turn = std::max(0, StepsUntil(tracker_.tOn + DogScan::TURN_TIME, now) - early);
            f.open = SWEEP_OPEN_STEPS;
        } else {
            f.off = std::max(0, StepsUntil(tracker_.t0 + e.warning - DogScan::TURN_TIME, now) - early);
            f.turn = turnSteps;
            f.open = SWEEP_OPEN_STEPS;
        }
        return f;
    }

    struct RunAhead {
        bool clear = false;  // running on reaches the finish, or the end of a timed scan, unseen
        float unseenTo = 0;  // otherwise: how far the cat gets running on before a ray reaches it
    };
    // The cat running on from here through the forecast cone, step by step.
    RunAhead RunOn(bool sweep, bool downNow) {
        Forecast f = MakeForecast(sweep);
        RunAhead r;
        float pos = d_;
        r.unseenTo = pos;
        int maxSteps = static_cast<int>((level_.totalDistance - d_ + 1) / (STEP * 0.5f)) + 10;
        for (int k = 0; k < maxSteps; ++k) {
            // Once a timed scan is over nothing can see the cat.
            if (!sweep && f.Done()) {
                r.clear = true;
                return r;
            }
            Cone c = f.Next();
            // A released finger moves the cat from the next frame's step on.
            if (!(downNow && k == 0)) pos += RunSpeed(pos) * STEP;
            if (pos >= level_.totalDistance) {
                r.clear = true;
                r.unseenTo = pos;
                return r;
            }
            if (Visible(pos, c, false)) return r;
            r.unseenTo = pos;
        }
        return r;
    }

    Level level_;
    Knobs knobs_;
    std::vector<Piece> pieces_;
    Tracker tracker_;
    PlayerController* cat_ = nullptr;
    Enermy* dog_ = nullptr;
    FieldOfView* cone_ = nullptr;
    float d_ = 0;
    Rect catBox_;
    bool catBoxRead_ = false;
    std::vector<int8_t> timedHold_, sweepHold_;
    std::vector<Cone> sweepCycle_;
    float sweepCyclePace_ = 0;
    struct Block {
        BoxCollider2D* box = nullptr;  // none for pieces that never hide the cat
        bool on = false;
    };
    ObjectHandle street_;
    std::vector<Block> blocks_;
    ObjectHandle probeHandle_;
    BoxCollider2D* probe_ = nullptr;
    float probeAt_ = -1e9f;
    float windowFrom_ = 1, windowTo_ = 0;  // the distances run the street is set out for
    float reach_ = 0;
};

using ScratchDir = ToolRun::ScratchDir;

std::string Line(double at, const char* what, const char* target = nullptr) {
    char buf[128];
    if (target)
        std::snprintf(buf, sizeof buf, "{\"at\":%.3f,\"do\":\"%s\",\"target\":\"%s\"}\n", at, what, target);
    else
        std::snprintf(buf, sizeof buf, "{\"at\":%.3f,\"do\":\"%s\"}\n", at, what);
    return buf;
}

struct Outcome {
    bool won = false;
    std::string script;
    std::string why;
};

// One run of the level under the policy, writing down what the finger did.
Outcome Play(const CommandLine& cmd, int levelIndex, Knobs knobs) {
    Outcome out;
    ScratchDir dir(cmd.run.dataDir);
    CommandLine c = ToolRun::ForLevel(cmd, levelIndex);
    Session s(ToolRun::ConfigFor(c, dir.path()), GameSetup::Hooks(c), std::make_unique<MemoryStore>());
    std::string error;
    if (!s.Start(error)) {
        out.why = error;
        return out;
    }
    DataManager* dm = DataManager::Instance();
    const Level* found = dm->LevelAt(levelIndex);
    if (!found) {
        out.why = "there is no level " + std::to_string(levelIndex);
        return out;
    }
    const Level level = *found;
    Policy policy(level, knobs);
    double limit = START_AT + 30 + 3 * level.totalDistance;
    for (const auto& e : level.EnermyData())
        if (DogScan entry; DogScan::Read(e, entry)) limit += entry.warning + std::max(0.f, entry.scan);
    bool clicked = false, down = false;
    int sinceClick = 0;
    Vector2 pos;
    double wonAt = -1;
    while (!s.finished()) {
        double now = Time::time();
        if (!clicked) {
            if (now + 1e-9 >= START_AT) {
                Vector2 p;
                // Down for one frame and up the next, as a script's click is.
                if (s.FindButton(START_BUTTON, p)) {
                    pos = p;
                    s.SetPointer(true, pos);
                    clicked = true;
                    // Whenever the game shows it: a start that comes later keeps the times right.
                    out.script += Line(std::max(START_AT, now - ACTION_LEAD), "click", START_BUTTON);
                } else if (now > START_AT + 10) {
                    out.why = "the start button never appeared";
                    return out;
                }
            }
        } else if (++sinceClick == 1) {
            s.SetPointer(false, pos);
        } else if (wonAt < 0) {
            bool want = policy.Decide(down);
            if (want != down) {
                s.SetPointer(want, pos);
                out.script += Line(std::max(START_AT, now - ACTION_LEAD), want ? "press" : "release");
                down = want;
            }
        }
        s.Frame(DT, DT);
        if (s.finished()) break;
        // The run starts as the game does, behind the loading bar.
        if (SceneManager::ActiveSceneName() != GameplayScene::NAME) continue;
        policy.Observe();
        GameplayController* gc = GameplayController::Instance();
        if (gc->hasFinish && wonAt < 0) wonAt = Time::time();
        if (wonAt >= 0 && Time::time() >= wonAt + QUIT_AFTER_WIN) {
            out.script += Line(Time::time(), "quit");
            out.won = true;
            s.Finish();
            break;
        }
        if (gc->hasDetected) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "caught at distance %.2f of %.0f", gc->playerController->DistanceTraveled(),
                          level.totalDistance);
            out.why = buf;
            s.Finish();
            break;
        }
        if (Time::time() > limit) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "no way on found from distance %.2f of %.0f", policy.distance(),
                          level.totalDistance);
            out.why = buf;
            s.Finish();
            break;
        }
    }
    return out;
}

class QuietLog {
public:
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() { Log::SetQuiet(false); }
};
}  // namespace

Planner::Result Planner::Solve(const CommandLine& cmd, int level) {
    QuietLog quiet;
    PlatformWiring::InitAudio(true);
    Result r;
    // From the plain policy to ever more careful ones.
    const Knobs tries[] = {{0.08f, 0.05f, 3}, {0.16f, 0.08f, 8}, {0.3f, 0.12f, 15}};
    std::string reasons;
    for (const Knobs& k : tries) {
        ++r.attempts;
        Outcome o = Play(cmd, level, k);
        if (!o.won) {
            reasons += (reasons.empty() ? "" : "; ") + o.why;
            if (o.why.rfind("there is no level", 0) == 0 || o.why.find("button") != std::string::npos) break;
            continue;
        }
        std::string why;
        if (Replay(cmd, level, o.script, why)) {
            r.won = true;
            r.script = o.script;
            break;
        }
        reasons += (reasons.empty() ? "" : "; ") + ("the replay of a winning run " + why);
    }
    if (!r.won) r.why = reasons;
    PlatformWiring::ShutdownAudio();
    return r;
}

namespace {
// What a replay of a script came to, up to `until` game seconds.
struct Watched {
    bool won = false, caught = false;
    int after = -1;  // the record's level at the win
    double caughtAt = -1;
    std::string why;  // the run could not start
};

// Plays `script` from a fresh record on level index `level`, calling `each` after every frame.
Watched Watch(const CommandLine& cmd, int level, const std::string& script, double until,
              const std::function<void()>& each) {
    Watched w;
    QuietLog quiet;
    ScratchDir dir(cmd.run.dataDir);
    std::string file = dir.path() + "/replay.jsonl";
    std::error_code ec;
    std::filesystem::create_directories(dir.path(), ec);
    {
        std::ofstream outFile(file);
        outFile << script;
        if (!outFile) {
            w.why = "could not write " + file;
            return w;
        }
    }
    CommandLine c = ToolRun::ForLevel(cmd, level);
    RunConfig cfg = ToolRun::ConfigFor(c, dir.path());
    cfg.scriptPath = file;
    Session s(cfg, GameSetup::Hooks(c), std::make_unique<MemoryStore>());
    std::string error;
    if (!s.Start(error)) {
        w.why = error;
        return w;
    }
    while (!s.finished()) {
        s.Frame(DT, DT);
        if (s.finished()) break;
        if (SceneManager::ActiveSceneName() != GameplayScene::NAME) continue;
        GameplayController* gc = GameplayController::Instance();
        if (gc->hasDetected && !w.caught) {
            w.caught = true;
            w.caughtAt = Time::time();
        }
        if (gc->hasFinish && !w.won) {
            w.won = true;
            w.after = DataManager::Instance()->playerData.level;
        }
        if (each) each();
        if (w.caught || Time::time() >= until) {
            s.Finish();
            break;
        }
    }
    return w;
}

struct Hold {
    double press = 0, release = 0;
    size_t pressLine = 0;  // index of the press among the script's lines
    size_t releaseLine = 0;
};

std::vector<std::string> Lines(const std::string& script) {
    std::vector<std::string> out;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l + "\n");
    return out;
}

double At(const std::string& line) {
    size_t at = line.find("\"at\":");
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + 5);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l;
    return s;
}

std::string KindName(DogScan::Kind k) {
    switch (k) {
        case DogScan::Kind::Fake: return "fake turn";
        case DogScan::Kind::Timed: return "scan";
        case DogScan::Kind::Sweep: return "sweep";
    }
    return "?";
}
}  // namespace

int Planner::ShippedLevelCount(const CommandLine& cmd) {
    QuietLog quiet;
    ScratchDir dir(cmd.run.dataDir);
    CommandLine c = ToolRun::ForLevel(cmd, 0);
    Session s(ToolRun::ConfigFor(c, dir.path()), GameSetup::Hooks(c), std::make_unique<MemoryStore>());
    std::string error;
    if (!s.Start(error)) return 0;
    int n = static_cast<int>(DataManager::Instance()->levels.size());
    s.Finish();
    return n;
}

bool Planner::Replay(const CommandLine& cmd, int level, const std::string& script, std::string& why) {
    Watched w = Watch(cmd, level, script, 1e9, nullptr);
    if (!w.why.empty())
        why = w.why;
    else if (w.caught)
        why = "was caught";
    else if (!w.won)
        why = "did not reach the finish";
    else if (w.after != level + 1)
        why = "left the record at level " + std::to_string(w.after);
    return w.why.empty() && w.won && !w.caught && w.after == level + 1;
}

Planner::Measure Planner::MeasureLevel(const CommandLine& cmd, int level, int stepFrames) {
    stepFrames = std::max(1, stepFrames);
    Measure m;
    Result solved = Solve(cmd, level);
    if (!solved.won) {
        m.why = solved.why;
        return m;
    }
    m.won = true;
    // One replay that notes when each entry of the dog's schedule warned and ended.
    std::vector<std::vector<float>> entries;
    std::vector<double> warnAt, offAt;
    Tracker tracker;
    bool read = false;
    Watch(cmd, level, solved.script, 1e9, [&] {
        GameplayController* gc = GameplayController::Instance();
        if (!read) {
            read = true;
            const Level& l = *DataManager::Instance()->LevelAt(level);
            m.number = l.level;
            m.length = l.totalDistance;
            entries = l.EnermyData();
            warnAt.assign(entries.size(), -1);
            offAt.assign(entries.size(), -1);
            for (const Milestone& ms : l.Milestone()) {
                std::string name = MilestoneIds::IsHiddenPicture(ms.id) ? "HiddenPicture" : "";
                if (Template* t = name.empty() ? FindTemplate(ms.id) : nullptr) name = t->Prototype()->name;
                if (!name.empty() && std::find(m.kinds.begin(), m.kinds.end(), name) == m.kinds.end())
                    m.kinds.push_back(name);
            }
            tracker.entries = entries;
            tracker.Next(0, 0);
        }
        if (!gc->playerController || !gc->isPlaying || tracker.phase == Tracker::Phase::Done) return;
        double t = Time::time();
        size_t e = tracker.e;
        tracker.Update(t, gc->playerController->DistanceTraveled(), gc->CheckEnermyScan(),
                       gc->enermy && gc->enermy->isScanning);
        if (tracker.e == e && tracker.phase != Tracker::Phase::Wait && warnAt[e] < 0) warnAt[e] = tracker.t0;
        if (tracker.e != e) {
            if (warnAt[e] < 0) warnAt[e] = t;
            offAt[e] = t;
        }
    });
    std::vector<std::string> lines = Lines(solved.script);
    std::vector<Hold> holds;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("\"do\":\"press\"") == std::string::npos) continue;
        Hold h{At(lines[i]), 1e9, i};
        for (size_t j = i + 1; j < lines.size(); ++j)
            if (lines[j].find("\"do\":\"release\"") != std::string::npos || lines[j].find("\"do\":\"quit\"") != std::string::npos) {
                h.release = At(lines[j]);
                h.releaseLine = j;
                break;
            }
        holds.push_back(h);
    }
    // A press moved to `at`, the rest of the script as it was: does the cat get through the scan?
    // The script as one hold answers a scan: `lk`, with the hold's press at line `h.pressLine`.
    std::vector<std::string> lk;
    auto survives = [&](const Hold& h, double at, double until) {
        std::vector<std::string> l = lk;
        l[h.pressLine] = Line(at, "press");
        return !Watch(cmd, level, Joined(l), until, nullptr).caught;
    };
    m.narrowest = 1e9;
    const double frame = DT;
    for (size_t k = 0; k < entries.size(); ++k) {
        DogScan scan;
        if (!DogScan::Read(entries[k], scan)) continue;
        Measure::Scan sc;
        sc.kind = scan.kind() == DogScan::Kind::Sweep && scan.AsksToRun() ? "run sweep" : KindName(scan.kind());
        sc.trigger = scan.trigger;
        sc.pace = scan.pace;
        sc.warnAt = warnAt[k];
        if (scan.kind() == DogScan::Kind::Fake || warnAt[k] < 0) {
            m.scans.push_back(sc);
            continue;
        }
        const double sign = warnAt[k];
        if (scan.AsksToRun()) {
            // Running on from the sign: every press after it dropped, and the release of a press
            // that is down at the sign moved to the sign.
            std::vector<std::string> l;
            bool down = false;
            for (const std::string& line : lines) {
                bool press = line.find("\"do\":\"press\"") != std::string::npos;
                bool release = line.find("\"do\":\"release\"") != std::string::npos;
                if (At(line) < sign) {
                    if (press) down = true;
                    if (release) down = false;
                    l.push_back(line);
                    continue;
                }
                if (down) {
                    l.push_back(Line(sign, "release"));
                    down = false;
                }
                if (!press && !release) l.push_back(line);
            }
            Watched w = Watch(cmd, level, Joined(l), 1e9, nullptr);
            sc.runWins = w.won && !w.caught;
            m.scans.push_back(sc);
            continue;
        }
        double onAt = sign + scan.warning;
        double end = scan.kind() == DogScan::Kind::Sweep ? 1e9 : (offAt[k] >= 0 ? offAt[k] : onAt + scan.scan);
        // The planner may creep within cover, pressing and letting go; a player holds once.
        // Every hold from the sign to the scan's end becomes one, from its first press to its
        // last release.
        double previousRelease = 0;
        std::vector<const Hold*> group;
        for (const Hold& h : holds) {
            if (h.release <= sign) previousRelease = std::max(previousRelease, h.release);
            else if (h.press < end) group.push_back(&h);
        }
        if (!group.empty() && group.back()->release > onAt) {
            Hold h = *group.front();
            h.release = group.back()->release;
            lk.clear();
            for (size_t j = 0; j < lines.size(); ++j) {
                bool inside = j > group.front()->pressLine && j < group.back()->releaseLine;
                bool finger = lines[j].find("\"do\":\"press\"") != std::string::npos ||
                              lines[j].find("\"do\":\"release\"") != std::string::npos;
                if (inside && finger) continue;
                if (j == group.front()->pressLine) h.pressLine = lk.size();
                lk.push_back(lines[j]);
            }
            double until = std::min(end, h.release) + 0.1;
            // Every step-th frame from the sign (or the release before) to the release, the
            // planned press among them; then the edges found to the frame.
            double lo = std::max(sign, previousRelease + frame);
            double hi = std::min(h.release - frame, end);
            int before = static_cast<int>(std::floor((h.press - lo) / frame + 1e-6));
            int after = static_cast<int>(std::floor((hi - h.press) / frame + 1e-6));
            std::vector<std::pair<int, bool>> tried;  // frame offsets from the planned press
            // Once the cone is out along the street, a cat still running in the open is seen
            // whenever it stops: the first miss after a hit from then on ends the search.
            const double coneOut = onAt + CONE_OUT;
            bool hit = false;
            for (int i = -before; i <= after; ++i) {
                if (i != 0 && (i + before) % stepFrames != 0 && i != after) continue;
                bool ok = survives(h, h.press + i * frame, until);
                tried.push_back({i, ok});
                hit = hit || ok;
                if (!ok && hit && h.press + i * frame > coneOut) break;
            }
            if (std::none_of(tried.begin(), tried.end(), [](const auto& t) { return t.second; })) {
                sc.slack = 0;  // no single hold gets through
                sc.from = sc.lead = -1;
                m.narrowest = 0;
                m.scans.push_back(sc);
                continue;
            }
            // The first and last hits, and their edges to the frame between them and the miss
            // tried next to them.
            size_t firstAt = tried.size(), lastAt = 0;
            for (size_t j = 0; j < tried.size(); ++j)
                if (tried[j].second) {
                    firstAt = std::min(firstAt, j);
                    lastAt = j;
                }
            auto refine = [&](int good, int bad) {
                while (std::abs(bad - good) > 1) {
                    int mid = (good + bad) / 2;
                    if (survives(h, h.press + mid * frame, until)) good = mid; else bad = mid;
                }
                return good;
            };
            int first = tried[firstAt].first, last = tried[lastAt].first;
            if (firstAt > 0) first = refine(first, tried[firstAt - 1].first);
            if (lastAt + 1 < tried.size()) last = refine(last, tried[lastAt + 1].first);
            // Misses between the first and the last hit.
            bool inHole = false;
            for (size_t j = firstAt; j <= lastAt; ++j) {
                double at = h.press + tried[j].first * frame - sign;
                if (tried[j].second) {
                    inHole = false;
                } else if (!inHole) {
                    sc.holes.push_back({at, at});
                    inHole = true;
                } else {
                    sc.holes.back().second = at;
                }
            }
            double earliest = h.press + first * frame, latest = h.press + last * frame;
            sc.slack = latest - earliest + frame;
            sc.from = earliest - sign;
            sc.lead = latest - sign;
        }
        if (sc.slack >= 0) m.narrowest = std::min(m.narrowest, sc.slack);
        m.scans.push_back(sc);
    }
    if (m.narrowest > 1e8) m.narrowest = -1;
    return m;
}
