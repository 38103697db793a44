#pragma once

#include "engine/TextField.h"

// Ways to tell others of the game. Only the share panels use any of them, and no screen opens those.
namespace game::MyUtil {

// Open the store's review page, and the share pages of the maker's server.
void _review();
void _line(const std::string& message);
void _fb(const std::string& message);

// Open another app.
void _line_kidou();
void _tw_kidou();
void _fb_kidou();
void _insta_kidou();

/// Fills the field with the app's title, the message if there is one, and the game's link.
void setShare(engine::TextField& field, const std::string& message);
/// To the clipboard.
void copyShare(const engine::TextField& field);

} // namespace game::MyUtil
