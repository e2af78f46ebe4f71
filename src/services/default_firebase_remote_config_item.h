#pragma once
#include <string>

// One editor-set default of the remote configuration.
class DefaultFirebaseRemoteConfigItem {
public:
    std::string key;
    std::string value;
};
