/*
 * Loads SDL_mixer at run time and defines the library's function names as forwarders, so callers
 * use the ordinary API while the device opens on another thread. OpenInBackground stores a future
 * for the opening; Mixer() waits on it and hands the forwarders the function table, or null after
 * a failure. A first call can therefore block until the opening ends. Under Emscripten the opening
 * runs in place and the forwarders are left out.
 */
#include "platform/audio/mixer_library.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <future>
#include <mutex>

namespace eng {

namespace {
// The mixer's functions the engine calls, looked up once the library is loaded.
struct Api {
    // Each pointer takes its type from the header's declaration, so the table cannot disagree with
    // the real signatures.
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_SetPostMix) SetPostMix = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_ExpireChannel) ExpireChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Paused) Paused = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_GetChunk) GetChunk = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&::Mix_UnregisterEffect) UnregisterEffect = nullptr;
};

struct State {
    // Guards `opened` only. The other fields are written by the opening and read by other threads
    // once its future is ready.
    std::mutex m;
    std::shared_future<bool> opened;  // the last opening
    std::once_flag once;
    Api api;
    bool loaded = false;  // the functions are there
    std::string loadError;
    std::string error;  // why the last opening failed
};
State& S() {
    static State s;
    return s;
}
// The opening thread calls the mixer before its own result is known.
thread_local bool onOpener = false;

// Hands out a copy, so that callers wait on the future without holding the mutex.
std::shared_future<bool> Last() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.m);
    return s.opened;
}

#ifdef __EMSCRIPTEN__
// Calls go straight to the linked library here, so the table stays empty.
bool Load(Api&, std::string&) { return true; }
#else
// Keeps the first failure it meets in `error`; later ones do not overwrite it.
template <class F> bool Find(void* lib, const char* name, F& f, std::string& error) {
    f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    if (!f && error.empty()) error = std::string("SDL_mixer has no ") + name;
    return f != nullptr;
}

bool Load(Api& a, std::string& error) {
    // Kept loaded for the life of the process, as a linked library would be.
    void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!lib) {
        error = std::string("cannot load SDL_mixer: ") + SDL_GetError();
        return false;
    }
    // The single & is deliberate: unlike &&, it runs each lookup even after one has failed.
    bool ok = Find(lib, "Mix_OpenAudio", a.OpenAudio, error) & Find(lib, "Mix_CloseAudio", a.CloseAudio, error) &
              Find(lib, "Mix_AllocateChannels", a.AllocateChannels, error) &
              Find(lib, "Mix_QuerySpec", a.QuerySpec, error) & Find(lib, "Mix_SetPostMix", a.SetPostMix, error) &
              Find(lib, "Mix_LoadWAV", a.LoadWAV, error) & Find(lib, "Mix_FreeChunk", a.FreeChunk, error) &
              Find(lib, "Mix_PlayChannel", a.PlayChannel, error) &
              Find(lib, "Mix_HaltChannel", a.HaltChannel, error) &
              Find(lib, "Mix_ExpireChannel", a.ExpireChannel, error) & Find(lib, "Mix_Pause", a.Pause, error) &
              Find(lib, "Mix_Resume", a.Resume, error) & Find(lib, "Mix_Paused", a.Paused, error) &
              Find(lib, "Mix_Playing", a.Playing, error) & Find(lib, "Mix_GetChunk", a.GetChunk, error) &
              Find(lib, "Mix_Volume", a.Volume, error) & Find(lib, "Mix_RegisterEffect", a.RegisterEffect, error) &
              Find(lib, "Mix_UnregisterEffect", a.UnregisterEffect, error);
    return ok;
}
#endif

// Runs on the opening thread, or on the caller's under Emscripten, and its result becomes the
// future's value.
bool RunOpening(const std::function<bool(std::string&)>& open) {
    State& s = S();
    // `open` calls the mixer through the forwarders below. Without this flag they would wait for
    // the very future this function has yet to complete, and never return.
    onOpener = true;
    // Loading happens once per process, and a failure is kept too: later openings fail with the
    // same loadError.
    std::call_once(s.once, [&s] { s.loaded = Load(s.api, s.loadError); });
    std::string error = s.loadError;
    // `open` is not called when the functions are missing, so `error` still holds the load
    // failure.
    bool ok = s.loaded && open(error);
    onOpener = false;
    s.error = ok ? "" : error;  // read only once the future is ready
    return ok;
}
}  // namespace

