#pragma once

#include "engine/Image.h"

#include <map>

// What the baker makes of one clip file. It never changes at run time; clips are its instances.
namespace engine {

class Typeface;
struct ClipSet;

/// A drawing's place in the atlas, and the points that it covers around its origin.
struct Drawing {
  int page = 0;
  PixelRect source;
  Rect bounds;
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  double size = 12;
  Color color = 0xff000000;
  Align align = Align::Left;
  bool middle = false; ///< centred vertically in the field, instead of hanging from its top
  bool wrap = false;
  double lineHeight = 1.3; ///< times the size
  double outline = 0;
  Color outlineColor = 0xff000000;
};

/// A rope, hose or cable between two points that may move. It hangs down its own y axis.
struct LineStyle {
  /// A path of named children beside the line, whose origin it is tied to; if empty, `at` in the line's coordinates.
  struct End {
    std::string path;
    Point at;
  };

  End from, to;
  double width = 5;
  double sag = 0;    ///< how far the middle hangs below the straight way
  double length = 0; ///< if not 0, it sags as much more as a line this long would, and is straight once stretched
  double outline = 2.5;
  Color color = 0xff8d8a93;
  Color outlineColor = 0xff4a3328;
};

/// One step of a frame script.
struct Command {
  enum class Verb { Play, Stop, Show, Hide, HitArea, Remove, MoveTo };

  Verb verb = Verb::Stop;
  std::string target; ///< a path of child names; empty for the clip itself
  int frame = 0;      ///< where to play from or stop at; 0 for where it stands
  Point position;
};

/// One child on a symbol's timeline.
struct Layer {
  enum class Kind { Drawing, Box, Text, Clip, Line };

  Kind kind = Kind::Drawing;
  std::string name;
  int content = 0; ///< the drawing or the symbol
  Rect box;        ///< of a box or a text
  Color color = 0; ///< of a box
  std::string text;
  TextStyle style;
  LineStyle line;
  std::vector<Pose> poses; ///< one for each frame, or one for all
  int followsFrom = 0;     ///< if not 0, the clip has no playhead: its frame 1 falls on this frame of its parent
  bool isGroup = false;    ///< its named children count as its parent's
  bool isMask = false;
  int mask = -1; ///< the sibling that masks it from the start
  /// None, or where it glides in from when a jump of its clip brings it into view: moved by x, y and rotation, and
  /// scaled by scaleX, scaleY and alpha, from where it will stand.
  std::vector<Pose> arrival;

  const Pose& poseAt(int frame) const { return poses[poses.size() == 1 ? 0 : size_t(frame - 1)]; }
};

struct Symbol {
  std::string name;
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::map<int, std::vector<Command>> scripts;
  std::vector<Layer> layers; ///< back to front
  /// After a jump the layers glide from where they stood: how far they have come after each frame, up to 1.
  std::vector<double> glide;
  const ClipSet* set = nullptr;
};

/// Keeps its whole set, atlas included, in memory.
using SymbolPtr = std::shared_ptr<const Symbol>;

struct PackedImage {
  int width = 0, height = 0, density = 1;
  std::string runs;

  static PackedImage of(const Image& image);
};

/// A stage's or a screen's symbols with all the drawings that they use.
struct ClipSet {
  std::vector<Symbol> symbols;
  std::map<std::string, int, std::less<>> exports;
  std::vector<Drawing> drawings;
  std::vector<ImagePtr> pages;
  std::shared_ptr<Typeface> typeface;

  /// Makes the set ready to have clips made from it.
  static std::shared_ptr<const ClipSet> finish(ClipSet set, std::shared_ptr<Typeface> typeface);
};

// The baked files are compressed and carry a checksum; decoding a damaged one throws.
std::string encode(const ClipSet& set);
/// Uncompressed, since it serves to tell symbols apart.
std::string encode(const Symbol& symbol);
std::string encode(const Image& picture);
ClipSet decodeClipSet(std::string_view bytes);
ImagePtr decodePicture(std::string_view bytes);

} // namespace engine
