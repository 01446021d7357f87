#pragma once

#include <cstdint>

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/sound_cues.h"

namespace engine {
class World;
}

namespace platform {

// Plays the sounds the game starts by name on the SDL audio device, mixing overlapping ones.
// Without an audio device it stays silent: that is not an error. It then shuts SDL's audio
// again, which with some drivers (ALSA) would otherwise look for a device every second for as
// long as it runs, and tries once more when the player switches the sound on.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool has_device() const { return device_ != 0; }
    // Why there is no device, in SDL's words; empty when there is one.
    const std::string& problem() const { return problem_; }
    void play(const std::string& clip);
    // Plays the sounds started since the last call (unless muted).
    void update(const engine::World& world, bool muted);
    // SDL says a device came or went (only while its audio runs): losing ours closes it.
    void device_changed(const SDL_AudioDeviceEvent& e);

private:
    void open();
    void close();
    static void callback(void* self, Uint8* stream, int len);
    void mix(float* out, int frames);

    struct Voice {
        const std::vector<float>* samples;
        std::size_t at;
    };
    SDL_AudioDeviceID device_ = 0;
    bool started_subsystem_ = false;
    std::string problem_;
    int rate_ = 48000;
    std::map<std::string, std::vector<float>> clips_;
    std::vector<Voice> voices_;  // guarded by the device lock
    frontend::SoundCues cues_;
    bool muted_ = false;
};

}  // namespace platform
