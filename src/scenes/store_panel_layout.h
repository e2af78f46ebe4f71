#pragma once

class StorePanel;
namespace eng { class Transform; }

// The store's object tree: its little scene (shop keeper, counter, the cat) and its buttons,
// built hidden under the interface canvas.
class StorePanelLayout {
public:
    static StorePanel* Build(eng::Transform* parent);
};
