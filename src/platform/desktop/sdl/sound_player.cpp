/*
 * Synthesises named clips on first use and mixes them as mono float samples inside SDL's audio
 * callback. Starting a sound adds a voice under the device lock; the callback then advances the
 * voices and drops those that have ended. A voice only points into the clip cache, so cached
 * samples must stay put while a voice plays them. With no device open, starting a sound does
 * nothing.
 */
#include "platform/desktop/sdl/sound_player.h"

#include <algorithm>

#include "engine/world.h"
#include "frontend/tone_synth.h"

namespace platform {

SoundPlayer::SoundPlayer() { open(); }

void SoundPlayer::open() {
    problem_.clear();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem_ = SDL_GetError();
            return;
        }
        started_subsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SoundPlayer::callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        problem_ = SDL_GetError();
        close();
        return;
    }
    // No voice can point into the clips dropped here: close() empties the voices, and SDL opens
    // the device paused, so nothing mixes until the last line.
    if (got.freq != rate_) clips_.clear();  // made for another rate
    rate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
}

void SoundPlayer::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the callback has stopped once it returns
    device_ = 0;
    voices_.clear();
    if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_subsystem_ = false;
}

SoundPlayer::~SoundPlayer() { close(); }

void SoundPlayer::device_changed(const SDL_AudioDeviceEvent& e) {
    if (e.type == SDL_AUDIODEVICEREMOVED && e.iscapture == 0 && device_ != 0 && e.which == device_) {
        close();
        problem_ = "the sound device was removed";
    }
}

void SoundPlayer::callback(void* self, Uint8* stream, int len) {
    static_cast<SoundPlayer*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SoundPlayer::mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(frames), v.samples->size() - v.at);
        for (std::size_t i = 0; i < n; ++i) out[i] += (*v.samples)[v.at + i];
        v.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    // Overlapping voices add up: two samples of 0.7 make 1.4, which goes out as 1.0.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoundPlayer::play(const std::string& clip) {
    if (device_ == 0) return;
    auto it = clips_.find(clip);
    // Synthesised before the lock is taken, so the callback is not held up. Inserting into a
    // std::map moves no other clip, which keeps the voices' pointers valid.
    if (it == clips_.end()) it = clips_.emplace(clip, frontend::synthesize_clip(clip, rate_)).first;
    SDL_LockAudioDevice(device_);
    // With 16 voices already playing, a new sound is dropped.
    if (voices_.size() < 16) voices_.push_back({&it->second, 0});
    SDL_UnlockAudioDevice(device_);
}

void SoundPlayer::update(const engine::World& world, bool muted) {
    // The player switching the sound on is when a device plugged in since is looked for.
    if (device_ == 0 && muted_ && !muted) open();
    muted_ = muted;
    cues_.update(world, muted, [this](const std::string& clip) { play(clip); });
}

}  // namespace platform
