#pragma once

#include "engine/GpuCanvas.h"

struct SDL_Window;

namespace desktop {

class Host;

/// A window with a GPU renderer, showing all of the game's display between plain bars.
class Window {
public:
  /// Opens in the shape of the device's screen, as large as the desktop allows.
  static std::unique_ptr<Window> open(int screenWidth, int screenHeight);
  /// Of exactly this size, and needing no display.
  static std::unique_ptr<Window> offscreen(int width, int height);
  Window(const Window&) = delete;
  ~Window();

  void setIcon(const engine::Image& icon);
  void draw(Host& host);
  void present();
  /// What was last drawn and is not yet presented.
  engine::Pixels readPixels() const;

  /// From a place in the window, 0 to 1 across and down, to display points.
  engine::Point toDisplay(engine::Point fraction, const engine::Rect& visibleArea) const;
  engine::Point fractionAt(int mouseX, int mouseY) const;
  SDL_Renderer* renderer() const { return renderer_; }

private:
  Window(int width, int height, unsigned flags);
  engine::PixelRect pixelArea() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::GpuCanvas> canvas_;
};

} // namespace desktop
