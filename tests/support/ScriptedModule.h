#pragma once

#include "drive/Driver.h"
#include "platform/NativeModule.h"

#include <sstream>

namespace support {

using Texts = std::vector<std::string>;

/// A native module that notes its calls, as "function argument argument", and answers as it is told.
struct ScriptedModule : platform::NativeModule {
  Value call(const std::string& function, const Arguments& arguments) override {
    std::ostringstream line;
    line << function;
    for (const Value& argument : arguments)
      std::visit(
          [&]<class T>(const T& value) {
            if constexpr (!std::is_same_v<T, std::monostate>) line << ' ' << value;
          },
          argument);
    calls.push_back(line.str());
    if (broken) throw std::runtime_error("out of order");
    return answers[line.str()];
  }
  void report(int what) const { onStatus("status", "{\"what\":" + std::to_string(what) + "}"); }
  /// The calls since this was last asked.
  Texts taken() { return std::exchange(calls, {}); }

  Texts calls;
  std::map<std::string, Value> answers; ///< by call, as noted
  bool broken = false;
};

/// Puts scripted modules in place of the desktop's, by module id.
inline desktop::Host::ChangeServices withModules(std::map<std::string, std::shared_ptr<ScriptedModule>> modules) {
  return [modules](platform::Services& services) {
    for (const auto& [id, module] : modules) services.modules[id] = module;
  };
}

} // namespace support
