/*
 * Shrinks grids of premultiplied colours, packs them into spans, reads those back and encodes
 * PNGs. Pixels::packed and Unpacker are the two ends of one format, so a change to the layout of a
 * span has to be made in both. Unpacking goes band by band: a single Unpacker keeps its place
 * within a span from one band to the next, and each band is halved down to one row of the result.
 * The words are stored in the machine's own byte order.
 */
#include "engine/Pixels.h"

#include "engine/Files.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <span>

namespace engine {
namespace {

// A packed picture is a series of spans: a count, then one colour to repeat or that many colours to copy.
constexpr std::uint32_t repeatBit = 1u << 31;
// A run costs two words, its header and its colour. Two equal colours cost no more when copied,
// and cutting a copied span in two adds a header.
constexpr size_t shortestRun = 3;

void append(std::string& bytes, const std::uint32_t* words, size_t count) {
  bytes.append(reinterpret_cast<const char*>(words), count * sizeof *words);
}

// Leaves alpha as it is. `channel` must answer 0 to 255, or its result spills into the next
// channel.
template <class Channel>
Color mapChannels(Color color, Channel channel) {
  return (color & 0xff000000) | channel(color >> 16 & 255) << 16 | channel(color >> 8 & 255) << 8 |
         channel(color & 255);
}

// Averages blocks of two by two, with two channels in each word: a lane has 16 bits for a sum of
// at most 4 * 255 + 2 = 1022. At an odd edge the last column or row stands in for its missing
// neighbour, so a width of 5 becomes 3.
Pixels halvedOnce(const Pixels& whole) {
  const auto& [width, height, data] = whole;
  constexpr Color lanes = 0x00ff00ff, rounding = 0x00020002;
  Pixels half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Color* upper = &data[size_t(2 * y) * width];
    const Color* lower = &data[size_t(std::min(2 * y + 1, height - 1)) * width];
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      const Color a = upper[left], b = upper[right], c = lower[left], d = lower[right];
      const Color even = (a & lanes) + (b & lanes) + (c & lanes) + (d & lanes) + rounding;
      const Color odd = (a >> 8 & lanes) + (b >> 8 & lanes) + (c >> 8 & lanes) + (d >> 8 & lanes) + rounding;
      // The shift pushes low bits of the upper lane into the lower one, so the mask has to come
      // after it.
      half.at(x, y) = (even >> 2 & lanes) | (odd >> 2 & lanes) << 8;
    }
  }
  return half;
}

class Unpacker {
public:
  // Only a view is kept, so the packed bytes must outlive the reader.
  explicit Unpacker(std::string_view packed) : rest_(packed) {}

  /// Fills `out` with the next colours.
  void read(std::span<Color> out) {
    while (!out.empty()) {
      if (left_ == 0) startSpan();
      const size_t count = std::min(left_, out.size());
      if (repeats_)
        std::fill_n(out.begin(), count, color_);
      else
        take(out.data(), count);
      left_ -= count;
      out = out.subspan(count);
    }
  }

private:
  void startSpan() {
    std::uint32_t header = 0;
    take(&header, 1);
    left_ = header & ~repeatBit;
    repeats_ = header & repeatBit;
    if (repeats_) take(&color_, 1);
  }
  // Copies bytes because the packed data need not be aligned for whole words.
  void take(std::uint32_t* into, size_t words) {
    if (rest_.size() < words * sizeof *into) throw std::runtime_error("a packed picture ends early");
    std::memcpy(into, rest_.data(), words * sizeof *into);
    rest_.remove_prefix(words * sizeof *into);
  }

  std::string_view rest_;
  size_t left_ = 0;
  bool repeats_ = false;
  Color color_ = 0;
};

} // namespace

// Rounds to the nearest: 100 at alpha 128 gives (12800 + 127) / 255 = 50. No channel comes out
// above alpha.
Color premultiplied(Color straight) {
  return mapChannels(straight, [alpha = straight >> 24](unsigned value) { return (value * alpha + 127) / 255; });
}

Color straightened(Color color) {
  const unsigned alpha = color >> 24;
  // Alpha 0 would divide by zero, and at 255 both forms are the same.
  if (alpha == 0 || alpha == 255) return color;
  return mapChannels(color, [alpha](unsigned value) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
}

PixelRect Pixels::inkArea() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (at(x, y) >> 24 == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  // `right` and `bottom` lie one past the ink, so a `right` of 0 means that none was found.
  return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// Nothing is clipped or blended: `area` must lie within `source` and fit into this picture at (x,
// y).
void Pixels::paste(const Pixels& source, PixelRect area, int x, int y) {
  for (int row = 0; row < area.height; ++row)
    std::copy_n(&source.data[size_t(area.y + row) * source.width + area.x], area.width, &at(x, y + row));
}

Pixels halved(Pixels pixels, int times) {
  while (times-- > 0) pixels = halvedOnce(pixels);
  return pixels;
}

std::string Pixels::packed() const {
  std::string bytes;
  size_t copyFrom = 0;
  const auto copyUpTo = [&](size_t end) {
    const auto count = std::uint32_t(end - copyFrom);
    if (count == 0) return;
    append(bytes, &count, 1);
    append(bytes, &data[copyFrom], count);
  };
  // Runs that are too short stay behind `copyFrom` and gather into one copied span. A B B C C C C
  // becomes a copy of three and a run of four: six words instead of seven.
  for (size_t start = 0, end = 0; start < data.size(); start = end) {
    while (end < data.size() && data[end] == data[start]) ++end;
    if (end - start < shortestRun) continue;
    copyUpTo(start);
    const std::uint32_t run[] = {std::uint32_t(end - start) | repeatBit, data[start]};
    append(bytes, run, 2);
    copyFrom = end;
  }
  copyUpTo(data.size());
  return bytes;
}

// A few rows at a time: getting hold of memory for the whole size would take longer than all the rest.
Pixels Pixels::unpack(int width, int height, std::string_view packed, int halvings) {
  // So many rows make one row of the result. A height of 10 halved twice gives 3 rows, from bands
  // of 4, 4 and 2.
  const int step = 1 << halvings;
  Pixels pixels((width + step - 1) / step, (height + step - 1) / step);
  Unpacker unpacker(packed);
  for (int y = 0; y < pixels.height && pixels.width > 0; ++y) {
    Pixels band(width, std::min(step, height - y * step));
    unpacker.read(band.data);
    pixels.paste(halved(std::move(band), halvings), {0, 0, pixels.width, 1}, 0, y);
  }
  return pixels;
}

std::string Pixels::encodePng() const {
  std::vector<Color> straight(data.size());
  std::ranges::transform(data, straight.begin(), straightened);
  // The surface borrows the memory of `straight`, which therefore has to be declared first and
  // freed last.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);

  // Even noise, which does not compress, fits into this.
  std::string png(data.size() * 5 + size_t(height) + 4096, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose);
  // The 0 leaves the stream open, so that its position can still tell the length of the PNG.
  if (!surface || !out || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0)
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  png.resize(size_t(SDL_RWtell(out.get())));
  return png;
}

void Pixels::writePng(const std::filesystem::path& file) const { writeFile(file, encodePng()); }

} // namespace engine
