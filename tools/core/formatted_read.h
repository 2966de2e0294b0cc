#pragma once
// The formatted reads of the engine's text files (its listing, its plot file),
// from a position of a text like sscanf "%d" and "%lf" ("." as decimal point,
// whatever the locale). Each skips blanks and line ends first, advances `pos`
// past what it read and returns false (leaving `pos`) when no number stands
// there. Infinities and not-a-number texts are not numbers here.
#include <cstddef>
#include <string_view>

namespace quarnel {

bool scanInt(std::string_view text, std::size_t& pos, int& value);
bool scanReal(std::string_view text, std::size_t& pos, double& value);

} // namespace quarnel
