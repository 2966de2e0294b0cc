// Reading arbitrary texts as a phase CIF: every input either reads or raises
// the editor's error. A phase that reads (with or without atoms) announces as
// many atoms as it holds, and is written as CIF again and read back.
#include "editor/core/text_convert.h"
#include "tools/core/phase_cif.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Fase phase(1);
  try {
    phase = ImportedCifPhase(ReadCifPhase(bytes, QStringLiteral("fuzz.cif")), 1,
                             QStringLiteral("fuzz.cif"));
  } catch (const EditorError&) {
    return 0;
  }
  if (phase.getAtomCountText().toInt() != phase.numAtomos()) __builtin_trap();
  // Writing never fails; reading the written text back may meet values with
  // blanks or quotes of their own, so only the absence of crashes is asked.
  const QByteArray written = PhaseCifText(&phase);
  try {
    ReadCifPhase(written, QStringLiteral("temp.cif"));
  } catch (const EditorError&) {
  }
  return 0;
}
