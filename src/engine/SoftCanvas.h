#pragma once

#include "engine/Canvas.h"

#include <map>

namespace engine {

/// Draws into memory. It makes pictures of clips, for the baker and for snapshots.
class SoftCanvas : public Canvas {
public:
  explicit SoftCanvas(Pixels background) : target_(std::move(background)) { clip_ = target_.area(); }
  Pixels finish() { return std::move(target_); }

private:
  void drawQuad(const Quad& quad) override;
  void drawMasked(const Painter& paint, const Painter& paintMask) override;
  Pixels paintedApart(const Painter& paint);

  Pixels target_;
  std::map<std::pair<ImagePtr, int>, Pixels> levels_;
};

/// The colour between pixels, filtered; past the edge, the edge's.
Color sample(const Pixels& pixels, Point at);

} // namespace engine
