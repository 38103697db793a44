/*
 * Compiles definitions into the symbols of one set, which refer to each other and to drawings by
 * index. Compiler::compile builds a symbol and Compiler::addLayers its layers;
 * Compiler::compileLayer places one layer and fills it through setContent or setWrapped, which
 * come back to these for whatever lies inside. Finished symbols pass through Compiler::store,
 * inner ones before those that hold them, and wanted drawings gather in a list. Compiler::finish
 * comes last: it has the atlas render that list and gives the set away.
 */
#include "bake/Compiler.h"

#include "bake/Motion.h"
#include "bake/Scripts.h"

namespace bake {
namespace {

using engine::Command;
using engine::Layer;
using engine::Pose;
using engine::Symbol;

const std::string placeKeys = "name at x y scale scaleX scaleY rotate alpha flip shown mask isMask detail arrive";
const std::string motionKeys = "keys path wave spin ease pivot offset";
const std::string contentKeys =
    "art optional color fill box text size align width top outline outlineColor lineHeight clip with acts group sync "
    "line sag length";

// A key with an empty value is kept too, which lets setContent tell a parameter left out from a
// key that was never written.
Fields only(const Fields& fields, std::string_view keys) {
  Fields chosen;
  for (const std::string& key : split(std::string(keys), ' '))
    if (fields.contains(key)) chosen[key] = fields.at(key);
  return chosen;
}

/// The scopes in which a layer or a map of scripts is read: one, or one for each turn of its `each`.
std::vector<Scope> turnsOf(const Value& layer) {
  const Value each = layer["each"];
  if (!each) return {layer.scope()};
  const bool counted = !each.isList() && !each.isMap();
  // A number stands for that many empty items, and a negative one for none: 3 gives three scopes,
  // with i from 1 to 3. Without items there is no scope, and the layer or map is dropped.
  const auto items = counted ? std::vector<Value>(size_t(std::max(each.number(), 0.0))) : each.rows();
  std::vector<Scope> scopes;
  for (const Value& item : items) {
    Scope scope = bake::bind(layer.scope(), "i", each.reworded(std::to_string(scopes.size() + 1)));
    if (!item.isMap())
      scope = bake::bind(scope, "it", item);
    else
      for (const auto& [name, value] : item.fields()) scope = bake::bind(scope, name, value);
    scopes.push_back(scope);
  }
  return scopes;
}

/// Something placed larger than it was drawn is baked finer, in a few steps so that copies can share a picture.
double detailOf(const Fields& fields) {
  if (const Value detail = get(fields, "detail")) return detail.number();
  const double scale = std::abs(get(fields, "scale").numberOr(1));
  // A scale of 1.2 stays at 1, 1.5 gives 1.5, 1.8 gives 2 and 2.6 gives 3. The sign is gone by
  // now, so a mirrored layer counts like a plain one.
  return scale < 1.3 ? 1 : scale < 1.8 ? 1.5 : std::round(scale);
}

void setText(Layer& layer, const Fields& fields) {
  using Align = engine::TextStyle::Align;
  static const std::map<std::string, std::pair<Align, double>> aligns = {
      {"left", {Align::Left, 0}}, {"centre", {Align::Centre, 0.5}}, {"right", {Align::Right, 1}}};
  const Value align = get(fields, "align");
  if (align && !aligns.contains(align.text())) align.fail("'" + align.text() + "' is not left, centre or right");
  const auto [alignment, share] = aligns.at(align ? align.text() : "centre");
  const auto colorOf = [&](const char* key) { return get(fields, key) ? get(fields, key).color() : 0xff4a3328; };
  const double width = get(fields, "width").numberOr(0);

  layer.kind = Layer::Kind::Text;
  layer.text = get(fields, "text").text();
  // The layer's origin lies at the edge or middle that the text is aligned to: a width of 200
  // reaches from 0 to 200 for left, from -100 to 100 for centre and from -200 to 0 for right.
  layer.box = {-width * share, 0, width, 0};
  layer.style = {.size = get(fields, "size").numberOr(24),
                 .color = colorOf("color"),
                 .align = alignment,
                 .middle = !get(fields, "top").flag(),
                 .wrap = width > 0,
                 .lineHeight = get(fields, "lineHeight").numberOr(1.3),
                 .outline = get(fields, "outline").numberOr(0),
                 .outlineColor = colorOf("outlineColor")};
}

/// Its ends are checked once the layers beside it are known.
void setLine(Layer& layer, const Fields& fields) {
  const Value ends = get(fields, "line");
  const auto rows = ends.rows();
  if (!ends.isList() || rows.size() != 2) ends.fail("a line runs between two ends: [child, child] or [[x, y], child]");
  const auto endOf = [](const Value& end) {
    return end.isList() ? engine::LineStyle::End{{}, end.point()} : engine::LineStyle::End{end.text(), {}};
  };
  engine::LineStyle& line = layer.line;
  line.from = endOf(rows[0]);
  line.to = endOf(rows[1]);
  line.width = get(fields, "width").numberOr(line.width);
  line.sag = get(fields, "sag").numberOr(line.sag);
  line.length = get(fields, "length").numberOr(line.length);
  line.outline = get(fields, "outline").numberOr(line.outline);
  if (const Value color = get(fields, "color")) line.color = color.color();
  if (const Value color = get(fields, "outlineColor")) line.outlineColor = color.color();
  layer.kind = Layer::Kind::Line;
}

} // namespace

// Has to stand below the three lists, as the strings of one file are built in the order of their
// definitions.
const std::string Compiler::layerKeys =
    placeKeys + " " + motionKeys + " " + contentKeys + " " + std::string(clipKeys) + " each loop";

Symbol sameTimeline(const Symbol& parent) { return {parent.name, parent.frames, parent.labels, {}, {}, {}, nullptr}; }

int Compiler::compileSymbol(const Value& name) {
  return compile(Definition::lookUp(sources_, name, {}, nullptr), {name, nullptr});
}

int Compiler::compileStill(const Fields& layer, const Value& source) {
  Symbol still;
  const auto compiled = compileLayer(layer, still, {source, nullptr});
  if (!compiled) source.fail("nothing to draw");
  still.layers.push_back(*compiled);
  return store(std::move(still));
}

engine::ClipSet Compiler::finish(Atlas& atlas) {
  // The atlas fills in the drawings in the order of this list, so the indices that layers already
  // hold stay right. Nothing can be compiled into the set afterwards, since it is moved away.
  atlas.build(drawings_, set_);
  return std::move(set_);
}

// The encoded bytes serve as the key, so a symbol that encodes like an earlier one gets that one's
// index. Symbols are only ever appended, which keeps indices valid, but references into the vector
// may not survive a call.
int Compiler::store(Symbol symbol) {
  const auto [entry, isNew] = symbolByBytes_.try_emplace(engine::encode(symbol), int(set_.symbols.size()));
  if (isNew) set_.symbols.push_back(std::move(symbol));
  return entry->second;
}

int Compiler::compile(const Definition& definition, const Context& context) {
  Symbol symbol;
  symbol.name = definition.name;
  symbol.frames = int(get(definition.fields, "frames").numberOr(1));
  if (symbol.frames < 1) definition.source.fail("'" + symbol.name + "' needs at least one frame");
  if (const Value glide = get(definition.fields, "glide")) symbol.glide = glideOf(glide);
  // This assigns the layers, so it must come before whatever appends to them. The labels follow
  // before the other layers and the scripts, which may name frames by them.
  symbol.layers = layOutPoses(symbol, definition, context);
  for (const Value& labels : definition.labels)
    for (const auto& [label, frame] : labels.entries()) symbol.labels[label.text()] = frameOf(frame, symbol);

  addLayers(symbol, definition.layers, context);
  if (const Value dummy = get(definition.fields, "dummy")) addMarker(symbol, "dummy", dummy.rect());
  if (const Value anchor = get(definition.fields, "dummy2"))
    addMarker(symbol, "dummy2", engine::Rect::centred(anchor.point(), 2, 2));
  // Moves every layer so that this point becomes 0, 0: with an origin of 10, 20 a pose at 15, 20
  // ends at 5, 0. It comes after the markers so that they move along.
  if (const Value origin = get(definition.fields, "origin"))
    for (Layer& layer : symbol.layers)
      for (Pose& pose : layer.poses) {
        pose.x -= origin.point().x;
        pose.y -= origin.point().y;
      }
  addScripts(symbol, definition);
  return store(std::move(symbol));
}

void Compiler::addScripts(Symbol& symbol, const Definition& definition) const {
  for (const Value& frame : definition.stops)
    addScript(symbol, frameOf(frame, symbol), frame.reworded("stop"), set_.symbols);
  // A map with an each is read once for every turn, its frames and scripts both in the scope of
  // that turn. The each itself is an entry of the same map and has to be passed over.
  for (const Value& scripts : definition.scripts)
    for (const Scope& scope : turnsOf(scripts))
      for (const auto& [frame, script] : scripts.inScope(scope).entries())
        if (frame.text() != "each") addScript(symbol, frameOf(frame, symbol), script, set_.symbols);
  addScript(symbol, 1, get(definition.fields, "setup"), set_.symbols);
  checkJumps(symbol, definition.source);
}

/// A hidden box with its origin in its middle. The one named "dummy" is also the clip's hit area.
void Compiler::addMarker(Symbol& symbol, const std::string& name, engine::Rect area) {
  Layer box;
  box.kind = Layer::Kind::Box;
  // An area at 10, 20 that measures 40 by 20 becomes a box from -20, -10 to 20, 10, placed at 30,
  // 30. Markers of one name and size can thus share a symbol.
  box.box = engine::Rect::centred({}, area.width, area.height);
  box.poses = {Pose{}};

  Layer marker;
  marker.kind = Layer::Kind::Clip;
  marker.name = name;
  marker.content = store({name, 1, {}, {}, {box}, {}, nullptr});
  marker.poses = {Pose{area.centre().x, area.centre().y}};
  symbol.layers.push_back(marker);
  // Goes before whatever frame 1 already runs.
  auto& script = symbol.scripts[1];
  script.insert(script.begin(), {name == "dummy" ? Command::Verb::HitArea : Command::Verb::Hide, name, 0, {}});
}

void Compiler::addLayers(Symbol& symbol, const std::vector<Value>& layers, const Context& context) {
  // Masks given by name wait until all layers are in, because they may name one that comes later.
  // The ends of lines wait for the same reason.
  std::vector<std::pair<size_t, Value>> masksByName;
  std::vector<Value> lines;
  const auto add = [&](const Value& written, bool asMask) {
    if (written["line"]) lines.push_back(written["line"]);
    checkKeys(written, layerKeys);
    Fields fields = written.fields();
    if (asMask) fields["isMask"] = written.reworded("true");
    auto layer = compileLayer(fields, symbol, {written, written.scope(), context.detail, context.depth});
    if (!layer) return false;
    if (!layer->name.empty() && findLayer(symbol, layer->name, set_.symbols))
      written.fail("'" + symbol.name + "' has two children named '" + layer->name + "'");
    symbol.layers.push_back(std::move(*layer));
    return true;
  };

  for (const Value& layer : layers)
    for (const Scope& scope : turnsOf(layer)) {
      const Value written = layer.inScope(scope), mask = written["mask"];
      const size_t index = symbol.layers.size();
      // A layer left without content takes its mask with it. A mask written in place is added
      // right behind its layer, so for a layer at index 3 it is at 4.
      if (!add(written, false) || !mask) continue;
      if (!mask.isMap())
        masksByName.emplace_back(index, mask);
      else if (add(mask, true))
        symbol.layers[index].mask = int(index + 1);
    }

  for (const Value& line : lines)
    for (const Value& end : line.rows())
      if (!end.isList()) follow(symbol, end.text(), end, set_.symbols);

  for (const auto& [index, name] : masksByName) {
    const auto mask = int(std::ranges::find(symbol.layers, name.text(), &Layer::name) - symbol.layers.begin());
    if (mask == int(symbol.layers.size())) name.fail("no layer '" + name.text() + "' beside this one");
    // Each layer can mask just one other, which is checked before the index is entered, or the
    // layer would find itself.
    if (std::ranges::count(symbol.layers, mask, &Layer::mask) > 0)
      name.fail("'" + name.text() + "' already masks another layer; put the two in a group");
    symbol.layers[index].mask = mask;
  }
}

// Takes the context by value, since the depth and detail changed here hold only for this layer and
// what lies in it. The answer is empty if a parameter left the layer without content.
std::optional<Layer> Compiler::compileLayer(const Fields& fields, const Symbol& parent, Context context) {
  constexpr int deepest = 40;
  if (++context.depth > deepest) context.source.fail("'" + parent.name + "' contains itself");
  // Details multiply on the way in: a layer of scale 1.5 inside a clip of scale 2 has its drawings
  // baked at 3.
  context.detail *= detailOf(fields);

  Layer layer;
  if (const Value name = get(fields, "name")) layer.name = name.text();
  layer.isMask = get(fields, "isMask").flag();
  if (const Value arrive = get(fields, "arrive")) layer.arrival = {arrivalOf(arrive)};
  // With `loop`, the motion runs on a timeline of its own, inside a clip that only stands in place.
  const bool loops = bool(get(fields, "loop"));
  layer.poses = posesOf(loops ? only(fields, placeKeys) : fields, parent);

  // Code knows its children as clips, so a drawing or a box that is more than decoration is wrapped in one.
  const bool plain = fields.contains("art") || fields.contains("box");
  const bool wrapped = loops || (plain && (!layer.name.empty() || layer.isMask || !only(fields, clipKeys).empty()));
  Fields content = fields;
  if (layer.isMask) content.try_emplace("color", context.source.reworded("#fff"));
  if (layer.name == "dummy" && fields.contains("box")) centreOnItsOrigin(layer, content);
  const bool present = wrapped ? setWrapped(layer, content, context) : setContent(layer, content, parent, context);
  return present ? std::optional(std::move(layer)) : std::nullopt;
}

/// A drop is judged where the `dummy` stands, so one drawn off its origin would take items beside where it is seen.
/// Like the `dummy` key's, its origin is moved to its middle.
void Compiler::centreOnItsOrigin(Layer& layer, Fields& fields) {
  const Value box = get(fields, "box");
  const engine::Rect area = box.rect();
  const engine::Point centre = area.centre();
  if (centre.x == 0 && centre.y == 0) return;
  // Each pose is moved to where it showed the middle of the box, turned and scaled as it is: for a
  // box from 0, 0 to 40, 20 and a pose at 100, 50 with scale 2, that is 140, 70.
  for (engine::Pose& pose : layer.poses) {
    const engine::Point moved = pose.matrix()(centre);
    pose.x = moved.x, pose.y = moved.y;
  }
  const std::string centred = "[" + std::to_string(area.width) + ", " + std::to_string(area.height) + "]";
  fields["box"] = Value(Node::parse(centred, box.set(), "dummy"), box.scope());
}

/// False if a parameter left the layer without content.
bool Compiler::setContent(Layer& layer, const Fields& fields, const Symbol& parent, const Context& context) {
  const Fields kinds = only(fields, "art box text group clip line");
  // Two kinds at once are an error. None is allowed for a layer that has a name or layers of its
  // own, which is then compiled as a clip.
  if (kinds.size() > 1 || (kinds.empty() && layer.name.empty() && !fields.contains("layers")))
    context.source.fail("a layer needs one of art, box, text, line, group, clip or layers");
  const auto [kind, value] = kinds.empty() ? Fields::value_type("clip", context.source) : *kinds.begin();
  if (!value) return false;

  if (kind == "art") return setDrawing(layer, fields, context);
  if (kind == "text") setText(layer, fields);
  if (kind == "line") setLine(layer, fields);
  if (kind == "clip") setClip(layer, fields, parent, context);
  if (kind == "box") {
    layer.kind = Layer::Kind::Box;
    layer.box = value.rect();
    if (const Value color = get(fields, "color")) layer.color = color.color();
  }
  if (kind == "group") {
    // The frames of a group are its parent's, so a timeline of its own would contradict them.
    if (!only(fields, clipKeys).empty()) context.source.fail("a group shares its parent's timeline; use `layers`");
    Symbol group = sameTimeline(parent);
    addLayers(group, value.items(), context);
    layer.kind = Layer::Kind::Clip;
    layer.content = store(std::move(group));
    // The group shows frame 1 when its parent does and keeps step from there.
    layer.followsFrom = 1;
    layer.isGroup = layer.name.empty();
  }
  return true;
}

bool Compiler::setDrawing(Layer& layer, const Fields& fields, const Context& context) {
  const Value name = get(fields, "art");
  const auto found = sources_.findDrawing(name);
  if (!found && get(fields, "optional").flag()) return false;
  if (!found) name.fail("no drawing '" + name.text() + "'");

  const auto paint = [&](const char* key) {
    const Value value = get(fields, key);
    // The result is dropped: the value is only read as a colour here, while the SVG gets the text
    // as it was written.
    if (value) value.color();
    return value ? value.text() : std::string();
  };
  const DrawingRequest request{found->first, found->second, paint("color"), paint("fill"),
                               engine::Image::fineDensity * context.detail};
  layer.kind = Layer::Kind::Drawing;
  // The same art in the same colours and detail is listed once, and its place in the list is what
  // the layer keeps. A different detail makes it another drawing.
  layer.content = int(std::ranges::find(drawings_, request) - drawings_.begin());
  if (layer.content == int(drawings_.size())) drawings_.push_back(request);
  return true;
}

bool Compiler::setWrapped(Layer& layer, const Fields& fields, const Context& context) {
  const Value loop = get(fields, "loop");
  // Art, boxes and groups have no timeline, so the clip keys go to the wrapper. Otherwise the clip
  // inside takes them itself, and the wrapper gets only the dummies.
  const bool ownsClipKeys = fields.contains("art") || fields.contains("box") || fields.contains("group");
  Definition wrapper{layer.name, context.source, context.scope, {}, {}, {}, {}, {}, {}};
  wrapper.add(only(fields, ownsClipKeys ? clipKeys : "dummy dummy2"));
  if (loop) wrapper.fields["frames"] = loop;
  // A copy, because compiling the content below can make the vector grow, and because a stored
  // symbol may already be in use elsewhere.
  Symbol symbol = set_.symbols[size_t(compile(wrapper, context))];

  // The place keys are left out, as the outer layer has applied them already; scale and detail
  // would otherwise count twice. The motion comes along only for a loop, where it runs over the
  // wrapper's frames.
  Fields content = only(fields, contentKeys + (loop ? " " + motionKeys : ""));
  if (!ownsClipKeys) content.merge(only(fields, "frames labels scripts stops layers origin repertoire poses glide"));
  const auto inner = compileLayer(content, symbol, context);
  if (!inner) return false;
  symbol.layers.insert(symbol.layers.begin(), *inner);
  // The content went in at the front, so the masks that point to a layer move up by one, 2 to 3,
  // while a negative index still means none.
  for (Layer& shifted : symbol.layers) shifted.mask += shifted.mask >= 0;
  layer.kind = Layer::Kind::Clip;
  layer.content = store(std::move(symbol));
  return true;
}

void Compiler::setClip(Layer& layer, const Fields& fields, const Symbol& parent, const Context& context) {
  // A clip written in place goes by its layer's name or else its parent's. With a clip key, this
  // is replaced by the definition of that name, read with the layer's parameters.
  Definition definition{
      layer.name.empty() ? parent.name : layer.name, context.source, context.scope, {}, {}, {}, {}, {}, {}};
  if (const Value name = get(fields, "clip"))
    definition = Definition::lookUp(sources_, name, get(fields, "with").fields(), context.scope);
  // What the layer itself writes is added to a looked-up definition too, so one use of a clip can
  // have a setup of its own.
  definition.add(only(fields, std::string(clipKeys) + " setup"));

  const Value acts = get(fields, "acts"), sync = get(fields, "sync");
  layer.kind = Layer::Kind::Clip;
  layer.content = acts ? compileActs(acts, definition, parent, context) : compile(definition, context);
  // Acts follow the parent from its first frame, whatever sync says. Otherwise sync names the
  // frame of the parent to follow from, and 0 leaves the clip on its own time.
  layer.followsFrom = acts ? 1 : sync ? frameOf(sync, parent) : 0;
}

} // namespace bake
