#include "engine/ClipData.h"

#include <lz4.h>
#include <lz4hc.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Each record lists its fields once, for reading and for writing.
void fields(auto& io, Point& p) { io(p.x, p.y); }
void fields(auto& io, Rect& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, PixelRect& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Pose& p) { io(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, p.shown); }
void fields(auto& io, Drawing& d) { io(d.page, d.source, d.bounds); }
void fields(auto& io, Command& c) { io(c.verb, c.target, c.frame, c.position); }
void fields(auto& io, Symbol& s) { io(s.name, s.frames, s.labels, s.scripts, s.layers, s.glide); }
void fields(auto& io, PackedImage& p) { io(p.width, p.height, p.density, p.runs); }
void fields(auto& io, ClipSet& s) { io(s.symbols, s.exports, s.drawings, s.pages); }
void fields(auto& io, TextStyle& s) {
  io(s.size, s.color, s.align, s.middle, s.wrap, s.lineHeight, s.outline, s.outlineColor);
}
void fields(auto& io, LineStyle::End& e) { io(e.path, e.at); }
void fields(auto& io, LineStyle& s) { io(s.from, s.to, s.width, s.sag, s.length, s.outline, s.color, s.outlineColor); }
void fields(auto& io, Layer& l) {
  io(l.kind, l.name, l.content, l.box, l.color, l.text, l.style, l.line, l.poses, l.followsFrom, l.isGroup, l.isMask,
     l.mask, l.arrival);
}

/// Four lanes, which the processor works on side by side: that nearly pays for the unpacking.
std::uint64_t checksum(std::string_view bytes) {
  const auto mix = [](std::uint64_t sum, std::uint64_t word) {
    sum = (sum ^ word) * 0x9e3779b97f4a7c15;
    return sum ^ sum >> 32;
  };
  std::uint64_t a = bytes.size() + 1, b = 1, c = 2, d = 3;
  for (std::uint64_t words[4]; bytes.size() >= sizeof words; bytes.remove_prefix(sizeof words)) {
    std::memcpy(words, bytes.data(), sizeof words);
    a = mix(a, words[0]);
    b = mix(b, words[1]);
    c = mix(c, words[2]);
    d = mix(d, words[3]);
  }
  for (const char byte : bytes) a = mix(a, std::uint8_t(byte));
  return mix(mix(mix(a, b), c), d);
}

class Writer {
public:
  void operator()(const auto&... values) { (write(values), ...); }
  std::string finish() {
    write(checksum(bytes_));
    return std::move(bytes_);
  }

private:
  template <class T>
  void write(const T& value) {
    if constexpr (Plain<T>)
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    else if constexpr (std::ranges::range<T>) {
      write(std::uint32_t(value.size()));
      for (const auto& item : value) write(item);
    } else
      fields(*this, const_cast<T&>(value));
  }
  template <class K, class V>
  void write(const std::pair<K, V>& entry) {
    (*this)(entry.first, entry.second);
  }
  void write(const std::string& text) {
    write(std::uint32_t(text.size()));
    bytes_ += text;
  }
  void write(const ImagePtr& image) { write(PackedImage::of(*image)); }

  std::string bytes_;
};

