/*
 * Draws quads into a grid of premultiplied colours in memory. For each pixel of the target it goes
 * back through the inverted matrix to a point in the image, filters the colour there and lays it
 * over what is already drawn. Content and mask are first painted on empty targets of their own and
 * then combined. Image pixels are copied once for each level and kept in levels_.
 */
#include "engine/SoftCanvas.h"

#include <utility>

namespace engine {
namespace {

// `weight` runs from 0 to 256. The odd channels end up in their final place, so they need a mask
// but no shift.
Color mixed(Color from, Color to, unsigned weight) {
  constexpr Color lanes = 0x00ff00ff;
  const Color even = (from & lanes) * (256 - weight) + (to & lanes) * weight;
  const Color odd = (from >> 8 & lanes) * (256 - weight) + (to >> 8 & lanes) * weight;
  return (even >> 8 & lanes) | (odd & ~lanes);
}

Color transformed(Color color, const ColorTransform& by) {
  const double alpha = color >> 24;
  const auto channel = [&](int shift, double multiplier, double offset) {
    // Colours are premultiplied, so the offset shrinks with alpha and the result may not exceed
    // it: 64 at alpha 128 with an offset of 255 gives 192, cut to 128.
    const double value = (color >> shift & 255) * multiplier + offset * alpha / 255;
    return Color(std::clamp(value, 0.0, alpha) * by.alpha + 0.5) << shift;
  };
  return Color(alpha * by.alpha + 0.5) << 24 | channel(16, by.red, by.redOffset) |
         channel(8, by.green, by.greenOffset) | channel(0, by.blue, by.blueOffset);
}

} // namespace

// Pixel centres lie at halves: 0.5 is purely the first pixel, 1.0 an even mix of the first two.
// The picture must not be empty.
Color sample(const Pixels& pixels, Point at) {
  const int x = int(std::clamp(at.x - 0.5, 0.0, pixels.width - 1.0) * 256 + 0.5);
  const int y = int(std::clamp(at.y - 0.5, 0.0, pixels.height - 1.0) * 256 + 0.5);
  const int left = x >> 8, right = std::min(left + 1, pixels.width - 1);
  const int top = y >> 8, bottom = std::min(top + 1, pixels.height - 1);
  return mixed(mixed(pixels.at(left, top), pixels.at(right, top), x & 255),
               mixed(pixels.at(left, bottom), pixels.at(right, bottom), x & 255), y & 255);
}

void SoftCanvas::drawQuad(const Quad& quad) {
  const auto [entry, isNew] = levels_.try_emplace({quad.image, quad.level});
  if (isNew) entry->second = quad.image->copyOfPixels(quad.level);

  const Rect source = quad.source.exact();
  const Matrix toImage = quad.toCanvas.inverted();
  const PixelRect area = PixelRect::around(quad.toCanvas(source)).intersected(clip_);
  const double shrink = 1.0 / (1 << quad.level);
  const bool plain = quad.color == ColorTransform{};
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      const Point at = toImage(Point{x + 0.5, y + 0.5});
      // `area` is the box around the quad, and a turned quad fills only part of it.
      if (!source.contains(at)) continue;
      const Color color = sample(entry->second, at * shrink);
      if (color != 0) target_.at(x, y) = over(plain ? color : transformed(color, quad.color), target_.at(x, y));
    }
}

void SoftCanvas::drawMasked(const Painter& paint, const Painter& paintMask) {
  const Pixels content = paintedApart(paint), mask = paintedApart(paintMask);
  for (int y = clip_.y; y < clip_.bottom(); ++y)
    for (int x = clip_.x; x < clip_.right(); ++x)
      target_.at(x, y) = over(scaled(content.at(x, y), coverage(mask.at(x, y))), target_.at(x, y));
}

// Swaps in a transparent target while `paint` runs, then puts the former one back and answers what
// was painted.
Pixels SoftCanvas::paintedApart(const Painter& paint) {
  Pixels beneath = std::exchange(target_, Pixels(target_.width, target_.height));
  paint();
  return std::exchange(target_, std::move(beneath));
}

} // namespace engine
