/*
 * Checks what ends up as pixels: clips drawn by the GPU canvas and by the one in memory, images
 * that are packed or resized, text that is wrapped, and the library that loads clips from disk.
 * The drawing tests build clips from a short description, draw the same display through both
 * canvases and compare colours with some tolerance. The texture tests draw bare images instead and
 * watch how many bytes a canvas holds from frame to frame.
 */
#include "desktop/Window.h"
#include "engine/Library.h"
#include "engine/SoftCanvas.h"
#include "engine/TextField.h"
#include "support/TestClips.h"

#include <gmock/gmock.h>

using namespace engine;
using support::TestClips;
using testing::HasSubstr, testing::ThrowsMessage;

namespace {

constexpr const char* sampler = R"(
export: [Sampler]
Sampler:
  layers:
    - {box: [200, 200, 100, 100], color: "#fff"}
    - {box: [100, 100], at: [50, 50], color: "#f00", mask: {art: ring, at: [50, 50]}}
    - {art: disc, at: [150, 50], color: "#00f", mask: {box: [20, 60, 160, 50]}}
    - {name: lit, art: disc, at: [50, 150], color: "#000"}
    - {name: dimmed, art: disc, at: [100, 150], color: "#0f0"}
    - {art: disc, at: [150, 150], color: "#000", alpha: 0.5}
    - {name: idleMask, art: disc, at: [100, 100], color: "#000", isMask: true}
    - mask: {art: disc, at: [100, 25]}
      group: [{box: [80, 80], at: [100, 25], color: "#0ff", mask: {art: disc, at: [120, 25]}}]
)";

// The largest gap in any one of the four channels, alpha included. 0xff800000 against 0xff7e0000
// gives 2.
int difference(Color a, Color b) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
  return most;
}

// Makes a new window and canvas for each call, so no texture or pixel is carried over from an
// earlier picture.
Pixels drawnOnGpu(const TestClips& clips) {
  const auto window = desktop::Window::offscreen(200, 200);
  GpuCanvas canvas(window->renderer());
  canvas.drawFrame(200, 200, 0, [&] { clips.display.draw(canvas, {0, 0, 200, 200}); });
  return window->readPixels();
}

} // namespace

TEST(Drawing, MasksAndColoursComeOutAlikeOnTheGpuAndInMemory) {
  TestClips clips(sampler);
  Clip& root = clips.add("Sampler");
  root.child("lit").setColorTransform({.redOffset = 128});
  root.child("dimmed").setColorTransform({.green = 0.5});

  // Black with 128 added to red gives 0x80 in red, full green halved gives 0x80, and black at half
  // alpha over white gives 0x80 in all three. The box masked to x 150 to 170 shows at 160 and not
  // at 140. In the group, 110 lies in both discs, 90 only in the outer mask and 130 only in the
  // inner one, so just the first is coloured. (100, 100) stays white because a clip marked as a
  // mask is not drawn itself.
  const std::vector<std::tuple<int, int, Color>> expected = {
      {70, 50, 0xffff0000},  {50, 50, 0xffffffff},   {160, 50, 0xff0000ff},  {140, 50, 0xffffffff},
      {50, 150, 0xff800000}, {100, 150, 0xff008000}, {150, 150, 0xff808080}, {100, 100, 0xffffffff},
      {110, 25, 0xff00ffff}, {90, 25, 0xffffffff},   {130, 25, 0xffffffff}};
  for (const ImagePtr& picture : {Image::from(drawnOnGpu(clips)), clips.picture()})
    for (const auto& [x, y, color] : expected) EXPECT_LE(difference(picture->pixel(x, y), color), 2) << x << "," << y;
}

