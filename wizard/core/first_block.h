#pragma once
// The lines of the wizard's first block: what step four composes from the
// four step windows (title, control integers, output flags, wavelengths,
// cycles, background points, excluded regions), the rest of the global block
// (refined-parameter count, global values, background) and the lines of the
// scattering sets. Widget-free: the windows gather their controls' texts and
// choices into the records below and append the lines returned.
//
// Texts go into their lines as the controls hold them, but every
// real-valued field (values and codewords) is written as IcfLine::real
// writes it, with a decimal point, since the engine reads a real without
// one as having implied decimals ("1" in a field of four decimals would be
// 0.0001). The counts (phases, background points, excluded regions,
// scattering sets) are numbers, written as the number of lines that follow,
// so the engine finds exactly the lines the block announces.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quarnel {

// A count typed by the user: blanks around it, an optional "+", decimal
// digits ("02", " 2" and "2 " are all 2). Nothing else is a count.
std::optional<int> countValue(const QString& typed);

// The engine's 9411 dialect reads the first wavelength as a real number:
// a text that holds no decimal separator ("." or ",") gains a "." at its
// end; one that has one, and a blank text, stay as they are.
QString wavelengthWithPoint(const QString& typed);

// Job types 1 and 3 are the neutron cases: their scattering sets are one
// line each (symbol, scattering length, atomic weight).
bool neutronJob(int jobType);

// The output-control boxes of step two (the 9411 window has no ipc3 and no
// plot-file boxes; they stay false there).
struct OutputFlags {
  bool iot = false, ipl = false, ipc1 = false, ipc2 = false, ipc3 = false, mat = false, nxt = false,
       lst = false, ecalst2 = false, ecalst3 = false, ipl1 = false, ipl2 = false, iplst1 = false,
       iplst2 = false, ploss = false, plcal = false, plpol = false, plcom = false, pldis = false,
       plam = false, plotbig = false;
};

using TextPair = std::pair<QString, QString>;

// What the first block is composed from. Choices are radio-group item
// indexes, -1 when no item is chosen.
struct FirstBlockValues {
  bool dialect9411 = false;
  QString title;
  int jobType = -1, profile = -1, background = -1, instrument = -1, orientation = -1,
      asymmetry = -1, roughness = -1, dataFormat = -1;
  int phases = 0;
  int scatteringSets = 0;
  QString internalStandard;               // as typed (a whole number)
  int absorption = -1, backgroundModule = -1; // the physically based background's choices
  OutputFlags flags;
  // lambda1, lambda2, ratio, bkpos, wdt, cthm, tmr, rlim, and sw (9807 only).
  std::array<QString, 9> instrument9;
  // mcycle, eps, relax1 to relax4. The number of cycles is a whole number
  // (the caller checks it with IcfWholeNumber), written without the blanks
  // around it: a blank after its digits would be read as a zero.
  std::array<QString, 6> cycles;
  // thmin, step, thmax: written for the pattern-calculation job types (2, 3).
  std::array<QString, 3> range;
  // Background points (written for background 2, which announces their
  // number) and excluded regions (all written, their number announced).
  std::vector<TextPair> backgroundPoints;
  std::vector<TextPair> excludedRegions;
};

// From the title to the last excluded region, in file order.
QStringList firstBlockLines(const FirstBlockValues& v);

// The rest of the global block.
struct GlobalBlockValues {
  QString refinedCount;                  // "0" while nothing counts the codewords
  std::array<QString, 7> values;         // zer, disp, transp, p, q, r, t
  std::array<QString, 7> codewords;      // their codewords
  // The background model chosen on step one (-1 when none is chosen). The
  // engine reads the background coefficients and their codewords only for
  // the refined polynomial (0) and the physically based background (3); the
  // physically based background also gives the amorphous scale and the two
  // monochromator band-pass values, with their codewords.
  int backgroundModel = 0;
  std::array<QString, 6> background;     // back1 to back6
  std::array<QString, 6> backgroundCodewords;
  std::array<QString, 3> monochromator;  // am, mon1, mon2
  std::array<QString, 3> monochromatorCodewords; // flam, flmon1, flmon2
};

QStringList globalBlockLines(const GlobalBlockValues& v);
// The texts of the codeword fields of those lines, in file order: what the
// ICF text window counts when it sets the number of refined parameters
// (codewords of lines not written count for nothing).
QStringList globalBlockCodewords(const GlobalBlockValues& v);

// Scattering sets. The symbol is left-justified in columns 1-4, as the
// engine compares it with its scattering types; the other fields are real
// values right-justified in 8.
// X-ray set header: symbol, f', f'', atomic weight.
QString scatteringSetHeader(const QString& nam, const QString& dfp, const QString& dfpp, const QString& aw);
// Neutron set (the whole set): symbol, scattering length, atomic weight.
QString neutronScatteringSet(const QString& nam, const QString& dfp, const QString& aw);
// a1, b1, a2, b2, a3, b3, a4, b4, c.
QString scatteringCoefficients(const std::array<QString, 9>& coefficients);
// One (Posi, Scat) point of a table.
QString scatteringPoint(const QString& posi, const QString& scat);
// The line that ends a table of points.
inline const QString kEndOfPointTable = QStringLiteral("-100");

} // namespace quarnel
