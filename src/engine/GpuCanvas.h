#pragma once

#include "engine/Canvas.h"
#include "engine/Occlusion.h"

#include <array>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws with an SDL renderer, which must outlive it. An image is only uploaded while it is in use.
class GpuCanvas : public Canvas {
public:
  /// Past `textureBudget` bytes of textures, those drawn least lately are let go first.
  explicit GpuCanvas(SDL_Renderer* renderer, std::int64_t textureBudget = 48'000'000)
      : renderer_(renderer), textureBudget_(textureBudget) {}

  /// Of the textures it holds for images, not counting scratch sheets.
  std::int64_t textureBytes() const;

  /// Clears the renderer's present target, of the given size, and lets `paint` draw on it.
  void drawFrame(int width, int height, Color background, const Painter& paint);

private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Level {
    Texture texture;
    OpacityMap opacity;
    std::int64_t lastDrawn = 0;
    std::int64_t bytes = 0;
  };
  struct Upload {
    std::weak_ptr<const Image> image;
    std::array<Level, levelCount> levels;
    Texture silhouette; ///< white where the image is drawn, for colour offsets
  };
  /// A frame is first listed and only then drawn, because what comes later decides how much of the earlier is seen.
  struct Stroke {
    Occlusion::Picture picture;
    Upload* upload = nullptr; ///< none for a masked group
    int level = 0;
    ColorTransform color;
    std::vector<Stroke> content, mask;
    std::vector<PixelRect> seenIn;
  };

  void drawQuad(const Quad& quad) override;
  void drawMasked(const Painter& paint, const Painter& paintMask) override;
  void freeUnused();
  std::vector<Stroke> list(const Painter& paint);
  void render(std::vector<Stroke>& strokes);
  std::vector<PixelRect> prepare(Stroke& stroke, Occlusion& occlusion);
  void renderQuad(const Stroke& stroke, PixelRect area);
  void renderMasked(Stroke& group);
  SDL_Texture* renderApart(PixelRect area, const Painter& render);
  Texture createTexture(int access, int width, int height);
  Texture upload(const Pixels& pixels);

  SDL_Renderer* renderer_;
  const std::int64_t textureBudget_;
  int width_ = 0, height_ = 0;
  std::int64_t frame_ = 0;
  int pixelsUploaded_ = 0; ///< in this frame
  std::unordered_map<const Image*, Upload> uploads_;
  std::vector<Stroke> strokes_;
  std::vector<Texture> sheets_; ///< scratch targets for masks, two for each depth
  size_t sheetsInUse_ = 0;
};

} // namespace engine
