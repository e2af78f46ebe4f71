#pragma once
#include "platform/ui/graphic.h"
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace eng {

class Sprite;

// A burst of sprite particles from the element's pivot: each flies off with its own speed and
// direction, falls with gravity, and fades out over its lifetime. Distances are in particle
// units; `scale` is the screen pixels per particle unit.
class ParticleBurst : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // plain squares when none
    int count = 24;
    float lifetime = 1.2f;           // seconds, each particle within +-20 %
    float speedMin = 1.5f, speedMax = 3.5f;  // particle units per second
    float direction = 90;            // degrees, 90 is up
    float spread = 360;              // degrees around `direction`
    float gravity = -4;              // particle units per second squared, on y
    float size = 0.15f;              // particle units
    float endSizeFactor = 0.5f;      // size at the end of life, times `size`
    bool fade = true;
    bool playOnEnable = false;
    float scale = 240;

    ParticleBurst();
    void Emit();           // adds a burst of `count`
    void Emit(int n);
    void Play() { Emit(); }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    int aliveCount() const { return int(particles_.size()); }

    // Advances every particle by dt seconds.
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override;
    void Draw(const UiDrawState& state) override;

    struct Particle {
        Vector2 position;  // particle units from the pivot
        Vector2 velocity;
        float age = 0;
        float life = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    std::minstd_rand rng_;  // its own, so effects never disturb the game's random sequence
};

}  // namespace eng
