// The SDL2_mixer audio backend.
#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Opens the default audio device (44.1 kHz stereo); null when there is none (logged).
std::unique_ptr<AudioOutput> OpenSdlAudio();

}  // namespace engine
