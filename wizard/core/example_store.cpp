#include "wizard/core/example_store.h"

#include "editor/core/text_convert.h"
#include "platform/core/program_folder.h"

#include <QFile>
#include <QSaveFile>

namespace quarnel {

ExampleStore::ExampleStore() : ExampleStore(storePath()) {}

ExampleStore::ExampleStore(const QString& path) : path_(path) {
  QFile f(path_);
  if (!f.exists()) return;
  if (f.open(QIODevice::ReadOnly))
    file_ = IniFile::fromBytes(f.readAll());
  else
    unreadable_ = true;
}

QString ExampleStore::storePath() { return platform::programFolder() + QStringLiteral("/quarnel.ini"); }

QString ExampleStore::readText(const QString& section, const QString& key, const QString& fallback) const {
  return file_.value(section, key, fallback);
}

int ExampleStore::readIndex(const QString& section, const QString& key, const QString& fallback) const {
  return StrToInt(readText(section, key, fallback));
}

bool ExampleStore::readFlag(const QString& section, const QString& key) const {
  return readText(section, key, QStringLiteral("0")) == QStringLiteral("1");
}

bool ExampleStore::sectionPresent(const QString& section) const { return file_.hasKeys(section); }

void ExampleStore::writeText(const QString& section, const QString& key, const QString& value) {
  const auto fail = [this] { throw EditorError(QStringLiteral("Unable to write to %1").arg(path_)); };
  // A file that is there but could not be read would be lost by writing ours.
  if (unreadable_) fail();
  IniFile changed = file_;
  changed.setValue(section, key, value);
  QSaveFile out(path_);
  // A folder where no companion file can be made may still let the file itself be written.
  out.setDirectWriteFallback(true);
  const QByteArray bytes = changed.toBytes();
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) fail();
  file_ = std::move(changed);
}

void ExampleStore::writeIndex(const QString& section, const QString& key, int index) {
  writeText(section, key, QString::number(index));
}

void ExampleStore::writeFlag(const QString& section, const QString& key, bool ticked) {
  if (ticked) writeText(section, key, QStringLiteral("1"));
}

int clampItemIndex(int stored, int itemCount) {
  if (stored < 0 || itemCount <= 0) return -1;
  return stored < itemCount ? stored : itemCount - 1;
}

QString cleanExampleName(const QString& typed) {
  QString name;
  for (QChar c : typed) {
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) name += c;
  }
  return name;
}

