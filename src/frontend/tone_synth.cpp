#include "frontend/tone_synth.h"

#include <array>
#include <cmath>

#include "engine/saturate.h"

namespace frontend {

namespace {

constexpr double kTau = 6.283185307179586;

struct Note {
    double start;     // seconds
    double length;    // seconds
    double freq;      // Hz at the start
    double glide;     // Hz at the end
    double gain;
    bool square;      // a buzzier wave, for the error
};

struct Clip {
    std::string_view name;
    std::array<Note, 4> notes;
    int count;
};

constexpr std::array kClips = {
    // A rising two-note chime: something was gathered.
    Clip{"harvest", {{{0, 0.12, 660, 660, 0.5, false}, {0.09, 0.22, 990, 990, 0.45, false}}}, 2},
    // A short tick for menu presses.
    Clip{"click", {{{0, 0.05, 1400, 1100, 0.35, false}}}, 1},
    // A soft upward blip when a building is picked.
    Clip{"select", {{{0, 0.13, 520, 800, 0.45, false}}}, 1},
    // An arpeggio: the upgrade is done.
    Clip{"upgrade",
         {{{0, 0.14, 523, 523, 0.4, false}, {0.1, 0.14, 659, 659, 0.4, false}, {0.2, 0.14, 784, 784, 0.4, false},
           {0.3, 0.3, 1047, 1047, 0.45, false}}},
         4},
    // A low falling buzz: that cannot be done.
    Clip{"error", {{{0, 0.12, 220, 180, 0.3, true}, {0.13, 0.18, 180, 140, 0.3, true}}}, 2},
};
static_assert(kClips.size() == 5);

constexpr Clip kDefault{"", {{{0, 0.08, 880, 880, 0.35, false}}}, 1};

}  // namespace

std::vector<float> synthesize_clip(std::string_view clip, int rate) {
    const Clip* c = &kDefault;
    for (const Clip& k : kClips) {
        if (k.name == clip) c = &k;
    }
    double end = 0;
    for (int i = 0; i < c->count; ++i) end = std::max(end, c->notes[static_cast<std::size_t>(i)].start + c->notes[static_cast<std::size_t>(i)].length);
    std::vector<float> out(engine::saturating_cast<std::size_t>(end * rate) + 1, 0.0f);
    for (int i = 0; i < c->count; ++i) {
        const Note& n = c->notes[static_cast<std::size_t>(i)];
        const auto first = engine::saturating_cast<std::size_t>(n.start * rate);
        const auto len = engine::saturating_cast<std::size_t>(n.length * rate);
        double phase = 0;
        for (std::size_t s = 0; s < len && first + s < out.size(); ++s) {
            const double t = static_cast<double>(s) / rate;
            const double u = t / n.length;
            const double f = n.freq + (n.glide - n.freq) * u;
            phase += kTau * f / rate;
            double v = std::sin(phase) + 0.25 * std::sin(2 * phase);
            if (n.square) v = (std::sin(phase) >= 0 ? 0.6 : -0.6) + 0.4 * std::sin(phase);
            // A quick attack and an exponential fall, ending at silence (no click).
            const double attack = std::min(1.0, t / 0.004);
            const double env = attack * std::exp(-4.0 * u) * (1 - u);
            out[first + s] += static_cast<float>(v * env * n.gain);
        }
    }
    return out;
}

}  // namespace frontend
