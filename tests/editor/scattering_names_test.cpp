#include <gtest/gtest.h>

#include "editor/core/scattering_names.h"

namespace {

using quarnel::CheckScatteringName;
using quarnel::scatteringTypeNames;

class ScatteringNames : public ::testing::Test {
protected:
  void SetUp() override {
    scatteringTypeNames.clear();
    quarnel::FillScatteringNames();
  }
};

TEST_F(ScatteringNames, ListHoldsTheEngineNamesInOrder) {
  ASSERT_EQ(scatteringTypeNames.size(), 208);
  EXPECT_EQ(scatteringTypeNames.first(), "H1");
  EXPECT_EQ(scatteringTypeNames.at(9), "CVAL");
  EXPECT_EQ(scatteringTypeNames.at(23), "SIV");
  EXPECT_EQ(scatteringTypeNames.at(206), "CF");
  EXPECT_EQ(scatteringTypeNames.last(), "O-2");
  EXPECT_EQ(scatteringTypeNames.removeDuplicates(), 0);
}

TEST_F(ScatteringNames, CheckEmptiesBlankNamesAndKeepsEveryOtherAsTyped) {
  const struct {
    const char* given;
    const char* stored;
  } cases[] = {
      {"", ""},          {"   ", ""},       {"\t \r", ""},  {"FE+2", "FE+2"},
      {" FE", " FE"},    {"FE ", "FE "},   {"fe", "fe"},   {"XX", "XX"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckScatteringName(QString::fromLatin1(c.given)), QString::fromLatin1(c.stored))
        << '"' << c.given << '"';
}

} // namespace
