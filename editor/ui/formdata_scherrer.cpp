// Run > "Scherrer...": the crystallite-size report of an engine listing.
#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"
#include "tools/core/scherrer_report.h"
#include "tools/ui/form5.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>

namespace quarnel {

namespace {
// The answer box is clear between uses, whatever way the handler ends.
struct ClearAnswer {
  QCheckBox* box;
  ~ClearAnswer() { box->setChecked(false); }
};

double caglioti(const QLineEdit* edit) {
  return static_cast<double>(StrToFloat(ToLocaleDecimal(edit->text())));
}
} // namespace

void Tformdata::Scherrer1Click() {
  const ClearAnswer clear{rodar3};
  platform::runModal(*Form5);
  if (!rodar3->isChecked()) return;

  const QString listingPath = Label139->text();
  const QString reportPath = Label140->text();
  // The parameters first: a text that is not a number leaves no report behind.
  const CagliotiParameters uvw{caglioti(Form5->Edit3), caglioti(Form5->Edit4), caglioti(Form5->Edit5)};

  QFile listingFile(listingPath);
  if (!listingFile.open(QIODevice::ReadOnly))
    throw EditorError(QStringLiteral("Cannot read the listing \"%1\": %2").arg(listingPath, listingFile.errorString()));
  const QByteArray listing = listingFile.readAll();
  listingFile.close();

  ScherrerReport report;
  try {
    report = composeScherrerReport(std::string_view(listing.constData(), static_cast<std::size_t>(listing.size())),
                                   uvw);
  } catch (const ScherrerListingError& e) {
    throw EditorError(QStringLiteral("The listing \"%1\" cannot give a crystallite-size report: %2")
                          .arg(listingPath, QString::fromLatin1(e.what())));
  }

  QSaveFile out(reportPath);
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(report.text.data(), static_cast<qint64>(report.text.size())) !=
          static_cast<qint64>(report.text.size()) ||
      !out.commit())
    throw EditorError(QStringLiteral("Cannot write the report \"%1\": %2").arg(reportPath, out.errorString()));

  if (!report.rowsWithoutSize.empty()) {
    QStringList rows;
    for (const std::string& row : report.rowsWithoutSize) rows << QString::fromLatin1(row.c_str());
    platform::showErrorBox(QStringLiteral("The report \"%1\" is written, but these reflections of \"%2\" are "
                                          "not wider than the instrument and have no crystallite size "
                                          "(nan): %3")
                               .arg(reportPath, listingPath, rows.join(QStringLiteral(", "))));
  }
}

void Tformdata::connectScherrer() {
  connect(Scherrer1, &QAction::triggered, this, [this] { platform::guarded([this] { Scherrer1Click(); }); });
}

} // namespace quarnel
