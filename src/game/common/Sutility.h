#pragma once

#include "engine/Image.h"

namespace game::Sutility {

/// Turns the data files' line-break markers, "@" and "＠", into CR.
std::string kaigyo_henkan(std::string text);
/// A grey copy. None gives none.
engine::ImagePtr grayscale_filter(const engine::ImagePtr& source);

} // namespace game::Sutility
