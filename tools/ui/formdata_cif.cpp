// The main window's CIF handlers: "Import phase from CIF" on page "Phases",
// which adds one phase with its atoms as "Add new phase" adds an empty one;
// Run > Jmol > Interface, which writes the chosen phase as "temp.cif" in the
// current folder and starts the structure viewer on it; and Run > Jmol >
// "From cif File...", whose window starts the viewer on a chosen file.
#include "editor/core/document.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "tools/core/phase_cif.h"
#include "tools/core/structure_viewer.h"
#include "tools/ui/form11.h"
#include "tools/ui/form12.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <algorithm>

namespace quarnel {

namespace {

const QString kCifFilter = QStringLiteral(
    "CIF (*.cif);;ICSD for WWW generated (*.txt);;All Suported Files (*.cif *.txt);;"
    "All Files (*)");

int selectedRowOf(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// Unticks the answer box on every way out of the export.
struct UntickOnExit {
  QCheckBox* box;
  ~UntickOnExit() { box->setChecked(false); }
};

} // namespace

void Tformdata::Button24Click() {
  const QString path =
      platform::chooseOpenFile(this, QString(), OpenDialog2.initialFolder, kCifFilter);
  if (path.isEmpty()) return;
  // The whole file is read and turned into a phase before anything changes,
  // so a file that cannot give one leaves the document as it was.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EditorError(QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  file.close();
  const int n = ListBox1->count();
  const Fase phase = ImportedCifPhase(ReadCifPhase(bytes, path), n + 1, path);

  theAmostra.addFase(phase);
  if (ListBox1->count() > 0) StorePhase(selectedRowOf(ListBox1));
  if (ListBox2->count() > 0) StoreAtom(selectedRowOf(ListBox2), selectedRowOf(ListBox1));

  const int added = theAmostra.numFases() - 1;
  {
    const QSignalBlocker block(ListBox1);
    ListBox1->addItem(phase.getName());
    ListBox1->setCurrentRow(added);
  }
  const int lastAtom = phase.numAtomos() - 1;
  ShowPhaseAndAtom(added, lastAtom);
  shownPhaseIndex = added;
  shownAtomIndex = std::max(lastAtom, 0);

  // The new phase's default refined values, each with a row of its own.
  for (const char* name : {"sf", "w", "ap", "nal"})
    theCodewords.AddRefinedParameter(added, -1, QString::fromLatin1(name));
  UpdateCodewordLabels();
}

void Tformdata::Interface1Click() {
  // The viewer shows the phases as typed on the pages, as a save would write them.
  StoreTypedEdits();
  {
    const QSignalBlocker block(Form12->ComboBox1);
    Form12->ComboBox1->clear();
    for (const Fase& f : theAmostra.fases) Form12->ComboBox1->addItem(f.getName());
    if (Form12->ComboBox1->count() > 0) Form12->ComboBox1->setCurrentIndex(0);
  }
  platform::runModal(*Form12);
  if (!rodarJmol->isChecked()) return;
  const UntickOnExit untick{rodarJmol};

  const int chosen = Form12->chosenIndex();
  const Fase* phase =
      chosen >= 0 && chosen < theAmostra.numFases() ? &theAmostra.fases[static_cast<std::size_t>(chosen)] : nullptr;

  const QString cifPath = QDir::current().filePath(QStringLiteral("temp.cif"));
  QSaveFile out(cifPath);
  if (!out.open(QIODevice::WriteOnly) || out.write(PhaseCifText(phase)) < 0 || !out.commit())
    throw EditorError(QStringLiteral("Cannot write the file \"%1\": %2").arg(cifPath, out.errorString()));
  if (phase == nullptr) return;

  StartStructureViewer(Edit12->text(), QStringLiteral("temp.cif"), QDir::currentPath());
}

void Tformdata::FromcifFile1Click() { platform::runModal(*Form11); }

void Tformdata::connectCifHandlers() {
  auto on = [](auto&& fn) { return [fn]() { platform::guarded(fn); }; };
  connect(Button24, &QPushButton::clicked, this, on([this] { Button24Click(); }));
  connect(Interface1, &QAction::triggered, this, on([this] { Interface1Click(); }));
  connect(FromcifFile1, &QAction::triggered, this, on([this] { FromcifFile1Click(); }));
}

} // namespace quarnel
