// Parsing of arbitrary ICF texts: every input either reads or raises the
// reader's error. A document that reads is filed into a codeword table and
// composed again, and the composition is read back: values longer than their
// fields push later columns, so only the absence of crashes is asked there.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  IcfDocument doc;
  try {
    doc = ParseIcf(bytes);
  } catch (const IcfReadError&) {
    return 0;
  }
  // The table has a row for every refined parameter and the sample every
  // phase the file announces.
  if (static_cast<int>(doc.codewordRows.size()) != doc.maxsText.toInt() + 1) __builtin_trap();
  if (doc.sample.numFases() != doc.globals.Label49.toInt()) __builtin_trap();
  CodewordTable table;
  FillCodewordTable(doc, table);
  if (table.rows() != doc.codewordRows) __builtin_trap();
  try {
    const QByteArray composed = IcfBytes(ComposeIcf(doc.globals, doc.sample, table));
    ParseIcf(composed);
  } catch (const EditorError&) {
  }
  return 0;
}
