// Reading a file and writing it again: the composition of a read document is
// read back to the same document and composed to the same text.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"

#include "qstring_print.h"
#include "samples.h"

#include <gtest/gtest.h>

namespace {

QByteArray fixture(const std::string& name) {
  const std::string bytes = qmtest::readFileBytes(qmtest::testDataDir() + "/icf/" + name);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray compose(const IcfDocument& d) {
  CodewordTable table;
  FillCodewordTable(d, table);
  return IcfBytes(ComposeIcf(d.globals, d.sample, table));
}

// Read, write, read, write: the two texts are byte for byte the same.
QByteArray firstWriteOfStableRoundTrip(const QByteArray& text) {
  const IcfDocument d1 = ParseIcf(text);
  const QByteArray w1 = compose(d1);
  const IcfDocument d2 = ParseIcf(w1);
  const QByteArray w2 = compose(d2);
  EXPECT_EQ(w2.toStdString(), w1.toStdString());
  EXPECT_FALSE(d2.olderLayout);
  EXPECT_EQ(d2.codewordRows, d1.codewordRows);
  return w1;
}

// Fixtures already in the engine's layout as the composition writes it: the
// first write gives the file back unchanged.
class ExactRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(ExactRoundTrip, WritesTheFileBack) {
  const QByteArray text = fixture(GetParam());
  EXPECT_EQ(firstWriteOfStableRoundTrip(text).toStdString(), text.toStdString());
  const IcfDocument d = ParseIcf(text);
  EXPECT_FALSE(d.olderLayout);
  EXPECT_TRUE(d.globals == ParseIcf(compose(d)).globals);
  // The same file with LF or CR line ends reads to the same document.
  for (const char* end : {"\n", "\r"}) {
    QByteArray other = text;
    other.replace("\r\n", end);
    EXPECT_EQ(compose(ParseIcf(other)).toStdString(), text.toStdString()) << "line end " << int(end[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExactRoundTrip,
                         testing::Values("no_phase.in", "points_regions.in", "model1.in",
                                         "model3.in", "job1_neutron_sets.in",
                                         "job2_xray_sets.in", "job3_neutron.in",
                                         "phase_no_atoms.in", "ipl.in", "two_phases.in",
                                         "ties_by_number.in"));

TEST(IcfRoundTrip, DecimalCommasAreWrittenWithPoints) {
  const QByteArray w1 = firstWriteOfStableRoundTrip(fixture("decimal_comma.in"));
  const QList<QByteArray> lines = w1.split('\n');
  EXPECT_EQ(lines[6].toStdString(), "  0.0100   .0000   .0000   .0000   .0000  1.0000   .0000 ZER DISP TRANS p "
                      "q r t\r");
  // x keeps its field: the comma became a point before the alignment.
  EXPECT_EQ(lines[13].toStdString(), "Na      1 NA     0.25000 0.00000 0.00000 1.00000 1.00000  LBL M NTYP x y z "
                       "B So\r");
  EXPECT_EQ(ParseIcf(w1).sample.fases[0].getScale(), "0.00139");
}

TEST(IcfRoundTrip, OlderLayoutsAreWrittenInTheEnginesLayout) {
  const QByteArray w1 = firstWriteOfStableRoundTrip(fixture("older_model2.in"));
  const IcfDocument d = ParseIcf(w1);
  const Fase& f = d.sample.fases[0];
  EXPECT_EQ(f.getAfqpa(), ".8765");
  EXPECT_EQ(f.getPrefDir3(), "1.00");
  EXPECT_EQ(f.getWtis(), "25.00");
  const QList<QByteArray> lines = w1.split('\n');
  // Model 2: no lines 9 and 10; P2 in the engine's columns.
  EXPECT_EQ(lines[10].toStdString(), "Old phase                                                PHASE NUMBER  1\r");
  EXPECT_EQ(lines[11].toStdString(), "   1   4  .8765  .00 .001.00  25.00                      #ATMS #FU AFQPA "
                      "PREFDIR\r");
  EXPECT_EQ(d.sample.fases[1].getScale(), ".139E-02");
  EXPECT_EQ(d.globals.backgroundPoints.size(), 2u);

  const QByteArray m3 = firstWriteOfStableRoundTrip(fixture("older_model3.in"));
  const QList<QByteArray> l3 = m3.split('\n');
  EXPECT_EQ(l3[2].toStdString(), "   0   0                                                 LINE 2.2\r");
  EXPECT_EQ(l3[9].toStdString(), "   .0000   .0000   .0000                                 AM MON1 MON2\r");
  EXPECT_EQ(l3[10].toStdString(), "     .00     .00     .00                                 CODEWORDS\r");
  EXPECT_EQ(l3[11].toStdString(), "      2.5      .00      .00      .00      .00      .00   BACKGROUND\r");
  EXPECT_EQ(l3[12].toStdString(), "    11.00      .00      .00      .00      .00      .00   CODEWORDS\r");
}

} // namespace
