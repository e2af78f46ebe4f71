/*
 * Fills the scheduler's four lists with the reminders' titles and texts, one pair of lists for
 * weekdays and one for the weekend.
 */
#include "scenes/reminder_texts.h"

#include "services/push_notification.h"

void ReminderTexts::Fill(PushNotification& push) {
    push.weekdayTitle = {
        "The dog is napping...",
        "Psst, tiptoe time!",
        "Your cat misses you",
        "A new street awaits",
        "Quick break?",
        "Gold on the pavement",
    };
    // Each text is written for the title at the same position: "It is stretching its paws" follows
    // "Your cat misses you". Keep both lists in the same order and at the same length.
    push.weekdayDescribe = {
        "Sneak past before it wakes up!",
        "One quiet run before the day gets busy.",
        "It is stretching its paws for another sneaky run.",
        "Boxes, bins and a very watchful dog. Ready?",
        "Hold, wait, run. The dog will never know.",
        "Coins are waiting along the road. Go and grab them!",
    };
    push.weekendTitle = {
        "Weekend sneak!",
        "Lazy weekend, busy dog",
        "Weekend stroll",
        "The dog has a new hat",
        "Time to play!",
    };
    // Matched by position as well: "it" in the fourth text is the dog with the new hat.
    push.weekendDescribe = {
        "The streets are quiet. Perfect for a cat on tiptoe.",
        "The dog is on patrol. Can your cat slip by?",
        "Take your cat for a stroll and stay out of sight.",
        "Come and see if it spots you this time.",
        "A few levels with the cat and the dog?",
    };
}
