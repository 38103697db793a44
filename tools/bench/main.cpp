// Measures the game against its budgets, and names each figure that is over. The tour plays every walkthrough, so it
// keeps up with new stages by itself. Run from the repository's root; TMPDIR says which disk the saves go to.
#include "game/Main.h"
#include "bake/Sources.h"
#include "desktop/EventLoop.h"
#include "drive/Commands.h"
#include "game/shell/SceneController.h"
#include "game/stages/Stages.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <numeric>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;
const platform::DeviceFacts screen;

// One line of the closing table. `value` and `limit` are both in `unit`, and a value equal to its
// limit still passes.
struct Budget {
  std::string figure;
  double value, limit;
  std::string unit;
};
// Filled by measured() while the benchmarks run and read by main() afterwards, so a benchmark that
// was filtered out leaves no line.
std::vector<Budget> budgets;

/// Sets the counter, and has the figure weighed against its limit at the end.
void measured(benchmark::State& state, const std::string& counter, double value, const std::string& figure,
              double limit, const std::string& unit) {
  state.counters[counter] = value;
  budgets.push_back({figure, value, limit, unit});
}

double millisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double residentMegabytes() {
  double pages = 0;
  // The first field is the total size and the second the resident part, both in pages; the second
  // read overwrites the first.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  // Counts 4096 bytes to a page and a million to a megabyte: 25000 pages are 102.4 MB.
  return pages * 4096 / 1e6;
}

/// Milliseconds to draw, until the last pixel is really there.
double timeToDraw(desktop::Window& window, const std::function<void()>& draw) {
  const auto start = Stopwatch::now();
  draw();
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading back makes SDL carry out the queued drawing and wait for it. Without it the clock
  // would stop once the commands were handed over. One pixel is enough for that and costs little
  // to copy.
  SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  return millisecondsSince(start);
}

/// The median leaves out the rare long frame, which has a budget of its own.
struct Samples {
  std::vector<double> values;
  void add(double value) { values.push_back(value); }
  double mean() const { return std::reduce(values.begin(), values.end()) / double(values.size()); }
  // Needs at least one value. Of an even number it takes the upper of the two in the middle: 3 for
  // 1, 2, 3, 4.
  double median() const {
    auto sorted = values;
    std::ranges::sort(sorted);
    return sorted[sorted.size() / 2];
  }
};

// Keeps the first of equal values. Starting from 0, it ignores candidates that are zero or
// negative, and `where` then stays empty.
struct Worst {
  double value = 0;
  std::string where;
  void add(double candidate, const std::string& place) {
    if (candidate > value) value = candidate, where = place;
  }
};

/// Calls `measured` after each frame with the name of what is on screen and the frame's milliseconds.
void tour(drive::Driver& driver, const std::function<void(const std::string&, double)>& measured) {
  Stopwatch::time_point start;
  const auto begin = driver.onFrameBegin.connect([&] { start = Stopwatch::now(); });
  const auto end = driver.onFrameEnd.connect([&] {
    // Taken before the state is asked for, so that finding the name does not count as the frame's
    // time.
    const double spent = millisecondsSince(start);
    const drive::State state = driver.state();
    // The first that applies gives the name. A frame of stage 3 with an overlay open is booked
    // under the overlay, and under "stage 3" once that is closed.
    measured(driver.main().sceneController->curtainShown() ? "curtain"
             : !state.overlays.empty()                     ? state.overlays.front()
             : state.stage                                 ? "stage " + std::to_string(*state.stage)
                                                           : state.scene.value_or("splash"),
             spent);
  });

  constexpr int lookAround = 120;
  driver.runUntil([&] { return driver.state().scene == "StageSelectScene"; }, "the title to end");
  driver.step(lookAround);
  for (int stageNo = 1; stageNo <= game::finalStageNo; ++stageNo) {
    if (!game::stageExists(stageNo)) continue;
    const std::string name = "tests/walkthroughs/stage" + std::to_string(stageNo) + ".txt";
    std::ifstream script(name);
    // A stage without a walkthrough stops the tour, as skipping it would quietly leave its frames
    // out of the figures.
    if (!script) throw std::runtime_error(name + ": cannot be read");
    std::ostringstream answers;
    // The loop does not enter the stage itself; the script has to do that from the stage select,
    // where each round begins and ends.
    drive::runScript(driver, script, name, answers);
    driver.step(lookAround);
    driver.main().sceneController->toScene(game::SceneClass::StageSelectScene);
    driver.step(lookAround);
  }
  const auto tapAndWatch = [&](const std::string& path) {
    driver.tap(path);
    driver.step(lookAround);
  };
  driver.step(lookAround);
  // The tile can be tapped once pointOn finds a point for it. Until then the tour pages on, and
  // watches each page as it goes.
  const std::string finalTile = "stageSelectFinal.stageSelectButtonFinal";
  while (!driver.pointOn(driver.find(finalTile))) tapAndWatch("nextButton");
  driver.step(4 * lookAround); // the covers come off
  tapAndWatch(finalTile);
  driver.enter(1);
  tapAndWatch("hintButton");
  driver.enter(1);
  tapAndWatch("backButton");
  // Ending on the title lets the tour run again with the same driver, since it begins by waiting
  // for the stage select to follow.
  driver.main().sceneController->toScene(game::SceneClass::TitleScene);
  driver.step(lookAround / 2);
}

