#pragma once
// The X-ray tube anodes offered for the radiation of a refinement: their
// K-alpha1 and K-alpha2 wavelengths (Angstrom) and the monochromator
// coefficient the engine reads with them. The values are texts and are copied
// exactly as written: their numbers of decimals differ from row to row.
#include <span>
#include <string_view>

namespace quarnel {

struct AnodeWavelengths {
  std::string_view anode;        // "Cr", "Fe", ...
  std::string_view kAlpha1;
  std::string_view kAlpha2;
  std::string_view monochromator;
};

// Cr, Fe, Co, Cu, Mo, Ag in this order.
std::span<const AnodeWavelengths> anodeWavelengths();

} // namespace quarnel
