/*
 * Keeps a sound file in memory and decodes it through vorbisfile as samples are asked for. The
 * Decoder's callbacks present the shared bytes to the library as a file. A Sound opens a reader on
 * itself once, to learn its length and reject what cannot be decoded. Each reader has its own
 * position, so readers of one sound do not disturb each other.
 */
#include "engine/Sound.h"

#include "engine/Files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

Sound::Sound(const std::filesystem::path& file) : bytes_(std::make_shared<std::string>(readFile(file))) {
  lengthMs_ = SoundReader(*this).lengthMs();
  if (lengthMs_ <= 0) throw std::runtime_error(file.string() + ": damaged");
}

// The library holds a pointer to this as its source, so it must stay at one address; hence the
// unique_ptr. Sharing `bytes` lets a reader outlive its Sound.
struct SoundReader::Decoder {
  std::shared_ptr<const std::string> bytes;
  size_t position = 0;
  OggVorbis_File file{};
  bool open = false;
  bool readable = false;

  static size_t read(void* into, size_t size, size_t count, void* source) {
    auto& self = *static_cast<Decoder*>(source);
    const size_t copied = self.bytes->copy(static_cast<char*>(into), size * count, self.position);
    self.position += copied;
    return copied / size;
  }
  static int seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Decoder*>(source);
    const auto size = ogg_int64_t(self.bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(self.position) : size;
    // A position past the end would make the copy in `read` throw.
    self.position = size_t(std::clamp<ogg_int64_t>(base + offset, 0, size));
    return 0;
  }
  static long tell(void* source) { return long(static_cast<Decoder*>(source)->position); }
};

SoundReader::SoundReader(const Sound& sound, double startMs) : decoder_(std::make_unique<Decoder>()) {
  Decoder& d = *decoder_;
  d.bytes = sound.bytes_;
  d.open = ov_open_callbacks(&d, &d.file, nullptr, 0, {Decoder::read, Decoder::seek, nullptr, Decoder::tell}) == 0;
  // The order matters: only an opened file can be asked for its rate or sought in. Nothing
  // resamples, so another rate counts as unreadable.
  d.readable = d.open && ov_info(&d.file, -1)->rate == sampleRate &&
               (startMs <= 0 || ov_time_seek(&d.file, startMs / 1000) == 0);
}

SoundReader::~SoundReader() {
  if (decoder_->open) ov_clear(&decoder_->file);
}

double SoundReader::lengthMs() const { return decoder_->readable ? ov_time_total(&decoder_->file, -1) * 1000 : -1; }

size_t SoundReader::read(std::span<float> samples) {
  size_t filled = 0;
  // The library may deliver less than asked, so this goes on until no whole pair fits. An odd last
  // slot stays unfilled.
  while (decoder_->readable && filled + 2 <= samples.size()) {
    float** channels = nullptr;
    const long count = ov_read_float(&decoder_->file, &channels, int((samples.size() - filled) / 2), nullptr);
    if (count == OV_HOLE) continue; // a damaged stretch is skipped
    if (count <= 0) break;
    // Mono plays its one channel on both sides.
    const float* right = channels[ov_info(&decoder_->file, -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) {
      samples[filled++] = channels[0][i];
      samples[filled++] = right[i];
    }
  }
  return filled;
}

} // namespace engine