/// Reads from an unpacked file. The pictures in it keep pointing into its bytes rather than copy them out: a stage's
/// atlas would otherwise be copied whole each time the stage opens.
class Reader {
public:
  explicit Reader(std::shared_ptr<const char[]> owner, std::string_view bytes)
      : owner_(std::move(owner)), bytes_(bytes) {
    const std::string_view body = take(bytes.size() - sizeof(std::uint64_t));
    if (next<std::uint64_t>() != checksum(body)) throw std::runtime_error("damaged");
    bytes_ = body;
  }
  void operator()(auto&... values) { (read(values), ...); }
  template <class T>
  T next() {
    T value{};
    read(value);
    return value;
  }

private:
  std::string_view take(size_t count) {
    if (count > bytes_.size()) throw std::runtime_error("damaged");
    const auto taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }
  template <class T>
  void read(T& value) {
    if constexpr (Plain<T>)
      std::memcpy(&value, take(sizeof value).data(), sizeof value);
    else
      fields(*this, value);
  }
  template <class T>
  void read(std::vector<T>& items) {
    for (auto count = next<std::uint32_t>(); count > 0; --count) read(items.emplace_back());
  }
  template <class K, class V, class Less>
  void read(std::map<K, V, Less>& entries) {
    for (auto count = next<std::uint32_t>(); count > 0; --count) read(entries[next<K>()]);
  }
  void read(std::string& text) { text = take(next<std::uint32_t>()); }
  /// The fields of a `PackedImage`, with the runs left where they lie.
  void read(ImagePtr& image) {
    const int width = next<int>(), height = next<int>(), density = next<int>();
    const std::string_view runs = take(next<std::uint32_t>());
    image = std::make_shared<Image>(width, height, density,
                                    [columns = width * density, rows = height * density, runs, owner = owner_](
                                        int halvings) { return Pixels::unpack(columns, rows, runs, halvings); });
  }

  std::shared_ptr<const char[]> owner_;
  std::string_view bytes_;
};

std::string encoded(const auto& value) {
  Writer writer;
  writer(value);
  return writer.finish();
}

// Baked files are compressed whole, for the download: the atlases shrink three to four times and unpack at several
// gigabytes a second, a few milliseconds for a stage. A file is its length unpacked, then one block.
using Length = std::uint64_t;

std::string compressed(std::string_view bytes) {
  if (bytes.size() > LZ4_MAX_INPUT_SIZE) throw std::runtime_error("too large to compress");
  std::string packed(sizeof(Length) + size_t(LZ4_compressBound(int(bytes.size()))), '\0');
  const Length length = bytes.size();
  std::memcpy(packed.data(), &length, sizeof length);
  const int size = LZ4_compress_HC(bytes.data(), packed.data() + sizeof length, int(bytes.size()),
                                   int(packed.size() - sizeof length), LZ4HC_CLEVEL_DEFAULT);
  packed.resize(sizeof length + size_t(size));
  return packed;
}

/// Not cleared first, since the block fills it all.
struct Unpacked {
  std::shared_ptr<char[]> bytes;
  size_t length = 0;
  Reader reader() const { return Reader(bytes, {bytes.get(), length}); }
};

Unpacked decompressed(std::string_view packed) {
  Length length = 0;
  if (packed.size() < sizeof length) throw std::runtime_error("damaged");
  std::memcpy(&length, packed.data(), sizeof length);
  packed.remove_prefix(sizeof length);
  // No block unpacks to more than 255 times its size, so a damaged length asks for no absurd amount of memory.
  if (length > LZ4_MAX_INPUT_SIZE || length > 255 * packed.size() + 16) throw std::runtime_error("damaged");
  Unpacked unpacked{std::make_shared_for_overwrite<char[]>(length), length};
  if (LZ4_decompress_safe(packed.data(), unpacked.bytes.get(), int(packed.size()), int(length)) != int(length))
    throw std::runtime_error("damaged");
  return unpacked;
}

} // namespace

PackedImage PackedImage::of(const Image& image) {
  return {image.width(), image.height(), image.density(), image.pixels().packed()};
}

std::shared_ptr<const ClipSet> ClipSet::finish(ClipSet set, std::shared_ptr<Typeface> typeface) {
  auto finished = std::make_shared<ClipSet>(std::move(set));
  finished->typeface = std::move(typeface);
  for (Symbol& symbol : finished->symbols) symbol.set = finished.get();
  return finished;
}

std::string encode(const ClipSet& set) { return compressed(encoded(set)); }
std::string encode(const Symbol& symbol) { return encoded(symbol); }
std::string encode(const Image& picture) { return compressed(encoded(PackedImage::of(picture))); }

ClipSet decodeClipSet(std::string_view packed) { return decompressed(packed).reader().next<ClipSet>(); }
ImagePtr decodePicture(std::string_view packed) { return decompressed(packed).reader().next<ImagePtr>(); }

} // namespace engine
