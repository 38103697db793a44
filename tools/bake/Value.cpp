/*
 * Reads YAML text into a tree of nodes and turns pieces of that tree into numbers, points, colours
 * and lists on request. Node::parse stamps every node with its set, file and line, and a Value
 * pairs such a node with the parameters in force. Parameters are filled in when a Value is made,
 * so children, which become Values as they are asked for, are filled in later than their parent.
 * Nodes are shared and not altered after parsing; rewording makes a new one. Errors are thrown as
 * runtime_error, with the place in front where there is a node.
 */
#include "bake/Value.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <set>
#include <sstream>

namespace bake {
namespace {

std::shared_ptr<const Node> convert(const YAML::Node& yaml, const std::string& set, const std::string& file) {
  // yaml-cpp counts lines from 0, editors from 1. The kind stays Null for `~` and for a key
  // without a value.
  auto node = std::make_shared<Node>(Node{Node::Kind::Null, {}, {}, set, file, yaml.Mark().line + 1});
  if (yaml.IsScalar()) {
    node->kind = Node::Kind::Scalar;
    node->text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node->kind = Node::Kind::List;
    for (const auto& item : yaml) node->items.push_back(convert(item, set, file));
  } else if (yaml.IsMap()) {
    node->kind = Node::Kind::Map;
    std::set<std::string> seen;
    for (const auto& entry : yaml) {
      const auto key = convert(entry.first, set, file);
      // Keys are compared as written, before parameters are filled in, so `$a` and `$b` pass here
      // even if both turn out to be the same word.
      if (!seen.insert(key->text).second)
        throw std::runtime_error(file + ":" + std::to_string(key->line) + ": '" + key->text + "' is given twice");
      // Keys land on even indexes and their values right after them; keys(), entries() and
      // operator[] step by two on the strength of that.
      node->items.insert(node->items.end(), {key, convert(entry.second, set, file)});
    }
  }
  return node;
}

/// The four operations and brackets, over numbers and words.
class Sum {
public:
  // Holds references and a view into the source's text, so a Sum must not outlive the Value and
  // the Words it was given.
  Sum(const Value& source, const Words& words) : source_(source), words_(words), rest_(source.text()) {}

  double evaluate() {
    const double result = terms();
    // Text left over, as in "2 3", is an error, and so is a division by zero, which gives infinity
    // or NaN.
    if (!rest_.empty() || !std::isfinite(result)) fail();
    return result;
  }

private:
  // Works from left to right: "10 - 4 - 3" is 3. Products are taken whole by factors(), so "80 +
  // 120 * (3 - 1)" adds 240 to 80.
  double terms() {
    for (double sum = factors();;)
      if (take('+'))
        sum += factors();
      else if (take('-'))
        sum -= factors();
      else
        return sum;
  }
  double factors() {
    for (double product = atom();;)
      if (take('*'))
        product *= atom();
      else if (take('/'))
        product /= atom();
      else
        return product;
  }
  double atom() {
    if (take('-')) return -atom();
    if (take('(')) {
      const double inner = terms();
      if (!take(')')) fail();
      return inner;
    }
    // A word ends at an operator, a bracket or a space, so a label with a hyphen cannot be looked
    // up in one piece.
    const std::string word(rest_.substr(0, rest_.find_first_of("+-*/() ")));
    rest_.remove_prefix(word.size());
    double number = 0;
    const char* end = word.data() + word.size();
    // The number has to use up the whole word: "12b" stops at the b and is tried as a label
    // instead.
    if (!word.empty() && std::from_chars(word.data(), end, number).ptr == end) return number;
    if (const auto meaning = words_ ? words_(word) : std::nullopt) return *meaning;
    fail();
  }
  // Spaces are dropped even when the sign is not there. atom() relies on this to find its word at
  // the front, and evaluate() to ignore trailing spaces.
  bool take(char sign) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }
  [[noreturn]] void fail() const {
    source_.fail("'" + source_.text() + (words_ ? "' is neither a frame nor a label" : "' is not a number"));
  }

  const Value& source_;
  const Words& words_;
  std::string_view rest_;
};

} // namespace

std::shared_ptr<const Node> Node::parse(const std::string& yaml, const std::string& set, const std::string& file) {
  try {
    return convert(YAML::Load(yaml), set, file);
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
  }
}

Value::Value(std::shared_ptr<const Node> node, Scope scope) : node_(std::move(node)), scope_(std::move(scope)) {
  if (node_ && node_->text.find('$') != std::string::npos) fillIn();
}

// "$name" alone is that parameter, whatever it holds. Within a text, "$name" or "$(name)" is replaced by its text.
void Value::fillIn() {
  const std::string text = node_->text;
  std::string filled;
  Value place = *this;
  for (size_t at = 0; at < text.size();) {
    if (text[at] != '$') {
      filled += text[at++];
      continue;
    }
    // For a "$" at the very end this reads the string's terminating null, which is allowed; the
    // name is then empty and the lookup fails.
    const bool bracketed = text[at + 1] == '(';
    const size_t start = at + 1 + bracketed;
    size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const Value value = parameter(text.substr(start, end - start));
    end += bracketed;
    // An absent parameter makes the whole text absent, wherever it stands in it. A parameter that
    // is the whole text is taken over with its own node and scope, so it may be a list or a map.
    if (!value || (at == 0 && end >= text.size())) return void(*this = value);
    // A name that begins with a parameter belongs to whoever gave the parameter.
    if (at == 0) place = value;
    filled += value.text();
    at = end;
  }
  // Just the node is taken from `place`, which brings its set, file and line; the scope remains
  // this Value's own.
  node_ = place.reworded(filled).node_;
}

