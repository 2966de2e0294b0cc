#include "converter/core/format_table.h"

#include <stdexcept>
#include <utility>

namespace morvane {

namespace {
using F = FieldChoice;
constexpr F On = F::Enable;
constexpr F Off = F::Disable;
constexpr F Kept = F::Keep;
constexpr F IfA2 = F::EnableIfAlpha2;
} // namespace

const std::array<InputFormat, kInputFormatCount> kInputFormats = {{
    // name, reader, filter, CountTime, Anode, Wavelength, Alpha2, A2Ratio, cobalt, set, clear
    {"Philips VAX RD", ReaderKind::PhilipsVaxRD, 1, Off, Off, Off, Off, Off, false, 0, 0},
    {"ASCII 2theta,I", ReaderKind::Ascii, 2, On, On, Kept, On, IfA2, true, 0, 0},
    {"DiffracPlus RAW", ReaderKind::DiffracPlusRaw, 3, Off, Off, Off, Off, Off, false, 0, 0},
    {"Philips PC RD", ReaderKind::PhilipsPcRD, 1, Off, Off, Off, Off, Off, false, 0, kOptionInputSd},
    {"Philips PC SD", ReaderKind::PhilipsPcRD, 4, Off, Off, Off, Off, Off, false, kOptionInputSd, 0},
    {"Sietronics CPI", ReaderKind::SietronicsCpi, 5, Off, Off, Off, On, On, false, 0, 0},
    {"GSAS", ReaderKind::Gsas, 2, On, On, Kept, On, IfA2, true, 0, 0},
    {"TARQ-based", ReaderKind::TarqData, 2, On, On, Kept, On, IfA2, true, 0, 0},
    {"ScanPI", ReaderKind::ScanPi, 6, On, On, Kept, On, IfA2, true, 0, 0},
    {"Diffrac-AT RAW", ReaderKind::DiffracAtRaw, 3, Off, Off, Off, Off, Off, false, 0, 0},
    {"Diffrac-V1 RAW", ReaderKind::DiffracV1Raw, 3, Off, Off, Off, Off, Off, false, 0, 0},
    {"Jade MDI", ReaderKind::JadeMdi, 7, Off, Off, Off, On, On, false, 0, 0},
    {"Bruker UXD", ReaderKind::BrukerUxd, 8, On, On, On, On, On, false, 0, 0},
}};

const std::array<OutputFormat, kOutputFormatCount> kOutputFormats = {{
    // name, writer, extension item, set, clear
    {"Philips VAX RD", WriterKind::PhilipsVaxRD, 0, 0, 0},
    {"ASCII 2theta,I", WriterKind::Ascii, 1, 0, 0},
    {"DiffracPlus RAW", WriterKind::DiffracPlusRaw, 2, 0, 0},
    {"Philips PC RD", WriterKind::PhilipsPcRD, 0, 0, kOptionOutputSd},
    {"Philips PC SD", WriterKind::PhilipsPcRD, 3, kOptionOutputSd, 0},
    {"Sietronics CPI", WriterKind::SietronicsCpi, 4, 0, 0},
    {"GSAS", WriterKind::Gsas, 1, 0, 0},
    {"TARQ-type (10 col)", WriterKind::TarqData, 1, 0, kOptionTarq8Columns},
    {"TARQ-type (8col)", WriterKind::TarqData, 1, kOptionTarq8Columns, 0},
    {"ScanPI", WriterKind::ScanPi, 5, 0, 0},
    {"Diffrac-AT RAW", WriterKind::DiffracAtRaw, 2, 0, 0},
    {"Diffrac-V1 RAW", WriterKind::DiffracV1Raw, 2, 0, 0},
    {"Jade MDI", WriterKind::JadeMdi, 6, 0, 0},
    {"Bruker UXD", WriterKind::BrukerUxd, 7, 0, 0},
}};

const std::array<OpenFilter, 9> kOpenFilters = {{
    {"Philips RD  (*.RD)", "*.RD"},
    {"ASCII files  (*.DAT)", "*.DAT"},
    {"DiffracPlus (*.RAW)", "*.RAW"},
    {"Philips SD (*.SD)", "*.SD"},
    {"Sietronics (*.CPI)", "*.CPI"},
    {"ScanPI (*.INT)", "*.INT"},
    {"Jade (*.MDI)", "*.MDI"},
    {"Bruker UXD (*.UXD)", "*.UXD"},
    {"All Files", "*.*"},
}};

const std::string_view kOpenFilterText =
    "Philips RD  (*.RD)|*.RD|ASCII files  (*.DAT)|*.DAT|DiffracPlus (*.RAW)|*.RAW|"
    "Philips SD (*.SD)|*.SD|Sietronics (*.CPI)|*.CPI|ScanPI (*.INT)|*.INT|"
    "Jade (*.MDI)|*.MDI|Bruker UXD (*.UXD)|*.UXD|All Files|*.*";

const std::array<std::string_view, 8> kExtensions = {
    ".rd", ".dat", ".raw", ".sd", ".cpi", ".int", ".mdi", ".uxd"};

namespace {

std::array<ReaderFn, kReaderKindCount>& readers() {
  static std::array<ReaderFn, kReaderKindCount> table;
  return table;
}

std::array<WriterFn, kWriterKindCount>& writers() {
  static std::array<WriterFn, kWriterKindCount> table;
  return table;
}

std::size_t slot(int kind, int count) {
  if (kind < 0 || kind >= count) throw std::out_of_range("format kind out of range");
  return static_cast<std::size_t>(kind);
}

} // namespace

void registerReader(ReaderKind kind, ReaderFn fn) {
  readers()[slot(static_cast<int>(kind), kReaderKindCount)] = std::move(fn);
}

void registerWriter(WriterKind kind, WriterFn fn) {
  writers()[slot(static_cast<int>(kind), kWriterKindCount)] = std::move(fn);
}

const ReaderFn& readerFor(ReaderKind kind) {
  return readers()[slot(static_cast<int>(kind), kReaderKindCount)];
}

const WriterFn& writerFor(WriterKind kind) {
  return writers()[slot(static_cast<int>(kind), kWriterKindCount)];
}

const ReaderFn& readerForInput(int inputIndex) {
  return readerFor(kInputFormats.at(slot(inputIndex, kInputFormatCount)).reader);
}

const WriterFn& writerForOutput(int outputIndex) {
  return writerFor(kOutputFormats.at(slot(outputIndex, kOutputFormatCount)).writer);
}

} // namespace morvane
