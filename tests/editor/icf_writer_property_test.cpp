// Randomly built documents and codeword tables, refined the way the refine
// boxes do it (rows appended with the next number, removed with the later
// rows renumbered, multipliers rewritten in place): the file must carry
// every parameter number from 1 to MAXS and no other.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

struct Key {
  int phase;
  int atom;
  QString name;
  QStringList fields; // what the row refines; no two rows share a field
};

class RandomDocument {
public:
  explicit RandomDocument(unsigned seed) : rng_(seed) {}

  void build() {
    g_.optnbckgd = pick(0, 3);
    if (g_.optnbckgd == 2) g_.backgroundPoints = {{"10.", "1."}, {"50.", "2."}, {"90.", "3."}};
    g_.optjobtyp = pick(0, 3);
    const int phases = pick(0, 3);
    for (int k = 0; k < phases; ++k) {
      Fase f(k + 1);
      const int atoms = pick(0, 4);
      for (int j = 0; j < atoms; ++j) f.addAtomo(Atomo(j + 1));
      f.setAtomCountText(QString::number(atoms));
      s_.addFase(f);
    }
    g_.Label49 = QString::number(phases);
    t_.cutToTitleRow();
    t_.writeTitles();
    const std::vector<Key> keys = allKeys();
    const int steps = pick(0, 60);
    for (int i = 0; i < steps; ++i) {
      const int action = pick(0, 9);
      if (action < 6) add(keys[static_cast<std::size_t>(pick(0, static_cast<int>(keys.size()) - 1))]);
      else if (action < 8) removeOne();
      else rewriteMultiplier();
    }
  }

  QStringList compose() const { return ComposeIcf(g_, s_, t_); }
  int maxs() const { return t_.maxs(); }
  IcfGlobals& globals() { return g_; }

private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::vector<Key> allKeys() const {
    std::vector<Key> keys;
    QStringList globals = {"zer", "disp", "transp", "p", "q", "r", "t"};
    if (g_.optnbckgd == 0 || g_.optnbckgd == 3)
      globals << "back1" << "back2" << "back3" << "back4" << "back5" << "back6";
    if (g_.optnbckgd == 3) globals << "am" << "mon1" << "mon2";
    for (const QString& n : globals) keys.push_back({-1, -1, n, {"g:" + n}});
    for (int k = 0; k < s_.numFases(); ++k) {
      const QString pk = QString("p%1:").arg(k);
      for (int v = Fase::kFirstRefinable; v < Fase::kValueCount; ++v) {
        const QString n = Fase::codewordName(v);
        keys.push_back({k, -1, n, {pk + n}});
      }
      keys.push_back({k, -1, "a b", {pk + "a", pk + "b"}});
      keys.push_back({k, -1, "a b c", {pk + "a", pk + "b", pk + "c"}});
      keys.push_back({k, -1, "a b g", {pk + "a", pk + "b", pk + "gamma"}});
      keys.push_back({k, -1, "a b c t", {pk + "a", pk + "b", pk + "c"}});
      const int atoms = s_.fases[static_cast<std::size_t>(k)].numAtomos();
      for (int j = 0; j < atoms; ++j) {
        const QString aj = QString("p%1a%2:").arg(k).arg(j);
        for (int r = 0; r < Atomo::kRefinableCount; ++r) {
          const QString n = Atomo::codewordName(r);
          keys.push_back({k, j, n, {aj + (n == "n" ? QString("occ") : n)}});
        }
        keys.push_back({k, j, "x y", {aj + "x", aj + "y"}});
        keys.push_back({k, j, "x z", {aj + "x", aj + "z"}});
        keys.push_back({k, j, "y z", {aj + "y", aj + "z"}});
        keys.push_back({k, j, "x y z", {aj + "x", aj + "y", aj + "z"}});
        for (int i = 0; i < atoms; ++i)
          if (i != j)
            keys.push_back({k, j, QString("occ%1").arg(i),
                            {aj + "occ", QString("p%1a%2:occ").arg(k).arg(i)}});
      }
    }
    return keys;
  }

  void add(const Key& key) {
    for (const QString& f : key.fields)
      if (covered_.count(f)) return;
    for (const QString& f : key.fields) covered_.insert(f);
    t_.AddRefinedParameter(key.phase, key.atom, key.name);
    keysByRow_.push_back(key);
    // Now and then a global row with empty index cells (read from an old
    // table): it must still count as phase and atom -1.
    const int r = t_.rowCount() - 1;
    if (key.phase < 0 && pick(0, 3) == 0) {
      t_.setCell(r, CodewordTable::kPhase, "");
      t_.setCell(r, CodewordTable::kAtom, "");
    }
  }

  void removeOne() {
    if (keysByRow_.empty()) return;
    const int i = pick(0, static_cast<int>(keysByRow_.size()) - 1);
    const Key key = keysByRow_[static_cast<std::size_t>(i)];
    const CodewordRow row = t_.row(i + 1);
    // Removal compares the cells as texts: give a gap row its cells back as
    // the refine box would find them.
    if (row.phase.isEmpty()) {
      t_.setCell(i + 1, CodewordTable::kPhase, "-1");
      t_.setCell(i + 1, CodewordTable::kAtom, "-1");
    }
    t_.RemoveRefinedParameter(key.phase, key.atom, key.name);
    for (const QString& f : key.fields) covered_.erase(f);
    keysByRow_.erase(keysByRow_.begin() + i);
  }