// The mixer's functions once the device is open, else null: never opened, or it failed.
const Api* Mixer() {
    State& s = S();
    // The opening thread needs only the loaded functions, not a finished opening.
    if (onOpener) return s.loaded ? &s.api : nullptr;
    auto opened = Last();
    // valid() comes first because get() may not be called on a future that was never set. get()
    // then blocks until the opening has ended.
    if (!opened.valid() || !opened.get()) return nullptr;
    return &s.api;
}

// Puts the reason where Mix_GetError finds it. The "%s" keeps a percent sign in the message from
// being read as a format.
void Missing() { SDL_SetError("%s", S().error.empty() ? "the mixer is not open" : S().error.c_str()); }

void MixerLibrary::OpenInBackground(std::function<bool(std::string& error)> open) {
#ifdef __EMSCRIPTEN__
    // No threads to spare there; the library is linked.
    std::promise<bool> done;
    done.set_value(RunOpening(open));
    auto opened = done.get_future().share();
#else
    // The explicit launch policy matters: by default std::async may put the work off until someone
    // waits, and nothing would open in the background.
    auto opened = std::async(std::launch::async, [open = std::move(open)] { return RunOpening(open); }).share();
#endif
    State& s = S();
    std::lock_guard<std::mutex> lock(s.m);
    // Dropping the last copy of a std::async future waits for its task, so replacing an opening
    // still under way can block here.
    s.opened = opened;
}

// Blocks while the opening runs; only after get() may the error text be read.
bool MixerLibrary::Ready(std::string* error) {
    auto opened = Last();
    bool ok = opened.valid() && opened.get();
    if (!ok && error) *error = opened.valid() ? S().error : "the mixer was never opened";
    return ok;
}

bool MixerLibrary::Pending() {
    auto opened = Last();
    // A wait of zero seconds only polls. The answer is false both when the opening is over and
    // when there never was one.
    return opened.valid() && opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace eng

#ifndef __EMSCRIPTEN__
// The engine's calls into SDL_mixer, by the library's own names: each waits for the opening.
using eng::Mixer;
extern "C" {
// Without a mixer, this and the other calls that report through Missing() return the library's own
// failure value, so callers need no special case.
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    if (auto* m = Mixer()) return m->OpenAudio(frequency, format, channels, chunksize);
    eng::Missing();
    return -1;
}
// With no open mixer there is nothing to close, and the call does nothing.
void Mix_CloseAudio(void) {
    if (auto* m = Mixer()) m->CloseAudio();
}
int Mix_AllocateChannels(int n) { return Mixer() ? Mixer()->AllocateChannels(n) : 0; }
int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    // On 0 the output arguments are left unwritten, so callers must test the result before using
    // them.
    return Mixer() ? Mixer()->QuerySpec(frequency, format, channels) : 0;
}
void Mix_SetPostMix(void (*f)(void*, Uint8*, int), void* arg) {
    if (auto* m = Mixer()) m->SetPostMix(f, arg);
}
Mix_Chunk* Mix_LoadWAV(const char* file) {
    if (auto* m = Mixer()) return m->LoadWAV(file);
    eng::Missing();
    return nullptr;
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    if (auto* m = Mixer()) m->FreeChunk(chunk);
}
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    if (auto* m = Mixer()) return m->PlayChannel(channel, chunk, loops);
    eng::Missing();
    return -1;
}
int Mix_HaltChannel(int channel) { return Mixer() ? Mixer()->HaltChannel(channel) : 0; }
int Mix_ExpireChannel(int channel, int ticks) { return Mixer() ? Mixer()->ExpireChannel(channel, ticks) : 0; }
void Mix_Pause(int channel) {
    if (auto* m = Mixer()) m->Pause(channel);
}
void Mix_Resume(int channel) {
    if (auto* m = Mixer()) m->Resume(channel);
}
int Mix_Paused(int channel) { return Mixer() ? Mixer()->Paused(channel) : 0; }
// Zero reads as "not playing", so without a mixer each channel looks idle.
int Mix_Playing(int channel) { return Mixer() ? Mixer()->Playing(channel) : 0; }
Mix_Chunk* Mix_GetChunk(int channel) { return Mixer() ? Mixer()->GetChunk(channel) : nullptr; }
int Mix_Volume(int channel, int volume) { return Mixer() ? Mixer()->Volume(channel, volume) : 0; }
int Mix_RegisterEffect(int channel, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    // Zero is also how the library reports that an effect was not registered.
    return Mixer() ? Mixer()->RegisterEffect(channel, f, d, arg) : 0;
}
int Mix_UnregisterEffect(int channel, Mix_EffectFunc_t f) { return Mixer() ? Mixer()->UnregisterEffect(channel, f) : 0; }
}  // extern "C"
#endif
