#pragma once

class PushNotification;

// The reminders' words: what the scheduler's editor lists hold.
class ReminderTexts {
public:
    static void Fill(PushNotification& push);
};
