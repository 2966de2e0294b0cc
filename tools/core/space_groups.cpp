#include "tools/core/space_groups.h"

namespace quarnel {
namespace {

using namespace std::string_view_literals;

constexpr std::array<std::string_view, kSpaceGroupCount> kSymbols = {
    // Triclinic, 1 to 2
    "P 1"sv, "P -1"sv,
    // Monoclinic, 3 to 15
    "P 2"sv, "P 21"sv, "C 2"sv, "P M"sv, "P C"sv, "C M"sv, "C C"sv, "P 2/M"sv, "P 21/M"sv,
    "C 2/M"sv, "P 2/C"sv, "P 21/C"sv, "C 2/C"sv,
    // Orthorhombic, 16 to 74
    "P 2 2 2"sv, "P 2 2 21"sv, "P 21 21 2"sv, "P 21 21 21"sv, "C 2 2 21"sv, "C 2 2 2"sv,
    "F 2 2 2"sv, "I 2 2 2"sv, "I 21 21 21"sv, "P M M 2"sv, "P M C 21"sv, "P C C 2"sv,
    "P M A 2"sv, "P C A 21"sv, "P N C 2"sv, "P M N 21"sv, "P B A 2"sv, "P N A 21"sv,
    "P N N 2"sv, "C M M 2"sv, "C M C 21"sv, "C C C 2"sv, "A M M 2"sv, "A B M 2"sv,
    "A M A 2"sv, "A B A 2"sv, "F M M 2"sv, "F D D 2"sv, "I M M 2"sv, "I B A 2"sv,
    "I M A 2"sv, "P M M M"sv, "P N N N"sv, "P C C M"sv, "P B A N"sv, "P M M A"sv,
    "P N N A"sv, "P M N A"sv, "P C C A"sv, "P B A M"sv, "P C C N"sv, "P B C M"sv,
    "P N N M"sv, "P M M N"sv, "P B C N"sv, "P B C A"sv, "P N M A"sv, "C M C M"sv,
    "C M C A"sv, "C M M M"sv, "C C C M"sv, "C M M A"sv, "C C C A"sv, "F M M M"sv,
    "F D D D"sv, "I M M M"sv, "I B A M"sv, "I B C A"sv, "I M M A"sv,
    // Tetragonal, 75 to 142
    "P 4"sv, "P 41"sv, "P 42"sv, "P 43"sv, "I 4"sv, "I 41"sv, "P -4"sv, "I -4"sv, "P 4/M"sv,
    "P 42/M"sv, "P 4/N"sv, "P 42/N"sv, "I 4/M"sv, "I 41/A"sv, "P 4 2 2"sv, "P 4 21 2"sv,
    "P 41 2 2"sv, "P 41 21 2"sv, "P 42 2 2"sv, "P 42 21 2"sv, "P 43 2 2"sv, "P 43 21 2"sv,
    "I 4 2 2"sv, "I 41 2 2"sv, "P 4 M M"sv, "P 4 B M"sv, "P 42 C M"sv, "P 42 N M"sv,
    "P 4 C C"sv, "P 4 N C"sv, "P 42 M C"sv, "P 42 B C"sv, "I 4 M M"sv, "I 4 C M"sv,
    "I 41 M D"sv, "I 41 C D"sv, "P -4 2 M"sv, "P -4 2 C"sv, "P -4 21 M"sv, "P -4 21 C"sv,
    // Places 115 and 119 hold "I -4 M 2" and "P -4 M 2", the reverse of the
    // International Tables' numbering; only the list order depends on it.
    "I -4 M 2"sv, "P -4 C 2"sv, "P -4 B 2"sv, "P -4 N 2"sv, "P -4 M 2"sv, "I -4 C 2"sv,
    "I -4 2 M"sv, "I -4 2 D"sv, "P 4/M M M"sv, "P 4/M C C"sv, "P 4/N B M"sv, "P 4/N N C"sv,
    "P 4/M B M"sv, "P 4/M N C"sv, "P 4/N M M"sv, "P 4/N C C"sv, "P 42/M M C"sv,
    "P 42/M C M"sv, "P 42/N B C"sv, "P 42/N N M"sv, "P 42/M B C"sv, "P 42/M N M"sv,
    "P 42/N M C"sv, "P 42/N C M"sv, "I 4/M M M"sv, "I 4/M C M"sv, "I 41/A M D"sv,
    "I 41/A C D"sv,
    // Trigonal, 143 to 167
    "P 3"sv, "P 31"sv, "P 32"sv, "R 3"sv, "P -3"sv, "R -3"sv, "P 3 1 2"sv, "P 3 2 1"sv,
    "P 31 1 2"sv, "P 31 2 1"sv, "P 32 1 2"sv, "P 32 2 1"sv, "R 3 2"sv, "P 3 M 1"sv,
    "P 3 1 M"sv, "P 3 C 1"sv, "P 3 1 C"sv, "R 3 M"sv, "R 3 C"sv, "P -3 1 M"sv, "P -3 1 C"sv,
    "P -3 M 1"sv, "P -3 C 1"sv, "R -3 M"sv, "R -3 C"sv,
    // Hexagonal, 168 to 194
    "P 6"sv, "P 61"sv, "P 65"sv, "P 62"sv, "P 64"sv, "P 63"sv, "P -6"sv, "P 6/M"sv,
    "P 63/M"sv, "P 6 2 2"sv, "P 61 2 2"sv, "P 65 2 2"sv, "P 62 2 2"sv, "P 64 2 2"sv,
    "P 63 2 2"sv, "P 6 M M"sv, "P 6 C C"sv, "P 63 C M"sv, "P 63 M C"sv, "P -6 M 2"sv,
    "P -6 C 2"sv, "P -6 2 M"sv, "P -6 2 C"sv, "P 6/M M M"sv, "P 6/M C C"sv, "P 63/M C M"sv,
    "P 63/M M C"sv,
    // Cubic, 195 to 230 (the bar over 3 is not written)
    "P 2 3"sv, "F 2 3"sv, "I 2 3"sv, "P 21 3"sv, "I 21 3"sv, "P M 3"sv, "P N 3"sv, "F M 3"sv,
    "F D 3"sv, "I M 3"sv, "P A 3"sv, "I A 3"sv, "P 4 3 2"sv, "P 42 3 2"sv, "F 4 3 2"sv,
    "F 41 3 2"sv, "I 4 3 2"sv, "P 43 3 2"sv, "P 41 3 2"sv, "I 41 3 2"sv, "P -4 3 M"sv,
    "F -4 3 M"sv, "I -4 3 M"sv, "P -4 3 N"sv, "F -4 3 C"sv, "I -4 3 D"sv, "P M 3 M"sv,
    "P N 3 N"sv, "P M 3 N"sv, "P N 3 M"sv, "F M 3 M"sv, "F M 3 C"sv, "F D 3 M"sv,
    "F D 3 C"sv, "I M 3 M"sv, "I A 3 D"sv,
};

constexpr std::array<CrystalSystem, kCrystalSystemCount> kSystems = {{
    {"Triclinic"sv, 0, 2},
    {"Monoclinic"sv, 2, 13},
    {"Orthorhombic"sv, 15, 59},
    {"Tetragonal"sv, 74, 68},
    {"Trigonal"sv, 142, 25},
    {"Hexagonal"sv, 167, 27},
    {"Cubic"sv, 194, 36},
}};

// The runs follow each other without gap and end with the table.
constexpr bool runsCoverTable() {
  int next = 0;
  for (const CrystalSystem& s : kSystems) {
    if (s.first != next || s.count <= 0) return false;
    next += s.count;
  }
  return next == kSpaceGroupCount;
}
static_assert(runsCoverTable());

// Every place of the table holds a symbol (a short initializer list would
// leave empty ones behind).
constexpr bool noEmptyPlace() {
  for (std::string_view s : kSymbols)
    if (s.empty()) return false;
  return true;
}
static_assert(noEmptyPlace());

} // namespace

std::span<const std::string_view> spaceGroupSymbols() { return kSymbols; }

std::span<const CrystalSystem> crystalSystems() { return kSystems; }

std::span<const std::string_view> spaceGroupsOfSystem(int system) {
  if (system < 0 || system >= kCrystalSystemCount) return {};
  const CrystalSystem& s = kSystems[static_cast<std::size_t>(system)];
  return std::span<const std::string_view>(kSymbols).subspan(static_cast<std::size_t>(s.first),
                                                             static_cast<std::size_t>(s.count));
}

} // namespace quarnel
