#pragma once
#include <atomic>
#include <mutex>
#include <string>

namespace eng {

// A shared library opened on its first use instead of linked, and kept for the life of the
// process as a linked one would be. Its functions are looked up by name once, on any thread.
class LateLibrary {
public:
    // `file` is the library's file name, `label` names it in messages ("SDL_ttf").
    LateLibrary(const char* file, const char* label) : file_(file), label_(label) {}
    // Opens it and runs `bind` (which calls Find for each function) once per process; false when
    // the file or a function is missing, with error() saying which.
    template <class Bind> bool Load(Bind bind) {
        std::call_once(once_, [&] {
            if (Open()) loaded_ = (bind(*this), error_.empty());
        });
        return loaded_;
    }
    bool Loaded() const { return loaded_; }
    const std::string& error() const { return error_; }
    // Looks up `name` into `f`; a missing one makes Load fail.
    template <class F> void Find(const char* name, F& f) { f = reinterpret_cast<F>(Symbol(name)); }

private:
    bool Open();
    void* Symbol(const char* name);
    const char* file_;
    const char* label_;
    void* handle_ = nullptr;
    std::once_flag once_;
    std::atomic<bool> loaded_{false};
    std::string error_;
};

}  // namespace eng
