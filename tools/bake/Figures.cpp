// A figure is a clip with a repertoire of poses. Code picks them by label (`poses`), or a timeline by frame (`acts`).
#include "bake/Compiler.h"

#include "bake/Motion.h"

namespace bake {
namespace {

/// Shows a pose from `first` to `last`, starting afresh at `first`.
void schedule(engine::Layer& pose, int first, int last, int frames) {
  pose.followsFrom = first;
  pose.poses.resize(size_t(frames), engine::Pose(pose.poses.front()));
  for (int frame = 1; frame <= frames; ++frame) pose.poses[size_t(frame - 1)].shown = frame >= first && frame <= last;
}

/// The user's scope with the figure's costume over it, for what is written inside a pose.
Scope costumed(Scope user, const Scope& costume) {
  std::vector<const Binding*> bindings;
  for (const Binding* binding = costume.get(); binding; binding = binding->outer.get()) bindings.push_back(binding);
  for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding)
    user = bake::bind(std::move(user), (*binding)->name, (*binding)->value);
  return user;
}

} // namespace

/// The layer for a choice: a name from the repertoire, {pose: name, ...} with changes, or a layer of its own.
Fields Compiler::choosePose(const Value& choice, const Definition& figure) const {
  if (choice.isMap()) checkKeys(choice, layerKeys + " pose start then");
  Fields layer =
      choice.isMap() ? choice.inScope(costumed(choice.scope(), figure.scope)).fields() : Fields{{"pose", choice}};
  const Value name = get(layer, "pose");
  if (!name) return layer;
  for (auto poses = figure.repertoire.rbegin(); poses != figure.repertoire.rend(); ++poses)
    if (const Value known = (*poses)[name.text()]) {
      checkKeys(known, layerKeys);
      layer.merge(known.fields());
      return layer;
    }
  name.fail("'" + figure.name + "' has no pose '" + name.text() + "'");
}

engine::Layer Compiler::compilePose(const Value& choice, const Definition& figure, Context context) {
  Fields fields = choosePose(choice, figure);
  context.source = choice;
  context.scope = figure.scope;
  // The choice's own `with` goes on top of the repertoire's, and both on top of the costume.
  const Value pose = get(fields, "pose");
  if (pose && choice["with"])
    for (const auto& [name, value] : get(choosePose(pose, figure), "with").fields())
      context.scope = bake::bind(context.scope, name, value);
  if (fields.contains("clip")) fields.erase("frames");

  auto layer = compileLayer(fields, Symbol{}, context);
  if (!layer) choice.fail("the pose has nothing to show");
  return *layer;
}

std::vector<engine::Layer> Compiler::layOutPoses(Symbol& symbol, const Definition& figure, const Context& context) {
  const Value poses = get(figure.fields, "poses");
  if (!poses && figure.repertoire.empty()) return {};
  if (!poses) return {compilePose(figure.repertoire.front().keys().at(0), figure, context)};

  // Each pose is followed by one frame that is never seen, whose script loops it or leads on.
  std::vector<Layer> layers;
  std::vector<std::pair<int, int>> spans;
  int next = 1;
  for (const auto& [label, choice] : poses.entries()) {
    const Layer& layer = layers.emplace_back(compilePose(choice, figure, context));
    const int cycle = layer.kind == Layer::Kind::Clip ? set_.symbols[size_t(layer.content)].frames : 1;
    const int length = int(choice["frames"].numberOr(cycle));
    const int start = int(choice["start"].numberOr(next));
    if (start < next) choice.fail("'" + label.text() + "' cannot start before frame " + std::to_string(next));
    next = symbol.labels[label.text()] = start;
    spans.emplace_back(next, next + length);
    next += length + 1;
  }
  symbol.frames = next - 1;

  size_t index = 0;
  for (const auto& [label, choice] : poses.entries()) {
    const auto [first, last] = spans[index];
    schedule(layers[index++], first, last, symbol.frames);
    const Value then = choice["then"];
    if (then && then.text() == "stop") symbol.scripts[last - 1].push_back({engine::Command::Verb::Stop, {}, 0, {}});
    symbol.scripts[last].push_back(
        {engine::Command::Verb::Play, {}, then && then.text() != "stop" ? frameOf(then, symbol) : first, {}});
  }
  return layers;
}

int Compiler::compileActs(const Value& acts, const Definition& figure, const Symbol& parent, const Context& context) {
  std::map<int, Value> byFrame;
  for (const auto& [frame, choice] : acts.entries()) byFrame[frameOf(frame, parent)] = choice;

  Symbol symbol = sameTimeline(parent);
  for (auto act = byFrame.begin(); act != byFrame.end(); ++act) {
    if (!act->second) continue;
    const int last = std::next(act) == byFrame.end() ? parent.frames : std::next(act)->first - 1;
    schedule(symbol.layers.emplace_back(compilePose(act->second, figure, context)), act->first, last, parent.frames);
  }
  addLayers(symbol, figure.layers, context);
  if (const Value dummy = get(figure.fields, "dummy")) addMarker(symbol, "dummy", dummy.rect());
  return store(std::move(symbol));
}

} // namespace bake
