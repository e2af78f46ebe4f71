#pragma once
#include "platform/core/key_value_store.h"
#include <memory>

namespace eng {

// The key-value store of the browser: another store (the data folder's file) whose every save is
// followed by a flush of the data folder to the browser's storage, in one transaction.
class WebStore : public KeyValueStore {
public:
    explicit WebStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {}
    bool HasKey(const std::string& key) const override { return inner_->HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return inner_->GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override { inner_->SetString(key, value); }
    void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
    bool Save() override;

    // Copies the data folder to the browser's storage (the page decides whether it may).
    static void Flush();

private:
    std::unique_ptr<KeyValueStore> inner_;
};

}  // namespace eng
