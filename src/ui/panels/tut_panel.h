#pragma once
#include "ui/base_panel.h"

// The hold-to-stop hint; its own steps come with the tutorial.
class TutPanel : public BasePanel {};
