#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace drive {

struct Answer {
  bool ok = true;
  std::string json; ///< one line; empty for a line without a command
  std::string error;
};

/// Carries out one line of a script. The commands are listed in docs/driver.md.
Answer execute(Driver& driver, const std::string& line);

/// Carries out every line, writing the answers to `out`. The first failure throws "name:line: why".
void runScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out);

} // namespace drive
