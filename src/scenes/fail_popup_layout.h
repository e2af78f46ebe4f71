#pragma once

class FailPopup;
class Transform;

// The fail popup's object tree, built hidden under the interface canvas.
class FailPopupLayout {
public:
    static FailPopup* Build(Transform* parent);
};
