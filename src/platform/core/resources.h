#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Template;
class GameObject;
class Transform;

// Assets by name under the asset root: text assets ("LevelData" -> LevelData.json), folders of
// files in file-name order, and the registered templates.
class Resources {
public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();

    // A file's whole contents, or nothing when it cannot be opened or read (no error line).
    static std::optional<std::string> ReadBytes(const std::string& path);
    // The text of a JSON text asset, or nothing with one error line naming it.
    static std::optional<std::string> LoadText(const std::string& name);
    struct File {
        std::string name;  // file name without extension
        std::string path;
    };
    // Files of a folder whose extension is one of `exts` (".svg"), sorted by file name. A missing
    // folder is one error line and an empty list.
    static std::vector<File> ListFolder(const std::string& folder, const std::vector<std::string>& exts);
    static std::string PathOf(const std::string& relative);

    static Template* RegisterTemplate(const std::string& name, std::function<GameObject*(Transform*)> builder);
    static Template* LoadTemplate(const std::string& name);  // error line when unknown
    static Template* FindTemplate(const std::string& name);  // silent
    // "Objects" -> every template named "Objects/...", in name order.
    static std::vector<Template*> LoadAllTemplates(const std::string& folder);
    static void DropPrototypes();
    static void ClearTemplates();
};

}  // namespace eng
