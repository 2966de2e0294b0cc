// Sessions of random user actions from fixed seeds: phases and atoms added
// and removed, Refine boxes ticked and unticked, values typed so that they
// become equal or differ (ties, shared sites), multipliers chosen, the file
// saved and opened. After every action the document is saved, and
//   - the file refines exactly the parameter numbers 1..MAXS;
//   - every number label shows the number the file carries for its value,
//     and a Refine box is ticked exactly when its value is refined;
//   - reading the file back gives the codeword table the window holds.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <random>
#include <set>

#include "document_fixture.h"

namespace {

using doctest::DocumentTest;
using quarnel::RefineMember;
using quarnel::Tformdata;

class RandomSession : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    window->show();
    QApplication::processEvents();
    // Nobody looks: the pages need not be painted after every action.
    window->setUpdatesEnabled(false);
  }

  int pickOne(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  template <class T>
  const T& pickFrom(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(pickOne(static_cast<int>(items.size())))];
  }

  void note(const QString& what) { log_ << QStringLiteral("%1: %2").arg(log_.size() + 1).arg(what); }

  void userPicks(QWidget* page) {
    if (window->paginas->currentWidget() == page) return;
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window->paginas->indexOf(page)).center());
    QApplication::processEvents();
  }
  void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QApplication::processEvents();
  }
  static void press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  static void toggle(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QApplication::processEvents();
  }

  // The boxes of a page that a user can click now.
  static std::vector<const RefineMember*> clickable(const QVector<RefineMember>& members) {
    std::vector<const RefineMember*> out;
    for (const RefineMember& m : members)
      if (m.box->isVisible() && m.box->isEnabled()) out.push_back(&m);
    return out;
  }
  static std::vector<const RefineMember*> choosable(const QVector<RefineMember>& members) {
    std::vector<const RefineMember*> out;
    for (const RefineMember& m : members)
      if (m.combo && m.combo->isVisible() && m.combo->isEnabled()) out.push_back(&m);
    return out;
  }

  // Texts from small pools, so that values often come out equal.
  QString coordinate() { return pickFrom<QString>({"0.25", "0.5", "0.1"}); }
  QString length() { return pickFrom<QString>({"4.0", "4.0000", "5.0"}); }
  QString angle() { return pickFrom<QString>({"90.0000", "90.000", "120.0000", "60.0"}); }

  // Page "Phases" showing a phase picked at random (and one of its atoms
  // when `withAtom`); false when there is none.
  bool showSomePhase(bool withAtom) {
    userPicks(window->TabSheet4);
    if (window->ListBox1->count() == 0) return false;
    clickRow(window->ListBox1, pickOne(window->ListBox1->count()));
    if (!withAtom) return true;
    if (window->ListBox2->count() == 0) return false;
    clickRow(window->ListBox2, pickOne(window->ListBox2->count()));
    return true;
  }
  // Page "Phase parameters" with a phase picked at random.
  bool chooseSomePhase() {
    userPicks(window->TabSheet5);
    if (window->ComboBox1->count() == 0) return false;
    const int k = pickOne(window->ComboBox1->count());
    choosePhase(k);
    return quarnel::profilePhaseIndex == k;
  }

  // One user action; false when the one drawn cannot be made now.
  bool act() {
    Tformdata& w = *window;
    // Kinds of action, weighted so that documents grow phases and atoms and
    // refine many of their values.
    enum Kind {
      kAddPhase, kRemovePhase, kAddAtom, kRemoveAtom, kTypeCoordinate, kAtomBox, kTypeCell,
      kPhaseBox, kMultiplier, kSaveAndOpen, kGlobalBox, kOntoAnotherSite
    };
    static const std::vector<double> weights = {2, 1, 3, 1, 5, 6, 3, 6, 3, 1, 2, 3};
    std::discrete_distribution<int> kind(weights.begin(), weights.end());
    switch (kind(rng_)) {
    case kAddPhase:
      if (w.ListBox1->count() >= 3) return false;
      userPicks(w.TabSheet4);
      note("add a phase");
      press(w.Button10);
      return true;
    case kRemovePhase:
      if (!showSomePhase(false)) return false;
      note(QStringLiteral("remove phase %1").arg(w.ListBox1->currentRow()));
      press(w.Button8);
      return true;
    case kAddAtom:
      if (!showSomePhase(false) || w.ListBox2->count() >= 4) return false;
      note(QStringLiteral("add an atom to phase %1").arg(w.ListBox1->currentRow()));
      press(w.Button13);
      for (QLineEdit* e : {w.x, w.y, w.z}) type(e, coordinate());
      return true;
    case kRemoveAtom:
      if (!showSomePhase(true)) return false;
      note(QStringLiteral("remove atom %1 of phase %2")
               .arg(w.ListBox2->currentRow())
               .arg(w.ListBox1->currentRow()));
      press(w.Button12);
      return true;
    case kTypeCoordinate: {
      if (!showSomePhase(true)) return false;
      QLineEdit* edits[3] = {w.x, w.y, w.z};
      QLineEdit* e = edits[pickOne(3)];
      const QString text = coordinate();
      note(QStringLiteral("atom %1 of phase %2: %3 := %4")
               .arg(w.ListBox2->currentRow())
               .arg(w.ListBox1->currentRow())
               .arg(e->objectName(), text));
      type(e, text);
      return true;
    }
    case kAtomBox: {
      if (!showSomePhase(true)) return false;
      const auto boxes = clickable(w.atomMembers);
      if (boxes.empty()) return false;
      // The coordinates and the occupancy more often: they make the ties
      // and the shared sites.
      const RefineMember& m = pickOne(2) == 0 ? *pickFrom(boxes)
                                              : w.atomMembers[pickFrom<int>({Atomo::rX, Atomo::rY,
                                                                             Atomo::rZ,
                                                                             Atomo::rOccupancy})];
      note(QStringLiteral("atom %1 of phase %2: click Refine of %3 (%4)")
               .arg(w.ListBox2->currentRow())
               .arg(w.ListBox1->currentRow())
               .arg(m.name, m.box->isChecked() ? "ticked" : "unticked"));
      toggle(m.box);
      return true;
    }
    case kTypeCell: {
      if (!chooseSomePhase()) return false;
      QLineEdit* edits[6] = {w.a, w.Edit8, w.Edit9, w.alpha, w.beta, w.gamma};
      const int i = pickOne(6);
      const QString text = i < 3 ? length() : angle();
      note(QStringLiteral("phase %1: %2 := %3")
               .arg(quarnel::profilePhaseIndex)
               .arg(edits[i]->objectName(), text));
      type(edits[i], text);
      return true;
    }
    case kPhaseBox: {
      if (!chooseSomePhase()) return false;
      const auto boxes = clickable(w.profileMembers);
      if (boxes.empty()) return false;
      // The cell's boxes more often than the others: they make the ties.
      const RefineMember& m =
          pickOne(2) == 0 ? *pickFrom(boxes)
                          : w.profileMembers[pickFrom<int>({Fase::fCellA, Fase::fCellB,
                                                            Fase::fCellC, Fase::fCellGamma})];
      note(QStringLiteral("phase %1: click Refine of %2 (%3)")
               .arg(quarnel::profilePhaseIndex)
               .arg(m.name, m.box->isChecked() ? "ticked" : "unticked"));
      toggle(m.box);
      return true;
    }
    case kMultiplier: {
      // A multiplier picked on one of the three pages.
      const int page = pickOne(3);
      bool shown = true;
      if (page == 0) userPicks(w.TabSheet8);
      else if (page == 1) shown = showSomePhase(true);
      else shown = chooseSomePhase();
      if (!shown) return false;
      const auto combos = choosable(page == 0   ? w.globalMembers
                                    : page == 1 ? w.atomMembers
                                                : w.profileMembers);
      if (combos.empty()) return false;
      const RefineMember& m = *pickFrom(combos);
      const QString item = pickFrom<QString>({"0.10", "0.50", "0.80", "1.00"});
      note(QStringLiteral("multiplier of %1 (label %2) := %3").arg(m.name, m.number->text(), item));
      pick(m.combo, item);
      return true;
    }
    case kSaveAndOpen:
      note("save and open");
      saveAs(path("session.in"));
      chooser.openAnswers = {path("session.in")};
      w.OpenInputControlFile1->trigger();
      QApplication::processEvents();
      return true;
    case kOntoAnotherSite: {
      // The shown atom typed onto the site of another atom of its phase.
      if (!showSomePhase(true) || w.ListBox2->count() < 2) return false;
      const int p = w.ListBox1->currentRow();
      const int a = w.ListBox2->currentRow();
      const int other = (a + 1 + pickOne(w.ListBox2->count() - 1)) % w.ListBox2->count();
      const Atomo& site = theAmostra.fases[static_cast<std::size_t>(p)].atomos[static_cast<std::size_t>(other)];
      note(QStringLiteral("atom %1 of phase %2 onto the site of atom %3").arg(a).arg(p).arg(other));
      type(w.x, site.getX());
      type(w.y, site.getY());
      type(w.z, site.getZ());
      if (pickOne(2) == 0) {
        note(QStringLiteral("  and click Refine of n (%1)").arg(w.chkcn->isChecked() ? "ticked" : "unticked"));
        toggle(w.chkcn);
      }
      return true;
    }
    default: {
      userPicks(w.TabSheet8);
      const auto boxes = clickable(w.globalMembers);
      if (boxes.empty()) return false;
      const RefineMember& m = *pickFrom(boxes);
      note(QStringLiteral("click Refine of %1 (%2)")
               .arg(m.name, m.box->isChecked() ? "ticked" : "unticked"));
      toggle(m.box);
      return true;
    }
    }
  }

  void saveAs(const QString& file) {
    chooser.saveAnswers = {file};
    window->Saveas1->trigger();
    QApplication::processEvents();
  }

  // Both names tie a, b and c; which one a row bears follows the angles at
  // the time the tie was made, and reading tells them apart by the angles
  // the file holds.
  static QStringList comparable(const std::vector<CodewordRow>& rows) {
    QStringList out;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      QString name = rows[r].parameter;
      if (name == QLatin1String("a b c t")) name = QStringLiteral("a b c");
      out << QStringList{rows[r].phase, rows[r].atom, name, rows[r].value}.join(u' ');
    }
    return out;
  }

  // A box is ticked exactly when its label shows a number (for the global
  // values whose boxes can be used, the atom shown and the phase chosen).
  QStringList boxesUnlikeTheirLabels() const {
    QStringList out;
    auto check = [&](const QVector<RefineMember>& members, bool onlyEnabled) {
      for (const RefineMember& m : members)
        if ((!onlyEnabled || m.box->isEnabled()) &&
            m.box->isChecked() != !m.number->text().isEmpty())
          out << QStringLiteral("%1 %2 with label \"%3\"")
                     .arg(m.name, m.box->isChecked() ? "ticked" : "unticked", m.number->text());
    };
    check(window->globalMembers, true);
    if (window->ListBox2->currentRow() >= 0) check(window->atomMembers, false);
    if (quarnel::profilePhaseIndex >= 0) check(window->profileMembers, false);
    return out;
  }

  // Counts the steps after which the table holds a tie and a shared site.
  void countKinds() {
    bool tie = false, shared = false;
    for (const CodewordRow& row : theCodewords.rows()) {
      tie = tie || (row.parameter.contains(u' ') && row.parameter != QLatin1String("Parameter"));
      shared = shared || row.parameter.startsWith(QLatin1String("occ"));
    }
    stepsWithTie_ += tie;
    stepsWithSharedSite_ += shared;
  }

  void checkAfterStep(const QString& file) {
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    saveAs(file);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const IcfDocument read = ParseIcf(bytesOf(file));
    const int maxs = theCodewords.maxs();
    EXPECT_EQ(read.maxsText, QString::number(maxs));
    std::set<int> numbers, expected;
    for (const auto& [value, codeword] : codewordsOf(read))
      numbers.insert(std::abs(CodewordNumber(codeword)));
    for (int n = 1; n <= maxs; ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(labelsUnlikeTheFile(read), QStringList());
    EXPECT_EQ(boxesUnlikeTheirLabels(), QStringList());
    CodewordTable again;
    FillCodewordTable(read, again);
    EXPECT_EQ(comparable(again.rows()), comparable(theCodewords.rows()));
  }

  void run(unsigned seed, int steps) {
    rng_.seed(seed);
    log_.clear();
    window->NewInputControlFile1->trigger();
    QApplication::processEvents();
    // Drawn actions that cannot be made (no phase to remove, ...) do not count.
    for (int step = 0, tries = 0; step < steps && tries < 20 * steps; ++tries) {
      if (!act()) continue;
      ++step;
      checkAfterStep(path("step.in"));
      countKinds();
      if (HasFailure()) {
        ADD_FAILURE() << "seed " << seed << ", actions:\n"
                      << log_.join('\n').toStdString() << "\ntable:\n"
                      << table().join('\n').toStdString();
        return;
      }
    }
  }

  std::mt19937 rng_;
  QStringList log_;
  int stepsWithTie_ = 0;
  int stepsWithSharedSite_ = 0;
};

TEST_F(RandomSession, NumbersLabelsAndTheFileAgreeAfterEveryAction) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    run(seed, 150);
    if (HasFailure()) return;
  }
  // The sessions do make ties and shared sites, the cases the checks are for.
  EXPECT_GT(stepsWithTie_, 100);
  EXPECT_GT(stepsWithSharedSite_, 20);
}

} // namespace
