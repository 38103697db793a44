/*
 * Makes pictures that mostly hold a way to work out their pixels instead of the pixels themselves.
 * A resized or recoloured image captures its source in a closure, so the source lives at least as
 * long as the result, and a request for pixels runs back along that chain. The closure is told how
 * many halvings are wanted, which spares a resized image from being built at full size first. What
 * pixels() and alphaNear() work out stays cached until dispose().
 */
#include "engine/Image.h"

#include "engine/DisplayObject.h"
#include "engine/SoftCanvas.h"

#include <bit>

namespace engine {
namespace {

Pixels resampledNearest(const Pixels& source, int width, int height) {
  Pixels result(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) result.at(x, y) = source.at(x * source.width / width, y * source.height / height);
  return result;
}

Pixels resampledSmooth(const Image& image, int width, int height) {
  // Halving first leaves less than a twofold reduction on the axis that shrinks least. From
  // 800x600 to 100x100 the ratios are 8 and 6; the smaller, 6, has a bit width of 3, hence 2
  // halvings. Enlarging gives 0 and no halving.
  const int shrink = std::min(image.pixelArea().width / width, image.pixelArea().height / height);
  const Pixels source = image.copyOfPixels(std::max(int(std::bit_width(unsigned(shrink))) - 1, 0));
  Pixels result(width, height);
  const Matrix toSource = Matrix::fitting(result.area().exact(), source.area().exact());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) result.at(x, y) = sample(source, toSource(Point{x + 0.5, y + 0.5}));
  return result;
}

} // namespace

// The pixel size must be a multiple of `density`, since pixelArea() multiplies the rounded-down
// point size back up: 101 pixels at density 2 would count as 100.
ImagePtr Image::from(Pixels pixels, int density) {
  auto image = std::make_shared<Image>(pixels.width / density, pixels.height / density, density, nullptr);
  image->kept_ = std::make_unique<Pixels>(std::move(pixels));
  return image;
}

ImagePtr Image::filled(int width, int height, Color color) {
  return std::make_shared<Image>(
      width, height, 1, [=](int halvings) { return halved(Pixels(width, height, premultiplied(color)), halvings); });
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
  return std::make_shared<Image>(width, height, density_, [=, source = shared_from_this()](int halvings) {
    const int step = 1 << halvings;
    // Rounds up, so that an odd size keeps its last column: 25 points at density 2, halved twice,
    // give (50 + 3) / 4 = 13.
    const int columns = (width * source->density_ + step - 1) / step,
              rows = (height * source->density_ + step - 1) / step;
    if (columns <= 0 || rows <= 0 || source->pixelArea().empty()) return Pixels(columns, rows);
    return smooth ? resampledSmooth(*source, columns, rows) : resampledNearest(source->copyOfPixels(), columns, rows);
  });
}

ImagePtr Image::cropped(PixelRect points) const {
  const auto area = PixelRect::nearest(Matrix::scaling(density_, density_)(points.exact()));
  Pixels part(area.width, area.height);
  // The area may reach past the image. At density 2, a crop that starts at point -5 starts at
  // pixel -10, so the image is pasted from column 10.
  if (const auto inside = area.intersected(pixelArea()); !inside.empty())
    part.paste(pixels(), inside, inside.x - area.x, inside.y - area.y);
  return from(std::move(part), density_);
}

ImagePtr Image::recolored(std::function<Color(Color)> change) const {
  return std::make_shared<Image>(width_, height_, density_,
                                 [change = std::move(change), source = shared_from_this()](int halvings) {
                                   Pixels pixels = source->copyOfPixels(halvings);
                                   for (Color& color : pixels.data) color = premultiplied(change(straightened(color)));
                                   return pixels;
                                 });
}

int Image::alphaNear(int column, int row) const {
  if (halfSizeAlpha_.empty()) {
    const Pixels half = copyOfPixels(1);
    halfSizeAlpha_.resize(half.data.size());
    std::ranges::transform(half.data, halfSizeAlpha_.begin(), [](Color color) { return std::uint8_t(color >> 24); });
  }
  // Takes pixels, not points, and they must lie inside pixelArea(). Rows are half the width
  // rounded up: in an image 5 pixels wide, column 4 of row 3 is entry 1 * 3 + 2 = 5.
  return halfSizeAlpha_[size_t(row / 2) * size_t((pixelArea().width + 1) / 2) + size_t(column / 2)];
}

const Pixels& Image::pixels() const {
  if (!kept_) kept_ = std::make_unique<Pixels>(make_(0));
  return *kept_;
}

void Image::dispose() const {
  // References handed out by pixels() dangle from here on.
  kept_.reset();
  std::exchange(halfSizeAlpha_, {});
}

} // namespace engine
