#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

// Keeps the week of return reminders: rebuilt from scratch at every start, pause and quit.
class PushNotification : public eng::Behaviour {
public:
    static constexpr const char* CHANNEL_ID = "channel_id";
    static constexpr int COUNT = 14;

    // Editor-set; entry k of a describe list belongs to entry k of its title list.
    std::vector<std::string> weekdayTitle, weekdayDescribe;
    std::vector<std::string> weekendTitle, weekendDescribe;

    void RegisterChannel();
    void SetupNotification();
    void SendNotification(const std::string& title, const std::string& text, int64_t date);

    // The first fire time for a local clock reading: 08:00 today, 19:00 today or 08:00 tomorrow.
    static int64_t FirstFireTime(int64_t nowUnix);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    void WriteStart();  // the start's schedule, held since Start, goes to disk
    int64_t startWrite_ = -1;  // the frame Start ran in, while its write waits
};
