#pragma once
// The converter's two format lists: which reader or writer each list item
// runs, which open-dialog filter and output extension it chooses, which option
// fields of the conversion window it enables and which option bits it sets.
//
// Readers and writers are plain functions held by reference. The tables name
// them by kind (two list items may share one reader or writer); the code of
// each format registers its functions once at program start with
// registerReader / registerWriter, and the window looks them up by list index.

#include "converter/core/scan.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace morvane {

// Reads one file into the scan record. Answers true when the file was read,
// false when it is not of the reader's format (the file is then counted as
// skipped; no count array is left allocated). Errors it cannot handle (open
// errors, a file shorter than its header) are raised as exceptions.
using ReaderFn = std::function<bool(const QString& fileName, TScan& scan)>;
// Composes one file from the scan record: the bytes of the file of that name
// with the points FirstIndex to LastIndex (the name is for messages). Never
// changes the record; a record the format cannot hold raises an error. The
// caller writes the bytes (the batch loop through its file system).
using WriterFn = std::function<std::string(const QString& fileName, const TScan& scan)>;

enum class ReaderKind {
  PhilipsVaxRD,
  Ascii,
  DiffracPlusRaw,
  PhilipsPcRD, // Philips PC RD and SD alike (Options bit kOptionInputSd tells them apart)
  SietronicsCpi,
  Gsas,
  TarqData,
  ScanPi,
  DiffracAtRaw,
  DiffracV1Raw,
  JadeMdi,
  BrukerUxd,
};
inline constexpr int kReaderKindCount = 12;

enum class WriterKind {
  PhilipsVaxRD,
  Ascii,
  DiffracPlusRaw,
  PhilipsPcRD, // Philips PC RD and SD alike (Options bit kOptionOutputSd)
  SietronicsCpi,
  Gsas,
  TarqData,    // 10 and 8 columns alike (Options bit kOptionTarq8Columns)
  ScanPi,
  DiffracAtRaw,
  DiffracV1Raw,
  JadeMdi,
  BrukerUxd,
};
inline constexpr int kWriterKindCount = 12;

// What choosing an input item does to one option field of the window.
enum class FieldChoice {
  Enable,
  Disable,
  Keep,               // the field's enabled state is not touched
  EnableIfAlpha2,     // enabled when the Alpha2 box is ticked, else kept as it was
};

struct InputFormat {
  std::string_view name; // item text of the InputType list
  ReaderKind reader;
  int filterIndex;       // 1-based index into kOpenFilters chosen in the open dialog
  FieldChoice countTime;
  FieldChoice anode;
  FieldChoice wavelength;
  FieldChoice alpha2;
  FieldChoice a2Ratio;
  // The Anode and Wavelength lists show item 2 ("Co", "1.78896"); this changes
  // only what they show, never the record.
  bool showCobalt;
  std::uint8_t optionsSet;   // Options bits set by the choice
  std::uint8_t optionsClear; // Options bits cleared by the choice
};

struct OutputFormat {
  std::string_view name; // item text of the OutputType list
  WriterKind writer;
  int extensionIndex;    // item of kExtensions chosen in the Extension list
  std::uint8_t optionsSet;
  std::uint8_t optionsClear;
};

struct OpenFilter {
  std::string_view description; // "Philips RD  (*.RD)"
  std::string_view pattern;     // "*.RD"
};

inline constexpr int kInputFormatCount = 13;
inline constexpr int kOutputFormatCount = 14;

extern const std::array<InputFormat, kInputFormatCount> kInputFormats;
extern const std::array<OutputFormat, kOutputFormatCount> kOutputFormats;
// The open dialog's filter list in order (filter index 1 is element 0).
extern const std::array<OpenFilter, 9> kOpenFilters;
// The whole filter text "description|pattern|description|pattern|...".
extern const std::string_view kOpenFilterText;
// Items of the window's editable Extension list, indexes 0 to 7.
extern const std::array<std::string_view, 8> kExtensions;

// List items chosen at start: Philips VAX RD in, ASCII out.
inline constexpr int kStartInputIndex = 0;
inline constexpr int kStartOutputIndex = 1;

// Registration of the format code's functions (once, at program start; a later
// registration of the same kind replaces the earlier one).
void registerReader(ReaderKind kind, ReaderFn fn);
void registerWriter(WriterKind kind, WriterFn fn);
// The registered function, or an empty one when none is registered.
const ReaderFn& readerFor(ReaderKind kind);
const WriterFn& writerFor(WriterKind kind);
// The function of a list item (index 0 to 12 / 0 to 13). An index outside the
// list throws std::out_of_range.
const ReaderFn& readerForInput(int inputIndex);
const WriterFn& writerForOutput(int outputIndex);

} // namespace morvane
