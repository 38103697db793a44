/*
 * Breaks text into lines, paints them into a bitmap and draws that. Setters change the letters,
 * style or box and drop layout_, which is worked out again when next needed. The bitmap is painted
 * at the first drawing and lives inside the layout, so both go together. Code that changes
 * letters, style or box must reset layout_, or the old picture stays; `append` leaves that to its
 * callers.
 */
#include "engine/TextField.h"

#include "engine/Typeface.h"

#include <charconv>

namespace engine {
namespace {

constexpr int density = Image::fineDensity;

int inPixels(double points) { return int(std::lround(points * density)); }

bool isLineBreak(char32_t c) { return c == '\r' || c == '\n'; }

/// Latin breaks at spaces; Chinese and Japanese anywhere, but punctuation stays with its text.
bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view closers = U" ,.!?:;)，。、！？：；）」』》”’…ー", openers = U"(（「『《“‘";
  constexpr char32_t firstWide = 0x2e80;
  // These come before the general rule. A space counts as a closer, so the chance to break lies
  // after it and not before it.
  if (closers.find(after) != closers.npos || openers.find(before) != openers.npos) return false;
  return before == ' ' || before >= firstWide || after >= firstWide;
}

// Goes forward only and never rereads its output, so an escaped ampersand followed by "lt;" stays
// as those characters. Unknown entities are kept as written.
std::string unescaped(std::string_view html) {
  static constexpr std::pair<std::string_view, char> entities[] = {{"&lt;", '<'},    {"&gt;", '>'},    {"&amp;", '&'},
                                                                   {"&quot;", '"'},  {"&apos;", '\''}, {"&#39;", '\''},
                                                                   {"&#039;", '\''}, {"&nbsp;", ' '}};
  std::string text;
  while (!html.empty()) {
    const auto* entity = std::ranges::find_if(entities, [&](const auto& e) { return html.starts_with(e.first); });
    const bool known = entity != std::end(entities);
    text += known ? entity->second : html.front();
    html.remove_prefix(known ? entity->first.size() : 1);
  }
  return text;
}

// The number ends at the first character that is no digit, such as the closing quote. A missing
// prefix, no digits or a number too large give nothing.
std::optional<unsigned> numberAfter(std::string_view tag, std::string_view prefix, int base) {
  const size_t at = tag.find(prefix);
  unsigned value = 0;
  if (at == tag.npos ||
      std::from_chars(tag.data() + at + prefix.size(), tag.data() + tag.size(), value, base).ec != std::errc())
    return std::nullopt;
  return value;
}

} // namespace

TextField::TextField(std::shared_ptr<Typeface> typeface, TextStyle style, Rect box, std::string_view text)
    : typeface_(std::move(typeface)), style_(style), box_(box) {
  setText(text);
}

std::string TextField::text() const {
  std::u32string characters;
  for (const Letter& letter : letters_) characters += letter.character;
  return encodeUtf8(characters);
}

void TextField::setText(std::string_view text) {
  letters_.clear();
  layout_.reset();
  append(text, style_.size, style_.color);
}

void TextField::append(std::string_view text, double size, Color color) {
  for (const char32_t character : decodeUtf8(text)) letters_.push_back({character, size, color});
}

void TextField::setHtmlText(std::string_view html) {
  setText({});
  // A stack, so that a closing font tag returns to the font around it. The field's own style stays
  // at the bottom, and `back` is valid even after surplus closing tags.
  std::vector<std::pair<double, Color>> fonts{{style_.size, style_.color}};
  while (!html.empty()) {
    const auto [size, color] = fonts.back();
    const size_t open = html.find('<'), close = html.find('>', open);
    // Without a complete tag ahead, all that remains is text, even a lone opening bracket.
    append(unescaped(html.substr(0, close == html.npos ? close : open)), size, color);
    if (close == html.npos) break;

    const std::string_view tag = html.substr(open + 1, close - open - 1);
    html.remove_prefix(close + 1);
    if (tag.starts_with("br")) append("\r", size, color);
    if (tag == "/font" && fonts.size() > 1) fonts.pop_back();
    if (tag.starts_with("font")) {
      const auto newSize = numberAfter(tag, "size=\"", 10), newColor = numberAfter(tag, "color=\"#", 16);
      // What the tag does not name is inherited. Sizes are held within 1 to 127, and colours
      // become opaque.
      fonts.emplace_back(newSize ? std::clamp(*newSize, 1u, 127u) : size, newColor ? *newColor | 0xff000000 : color);
    }
  }
}

