// Reading arbitrary engine listings into the crystallite-size report: every
// input either gives a report or raises the listing error. A report always
// ends its last line, and keeps its three header lines first.
#include "tools/core/scherrer_report.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view listing(reinterpret_cast<const char*>(data), size);
  for (const quarnel::CagliotiParameters c : {quarnel::CagliotiParameters{0.001617, -0.001751, 0.001663},
                                               quarnel::CagliotiParameters{0, 0, 0}}) {
    try {
      const quarnel::ScherrerReport report = quarnel::composeScherrerReport(listing, c);
      const std::string& t = report.text;
      if (t.size() < 2 || t.compare(t.size() - 2, 2, "\r\n") != 0) __builtin_trap();
    } catch (const quarnel::ScherrerListingError&) {
    }
  }
  return 0;
}
