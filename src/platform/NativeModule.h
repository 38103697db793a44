#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A piece of a phone package, such as an advert network's, that is called by function name.
class NativeModule {
public:
  /// Nothing, or a plain value. Raw bytes travel as a text.
  using Value = std::variant<std::monostate, bool, int, double, std::string>;
  using Arguments = std::vector<Value>;

  virtual ~NativeModule() = default;
  /// Returns at once, or throws a `std::exception`.
  virtual Value call(const std::string& function, const Arguments& arguments) = 0;

  /// How the module reports what happens later: between frames, never from inside `call`.
  std::function<void(const std::string& code, const std::string& level)> onStatus;
};

} // namespace platform
