/*
 * Declares the event calls and a typed reader over the remote configuration. GetRemoteConfig gets
 * the key's JSON through ReadConfigJson, FromJson picks the failure value for the wanted type, and
 * ReadInto converts, by the type's own ReadJson if it has one and by nlohmann's get otherwise.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/singleton.h"
#include "services/default_firebase_remote_config_item.h"

namespace eng { enum class FetchStatus; }

// The game's door to analytics and the remote configuration.
class FirebaseController : public Singleton<FirebaseController> {
public:
    using OnGeneratedKeysDelegate = std::function<void()>;

    std::vector<DefaultFirebaseRemoteConfigItem> defaultParams;
    std::map<std::string, std::string> remoteConfigs;
    // A single slot: assigning a second handler replaces the first. It runs on every GenerateKeys,
    // so a repeated fetch calls it again.
    OnGeneratedKeysDelegate OnGeneratedKeys;
    bool keysGenerated = false;

    void TrackEvent(const std::string& eventName, const std::string& parameterName, int parameterValue);
    void TrackEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    // The text must not be null, since a std::string is built from it.
    void TrackEvent(const std::string& eventName, const std::string& parameterName, const char* parameterValue) {
        TrackEvent(eventName, parameterName, std::string(parameterValue));
    }
    void TrackEvent(const std::string& eventName);

    // The key's current value read as JSON into a T; anything unreadable gives T{} (nullopt for
    // an optional, a default record for a type with ReadJson).
    template <class T>
    T GetRemoteConfig(const std::string& key) const {
        nlohmann::json j;
        if (!ReadConfigJson(key, j)) return T{};
        return FromJson<T>(j);
    }

    void InitRemoteConfig();
    void SetDefault();
    void FetchDataAsync();
    void FetchComplete(eng::FetchStatus status);
    void GenerateKeys();

    void Start() override;

private:
    bool ReadConfigJson(const std::string& key, nlohmann::json& out) const;

    template <class T> struct IsOptional : std::false_type {};
    template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

    template <class T>
    static T FromJson(const nlohmann::json& j) {
        // For an optional the inner type is read, which keeps failure apart from a real value: a
        // quoted "12" read as int gives 0, read as an optional int it gives nullopt.
        if constexpr (IsOptional<T>::value) {
            using U = typename T::value_type;
            U value{};
            if (!ReadInto(j, value)) return std::nullopt;
            return value;
        } else {
            T value{};
            // Returns a fresh T, because a ReadJson that fails partway may already have filled
            // some fields of value.
            if (!ReadInto(j, value)) return T{};
            return value;
        }
    }
    template <class U>
    static bool ReadInto(const nlohmann::json& j, U& value) {
        // Decided at compile time by whether U has a ReadJson taking the JSON and an error string.
        // The other branch is not instantiated, so plain types need no such method.
        if constexpr (requires(U& u, std::string& e) { u.ReadJson(j, e); }) {
            // The message is dropped; the caller learns only that reading failed.
            std::string error;
            return value.ReadJson(j, error);
        } else {
            try {
                value = j.get<U>();
                return true;
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        }
    }
};
