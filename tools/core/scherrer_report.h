#pragma once
// The crystallite-size report made from a listing of the refinement engine:
// the listing's number of phases, cycles and wavelength, the cell of the last
// cycle the listing holds, and for each phase's reflection table (the engine
// prints them once, after its last cycle) one row per reflection with the
// Scherrer size D = lambda / (beta cos theta), its error, the
// Williamson-Hall ordinate beta cos theta / lambda, its error and sin theta.
// The instrumental width comes from the Caglioti function with U, V and W.
//
// Texts are bytes (Latin-1); the report ends every line with CR LF.
#include "tools/core/formatted_read.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// A listing that lacks what the report needs (a missing or unreadable header
// number, an unreadable cell or reflection row). The message names the line
// (1-based) where one is at fault; callers add the file's name.
class ScherrerListingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct CagliotiParameters {
  double U = 0;
  double V = 0;
  double W = 0;
};

struct ScherrerReport {
  std::string text; // the whole report, Latin-1 bytes
  // Reflections whose width is not larger than the instrumental width, so
  // that no real size follows: "row 3 of table 1 (line 57)". Their rows carry
  // "nan" for D, its error, the Williamson-Hall ordinate and its error.
  std::vector<std::string> rowsWithoutSize;
};

// Composes the report from the listing's bytes. Lines end with LF, CR LF or
// CR; a line longer than 254 bytes is taken as pieces of 254 bytes, each
// tested as a line of its own. Raises ScherrerListingError.
ScherrerReport composeScherrerReport(std::string_view listing, const CagliotiParameters& caglioti);

} // namespace quarnel
