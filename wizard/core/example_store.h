#pragma once
// The wizard's example store: "quarnel.ini" in the program's folder. It holds
// the engine dialect last confirmed ([Settings] Version), the names of the
// user's examples ([Settings] ExampleNames) and, per example, the values the
// user entered in the wizard's steps, so that their Defaults buttons can fill
// the same windows again.
//
// Use: every handler opens its own ExampleStore at the start of its work and
// lets it go at the end; nothing is kept between handlers. Every write goes to
// the file at once, so a later reader sees it, and a write that fails stops
// the handler at that key with "Unable to write to <path>".
//
// Three kinds of value are stored, all as text:
// - text: an edit's text as typed (readText / writeText);
// - index: a radio group's chosen item, "-1" for none (readIndex /
//   writeIndex); put it back through clampItemIndex;
// - flag: "1" for a ticked check box, nothing for an unticked one
//   (readFlag / writeFlag).
#include "wizard/core/ini_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace quarnel {

class ExampleStore {
public:
  // The store at its usual place (storePath()). A missing file reads as
  // empty, so every key gives its default.
  ExampleStore();
  explicit ExampleStore(const QString& path);

  // The program's folder followed by "quarnel.ini".
  static QString storePath();
  const QString& path() const { return path_; }

  QString readText(const QString& section, const QString& key, const QString& fallback) const;
  // The stored text (or the fallback) as an integer; a text that is not one
  // raises ConvertError "'<text>' is not a valid integer value".
  int readIndex(const QString& section, const QString& key, const QString& fallback) const;
  // True when the stored value is "1"; a missing key reads as "0".
  bool readFlag(const QString& section, const QString& key) const;
  // True when a section of that name holds at least one key.
  bool sectionPresent(const QString& section) const;

  // Each raises EditorError "Unable to write to <path>" when the file cannot
  // be written; keys written before stay written.
  void writeText(const QString& section, const QString& key, const QString& value);
  void writeIndex(const QString& section, const QString& key, int index);
  // Writes "1" for a ticked box; an unticked box writes nothing, so a flag
  // once stored as "1" stays so.
  void writeFlag(const QString& section, const QString& key, bool ticked);

private:
  QString path_;
  IniFile file_;
  bool unreadable_ = false; // the file exists but could not be read: never overwrite it
};

// A stored index made a radio group's item index: below 0 chooses no item
// (-1), past the last item chooses the last.
int clampItemIndex(int stored, int itemCount);

// [Settings] and its two keys.
inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kVersionKey = QStringLiteral("Version");
inline const QString kExampleNamesKey = QStringLiteral("ExampleNames");

// An example name keeps only the letters "A" to "Z", "a" to "z" and the
// digits, in their order; every other character is dropped.
QString cleanExampleName(const QString& typed);

// The names listed in [Settings] ExampleNames, in their order.
QStringList storedExampleNames(const ExampleStore& store);
// Appends " " and the name to [Settings] ExampleNames.
void appendExampleName(ExampleStore& store, const QString& name);

// The six sections of an example: its name followed by a fixed suffix.
enum class ExampleSection {
  FirstParameterWindow,  // step one
  OutputControlFlags,    // step two's check boxes
  SecondParameterWindow, // step two's edits
  ThirdParameterWindow,  // step three
  FourthParameterWindow, // step four
  FurtherParameters1,    // the first further-phase-parameters window (read only)
};
QString exampleSection(const QString& exampleName, ExampleSection section);
// True when the example's first section holds a key: the name is taken.
bool exampleNameTaken(const ExampleStore& store, const QString& exampleName);

// One stored value of a step window.
enum class StoredKind { Text, Index, Flag };
struct StoredValue {
  const char* key;     // the key in the example's section
  const char* control; // the object name of the control that holds the value
  StoredKind kind;
  const char* fallback;   // what the Defaults button puts in when the key is missing
  bool readByDefaults;    // false: written by Next but never read back
};

// The keys of each section in the order the step's Next writes them.
const std::vector<StoredValue>& firstParameterWindowValues();
// The output-control flags of the 9411 and of the 9807 step-two window.
const std::vector<StoredValue>& outputControlFlags9411();
const std::vector<StoredValue>& outputControlFlags9807();
const std::vector<StoredValue>& secondParameterWindowValues();
const std::vector<StoredValue>& thirdParameterWindowValues();
const std::vector<StoredValue>& fourthParameterWindowValues();
const std::vector<StoredValue>& furtherParameters1Values();

} // namespace quarnel
