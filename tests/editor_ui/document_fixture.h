#pragma once
// A main window driven as a user drives it, with its file dialogs answered
// from a queue and the error box recorded: the fixture of the document tests.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "editor/core/document.h"
#include "editor/core/icf_reader.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/window_instance.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "tests/support/current_folder.h"
#include <QDialog>

// Lets GoogleTest show texts and lists of texts readably in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quarnel::theAmostra;
using quarnel::theCodewords;

namespace doctest {

// Answers the file dialogs from queues; an empty queue answers "cancel".
struct ChooserLog {
  std::deque<QString> openAnswers, saveAnswers;
  QStringList openAsked, saveAsked; // what each dialog was shown with (folder, proposal)
};

class QueueChooser : public platform::FileChooser {
public:
  explicit QueueChooser(ChooserLog& log) : log_(log) {}
  QString openFile(QWidget*, const QString&, const QString& folder, const QString&) override {
    log_.openAsked.push_back(folder);
    return next(log_.openAnswers);
  }
  QString saveFile(QWidget*, const QString&, const QString& suggested, const QString&) override {
    log_.saveAsked.push_back(suggested);
    return next(log_.saveAnswers);
  }

private:
  static QString next(std::deque<QString>& q) {
    if (q.empty()) return QString();
    QString s = q.front();
    q.pop_front();
    return s;
  }
  ChooserLog& log_;
};

class DocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform::setFileChooser(std::make_unique<QueueChooser>(chooser));
    platform::setErrorBoxHook(
        [this](const QString&, const QString& message) { errors.push_back(message); });
    platform::setModalHook([](QDialog&) { return int(QDialog::Rejected); });
    // The document of an earlier test must not leak into this one.
    theCodewords.cutToTitleRow();
    theCodewords.writeTitles();
    theAmostra.fases.clear();
    quarnel::currentFileName.clear();
    quarnel::fillingControls = false;
    quarnel::profilePhaseIndex = -1;
    quarnel::shownProfilePhaseIndex = -1;
    // The background dialog first: the main window reads and sets its choices.
    dialog = platform::createWindowInstance(quarnel::formostrel);
    window = platform::createWindowInstance(quarnel::formdata);
  }
  void TearDown() override {
    window.reset();
    quarnel::formdata = nullptr;
    dialog.reset();
    quarnel::formostrel = nullptr;
    platform::setFileChooser(nullptr);
    platform::setErrorBoxHook({});
    platform::setModalHook({});
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  static QByteArray bytesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
  }

  // The rows of the codeword table after its title row, as "name value".
  static QStringList rows() {
    QStringList out;
    for (int r = 1; r < theCodewords.rowCount(); ++r)
      out << theCodewords.cell(r, CodewordTable::kParameter) + QLatin1Char(' ') +
                 theCodewords.cell(r, CodewordTable::kValue);
    return out;
  }

  // Every row of the codeword table as "phase atom name codeword".
  static QStringList table() {
    QStringList out;
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const CodewordRow& row = theCodewords.row(r);
      out << QStringList{row.phase, row.atom, row.parameter, row.value}.join(' ');
    }
    return out;
  }

  // Replaces an edit's text by typing, as the user does.
  static void type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  // The phase chooser of page "Phase parameters": an item picked from its list.
  void choosePhase(int index) {
    ASSERT_EQ(window->paginas->currentWidget(), window->TabSheet5);
    ASSERT_LT(index, window->ComboBox1->count());
    pick(window->ComboBox1, window->ComboBox1->itemText(index));
    QApplication::processEvents();
  }

  // Picks an item of a multiplier box from its drop-down list, with the mouse.
  static void pick(QComboBox* combo, const QString& item) {
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->showPopup();
    auto* view = combo->view();
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    combo->hidePopup();
  }

  // Replaces the text of a box's edit field by typing, key by key.
  static void typeInto(QComboBox* combo, const QString& text) {
    QLineEdit* e = combo->lineEdit();
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(e, text);
  }

  // Every value's codeword in a file as (value, codeword) with the value as
  // "zer" for a global, "1:a" for value a of phase 1, "1.2:n" for the
  // occupancy of atom 2 of phase 1; values whose field holds ".00" or
  // nothing are left out.
  static std::vector<std::pair<QString, QString>> codewordsOf(const IcfDocument& file) {
    std::vector<std::pair<QString, QString>> out;
    auto add = [&](const QString& value, const QString& codeword) {
      if (!codeword.isEmpty() && CodewordNumber(codeword) != 0) out.emplace_back(value, codeword);
    };
    for (const auto& [name, codeword] : file.globalCodewords) add(name, codeword);
    for (std::size_t k = 0; k < file.phaseCodewords.size(); ++k) {
      for (int v = Fase::kFirstRefinable; v < Fase::kValueCount; ++v)
        add(QStringLiteral("%1:%2").arg(k).arg(QLatin1String(Fase::codewordName(v))),
            file.phaseCodewords[k][static_cast<std::size_t>(v - Fase::kFirstRefinable)]);
      for (std::size_t j = 0; k < file.atomCodewords.size() && j < file.atomCodewords[k].size();
           ++j)
        for (int r = 0; r < Atomo::kRefinableCount; ++r)
          add(QStringLiteral("%1.%2:%3").arg(k).arg(j).arg(QLatin1String(Atomo::codewordName(r))),
              file.atomCodewords[k][j][static_cast<std::size_t>(r)]);
    }
    return out;
  }

  // The values whose codeword in the file carries parameter number n (or -n).
  static QStringList valuesOfNumber(const IcfDocument& file, int n) {
    QStringList out;
    for (const auto& [value, codeword] : codewordsOf(file))
      if (std::abs(CodewordNumber(codeword)) == n) out << value;
    return out;
  }

  // Every number label that shows a value of the document (the global
  // values, the atom selected on page "Phases", the phase chosen on page
  // "Phase parameters") against the codeword the file carries for that
  // value; one line for each label that shows another number.
  QStringList labelsUnlikeTheFile(const IcfDocument& file) const {
    QStringList out;
    auto expect = [&](const quarnel::RefineMember& m, const QString& codeword) {
      const int n = codeword.isEmpty() ? 0 : CodewordNumber(codeword);
      const QString want = n == 0 ? QString() : QString::number(n);
      if (m.number->text() != want)
        out << QStringLiteral("%1 (%2) shows \"%3\", the file carries \"%4\"")
                   .arg(m.number->objectName(), m.name, m.number->text(), codeword);
    };
    for (const quarnel::RefineMember& m : window->globalMembers)
      expect(m, file.globalCodeword(m.name));
    auto selected = [](const QListWidget* list) {
      const QList<QListWidgetItem*> items = list->selectedItems();
      return items.isEmpty() ? -1 : list->row(items.first());
    };
    const int p = selected(window->ListBox1);
    const int a = selected(window->ListBox2);
    for (const quarnel::RefineMember& m : window->atomMembers) {
      QString codeword;
      if (p >= 0 && a >= 0) {
        if (static_cast<std::size_t>(p) >= file.atomCodewords.size() ||
            static_cast<std::size_t>(a) >= file.atomCodewords[static_cast<std::size_t>(p)].size()) {
          out << QStringLiteral("the file holds no atom %1 of phase %2").arg(a).arg(p);
          break;
        }
        for (int r = 0; r < Atomo::kRefinableCount; ++r)
          if (m.name == QLatin1String(Atomo::codewordName(r)))
            codeword = file.atomCodewords[static_cast<std::size_t>(p)]
                                         [static_cast<std::size_t>(a)][static_cast<std::size_t>(r)];
      }
      expect(m, codeword);
    }
    const int k = quarnel::profilePhaseIndex;
    if (k >= 0) {
      if (static_cast<std::size_t>(k) >= file.phaseCodewords.size())
        return out << QStringLiteral("the file holds no phase %1").arg(k);
      for (const quarnel::RefineMember& m : window->profileMembers)
        for (int v = Fase::kFirstRefinable; v < Fase::kValueCount; ++v)
          if (m.name == QLatin1String(Fase::codewordName(v)))
            expect(m, file.phaseCodewords[static_cast<std::size_t>(k)]
                                         [static_cast<std::size_t>(v - Fase::kFirstRefinable)]);
    }
    return out;
  }

  static void loseFocus(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
  }

  QTemporaryDir dir;
  qmtest::KeepCurrentFolder keepFolder;
  ChooserLog chooser;
  QStringList errors;
  std::unique_ptr<quarnel::Tformostrel> dialog;
  std::unique_ptr<quarnel::Tformdata> window;
};

} // namespace doctest