TEST(Drawing, LeavingOutHiddenAndClearPartsChangesNoPixel) {
  TestClips clips(R"(
export: [Pile]
Pile:
  frames: 12
  layers:
    - {art: disc, at: [100, 100], scale: 6, color: "#f00"}
    - {art: ring, at: [80, 90], scale: 3, wave: {x: 40}}
    - {art: disc, at: [60, 60], scale: 2, color: "#00f", wave: {y: 50, alpha: 0.5}}
    - {art: disc, at: [140, 130], scale: 2, scaleX: 3, spin: 1, color: "#0f0", mask: {box: [90, 150, 143, 121]}}
)");
  clips.add("Pile");
  // The clips move on only after both pictures of a frame are taken, so the two canvases see the
  // same pose. The tolerance is wider than in the test above since here every pixel is compared,
  // soft edges of scaled and turned shapes among them.
  for (int frame = 0; frame < 12; ++frame, clips.step()) {
    SoftCanvas canvas(Pixels(200, 200, 0xff000000));
    clips.display.draw(canvas, {0, 0, 200, 200});
    const Pixels culled = drawnOnGpu(clips), whole = canvas.finish();
    for (size_t i = 0; i < whole.data.size(); ++i)
      ASSERT_LE(difference(culled.data[i], whole.data[i]), 24) << frame << " " << i;
  }
}

TEST(Drawing, PastItsBudgetTheCanvasLetsGoOfTheTexturesDrawnLeastLately) {
  const auto window = desktop::Window::offscreen(100, 100);
  const ImagePtr red = Image::filled(100, 100, 0xffff0000), blue = Image::filled(100, 100, 0xff0000ff);
  const std::int64_t one = 100 * 100 * 4;
  const auto frame = [](GpuCanvas& canvas, std::initializer_list<ImagePtr> images) {
    canvas.drawFrame(100, 100, 0, [&] {
      for (const ImagePtr& image : images) canvas.drawImage(image, image->pixelArea(), {}, {});
    });
  };
  // One picture takes 40,000 bytes. The budgets are 120,000, with room for both pictures, and
  // 60,000, with room for one.
  GpuCanvas roomy(window->renderer(), 3 * one), tight(window->renderer(), one + one / 2);
  for (GpuCanvas* canvas : {&roomy, &tight}) {
    frame(*canvas, {red, blue}); // both in use: over the budget, and still kept
    // Red is not drawn here but is still held when the frame ends, even under the tight budget. It
    // takes the next frame without it to let it go.
    frame(*canvas, {blue});
    EXPECT_EQ(canvas->textureBytes(), 2 * one);
    frame(*canvas, {blue});
  }
  EXPECT_EQ(roomy.textureBytes(), 2 * one);
  EXPECT_EQ(tight.textureBytes(), one) << "red, drawn least lately, goes";
  // Red is drawn over blue, so a red pixel proves that the dropped texture was made again from its
  // image.
  frame(tight, {blue, red});
  EXPECT_EQ(window->readPixels().data[0], 0xffff0000) << "and comes back when drawn again";
}

// A screen that fades in brings many large pictures at once; while they are faint, they may come a frame late.
TEST(Drawing, FaintPicturesPastTheFramesUploadsWaitButSolidOnesNeverDo) {
  const auto window = desktop::Window::offscreen(100, 100);
  // 640,000 pixels each, past one frame's share; see-through, so that neither hides the other.
  const auto large = [] { return Image::filled(800, 800, 0x8000ff00); };
  const std::int64_t one = 800 * 800 * 4;
  const auto frame = [](GpuCanvas& canvas, std::initializer_list<ImagePtr> images, double alpha) {
    canvas.drawFrame(100, 100, 0, [&] {
      for (const ImagePtr& image : images) canvas.drawImage(image, image->pixelArea(), {}, {.alpha = alpha});
    });
  };
  const ImagePtr a = large(), b = large(), c = large(), d = large();
  GpuCanvas faint(window->renderer()), solid(window->renderer());
  frame(faint, {a, b}, 0.2);
  // Just one of the two large pictures is uploaded in the first frame. Drawing the same pair once
  // more brings in the other.
  EXPECT_EQ(faint.textureBytes(), one) << "the second waits";
  frame(faint, {a, b}, 0.2);
  EXPECT_EQ(faint.textureBytes(), 2 * one);
  // The pictures are half see-through themselves, but drawn at alpha 1 they count as solid: it is
  // the alpha of the drawing that lets a picture wait.
  frame(solid, {c, d}, 1);
  EXPECT_EQ(solid.textureBytes(), 2 * one);
}

