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
#include <mutex>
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

void ReadFont(const std::string& path, std::string& bytes, void*& map, size_t& mapSize);

// The font file and every size opened from it, shared with the threads that draw a first frame's
// lines: FreeType allows one user of a face at a time, so whoever uses one holds `lock`.
struct Faces {
    std::mutex lock;
    std::string path;  // set before any line is drawn
    bool ttfInited = false;
    bool closed = false;
    // Mapped where the system can, so only the tables and glyphs drawn take memory, else read whole.
    std::string fontBytes;
    void* fontMap = nullptr;
    size_t fontMapSize = 0;
    std::map<int, TTF_Font*> fonts;
    std::string error;  // why the last size would not open
    const char* FontData() const { return fontMap ? static_cast<const char*>(fontMap) : fontBytes.data(); }
    size_t FontSize() const { return fontMap ? fontMapSize : fontBytes.size(); }
    // The face at `pt`, opened once (a failure is remembered too). With `lock` held.
    TTF_Font* Open(int pt) {
        auto it = fonts.find(pt);
        if (it != fonts.end()) return it->second;
        if (closed) return nullptr;
        TTF_Font* f = nullptr;
        if (!path.empty()) {
            if (!ttfInited && TTF_WasInit() == 0) {
                if (TTF_Init() == 0) ttfInited = true;
            }
            if (FontSize() == 0) ReadFont(path, fontBytes, fontMap, fontMapSize);
            SDL_RWops* rw = FontSize() == 0 ? nullptr : SDL_RWFromConstMem(FontData(), int(FontSize()));
            f = rw ? TTF_OpenFontRW(rw, 1, pt) : nullptr;
            if (!f) error = rw ? TTF_GetError() : "cannot read the file";
        }
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts[pt] = f;
        return f;
    }
    // Faces go while the font library still stands; nothing opens here after.
    void Close() {
        std::lock_guard<std::mutex> hold(lock);
        closed = true;
        for (auto& [pt, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
        fontBytes.clear();
#ifndef __EMSCRIPTEN__
        if (fontMap) munmap(fontMap, fontMapSize);
#endif
        fontMap = nullptr;
        fontMapSize = 0;
        if (ttfInited) {
            TTF_Quit();
            ttfInited = false;
        }
    }
};

struct State {
    bool searched = false;
    bool reportedMissing = false;
    std::string fontPath;
    std::shared_ptr<Faces> faces = std::make_shared<Faces>();
    std::map<int, int> skips;  // line height by point size, from a kept line or the font
    bool keyed = false;
    std::string fontKey;  // what names this font's lines in the raster cache; empty: none kept
    std::unordered_map<std::string, Line> lines;
    ~State() { Close(); }
    // Textures and faces go while the renderer and the font library still stand.
    void Close() {
        lines.clear();
        faces->Close();
        faces = std::make_shared<Faces>();
        skips.clear();
        reportedMissing = false;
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

void ReadFont(const std::string& path, std::string& bytes, void*& map, size_t& mapSize) {
#ifndef __EMSCRIPTEN__
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < INT32_MAX) {
            void* m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                map = m;
                mapSize = size_t(st.st_size);
            }
        }
        close(fd);
        if (map) return;
    }
#endif
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
}

// The faces, with their lock held for as long as the caller uses what it opens.
struct HeldFaces {
    std::shared_ptr<Faces> faces = S().faces;
    std::lock_guard<std::mutex> hold{faces->lock};
};

// The face at `pt` on this thread, `held` its lock. A failure is reported once.
TTF_Font* FontFor(int pt, HeldFaces& held) {
    auto& s = S();
    Faces& faces = *held.faces;
    if (auto it = faces.fonts.find(pt); it != faces.fonts.end()) return it->second;
    faces.path = TextRenderer::FontPath();
    TTF_Font* f = faces.Open(pt);
    if (!f && !s.reportedMissing) {
        s.reportedMissing = true;
        Log::Error(s.fontPath.empty() ? std::string("no font found for text: neither ") + Resources::PathOf("Fonts") +
                                            "/DejaVuSans-Bold.ttf nor " + PACKAGED_FONT + " nor any font fontconfig knows"
                                      : "cannot open font " + s.fontPath + ": " + faces.error);
    }
    if (f) s.skips[pt] = TTF_FontLineSkip(f);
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
            HeldFaces held;
            TTF_Font* font = FontFor(pt, held);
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
    HeldFaces held;
    TTF_Font* font = FontFor(pt, held);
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
        HeldFaces held;
        TTF_Font* font = FontFor(pt, held);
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

void TextRenderer::Prepare(const std::string& text, float sizePx) {
    if (!RasterCache::Preparing() || !Graphics::renderer() || text.empty()) return;
    auto& s = S();
    int pt = PointSize(sizePx);
    const std::string& fontKey = FontKey();
    if (fontKey.empty()) return;
    std::shared_ptr<Faces> faces = s.faces;
    std::string path = s.fontPath;
    for (const std::string& l : SplitLines(text)) {
        if (l.empty() || s.lines.count(std::to_string(pt) + '\x1f' + l)) continue;
        RasterCache::Prepare(fontKey + l, pt, [faces, path, l, pt](int32_t* skip) -> SDL_Surface* {
            std::lock_guard<std::mutex> hold(faces->lock);
            if (faces->path.empty()) faces->path = path;
            TTF_Font* font = faces->Open(pt);
            if (!font) return nullptr;
            *skip = TTF_FontLineSkip(font);
            return TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
        });
    }
}

void TextRenderer::Reset() {
    if (State* s = state.Find()) s->Close();
}

}  // namespace eng
