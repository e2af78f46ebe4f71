/*
 * Forwards each call to one current store shared by the whole process, a MemoryStore until Use
 * installs another.
 */
#include "platform/core/player_prefs.h"
#include "platform/core/memory_store.h"

namespace {
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> s = std::make_unique<MemoryStore>();
    return s;
}
}  // namespace

void PlayerPrefs::Use(std::unique_ptr<KeyValueStore> store) {
    // Null brings in an empty MemoryStore, so the other calls can dereference unchecked. The old
    // store is destroyed with no Save called here.
    Current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}
KeyValueStore& PlayerPrefs::Store() { return *Current(); }
bool PlayerPrefs::HasKey(const std::string& k) { return Current()->HasKey(k); }
std::string PlayerPrefs::GetString(const std::string& k, const std::string& f) { return Current()->GetString(k, f); }
void PlayerPrefs::SetString(const std::string& k, const std::string& v) { Current()->SetString(k, v); }
void PlayerPrefs::DeleteKey(const std::string& k) { Current()->DeleteKey(k); }
bool PlayerPrefs::Save() { return Current()->Save(); }
