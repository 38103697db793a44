/*
 * Renders SVG drawings into rasters and packs copies of them onto the pages of a clip set.
 * Atlas::build groups the requests that have no raster yet by file and has Atlas::render draw each
 * group: one Document measures the ink, and a second, with shifted drawings, paints it. The
 * rasters stay in the atlas, so a later build can use them again. layOut then gives each drawing a
 * page and a place, and pixels are pasted only after that, once the page sizes are known.
 */
#include "bake/Atlas.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <regex>

namespace bake {
namespace {

using engine::PixelRect;
using engine::Pixels;
using engine::Rect;

constexpr int pageSize = 2048;
constexpr int largestTexture = 4096;
/// Drawings start and end on this grid and keep this far apart, so that they stay apart at a quarter of the size.
constexpr int grid = 4;
/// Larger drawings get a page to themselves, which is only uploaded once they are shown.
constexpr int largestSharedArea = 640 * 640;

// Works in cells of the grid and rounds outward, so the result covers the whole area: 5 to 11 is
// 1.25 to 2.75 in cells, which becomes 1 to 3 and so 4 to 12.
PixelRect onGrid(const Rect& area) {
  const auto cells = PixelRect::around(engine::Matrix::scaling(1.0 / grid, 1.0 / grid)(area));
  return {cells.x * grid, cells.y * grid, cells.width * grid, cells.height * grid};
}

Rect grown(const Rect& area, double margin) {
  return Rect::centred(area.centre(), area.width + 2 * margin, area.height + 2 * margin);
}

/// An art file turned into a library of definitions, with one `<use>` for each drawing wanted.
class Document {
public:
  Document(const ArtFile& file, const std::string& uses) : file_(file) {
    const size_t open = file.svg.find("<svg"), body = file.svg.find('>', open), close = file.svg.rfind("</svg>");
    // A missing opening tag needs no test of its own, since a search that starts at npos finds
    // nothing either.
    if (body == file.svg.npos || close == file.svg.npos) throw std::runtime_error(file.path.string() + ":1: no <svg>");
    // The file's own size only serves for looking at it. No line is added, so that errors keep their numbers.
    static const std::regex size(R"( (width|height|viewBox)="[^"]*")");
    const std::string svg = std::regex_replace(file.svg.substr(0, body + 1), size, "") + "<defs>" +
                            file.svg.substr(body + 1, close - body - 1) + "</defs>" + uses + "</svg>";

    GFile* base = g_file_new_for_path(file.path.c_str());
    // The stream only borrows the bytes of svg, which must live until the synchronous read is
    // over. The check waits until both objects are released, so that a throw leaks neither.
    GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr);
    handle_ = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error_);
    g_object_unref(stream);
    g_object_unref(base);
    check();
  }
  Document(const Document&) = delete;
  ~Document() { g_object_unref(handle_); }

  // The scale acts first and the shift second, so the shift counts in baked pixels: with density 2
  // and a shift of 10, a point at 3 lands on 16.
  static std::string use(size_t index, const DrawingRequest& request, engine::Point shift) {
    std::string tag = "<use id=\"" + idOf(index) + "\" href=\"#" + request.id + "\" transform=\"translate(" +
                      std::to_string(shift.x) + " " + std::to_string(shift.y) + ") scale(" +
                      std::to_string(request.density) + ")\"";
    if (!request.color.empty()) tag += " color=\"" + request.color + "\"";
    if (!request.fill.empty()) tag += " fill=\"" + request.fill + "\"";
    return tag + "/>";
  }

  Rect inkOf(size_t index) {
    const RsvgRectangle viewport{0, 0, 16, 16};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(handle_, ("#" + idOf(index)).c_str(), &viewport, &ink, nullptr, &error_);
    check();
    return {ink.x, ink.y, ink.width, ink.height};
  }

  Pixels render(size_t index, int width, int height) {
    Pixels pixels(width, height);
    // Cairo paints straight into the memory of pixels, so its rows must lie packed at four bytes a
    // pixel, and it must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_layer(handle_, cairo, ("#" + idOf(index)).c_str(), &viewport, &error_);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    check();
    return pixels;
  }

private:
  static std::string idOf(size_t index) { return "baked-" + std::to_string(index); }

  void check() {
    if (!error_) return;
    const std::string message(error_->message, std::strcspn(error_->message, "\n"));
    g_clear_error(&error_);
    std::smatch line;
    std::regex_search(message, line, std::regex(R"(line (\d+))"));
    throw std::runtime_error(file_.path.string() + ":" + (line.empty() ? "1" : line.str(1)) + ": " + message);
  }

