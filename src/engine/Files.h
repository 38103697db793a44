#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Both throw an error that names the file.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace engine