  void rewriteMultiplier() {
    if (keysByRow_.empty()) return;
    const int r = pick(1, static_cast<int>(keysByRow_.size()));
    static const char* const multipliers[] = {"0.10", "0.50", "1.00", "0,30"};
    t_.setCell(r, CodewordTable::kValue, QString::number(r) + multipliers[pick(0, 3)]);
  }

  std::mt19937 rng_;
  IcfGlobals g_;
  Amostra s_;
  CodewordTable t_;
  std::set<QString> covered_;
  std::vector<Key> keysByRow_;
};

// The codeword fields of a composed file: (line index, first column, width, count).
std::vector<QString> codewordFields(const QStringList& lines) {
  std::vector<QString> out;
  const auto take = [&](const QString& line, int from, int width, int count) {
    for (int i = 0; i < count; ++i) out.push_back(line.mid(from + i * width, width).trimmed());
  };
  // Codeword lines that follow a value line with this comment, and their shape.
  const std::map<QString, std::pair<int, int>> after = {
      {"SCALE Bo(OVERALL)", {8, 2}},     {"U V W CT Z X Y", {8, 7}},
      {"CELL PARAMETERS", {8, 6}},       {"PREF1 PREF2 R/RCF_ASYM", {8, 3}},
      {"NA NB NC (MIX_PARAMS)", {8, 3}}, {"NA NB NC (HIGH SIDE)", {8, 3}},
      {"PEARSON ASYM.FACTOR", {8, 1}}};
  for (int i = 0; i < lines.size(); ++i) {
    const QString& l = lines[i];
    if (l.endsWith(" ZER DISP TRANS p q r t")) take(lines[i + 1], 0, 8, 7);
    else if (l.endsWith("AM MON1 MON2")) take(lines[i + 1], 0, 8, 3);
    else if (l.endsWith("BACKGROUND")) take(lines[i + 1], 0, 9, 6);
    else if (l.endsWith("LBL M NTYP x y z B So")) take(lines[i + 1], 16, 8, 5);
    else if (l.endsWith("BETAS")) take(lines[i + 1], 0, 8, 6);
    for (const auto& [comment, shape] : after)
      if (l.endsWith(comment)) take(lines[i + 1], 0, shape.first, shape.second);
  }
  return out;
}

TEST(IcfWriterProperty, WrittenCodewordsNumberExactlyOneToMaxs) {
  int refinedDocuments = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    RandomDocument doc(seed);
    doc.build();
    QStringList lines;
    ASSERT_NO_THROW(lines = doc.compose()) << "seed " << seed;
    const int maxs = doc.maxs();
    std::set<int> numbers;
    for (const QString& field : codewordFields(lines)) {
      if (field == ".00") continue;
      QString cw = field;
      if (cw.startsWith('-')) cw.remove(0, 1);
      const int n = CodewordNumber(cw);
      EXPECT_GE(n, 1) << "seed " << seed << " field " << field.toStdString();
      EXPECT_LE(n, maxs) << "seed " << seed << " field " << field.toStdString();
      numbers.insert(n);
    }
    std::set<int> expected;
    for (int n = 1; n <= maxs; ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected) << "seed " << seed;
    // Line 6 (after any scattering, point and region lines) announces MAXS.
    bool announced = false;
    for (const QString& l : lines)
      if (l.endsWith("PARAMS REFINED")) announced = l.left(8).trimmed() == QString::number(maxs);
    EXPECT_TRUE(announced) << "seed " << seed;
    if (maxs > 0) ++refinedDocuments;
  }
  EXPECT_GT(refinedDocuments, 300); // the generator does refine parameters
}

// Read back, the file composes to the same codewords in the same lines, and
// after that first reading the text is a fixed point: the reader and the
// composition agree on every column, tie and shared occupancy. (The first
// pass may still change how a value is aligned: an empty B is written
// "  .00000", read as ".00000" and then written " .000000".)
TEST(IcfWriterProperty, ReadingTheFileBackComposesTheSameText) {
  const auto readBack = [](const QStringList& lines) {
    const IcfDocument read = ParseIcf(IcfBytes(lines));
    CodewordTable table;
    FillCodewordTable(read, table);
    return ComposeIcf(read.globals, read.sample, table);
  };
  for (unsigned seed = 1; seed <= 150; ++seed) {
    RandomDocument doc(seed);
    doc.build();
    IcfGlobals& g = doc.globals();
    g.Ititle = QString("Random document %1").arg(seed);
    if (seed % 3 == 0) {
      IcfScatteringSet set;
      set.mode = seed % 2 ? "1" : "0";
      set.nam = "Zr";
      set.dfp = "-0.2";
      set.dfpp = "2.1";
      set.aw = "91.22";
      set.a1 = "17.87";
      set.a2 = "9.2";
      set.pairs = {{"0.", "40."}, {"0.5", "20."}};
      g.scatteringSets = {set};
    }
    if (seed % 4 == 0) g.excludedRegions = {{"0.", "12."}, {"140.", "160."}};
    if (seed % 5 == 0) {
      g.ipl = true;
      g.iscale = "100";
      g.idif = "25";
    }
    const QStringList first = doc.compose();
    QStringList second, third;
    ASSERT_NO_THROW(second = readBack(first)) << "seed " << seed;
    ASSERT_NO_THROW(third = readBack(second)) << "seed " << seed;
    EXPECT_EQ(second.size(), first.size()) << "seed " << seed;
    EXPECT_EQ(codewordFields(second), codewordFields(first)) << "seed " << seed;
    EXPECT_EQ(third, second) << "seed " << seed;
  }
}

} // namespace
