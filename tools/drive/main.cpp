/*
 * Builds one Driver from the command line and feeds it a script or standard input. A script ends
 * at its first failure with exit code 1, whereas on standard input a failed command is only
 * answered and the next line is read.
 */
#include "drive/Commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  drive::Options options;
  std::string storage, settings, device = "desktop", screen = "640x1120", script;
  CLI::App app("Plays Kelvaro without a window. The commands are listed in docs/driver.md.", "kelvaro-drive");
  app.add_option("--storage", storage, "Keep saves here; without it the run has a fresh save")->type_name("DIR");
  app.add_option("--settings", settings, "Instead of settings.json beside the program")->type_name("FILE");
  app.add_option("--device", device, "desktop, android or ios");
  app.add_option("--screen", screen, "In pixels (640x1120)")->type_name("WxH");
  app.add_option("--seed", options.seed, "Of the game's random numbers")->type_name("N");
  app.add_option("script", script, "Without it, commands are read from standard input")->check(CLI::ExistingFile);

  try {
    app.parse(argc, argv);
    options.storage = storage;
    options.settings = desktop::loadSettings(settings);
    options.device = drive::deviceNamed(device);
    // Comes after deviceNamed(), whose result replaces the whole of options.device and would undo
    // the screen size.
    desktop::setScreen(options.device, screen);
    drive::Driver driver(options);

    if (std::ifstream file(script); !script.empty())
      drive::runScript(driver, file, script, std::cout);
    else
      for (std::string line; std::getline(std::cin, line);)
        if (const auto answer = drive::execute(driver, line); !answer.json.empty())
          std::cout << answer.json << std::endl;
  } catch (const CLI::Success& help) {
    // CLI11 reports --help by throwing Success, which is a std::exception as well, so this handler
    // has to stand first.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "kelvaro-drive: " << error.what() << "\n";
    return 1;
  }
}
