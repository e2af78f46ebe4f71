/*
 * Finds the asset folder, reads files from it and keeps the templates registered by name. The root
 * and the template map share one EngineContext slot; the root is searched for when that state is
 * built, and SetRoot replaces it. Readers return an empty optional on failure, while the Load
 * functions also log the missing name. The map owns the templates, so callers hold plain pointers
 * that end when an entry is replaced or cleared.
 */
#include "platform/core/resources.h"
#include "platform/core/engine_context.h"
#include "platform/core/log.h"
#include "platform/core/template.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace eng {

namespace fs = std::filesystem;

namespace {
// Beside the program (a build tree or an unpacked folder), one up (a program in a subfolder of the
// build tree), or the install prefix's share folder: the game runs from wherever it was put.
std::string FindRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Falls back to the working directory where the link can't be read.
    fs::path dir = ec ? fs::current_path(ec) : exe.parent_path();
    for (const fs::path& p : {dir / "assets", dir.parent_path() / "assets", dir.parent_path() / "share" / "tiptoe" / "assets"})
        if (fs::is_directory(p, ec)) return p.string();
    // Gives a path even when no folder exists, so later reads fail and report what is missing.
    return (dir / "assets").string();
}
struct State {
    std::string root = FindRoot();
    std::map<std::string, std::unique_ptr<Template>> templates;
};
const EngineContext::Slot<State> state;
std::string& RootDir() { return state.Get().root; }
std::map<std::string, std::unique_ptr<Template>>& Templates() { return state.Get().templates; }
}  // namespace

void Resources::SetRoot(const std::string& dir) { RootDir() = dir; }
const std::string& Resources::Root() { return RootDir(); }
// An absolute rel replaces the root, as path joining does.
std::string Resources::PathOf(const std::string& rel) { return (fs::path(RootDir()) / rel).string(); }

// Read in large blocks: a stream copied through a string stream goes a character at a time,
// which made the browser's start several times slower at reading its assets.
std::optional<std::string> Resources::ReadBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes;
    char buf[1 << 15];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    // A read of 0 means either the end or an error, and this must be asked before the file is
    // closed. An empty file gives an empty string, not a failure.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto text = ReadBytes(PathOf(name + ".json"));
    if (!text) Log::Error("missing text asset \"" + name + "\" (" + name + ".json)");
    return text;
}

std::vector<Resources::File> Resources::ListFolder(const std::string& folder, const std::vector<std::string>& exts) {
    std::vector<File> files;
    fs::path dir = fs::path(RootDir()) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Error("missing asset folder \"" + folder + "\"");
        return files;
    }
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        // The extension includes its dot and case counts, so exts needs entries such as ".png".
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        files.push_back({e.path().stem().string(), e.path().string()});
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return files;
}

Template* Resources::RegisterTemplate(const std::string& name, std::function<GameObject*(Transform*)> builder) {
    auto& t = Templates()[name];
    // Registering a name again destroys its earlier template, so pointers to that one must not be
    // kept.
    t = std::make_unique<Template>(name, std::move(builder));
    return t.get();
}

Template* Resources::FindTemplate(const std::string& name) {
    auto& t = Templates();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second.get();
}

Template* Resources::LoadTemplate(const std::string& name) {
    Template* t = FindTemplate(name);
    if (!t) Log::Error("missing template \"" + name + "\"");
    return t;
}

std::vector<Template*> Resources::LoadAllTemplates(const std::string& folder) {
    std::vector<Template*> out;
    // The slash keeps folder "ui" from taking in "uikit/button".
    std::string prefix = folder + "/";
    for (auto& [n, t] : Templates())  // map order is name order
        if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(t.get());
    return out;
}

void Resources::DropPrototypes() {
    // The templates stay registered and pointers to them stay valid, unlike after ClearTemplates.
    for (auto& [n, t] : Templates()) t->DropPrototype();
}
void Resources::ClearTemplates() { Templates().clear(); }

}  // namespace eng
