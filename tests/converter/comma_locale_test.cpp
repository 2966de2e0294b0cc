// The data files always use "." whatever the user's locale. These tests run
// the codecs and text primitives with a locale whose decimal separator is ",".
#include "converter/core/codecs.h"
#include "converter/core/date_time.h"
#include "converter/core/text_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>

namespace morvane {
namespace {

class CommaPunct : public std::numpunct<char> {
protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Everything the converter writes into or reads from a file, in one run.
void expectPointNumbers() {
  EXPECT_EQ(formatReal(10.0, 7, 3), " 10.000");
  EXPECT_EQ(formatReal(1234567.891L, 0, 2), "1234567.89");
  EXPECT_EQ(formatReal(2.5L, 0, 0), "3");
  EXPECT_EQ(formatInteger(1234567, 0), "1234567");
  EXPECT_EQ(convertReal("1.78896").value, 1.78896);
  EXPECT_EQ(convertReal("1.78896").errorPos, 0);
  EXPECT_EQ(convertReal("1,5").errorPos, 2);
  EXPECT_EQ(convertInteger("1998").value, 1998);
  TextReader r("10.000 1234.5\r\n0.020 7\n");
  EXPECT_EQ(r.readReal(), 10.0);
  EXPECT_EQ(r.readReal(), 1234.5);
  EXPECT_EQ(r.readReal(), 0.02);
  EXPECT_EQ(r.readInteger(), 7);
  TextWriter w;
  w.real(0.5L, 0, 5).text(" ").real(80.0, 8, 3).lineEnd();
  EXPECT_EQ(w.bytes(), "0.50000   80.000\r\n");
  EXPECT_EQ(formatDateTime(1999, 5, 1, 12, 0, 0), "01-May-1999 12:00:00");
  EXPECT_EQ(EncodeSqrtCounts(43077.0f), 2076);
  EXPECT_EQ(EncodePcAngle(10.0 + 0.0025), 2000);
  EXPECT_EQ(EncodeVaxAngle(10.0 + 0.0025), -2001);
  EXPECT_EQ(VaxFloatToDouble(DoubleToVaxFloat(1.5)), 1.5);
}

// Always runs: a global C++ locale with "," as decimal separator. It shows in
// every stream that takes the global locale; the converter's texts must not.
TEST(CommaLocale, CustomNumpunctGlobalLocale) {
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  std::ostringstream probe;
  probe << 1.5;
  EXPECT_EQ(probe.str(), "1,5"); // the locale is in force
  expectPointNumbers();
  std::locale::global(saved);
}

// Runs where a comma locale is installed: the C library's own locale too.
TEST(CommaLocale, InstalledCLibraryLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                           "pt_BR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
      found = name;
      break;
    }
  }
  if (!found) {
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  expectPointNumbers();
  std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace morvane
