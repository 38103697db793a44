#pragma once

#include "bake/Sources.h"
#include "engine/ClipData.h"

namespace bake {

/// One drawing as a layer wants it.
struct DrawingRequest {
  const ArtFile* file = nullptr;
  std::string id;
  std::string color; ///< for `currentColor`
  std::string fill;  ///< for shapes without a fill of their own
  double density = 0;

  friend auto operator<=>(const DrawingRequest&, const DrawingRequest&) = default;
};

/// Renders drawings from SVG, each only once, and packs them onto pages.
class Atlas {
public:
  /// Fills the set's pages and drawings, in the order of the requests.
  void build(const std::vector<DrawingRequest>& requests, engine::ClipSet& set);

private:
  struct Raster {
    engine::Pixels pixels;
    engine::Rect bounds;
  };
  void render(const ArtFile& file, const std::vector<DrawingRequest>& requests);

  std::map<DrawingRequest, Raster> rasters_;
};

} // namespace bake
