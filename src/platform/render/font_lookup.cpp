/*
 * Loads fontconfig for the length of one call, matches a pattern against the installed fonts and
 * returns the matched file's path. Each failure along the way leads to an empty string, and
 * whatever was created before it is still released. In the browser build the answer is always
 * empty.
 */
#include "platform/render/font_lookup.h"
#include <SDL2/SDL.h>

namespace eng {

#ifdef __EMSCRIPTEN__
std::string FontLookup::Find(const std::string&) { return {}; }
#else
namespace {
// fontconfig's calls, by the C interface its soname 1 has kept since 2.x.
struct Fc {
    void* (*initLoadConfigAndFonts)();
    void* (*nameParse)(const unsigned char*);
    int (*configSubstitute)(void*, void*, int);
    void (*defaultSubstitute)(void*);
    void* (*fontMatch)(void*, void*, int*);
    int (*patternGetString)(void*, const char*, int, unsigned char**);
    void (*patternDestroy)(void*);
    void (*configDestroy)(void*);
};
constexpr int MATCH_PATTERN = 0;  // FcMatchPattern
constexpr int RESULT_MATCH = 0;   // FcResultMatch

// F is deduced from the member passed in, so the untyped address is cast to that member's own
// signature.
template <class F> bool Bind(void* lib, const char* name, F& fn) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    return fn != nullptr;
}
}  // namespace

std::string FontLookup::Find(const std::string& pattern) {
    void* lib = SDL_LoadObject("libfontconfig.so.1");
    if (!lib) return {};
    Fc fc{};
    std::string file;
    // The chain stops at the first missing name, so the body runs only with all eight pointers
    // set.
    if (Bind(lib, "FcInitLoadConfigAndFonts", fc.initLoadConfigAndFonts) && Bind(lib, "FcNameParse", fc.nameParse) &&
        Bind(lib, "FcConfigSubstitute", fc.configSubstitute) && Bind(lib, "FcDefaultSubstitute", fc.defaultSubstitute) &&
        Bind(lib, "FcFontMatch", fc.fontMatch) && Bind(lib, "FcPatternGetString", fc.patternGetString) &&
        Bind(lib, "FcPatternDestroy", fc.patternDestroy) && Bind(lib, "FcConfigDestroy", fc.configDestroy)) {
        void* config = fc.initLoadConfigAndFonts();
        void* pat = config ? fc.nameParse(reinterpret_cast<const unsigned char*>(pattern.c_str())) : nullptr;
        if (pat) {
            // Substitution has to come before matching: it applies the configuration's rules and
            // then fills in whatever the pattern left unsaid.
            fc.configSubstitute(config, pat, MATCH_PATTERN);
            fc.defaultSubstitute(pat);
            int result = -1;
            if (void* match = fc.fontMatch(config, pat, &result)) {
                unsigned char* path = nullptr;
                // The path belongs to the match, so it is copied into the string before the match
                // is destroyed.
                if (result == RESULT_MATCH && fc.patternGetString(match, "file", 0, &path) == RESULT_MATCH && path)
                    file = reinterpret_cast<const char*>(path);
                fc.patternDestroy(match);
            }
            fc.patternDestroy(pat);
        }
        if (config) fc.configDestroy(config);
    }
    // Comes last, since the function pointers are dead once the library is unloaded.
    SDL_UnloadObject(lib);
    return file;
}
#endif

}  // namespace eng
