/*
 * Turns a bone's local pose into a 2x2 matrix and an offset in skeleton space, and reads rotation
 * and scale back from the matrix. A parent must be updated before its children, which read its
 * world values.
 */
#include "platform/anim/bone.h"
#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.f;
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(const Bone* p) {
    float r = rotation * DEG;
    float cs = std::cos(r), sn = std::sin(r);
    float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!p) {
        a_ = la, b_ = lb, c_ = lc, d_ = ld;
        worldX_ = x, worldY_ = y;
        return;
    }
    // A parent at (5, 0) turned 90 degrees puts a child with local (10, 0) at (5, 10).
    worldX_ = p->a_ * x + p->b_ * y + p->worldX_;
    worldY_ = p->c_ * x + p->d_ * y + p->worldY_;
    a_ = p->a_ * la + p->b_ * lc;
    b_ = p->a_ * lb + p->b_ * ld;
    c_ = p->c_ * la + p->d_ * lc;
    d_ = p->c_ * lb + p->d_ * ld;
}

float Bone::WorldRotation() const { return std::atan2(c_, a_) / DEG; }
float Bone::WorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::WorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

}  // namespace eng
