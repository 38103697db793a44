/*
 * Turns the command line into options, builds the game's host and window from them, and runs the
 * event loop, whose result becomes the exit code. Everything that play sets up is local to it, so
 * it is gone again before main shuts SDL down, after an exception too.
 */
#include "desktop/EventLoop.h"
#include "desktop/Speaker.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

namespace {

struct Options {
  std::string storage, settings, screen = "640x1120";
  bool trace = false;
};

platform::DeviceFacts describeDevice(const Options& options) {
  platform::DeviceFacts device;
  device.operatingSystem = SDL_GetPlatform();
  desktop::setScreen(device, options.screen);
  // The first entry is the language the user prefers. With no list, or no language in it, the
  // default of DeviceFacts stands.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales->language) device.language = locales->language;
    SDL_free(locales);
  }
  return device;
}

int play(const Options& options) {
  const platform::DeviceFacts device = describeDevice(options);
  desktop::RealClock clock;
  desktop::DesktopStorage storage(options.storage.empty() ? desktop::userDataDirectory().string() : options.storage);
  desktop::DesktopSystem system(std::random_device{}());
  if (options.trace) system.onTrace = [](const std::string& line) { std::cerr << line << "\n"; };

  // Locals are destroyed in reverse order, so the speaker, which is given the host's mixer, goes
  // before the host.
  desktop::Host host(clock, storage, system, device, desktop::loadSettings(options.settings));
  const auto window = desktop::Window::open(device.screenWidth, device.screenHeight);
  if (const auto icon = host.runtime().library.picture("icon")) window->setIcon(*icon);
  const desktop::Speaker speaker(host.runtime().mixer);
  return desktop::EventLoop(host, *window, system).run();
}

} // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Kelvaro: put a small town right again.", "kelvaro");
  app.add_option("--storage", options.storage, "Keep saves here instead of in your data folder")->type_name("DIR");
  app.add_option("--settings", options.settings, "Instead of settings.json beside the program")->type_name("FILE");
  app.add_option("--screen", options.screen, "The screen to lay the game out for (640x1120)")->type_name("WxH");
  app.add_flag("--trace", options.trace, "Write diagnostic lines to standard error");
  app.set_version_flag("--version", "Kelvaro " KELVARO_VERSION);

  int exitCode = 1;
  try {
    app.parse(argc, argv);
    exitCode = play(options);
  } catch (const CLI::Success& helpOrVersion) {
    // Requests for help or the version arrive as exceptions too; exit prints their text and gives
    // 0. Bad arguments fall through to the next handler and leave exitCode at 1.
    exitCode = app.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << "kelvaro: " << error.what() << "\n";
  }
  SDL_Quit();
  return exitCode;
}
