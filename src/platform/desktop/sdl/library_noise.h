#pragma once

namespace platform {

// Keeps stderr for the game's own messages. The libraries under SDL print their own lines when
// something is missing (ALSA when there is no sound card, libwayland when there is no Wayland
// session); SDL reports those failures through its errors, which the game logs in its words.
// Quiets ALSA's and libwayland's printers (when the libraries are there) and SDL's own log.
// Safe to call more than once.
void quiet_library_noise();

}  // namespace platform
