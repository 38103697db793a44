#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace bake {

/// Every character that the game may draw with its font: whatever the clip files and the tables say, what the code's
/// string literals hold, and printable ASCII for numbers, names and messages that are only known at run time.
std::set<char32_t> charactersShown(const std::filesystem::path& assets, const std::filesystem::path& code);

/// The characters of a C++ source's string literals, escapes worked out; comments and character literals are passed
/// over.
std::u32string stringLiterals(std::string_view source);

/// The font with only the glyphs of `characters`, and only what drawing them needs.
std::string cutFont(std::string_view font, const std::set<char32_t>& characters);

} // namespace bake
