#include "platform/audio/stream_voice.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>
#ifndef __EMSCRIPTEN__
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__
// The browser decodes its clips in slices of its own; nothing streams there.
struct StreamVoice::Decoder {};
std::unique_ptr<StreamVoice> StreamVoice::Open(std::shared_ptr<const std::string>, bool, std::string& error) {
    error = "no streamed sound in this build";
    return nullptr;
}
StreamVoice::~StreamVoice() = default;
int StreamVoice::Start(float) { return -1; }
void StreamVoice::Effect(int, void*, int, void*) {}
void StreamVoice::Fill(uint8_t*, int) {}
void StreamVoice::Decode() {}
#else
namespace {
// The decoder SDL_mixer itself decodes Ogg Vorbis with, loaded beside it rather than linked, so
// nothing of it is mapped before the first frame.
struct Vorbis {
    decltype(&::ov_open_callbacks) open = nullptr;
    decltype(&::ov_read) read = nullptr;
    decltype(&::ov_info) info = nullptr;
    decltype(&::ov_pcm_seek) seek = nullptr;
    decltype(&::ov_clear) clear = nullptr;
};

const Vorbis* LoadVorbis(std::string& error) {
    static std::once_flag once;
    static Vorbis v;
    static std::string why;
    std::call_once(once, [] {
        void* lib = SDL_LoadObject("libvorbisfile.so.3");
        if (!lib) {
            why = std::string("cannot load the Ogg Vorbis decoder: ") + SDL_GetError();
            return;
        }
        v.open = reinterpret_cast<decltype(v.open)>(SDL_LoadFunction(lib, "ov_open_callbacks"));
        v.read = reinterpret_cast<decltype(v.read)>(SDL_LoadFunction(lib, "ov_read"));
        v.info = reinterpret_cast<decltype(v.info)>(SDL_LoadFunction(lib, "ov_info"));
        v.seek = reinterpret_cast<decltype(v.seek)>(SDL_LoadFunction(lib, "ov_pcm_seek"));
        v.clear = reinterpret_cast<decltype(v.clear)>(SDL_LoadFunction(lib, "ov_clear"));
        if (!v.open || !v.read || !v.info || !v.seek || !v.clear) why = "the Ogg Vorbis decoder lacks a function";
    });
    if (!why.empty()) {
        error = why;
        return nullptr;
    }
    return &v;
}

// The decoder reads the clip's bytes from memory.
size_t ReadBytes(void* to, size_t size, size_t count, void* source) {
    auto* self = static_cast<std::pair<const std::string*, size_t*>*>(source);
    const std::string& bytes = *self->first;
    size_t& at = *self->second;
    size_t want = size * count, have = bytes.size() - std::min(at, bytes.size());
    size_t n = std::min(want, have);
    std::memcpy(to, bytes.data() + at, n);
    at += n;
    return size ? n / size : 0;
}
int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* self = static_cast<std::pair<const std::string*, size_t*>*>(source);
    auto size = static_cast<ogg_int64_t>(self->first->size());
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(*self->second) : size;
    ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    *self->second = static_cast<size_t>(to);
    return 0;
}
long TellBytes(void* source) { return static_cast<long>(*static_cast<std::pair<const std::string*, size_t*>*>(source)->second); }
}  // namespace

struct StreamVoice::Decoder {
    const Vorbis* ov = nullptr;
    OggVorbis_File file{};
    std::pair<const std::string*, size_t*> source;
    bool open = false;
};

std::unique_ptr<StreamVoice> StreamVoice::Open(std::shared_ptr<const std::string> bytes, bool loop, std::string& error) {
    const Vorbis* ov = LoadVorbis(error);
    if (!ov) return nullptr;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels)) {
        error = "the mixer is not open";
        return nullptr;
    }
    std::unique_ptr<StreamVoice> v(new StreamVoice());
    v->bytes_ = std::move(bytes);
    v->loop_ = loop;
    v->decoder_ = std::make_unique<Decoder>();
    Decoder& d = *v->decoder_;
    d.ov = ov;
    d.source = {v->bytes_.get(), &v->at_};
    ov_callbacks io{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov->open(&d.source, &d.file, nullptr, 0, io) != 0) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    d.open = true;
    vorbis_info* info = ov->info(&d.file, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        error = "an Ogg Vorbis stream without a rate or channels";
        return nullptr;
    }
    // The conversion SDL_mixer applies when it decodes a clip whole.
    v->convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), format, Uint8(channels), freq);
    if (!v->convert_) {
        error = SDL_GetError();
        return nullptr;
    }
    // The channel's own chunk: silence the effect writes over, a few buffers long.
    int frame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    v->chunk_.allocated = 0;
    v->chunk_.alen = Uint32(4096 * frame);
    v->chunk_.abuf = static_cast<Uint8*>(SDL_calloc(1, v->chunk_.alen));
    v->chunk_.volume = MIX_MAX_VOLUME;
    if (!v->chunk_.abuf) {
        error = "out of memory";
        return nullptr;
    }
    return v;
}

StreamVoice::~StreamVoice() {
    if (decoder_ && decoder_->open) decoder_->ov->clear(&decoder_->file);
    if (convert_) SDL_FreeAudioStream(convert_);
    SDL_free(chunk_.abuf);
}

int StreamVoice::Start(float mixVolume) {
    int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c) {
        if (Mix_Playing(c)) continue;
        // Only this thread starts voices, so the channel stays free until it plays; the effect is
        // in place before the mixer's thread reads its first buffer.
        if (!Mix_RegisterEffect(c, &StreamVoice::Effect, nullptr, this)) return -1;
        Mix_Volume(c, int(mixVolume));
        if (Mix_PlayChannel(c, &chunk_, -1) != c) {
            Mix_UnregisterEffect(c, &StreamVoice::Effect);
            return -1;
        }
        return c;
    }
    return -1;
}

// On the mixer's thread, under its lock, before the channel's volume is applied.
void StreamVoice::Effect(int, void* stream, int len, void* udata) {
    static_cast<StreamVoice*>(udata)->Fill(static_cast<uint8_t*>(stream), len);
}

void StreamVoice::Fill(uint8_t* out, int len) {
    int got = 0;
    while (got < len) {
        int n = SDL_AudioStreamGet(convert_, out + got, len - got);
        if (n > 0) {
            got += n;
            continue;
        }
        if (n < 0 || drained_) break;  // a part of a frame asked for: silence, not a decode to the end
        Decode();
    }
    if (got < len) {
        std::memset(out + got, 0, size_t(len - got));
        if (drained_) ended_.store(true, std::memory_order_release);
    }
}

void StreamVoice::Decode() {
    Decoder& d = *decoder_;
    char pcm[4096];
    bool rewound = false;
    for (;;) {
        int section = 0;
        long n = d.ov->read(&d.file, pcm, sizeof pcm, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n > 0 && SDL_AudioStreamPut(convert_, pcm, int(n)) == 0) return;
        if (n > 0) break;  // no memory to convert into: end the voice rather than loop on silence
        if (n == OV_HOLE) continue;  // a gap in the data: the stream goes on after it
        // The end (or a stream that cannot go on): round again, once, when looping.
        if (n == 0 && loop_ && !rewound && d.ov->seek(&d.file, 0) == 0) {
            rewound = true;
            continue;
        }
        break;
    }
    SDL_AudioStreamFlush(convert_);
    drained_ = true;
}
#endif

}  // namespace eng
