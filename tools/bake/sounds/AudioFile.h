#pragma once

#include "bake/sounds/Voice.h"

#include <string>

namespace vorthane::bake {

enum class AudioFormat { Wav16, OggVorbis };

/// The file of interleaved samples within -1..1, at the bake's sample rate.
std::string encodeAudio(const Samples& interleaved, int channels, AudioFormat format);

} // namespace vorthane::bake
