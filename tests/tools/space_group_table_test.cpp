// The space-group table: seven crystal systems as runs of the 230 symbols in
// the order of their numbers, each symbol once, written the way the engine
// reads them.
#include "tools/core/space_groups.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quarnel;

TEST(SpaceGroupTable, SystemsSplitTheTableIntoRunsOfTheirSizes) {
  struct Expected {
    const char* name;
    int count;
    const char* firstSymbol;
    const char* lastSymbol;
  };
  const Expected expected[] = {
      {"Triclinic", 2, "P 1", "P -1"},          {"Monoclinic", 13, "P 2", "C 2/C"},
      {"Orthorhombic", 59, "P 2 2 2", "I M M A"}, {"Tetragonal", 68, "P 4", "I 41/A C D"},
      {"Trigonal", 25, "P 3", "R -3 C"},        {"Hexagonal", 27, "P 6", "P 63/M M C"},
      {"Cubic", 36, "P 2 3", "I A 3 D"},
  };
  ASSERT_EQ(crystalSystems().size(), std::size(expected));
  ASSERT_EQ(spaceGroupSymbols().size(), 230u);
  std::size_t total = 0;
  for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(crystalSystems()[i].name, expected[i].name);
    const auto symbols = spaceGroupsOfSystem(i);
    ASSERT_EQ(symbols.size(), static_cast<std::size_t>(expected[i].count));
    EXPECT_EQ(symbols.front(), expected[i].firstSymbol);
    EXPECT_EQ(symbols.back(), expected[i].lastSymbol);
    // The run is the table's own stretch, following the previous one.
    EXPECT_EQ(symbols.data(), spaceGroupSymbols().data() + total);
    total += symbols.size();
  }
  EXPECT_EQ(total, 230u);
  EXPECT_TRUE(spaceGroupsOfSystem(-1).empty());
  EXPECT_TRUE(spaceGroupsOfSystem(7).empty());
}

TEST(SpaceGroupTable, NoSymbolStandsTwice) {
  std::set<std::string_view> seen;
  for (std::string_view symbol : spaceGroupSymbols())
    EXPECT_TRUE(seen.insert(symbol).second) << std::string(symbol);
  EXPECT_EQ(seen.size(), 230u);
}

TEST(SpaceGroupTable, SymbolsStandAtTheirNumbers) {
  const std::pair<int, const char*> places[] = {
      {1, "P 1"},         {2, "P -1"},       {14, "P 21/C"},     {15, "C 2/C"},
      {19, "P 21 21 21"}, {39, "A B M 2"},   {41, "A B A 2"},    {62, "P N M A"},
      {64, "C M C A"},    {67, "C M M A"},   {68, "C C C A"},    {88, "I 41/A"},
      {111, "P -4 2 M"},  {115, "I -4 M 2"}, {119, "P -4 M 2"},  {141, "I 41/A M D"},
      {148, "R -3"},      {167, "R -3 C"},   {176, "P 63/M"},    {194, "P 63/M M C"},
      {200, "P M 3"},     {221, "P M 3 M"},  {225, "F M 3 M"},   {227, "F D 3 M"},
      {230, "I A 3 D"},
  };
  for (const auto& [number, symbol] : places)
    EXPECT_EQ(spaceGroupSymbols()[static_cast<std::size_t>(number - 1)], symbol) << number;
}

TEST(SpaceGroupTable, EverySymbolIsUpperCaseWithSingleBlanksAfterItsLattice) {
  for (std::string_view symbol : spaceGroupSymbols()) {
    SCOPED_TRACE(std::string(symbol));
    ASSERT_GE(symbol.size(), 3u);
    EXPECT_NE(std::string_view("PABCFIR").find(symbol[0]), std::string_view::npos);
    EXPECT_EQ(symbol[1], ' ');
    EXPECT_NE(symbol.back(), ' ');
    EXPECT_EQ(symbol.find("  "), std::string_view::npos);
    for (char c : symbol) {
      const bool allowed = (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '6') || c == ' ' ||
                           c == '-' || c == '/';
      EXPECT_TRUE(allowed) << c;
    }
    // A mirror or glide plane follows "/" directly; a bar stands before a digit.
    for (std::size_t i = 0; i < symbol.size(); ++i) {
      const char next = i + 1 < symbol.size() ? symbol[i + 1] : ' ';
      if (symbol[i] == '/') {
        EXPECT_TRUE(next >= 'A' && next <= 'Z');
      }
      if (symbol[i] == '-') {
        EXPECT_TRUE(next >= '1' && next <= '6');
      }
    }
  }
}
