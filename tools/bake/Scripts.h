#pragma once

#include "bake/Value.h"
#include "engine/ClipData.h"

namespace bake {

/// The layer that `symbol` knows by that name, also one inside its groups.
const engine::Layer* findLayer(const engine::Symbol& symbol, const std::string& name,
                               const std::vector<engine::Symbol>& symbols);

/// The symbol at the end of a path such as `truck.dummy`; none for what is not a clip. Fails if there is no such child.
const engine::Symbol* follow(const engine::Symbol& start, const std::string& path, const Value& source,
                             const std::vector<engine::Symbol>& symbols);

/// Adds commands, such as "hitArea dummy; play 2", to a frame, checking every child and label that they name.
void addScript(engine::Symbol& symbol, int frame, const Value& script, const std::vector<engine::Symbol>& symbols);

/// Fails if the symbol's scripts can jump to one another without end.
void checkJumps(const engine::Symbol& symbol, const Value& definition);

} // namespace bake
