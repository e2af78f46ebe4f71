#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/clip_decoder.h"
#include "platform/audio/mix_headroom.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_file_length.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr int CHANNELS = 32;
// Effects decode in a millisecond or two and must sound on their frame; music takes tens.
constexpr float DECODE_ON_PLAY_UP_TO = 3;  // seconds of sound

// Decoded on its first play, not at load: a start-up need not decode music it has not reached.
class ChunkSample : public AudioSample {
public:
    ChunkSample(float length, std::shared_ptr<ClipDecoder::Job> j) : AudioSample(length), job(std::move(j)) {}
    std::shared_ptr<ClipDecoder::Job> job;
    bool reported = false;
};

ChunkSample& SampleOf(const AudioSample& s) { return const_cast<ChunkSample&>(static_cast<const ChunkSample&>(s)); }
Mix_Chunk* ChunkOf(const AudioSample& s) { return SampleOf(s).job->chunk(); }
// Each voice leaves room in the sum; the output stage brings the level back (MixHeadroom).
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MixHeadroom::VOICE_GAIN * MIX_MAX_VOLUME));
}

void ReportFailure(ChunkSample& s) {
    if (s.reported) return;
    s.reported = true;
    // Without a sound device every clip fails the same way, and "no sound" already said so once.
    if (!MixerLibrary::Ready()) return;
    Log::Error("cannot decode audio clip " + s.job->path() + ": " + s.job->error());
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() : decoder_(std::make_unique<ClipDecoder>()) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    auto d = std::make_unique<SdlAudioDevice>();
    if (!d->StartOpening(error)) return nullptr;
    if (!MixerLibrary::Ready(&error)) {
        if (d->initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d->initedSubsystem_ = false;
        d->open_ = false;
        return nullptr;
    }
    return d;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenAfterFirstFrame() {
    auto d = std::make_unique<SdlAudioDevice>();
    d->deferred_ = true;
    return d;
}

bool SdlAudioDevice::StartOpening(std::string& error) {
    deferred_ = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        initedSubsystem_ = true;
    }
    open_ = true;
    MixerLibrary::OpenInBackground([this](std::string& why) { return OpenMixer(why); });
    return true;
}

void SdlAudioDevice::EnsureOpening() {
    if (!deferred_) return;
    std::string error;
    if (StartOpening(error)) return;
    openingReported_ = true;
    Log::Warning("no sound: " + error);
}

// On the opening thread; the device waits for it before its first call into the mixer.
bool SdlAudioDevice::OpenMixer(std::string& error) {
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    output_ = std::make_unique<Output>(freq, channels, format == AUDIO_S16SYS);
    Mix_SetPostMix(&SdlAudioDevice::PostMix, output_.get());
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    decoder_.reset();  // no decode may outlive the mixer
    waiting_.clear();
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSample> SdlAudioDevice::Load(const std::string& path, std::string& error) {
    auto job = std::make_shared<ClipDecoder::Job>(path);
    if (auto length = SoundFileLength::Read(path)) return std::make_unique<ChunkSample>(*length, std::move(job));
    // Headers it cannot read: decode now, so a bad file is reported at load as before.
    EnsureOpening();
    Mix_Chunk* chunk = job->DecodeNow();
    if (!chunk) {
        error = job->error();
        return nullptr;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0;
    return std::make_unique<ChunkSample>(length, std::move(job));
}

// On the mixer's thread, after SDL_mixer has summed the channels.
void SdlAudioDevice::PostMix(void* udata, Uint8* stream, int len) {
    auto* out = static_cast<Output*>(udata);
    if (!out->s16 || len <= 0) return;
    auto* samples = reinterpret_cast<int16_t*>(stream);
    size_t count = size_t(len) / sizeof(int16_t);
    out->headroom.Process(samples, count, out->channels);
    std::lock_guard<std::mutex> lock(out->tapLock);
    if (out->tap) out->tap(samples, count, out->channels);
}

void SdlAudioDevice::SetOutputTap(std::function<void(const int16_t*, size_t, int)> tap) {
    if (!MixerLibrary::Ready() || !output_) return;
    std::lock_guard<std::mutex> lock(output_->tapLock);
    output_->tap = std::move(tap);
}

int SdlAudioDevice::ChannelOf(int id) const {
    if (id < WAITING_BASE) return id;
    for (auto& s : started_)
        if (s.id == id) return s.channel;
    return -1;
}

bool SdlAudioDevice::Owns(int channel, const AudioSample& s) const {
    int c = ChannelOf(channel);
    Mix_Chunk* chunk = ChunkOf(s);
    return c >= 0 && chunk && Mix_Playing(c) && Mix_GetChunk(c) == chunk;
}

SdlAudioDevice::Waiting* SdlAudioDevice::FindWaiting(int id, const AudioSample& s) {
    for (auto& w : waiting_)
        if (w.id == id && w.sample == &s) return &w;
    return nullptr;
}

int SdlAudioDevice::Play(const AudioSample& s, bool loop, float volume) {
    ChunkSample& sample = SampleOf(s);
    auto& job = sample.job;
    if (job->state() != ClipDecoder::State::Ready && s.length() <= DECODE_ON_PLAY_UP_TO) {
        EnsureOpening();
        job->DecodeNow();
    }
    switch (job->state()) {
        case ClipDecoder::State::Ready: break;
        case ClipDecoder::State::Failed: ReportFailure(sample); return -1;
        default:
            waiting_.push_back({nextId_, &s, job, loop, volume});
            // Wraps only after a billion plays of undecoded clips.
            return nextId_ == INT32_MAX ? (nextId_ = WAITING_BASE) : nextId_++;
    }
    int channel = Mix_PlayChannel(-1, job->chunk(), loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void SdlAudioDevice::Update() {
    // The second frame: the first is on screen.
    if (deferred_ && Time::frameCount() >= 2) EnsureOpening();
    if (open_ && !openingReported_ && !MixerLibrary::Pending()) {
        openingReported_ = true;
        std::string error;
        if (!MixerLibrary::Ready(&error)) Log::Warning("no sound: " + error);
    }
    // Numbers whose voice has ended are forgotten.
    std::erase_if(started_, [](const Started& s) {
        return !Mix_Playing(s.channel) || Mix_GetChunk(s.channel) != static_cast<const Mix_Chunk*>(s.chunk);
    });
    for (size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        ClipDecoder::State st = w.job->state();
        if (st == ClipDecoder::State::Idle || st == ClipDecoder::State::Queued) {
            // Asked from the next frame on: a decode beside the frame that played it (the very
            // first, at start) would only slow that frame down.
            if (w.framesWaited++ > 0) decoder_->Request(w.job);
            ++i;
            continue;
        }
        if (st == ClipDecoder::State::Ready) {
            Mix_Chunk* chunk = w.job->chunk();
            int channel = Mix_PlayChannel(-1, chunk, w.loop ? -1 : 0);
            if (channel >= 0) {
                Mix_Volume(channel, MixVolume(w.volume));
                if (w.endAt >= 0) Mix_ExpireChannel(channel, std::max<int>(1, int(w.endAt - int64_t(SDL_GetTicks64()))));
                if (w.paused || allFrozen_) Mix_Pause(channel);
                if (allFrozen_ && !w.paused) frozen_.push_back({channel, chunk});
                started_.push_back({w.id, channel, chunk});
            }
        } else {
            ReportFailure(SampleOf(*w.sample));
        }
        waiting_.erase(waiting_.begin() + std::ptrdiff_t(i));
    }
}

void SdlAudioDevice::Pause(int channel, const AudioSample& s) {
    if (Waiting* w = FindWaiting(channel, s)) w->paused = true;
    else if (Owns(channel, s)) Mix_Pause(ChannelOf(channel));
}
void SdlAudioDevice::Resume(int channel, const AudioSample& s) {
    if (Waiting* w = FindWaiting(channel, s)) w->paused = false;
    else if (Owns(channel, s)) Mix_Resume(ChannelOf(channel));
}
void SdlAudioDevice::Stop(int channel, const AudioSample& s) {
    if (Waiting* w = FindWaiting(channel, s)) waiting_.erase(waiting_.begin() + (w - waiting_.data()));
    else if (Owns(channel, s)) Mix_HaltChannel(ChannelOf(channel));
}
void SdlAudioDevice::SetVolume(int channel, const AudioSample& s, float volume) {
    if (Waiting* w = FindWaiting(channel, s)) w->volume = volume;
    else if (Owns(channel, s)) Mix_Volume(ChannelOf(channel), MixVolume(volume));
}
void SdlAudioDevice::EndAfter(int channel, const AudioSample& s, float seconds) {
    int ms = std::max(1, static_cast<int>(seconds * 1000));
    if (Waiting* w = FindWaiting(channel, s)) w->endAt = int64_t(SDL_GetTicks64()) + ms;
    else if (Owns(channel, s)) Mix_ExpireChannel(ChannelOf(channel), ms);
}

void SdlAudioDevice::PauseAll(bool paused) {
    allFrozen_ = paused;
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

}  // namespace eng
