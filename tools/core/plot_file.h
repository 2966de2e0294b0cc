#pragma once
// The plot file the refinement engine writes ("plotinfo"): a title line, the
// number of phases, the reflection count of each phase, one block of
// reflection lines per phase, then the pattern from the line whose first item
// is "NPTSZ" (point count), the first 2-theta, the step, a heading and one
// line per point with the observed and the calculated intensity.
//
// Texts are bytes (Latin-1); lines may end with LF, CR LF or CR.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel {

// A plot file that cannot be drawn: no "NPTSZ" line, a pattern header
// without its numbers, a phase or reflection count that is missing or that
// the file does not hold. The message names the line (1-based) at fault.
class PlotFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One reflection line: its 2-theta, the mark kind ('1' a long mark with an
// hkl hint, '2' a short mark, anything else no mark) and the hkl text of its
// three index fields. A line without a 2-theta number keeps its place in the
// phase's list but has kind ' ' (no mark).
struct PlotReflection {
  double twoTheta = 0;
  char kind = ' ';
  std::string hkl;
};

struct PlotFile {
  std::string title; // line 1 without its trailing blanks
  // The point count of the "NPTSZ" line: the points drawn without a zoom
  // window are the first ones of this many (fewer when the file holds fewer).
  int announcedPoints = 0;
  double firstTwoTheta = 0;
  double step = 0;
  // One entry per point, in file order. A pattern line's 2-theta is the first
  // one plus as many steps as pattern lines stand before it, so a line that
  // gives no point still keeps its place in the 2-theta sequence.
  std::vector<double> twoTheta;
  std::vector<double> observed;
  std::vector<double> calculated;
  // The reflections of each phase, phases in file order.
  std::vector<std::vector<PlotReflection>> phases;
};

// Reads a whole plot file. Pattern lines are one blank and two 8-column fields
// (observed, calculated) which may touch ("     253.2104112." is 253 and
// 2104112); a line whose two fields are not both numbers adds no point.
// Raises PlotFileError.
PlotFile parsePlotFile(std::string_view bytes);

// The hkl text of a long mark: the three indexes joined ("110") when each is a
// single digit 0 to 9, separated by blanks otherwise ("0 1 -10", "10 0 2").
std::string hklText(int h, int k, int l);

} // namespace quarnel
