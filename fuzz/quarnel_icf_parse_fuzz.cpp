// Parsing of arbitrary ICF texts: every input either reads or raises the
// reader's error; a read document fills a codeword table.
#include "editor/core/icf_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const IcfDocument doc = ParseIcf(bytes);
    CodewordTable table;
    FillCodewordTable(doc, table);
    // Every row the parse filed lies inside the table it announced.
    if (table.rowCount() != static_cast<int>(doc.codewordRows.size())) __builtin_trap();
    if (doc.sample.numFases() != doc.globals.Label49.toInt()) __builtin_trap();
  } catch (const IcfReadError&) {
  }
  return 0;
}
