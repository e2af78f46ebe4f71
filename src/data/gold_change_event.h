#pragma once
#include "platform/core/notification.h"

// Subscribers of the gold amount. The data manager outlives every panel, so a subscriber names
// the object it belongs to and is dropped once that object is gone.
class GoldChangeEvent : public eng::Notification<> {};
