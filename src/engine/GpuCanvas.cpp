#include "engine/GpuCanvas.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, target,
                                    SDL_BLENDOPERATION_ADD);
}
const auto blendOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
const auto blendLighten = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
const auto blendCutOut = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);

SDL_Rect toSdl(PixelRect r) { return {r.x, r.y, r.width, r.height}; }

SDL_Color vertexColor(double red, double green, double blue, double alpha) {
  const auto byte = [&](double value) { return Uint8(std::clamp(value * alpha, 0.0, 1.0) * 255 + 0.5); };
  return {byte(red), byte(green), byte(blue), byte(1)};
}

void setBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
  if (SDL_SetTextureBlendMode(texture, mode) != 0)
    throw std::runtime_error(std::string("the graphics driver cannot blend: ") + SDL_GetError());
}

} // namespace

void GpuCanvas::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void GpuCanvas::drawFrame(int width, int height, Color background, const Painter& paint) {
  if (width != width_ || height != height_) sheets_.clear();
  width_ = width;
  height_ = height;
  clip_ = {0, 0, width, height};
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.image.expired(); });

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Uint8(background >> 16), Uint8(background >> 8), Uint8(background), 255);
  SDL_RenderClear(renderer_);
  paint();
}

void GpuCanvas::drawQuad(const Quad& quad) {
  const auto draw = [&](SDL_Texture* texture, int level, SDL_BlendMode mode, SDL_Color color) {
    // Halving rounds an odd size up, so a level can reach a little past the image.
    int columns = 0, rows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &columns, &rows);
    const auto corner = [&](int x, int y) {
      const Point at = quad.toCanvas(Point{double(x), double(y)});
      return SDL_Vertex{
          {float(at.x), float(at.y)}, color, {float(x) / float(columns << level), float(y) / float(rows << level)}};
    };
    const PixelRect& s = quad.source;
    const SDL_Vertex corners[] = {corner(s.x, s.y), corner(s.right(), s.y), corner(s.right(), s.bottom()),
                                  corner(s.x, s.bottom())};
    static constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
    setBlendMode(texture, mode);
    SDL_RenderGeometry(renderer_, texture, corners, 4, triangles, 6);
  };

  Upload& entry = uploadOf(quad.image);
  Texture& texture = entry.levels[size_t(quad.level)];
  if (!texture) {
    const Pixels pixels = pixelsAtLevel(*quad.image, quad.level);
    entry.opaque = pixels.opaque();
    texture = upload(pixels);
  }
  applyClip();
  const ColorTransform& c = quad.color;
  draw(texture.get(), quad.level, entry.opaque && c.alpha >= 1 ? SDL_BLENDMODE_NONE : blendOver,
       vertexColor(c.red, c.green, c.blue, c.alpha));
  if (!c.hasOffset()) return;

  if (!entry.silhouette) {
    Pixels pixels = quad.image->copyOfPixels();
    for (Color& color : pixels.data) color = (color >> 24) * 0x01010101;
    entry.silhouette = upload(pixels);
  }
  draw(entry.silhouette.get(), 0, blendLighten,
       vertexColor(c.redOffset / 255, c.greenOffset / 255, c.blueOffset / 255, c.alpha));
}

void GpuCanvas::drawMasked(const Painter& paint, const Painter& paintMask) {
  const auto copy = [&](SDL_Texture* sheet, SDL_BlendMode mode) {
    const SDL_Rect area = toSdl(clip_);
    applyClip();
    setBlendMode(sheet, mode);
    SDL_RenderCopy(renderer_, sheet, &area, &area);
  };
  const auto paintThroughMask = [&] {
    paint();
    copy(paintedApart(paintMask), blendCutOut);
  };
  copy(paintedApart(paintThroughMask), blendOver);
}

SDL_Texture* GpuCanvas::paintedApart(const Painter& paint) {
  if (sheetsInUse_ == sheets_.size()) sheets_.push_back(createTexture(SDL_TEXTUREACCESS_TARGET, width_, height_));
  SDL_Texture* const sheet = sheets_[sheetsInUse_++].get();
  SDL_Texture* const beneath = SDL_GetRenderTarget(renderer_);

  SDL_SetRenderTarget(renderer_, sheet);
  const SDL_Rect area = toSdl(clip_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &area);
  paint();

  SDL_SetRenderTarget(renderer_, beneath);
  --sheetsInUse_;
  return sheet;
}

void GpuCanvas::applyClip() {
  const SDL_Rect area = toSdl(clip_);
  SDL_RenderSetClipRect(renderer_, &area);
}

GpuCanvas::Upload& GpuCanvas::uploadOf(const ImagePtr& image) {
  Upload& entry = uploads_[image.get()];
  if (entry.image.expired()) entry = {image, {}, {}, false};
  return entry;
}

GpuCanvas::Texture GpuCanvas::createTexture(int access, int width, int height) {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height));
  if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
  return texture;
}

GpuCanvas::Texture GpuCanvas::upload(const Pixels& pixels) {
  Texture texture = createTexture(SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

} // namespace engine
