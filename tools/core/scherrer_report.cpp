#include "tools/core/scherrer_report.h"

#include "editor/core/text_convert.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <limits>

namespace quarnel {

namespace {

// The constants the report has always been computed with: pi to ten digits,
// not the full double value, so that sizes match the reports of the past.
constexpr double kPi = 3.141592654;
constexpr double kErrorFraction = 0.01;
constexpr double kAngstromToNm = 0.1;
constexpr std::size_t kPieceLength = 254;

// The listing's lines as read: line ends removed, a line longer than a read
// split into pieces.
std::vector<std::string_view> listingLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  while (start < n) {
    std::size_t end = start;
    while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    std::string_view line = bytes.substr(start, end - start);
    do {
      lines.push_back(line.substr(0, kPieceLength));
      line.remove_prefix(std::min(line.size(), kPieceLength));
    } while (!line.empty());
    if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// Leading and trailing blanks and control characters removed.
std::string_view trimmed(std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line.remove_prefix(1);
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.remove_suffix(1);
  return line;
}

bool startsWith(std::string_view line, std::string_view key) { return line.substr(0, key.size()) == key; }

// Columns [first, first + count) of a line, 1-based and clipped at the end.
std::string columns(std::string_view line, int first, int count) {
  const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  return SubText(text, first, count).toLatin1().toStdString();
}

std::string lineNumber(std::size_t index) { return "line " + std::to_string(index + 1); }

// printf "%<width>.<decimals>f" with "." whatever the locale; a value that is
// not a number is written "nan".
void putFixed(std::string& out, double value, int width, int decimals) {
  char buffer[400];
  std::string_view text;
  if (std::isfinite(value)) {
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    text = std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer));
  } else {
    text = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  }
  if (static_cast<int>(text.size()) < width) out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out += text;
}

void putInt(std::string& out, int value, int width) {
  char buffer[16];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::size_t len = static_cast<std::size_t>(r.ptr - buffer);
  if (static_cast<int>(len) < width) out.append(static_cast<std::size_t>(width) - len, ' ');
  out.append(buffer, len);
}

void putText(std::string& out, std::string_view text, int width) {
  if (static_cast<int>(text.size()) < width) out.append(static_cast<std::size_t>(width) - text.size(), ' ');
  out += text;
}

void endLine(std::string& out) { out += "\r\n"; }

void putLine(std::string& out, std::string_view text) {
  out += text;
  endLine(out);
}

// The number after a header key: "%d" or "%lf" read from the given columns.
int headerInt(std::string_view trimmedLine, int first, int count, std::string_view key, std::size_t index) {
  const std::string field = columns(trimmedLine, first, count);
  std::size_t pos = 0;
  int value = 0;
  if (!scanInt(field, pos, value))
    throw ScherrerListingError(lineNumber(index) + ": no whole number after \"" + std::string(key) + "\"");
  return value;
}

// The block that opens every reflection table of the report.
void putTableHead(std::string& out, const CagliotiParameters& c) {
  putLine(out, "Scherrer\xB4s equation:");
  putLine(out, "D=lambda/(beta*cos(theta))");
  putLine(out, "WH plotting");
  putLine(out, "beta*cos(theta)/lambda=1/D+4*eps*sin(theta)/lambda");
  putLine(out, "U,V,W parameters for LaB6 sample fitting");
  putLine(out, "Laborat\xF3rio de Raios-X - Departamento de F\xEDsica - ZRK");
  out += "U = ";
  putFixed(out, c.U, 0, 6);
  out += ", V = ";
  putFixed(out, c.V, 0, 6);
  out += ", W = ";
  putFixed(out, c.W, 0, 6);
  endLine(out);
  putLine(out, "beta_inst=sqrt(U*tan(thetai)**2+V*tan(thetai)+W");
  putLine(out, " no.       H   K   L    2theta   FWHM(graus) D(nm)      ErrD     WH(Ang-1) ErrWH  Sin(theta)");
}

} // namespace

