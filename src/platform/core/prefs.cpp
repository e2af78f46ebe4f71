/*
 * Forwards each call to the current store, which is held in an EngineContext slot and begins as a
 * MemoryStore. Values set before Use stay in the old store; they aren't carried over.
 */
#include "platform/core/prefs.h"
#include "platform/core/engine_context.h"
#include "platform/core/memory_store.h"

namespace eng {

namespace {
struct State {
    std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
};
const EngineContext::Slot<State> state;
std::unique_ptr<KeyValueStore>& Current() { return state.Get().store; }
}  // namespace

void Prefs::Use(std::unique_ptr<KeyValueStore> store) {
    // Keeps the pointer from being null, which the calls below rely on. Save the old store first
    // if its values matter.
    Current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}
KeyValueStore& Prefs::Store() { return *Current(); }
bool Prefs::HasKey(const std::string& k) { return Current()->HasKey(k); }
std::string Prefs::GetString(const std::string& k, const std::string& f) { return Current()->GetString(k, f); }
void Prefs::SetString(const std::string& k, const std::string& v) { Current()->SetString(k, v); }
void Prefs::DeleteKey(const std::string& k) { Current()->DeleteKey(k); }
bool Prefs::Save() { return Current()->Save(); }

}  // namespace eng