/// Each of these is one long measurement; what counts is its counters.
#define MEASUREMENT(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kSecond)

void report(benchmark::State& state, const std::map<std::string, Samples>& byScreen, const char* counter, double unit,
            const std::string& figure, double limit) {
  // `unit` is in milliseconds, like the samples. With 0.001 a median of 0.03 ms is reported as 30
  // microseconds; with a quad of 2 ms, a median of 5 ms is 2.5 quads.
  Worst busiest;
  for (const auto& [name, samples] : byScreen) {
    std::printf("  %-20s median %7.2f, mean %7.2f %s\n", name.c_str(), samples.median() / unit, samples.mean() / unit,
                counter);
    // The curtain's frames hold the scene starts, which have a budget of their own.
    if (name != "curtain") busiest.add(samples.median() / unit, name);
  }
  // The budget applies to the largest of the medians, not to an average over the screens.
  measured(state, counter, busiest.value, figure + ", " + busiest.where, limit, counter);
  state.SetLabel("busiest: " + busiest.where);
}

// First, while nothing is warm yet.
void launchToFirstPicture(benchmark::State& state) {
  for (auto _ : state) {
    // The processor time used since the process began, which covers loading and static
    // initialisation before main(). A benchmark run earlier would be counted in it too.
    const double loading = 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
    const auto start = Stopwatch::now();
    drive::Driver driver;
    driver.shot();
    measured(state, "ms", loading + millisecondsSince(start), "launch to the first picture", 500, "ms");
  }
}
// Benchmarks run in the order in which they are registered, so this has to stay the first one.
// With its iterations fixed at one, the library makes no trial runs, which would add budgets more
// than once.
MEASUREMENT(launchToFirstPicture);

