/*
 * Bakes the clips and the pictures of one clip file. Baker::bakeClips compiles the exported
 * symbols into a set, while Baker::bakePictures compiles each picture into a symbol, makes an
 * engine clip of it and draws that. Each has a Compiler of its own, but both use the same sources
 * and atlas, so a drawing rendered for one is ready for the other.
 */
#include "bake/Baker.h"

#include "bake/Compiler.h"
#include "engine/Clip.h"

namespace bake {
namespace {

using engine::Image;
using engine::Rect;

/// What fills a slot of the item box.
constexpr double itemSize = 80;

/// Scaled so that the longer side of what is drawn measures `size`, with a clear rim.
engine::ImagePtr drawFitted(const engine::Clip& clip, double size, const Value& source) {
  const Rect all = engine::PixelRect::around(clip.localBounds()).exact();
  // Drawn once only to find the ink. Its position counts from the corner of all, which is
  // therefore added back below.
  const Rect ink = Image::drawn(clip, all)->pixels().inkArea().exact();
  if (ink.empty()) source.fail("the picture is empty");
  const double scale = size / std::max(ink.width, ink.height);
  // Rounds up to an even number of pixels, then adds one on each side and a hundredth against
  // rounding: 25 units at scale 1.6 are 40 pixels and become 42.01.
  const auto withRim = [&](double length) { return (2 * std::ceil(length * scale / 2) + 2.01) / scale; };
  const Rect area = Rect::centred(ink.centre() + engine::Point{all.x, all.y}, withRim(ink.width), withRim(ink.height));
  return Image::drawn(clip, area, scale, 0, Image::fineDensity);
}

} // namespace

engine::ClipSet Baker::bakeClips() {
  Compiler compiler(sources_);
  decltype(engine::ClipSet::exports) exports;
  for (const Value& name : sources_.clipFile(setName_)["export"].items())
    exports[name.text()] = compiler.compileSymbol(name);
  engine::ClipSet set = compiler.finish(atlas_);
  set.exports = std::move(exports);
  return set;
}

Fields Baker::pictureFields(const Value& picture) {
  Fields fields;
  std::set<std::string> models;
  for (Value model = picture; model;) {
    checkKeys(model, Compiler::layerKeys + " like view zoom fit setup");
    // Merging keeps what is already there, so a picture's own fields win over those of its model,
    // and a nearer model over a farther one.
    fields.merge(model.fields());
    const Value like = model["like"];
    model = like ? sources_.clipFile(setName_)["pictures"][like.text()] : Value();
    if (like && (!model || !models.insert(like.text()).second))
      like.fail("no picture '" + like.text() + "' to be like");
  }
  // Items are small and mostly magnified.
  if (!fields.contains("view")) fields.try_emplace("detail", picture.reworded("2"));
  // Leaves a written detail alone, and also the 2 just set for a picture without a view.
  if (get(fields, "zoom").numberOr(1) > 1.2) fields.try_emplace("detail", picture.reworded("1.5"));
  return fields;
}

std::map<std::string, engine::ImagePtr> Baker::bakePictures() {
  const auto written = sources_.clipFile(setName_)["pictures"].entries();
  Compiler compiler(sources_);
  std::vector<int> symbols;
  for (const auto& [name, picture] : written) symbols.push_back(compiler.compileStill(pictureFields(picture), picture));
  const auto set = engine::ClipSet::finish(compiler.finish(atlas_), typeface_);

  std::map<std::string, engine::ImagePtr> pictures;
  for (const auto& [name, picture] : written) {
    const Fields fields = pictureFields(picture);
    // The number of pictures finished so far is the index of this one's symbol, as both loops walk
    // the same list in the same order.
    const auto clip =
        std::make_shared<engine::Clip>(engine::SymbolPtr(set, &set->symbols[size_t(symbols[pictures.size()])]));
    clip->endGlides(); // the setup's jumps are seen done
    const Value view = get(fields, "view");
    const double zoom = get(fields, "zoom").numberOr(1);
    const Rect size = view ? view.rect() : Rect{};
    // A hair more than the view, so that rounding never costs the picture a row.
    pictures[name.text()] =
        view ? Image::drawn(*clip, Rect::centred(size.centre(), size.width / zoom + 1e-6, size.height / zoom + 1e-6),
                            zoom, 0, Image::fineDensity)
             : drawFitted(*clip, get(fields, "fit").numberOr(itemSize), picture);
  }
  return pictures;
}

} // namespace bake
