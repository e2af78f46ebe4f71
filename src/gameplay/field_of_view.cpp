#include "gameplay/field_of_view.h"