void drawnTour(benchmark::State& state) {
  const auto window = desktop::Window::offscreen(screen.screenWidth, screen.screenHeight);
  engine::GpuCanvas canvas(window->renderer());
  // A single image the size of the screen. The time to draw it serves as the unit for drawing, so
  // that the limit follows the speed of the machine.
  const auto sheet = engine::Image::filled(screen.screenWidth, screen.screenHeight, 0xff808080);
  const auto drawQuad = [&] {
    canvas.drawFrame(sheet->width(), sheet->height(), 0, [&] { canvas.drawImage(sheet, sheet->pixelArea(), {}, {}); });
  };
  // Drawn once in advance, so that the first use of the renderer and the image is part of the
  // baseline below and not of the samples.
  timeToDraw(*window, drawQuad);
  // Gives freed heap memory back to the system; otherwise it would still count as resident.
  malloc_trim(0);
  const double emptyWindow = residentMegabytes();

  for (auto _ : state) {
    drive::Driver driver;
    std::map<std::string, Samples> drawing;
    Samples quad;
    Worst sceneStart, otherFrame, memory;
    int frames = 0;
    const auto measure = [&](const std::string& name, double running) {
      // A frame costs its running and its drawing together, as both have to fit before the next
      // one.
      const double drawn = running + timeToDraw(*window, [&] { window->draw(driver.host()); });
      drawing[name].add(drawn);
      (name == "curtain" || frames == 0 ? sceneStart : otherFrame)
          .add(drawn, name + ", " + std::to_string(int(running)) + " ms of it before drawing");
      memory.add(residentMegabytes() - emptyWindow, name);
      // Quads are timed in between the frames, so both see the machine in the same condition.
      // Frame 0 takes one, so there is a median even after a short tour.
      if (frames++ % 16 == 0) quad.add(timeToDraw(*window, drawQuad));
    };
    const auto megabytesAfterTour = [&] {
      // Both memory readings are thus taken with the samples of one tour in hand. It also means
      // that the drawing report covers the second tour, while the worst values and the quads span
      // both.
      drawing.clear();
      tour(driver, measure);
      // What the driver has noted down is not the game's growth.
      driver.sounds();
      // A fresh vector frees the old storage, whereas clear() would keep its capacity and show up
      // as growth.
      driver.system().traced = std::vector<std::string>();
      malloc_trim(0);
      return residentMegabytes();
    };
    // The first tour fills whatever is loaded once and kept. It needs a statement of its own,
    // because the order in which the two sides of a subtraction are evaluated is not fixed.
    const double afterFirst = megabytesAfterTour();
    // Resident memory wobbles by a few pages from one tour to the next.
    measured(state, "growthMB", megabytesAfterTour() - afterFirst, "growth over a second tour", 1, "MB");
    measured(state, "peakMB", memory.value, "memory, in " + memory.where, 150, "MB");
    state.counters["quadMs"] = quad.median();
    measured(state, "sceneStartMs", sceneStart.value, "scene start, " + sceneStart.where, 100, "ms");
    measured(state, "otherFrameMs", otherFrame.value, "other frame, " + otherFrame.where, 42, "ms");
    report(state, drawing, "quads", quad.median(), "drawing a frame", 3);
  }
}
MEASUREMENT(drawnTour);

// The final stage scales the 48 pictures of the places as it starts, and shows a new one every few seconds.
void finalStage(benchmark::State& state) {
  const auto window = desktop::Window::offscreen(screen.screenWidth, screen.screenHeight);
  malloc_trim(0);
  const double emptyWindow = residentMegabytes();
  for (auto _ : state) {
    drive::Driver driver;
    // Says which figure the frames go to: none while null, then the stage's start, then the quiz.
    // The handler below reads it on every frame, so it is switched between the driver's calls.
    Worst* counting = nullptr;
    Worst start, quiz, memory;
    Stopwatch::time_point began;
    int frame = 0;
    const auto begin = driver.onFrameBegin.connect([&] { began = Stopwatch::now(); });
    const auto end = driver.onFrameEnd.connect([&] {
      const double running = millisecondsSince(began);
      const double drawn = running + timeToDraw(*window, [&] { window->draw(driver.host()); });
      // Counted before the check, so the frame numbers in the report run from the launch and not
      // from the start of the stage.
      ++frame;
      if (!counting) return;
      counting->add(drawn, "frame " + std::to_string(frame) + ", " + std::to_string(int(running)) +
                               " ms of it before drawing");
      memory.add(residentMegabytes() - emptyWindow, "");
    });
    // What the stage select shows is uploaded by then, so that only the switch to the stage is measured.
    driver.runUntil([&] { return driver.state().scene == "StageSelectScene"; }, "the title to end");
    driver.step(48);
    counting = &start;
    // The script is named outright while the stage entered is finalStageNo, so the two have to
    // change together.
    const std::string name = "tests/walkthroughs/stage25.txt";
    std::ifstream script(name);
    std::string line;
    std::getline(script, line); // the comment
    // Both lines are skipped because the stage is entered by the call below, whose frames are
    // booked apart; the script then goes on from its third line.
    std::getline(script, line); // enter 25
    driver.enter(game::finalStageNo);
    counting = &quiz;
    std::ostringstream answers;
    drive::runScript(driver, script, name, answers);
    measured(state, "sceneStartMs", start.value, "final stage's start, " + start.where, 100, "ms");
    measured(state, "otherFrameMs", quiz.value, "final stage's other frame, " + quiz.where, 42, "ms");
    measured(state, "peakMB", memory.value, "memory in the final stage", 150, "MB");
  }
}
MEASUREMENT(finalStage);

void frameWithoutDrawing(benchmark::State& state) {
  for (auto _ : state) {
    drive::Driver driver;
    std::map<std::string, Samples> running;
    // There is no window here, so the times are those of the game's own work between the start and
    // the end of a frame.
    tour(driver, [&](const std::string& name, double spent) { running[name].add(spent); });
    report(state, running, "microseconds", 0.001, "running a frame", 40);
  }
}
MEASUREMENT(frameWithoutDrawing);

