#include "ui/widgets/daily_reward.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

void DailyReward::Awake() { btn = gameObject()->GetComponent<Button>(); }
