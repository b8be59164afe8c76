/*
 * Plays clips through SDL_mixer and keeps the channel and music bookkeeping in one shared state.
 * Sources reserve a channel with AcquireChannel, start it with PlayOnChannel and give it back with
 * ReleaseChannel; the reservation works without a device, while the sound calls do nothing until
 * Open succeeds. Effects are decoded into a cache keyed by clip address, and music is streamed
 * from the file or from the clip's bytes. A pause is remembered in the state, so sounds started
 * during it are paused too.
 */
#include "engine/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/AudioClip.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kCrossFadeMs = 300;
// An effect is decoded whole into the device's format (16-bit stereo at kRate): one that would take more
// than this is refused before decoding (about six minutes).
constexpr double kMaxDecodedBytes = 64.0 * 1024 * 1024;
// 44100 frames of 2 channels at 2 bytes each make 176400 bytes a second, so the 64 MiB limit is
// reached at about 380 s.
constexpr double kDecodedBytesPerSecond = kRate * 2 * 2;

struct DecodedClip {
    // Weak, so the cache does not keep a clip alive, and ChunkOf can tell a living clip from a new
    // one at the same address.
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
};

struct MusicStream {
    uint64_t owner = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the bytes a stream reads alive
    Mix_Music* stream = nullptr;
};

struct MixerState {
    bool open = false;
    bool paused = false;
    // Marks reservations, not sound: a channel stays busy until its source releases it, even if
    // nothing plays on it.
    std::array<bool, AudioMixer::kChannels> busy{};
    uint64_t dropped = 0;
    std::unordered_map<const AudioClip*, DecodedClip> chunks;
    std::set<std::string> failed;  // clips already logged as undecodable
    MusicStream music;
    // The frame a playing stream was stopped on: a looping play that starts in the same frame replaces
    // it (a source that changes its clip stops it first) and fades in.
    int musicStoppedFrame = -1;
};

void ResetMixer();

MixerState& Mixer() {
    static MixerState s = [] {
        RegisterShutdownHook([] { ResetMixer(); });
        return MixerState{};
    }();
    return s;
}

int ToMixVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

std::string Identity(const AudioClip& clip) { return clip.file().empty() ? clip.name() : clip.file(); }

// The clip must have samples, because bytes() is dereferenced without a check; callers test
// hasSamples() first. The memory is read in place, so it must outlive the returned reader.
SDL_RWops* OpenSamples(const AudioClip& clip) {
    if (!clip.file().empty()) return SDL_RWFromFile(clip.file().c_str(), "rb");
    const auto& bytes = clip.bytes();
    return SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
}

void LogUndecodable(const AudioClip& clip, const std::string& why) {
    MixerState& s = Mixer();
    // insert reports whether the entry is new, which limits the warning to one per identity until
    // the mixer is reset.
    if (!s.failed.insert(Identity(clip)).second) return;
    Debug::LogWarning("AudioMixer: cannot decode \"" + Identity(clip) + "\": " + why);
}

void FreeMusic() {
    MixerState& s = Mixer();
    if (s.music.stream) {
        // Must be asked before the halt, after which nothing is playing. PlayMusic compares this
        // frame with its own to decide on the fade.
        if (s.open && Mix_PlayingMusic()) s.musicStoppedFrame = Time::frameCount();
        Mix_HaltMusic();
        Mix_FreeMusic(s.music.stream);
    }
    s.music = MusicStream{};
}

void FreeChunks() {
    MixerState& s = Mixer();
    // Channels stop before their chunks are freed, so none is left reading released memory.
    if (s.open) Mix_HaltChannel(-1);
    for (auto& [key, decoded] : s.chunks) Mix_FreeChunk(decoded.chunk);
    s.chunks.clear();
}

// The clip's samples in the device's format, decoded on first play; null when they do not decode.
Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    MixerState& s = Mixer();
    if (auto it = s.chunks.find(clip.get()); it != s.chunks.end()) {
        // A matching address is not enough, since a new clip can be allocated where an old one
        // was. Only the same living clip may use the cached chunk.
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);  // a clip gone; its address was taken again
        s.chunks.erase(it);
    }
    if (s.failed.count(Identity(*clip))) return nullptr;
    if (static_cast<double>(clip->length()) * kDecodedBytesPerSecond > kMaxDecodedBytes) {
        LogUndecodable(
            *clip, "too long to play as an effect (" + std::to_string(std::lround(clip->length())) + " s)");
        return nullptr;
    }
    SDL_RWops* rw = OpenSamples(*clip);
    // The 1 hands the reader to SDL_mixer, which closes it whether or not loading succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        LogUndecodable(*clip, Mix_GetError());
        return nullptr;
    }
    // Clips gone are not playing any more (their sources released their channels).
    std::erase_if(s.chunks, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
    s.chunks[clip.get()] = DecodedClip{clip, chunk};
    return chunk;
}

void ResetMixer() {
    MixerState& s = Mixer();
    // Runs before musicStoppedFrame is cleared below, because it may set that field itself. In the
    // other order, music started later in this frame would fade in as if it replaced something.
    FreeMusic();
    FreeChunks();
    s.busy.fill(false);
    s.dropped = 0;
    s.failed.clear();
    s.musicStoppedFrame = -1;
    if (s.open && s.paused) Mix_Resume(-1);
    s.paused = false;
}

}  // namespace

