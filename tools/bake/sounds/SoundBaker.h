#pragma once

#include "bake/common/Bakery.h"
#include "bake/sounds/Voice.h"

namespace vorthane::bake {

/// A sound's samples as it is baked: mono, peaking at its level, fading in from and out to silence.
Samples renderSound(const std::filesystem::path& source, std::string_view text);

/// A piece of music's samples, stereo and interleaved, one loop long: what rings past the loop's end is laid over its
/// start, so that it repeats without a seam.
Samples renderMusic(const std::filesystem::path& source, std::string_view text);

/// Adds a job for each sound below content/sounds (to a WAV file) and each piece below content/music (to Ogg Vorbis).
void planSounds(Bakery& bakery);

} // namespace vorthane::bake
