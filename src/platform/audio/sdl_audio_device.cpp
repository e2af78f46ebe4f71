#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/sound_file_length.h"
#include "platform/core/log.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace {
constexpr int CHANNELS = 32;

// Decoded on its first play, not at load: a start-up need not decode music it has not reached.
class ChunkSample : public AudioSample {
public:
    ChunkSample(std::string p, float length, Mix_Chunk* c) : AudioSample(length), path(std::move(p)), chunk(c) {}
    ~ChunkSample() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* Decoded() {
        if (!chunk && !failed) {
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) {
                failed = true;
                Log::Error("cannot decode audio clip " + path + ": " + Mix_GetError());
            }
        }
        return chunk;
    }
    std::string path;
    Mix_Chunk* chunk;
    bool failed = false;
};

Mix_Chunk* ChunkOf(const AudioSample& s) { return static_cast<const ChunkSample&>(s).chunk; }
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    auto d = std::make_unique<SdlAudioDevice>();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        d->initedSubsystem_ = true;
    }
    d->open_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        if (d->initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d->initedSubsystem_ = false;
        d->open_ = false;
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSample> SdlAudioDevice::Load(const std::string& path, std::string& error) {
    if (auto length = SoundFileLength::Read(path)) return std::make_unique<ChunkSample>(path, *length, nullptr);
    // Headers it cannot read: decode now, so a bad file is reported at load as before.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0;
    return std::make_unique<ChunkSample>(path, length, chunk);
}

bool SdlAudioDevice::Owns(int channel, const AudioSample& s) const {
    return channel >= 0 && Mix_Playing(channel) && Mix_GetChunk(channel) == ChunkOf(s);
}

int SdlAudioDevice::Play(const AudioSample& s, bool loop, float volume) {
    Mix_Chunk* chunk = const_cast<ChunkSample&>(static_cast<const ChunkSample&>(s)).Decoded();
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void SdlAudioDevice::Pause(int channel, const AudioSample& s) {
    if (Owns(channel, s)) Mix_Pause(channel);
}
void SdlAudioDevice::Resume(int channel, const AudioSample& s) {
    if (Owns(channel, s)) Mix_Resume(channel);
}
void SdlAudioDevice::Stop(int channel, const AudioSample& s) {
    if (Owns(channel, s)) Mix_HaltChannel(channel);
}
void SdlAudioDevice::SetVolume(int channel, const AudioSample& s, float volume) {
    if (Owns(channel, s)) Mix_Volume(channel, MixVolume(volume));
}
void SdlAudioDevice::EndAfter(int channel, const AudioSample& s, float seconds) {
    if (Owns(channel, s)) Mix_ExpireChannel(channel, std::max(1, static_cast<int>(seconds * 1000)));
}

void SdlAudioDevice::PauseAll(bool paused) {
    if (paused) {
        // Voices the game paused itself stay its own to resume.
        for (int c = 0; c < CHANNELS; ++c)
            if (Mix_Playing(c) && !Mix_Paused(c)) {
                Mix_Pause(c);
                frozen_.push_back({c, Mix_GetChunk(c)});
            }
        return;
    }
    for (auto [c, chunk] : frozen_)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) Mix_Resume(c);
    frozen_.clear();
}
