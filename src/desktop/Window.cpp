/*
 * Owns the SDL window, its renderer and the canvas that the host draws on, either on the desktop
 * or hidden for reading pictures back. The same fitting of the visible area into the window serves
 * drawing and touches, so a touch lands on what is seen there. Positions from the mouse pass
 * through fractions of the window, because mouse units and renderer pixels can differ in size.
 */
#include "desktop/Window.h"

#include "desktop/Host.h"

#include <SDL.h>

namespace desktop {
namespace {

constexpr engine::Color barColor = 0xff4a3328;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void startVideo() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

} // namespace

std::unique_ptr<Window> Window::open(int screenWidth, int screenHeight) {
  // The mouse is our finger already; SDL need not imitate the one with the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Has to follow the hints, since SDL picks its video driver here. The check below lets the
  // offscreen driver through if a hint or the environment asked for a driver by name.
  startVideo();
  // Without a display SDL falls back on drawing into memory, and the player would wait for a window for ever.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
    throw std::runtime_error("cannot open a display");

  constexpr int roomForTitleBar = 80;
  // Stands if SDL cannot tell the usable area.
  SDL_Rect desktop{0, 0, 1366, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Shrinks to fit but never enlarges. A 1080x2340 screen on 1366x768 leaves 688 for the height,
  // so the scale is about 0.294 and the window 318x688.
  const double scale =
      std::min({1.0, double(desktop.w) / screenWidth, double(desktop.h - roomForTitleBar) / screenHeight});
  return std::unique_ptr<Window>(new Window(int(std::lround(screenWidth * scale)),
                                            int(std::lround(screenHeight * scale)),
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

std::unique_ptr<Window> Window::offscreen(int width, int height) {
  // The override priority wins even over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Leaves interrupt and terminate signals to the process; SDL would turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  startVideo();
  return std::unique_ptr<Window>(new Window(width, height, SDL_WINDOW_HIDDEN));
}

Window::Window(int width, int height, unsigned flags) {
  window_ = SDL_CreateWindow("Kelvaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_, 100, 100);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) fail("cannot start the graphics driver");
  canvas_ = std::make_unique<engine::GpuCanvas>(renderer_);
}

Window::~Window() {
  // The canvas was made on the renderer, and the renderer on the window, so they go in the
  // opposite order.
  canvas_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Window::setIcon(const engine::Image& icon) {
  engine::Pixels pixels = icon.copyOfPixels();
  // SDL expects colours that are not multiplied by their alpha. The change is made to a copy, so
  // the icon itself stays as it was.
  for (engine::Color& color : pixels.data) color = engine::straightened(color);
  // The surface borrows the pixels instead of copying them, so they must live until it is freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

engine::PixelRect Window::pixelArea() const {
  engine::PixelRect area;
  SDL_GetRendererOutputSize(renderer_, &area.width, &area.height);
  return area;
}

void Window::draw(Host& host) {
  const engine::PixelRect area = pixelArea();
  const engine::Rect viewport = engine::fitInside(host.runtime().display.visibleArea(), area.exact());
  canvas_->drawFrame(area.width, area.height, barColor, [&] { host.draw(*canvas_, viewport); });
}

void Window::present() { SDL_RenderPresent(renderer_); }

// Call it after draw and before present, because SDL does not promise to keep the picture once it
// has been presented.
engine::Pixels Window::readPixels() const {
  engine::Pixels pixels(pixelArea().width, pixelArea().height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), pixels.width * 4) != 0)
    fail("cannot read the picture back");
  // Makes each pixel opaque whatever alpha the renderer left: 0x004a3328 becomes 0xff4a3328.
  for (engine::Color& color : pixels.data) color |= 0xff000000;
  return pixels;
}

// Goes from the fraction to renderer pixels, and from there through the inverse of the fitting
// used by draw.
engine::Point Window::toDisplay(engine::Point fraction, const engine::Rect& visibleArea) const {
  const engine::Rect area = pixelArea().exact();
  return engine::Matrix::fitting(engine::fitInside(visibleArea, area),
                                 visibleArea)(engine::Point{fraction.x * area.width, fraction.y * area.height});
}

engine::Point Window::fractionAt(int mouseX, int mouseY) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  // Aims at the middle of the mouse's unit. In a window 400 wide, x = 100 gives 0.25125, which is
  // pixel 201 if the renderer is 800 wide.
  return {(mouseX + 0.5) / width, (mouseY + 0.5) / height};
}

} // namespace desktop