void suspendedLoop(benchmark::State& state) {
  // Declared first and therefore destroyed last, after the storage that uses its path.
  const drive::TemporaryDirectory saves;
  desktop::RealClock clock;
  desktop::DesktopStorage storage(saves.path());
  desktop::DesktopSystem system(1);
  desktop::Host host(clock, storage, system, screen, {});
  const auto window = desktop::Window::offscreen(screen.screenWidth, screen.screenHeight);
  host.setActive(false);

  // The first two seconds let the work of starting up die down, and the five after them are
  // measured.
  constexpr int settleMs = 2000, watchMs = 5000;
  std::clock_t before = 0;
  const auto settled = host.runtime().timers.after(settleMs, [&] { before = std::clock(); });
  // This is what ends run() below, so the measurement relies on timers still firing while the host
  // is inactive.
  const auto done = host.runtime().timers.after(settleMs + watchMs, [&] { system.exit(0); });
  for (auto _ : state) desktop::EventLoop(host, *window, system).run();
  // Processor time over elapsed time: 50 ms of work within the 5 s make 1 percent. The time of all
  // threads is counted.
  measured(state, "percentOfCore", 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC / (watchMs / 1000.0),
           "suspended, share of a core", 1, "%");
}
MEASUREMENT(suspendedLoop);

double megabytesIn(const fs::path& path) {
  double bytes = 0;
  // A single file such as the font is weighed directly, since a directory iterator cannot be
  // opened on it.
  if (fs::is_regular_file(path)) return double(fs::file_size(path)) / 1e6;
  for (const auto& entry : fs::recursive_directory_iterator(path))
    if (entry.is_regular_file()) bytes += double(entry.file_size());
  return bytes / 1e6;
}

/// What a player downloads. A stage weighs its clips and the pictures that its clip file makes.
void bakedSize(benchmark::State& state) {
  const fs::path baked = desktop::programDirectory() / "assets";
  for (auto _ : state) {
    const double total = megabytesIn(baked);
    for (const char* part : {"clips", "pictures", "font.ttf", "sounds"})
      state.counters[fs::path(part).stem().string() + "MB"] = megabytesIn(baked / part);

    // The source assets, found from the working directory, unlike the baked ones, which lie next
    // to the program.
    bake::Sources sources("assets");
    double stages = 0;
    int count = 0;
    for (int stageNo = 1; stageNo <= game::finalStageNo; ++stageNo) {
      if (!game::stageExists(stageNo)) continue;
      ++count;
      const std::string set = "stage" + std::to_string(stageNo);
      stages += megabytesIn(baked / "clips" / (set + ".clips"));
      // Asks for the names alone, so the pictures' definitions are not filled in. A clip file
      // without pictures adds nothing.
      for (const bake::Value& picture : sources.clipFile(set)["pictures"].keys())
        stages += megabytesIn(baked / "pictures" / (picture.text() + ".picture"));
    }
    const double stageAverage = stages / std::max(count, 1);
    state.counters["totalMB"] = total;
    measured(state, "notStageMB", total - stages, "baked, what is not a stage", 12, "MB");
    measured(state, "stageMB", stageAverage, "baked, a stage on average", 2, "MB");
    // Puts the average in place of the stages there are. With 20 MB in total, 6 of them for 6
    // stages, and 25 stages planned, that is 14 + 25 = 39 MB.
    measured(state, "allStagesMB", total - stages + game::finalStageNo * stageAverage,
             "baked, once all stages are there", 60, "MB");
  }
}
MEASUREMENT(bakedSize);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the library's own flags by now, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  int over = 0;
  std::printf("\nBudgets:\n");
  for (const Budget& budget : budgets) {
    const bool isOver = budget.value > budget.limit;
    over += isOver;
    std::printf("  %-4s %9.2f of %6.0f %-12s %s\n", isOver ? "OVER" : "", budget.value, budget.limit,
                budget.unit.c_str(), budget.figure.c_str());
  }
  // The second text has no place for the number, and printf ignores arguments beyond those its
  // format uses.
  std::printf(over ? "%d over budget\n" : "All within budget\n", over);
}
