/*
 * Turns script sentences into commands and checks them against the symbol as it stands.
 * `addScript` splits the text and `parse` resolves each target through `follow`, which steps from
 * clip to clip by `findLayer`. Layers and labels therefore have to be in place before a script
 * that names them is added, and `checkJumps` covers only the scripts added before it runs.
 */
#include "bake/Scripts.h"

#include "bake/Motion.h"

namespace bake {
namespace {

using engine::Command;
using engine::Layer;
using engine::Symbol;
using Verb = Command::Verb;

const std::map<std::string, Verb> verbs = {
    {"play", Verb::Play},       {"stop", Verb::Stop},     {"show", Verb::Show},    {"hide", Verb::Hide},
    {"hitArea", Verb::HitArea}, {"remove", Verb::Remove}, {"moveTo", Verb::MoveTo}};

/// "VERB ARGUMENTS" or "tell CHILDREN VERB ARGUMENTS". Show, hide, remove and hitArea take children as arguments.
std::vector<Command> parse(const std::string& sentence, const Symbol& symbol, const Value& source,
                           const std::vector<Symbol>& symbols) {
  const auto words = split(sentence, ' ');
  if (words.empty()) return {};
  const bool tell = words[0] == "tell";
  // After `tell`, the first word that is a verb ends the list of children, so a child named like a
  // verb cannot be told anything. "tell a b play 3" gives the targets a and b and the argument 3.
  const auto verb = tell ? std::ranges::find_if(words, [](auto& word) { return verbs.contains(word); }) : words.begin();
  if (verb == words.end() || !verbs.contains(*verb)) source.fail("no command '" + sentence + "'");

  Command command;
  command.verb = verbs.at(*verb);
  const bool jumps = command.verb == Verb::Play || command.verb == Verb::Stop, moves = command.verb == Verb::MoveTo;
  std::vector<std::string> targets(words.begin() + tell, verb), arguments(verb + 1, words.end());
  if (!jumps && !moves) targets.insert(targets.end(), arguments.begin(), arguments.end());
  if ((jumps && arguments.size() > 1) || (moves && arguments.size() != 2) ||
      (command.verb == Verb::HitArea && targets.size() != 1))
    source.fail("wrong number of words in '" + sentence + "'");
  if (moves) command.position = {source.reworded(arguments[0]).number(), source.reworded(arguments[1]).number()};
  // An empty target stands for the timeline that the script is on, and makes the loop below run
  // once.
  if (targets.empty()) targets.emplace_back();

  std::vector<Command> commands;
  for (const std::string& target : targets) {
    command.target = target;
    // Done for every verb, so a misspelt child fails here even if it is only to be hidden.
    const Symbol* timeline = follow(symbol, target, source, symbols);
    if (jumps && !timeline) source.fail("'" + target + "' has no frames");
    // The label is looked up in the target's timeline, not in that of the script.
    if (jumps && !arguments.empty()) command.frame = frameOf(source.reworded(arguments[0]), *timeline);
    commands.push_back(command);
  }
  return commands;
}

bool jumpsForEver(const Symbol& symbol, int frame, size_t depth) {
  if (!symbol.scripts.contains(frame)) return false;
  // A chain of jumps longer than the number of scripted frames must have come back to one of them.
  // If frame 2 plays 5 and 5 plays 2, depth 3 exceeds the 2 scripts. A jump to the frame itself is
  // not followed.
  return depth > symbol.scripts.size() || std::ranges::any_of(symbol.scripts.at(frame), [&](const Command& command) {
           return command.target.empty() && command.frame != frame && jumpsForEver(symbol, command.frame, depth + 1);
         });
}

} // namespace

const Symbol* follow(const Symbol& start, const std::string& path, const Value& source,
                     const std::vector<Symbol>& symbols) {
  const Symbol* symbol = &start;
  for (const std::string& name : split(path, '.')) {
    // Once a step has led to something that is not a clip, `symbol` is null and any further name
    // fails.
    const Layer* layer = symbol ? findLayer(*symbol, name, symbols) : nullptr;
    if (!layer) source.fail("no child '" + path + "' in '" + start.name + "'");
    symbol = layer->kind == Layer::Kind::Clip ? &symbols[size_t(layer->content)] : nullptr;
  }
  return symbol;
}

const Layer* findLayer(const Symbol& symbol, const std::string& name, const std::vector<Symbol>& symbols) {
  // Goes through the layers in order and into each group on the way, so the first match counts if
  // a name occurs twice.
  for (const Layer& layer : symbol.layers) {
    if (layer.name == name) return &layer;
    if (layer.isGroup)
      if (const Layer* inner = findLayer(symbols[size_t(layer.content)], name, symbols)) return inner;
  }
  return nullptr;
}

void addScript(Symbol& symbol, int frame, const Value& script, const std::vector<Symbol>& symbols) {
  for (const Value& line : script.items())
    for (const std::string& sentence : split(line.text(), ';'))
      for (Command& command : parse(sentence, symbol, line, symbols))
        symbol.scripts[frame].push_back(std::move(command));
}

void checkJumps(const Symbol& symbol, const Value& definition) {
  for (const auto& [frame, script] : symbol.scripts)
    if (jumpsForEver(symbol, frame, 0))
      definition.fail("the script of frame " + std::to_string(frame) + " in '" + symbol.name + "' jumps for ever");
}

} // namespace bake
