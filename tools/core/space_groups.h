#pragma once
// The 230 space groups in the order of their numbers in the International
// Tables for Crystallography, as Hermann-Mauguin short symbols in the form the
// refinement engine reads: upper case, lattice letter and every symmetry
// direction separated by one blank ("P 21/C", "P -4 2 M", "F M 3 M").
#include <array>
#include <span>
#include <string_view>

namespace quarnel {

struct CrystalSystem {
  std::string_view name; // "Triclinic", ...
  int first;             // place of its first symbol in the table (0-based)
  int count;             // number of its symbols
};

inline constexpr int kSpaceGroupCount = 230;
inline constexpr int kCrystalSystemCount = 7;

// All 230 symbols; index i holds space group number i + 1.
std::span<const std::string_view> spaceGroupSymbols();

// The seven crystal systems, triclinic to cubic, each a run of the table.
std::span<const CrystalSystem> crystalSystems();

// The symbols of crystal system `system` (0 triclinic ... 6 cubic) in table
// order; empty for any other index.
std::span<const std::string_view> spaceGroupsOfSystem(int system);

} // namespace quarnel
