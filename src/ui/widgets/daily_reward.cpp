/*
 * Finds the row's button on its own object at creation.
 */
#include "ui/widgets/daily_reward.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

using namespace eng;

void DailyReward::OnCreate() { btn = gameObject()->GetComponent<Button>(); }
