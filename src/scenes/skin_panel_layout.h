#pragma once

class SkinPanel;
namespace eng { class Transform; }

// The collection's object tree and its cell, page and dot templates, built hidden under the
// interface canvas.
class SkinPanelLayout {
public:
    static SkinPanel* Build(eng::Transform* parent);
};
