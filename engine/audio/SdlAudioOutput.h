// The SDL2_mixer audio backend (the library is loaded when a device opens).
#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Opens the default audio device (44.1 kHz stereo); null when there is none or SDL_mixer
// cannot be loaded (logged).
std::unique_ptr<AudioOutput> OpenSdlAudio();

}  // namespace engine
