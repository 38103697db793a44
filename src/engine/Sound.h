#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

constexpr int sampleRate = 44100;

/// An Ogg file, mono or stereo at `sampleRate`, kept compressed: it is decoded as it plays.
class Sound {
public:
  /// Throws, naming the file, if it is missing or damaged.
  explicit Sound(const std::filesystem::path& file);

  double lengthMs() const { return lengthMs_; }

private:
  friend class SoundReader;
  std::shared_ptr<const std::string> bytes_;
  double lengthMs_ = 0;
};

/// Decodes one pass over a sound.
class SoundReader {
public:
  explicit SoundReader(const Sound& sound, double startMs = 0);
  ~SoundReader();

  /// Fills interleaved stereo samples, and answers how many it filled: fewer than asked at the end.
  size_t read(std::span<float> samples);
  /// Negative if the sound cannot be decoded.
  double lengthMs() const;

private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

} // namespace engine
