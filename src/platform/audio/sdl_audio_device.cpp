#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/clip_decoder.h"
#include "platform/audio/mix_headroom.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/sound_file_length.h"
#include "platform/audio/stream_voice.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
constexpr int CHANNELS = 32;
// Effects decode in a millisecond or two and must sound on their frame; music takes tens.
constexpr float DECODE_ON_PLAY_UP_TO = 3;  // seconds of sound
#ifdef __EMSCRIPTEN__
float streamOver = 1e9f;  // the browser decodes in slices of its own
#else
// Longer Ogg Vorbis clips (the music) play from their compressed bytes as they sound.
float streamOver = 10;  // seconds
#endif

bool IsOgg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    return in.read(magic, 4) && std::memcmp(magic, "OggS", 4) == 0;
}

// Decoded on its first play, not at load: a start-up need not decode music it has not reached.
// A streamed clip has no job: it keeps its path, and its bytes once it first plays.
class ChunkSample : public AudioSample {
public:
    ChunkSample(float length, std::shared_ptr<ClipDecoder::Job> j) : AudioSample(length), job(std::move(j)) {}
    ChunkSample(float length, std::string p) : AudioSample(length), path(std::move(p)) {}
    std::shared_ptr<ClipDecoder::Job> job;
    std::string path;
    std::shared_ptr<const std::string> bytes;
    bool reported = false;
    bool streamed() const { return !job; }
};

ChunkSample& SampleOf(const AudioSample& s) { return const_cast<ChunkSample&>(static_cast<const ChunkSample&>(s)); }
Mix_Chunk* ChunkOf(const AudioSample& s) { return SampleOf(s).streamed() ? nullptr : SampleOf(s).job->chunk(); }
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

void SdlAudioDevice::StreamLongerThan(float seconds) {
#ifndef __EMSCRIPTEN__
    streamOver = seconds;
#else
    (void)seconds;
#endif
}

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
    streams_.clear();  // halted: no effect reads them any more
    Mix_CloseAudio();
    if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSample> SdlAudioDevice::Load(const std::string& path, std::string& error) {
    auto known = SoundFileLength::Read(path);
    if (known && *known > streamOver && IsOgg(path)) return std::make_unique<ChunkSample>(*known, path);
    auto job = std::make_shared<ClipDecoder::Job>(path);
    if (known) return std::make_unique<ChunkSample>(*known, std::move(job));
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
    if (c < 0 || !Mix_Playing(c)) return false;
    if (!SampleOf(s).streamed()) return ChunkOf(s) && Mix_GetChunk(c) == ChunkOf(s);
    for (auto& v : streams_)
        if (v.channel == c && v.sample == &s) return Mix_GetChunk(c) == v.voice->chunk();
    return false;
}

int SdlAudioDevice::StartStream(const AudioSample& s, bool loop, float volume) {
    ChunkSample& sample = SampleOf(s);
    std::string error;
    if (!sample.bytes) {
        std::ifstream in(sample.path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        if (in) sample.bytes = std::make_shared<const std::string>(all.str());
        else error = "unreadable file";
    }
    auto voice = sample.bytes ? StreamVoice::Open(sample.bytes, loop, error) : nullptr;
    int channel = voice ? voice->Start(float(MixVolume(volume))) : -1;
    if (!voice) {
        if (!sample.reported && MixerLibrary::Ready()) Log::Error("cannot decode audio clip " + sample.path + ": " + error);
        sample.reported = true;
    }
    if (channel < 0) return -1;
    streams_.push_back({channel, &s, std::move(voice)});
    return channel;
}

SdlAudioDevice::Waiting* SdlAudioDevice::FindWaiting(int id, const AudioSample& s) {
    for (auto& w : waiting_)
        if (w.id == id && w.sample == &s) return &w;
    return nullptr;
}

int SdlAudioDevice::Play(const AudioSample& s, bool loop, float volume) {
    ChunkSample& sample = SampleOf(s);
    if (sample.streamed()) {
        // Sounds at once when the mixer is open; until then it waits as undecoded music does.
        if (!deferred_ && !MixerLibrary::Pending()) return MixerLibrary::Ready() ? StartStream(s, loop, volume) : -1;
        waiting_.push_back({nextId_, &s, nullptr, loop, volume});
        return nextId_ == INT32_MAX ? (nextId_ = WAITING_BASE) : nextId_++;
    }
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
    // A streamed voice that has played its end stops; one whose channel has stopped is freed (its
    // effect went with the channel).
    for (auto& v : streams_)
        if (v.voice->ended() && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.voice->chunk())
            Mix_HaltChannel(v.channel);
    std::erase_if(streams_, [](const Streamed& v) {
        return !Mix_Playing(v.channel) || Mix_GetChunk(v.channel) != v.voice->chunk();
    });
    // Numbers whose voice has ended are forgotten.
    std::erase_if(started_, [](const Started& s) {
        return !Mix_Playing(s.channel) || Mix_GetChunk(s.channel) != static_cast<const Mix_Chunk*>(s.chunk);
    });
    for (size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        if (!w.job) {
            if (deferred_ || MixerLibrary::Pending()) {
                ++i;
                continue;
            }
            int channel = MixerLibrary::Ready() ? StartStream(*w.sample, w.loop, w.volume) : -1;
            if (channel >= 0) HandOver(w, channel, Mix_GetChunk(channel));
            waiting_.erase(waiting_.begin() + std::ptrdiff_t(i));
            continue;
        }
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
                HandOver(w, channel, chunk);
            }
        } else {
            ReportFailure(SampleOf(*w.sample));
        }
        waiting_.erase(waiting_.begin() + std::ptrdiff_t(i));
    }
}

// What was asked of a waiting voice reaches it as it starts.
void SdlAudioDevice::HandOver(const Waiting& w, int channel, const void* chunk) {
    if (w.endAt >= 0) Mix_ExpireChannel(channel, std::max<int>(1, int(w.endAt - int64_t(SDL_GetTicks64()))));
    if (w.paused || allFrozen_) Mix_Pause(channel);
    if (allFrozen_ && !w.paused) frozen_.push_back({channel, chunk});
    started_.push_back({w.id, channel, chunk});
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
