// Turns the Windows-1252 bytes the contest texts are held in into UTF-8 for the terminal.
#pragma once

#include <string>
#include <string_view>

namespace qm7 {

std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace qm7
