/*
 * Locates a baked sound beside the program, decodes it whole into interleaved stereo floats and
 * measures its loudest sample.
 */
#pragma once

#include "desktop/DesktopPlatform.h"
#include "engine/Sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace support {

inline std::filesystem::path soundFile(std::string_view asset) {
  return desktop::programDirectory() / "assets" / "sounds" / (std::string(asset) + ".ogg");
}

/// Interleaved stereo samples in a millisecond.
constexpr double samplesPerMs = 2 * engine::sampleRate / 1000.0;

inline std::vector<float> decode(const engine::Sound& sound) {
  // Leaves a millisecond to spare, so a 10 ms sound gets room for 11; the resize then cuts to what
  // was read.
  std::vector<float> samples(size_t((sound.lengthMs() + 1) * samplesPerMs));
  samples.resize(engine::SoundReader(sound).read(samples));
  return samples;
}

inline float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

} // namespace support