bool AudioMixer::Open() {
    MixerState& s = Mixer();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        Debug::Log(std::string("Audio: no sound device, playing silently (") + Mix_GetError() + ")");
        // Undoes the successful SDL_InitSubSystem above, since Close returns early while open is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    s.open = true;
    if (s.paused) Mix_Pause(-1);
    return true;
}

void AudioMixer::Close() {
    MixerState& s = Mixer();
    if (!s.open) return;
    // Streams and chunks are released while the device is still open. The busy marks stay, as the
    // sources still hold those channels.
    FreeMusic();
    FreeChunks();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool AudioMixer::IsOpen() { return Mixer().open; }

int AudioMixer::AcquireChannel() {
    MixerState& s = Mixer();
    // The lowest free channel wins: with 0 and 2 taken, the result is 1.
    for (int i = 0; i < kChannels; ++i)
        if (!s.busy[static_cast<size_t>(i)]) {
            s.busy[static_cast<size_t>(i)] = true;
            return i;
        }
    ++s.dropped;
    return -1;
}

void AudioMixer::ReleaseChannel(int channel) {
    MixerState& s = Mixer();
    // Sources pass -1 when they hold no channel, so that is an ordinary case and does nothing.
    if (channel < 0 || channel >= kChannels) return;
    s.busy[static_cast<size_t>(channel)] = false;
    if (s.open) Mix_HaltChannel(channel);
}

void AudioMixer::PlayOnChannel(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                               float volume) {
    MixerState& s = Mixer();
    // An early return leaves the channel reserved; the source releases it when the clip's time is
    // up.
    if (!s.open || channel < 0 || channel >= kChannels || !clip || !clip->hasSamples()) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Mix_Volume(channel, ToMixVolume(volume));
    // The mixer-wide pause reached only what was playing then, so a sound started during a pause
    // has to be paused by itself.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0 && s.paused) Mix_Pause(channel);
}

void AudioMixer::SetChannelVolume(int channel, float volume) {
    if (Mixer().open && channel >= 0 && channel < kChannels) Mix_Volume(channel, ToMixVolume(volume));
}

void AudioMixer::PlayMusic(uint64_t owner, const std::shared_ptr<const AudioClip>& clip, float volume) {
    MixerState& s = Mixer();
    if (!s.open) return;
    Mix_Music* previous = s.music.stream;
    Mix_Music* stream = nullptr;
    if (clip && clip->hasSamples() && !s.failed.count(Identity(*clip))) {
        SDL_RWops* rw = OpenSamples(*clip);
        stream = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!stream) LogUndecodable(*clip, Mix_GetError());
    }
    // Decided before the old stream is halted. The frame test covers a source that stopped its own
    // music first: FreeMusic has already cleared the stream, so previous is null although music
    // played this frame.
    const bool crossFade = (previous && Mix_PlayingMusic()) || s.musicStoppedFrame == Time::frameCount();
    if (previous) {
        Mix_HaltMusic();
        Mix_FreeMusic(previous);
    }
    // The caller becomes the owner even when its clip cannot be played, and the previous music is
    // gone either way. The clip is kept only with a stream, which may be reading its bytes.
    s.music = MusicStream{owner, stream ? clip : nullptr, stream};
    if (!stream) return;
    Mix_VolumeMusic(ToMixVolume(volume));
    if (crossFade)
        Mix_FadeInMusic(stream, -1, kCrossFadeMs);
    else
        Mix_PlayMusic(stream, -1);
    if (s.paused) Mix_PauseMusic();
}

void AudioMixer::StopMusic(uint64_t owner) {
    // A source whose music was taken over no longer matches, so its late stop cannot silence the
    // new owner.
    if (Mixer().music.owner == owner) FreeMusic();
}

void AudioMixer::SetMusicVolume(uint64_t owner, float volume) {
    if (Mixer().open && Mixer().music.owner == owner && Mixer().music.stream)
        Mix_VolumeMusic(ToMixVolume(volume));
}

void AudioMixer::FollowPause(bool paused) {
    MixerState& s = Mixer();
    if (paused == s.paused) return;
    // Stored before the device check, so a pause that begins without a device still holds when one
    // is opened.
    s.paused = paused;
    if (!s.open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int AudioMixer::busyChannels() {
    const auto& busy = Mixer().busy;
    return static_cast<int>(std::count(busy.begin(), busy.end(), true));
}

int AudioMixer::deviceChannelsPlaying() { return Mixer().open ? Mix_Playing(-1) : 0; }

uint64_t AudioMixer::effectsDropped() { return Mixer().dropped; }

std::string AudioMixer::musicClip() {
    const MixerState& s = Mixer();
    // Paused music still counts as playing for SDL_mixer, so its name is reported during a pause.
    return s.open && s.music.stream && Mix_PlayingMusic() ? s.music.clip->name() : std::string();
}

float AudioMixer::musicVolume() {
    // Passing -1 to SDL_mixer asks for the volume without changing it.
    return Mixer().open ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : -1.f;
}

bool AudioMixer::musicPaused() { return Mixer().open && Mix_PausedMusic() != 0; }

bool AudioMixer::musicFadingIn() { return Mixer().open && Mix_FadingMusic() == MIX_FADING_IN; }

float AudioMixer::channelVolume(int channel) {
    if (!Mixer().open || channel < 0 || channel >= kChannels) return -1.f;
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void AudioMixer::Reset() { ResetMixer(); }

}  // namespace engine
