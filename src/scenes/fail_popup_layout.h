#pragma once

class FailPopup;
namespace eng { class Transform; }

// The fail popup's object tree, built hidden under the interface canvas.
class FailPopupLayout {
public:
    static FailPopup* Build(eng::Transform* parent);
};
