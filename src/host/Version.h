#pragma once

#include <string>

namespace host {

/// The program's version, such as "1.2.0".
std::string Version();

}  // namespace host
