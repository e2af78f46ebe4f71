#pragma once

class UIController;

// Connects what the folders below the interface tell it or ask of it (the run's notices and
// questions) to the panels of one interface, for as long as that interface lives.
class InterfaceWiring {
public:
    static void Connect(UIController* ui);
};
