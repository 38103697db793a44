#pragma once

#include "bake/Atlas.h"
#include "bake/Definition.h"

namespace bake {

/// Turns definitions into the symbols of one set. The format is described in docs/clips.md.
class Compiler {
public:
  explicit Compiler(Sources& sources) : sources_(sources) {}

  /// Each answers the index of its symbol. Equal symbols are stored once.
  int compileSymbol(const Value& name);
  /// A clip of one frame that holds just this layer.
  int compileStill(const Fields& layer, const Value& source);

  engine::ClipSet finish(Atlas& atlas);

  static const std::string layerKeys;

private:
  /// What a layer takes from those around it.
  struct Context {
    Value source;
    Scope scope;
    double detail = 1; ///< how much larger than drawn it will be seen
    int depth = 0;
  };
  using Layer = engine::Layer;
  using Symbol = engine::Symbol;

  int compile(const Definition& definition, const Context& context);
  int store(Symbol symbol);
  void addScripts(Symbol& symbol, const Definition& definition) const;
  void addMarker(Symbol& symbol, const std::string& name, engine::Rect area);

  void addLayers(Symbol& symbol, const std::vector<Value>& layers, const Context& context);
  std::optional<Layer> compileLayer(const Fields& fields, const Symbol& parent, Context context);
  void centreOnItsOrigin(Layer& layer, Fields& fields);
  bool setContent(Layer& layer, const Fields& fields, const Symbol& parent, const Context& context);
  bool setDrawing(Layer& layer, const Fields& fields, const Context& context);
  bool setWrapped(Layer& layer, const Fields& fields, const Context& context);
  void setClip(Layer& layer, const Fields& fields, const Symbol& parent, const Context& context);

  // Figures.cpp
  Fields choosePose(const Value& choice, const Definition& figure) const;
  Layer compilePose(const Value& choice, const Definition& figure, Context context);
  std::vector<Layer> layOutPoses(Symbol& symbol, const Definition& figure, const Context& context);
  int compileActs(const Value& acts, const Definition& figure, const Symbol& parent, const Context& context);

  Sources& sources_;
  engine::ClipSet set_;
  std::map<std::string, int> symbolByBytes_;
  std::vector<DrawingRequest> drawings_;
};

/// A symbol with no layers yet and the frames and labels of `parent`, for a clip that follows it.
engine::Symbol sameTimeline(const engine::Symbol& parent);

} // namespace bake
