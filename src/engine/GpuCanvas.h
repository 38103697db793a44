#pragma once

#include "engine/Canvas.h"

#include <array>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws with an SDL renderer, which must outlive it. An image is uploaded when first drawn and freed when it is gone.
class GpuCanvas : public Canvas {
public:
  explicit GpuCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Clears the renderer's present target, of the given size, and lets `paint` draw on it.
  void drawFrame(int width, int height, Color background, const Painter& paint);

private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Upload {
    std::weak_ptr<const Image> image;
    std::array<Texture, levelCount> levels;
    Texture silhouette; ///< white where the image is drawn, for colour offsets
    bool opaque = false;
  };

  void drawQuad(const Quad& quad) override;
  void drawMasked(const Painter& paint, const Painter& paintMask) override;
  Upload& uploadOf(const ImagePtr& image);
  Texture createTexture(int access, int width, int height);
  Texture upload(const Pixels& pixels);
  SDL_Texture* paintedApart(const Painter& paint);
  void applyClip();

  SDL_Renderer* renderer_;
  int width_ = 0, height_ = 0;
  std::unordered_map<const Image*, Upload> uploads_;
  std::vector<Texture> sheets_; ///< scratch targets for masks, two for each depth
  size_t sheetsInUse_ = 0;
};

} // namespace engine
