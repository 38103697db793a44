/*
 * Turns one line of text into calls on a Driver and at most one line of JSON. execute() cuts off
 * the comment, splits the rest at white space and looks the first word up in a table, which gives
 * the argument count and the function to run. That function adds its findings to an answer that
 * already says ok. A std::exception on the way becomes an answer with ok false, so the caller may
 * go on with the same driver. runScript() instead turns the first such answer back into an
 * exception.
 */
#include "drive/Commands.h"

#include "engine/TextField.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name.
struct Arguments {
  // Indexing is unchecked: it relies on execute() comparing the number of words with the table
  // before a command runs.
  std::vector<std::string> words;

  template <class Number = int>
  Number number(size_t index) const {
    std::istringstream in(words[index]);
    Number value{};
    // The whole word must be used up: "12x" read as an int stops at the x, short of the end, and
    // is refused, as is "1.5". A value too large for the type fails the extraction itself.
    if (!(in >> value) || !in.eof()) throw std::runtime_error("'" + words[index] + "' is not a number");
    return value;
  }
  template <class Number = int>
  Number count(size_t index) const {
    // Zero passes, so "step 0" is accepted and runs no frame.
    if (number<Number>(index) < 0) throw std::runtime_error("'" + words[index] + "' is negative");
    return number<Number>(index);
  }
  engine::Point point() const { return {number<double>(0), number<double>(1)}; }
  const std::string& operator[](size_t index) const { return words[index]; }
};

struct Command {
  size_t argumentCount;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*run)(Driver&, const Arguments&, Json& answer);
};

void describeClip(Driver& driver, const Arguments& arguments, Json& answer) {
  engine::DisplayObject& object = driver.find(arguments[0]);
  const engine::Clip* clip = object.asClip();
  // An object that is no clip is described as a single frame that is not playing.
  answer["frame"] = clip ? clip->currentFrame() : 1;
  answer["frames"] = clip ? clip->totalFrames() : 1;
  answer["playing"] = clip && clip->playing();
  answer["visible"] = object.visible();
  answer["x"] = object.displayPosition().x;
  answer["y"] = object.displayPosition().y;
  answer["width"] = object.displayBounds().width;
  answer["height"] = object.displayBounds().height;
  if (const auto* field = dynamic_cast<engine::TextField*>(&object)) answer["text"] = field->text();
}

void runUntilFrame(Driver& driver, const Arguments& arguments, Json&) {
  // "last" is turned into a number once, but the clip is looked up again before every frame. A
  // path that leads nowhere therefore throws at once, or as soon as it stops resolving, instead of
  // being waited for.
  const int frame = arguments[1] == "last" ? driver.clip(arguments[0]).totalFrames() : arguments.number(1);
  driver.runUntil([&] { return driver.clip(arguments[0]).at(frame); }, arguments[0] + " at frame " + arguments[1]);
}

template <class T>
Json orNull(const std::optional<T>& value) {
  // An absent value becomes JSON null, so its key still appears in the answer.
  return value ? Json(*value) : Json();
}

void describeState(Driver& driver, const Arguments&, Json& answer) {
  const State state = driver.state();
  answer["scene"] = orNull(state.scene);
  answer["stage"] = orNull(state.stage);
  answer["stars"] = state.stars;
  answer["slots"] = state.slots;
  answer["paused"] = state.paused;
  answer["overlays"] = state.overlays;
  answer["suspended"] = state.suspended;
  answer["tutorialEvent"] = state.tutorialEvent;
}

// The number is the exact count of words after the name. For "film" the file comes first: "film
// out.png 100 10" runs 100 frames and keeps every tenth, which makes ten pictures.
const std::map<std::string, Command> commands = {
    {"step", {1, [](Driver& d, const Arguments& a, Json&) { d.step(a.count(0)); }}},
    {"down", {2, [](Driver& d, const Arguments& a, Json&) { d.down(a.point()); }}},
    {"move", {2, [](Driver& d, const Arguments& a, Json&) { d.move(a.point()); }}},
    {"up", {2, [](Driver& d, const Arguments& a, Json&) { d.up(a.point()); }}},
    {"hit", {2, [](Driver& d, const Arguments& a, Json& answer) { answer["path"] = orNull(d.hit(a.point())); }}},
    {"enter", {1, [](Driver& d, const Arguments& a, Json&) { d.enter(a.number(0)); }}},
    {"pick", {1, [](Driver& d, const Arguments& a, Json& answer) { answer["item"] = d.pick(a.number(0)); }}},
    {"drag", {2, [](Driver& d, const Arguments& a, Json& answer) { answer["accepted"] = d.drag(a.number(0), a[1]); }}},
    {"place", {2, [](Driver& d, const Arguments& a, Json&) { d.place(a.number(0), a[1]); }}},
    {"cleared", {0, [](Driver& d, const Arguments&, Json&) { d.cleared(); }}},
    {"state", {0, describeState}},
    {"tap", {1, [](Driver& d, const Arguments& a, Json&) { d.tap(a[0]); }}},
    {"until", {2, runUntilFrame}},
    {"clip", {1, describeClip}},
    {"sounds", {0, [](Driver& d, const Arguments&, Json& answer) { answer["names"] = d.sounds(); }}},
    {"shot", {1, [](Driver& d, const Arguments& a, Json&) { d.shot().writePng(a[0]); }}},
    {"film", {3, [](Driver& d, const Arguments& a, Json&) { d.film(a.count(1), a.count(2)).writePng(a[0]); }}},
    {"suspend", {0, [](Driver& d, const Arguments&, Json&) { d.host().setActive(false); }}},
    {"resume", {0, [](Driver& d, const Arguments&, Json&) { d.host().setActive(true); }}},
    {"away", {1, [](Driver& d, const Arguments& a, Json&) { d.away(a.count<double>(0)); }}},
};

// Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw. Error texts
// quote words of the script, and a throw while answering an error would escape from execute().
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace

Answer execute(Driver& driver, const std::string& line) {
  // Without a '#', find() gives npos and the whole line stays. A '#' inside a word cuts there too,
  // so no argument can contain one.
  std::istringstream in(line.substr(0, line.find('#')));
  std::string name;
  if (!(in >> name)) return {};
  // There is no quoting: a file name with a space counts as two words.
  const Arguments arguments{{std::istream_iterator<std::string>(in), {}}};
  try {
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("no command '" + name + "'");
    if (arguments.words.size() != command->second.argumentCount)
      throw std::runtime_error("'" + name + "' takes " + std::to_string(command->second.argumentCount) + " arguments");
    Json answer{{"ok", true}};
    command->second.run(driver, arguments, answer);
    return {true, oneLine(answer), {}};
  } catch (const std::exception& error) {
    // Whatever the command had already put in its answer is dropped here, but what it did to the
    // game stays done.
    return {false, oneLine({{"ok", false}, {"error", error.what()}}), error.what()};
  }
}

void runScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out) {
  int number = 0;
  // The count goes up before the line is read, so the first line is 1, and the result of getline
  // decides whether the loop goes on.
  for (std::string line; ++number, std::getline(script, line);) {
    const Answer answer = execute(driver, line);
    // Written before the throw below, so the failing line's answer is in the output too. std::endl
    // flushes, which lets a reader on a pipe see each answer at once.
    if (!answer.json.empty()) out << answer.json << std::endl;
    if (!answer.ok) throw std::runtime_error(name + ":" + std::to_string(number) + ": " + answer.error);
  }
}

} // namespace drive
