// notifications.json as found in the data folder: after a start and a new reminder, the file's
// bytes are kept (in place or set aside), or every reminder in it is in the new file.
#include "fuzz_support.h"
#include "platform/services/local_notification_service.h"
#include <nlohmann/json.hpp>

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    const std::string& dir = FuzzSupport::FreshFolder();
    std::string path = dir + "/" + LocalNotificationService::FILE_NAME;
    FuzzSupport::Write(path, text);
    size_t before = 0;
    {
        LocalNotificationService service(dir);
        before = service.Pending().size();
        service.RegisterChannel("c", "Channel", "", NotificationImportance::High);
        service.Schedule("c", "title", "body", 1000, "", "");
        if (service.Pending().size() != before + 1) FuzzSupport::Fail("a new reminder was not added");
    }
    if (FuzzSupport::KeptSomewhere(path, text)) return 0;
    auto original = nlohmann::json::parse(text, nullptr, false);
    if (!original.is_object()) FuzzSupport::Fail("an unreadable schedule was replaced");
    auto pending = LocalNotificationService(dir).Pending();
    auto list = original.find("pending");
    size_t kept = list != original.end() && list->is_array() ? list->size() : 0;
    if (pending.size() != kept + 1) FuzzSupport::Fail("reminders were lost from a replaced schedule");
    for (size_t i = 0; i < kept; ++i) {
        const auto& o = (*list)[i];
        if (o.value("title", std::string()) != pending[i].title || o.value("fire", int64_t(0)) != pending[i].fireUnixSeconds)
            FuzzSupport::Fail("a reminder changed in a replaced schedule");
    }
    return 0;
}