ScherrerReport composeScherrerReport(std::string_view listing, const CagliotiParameters& caglioti) {
  const std::vector<std::string_view> lines = listingLines(listing);
  ScherrerReport result;
  std::string& out = result.text;

  // The header: the first three of the keys below, in the order they stand.
  constexpr std::string_view kPhases = "NUMBER OF PHASES=";
  constexpr std::string_view kCycles = "NUMBER OF CYCLES =";
  constexpr std::string_view kWavelength = "WAVELENGTHS=";
  bool havePhases = false, haveLambda = false;
  int phases = 0;
  double lambda = 0;
  int matches = 0;
  for (std::size_t i = 0; i < lines.size() && matches < 3; ++i) {
    const std::string_view t = trimmed(lines[i]);
    if (startsWith(t, kPhases)) {
      phases = headerInt(t, 18, 25, kPhases, i);
      havePhases = true;
      out += " NUMBER OF PHASES=";
      putInt(out, phases, 5);
      endLine(out);
    } else if (startsWith(t, kCycles)) {
      out += " NUMBER OF CYCLES =";
      putInt(out, headerInt(t, 19, 5, kCycles, i), 5);
      endLine(out);
    } else if (startsWith(t, kWavelength)) {
      const std::string field = columns(t, 13, 11);
      std::size_t pos = 0;
      if (!scanReal(field, pos, lambda) || !(lambda > 0))
        throw ScherrerListingError(lineNumber(i) + ": no positive wavelength after \"WAVELENGTHS=\"");
      haveLambda = true;
      out += " WAVELENGTHS=";
      putFixed(out, lambda, 11, 5);
      endLine(out);
    } else {
      continue;
    }
    ++matches;
  }
  // Without these the report could only hold made-up numbers: the phase count
  // says how many reflection tables there are, the wavelength gives every size.
  if (!havePhases) throw ScherrerListingError("no \"NUMBER OF PHASES=\" line among its first header lines");
  if (!haveLambda) throw ScherrerListingError("no \"WAVELENGTHS=\" line among its first header lines");

  // The cell of the last cycle the listing holds: everything after its last
  // "CYCLE NUMBER=" line. A run that converged early stops before the number
  // of cycles asked for, so that number cannot name the last block.
  std::size_t lastCycle = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (startsWith(trimmed(lines[i]), "CYCLE NUMBER=")) lastCycle = i;
  for (std::size_t i = lastCycle + 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view t = trimmed(line);
    if (startsWith(t, "0PHASE")) {
      putLine(out, line);
    } else if (startsWith(t, "0CELL PARAMETERS=")) {
      putLine(out, "0CELL PARAMETERS=");
      for (int k = 0; k < 6; ++k) {
        ++i;
        double v[3] = {0, 0, 0};
        std::size_t pos = 0;
        if (i >= lines.size() || !scanReal(lines[i], pos, v[0]) || !scanReal(lines[i], pos, v[1]) ||
            !scanReal(lines[i], pos, v[2]))
          throw ScherrerListingError(lineNumber(i) + ": cell parameter " + std::to_string(k + 1) +
                                     " of 6 is not three numbers");
        const bool length = k < 3;
        putFixed(out, v[0], 11, length ? 6 : 4);
        putFixed(out, (v[1] + v[2]) * 0.5, 11, length ? 6 : 4);
        endLine(out);
      }
    } else if (startsWith(t, "Volume=") || startsWith(t, "PHASE =")) {
      putLine(out, line);
    }
  }

  // The reflections: the engine prints one table per phase after the last
  // cycle, so the first tables of the listing, as many as it has phases.
  const double rad = kPi * (1.0 / 180);
  int tables = 0;
  std::size_t i = 0;
  while (tables < phases && i < lines.size()) {
    const std::string_view t = trimmed(lines[i]);
    if (startsWith(t, "1PHASE NO. =")) {
      putLine(out, lines[i]);
      ++i;
      continue;
    }
    ++i;
    if (!startsWith(t, "0NO.  CODE")) continue;
    ++tables;
    putTableHead(out, caglioti);
    int row = 1;
    for (; i < lines.size(); ++i) {
      const std::string_view line = lines[i];
      const std::string_view r = trimmed(line);
      if (startsWith(r, "0 DERIVED BRAGG R-FACTOR =")) {
        i += 2; // the line after the end of a table is dropped
        break;
      }
      if (startsWith(r, "0NO.  CODE    H   K   L   HW    POSN")) continue;
      std::size_t pos = 0;
      int no = 0, code = 0;
      if (!scanInt(line, pos, no) || !scanInt(line, pos, code) || code != 1) continue;
      double hkl[3], hw = 0, posn = 0;
      if (!scanReal(line, pos, hkl[0]) || !scanReal(line, pos, hkl[1]) || !scanReal(line, pos, hkl[2]) ||
          !scanReal(line, pos, hw) || !scanReal(line, pos, posn))
        throw ScherrerListingError(lineNumber(i) + ": a reflection row without its width and position");

      const double theta = posn * rad * 0.5;
      const double tanTheta = std::tan(theta);
      const double cosTheta = std::cos(theta);
      const double sinTheta = std::sin(theta);
      const double betaInst = std::sqrt(caglioti.U * (tanTheta * tanTheta) + caglioti.V * tanTheta + caglioti.W);
      const double beta = std::sqrt(hw * hw - betaInst * betaInst);
      double d = lambda * 180 / beta / cosTheta / kPi * kAngstromToNm;
      double errD = (tanTheta + 1 / (hw + betaInst)) * (d * kErrorFraction);
      double wh = cosTheta * beta * kPi * (1.0 / 180) / lambda;
      double errWH = ((sinTheta * beta * rad + cosTheta) * (wh * kErrorFraction) / beta) / cosTheta;
      if (!(beta > 0) || !std::isfinite(d) || !std::isfinite(errD) || !std::isfinite(wh) ||
          !std::isfinite(errWH)) {
        d = errD = wh = errWH = std::numeric_limits<double>::quiet_NaN();
        result.rowsWithoutSize.push_back("row " + std::to_string(row) + " of table " + std::to_string(tables) +
                                         " (" + lineNumber(i) + ")");
      }
      putInt(out, row, 5);
      putText(out, columns(line, 10, 7), 7);
      putText(out, columns(line, 17, 4), 4);
      putText(out, columns(line, 21, 4), 4);
      putFixed(out, posn, 10, 3);
      putFixed(out, hw, 10, 3);
      putFixed(out, d, 10, 4);
      putFixed(out, errD, 10, 4);
      putFixed(out, wh, 10, 5);
      putFixed(out, errWH, 10, 5);
      putFixed(out, sinTheta, 10, 4);
      endLine(out);
      ++row;
    }
  }
  return result;
}

} // namespace quarnel