QStringList storedExampleNames(const ExampleStore& store) {
  return store.readText(kSettingsSection, kExampleNamesKey, QString())
      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void appendExampleName(ExampleStore& store, const QString& name) {
  const QString names = store.readText(kSettingsSection, kExampleNamesKey, QString());
  store.writeText(kSettingsSection, kExampleNamesKey, names + QLatin1Char(' ') + name);
}

QString exampleSection(const QString& exampleName, ExampleSection section) {
  const char* suffix = "";
  switch (section) {
  case ExampleSection::FirstParameterWindow: suffix = " First Parameter Window"; break;
  case ExampleSection::OutputControlFlags: suffix = " Output Control Flags"; break;
  case ExampleSection::SecondParameterWindow: suffix = " Second Parameter Window"; break;
  case ExampleSection::ThirdParameterWindow: suffix = " Third Parameter Window"; break;
  case ExampleSection::FourthParameterWindow: suffix = " Fourth Parameter Window"; break;
  case ExampleSection::FurtherParameters1: suffix = " Further Parameters 1"; break;
  }
  return exampleName + QString::fromLatin1(suffix);
}

bool exampleNameTaken(const ExampleStore& store, const QString& exampleName) {
  return store.sectionPresent(exampleSection(exampleName, ExampleSection::FirstParameterWindow));
}

namespace {
using K = StoredKind;

// A text value whose control bears the key's name.
StoredValue text(const char* key, const char* fallback, bool read = true) {
  return {key, key, K::Text, fallback, read};
}
StoredValue flag(const char* key) { return {key, key, K::Flag, "0", true}; }

std::vector<StoredValue> flags(std::initializer_list<const char*> keys) {
  std::vector<StoredValue> out;
  for (const char* k : keys) out.push_back(flag(k));
  return out;
}
} // namespace

const std::vector<StoredValue>& firstParameterWindowValues() {
  static const std::vector<StoredValue> values = {
      {"Title", "Ititle", K::Text, "Title", true},
      {"JobType", "optjobtyp", K::Index, "0", true},
      {"Profile", "optnprof", K::Index, "5", true},
      {"NumberOfPhases", "nphase", K::Text, "2", true},
      {"Background", "optnbckgd", K::Index, "0", true},
      {"NumberOfPoints", "npoints", K::Text, "", true},
      {"ExcludedRegions", "nexclude", K::Text, "0", true},
      {"ScatteringSets", "nscatter", K::Text, "0", true},
      {"Instrument", "optinstrm", K::Index, "0", true},
      {"OrientationFunction", "optipref", K::Index, "1", true},
      {"SurfaceRoughness", "optiabsr", K::Index, "1", true},
      {"InputDataFile", "optidata", K::Index, "0", true},
      {"Asymmetry", "optasym", K::Index, "0", true},
      {"InternalStandardPhase", "isphase", K::Text, "0", true},
  };
  return values;
}

const std::vector<StoredValue>& outputControlFlags9411() {
  static const std::vector<StoredValue> values = flags({"iot", "ipc1", "mat", "lst", "ecalst2", "ipl1", "iplst1",
                                                       "iplst2", "ipl", "ipc2", "nxt", "ecalst3", "ipl2"});
  return values;
}

const std::vector<StoredValue>& outputControlFlags9807() {
  static const std::vector<StoredValue> values =
      flags({"iot", "ipc1", "ipc2", "ipc3", "mat", "lst", "ecalst2", "ipl1", "iplst1", "iplst2", "ipl",
             "nxt", "ecalst3", "ipl2", "ploss", "plpol", "pldis", "plotbig", "plcal", "plcom", "plam"});
  return values;
}

const std::vector<StoredValue>& secondParameterWindowValues() {
  static const std::vector<StoredValue> values = {
      text("lambda1", "1.5405"), text("lambda2", "1.5443"), text("ratio", ".5000"),
      text("bkpos", "90.0000"),  text("wdt", "8.0000"),     text("cthm", ".8009"),
      text("tmr", "1.0000"),     text("rlim", "35.0000"),
  };
  return values;
}

const std::vector<StoredValue>& thirdParameterWindowValues() {
  static const std::vector<StoredValue> values = {
      text("mcycle", "1"), text("eps", ".10"), text("relax1", ".95"), text("relax2", ".95"),
      text("relax3", ".95"), text("relax4", ".95"), text("thmin", ""), text("thmax", ""),
      text("step", ""), text("pos", ""), text("bck", ""), text("alow", ""), text("ahigh", ""),
  };
  return values;
}

const std::vector<StoredValue>& fourthParameterWindowValues() {
  static const std::vector<StoredValue> values = {
      text("zer", ".0000"), text("disp", "-.0183"), text("transp", ".0000"), text("p", ".0000"),
      text("q", ".0000"), text("r", "1.0000"), text("t", ".0000"),
      // The codewords of the global values are stored but not read back.
      text("flgzer", "", false), text("fldisp", "", false), text("fltrns", "", false),
      text("flgp", "", false), text("flgq", "", false), text("flgr", "", false), text("flgt", "", false),
      text("back1", "38.6419"), text("back2", "116.9530"), text("back3", "134.7693"),
      text("back4", ".0000"), text("back5", ".0000"), text("back6", ".0000"),
      text("fback1", "31.0000"), text("fback2", "41.0000"), text("fback3", "181.0000"),
      text("fback4", ".0000"), text("fback5", ".0000"), text("fback6", ".0000"),
      // Nor are the monochromator values and their codewords.
      text("am", "", false), text("mon1", "", false), text("mon2", "", false),
      text("flam", "", false), text("flmon1", "", false), text("flmon2", "", false),
  };
  return values;
}

const std::vector<StoredValue>& furtherParameters1Values() {
  static const std::vector<StoredValue> values = {
      text("sf", "0"), text("q", "0"), text("u", "0"), text("v", "0"), text("w", "0"),
      text("z", "0"), text("x", "0"), text("y", "0"), text("ct", "0"),
  };
  return values;
}

} // namespace quarnel
