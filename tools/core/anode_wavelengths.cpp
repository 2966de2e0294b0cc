#include "tools/core/anode_wavelengths.h"

#include <array>

namespace quarnel {
namespace {
using namespace std::string_view_literals;

constexpr std::array<AnodeWavelengths, 6> kAnodes = {{
    {"Cr"sv, "2.28970"sv, "2.293606"sv, "0.5979"sv},
    {"Fe"sv, "1.936042"sv, "1.939980"sv, "0.7020"sv},
    {"Co"sv, "1.788965"sv, "1.792850"sv, "0.7423"sv},
    {"Cu"sv, "1.540562"sv, "1.544390"sv, "0.8052"sv},
    {"Mo"sv, "0.709300"sv, "0.713590"sv, "0.9569"sv},
    {"Ag"sv, "0.5594075"sv, "0.563798"sv, "0.9731"sv},
}};
} // namespace

std::span<const AnodeWavelengths> anodeWavelengths() { return kAnodes; }

} // namespace quarnel