  const ArtFile& file_;
  RsvgHandle* handle_ = nullptr;
  GError* error_ = nullptr;
};

[[noreturn]] void fail(const DrawingRequest& request, const std::string& problem) {
  throw std::runtime_error(request.file->path.string() + ":" + std::to_string(request.file->lineOfId.at(request.id)) +
                           ": the drawing '" + request.id + "' " + problem);
}

/// Lays drawings in rows on new pages, tallest first. A page is only as large as what lies on it.
void layOut(std::vector<engine::Drawing*> tallestFirst, std::vector<PixelRect>& pages) {
  // Equal heights keep the order of the requests. No later drawing is taller, so the first one in
  // a row sets the height of that row.
  std::ranges::stable_sort(tallestFirst, std::greater(), [](auto* drawing) { return drawing->source.height; });
  int shared = -1, x = 0, y = 0;
  for (engine::Drawing* drawing : tallestFirst) {
    PixelRect& place = drawing->source;
    // 2040 is the longest side that fits with a gap at both edges. A drawing of 700 by 600 has
    // 420000 pixels, more than may be shared, and gets its own page, while the shared page stays
    // open for the next one.
    if (place.width * place.height > largestSharedArea || std::max(place.width, place.height) > pageSize - 2 * grid) {
      drawing->page = int(pages.size());
      pages.push_back(place);
      continue;
    }
    // The page already ends one gap below its tallest drawing: after a first row 100 high it is
    // 108 high, and the next row starts there. This comes before the test for a full page, because
    // it moves y down.
    if (shared >= 0 && x + place.width + grid > pageSize) x = grid, y = pages[size_t(shared)].height;
    if (shared < 0 || y + place.height + grid > pageSize) {
      shared = int(pages.size());
      pages.emplace_back();
      x = y = grid;
    }
    drawing->page = shared;
    place.x = x;
    place.y = y;
    x += place.width + grid;
    PixelRect& page = pages[size_t(shared)];
    page = {0, 0, std::max(page.width, x), std::max(page.height, place.bottom() + grid)};
  }
}

} // namespace

void Atlas::render(const ArtFile& file, const std::vector<DrawingRequest>& requests) {
  // Measured first, because the renderer's scratch surfaces are as large as the viewport that it is given.
  std::string uses;
  for (size_t i = 0; i < requests.size(); ++i) uses += Document::use(i, requests[i], {});
  Document measuring(file, uses);
  std::vector<PixelRect> areas;
  uses.clear();
  for (size_t i = 0; i < requests.size(); ++i) {
    const PixelRect area = areas.emplace_back(onGrid(grown(measuring.inkOf(i), 8 * requests[i].density)));
    if (std::max(area.width, area.height) > 2 * largestTexture) fail(requests[i], "is far too large");
    // Moves the corner of the area to 0, 0, where the surface begins: an area that starts at -12
    // is shifted by 12.
    uses += Document::use(i, requests[i], {double(-area.x), double(-area.y)});
  }

  Document document(file, uses);
  for (size_t i = 0; i < requests.size(); ++i) {
    const Pixels whole = document.render(i, areas[i].width, areas[i].height);
    const Rect ink = whole.inkArea().exact();
    if (ink.empty()) fail(requests[i], "is empty");
    // A clear rim keeps the edges smooth when the drawing turns; a backdrop must stay solid to its very edge.
    const bool backdrop = ink.width * ink.height > largestSharedArea;
    const PixelRect kept = onGrid(grown(ink, backdrop ? 0 : 1)).intersected(whole.area());
    if (std::max(kept.width, kept.height) > largestTexture) fail(requests[i], "is too large; lower its `detail`");

    Raster& raster = rasters_[requests[i]];
    raster.pixels = Pixels(kept.width, kept.height);
    raster.pixels.paste(whole, kept, 0, 0);
    // The bounds go back to the drawing's own units and origin: with density 2, an area at -12 and
    // a kept part at 4 give -8 pixels, hence -4.
    const double toPoints = 1 / requests[i].density;
    raster.bounds = engine::Matrix::scaling(toPoints, toPoints)(
        PixelRect{areas[i].x + kept.x, areas[i].y + kept.y, kept.width, kept.height}.exact());
  }
}

void Atlas::build(const std::vector<DrawingRequest>& requests, engine::ClipSet& set) {
  std::map<const ArtFile*, std::vector<DrawingRequest>> missing;
  for (const DrawingRequest& request : requests)
    if (!rasters_.contains(request)) missing[request.file].push_back(request);
  for (const auto& [file, ofFile] : missing) render(*file, ofFile);

  for (const DrawingRequest& request : requests)
    set.drawings.push_back({0, rasters_[request].pixels.area(), rasters_[request].bounds});
  // Coarse drawings are wanted at their full size on screens that halve the others, so they keep to themselves.
  std::vector<engine::Drawing*> fine, coarse;
  // Pointers into the vector are taken only now that it has its full length, as growth would move
  // the drawings. Request and drawing share an index, so the set must come in without drawings.
  for (size_t i = 0; i < requests.size(); ++i)
    (requests[i].density < engine::Image::fineDensity ? coarse : fine).push_back(&set.drawings[i]);
  std::vector<PixelRect> sizes;
  layOut(fine, sizes);
  // Fine pages come first, and the second layOut opens pages of its own, so the index of a page is
  // enough to tell its density below.
  const size_t finePages = sizes.size();
  layOut(coarse, sizes);

  std::vector<Pixels> pages;
  for (const PixelRect& size : sizes) pages.emplace_back(size.width, size.height);
  for (size_t i = 0; i < requests.size(); ++i) {
    const Pixels& pixels = rasters_[requests[i]].pixels;
    const engine::Drawing& drawing = set.drawings[i];
    pages[size_t(drawing.page)].paste(pixels, pixels.area(), drawing.source.x, drawing.source.y);
  }
  for (Pixels& page : pages)
    set.pages.push_back(
        engine::Image::from(std::move(page), set.pages.size() < finePages ? engine::Image::fineDensity : 1));
}

} // namespace bake
