#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class AsyncOperation;

// Named scenes built by code. Loading destroys every object not marked to survive.
class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static void LoadScene(const std::string& name);  // at the end of this frame
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();

    static std::vector<std::unique_ptr<GameObject>>& Roots();           // the active scene
    static std::vector<std::unique_ptr<GameObject>>& PersistentRoots(); // survive loads
    static void KeepAcrossScenes(GameObject* obj);

    // Frame-loop side.
    static void AdvanceAsync();
    static void ApplyPendingLoad();
    static void LoadNow(const std::string& name);
    static void Reset();
};

}  // namespace eng
