#pragma once
// The one diffraction scan the converter holds in memory at a time.
//
// Readers fill the record from one file, writers write one file from it. The
// record is never cleared between files: a reader sets only the fields its
// format holds, so every other field keeps the value of an earlier file, of
// the user's option fields, or the start value given here.

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

// Bits of TScan::Options. They are set only by the window's format choices.
inline constexpr std::uint8_t kOptionInputSd = 1u << 0;     // the input is a Philips SD file
inline constexpr std::uint8_t kOptionOutputSd = 1u << 1;    // the output is a Philips SD file
inline constexpr std::uint8_t kOptionTarq8Columns = 1u << 2; // TARQ-type output with 8 columns

// Anode numbers (TScan::AnodeNo). 1 to 5 index the anode tables of codecs.h;
// 6 is a tube outside them whose K-alpha1 comes from the user.
inline constexpr std::uint8_t kAnodeCu = 1;
inline constexpr std::uint8_t kAnodeMo = 2;
inline constexpr std::uint8_t kAnodeCo = 3;
inline constexpr std::uint8_t kAnodeFe = 4;
inline constexpr std::uint8_t kAnodeCr = 5;
inline constexpr std::uint8_t kAnodeOther = 6;

struct TScan {
  // Intensity of each point, point 1 first (Counts[0]). A reader that answers
  // true has allocated exactly Points entries; a reader that answers false
  // leaves none (see freeCounts). The window frees the counts after the write.
  std::vector<float> Counts;
  double Start = 0.0;     // 2-theta of point 1, degrees
  double Finish = 0.0;    // 2-theta of point Points, degrees
  double Step = 0.0;      // 2-theta step between points, degrees
  double StepTime = 1.0;  // count time per step, seconds
  float MaxCounts = 0.0f; // largest count of the written range (set by the window)
  std::uint16_t Points = 0; // number of points, 0 to 65535
  // Texts are bytes (Latin-1, one byte one column).
  std::string Sample; // sample or title text
  std::string Site;
  std::string User;
  std::uint8_t AnodeNo = kAnodeCo; // 1 Cu, 2 Mo, 3 Co, 4 Fe, 5 Cr, 6 Other
  double Lambda1 = 1.78896;        // K-alpha1, angstroms
  double Lambda2 = 0.0;            // K-alpha2, angstroms
  bool Alpha2Stripped = false;     // the data were alpha-2 stripped
  double Alpha2Ratio = 0.5;        // intensity ratio alpha-2 / alpha-1
  std::int32_t HeaderFlag = 9999;  // carried between the Philips and DiffracPlus headers
  std::int32_t ScanMode = 0;       // 1 = continuous scan, anything else = step scan
  std::int32_t FirstIndex = 0;     // first point to write, from 1 (set by the window)
  std::int32_t LastIndex = 0;      // last point to write, inclusive (set by the window)
  std::int32_t KV = 0;             // generator voltage
  std::int32_t MA = 0;             // generator current
  std::uint16_t Day = 0;           // measurement date and time
  std::uint16_t Month = 0;
  std::uint16_t Year = 0;          // with century
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;
  std::uint8_t Options = 0;        // kOption* bits

  // Gives the record a zero-filled count array of exactly `points` entries
  // and sets Points to match.
  void allocateCounts(std::uint16_t points);
  // Releases the count array (its memory too). Points keeps its value.
  void freeCounts();
  bool hasCounts() const { return !Counts.empty(); }
};

} // namespace morvane
