#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// Arrays and vectors are live: every copy of the pointer sees a change of an element, and so does the next flush.
template <class Element>
using SharedVector = std::shared_ptr<std::vector<Element>>;
using IntVector = SharedVector<int>;
/// The element of a vector of texts, which may be null.
using NullableText = std::optional<std::string>;

/// What the save object can hold under a key. After a restart a number comes back as text, so read with `toInteger`.
class SaveValue {
public:
  using Undefined = std::monostate;
  template <class... Elements>
  using WithVectorsOf =
      std::variant<Undefined, std::nullptr_t, bool, int, unsigned, double, std::string, SharedVector<SaveValue>,
                   SharedVector<Elements>..., SharedVector<std::vector<Elements>>...>;
  using Variant = WithVectorsOf<int, NullableText, bool, double, unsigned>;

  SaveValue() = default;
  SaveValue(std::nullptr_t) : held_(std::in_place_type<std::nullptr_t>) {}
  SaveValue(bool value) : held_(value) {}
  SaveValue(int value) : held_(value) {}
  SaveValue(unsigned value) : held_(value) {}
  SaveValue(std::int64_t value) : held_(value == int(value) ? Variant(int(value)) : Variant(double(value))) {}
  SaveValue(double value) : held_(value) {}
  SaveValue(std::string value) : held_(std::move(value)) {}
  SaveValue(const char* value) : held_(std::string(value)) {}
  /// Shares the vector.
  template <class Element>
  SaveValue(SharedVector<Element> vector) : held_(vector ? Variant(std::move(vector)) : Variant()) {}
  /// A new vector; one of `SaveValue`s is a plain array.
  template <class Element>
  SaveValue(std::vector<Element> elements) : held_(std::make_shared<std::vector<Element>>(std::move(elements))) {}

  /// Null or undefined, which the store treats alike.
  bool isNothing() const { return is<Undefined>() || is<std::nullptr_t>(); }
  /// A plain array or a vector.
  bool isArray() const;
  template <class T>
  bool is() const {
    return std::holds_alternative<T>(held_);
  }
  /// None unless this is a vector of just that element.
  template <class Element>
  SharedVector<Element> vector() const {
    return is<SharedVector<Element>>() ? std::get<SharedVector<Element>>(held_) : nullptr;
  }
  const Variant& held() const { return held_; }

  /// Nothing and the empty text count as 0, a boolean as 0 or 1; what is no number gives NaN.
  double toNumber() const;
  /// The number, cut toward zero and wrapped to 32 bits; 0 for what is no number.
  int toInteger() const;
  /// Reals in their shortest form; the elements of an array joined with commas.
  std::string toText() const;
  /// A copy that shares nothing with this.
  SaveValue clone() const;
  /// Whether storing one in place of the other would change nothing. Scalars are compared loosely, so that 1 is the
  /// same as the "1" it was loaded as; arrays must agree in the kind and value of every element.
  bool sameAs(const SaveValue& other) const;

private:
  bool identicalTo(const SaveValue& other) const;

  Variant held_;
};

using SaveArray = std::vector<SaveValue>;
using SaveData = std::map<std::string, SaveValue>;

/// The elements of a plain array or a vector, each as a value; none for a scalar.
SaveArray elementsOf(const SaveValue& value);

} // namespace game
