#include "platform/render/raster_cache.h"
#include "platform/core/application.h"
#include "platform/core/engine_context.h"
#include "platform/core/atomic_file.h"
#include "platform/core/stored_file.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <system_error>
#include <tuple>
#include <cerrno>
#include <chrono>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <filesystem>
#include <vector>

namespace eng {

namespace {
namespace fs = std::filesystem;

constexpr char MAGIC[8] = {'T', 'T', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr int MAX_SIDE = 8192;
// The oldest entries go once the folder holds more than this.
constexpr uintmax_t FOLDER_BUDGET = 64ull << 20;
// Frames up to this one (0: the window and the first scene being made) are a start's first
// frame; whatever they rasterise is kept.
constexpr int64_t FIRST_FRAME = 1;
constexpr size_t WRITE_FIRST_BYTES = 2u << 20;

struct Header {
    char magic[8];
    uint64_t sourceHash;
    uint64_t sourceSize;
    int32_t width;  // asked for
    int32_t w, h;   // the raster's own
    uint32_t format;
    int32_t note;  // the caller's own number
    int32_t spare;  // zero
    uint64_t pixelHash;
};

// A raster being read or drawn on another thread for the first frame. Its fields are the
// thread's until `ready`, then the taker's.
struct Job {
    std::promise<void> handed;
    std::future<void> ready = handed.get_future();
    SDL_Surface* surface = nullptr;
    int32_t note = 0;
    bool read = false, rejected = false;
    ~Job() {
        if (surface) SDL_FreeSurface(surface);
    }
};
using Key = std::tuple<uint64_t, uint64_t, int>;  // the source's hash and size, the width

struct State {
    std::string folder;
    double minimumMs = 2;
    RasterCache::Counts counts;
    std::map<Key, std::shared_ptr<Job>> prepared;
    bool warned = false;
    // What the threads' writes leave behind: entries written, and why the first one failed.
    struct Behind {
        std::atomic<int> written{0};
        std::mutex mutex;
        std::string failure;
    } behind;
    // Last, so the threads are waited for before anything they count into goes.
    std::vector<std::future<void>> threads;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }

std::string PathOfEntry(const std::string& dir, uint64_t hash, size_t size, int width) {
    char name[80];
    std::snprintf(name, sizeof name, "%016llx-%zu-%d.raster", static_cast<unsigned long long>(hash), size, width);
    return (fs::path(dir) / name).string();
}

// The surface of a sound entry, else null. Read as any stored file: never through a link, never
// from a FIFO or device, nothing past the size cap; the pixels go straight into their surface.
SDL_Surface* ReadEntry(const std::string& path, const Header& want, const RasterCache::Make& make, int32_t* note) {
    Header h{};
    size_t got = 0, bytes = 0;
    SDL_Surface* s = nullptr;
    auto sink = [&](const char* p, size_t n, size_t fileSize) {
        if (got < sizeof h) {
            size_t take = std::min(n, sizeof h - got);
            std::memcpy(reinterpret_cast<char*>(&h) + got, p, take);
            got += take;
            p += take;
            n -= take;
            if (got < sizeof h) return true;
            if (std::memcmp(h.magic, MAGIC, sizeof MAGIC) != 0 || h.sourceHash != want.sourceHash ||
                h.sourceSize != want.sourceSize || h.width != want.width || h.w <= 0 || h.h <= 0 || h.w > MAX_SIDE ||
                h.h > MAX_SIDE || SDL_BITSPERPIXEL(h.format) != 32 || SDL_ISPIXELFORMAT_FOURCC(h.format))
                return false;
            bytes = size_t(h.w) * size_t(h.h) * 4;
            if (fileSize != sizeof h + bytes) return false;
            s = make ? make(h.w, h.h, h.format) : nullptr;
            if (s && s->pitch != h.w * 4) {
                SDL_FreeSurface(s);
                s = nullptr;
            }
            if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, h.w, h.h, 32, h.format);
            if (!s || s->pitch != h.w * 4) return false;
        }
        size_t at = got - sizeof h;
        if (n > bytes - at) return false;
        std::memcpy(static_cast<char*>(s->pixels) + at, p, n);
        got += n;
        return true;
    };
    std::string why;
    bool ok = StoredFile::ReadPieces(path, sink, why) == StoredFile::State::Read && s && got == sizeof h + bytes &&
              RasterCache::Hash(s->pixels, bytes) == h.pixelHash;
    if (!ok) {
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    if (note) *note = h.note;
    return s;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

void Prune(const std::string& dir) {
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        uintmax_t size;
    };
    std::vector<Entry> all;
    uintmax_t total = 0;
    std::error_code ec;
    auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    for (auto& e : fs::directory_iterator(dir, ec)) {
        // Only our own entries, as they are: a link is neither followed nor counted nor removed.
        std::error_code one;
        if (e.symlink_status(one).type() != fs::file_type::regular) continue;
        std::string name = e.path().filename().string();
        bool entry = name.size() > 7 && name.compare(name.size() - 7, 7, ".raster") == 0;
        bool temporary = name.find(".raster.~") != std::string::npos;
        if (!entry && !temporary) continue;
        Entry x{e.path(), e.last_write_time(one), e.file_size(one)};
        if (one) continue;
        if (temporary) {
            if (x.time < stale) fs::remove(x.path, one);  // a writer that crashed long ago
            continue;
        }
        total += x.size;
        all.push_back(std::move(x));
    }
    if (total <= FOLDER_BUDGET) return;
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (auto& e : all) {
        if (total <= FOLDER_BUDGET) break;
        if (fs::remove(e.path, ec)) total -= e.size;
    }
}

// Whether a raster can be kept at all.
bool Keepable(const SDL_Surface* s) {
    return s->format->BytesPerPixel == 4 && s->w <= MAX_SIDE && s->h <= MAX_SIDE &&
           sizeof(Header) + size_t(s->w) * size_t(s->h) * 4 <= StoredFile::MAX_BYTES;  // else never read back
}

// The entry's header and its rows packed: the raster's own pixels where its rows are packed
// already (`rows` left empty), else a copy in `rows`.
const char* Pack(const SDL_Surface* s, int32_t note, Header& h, std::vector<char>& rows) {
    size_t row = size_t(s->w) * 4, bytes = row * size_t(s->h);
    const char* pixels = static_cast<const char*>(s->pixels);
    if (size_t(s->pitch) != row) {
        rows.resize(bytes);
        for (int y = 0; y < s->h; ++y) std::memcpy(rows.data() + size_t(y) * row, pixels + size_t(y) * size_t(s->pitch), row);
        pixels = rows.data();
    }
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.w = s->w;
    h.h = s->h;
    h.format = s->format->format;
    h.note = note;
    h.pixelHash = RasterCache::Hash(pixels, bytes);
    return pixels;
}

// Said once a run, on the main thread: without the cache every start draws its pictures anew,
// slowly, and the player should be told why.
void WarnOnce(State& st, const std::string& why) {
    if (st.warned) return;
    st.warned = true;
    Log::Warning("cannot keep drawn pictures in " + why + "; every start draws them again");
}

void WarnOfBehind(State& st) {
    if (st.warned) return;
    std::string why;
    {
        std::lock_guard<std::mutex> lock(st.behind.mutex);
        why = st.behind.failure;
    }
    if (!why.empty()) WarnOnce(st, why);
}

// A crash halfway leaves a temporary file, never a half entry under the entry's name; a torn
// entry would be caught by its checksum anyway, so no fsync holds up the frame. Touches nothing
// but the folder: any thread may write.
bool WriteRows(const std::string& dir, const std::string& path, const Header& h, const char* rows, size_t bytes,
               std::string& why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A name of our own, made exclusively: another copy of the game may be writing the same entry.
    std::string tmp;
    int fd = AtomicFile::CreateTemporary(path, tmp);
    if (fd < 0) {
        why = dir + ": " + (ec ? ec.message() : std::string(std::strerror(errno)));
        return false;
    }
    bool ok = WriteAll(fd, &h, sizeof h) && WriteAll(fd, rows, bytes);
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        why = dir + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);  // replaces whatever name is there (a link too), never through it
    if (ec) {
        why = dir + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    Prune(dir);
    return true;
}

void WriteEntry(const std::string& dir, const std::string& path, Header h, const SDL_Surface* s, int32_t note) {
    if (!Keepable(s)) return;
    std::vector<char> rows;
    const char* pixels = Pack(s, note, h, rows);
    std::string why;
    if (WriteRows(dir, path, h, pixels, size_t(s->w) * size_t(s->h) * 4, why)) ++S().counts.written;
    else WarnOnce(S(), why);
}

double MillisecondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// A prepared raster, on its own thread: read back or drawn, handed over, then its entry written.
// Kept however quick it was to draw, as whatever a first frame draws.
void Work(Job& job, Header want, const std::string& dir, const std::string& path, const RasterCache::Draw& draw,
          State::Behind& behind) {
    std::string why;
    auto wrote = [&](bool ok) {
        if (ok) {
            behind.written.fetch_add(1);
            return;
        }
        std::lock_guard<std::mutex> lock(behind.mutex);
        if (behind.failure.empty()) behind.failure = why;
    };
    std::error_code ec;
    bool present = !path.empty() && fs::exists(fs::symlink_status(path, ec));
    if (present) {
        job.surface = ReadEntry(path, want, {}, &job.note);
        job.read = job.surface != nullptr;
        job.rejected = !job.read;
    }
    bool keep = false;
    Header h = want;
    std::vector<char> copy;
    size_t bytes = 0;
    if (!job.read) {
        job.surface = draw(&job.note);
        keep = job.surface && !path.empty() && Keepable(job.surface);
        bytes = keep ? size_t(job.surface->w) * size_t(job.surface->h) * 4 : 0;
        // A big one is written before it is handed over, from its own pixels: a copy of a
        // screen-sized picture kept for the writing would stand beside it and its texture.
        if (keep && bytes >= WRITE_FIRST_BYTES) {
            const char* pixels = Pack(job.surface, job.note, h, copy);
            wrote(WriteRows(dir, path, h, pixels, bytes, why));
            keep = false;
        } else if (keep && Pack(job.surface, job.note, h, copy) != copy.data()) {
            copy.assign(static_cast<const char*>(job.surface->pixels), static_cast<const char*>(job.surface->pixels) + bytes);
        }
    }
    job.handed.set_value();
    if (keep) wrote(WriteRows(dir, path, h, copy.data(), bytes, why));
}
}  // namespace

// FNV-1a over 8-byte words, then a final mix: quick over megabytes of pixels, and plenty to tell
// one picture or one torn file from another (nothing here guards against a forger).
uint64_t RasterCache::Hash(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = 0xcbf29ce484222325ull ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::string RasterCache::EntryPath(const std::string& folder, const std::string& source, int width) {
    return PathOfEntry(folder, Hash(source.data(), source.size()), source.size(), width);
}

void RasterCache::Prepare(const std::string& source, int width, Draw draw) {
#ifdef __EMSCRIPTEN__
    (void)source;
    (void)width;
    (void)draw;
#else
    if (!Preparing() || !draw) return;
    auto& st = S();
    Header want{};
    want.sourceHash = Hash(source.data(), source.size());
    want.sourceSize = source.size();
    want.width = width;
    Key key{want.sourceHash, want.sourceSize, width};
    if (st.prepared.count(key)) return;
    std::string dir = Folder();
    std::string path = dir.empty() ? std::string() : PathOfEntry(dir, want.sourceHash, source.size(), width);
    // SDL shares one description of a pixel format among its surfaces: those the threads' surfaces
    // take are made here first and kept, so no thread ever makes or frees one another reads.
    static const bool formatsKept = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888) && SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888);
    (void)formatsKept;
    auto job = std::make_shared<Job>();
    try {
        st.threads.push_back(std::async(std::launch::async, [job, want, dir, path, draw = std::move(draw),
                                                              behind = &st.behind] {
            Work(*job, want, dir, path, draw, *behind);
        }));
    } catch (const std::system_error&) {
        return;  // no thread to be had: Get does it here
    }
    st.prepared.emplace(key, std::move(job));
#endif
}

bool RasterCache::Preparing() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return Time::frameCount() <= FIRST_FRAME;
#endif
}

