#pragma once
#include "ui/base_panel.h"

// The win screen; its own steps come with the win flow.
class WinPanel : public BasePanel {};
