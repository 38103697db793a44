#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces a file so that a crash or a power cut leaves the old content or the new, never a mixture.
/// Throws `std::filesystem::filesystem_error` if the new content is not safely in place.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