TEST(Image, SurvivesPackingAndKeepsItsColoursWhenResized) {
  Pixels pixels(64, 49, 0xff102030);
  // Row 0 holds blue values from 0 to 63, so that pixels which are swapped or shifted in packing
  // show up.
  for (int x = 0; x < 64; ++x) pixels.at(x, 0) = 0xff000000 | Color(x);
  const ImagePtr image = decodePicture(encode(*Image::from(pixels)));
  EXPECT_EQ(image->copyOfPixels(2).data, halved(pixels, 2).data);
  EXPECT_EQ(image->pixels().data, pixels.data);

  const ImagePtr small = image->resized(27, 20);
  // The last pixel keeps the exact fill colour, so resizing blends nothing from outside into the
  // edge. One step further right is outside the picture and reads as 0.
  EXPECT_EQ(small->pixel(26, 19), 0xff102030);
  EXPECT_EQ(small->pixel(27, 19), 0u);
  EXPECT_THAT(small->pixels().encodePng(), testing::StartsWith("\x89PNG"));
}

TEST(TextField, WrapsChineseAnywhereLatinAtSpacesAndObeysMarkup) {
  const auto field =
      std::make_shared<TextField>(support::typeface(), TextStyle{.size = 20, .wrap = true}, Rect{0, 0, 82, 0});
  // At size 20 a Chinese character is 20 wide, so four fit into 82 and the width is that of the
  // widest line. Six characters split into 4 and 2. With the full stop, five would split into 4
  // and 1, but a full stop may not begin a line and takes 里 along: 3 and 2, width 60. Two
  // characters at size 40 already fill 80 and push the third down.
  const std::vector<std::tuple<const char*, int, double>> cases = {{"咖啡店里", 1, 80},
                                                                   {"咖啡店里有猫", 2, 80},
                                                                   {"咖啡店里。", 2, 60},
                                                                   {"猫<br>ねこ", 2, 40},
                                                                   {"<font size=\"40\">猫猫</font>猫", 2, 80}};
  for (const auto& [html, lines, width] : cases) {
    field->setHtmlText(html);
    EXPECT_EQ(field->lineCount(), lines) << html;
    EXPECT_NEAR(field->textWidth(), width, 0.6) << html;
  }
  field->setText("ab cdefgh");
  EXPECT_EQ(field->lineCount(), 2);
  // Entities become characters and tags vanish, while a lone < that opens no tag is kept as text.
  field->setHtmlText("a &lt;b&gt; <i>&amp;</i> <");
  EXPECT_EQ(field->text(), "a <b> & <");
}

TEST(Library, FreesASetWithItsLastClipAndNamesWhatIsMissingOrDamaged) {
  const auto installed = desktop::programDirectory() / "assets";
  const drive::TemporaryDirectory assets;
  // The library is pointed at a folder of its own, so it needs the font there besides the clips.
  std::filesystem::create_symlink(installed / "font.ttf", assets.path() / "font.ttf");
  std::filesystem::create_directory(assets.path() / "clips");
  std::string bytes = readFile(installed / "clips/stage1.clips");
  writeFile(assets.path() / "clips/sound.clips", bytes);
  writeFile(assets.path() / "clips/short.clips", "abc");
  // One flipped bit leaves the length as it was, so the damage can be noticed only from the
  // contents.
  bytes[bytes.size() / 2] ^= 1;
  writeFile(assets.path() / "clips/flipped.clips", bytes);

  Library library(assets.path());
  auto clip = library.createClip("sound.Stage1");
  // The pointer returned by symbol() is gone at the end of this line, and the weak one holds
  // nothing. From here on the clip alone keeps the set loaded, and the library must not.
  const std::weak_ptr set = library.symbol("sound.Stage1");
  EXPECT_FALSE(set.expired());
  clip.reset();
  EXPECT_TRUE(set.expired());

  EXPECT_EQ(library.picture("absent"), nullptr);
  // The part before the dot names the file and the rest the symbol. Case matters: sound.stage1 is
  // not found although sound.Stage1 exists.
  for (const auto& [name, message] : {std::pair("sound.stage1", "sound.stage1"),
                                      {"short.A", "short.clips: damaged"},
                                      {"flipped.A", "flipped.clips: damaged"},
                                      {"gone.A", "gone.clips: missing"}})
    EXPECT_THAT([&] { library.symbol(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}
