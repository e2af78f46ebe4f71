#pragma once
#include "platform/core/component.h"

class Pool;

// Marks an object made by a pool, and which one.
class PoolIdentify : public eng::Component {
public:
    Pool* pool = nullptr;
};
