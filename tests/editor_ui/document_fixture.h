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
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/window_instance.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include <QDialog>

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
    savedFolder_ = QDir::currentPath();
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
    QDir::setCurrent(savedFolder_);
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

  static void loseFocus(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
  }

  QTemporaryDir dir;
  ChooserLog chooser;
  QStringList errors;
  std::unique_ptr<quarnel::Tformostrel> dialog;
  std::unique_ptr<quarnel::Tformdata> window;

private:
  QString savedFolder_;
};

} // namespace doctest
