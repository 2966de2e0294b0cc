#include "converter/core/format_table.h"
#include "converter/core/scan.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(ScanRecord, StartValues) {
  const TScan s;
  EXPECT_TRUE(s.Counts.empty());
  EXPECT_EQ(s.StepTime, 1.0);
  EXPECT_EQ(s.AnodeNo, 3);
  EXPECT_EQ(s.Lambda1, 1.78896);
  EXPECT_FALSE(s.Alpha2Stripped);
  EXPECT_EQ(s.Alpha2Ratio, 0.5);
  EXPECT_EQ(s.HeaderFlag, 9999);
  EXPECT_EQ(s.Options, 0);
  EXPECT_TRUE(s.Sample.empty());
  EXPECT_TRUE(s.Site.empty());
  EXPECT_TRUE(s.User.empty());
  // Fields the record starts without: zero, so a writer never meets garbage.
  EXPECT_EQ(s.Lambda2, 0.0);
  EXPECT_EQ(s.KV, 0);
  EXPECT_EQ(s.MA, 0);
  EXPECT_EQ(s.ScanMode, 0);
  EXPECT_EQ(s.Day + s.Month + s.Year + s.Hour + s.Minute + s.Second, 0);
}

TEST(ScanRecord, CountsAllocateAndFree) {
  TScan s;
  s.allocateCounts(65535);
  EXPECT_EQ(s.Points, 65535);
  ASSERT_EQ(s.Counts.size(), 65535u);
  EXPECT_EQ(s.Counts.front(), 0.0f);
  EXPECT_TRUE(s.hasCounts());
  s.freeCounts();
  EXPECT_FALSE(s.hasCounts());
  EXPECT_EQ(s.Counts.capacity(), 0u);
  EXPECT_EQ(s.Points, 65535); // freeing keeps the point count
}

struct InputRow {
  const char* name;
  ReaderKind reader;
  int filter;
  FieldChoice countTime, anode, wavelength, alpha2, a2Ratio;
  bool cobalt;
  std::uint8_t set, clear;
};

TEST(FormatTables, InputListInOrder) {
  using F = FieldChoice;
  const F On = F::Enable, Off = F::Disable, Kept = F::Keep, IfA2 = F::EnableIfAlpha2;
  const InputRow expected[] = {
      {"Philips VAX RD", ReaderKind::PhilipsVaxRD, 1, Off, Off, Off, Off, Off, false, 0, 0},
      {"ASCII 2theta,I", ReaderKind::Ascii, 2, On, On, Kept, On, IfA2, true, 0, 0},
      {"DiffracPlus RAW", ReaderKind::DiffracPlusRaw, 3, Off, Off, Off, Off, Off, false, 0, 0},
      {"Philips PC RD", ReaderKind::PhilipsPcRD, 1, Off, Off, Off, Off, Off, false, 0, 1},
      {"Philips PC SD", ReaderKind::PhilipsPcRD, 4, Off, Off, Off, Off, Off, false, 1, 0},
      {"Sietronics CPI", ReaderKind::SietronicsCpi, 5, Off, Off, Off, On, On, false, 0, 0},
      {"GSAS", ReaderKind::Gsas, 2, On, On, Kept, On, IfA2, true, 0, 0},
      {"TARQ-based", ReaderKind::TarqData, 2, On, On, Kept, On, IfA2, true, 0, 0},
      {"ScanPI", ReaderKind::ScanPi, 6, On, On, Kept, On, IfA2, true, 0, 0},
      {"Diffrac-AT RAW", ReaderKind::DiffracAtRaw, 3, Off, Off, Off, Off, Off, false, 0, 0},
      {"Diffrac-V1 RAW", ReaderKind::DiffracV1Raw, 3, Off, Off, Off, Off, Off, false, 0, 0},
      {"Jade MDI", ReaderKind::JadeMdi, 7, Off, Off, Off, On, On, false, 0, 0},
      {"Bruker UXD", ReaderKind::BrukerUxd, 8, On, On, On, On, On, false, 0, 0},
  };
  static_assert(std::size(expected) == kInputFormatCount);
  for (int i = 0; i < kInputFormatCount; ++i) {
    SCOPED_TRACE(i);
    const InputFormat& f = kInputFormats[i];
    const InputRow& e = expected[i];
    EXPECT_EQ(f.name, e.name);
    EXPECT_EQ(f.reader, e.reader);
    EXPECT_EQ(f.filterIndex, e.filter);
    EXPECT_EQ(f.countTime, e.countTime);
    EXPECT_EQ(f.anode, e.anode);
    EXPECT_EQ(f.wavelength, e.wavelength);
    EXPECT_EQ(f.alpha2, e.alpha2);
    EXPECT_EQ(f.a2Ratio, e.a2Ratio);
    EXPECT_EQ(f.showCobalt, e.cobalt);
    EXPECT_EQ(f.optionsSet, e.set);
    EXPECT_EQ(f.optionsClear, e.clear);
  }
}