void RasterCache::Settle() {
    State* st = state.Find();
    if (!st) return;
    for (auto& t : st->threads) t.wait();
    st->threads.clear();
    st->counts.written += st->behind.written.exchange(0);
    WarnOfBehind(*st);
}

void RasterCache::SetFolder(const std::string& dir) { S().folder = dir; }
std::string RasterCache::Folder() {
    if (!S().folder.empty()) return S().folder;
    if (Application::cacheFolder().empty()) return {};
    return (fs::path(Application::cacheFolder()) / "rasters").string();
}
void RasterCache::SetMinimumMilliseconds(double ms) { S().minimumMs = ms; }
RasterCache::Counts RasterCache::counts() {
    Settle();
    return S().counts;
}
void RasterCache::ResetCounts() {
    Settle();
    S().counts = {};
}

SDL_Surface* RasterCache::Get(const std::string& source, int width, const std::function<SDL_Surface*()>& draw,
                              const Make& make, int32_t* note) {
    auto& st = S();
    WarnOfBehind(st);
    std::string dir = Folder();
    Header want{};
    want.sourceHash = Hash(source.data(), source.size());
    want.sourceSize = source.size();
    want.width = width;
    if (!st.prepared.empty()) {
        auto it = st.prepared.find(Key{want.sourceHash, want.sourceSize, width});
        if (it != st.prepared.end()) {
            std::shared_ptr<Job> job = std::move(it->second);
            st.prepared.erase(it);
            job->ready.wait();
            if (SDL_Surface* s = job->surface) {
                job->surface = nullptr;
                if (note) *note = job->note;
                ++(job->read ? st.counts.read : st.counts.drawn);
                ++st.counts.prepared;
                if (job->rejected) ++st.counts.rejected;
                return s;
            }
            // Failed there: drawn again here, where its error is told.
        } else if (Time::frameCount() > FIRST_FRAME + 2) {
            st.prepared.clear();  // never asked for: the layout changed under them
        }
    }
    std::string path = dir.empty() ? std::string() : PathOfEntry(dir, want.sourceHash, source.size(), width);
    bool present = false;
    if (!path.empty()) {
        std::error_code ec;
        present = fs::exists(fs::symlink_status(path, ec));
        if (present) {
            if (SDL_Surface* s = ReadEntry(path, want, make, note)) {
                ++st.counts.read;
                return s;
            }
            ++st.counts.rejected;
        }
    }
    Uint64 start = SDL_GetPerformanceCounter();
    SDL_Surface* s = draw();
    double ms = MillisecondsSince(start);
    ++st.counts.drawn;
    bool firstFrame = Time::frameCount() <= FIRST_FRAME;
    if (!s || path.empty() || (ms < st.minimumMs && !present && !firstFrame)) return s;
    WriteEntry(dir, path, want, s, note ? *note : 0);
    return s;
}

}  // namespace eng
