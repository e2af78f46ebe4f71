#pragma once
#include "platform/core/component.h"
#include "platform/core/vector3.h"
#include <string>

namespace eng {

// Position, rotation (degrees about z) and scale relative to the parent.
class Transform : public Component {
public:
    Vector3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vector3 localScale{1, 1, 1};

    Transform* parent() const;
    // World position; setting it keeps the parent and moves the local position to match.
    virtual Vector3 position() const;
    virtual void SetPosition(Vector3 world);
    float rotation() const;  // world degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    // Maps a point from this transform's space to the world and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    void SetParent(Transform* p, bool worldPositionStays = true);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
};

}  // namespace eng
