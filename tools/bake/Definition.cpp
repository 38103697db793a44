/*
 * Builds a clip by recursion through its `from` chain: the bottom template fills the definition
 * first, and each level on the way back lays its own fields on top, so the clip that was asked for
 * has the last word.
 */
#include "bake/Definition.h"

namespace bake {

Definition Definition::lookUp(Sources& sources, const Value& name, Fields arguments, Scope user, int depth) {
  constexpr int deepest = 32;
  if (depth > deepest) name.fail("'" + name.text() + "' is made from itself");
  const Value written = sources.symbol(name);
  checkKeys(written, std::string(clipKeys) + " params from with");

  const Value params = written["params"];
  Scope scope = params ? nullptr : std::move(user);
  // In order, so that a default may use the parameters before it.
  for (const Value& key : params.keys()) {
    // `extract` takes the argument out, so what is left over goes on to the template, or at the
    // bottom of the chain fails if the symbol declares `params`.
    const auto given = arguments.extract(key.text());
    scope = bake::bind(scope, key.text(), given ? given.mapped() : params.inScope(scope)[key.text()]);
  }

  Definition definition;
  if (const Value base = written.inScope(scope)["from"]) {
    // `merge` keeps keys that are already there: leftover arguments win over `with`.
    arguments.merge(written.inScope(scope)["with"].fields());
    definition = lookUp(sources, base, std::move(arguments), scope, depth + 1);
  } else {
    for (const auto& [key, value] : arguments) {
      if (params) value.fail("'" + name.text() + "' has no parameter '" + key + "'");
      scope = bake::bind(scope, key, value);
    }
    definition.scope = scope;
  }
  definition.name = name.text();
  definition.source = written;
  definition.add(written.inScope(scope).fields());
  return definition;
}

void Definition::add(const Fields& more) {
  const std::map<std::string, std::vector<Value>*> lists = {
      {"layers", &layers}, {"labels", &labels}, {"scripts", &scripts}, {"stops", &stops}, {"repertoire", &repertoire}};
  for (const auto& [key, value] : more)
    if (lists.contains(key))
      for (const Value& item : value.items()) lists.at(key)->push_back(item);
    else
      fields[key] = value;
}

} // namespace bake
