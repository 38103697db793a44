#include "engine/GpuCanvas.h"

#include <SDL.h>

#include <ranges>
#include <stdexcept>
#include <utility>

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

/// A corner of what is drawn: where it lands on the canvas, and where it lies in the image's pixels.
struct Corner {
  Point at, inImage;
};

/// A convex polygon. A quadrangle cut by the four sides of a rectangle has at most eight corners.
struct Polygon {
  std::array<Corner, 8> corners;
  size_t count = 0;
  void add(const Corner& corner) { corners[count++] = corner; }
};

/// The part of the polygon on the side of one edge where `inside` is not negative; the maps are affine, so the image
/// point of a cut is found along the edge like the canvas point.
Polygon cut(const Polygon& polygon, const auto& inside) {
  Polygon kept;
  for (size_t i = 0; i < polygon.count; ++i) {
    const Corner& from = polygon.corners[i];
    const Corner& to = polygon.corners[(i + 1) % polygon.count];
    const double a = inside(from.at), b = inside(to.at);
    if (a >= 0) kept.add(from);
    if ((a < 0) != (b < 0)) {
      const double t = a / (a - b);
      kept.add({from.at + (to.at - from.at) * t, from.inImage + (to.inImage - from.inImage) * t});
    }
  }
  return kept;
}

/// Drawing each piece in a scissor of its own would end the renderer's batch at every piece; cutting the geometry lets
/// the pieces of one atlas page go to the graphics driver together.
Polygon cutTo(Polygon polygon, const Rect& area) {
  polygon = cut(polygon, [&](Point p) { return p.x - area.x; });
  polygon = cut(polygon, [&](Point p) { return area.right() - p.x; });
  polygon = cut(polygon, [&](Point p) { return p.y - area.y; });
  return cut(polygon, [&](Point p) { return area.bottom() - p.y; });
}

} // namespace

void GpuCanvas::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void GpuCanvas::drawFrame(int width, int height, Color background, const Painter& paint) {
  if (width != width_ || height != height_) sheets_.clear();
  width_ = width;
  height_ = height;
  clip_ = {0, 0, width, height};
  ++frame_;
  pixelsUploaded_ = 0;
  freeUnused();

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Uint8(background >> 16), Uint8(background >> 8), Uint8(background), 255);
  SDL_RenderClear(renderer_);
  auto strokes = list(paint);
  render(strokes);
}

// The game keeps its pictures for the whole run, packed; their textures would soon outweigh everything else. Across a
// scene change the last scene's would stay for seconds beside the new one's, so past the budget the least lately drawn
// go at once.
void GpuCanvas::freeUnused() {
  constexpr int framesKept = 240;
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.image.expired(); });
  std::vector<Level*> held;
  std::int64_t bytes = 0;
  for (auto& [image, entry] : uploads_)
    for (Level& level : entry.levels) {
      if (level.texture && frame_ - level.lastDrawn > framesKept) level = {};
      if (level.texture) held.push_back(&level), bytes += level.bytes;
    }
  if (bytes <= textureBudget_) return;
  std::ranges::sort(held, {}, &Level::lastDrawn);
  for (Level* level : held) {
    // What the last frame drew is drawn again now, most likely.
    if (bytes <= textureBudget_ || level->lastDrawn >= frame_ - 1) break;
    bytes -= level->bytes;
    *level = {};
  }
}

std::int64_t GpuCanvas::textureBytes() const {
  std::int64_t bytes = 0;
  for (const auto& [image, entry] : uploads_)
    for (const Level& level : entry.levels) bytes += level.texture ? level.bytes : 0;
  return bytes;
}

std::vector<GpuCanvas::Stroke> GpuCanvas::list(const Painter& paint) {
  auto outer = std::exchange(strokes_, {});
  paint();
  return std::exchange(strokes_, std::move(outer));
}

void GpuCanvas::drawQuad(const Quad& quad) {
  Upload& entry = uploads_[quad.image.get()];
  if (entry.image.expired()) entry = {quad.image, {}, {}};
  Level& level = entry.levels[size_t(quad.level)];
  level.lastDrawn = frame_;
  const Occlusion::Picture picture{&level.opacity, quad.source, quad.toCanvas, clip_, quad.color.alpha < 1};
  strokes_.push_back({picture, &entry, quad.level, quad.color, {}, {}, {}});
}

void GpuCanvas::drawMasked(const Painter& paint, const Painter& paintMask) {
  Stroke group;
  group.picture.clip = clip_;
  group.content = list(paint);
  group.mask = list(paintMask);
  if (!group.content.empty() && !group.mask.empty()) strokes_.push_back(std::move(group));
}

void GpuCanvas::render(std::vector<Stroke>& strokes) {
  Occlusion occlusion(width_, height_);
  for (Stroke& stroke : std::views::reverse(strokes))
    if (stroke.upload)
      stroke.seenIn = prepare(stroke, occlusion);
    else if (!occlusion.hides(stroke.picture.clip))
      stroke.seenIn = {stroke.picture.clip};

  for (Stroke& stroke : strokes)
    for (const PixelRect& area : stroke.seenIn) stroke.upload ? renderQuad(stroke, area) : renderMasked(stroke);
}

