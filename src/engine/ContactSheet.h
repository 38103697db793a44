#pragma once

#include "engine/ClipData.h"

namespace engine {

/// Pictures of one size in rows, each under its caption, for looking at motion at a glance.
class ContactSheet {
public:
  explicit ContactSheet(std::shared_ptr<Typeface> typeface) : typeface_(std::move(typeface)) {}

  void add(std::string caption, ImagePtr picture) { cells_.emplace_back(std::move(caption), std::move(picture)); }
  /// Shrinks the pictures as far as it takes to stay within `width` pixels. With 0 columns the sheet is near square.
  Pixels compose(int columns = 0, int width = 1960) const;

private:
  std::shared_ptr<Typeface> typeface_;
  std::vector<std::pair<std::string, ImagePtr>> cells_;
};

} // namespace engine
