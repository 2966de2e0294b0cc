// The File menu and the ICF page's Save through the real main window, with the
// file dialogs answered from a queue: what each leaves in the caption, the
// document path (Label194) and name (currentFileName), and in the files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "document_fixture.h"
#include "editor/ui/startup.h"
#include "platform/ui/radio_group.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

const QString kStartCaption = "Quarnel 2.4 - Beta";
QString namedCaption(const QString& name) { return "Quarnel 2.3 - Beta - " + name; }

class FileMenu : public DocumentTest {
protected:
  struct State {
    QString caption, path, name;
    bool operator==(const State&) const = default;
    friend void PrintTo(const State& s, std::ostream* os) {
      *os << "{caption \"" << s.caption.toStdString() << "\", path \"" << s.path.toStdString()
          << "\", name \"" << s.name.toStdString() << "\"}";
    }
  };
  State state() const {
    return {window->windowTitle(), window->Label194->text(), quarnel::currentFileName};
  }
};

TEST_F(FileMenu, NewStartsTheSameCleanDocumentEveryTime) {
  Tformdata& w = *window;
  // A previous document: a box ticked, a multiplier chosen, another page shown.
  w.chkzer->setChecked(true);
  w.chkdisp->setChecked(true);
  pick(w.Combodisp, "0.50");
  w.Label194->setText(path("old.in"));
  w.paginas->setCurrentIndex(3);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    w.NewInputControlFile1->trigger();
    EXPECT_EQ(rows(), QStringList({"disp 11.00", "back1 21.00", "back2 31.00", "back3 41.00"}));
    EXPECT_EQ(theCodewords.row(0),
              (CodewordRow{"Phase", "Atom", "Parameter", "Value"}));
    EXPECT_EQ(theCodewords.maxsText(), "4");
    EXPECT_EQ(w.maxs->text(), "4");
    EXPECT_EQ(w.maxscaixa->text(), "4");
    EXPECT_EQ(w.Label146->text(), "1");
    EXPECT_EQ(w.Label152->text(), "2");
    EXPECT_EQ(w.Label153->text(), "3");
    EXPECT_EQ(w.Label154->text(), "4");
    for (QComboBox* c : {w.Combodisp, w.Comboback1, w.Comboback2, w.Comboback3})
      EXPECT_FALSE(c->isHidden());
    // Nothing of the previous document is left refined or numbered.
    EXPECT_FALSE(w.chkzer->isChecked());
    EXPECT_EQ(w.Label145->text(), "");
    EXPECT_TRUE(w.Combozer->isHidden());
    EXPECT_EQ(w.Combodisp->currentText(), "1.00");
    EXPECT_EQ(state(), (State{kStartCaption, "", "New Input File.in"}));
    EXPECT_FALSE(w.paginas->isHidden());
    EXPECT_EQ(w.paginas->currentIndex(), 0);
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.Label49->text(), "0");
    EXPECT_EQ(w.Label57->text(), "0");
    EXPECT_EQ(theAmostra.numFases(), 0);
    EXPECT_FALSE(w.phsnm->isEnabled());
    EXPECT_FALSE(w.Edit1->isEnabled());
    EXPECT_FALSE(w.chkatx->isChecked());
    EXPECT_FALSE(quarnel::fillingControls);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FileMenu, SaveRightAfterStartDoesNothingAndSaveAsWritesTheStartValues) {
  Tformdata& w = *window;
  chooser.saveAnswers = {path("never.in")};
  w.Save1->trigger();
  EXPECT_TRUE(chooser.saveAsked.isEmpty());
  EXPECT_FALSE(QFile::exists(path("never.in")));
  EXPECT_EQ(state(), (State{kStartCaption, "", ""}));

  chooser.saveAnswers = {path("start.in")};
  w.Saveas1->trigger();
  ASSERT_EQ(chooser.saveAsked.size(), 1);
  EXPECT_EQ(state(), (State{namedCaption("start.in"), path("start.in"), "start.in"}));
  const QByteArray written = bytesOf(path("start.in"));
  EXPECT_EQ(written, w.memoFileBytes());
  EXPECT_TRUE(written.endsWith("\r\n"));
  EXPECT_TRUE(w.paginas->isHidden()); // the pages wait for New or Open
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FileMenu, SaveOfANewDocumentAsksForANameAndNeverTouchesTheFileBefore) {
  Tformdata& w = *window;
  chooser.saveAnswers = {path("first.in")};
  w.Saveas1->trigger();
  const QByteArray first = bytesOf(path("first.in"));

  w.NewInputControlFile1->trigger();
  // Cancelled: nothing changes.
  w.Save1->trigger();
  ASSERT_EQ(chooser.saveAsked.size(), 2);
  EXPECT_EQ(chooser.saveAsked[1], ""); // Save proposes no name of its own
  EXPECT_EQ(state(), (State{kStartCaption, "", "New Input File.in"}));

  chooser.saveAnswers = {path("second")}; // the default extension is added
  w.Save1->trigger();
  EXPECT_EQ(state(), (State{namedCaption("second.in"), path("second.in"), "second.in"}));
  EXPECT_EQ(bytesOf(path("first.in")), first);
  EXPECT_EQ(bytesOf(path("second.in")), w.memoFileBytes());
  EXPECT_NE(bytesOf(path("second.in")), first); // the new document's four rows

  // Save now writes to the known path, asks nothing and keeps the caption.
  w.Ititle->setText("a title typed later");
  w.Save1->trigger();
  EXPECT_EQ(chooser.saveAsked.size(), 3);
  EXPECT_EQ(state(), (State{namedCaption("second.in"), path("second.in"), "second.in"}));
  EXPECT_TRUE(bytesOf(path("second.in")).startsWith("a title typed later"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FileMenu, SaveAsProposesTheDocumentNameAndCancelChangesNothing) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  w.Saveas1->trigger();
  ASSERT_EQ(chooser.saveAsked.size(), 1);
  EXPECT_TRUE(chooser.saveAsked[0].endsWith("New Input File.in"));
  EXPECT_EQ(state(), (State{kStartCaption, "", "New Input File.in"}));
}

TEST_F(FileMenu, AFileThatCannotBeWrittenIsReportedAndChangesNothing) {
  Tformdata& w = *window;
  chooser.saveAnswers = {path("kept.in")};
  w.Saveas1->trigger();
  const State before = state();
  const QByteArray kept = bytesOf(path("kept.in"));
  const QString bad = path("no such folder/x.in");

  for (QAction* a : {w.Saveas1}) {
    chooser.saveAnswers = {bad};
    a->trigger();
  }
  chooser.saveAnswers = {bad};
  w.Button3->click();
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[0], "Cannot create file " + bad);
  EXPECT_EQ(errors[1], "Cannot create file " + bad);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(bytesOf(path("kept.in")), kept);

  // The document's own file cannot be replaced (a folder stands in its place):
  // Save reports it and changes nothing.
  chooser.saveAnswers = {path("sub/doc.in")};
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  w.Saveas1->trigger();
  const State inSub = state();
  ASSERT_EQ(inSub.path, path("sub/doc.in"));
  ASSERT_TRUE(QFile::remove(path("sub/doc.in")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub/doc.in"));
  w.Save1->trigger();
  ASSERT_EQ(errors.size(), 3);
  EXPECT_EQ(errors[2], "Cannot create file " + path("sub/doc.in"));
  EXPECT_EQ(state(), inSub);
}

TEST_F(FileMenu, IcfPageSaveWritesTheMemoAsEditedAndChangesOnlyThePath) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  chooser.saveAnswers = {path("doc.in")};
  w.Saveas1->trigger();
  const State named = state();

  w.Memo1->setPlainText("edited by hand\nsecond line Åø\n");
  chooser.saveAnswers = {path("hand.in")};
  w.Button3->click();
  EXPECT_EQ(bytesOf(path("hand.in")), QByteArray("edited by hand\r\nsecond line \xC5\xF8\r\n"));
  EXPECT_EQ(state(), (State{named.caption, path("hand.in"), named.name}));

  // A later Save composes the memo again and writes to that path.
  w.Save1->trigger();
  const QByteArray saved = bytesOf(path("hand.in"));
  EXPECT_FALSE(saved.startsWith("edited by hand"));
  EXPECT_EQ(saved, bytesOf(path("doc.in")));
  EXPECT_EQ(state(), (State{named.caption, path("hand.in"), named.name}));

  // Cancelled: nothing.
  w.Button3->click();
  EXPECT_EQ(state(), (State{named.caption, path("hand.in"), named.name}));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FileMenu, MemoLinesBecomeFileLinesEndedByCrLf) {
  Tformdata& w = *window;
  const struct {
    const char* memo;
    const char* file;
  } cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\n", "a\r\n"},
      {"a\n\n", "a\r\n\r\n"},
      {"\n", "\r\n"},
      {"a\nb", "a\r\nb\r\n"},
  };
  for (const auto& c : cases) {
    w.Memo1->setPlainText(QString::fromLatin1(c.memo));
    EXPECT_EQ(w.memoFileBytes(), QByteArray(c.file)) << c.memo;
  }
}

TEST_F(FileMenu, OpenCancelledChangesNothing) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  const QStringList before = rows();
  w.OpenInputControlFile1->trigger();
  EXPECT_EQ(chooser.openAsked.size(), 1);
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(state(), (State{kStartCaption, "", "New Input File.in"}));
  EXPECT_FALSE(quarnel::fillingControls);
}

TEST(FileMenuExit, ExitEndsTheProgram) {
  platform::setErrorBoxHook([](const QString&, const QString&) {});
  quarnel::StartupOptions options;
  options.windows = quarnel::programWindows();
  options.inLoop = [](quarnel::WindowSet&) { quarnel::formdata->Exit1->trigger(); };
  QTimer watchdog; // should Exit not end the loop, this ends it with a telling code
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(77); });
  watchdog.start(5000);
  EXPECT_EQ(quarnel::runQuarnel(std::move(options)), 0);
  platform::setErrorBoxHook({});
}

} // namespace