/// Uploads what the stroke needs, and answers where it is seen. A new scene behind the curtain is uploaded bit by bit,
/// and so is a screen that fades in: what is still faint waits a frame or two rather than the frame waiting for it.
std::vector<PixelRect> GpuCanvas::prepare(Stroke& stroke, Occlusion& occlusion) {
  constexpr int pixelsAheadPerFrame = 500'000;
  constexpr double faintEnoughToWait = 0.5;
  Upload& entry = *stroke.upload;
  if (Level& level = entry.levels[size_t(stroke.level)]; !level.texture) {
    const bool canWait = stroke.color.alpha < faintEnoughToWait || occlusion.hides(stroke.picture.area());
    if (pixelsUploaded_ > pixelsAheadPerFrame && canWait) return {};
    const Pixels pixels = entry.image.lock()->copyOfPixels(stroke.level);
    level = {upload(pixels), OpacityMap(pixels, stroke.level), frame_, std::int64_t(pixels.data.size()) * 4};
  }
  if (stroke.color.hasOffset() && !entry.silhouette) {
    Pixels pixels = entry.image.lock()->copyOfPixels();
    for (Color& color : pixels.data) color = (color >> 24) * 0x01010101;
    entry.silhouette = upload(pixels);
  }
  return occlusion.offer(stroke.picture);
}

void GpuCanvas::renderQuad(const Stroke& stroke, PixelRect area) {
  const PixelRect& s = stroke.picture.source;
  Polygon whole;
  for (const Point corner : {Point{double(s.x), double(s.y)}, Point{double(s.right()), double(s.y)},
                             Point{double(s.right()), double(s.bottom())}, Point{double(s.x), double(s.bottom())}})
    whole.add({stroke.picture.toCanvas(corner), corner});
  const Polygon seen = cutTo(whole, area.exact());
  if (seen.count < 3) return;

  const auto draw = [&](SDL_Texture* texture, int level, SDL_BlendMode mode, SDL_Color color) {
    // Halving rounds an odd size up, so a level can reach a little past the image.
    int columns = 0, rows = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &columns, &rows);
    std::array<SDL_Vertex, 8> vertices;
    for (size_t i = 0; i < seen.count; ++i) {
      const Corner& c = seen.corners[i];
      vertices[i] = {{float(c.at.x), float(c.at.y)},
                     color,
                     {float(c.inImage.x / double(columns << level)), float(c.inImage.y / double(rows << level))}};
    }
    std::array<int, 18> fan;
    for (size_t i = 0; i + 2 < seen.count; ++i)
      fan[3 * i] = 0, fan[3 * i + 1] = int(i + 1), fan[3 * i + 2] = int(i + 2);
    setBlendMode(texture, mode);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), int(seen.count), fan.data(), 3 * int(seen.count - 2));
  };
  const ColorTransform& c = stroke.color;
  draw(stroke.upload->levels[size_t(stroke.level)].texture.get(), stroke.level, blendOver,
       vertexColor(c.red, c.green, c.blue, c.alpha));
  if (c.hasOffset())
    draw(stroke.upload->silhouette.get(), 0, blendLighten,
         vertexColor(c.redOffset / 255, c.greenOffset / 255, c.blueOffset / 255, c.alpha));
}

void GpuCanvas::renderMasked(Stroke& group) {
  const PixelRect area = group.picture.clip;
  const auto copy = [&](SDL_Texture* sheet, SDL_BlendMode mode) {
    const SDL_Rect part = toSdl(area);
    setBlendMode(sheet, mode);
    SDL_RenderCopy(renderer_, sheet, &part, &part);
  };
  const auto renderThroughMask = [&] {
    render(group.content);
    copy(renderApart(area, [&] { render(group.mask); }), blendCutOut);
  };
  copy(renderApart(area, renderThroughMask), blendOver);
}

SDL_Texture* GpuCanvas::renderApart(PixelRect area, const Painter& render) {
  if (sheetsInUse_ == sheets_.size()) sheets_.push_back(createTexture(SDL_TEXTUREACCESS_TARGET, width_, height_));
  SDL_Texture* const sheet = sheets_[sheetsInUse_++].get();
  SDL_Texture* const beneath = SDL_GetRenderTarget(renderer_);

  // SDL keeps an unchanged clip rectangle across targets, although a window counts its rows from the other end.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, sheet);
  const SDL_Rect part = toSdl(area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &part);
  render();

  SDL_SetRenderTarget(renderer_, beneath);
  --sheetsInUse_;
  return sheet;
}

GpuCanvas::Texture GpuCanvas::createTexture(int access, int width, int height) {
  Texture texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height));
  if (!texture) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
  return texture;
}

GpuCanvas::Texture GpuCanvas::upload(const Pixels& pixels) {
  Texture texture = createTexture(SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  pixelsUploaded_ += pixels.width * pixels.height;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

} // namespace engine
