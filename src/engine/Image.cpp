#include "engine/Image.h"

#include "engine/DisplayObject.h"
#include "engine/SoftCanvas.h"

namespace engine {
namespace {

Pixels resampledNearest(const Pixels& source, int width, int height) {
  Pixels result(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) result.at(x, y) = source.at(x * source.width / width, y * source.height / height);
  return result;
}

Pixels resampledSmooth(Pixels source, int width, int height) {
  while (source.width >= 2 * width && source.height >= 2 * height) source = source.halved();
  Pixels result(width, height);
  const Matrix toSource = Matrix::fitting(result.area().exact(), source.area().exact());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) result.at(x, y) = sample(source, toSource(Point{x + 0.5, y + 0.5}));
  return result;
}

} // namespace

ImagePtr Image::from(Pixels pixels, int density) {
  auto image = std::make_shared<Image>(pixels.width / density, pixels.height / density, density, nullptr);
  image->kept_ = std::make_unique<Pixels>(std::move(pixels));
  return image;
}

ImagePtr Image::filled(int width, int height, Color color) {
  return std::make_shared<Image>(width, height, 1, [=] { return Pixels(width, height, premultiplied(color)); });
}

ImagePtr Image::drawn(const DisplayObject& object, const Rect& area, double scale, Color background, int density) {
  SoftCanvas canvas(
      Pixels(int(area.width * scale) * density, int(area.height * scale) * density, premultiplied(background)));
  const double zoom = scale * density;
  object.drawContent(canvas, Matrix::scaling(zoom, zoom) * Matrix::translation({-area.x, -area.y}), {});
  return from(canvas.finish(), density);
}

Color Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return straightened(pixels().at(x * density_, y * density_));
}

ImagePtr Image::resized(int width, int height, bool smooth) const {
  return std::make_shared<Image>(width, height, density_, [=, source = shared_from_this()] {
    const int columns = width * source->density_, rows = height * source->density_;
    if (columns <= 0 || rows <= 0 || source->pixelArea().empty()) return Pixels(columns, rows);
    return smooth ? resampledSmooth(source->copyOfPixels(), columns, rows)
                  : resampledNearest(source->copyOfPixels(), columns, rows);
  });
}

ImagePtr Image::cropped(PixelRect points) const {
  const auto area = PixelRect::nearest(Matrix::scaling(density_, density_)(points.exact()));
  Pixels part(area.width, area.height);
  if (const auto inside = area.intersected(pixelArea()); !inside.empty())
    part.paste(pixels(), inside, inside.x - area.x, inside.y - area.y);
  return from(std::move(part), density_);
}

ImagePtr Image::recolored(std::function<Color(Color)> change) const {
  return std::make_shared<Image>(width_, height_, density_, [change = std::move(change), source = shared_from_this()] {
    Pixels pixels = source->copyOfPixels();
    for (Color& color : pixels.data) color = premultiplied(change(straightened(color)));
    return pixels;
  });
}

const Pixels& Image::pixels() const {
  if (!kept_) kept_ = std::make_unique<Pixels>(make_());
  return *kept_;
}

} // namespace engine
