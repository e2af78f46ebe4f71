#pragma once

// Told each time a pool hands its object out.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};