void TextField::setStyle(const TextStyle& style) {
  style_ = style;
  // `text` makes its own string, so the letters can be cleared while it is read back in.
  setText(text());
}

void TextField::setSize(double width, double height) {
  box_.width = width;
  box_.height = height;
  layout_.reset();
}

// Answers the index after the line's last letter, not counting a line break. With a box 30 wide
// and letters of 10, "ab cd" goes over at c and breaks at 3, the last chance. A word too long for
// the box is cut where it goes over.
size_t TextField::endOfLine(size_t start, const std::vector<double>& advances) const {
  double width = 0;
  size_t lastChance = start, end = start;
  for (; end < letters_.size() && !isLineBreak(letters_[end].character); ++end) {
    if (end > start && mayBreakBetween(letters_[end - 1].character, letters_[end].character)) lastChance = end;
    width += advances[end];
    // Each line takes at least one letter, however narrow the box, or `layout` would never get on.
    // Spaces may hang over the edge.
    if (style_.wrap && width > box_.width && end > start && letters_[end].character != ' ')
      return lastChance > start ? lastChance : end;
  }
  return end;
}

TextField::Layout& TextField::layout() const {
  if (layout_) return *layout_;
  Layout& result = layout_.emplace();
  result.baselines.resize(letters_.size());
  std::vector<double> advances;
  // Measured in the whole pixel size that `paint` uses, then turned back into points.
  for (const Letter& letter : letters_)
    advances.push_back(double(typeface_->advance(letter.character, inPixels(letter.size))) / density);

  constexpr double baselineBelowMiddle = 0.36;
  const double share = style_.align == TextStyle::Align::Left ? 0 : style_.align == TextStyle::Align::Right ? 1 : 0.5;
  double widest = 0, height = 0;
  for (size_t start = 0; start < letters_.size(); ++result.lines) {
    const size_t end = endOfLine(start, advances);
    // An empty line takes its height from the line break that ends it.
    double width = 0, size = letters_[start].size;
    for (size_t i = start; i < end; ++i) {
      width += advances[i];
      size = std::max(size, letters_[i].size);
    }
    // The largest letter sets the line. At size 20 and a line height of 1.2, the baseline lies 20
    // * (0.6 + 0.36) = 19.2 below the line's top, and the next line starts at 24.
    Point pen{box_.x + (box_.width - width) * share, height + size * (style_.lineHeight / 2 + baselineBelowMiddle)};
    for (size_t i = start; i < end; pen.x += advances[i++]) result.baselines[i] = pen;
    widest = std::max(widest, width);
    height += size * style_.lineHeight;
    // Steps over the line break. One at the very end of the text adds no further line.
    start = end + (end < letters_.size() && isLineBreak(letters_[end].character));
  }

  // Where the text begins is known only once all lines are measured, so the baselines are moved
  // afterwards.
  const double top = box_.y + (style_.middle ? (box_.height - height) / 2 : 0);
  for (Point& baseline : result.baselines) baseline.y += top;
  result.extent = {box_.x + (box_.width - widest) * share, top, widest, height};
  return result;
}

std::shared_ptr<Bitmap> TextField::paint() const {
  const Rect& extent = layout().extent;
  // Leaves room around the measured text for the outline and a little more.
  const double margin = style_.outline + 4;
  const auto area =
      PixelRect::around(Rect::centred(extent.centre(), extent.width + 2 * margin, extent.height + 2 * margin));
  Pixels pixels(area.width * density, area.height * density);
  const auto paintLetters = [&](int outline) {
    for (size_t i = 0; i < letters_.size(); ++i) {
      const Letter& letter = letters_[i];
      if (isLineBreak(letter.character)) continue;
      const Point at = layout().baselines[i];
      typeface_->paint(pixels, letter.character, inPixels(letter.size), outline, inPixels(at.x - area.x),
                       inPixels(at.y - area.y), outline > 0 ? style_.outlineColor : letter.color);
    }
  };
  // All outlines come first, so that none covers the face of a neighbouring letter.
  if (style_.outline > 0) paintLetters(inPixels(style_.outline));
  paintLetters(0);
  const ImagePtr image = Image::from(std::move(pixels), density);
  return std::make_shared<Bitmap>(image, image->pixelArea(), area.exact());
}

void TextField::drawContent(Canvas& canvas, const Matrix& toCanvas, const ColorTransform& color) const {
  if (layout().extent.empty()) return;
  if (!layout().picture) layout().picture = paint();
  layout().picture->drawContent(canvas, toCanvas, color);
}

} // namespace engine
