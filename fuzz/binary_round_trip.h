#pragma once
// Shared body of the binary readers' fuzz targets: the reader must answer
// without touching memory outside the input; a rejected input must leave the
// record as it was (no counts, earlier fields kept); an accepted one must hold
// a sound scan, which written back in the same format must read back with the
// same points (and, where the format stores floats, the same counts).

#include "converter/core/scan.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzzsupport {

template <class Parse, class Build>
void readWriteRead(const std::uint8_t* data, std::size_t size, Parse parse, Build build, bool exactCounts,
                   std::uint8_t options = 0) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  morvane::TScan s;
  s.Options = options;
  s.Sample = "earlier file";
  s.Start = -7.0;
  if (!parse(bytes, s)) {
    if (s.hasCounts() || s.Sample != "earlier file" || s.Start != -7.0) __builtin_trap();
    return;
  }
  if (s.Points < 1 || s.Counts.size() != s.Points) __builtin_trap();
  if (!std::isfinite(s.Start) || !std::isfinite(s.Finish) || !std::isfinite(s.Step) || !(s.Step > 0.0))
    __builtin_trap();

  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  std::string out;
  try {
    out = build(s, QString());
  } catch (const std::range_error&) {
    return; // a record the format cannot hold (count time, angle grid)
  } catch (const std::overflow_error&) {
    return; // a wavelength too large for a VAX float
  }
  morvane::TScan t;
  t.Options = options;
  if (!parse(std::string_view(out), t)) __builtin_trap();
  if (t.Points != s.Points) __builtin_trap();
  if (exactCounts && std::memcmp(t.Counts.data(), s.Counts.data(), 4 * s.Counts.size()) != 0) __builtin_trap();
}

} // namespace fuzzsupport