Value Value::parameter(const std::string& name) const {
  // Starts at the innermost binding, so the latest one of a name wins.
  for (const Binding* binding = scope_.get(); binding; binding = binding->outer.get())
    if (binding->name == name) return binding->value;
  fail("no parameter '" + name + "'");
}

Value Value::reworded(std::string text) const {
  // Copying does not go through the constructor that fills in, so a "$" in the new text stays as
  // it is. There must be a node to take the place from.
  Value result = *this;
  result.node_ =
      std::make_shared<Node>(Node{Node::Kind::Scalar, std::move(text), {}, node_->set, node_->file, node_->line});
  return result;
}

void Value::fail(const std::string& message) const {
  throw std::runtime_error(node_ ? node_->file + ":" + std::to_string(node_->line) + ": " + message : message);
}

const std::string& Value::text() const {
  if (!node_ || node_->kind != Node::Kind::Scalar) fail("expected a single value");
  return node_->text;
}

double Value::number(const Words& words) const { return Sum(*this, words).evaluate(); }

bool Value::flag() const {
  if (*this && text() != "true" && text() != "false") fail("'" + text() + "' is neither true nor false");
  return *this && text() == "true";
}

engine::Point Value::point() const {
  const auto parts = items();
  if (parts.size() != 2) fail("expected [x, y]");
  return {parts[0].number(), parts[1].number()};
}

engine::Rect Value::rect() const {
  const auto parts = items();
  if (parts.size() != 2 && parts.size() != 4) fail("expected [width, height] or [width, height, x, y]");
  const auto centre = parts.size() == 4 ? engine::Point{parts[2].number(), parts[3].number()} : engine::Point{};
  return engine::Rect::centred(centre, parts[0].number(), parts[1].number());
}

engine::Color Value::color() const {
  std::string digits = text().starts_with('#') ? text().substr(1) : "";
  // "#fa0" becomes "ffaa00", and then "ffaa00ff" with full opacity.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  engine::Color rgba = 0;
  if (digits.size() != 8 || std::from_chars(digits.data(), digits.data() + 8, rgba, 16).ptr != digits.data() + 8)
    fail("'" + text() + "' is not a colour");
  // Moves alpha from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
  return rgba >> 8 | rgba << 24;
}

// [1, [2, 3], ~] gives three items, since an absent one adds nothing. A map counts as one item.
std::vector<Value> Value::items() const {
  if (!isList()) return *this ? std::vector{*this} : std::vector<Value>{};
  std::vector<Value> result;
  for (const Value& row : rows())
    for (Value& inner : row.items()) result.push_back(std::move(inner));
  return result;
}

// Unlike items(), this keeps nested lists and absent rows, so positions match the file.
std::vector<Value> Value::rows() const {
  if (!isList()) return items();
  std::vector<Value> result;
  for (const auto& item : node_->items) result.emplace_back(item, scope_);
  return result;
}

std::vector<Value> Value::keys() const {
  if (!*this) return {};
  if (!isMap()) fail("expected {key: value}");
  std::vector<Value> result;
  for (size_t i = 0; i < node_->items.size(); i += 2) result.emplace_back(node_->items[i], scope_);
  return result;
}

std::vector<std::pair<Value, Value>> Value::entries() const {
  std::vector<std::pair<Value, Value>> result;
  // The size of `result` is the index of the current key, so entries with an absent key may be
  // erased only after the loop.
  for (const Value& key : keys()) result.emplace_back(key, Value(node_->items[2 * result.size() + 1], scope_));
  std::erase_if(result, [](const auto& entry) { return !entry.first; });
  return result;
}

Fields Value::fields() const {
  Fields result;
  // Keys that become equal once filled in are not an error here; the last one wins.
  for (const auto& [key, value] : entries()) result[key.text()] = value;
  return result;
}

Value Value::operator[](std::string_view key) const {
  for (size_t i = 0; isMap() && i < node_->items.size(); i += 2)
    if (node_->items[i]->text == key) return {node_->items[i + 1], scope_};
  return {};
}

Scope bind(Scope scope, const std::string& name, Value value) {
  // The given scope is left as it was, so Values that hold it do not see the new binding.
  return std::make_shared<Binding>(Binding{name, std::move(value), std::move(scope)});
}

Value get(const Fields& fields, const std::string& key) {
  const auto found = fields.find(key);
  return found == fields.end() ? Value() : found->second;
}

void checkKeys(const Value& map, std::string_view allowed) {
  // The spaces around both sides make whole words match: "at" is not accepted because "path" is
  // allowed.
  const std::string padded = " " + std::string(allowed) + " ";
  for (const Value& key : map.keys())
    if (padded.find(" " + key.text() + " ") == padded.npos) key.fail("unknown key '" + key.text() + "'");
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);)
    if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

} // namespace bake
