#include "converter/core/scan.h"

namespace morvane {

void TScan::allocateCounts(std::uint16_t points) {
  std::vector<float>(points, 0.0f).swap(Counts);
  Points = points;
}

void TScan::freeCounts() {
  std::vector<float>().swap(Counts);
}

} // namespace morvane
