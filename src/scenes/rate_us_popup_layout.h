#pragma once

class RateUsPopup;
namespace eng { class Transform; }

// The rate-us popup's object tree, built hidden under the interface canvas.
class RateUsPopupLayout {
public:
    static RateUsPopup* Build(eng::Transform* parent);
};