TEST(FormatTables, OutputListInOrder) {
  struct Row {
    const char* name;
    WriterKind writer;
    const char* extension;
    std::uint8_t set, clear;
  };
  const Row expected[] = {
      {"Philips VAX RD", WriterKind::PhilipsVaxRD, ".rd", 0, 0},
      {"ASCII 2theta,I", WriterKind::Ascii, ".dat", 0, 0},
      {"DiffracPlus RAW", WriterKind::DiffracPlusRaw, ".raw", 0, 0},
      {"Philips PC RD", WriterKind::PhilipsPcRD, ".rd", 0, 2},
      {"Philips PC SD", WriterKind::PhilipsPcRD, ".sd", 2, 0},
      {"Sietronics CPI", WriterKind::SietronicsCpi, ".cpi", 0, 0},
      {"GSAS", WriterKind::Gsas, ".dat", 0, 0},
      {"TARQ-type (10 col)", WriterKind::TarqData, ".dat", 0, 4},
      {"TARQ-type (8col)", WriterKind::TarqData, ".dat", 4, 0},
      {"ScanPI", WriterKind::ScanPi, ".int", 0, 0},
      {"Diffrac-AT RAW", WriterKind::DiffracAtRaw, ".raw", 0, 0},
      {"Diffrac-V1 RAW", WriterKind::DiffracV1Raw, ".raw", 0, 0},
      {"Jade MDI", WriterKind::JadeMdi, ".mdi", 0, 0},
      {"Bruker UXD", WriterKind::BrukerUxd, ".uxd", 0, 0},
  };
  static_assert(std::size(expected) == kOutputFormatCount);
  for (int i = 0; i < kOutputFormatCount; ++i) {
    SCOPED_TRACE(i);
    const OutputFormat& f = kOutputFormats[i];
    EXPECT_EQ(f.name, expected[i].name);
    EXPECT_EQ(f.writer, expected[i].writer);
    ASSERT_GE(f.extensionIndex, 0);
    ASSERT_LT(f.extensionIndex, 8);
    EXPECT_EQ(kExtensions[f.extensionIndex], expected[i].extension);
    EXPECT_EQ(f.optionsSet, expected[i].set);
    EXPECT_EQ(f.optionsClear, expected[i].clear);
  }
  EXPECT_EQ(kOutputFormats[kStartOutputIndex].writer, WriterKind::Ascii);
  EXPECT_EQ(kInputFormats[kStartInputIndex].reader, ReaderKind::PhilipsVaxRD);
}

TEST(FormatTables, FiltersAndExtensions) {
  std::string joined;
  for (const OpenFilter& f : kOpenFilters) {
    if (!joined.empty()) joined += '|';
    joined += std::string(f.description) + '|' + std::string(f.pattern);
  }
  EXPECT_EQ(joined, kOpenFilterText);
  EXPECT_EQ(kOpenFilterText,
            "Philips RD  (*.RD)|*.RD|ASCII files  (*.DAT)|*.DAT|DiffracPlus (*.RAW)|*.RAW|"
            "Philips SD (*.SD)|*.SD|Sietronics (*.CPI)|*.CPI|ScanPI (*.INT)|*.INT|"
            "Jade (*.MDI)|*.MDI|Bruker UXD (*.UXD)|*.UXD|All Files|*.*");
  const char* ext[] = {".rd", ".dat", ".raw", ".sd", ".cpi", ".int", ".mdi", ".uxd"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kExtensions[i], ext[i]);
}

// Choosing input SD then input RD clears the input bit again; input and output
// bits are independent, and the 8-column choice keeps ".dat".
TEST(FormatTables, OptionBitsCombine) {
  auto choose = [](std::uint8_t opts, std::uint8_t set, std::uint8_t clear) {
    return static_cast<std::uint8_t>((opts | set) & ~clear);
  };
  std::uint8_t opts = 0;
  opts = choose(opts, kInputFormats[4].optionsSet, kInputFormats[4].optionsClear);
  EXPECT_EQ(opts, kOptionInputSd);
  opts = choose(opts, kOutputFormats[3].optionsSet, kOutputFormats[3].optionsClear);
  EXPECT_EQ(opts, kOptionInputSd); // output RD leaves the input SD bit alone
  opts = choose(opts, kInputFormats[3].optionsSet, kInputFormats[3].optionsClear);
  EXPECT_EQ(opts, 0);
  opts = choose(opts, kOutputFormats[8].optionsSet, kOutputFormats[8].optionsClear);
  EXPECT_EQ(opts, kOptionTarq8Columns);
  EXPECT_EQ(kExtensions[kOutputFormats[8].extensionIndex], ".dat");
}

TEST(FormatTables, RegistrationByKind) {
  // Both Philips PC items share one reader: registering it once serves both.
  int calls = 0;
  registerReader(ReaderKind::PhilipsPcRD, [&calls](const QString&, TScan& s) {
    ++calls;
    return (s.Options & kOptionInputSd) != 0;
  });
  TScan scan;
  EXPECT_FALSE(readerForInput(3)(QStringLiteral("x.rd"), scan));
  scan.Options = kOptionInputSd;
  EXPECT_TRUE(readerForInput(4)(QStringLiteral("x.sd"), scan));
  EXPECT_EQ(calls, 2);

  registerWriter(WriterKind::TarqData, [](const QString& name, const TScan&) { return "bytes of " + name.toStdString(); });
  EXPECT_EQ(writerForOutput(8)(QStringLiteral("out.dat"), scan), "bytes of out.dat");
  EXPECT_THROW(readerForInput(13), std::out_of_range);
  EXPECT_THROW(writerForOutput(-1), std::out_of_range);

  registerReader(ReaderKind::PhilipsPcRD, nullptr);
  registerWriter(WriterKind::TarqData, nullptr);
  EXPECT_FALSE(readerForInput(4));
}

} // namespace
} // namespace morvane
