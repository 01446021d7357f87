#include "frontend/sound_cues.h"

#include "engine/world.h"

namespace frontend {

void SoundCues::update(const engine::World& world, bool muted, const std::function<void(const std::string&)>& play) {
    // The world drops old events in batches; count in absolute numbers so none is skipped.
    const auto& media = world.media();
    const std::uint64_t first = world.media_dropped();
    const std::uint64_t end = first + media.size();
    if (seen_ < first) seen_ = first;
    for (; seen_ < end; ++seen_) {
        const engine::MediaEvent& m = media[static_cast<std::size_t>(seen_ - first)];
        if (m.kind == engine::MediaEvent::Kind::sound && !muted) play(m.name);
    }
}

}  // namespace frontend
