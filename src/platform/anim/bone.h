#pragma once
#include "platform/anim/bone_data.h"
#include "platform/core/vector2.h"

namespace eng {

// A bone's current local pose and, after Skeleton::UpdateWorldTransform, its transform into
// skeleton space.
class Bone {
public:
    Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) { SetToSetupPose(); }
    const BoneData& data() const { return *data_; }
    int parent() const { return parent_; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    void SetToSetupPose();
    // Root bones pass nullptr.
    void UpdateWorldTransform(const Bone* parent);
    Vector2 LocalToWorld(Vector2 p) const { return {a_ * p.x + b_ * p.y + worldX_, c_ * p.x + d_ * p.y + worldY_}; }
    Vector2 WorldPosition() const { return {worldX_, worldY_}; }
    float WorldRotation() const;  // degrees
    float WorldScaleX() const;
    float WorldScaleY() const;

private:
    const BoneData* data_;
    int parent_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

}  // namespace eng
