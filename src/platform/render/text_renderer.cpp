#include "platform/render/text_renderer.h"
#include "platform/core/engine_context.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/render/font_lookup.h"
#include "platform/render/graphics.h"
#include "platform/render/raster_cache.h"
#include "platform/render/texture.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>
#include <sys/stat.h>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

namespace {
namespace fs = std::filesystem;

// Cached strings are dropped all at once past this many; a screen rarely shows more than a few dozen.
constexpr size_t MAX_CACHED_STRINGS = 512;

struct Line {
    std::unique_ptr<Texture> tex;  // null for an empty line
    int width = 0;
};

struct State {
    bool ttfInited = false;
    bool searched = false;
    bool reportedMissing = false;
    std::string fontPath;
    // The font file, every size opened from it: mapped where the system can, so only the tables
    // and glyphs drawn take memory, else read whole.
    std::string fontBytes;
    void* fontMap = nullptr;
    size_t fontMapSize = 0;
    const char* FontData() const { return fontMap ? static_cast<const char*>(fontMap) : fontBytes.data(); }
    size_t FontSize() const { return fontMap ? fontMapSize : fontBytes.size(); }
    std::map<int, TTF_Font*> fonts;
    std::map<int, int> skips;  // line height by point size, from a kept line or the font
    bool keyed = false;
    std::string fontKey;  // what names this font's lines in the raster cache; empty: none kept
    std::unordered_map<std::string, Line> lines;
    ~State() { Close(); }
    // Textures and faces go while the renderer and the font library still stand.
    void Close() {
        lines.clear();
        for (auto& [pt, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
        skips.clear();
        fontBytes.clear();
#ifndef __EMSCRIPTEN__
        if (fontMap) munmap(fontMap, fontMapSize);
#endif
        fontMap = nullptr;
        fontMapSize = 0;
        reportedMissing = false;
        if (ttfInited) {
            TTF_Quit();
            ttfInited = false;
        }
    }
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }

// The game's own font beside its assets, else the one its package depends on where Debian puts
// it, else whatever the system's font configuration matches best (fonts installed elsewhere, other
// systems): text always finds a face.
constexpr const char* PACKAGED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string FindFont() {
    std::error_code ec;
    if (!Resources::Root().empty())
        for (const char* name : {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"})
            if (fs::path p = fs::path(Resources::PathOf("Fonts")) / name; fs::is_regular_file(p, ec)) return p.string();
    if (fs::is_regular_file(PACKAGED_FONT, ec)) return PACKAGED_FONT;
    std::string found = FontLookup::Find("DejaVu Sans:bold");
    if (!found.empty() && fs::is_regular_file(found, ec)) return found;
    return {};
}

int PointSize(float sizePx) { return std::max(1, int(std::lround(sizePx))); }

void ReadFont(State& s) {
#ifndef __EMSCRIPTEN__
    int fd = open(s.fontPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < INT32_MAX) {
            void* m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                s.fontMap = m;
                s.fontMapSize = size_t(st.st_size);
            }
        }
        close(fd);
        if (s.fontMap) return;
    }
#endif
    std::ifstream in(s.fontPath, std::ios::binary);
    s.fontBytes.assign(std::istreambuf_iterator<char>(in), {});
}

TTF_Font* FontFor(int pt) {
    auto& s = S();
    auto it = s.fonts.find(pt);
    if (it != s.fonts.end()) return it->second;
    if (!s.searched) {
        s.searched = true;
        s.fontPath = FindFont();
    }
    TTF_Font* f = nullptr;
    if (!s.fontPath.empty()) {
        if (!s.ttfInited && TTF_WasInit() == 0) {
            if (TTF_Init() == 0) s.ttfInited = true;
        }
        if (s.FontSize() == 0) ReadFont(s);
        SDL_RWops* rw = s.FontSize() == 0 ? nullptr : SDL_RWFromConstMem(s.FontData(), int(s.FontSize()));
        if (!rw) SDL_SetError("cannot read the file");
        f = rw ? TTF_OpenFontRW(rw, 1, pt) : nullptr;
    }
    if (!f && !s.reportedMissing) {
        s.reportedMissing = true;
        Log::Error(s.fontPath.empty() ? std::string("no font found for text: neither ") + Resources::PathOf("Fonts") +
                                            "/DejaVuSans-Bold.ttf nor " + PACKAGED_FONT + " nor any font fontconfig knows"
                                      : "cannot open font " + s.fontPath + ": " + TTF_GetError());
    }
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        s.skips[pt] = TTF_FontLineSkip(f);
    }
    s.fonts[pt] = f;  // a failure is remembered too, so it is reported once
    return f;
}

// A line kept in the raster cache belongs to this font file as it is now: another version of
// the file, or another file, draws its own.
const std::string& FontKey() {
    auto& s = S();
    if (s.keyed) return s.fontKey;
    s.keyed = true;
    const std::string& path = TextRenderer::FontPath();
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return s.fontKey;
    s.fontKey = "text line\n" + path + "\n" + std::to_string(st.st_size) + "\n" + std::to_string(st.st_mtim.tv_sec) + "." +
                std::to_string(st.st_mtim.tv_nsec) + "\n";
    return s.fontKey;
}

int KnownSkip(int pt) {
    auto& s = S();
    auto it = s.skips.find(pt);
    return it == s.skips.end() ? 0 : it->second;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// From memory, else from the raster cache (which tells the line height too, so a start whose
// text is all kept never opens the font), else drawn.
const Line* LineFor(const std::string& text, int pt) {
    auto& s = S();
    std::string key = std::to_string(pt) + '\x1f' + text;
    auto it = s.lines.find(key);
    if (it != s.lines.end()) return &it->second;
    if (s.lines.size() >= MAX_CACHED_STRINGS) s.lines.clear();
    Line line;
    if (!text.empty()) {
        int32_t skip = 0;
        auto draw = [&]() -> SDL_Surface* {
            TTF_Font* font = FontFor(pt);
            if (!font) return nullptr;
            skip = TTF_FontLineSkip(font);
            return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        };
        const std::string& fontKey = FontKey();
        SDL_Surface* surf = fontKey.empty() ? draw() : RasterCache::Get(fontKey + text, pt, draw, {}, &skip);
        if (surf && skip > 0) s.skips.emplace(pt, skip);
        if (surf) {
            SDL_Texture* t = SDL_CreateTextureFromSurface(Graphics::renderer(), surf);
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                line.tex = std::make_unique<Texture>(t, surf->w, surf->h);
            }
            line.width = surf->w;
            SDL_FreeSurface(surf);
        }
    }
    return &s.lines.emplace(std::move(key), std::move(line)).first->second;
}

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

const std::string& TextRenderer::FontPath() {
    auto& s = S();
    if (!s.searched) {
        s.searched = true;
        s.fontPath = FindFont();
    }
    return s.fontPath;
}

Vector2 TextRenderer::Measure(const std::string& text, float sizePx) {
    int pt = PointSize(sizePx);
    auto lines = SplitLines(text);
    TTF_Font* font = FontFor(pt);
    if (!font) {
        size_t longest = 0;
        for (auto& l : lines) longest = std::max(longest, l.size());
        return {0.6f * pt * float(longest), float(pt * int(lines.size()))};
    }
    int w = 0;
    for (auto& l : lines) {
        int lw = 0, lh = 0;
        if (!l.empty()) TTF_SizeUTF8(font, l.c_str(), &lw, &lh);
        w = std::max(w, lw);
    }
    return {float(w), float(TTF_FontLineSkip(font) * int(lines.size()))};
}

void TextRenderer::Draw(const std::string& text, Rect screen, float sizePx, Color c, int align, int valign) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || text.empty() || c.a <= 0) return;
    int pt = PointSize(sizePx);
    auto lines = SplitLines(text);
    int skip = KnownSkip(pt);
    for (size_t i = 0; skip <= 0 && i < lines.size(); ++i)
        if (!lines[i].empty()) {
            LineFor(lines[i], pt);
            skip = KnownSkip(pt);
            break;
        }
    if (skip <= 0) {
        TTF_Font* font = FontFor(pt);
        if (!font) return;
        skip = TTF_FontLineSkip(font);
    }
    float total = float(skip * int(lines.size()));
    float y = valign == 0 ? screen.y : valign == 2 ? screen.yMax() - total : screen.y + (screen.height - total) / 2;
    for (auto& l : lines) {
        const Line* line = LineFor(l, pt);
        if (line->tex) {
            float w = float(line->width);
            float x = align == 0 ? screen.x : align == 2 ? screen.xMax() - w : screen.x + (screen.width - w) / 2;
            // Whole pixels keep glyphs crisp.
            SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), line->tex->width(), line->tex->height()};
            SDL_Texture* t = line->tex->sdl();
            SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
            SDL_SetTextureAlphaMod(t, Channel(c.a));
            Graphics::CountCopy(float(dst.x), float(dst.y), float(dst.w), float(dst.h));
            SDL_RenderCopy(r, t, nullptr, &dst);
        }
        y += float(skip);
    }
}

void TextRenderer::Reset() {
    if (State* s = state.Find()) s->Close();
}

}  // namespace eng
