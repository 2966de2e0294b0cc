#include "tools/core/phase_cif.h"

#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Upper case of the ASCII letters only, as the rest of the program does it.
QString AsciiUpper(const QString& text) {
  QString r = text;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return r;
}

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// The line without its leading blanks: tags and loop rows may be indented.
QString LeftTrimmed(const QString& line) {
  qsizetype i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return line.mid(i);
}

// The heading of a data block ("data_name"); the word is not case-sensitive.
bool IsDataBlock(const QString& text) {
  return text.startsWith(QStringLiteral("data_"), Qt::CaseInsensitive);
}

// The blank-delimited items of a line.
std::vector<QString> Items(const QString& line) {
  std::vector<QString> items;
  const qsizetype n = line.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && IsBlank(line[i])) ++i;
    if (i >= n) break;
    const qsizetype start = i;
    while (i < n && !IsBlank(line[i])) ++i;
    items.push_back(line.mid(start, i - start));
  }
  return items;
}

// The lines of a Latin-1 text; LF, CR LF and CR all end a line.
std::vector<QString> Lines(const QByteArray& bytes) {
  std::vector<QString> lines;
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(QString::fromLatin1(bytes.constData() + start, i - start));
      if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.push_back(QString::fromLatin1(bytes.constData() + start, n - start));
  return lines;
}

// The number at the start of `text` (after blanks) as a single-precision
// value; digits must come first, so "?", "." or "inf" give none. A standard
// uncertainty in parentheses ends the number.
std::optional<float> LeadingFloat(const QString& text) {
  const QByteArray b = text.trimmed().toLatin1();
  const char* p = b.constData();
  const char* end = p + b.size();
  if (p < end && *p == '+') ++p;
  const char* digits = p;
  if (digits < end && *digits == '-') ++digits;
  if (digits < end && *digits == '.') ++digits;
  if (digits >= end || *digits < '0' || *digits > '9') return std::nullopt;
  float value = 0;
  const auto res = std::from_chars(p, end, value, std::chars_format::general);
  if (res.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The number after the tag of a tag line ("%s %f").
std::optional<float> TagNumber(const QString& line) {
  const std::vector<QString> items = Items(line);
  if (items.size() < 2) return std::nullopt;
  const qsizetype at = line.indexOf(items[1], line.indexOf(items[0]) + items[0].size());
  return LeadingFloat(line.mid(at));
}

QString ThreeDecimals(float value) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
  return QString::fromLatin1(buf, res.ptr - buf);
}

// The value of a quoted field: what follows the first quote up to the next
// one, or to the end of the line when it has no closing quote.
QString QuotedValue(const QString& line, qsizetype open) {
  const QChar quote = line[open];
  const qsizetype close = line.indexOf(quote, open + 1);
  return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

std::optional<QString> SpaceGroupOfLine(const QString& line) {
  qsizetype open = line.indexOf(u'\'');
  if (open < 0) open = line.indexOf(u'"');
  if (open >= 0) return AsciiUpper(QuotedValue(line, open));
  const std::vector<QString> items = Items(line);
  // CIF's unknown and inapplicable marks are no symbol.
  if (items.size() < 2 || items[1] == u'?' || items[1] == u'.') return std::nullopt;
  return AsciiUpper(items[1]);
}

// The structural formula: the rest of the tag line after the tag (28
// characters), unquoted.
QString FormulaName(const QString& line) {
  QString v = line.mid(28).trimmed();
  if (v.startsWith(u'\'') || v.startsWith(u'"')) {
    const QChar quote = v[0];
    v.remove(0, 1);
    if (v.endsWith(quote)) v.chop(1);
    v = v.trimmed();
  }
  return v.isEmpty() ? QStringLiteral("New Phase") : v;
}

QString CutAtParenthesis(const QString& v) {
  const qsizetype p = v.indexOf(u'(');
  return p < 0 ? v : v.left(p);
}

// A row line (indented or not) ends the rows when it is empty, a comment, a
// tag, the next loop or the next data block.
bool EndsRows(const QString& line) {
  const QString t = line.trimmed();
  return t.isEmpty() || t[0] == u'#' || t[0] == u'_' || t == QStringLiteral("loop_") ||
         IsDataBlock(t);
}

const QString kLabelTag = QStringLiteral("_atom_site_label");

// A text value as the viewer's file holds it: an empty value is CIF's
// unknown "?", which keeps the columns of a row apart.
QString CifText(const QString& value) { return value.isEmpty() ? QStringLiteral("?") : value; }

// A number as the viewer's file holds it: "." as decimal point, whatever the
// user typed.
QString CifNumber(const QString& value) {
  QString v = value;
  v.replace(u',', u'.');
  return CifText(v);
}

} // namespace

QByteArray PhaseCifText(const Fase* phase) {
  QString t;
  auto line = [&t](const QString& s) { t += s + kCrLf; };
  line(QStringLiteral("loop_"));
  line(QStringLiteral("_publ_author_name"));
  line(QStringLiteral("'quarnel'"));
  if (phase != nullptr) {
    line(QStringLiteral("_cell_length_a ") + CifNumber(phase->getCellA()));
    line(QStringLiteral("_cell_length_b ") + CifNumber(phase->getCellB()));
    line(QStringLiteral("_cell_length_c ") + CifNumber(phase->getCellC()));
    line(QStringLiteral("_cell_angle_alpha ") + CifNumber(phase->getCellAlpha()));
    line(QStringLiteral("_cell_angle_beta ") + CifNumber(phase->getCellBeta()));
    line(QStringLiteral("_cell_angle_gamma ") + CifNumber(phase->getCellGamma()));
    const QString group = phase->getSpaceGroup();
    line(QStringLiteral("_symmetry_space_group_name_H-M ") +
         (group.isEmpty() ? QStringLiteral("?") : u'\'' + group + u'\''));
    line(QStringLiteral("loop_"));
    for (const char* tag :
         {"_atom_site_label", "_atom_site_type_symbol", "_atom_site_symmetry_multiplicity",
          "_atom_site_Wyckoff_symbol", "_atom_site_fract_x", "_atom_site_fract_y",
          "_atom_site_fract_z", "_atom_site_B_iso_or_equiv", "_atom_site_occupancy",
          "_atom_site_attached_hydrogens"})
      line(QString::fromLatin1(tag));
    for (const Atomo& a : phase->atomos) {
      QString row;
      row += CifText(a.getLabel()) + u' ' + CifText(a.getScatteringName()) + u' ';
      row += CifNumber(a.getMultiplicity()) + u' ';
      row += QStringLiteral("? ");
      for (const QString& v : {a.getX(), a.getY(), a.getZ(), a.getIsoB(), a.getOccupancy()})
        row += CifNumber(v) + u' ';
      row += u'?';
      line(row);
    }
  }
  return t.toLatin1();
}

QString CifScatteringType(const QString& symbol) {
  QString t = symbol;
  const qsizetype n = t.size();
  if (n >= 2 && (t.endsWith(u'+') || t.endsWith(u'-'))) {
    // A sign without a digit is a charge of one: Na+ is Na+1.
    if (t[n - 2] >= u'0' && t[n - 2] <= u'9')
      std::swap(t[n - 2], t[n - 1]);
    else
      t += u'1';
  }
  if (t.size() >= 2 && t.endsWith(u'0')) t.chop(2);
  return AsciiUpper(t);
}

CifPhaseData ReadCifPhase(const QByteArray& bytes, const QString& fileName) {
  CifPhaseData data;
  const std::vector<QString> lines = Lines(bytes);
  const std::size_t count = lines.size();

  // The atom values as the import carries them from row to row: a column the
  // loop lacks keeps the value of a cleared atom, or of the row before.
  CifAtomSite current;
  current.x = current.y = current.z = QStringLiteral("0.0");
  current.occupancy = QStringLiteral("1.0000"); // the CIF default when no column gives it

  struct CellTag {
    const char* tag;
    std::optional<QString> CifPhaseData::*field;
  };
  const CellTag cellTags[] = {
      {"_cell_length_a", &CifPhaseData::cellA},       {"_cell_length_b", &CifPhaseData::cellB},
      {"_cell_length_c", &CifPhaseData::cellC},       {"_cell_angle_alpha", &CifPhaseData::cellAlpha},
      {"_cell_angle_beta", &CifPhaseData::cellBeta},  {"_cell_angle_gamma", &CifPhaseData::cellGamma},
  };

  // Tags of the loop being declared, so that an atom loop whose label tag is
  // not its first still gets its columns right.
  bool inLoopHeader = false;
  std::vector<QString> loopTags;

  // Only the first data block is read: a file of several structures gives
  // the first one, not a mixture.
  bool inBlock = false;

  std::size_t i = 0;
  while (i < count) {
    const QString line = LeftTrimmed(lines[i]);
    if (IsDataBlock(line)) {
      if (inBlock) break;
      inBlock = true;
    }
    bool served = false;
    if (line.startsWith(QStringLiteral("_chemical_formula_structural"))) {
      data.name = FormulaName(line);
      served = true;
    }
    for (const CellTag& c : cellTags) {
      if (served) break;
      if (line.startsWith(QLatin1String(c.tag))) {
        served = true;
        if (const auto v = TagNumber(line)) data.*(c.field) = ThreeDecimals(*v);
      }
    }
    if (!served && line.startsWith(QStringLiteral("_cell_formula_units_Z"))) {
      served = true;
      if (const auto v = TagNumber(line)) {
        const float t = std::trunc(*v);
        if (t > static_cast<float>(INT_MIN) && t < static_cast<float>(INT_MAX))
          data.formulaUnits = QString::number(static_cast<int>(t));
      }
    }
    if (!served && line.startsWith(QStringLiteral("_symmetry_space_group_name_H-M"))) {
      served = true;
      if (auto sg = SpaceGroupOfLine(line)) data.spaceGroup = std::move(sg);
    }
    if (served || !line.startsWith(kLabelTag)) {
      if (line.trimmed() == QStringLiteral("loop_")) {
        inLoopHeader = true;
        loopTags.clear();
      } else if (inLoopHeader && line.startsWith(u'_')) {
        loopTags.push_back(line.trimmed());
      } else {
        inLoopHeader = false;
      }
      ++i;
      continue;
    }

    // The atom loop: its tags, then one row a line.
    std::vector<QString> tags = inLoopHeader ? loopTags : std::vector<QString>{};
    inLoopHeader = false;
    tags.push_back(kLabelTag);
    std::size_t j = i + 1;
    while (j < count && LeftTrimmed(lines[j]).startsWith(u'_')) tags.push_back(lines[j++].trimmed());
    if (j >= count) break; // the file ends among the tags: no rows

    auto column = [&tags](const char* name) -> qsizetype {
      for (std::size_t k = 0; k < tags.size(); ++k)
        if (tags[k] == QLatin1String(name)) return static_cast<qsizetype>(k);
      return -1;
    };
    const qsizetype cLabel = column("_atom_site_label");
    const qsizetype cMult = column("_atom_site_symmetry_multiplicity");
    const qsizetype cType = column("_atom_site_type_symbol");
    const qsizetype cX = column("_atom_site_fract_x");
    const qsizetype cY = column("_atom_site_fract_y");
    const qsizetype cZ = column("_atom_site_fract_z");
    const qsizetype cOcc = column("_atom_site_occupancy");

    for (; j < count && !EndsRows(lines[j]); ++j) {
      std::vector<QString> values = Items(lines[j]);
      if (values.size() < tags.size())
        throw EditorError(QStringLiteral("Line %1 of the file \"%2\" holds %3 values where its "
                                         "atom-site loop has %4 tags.")
                              .arg(j + 1)
                              .arg(fileName)
                              .arg(values.size())
                              .arg(tags.size()));
      // Every number taken loses its standard uncertainty in parentheses;
      // label and type symbol are texts and stay whole.
      auto value = [&values](qsizetype c) { return values[static_cast<std::size_t>(c)]; };
      if (cLabel >= 0) current.label = AsciiUpper(value(cLabel));
      if (cMult >= 0) current.multiplicity = CutAtParenthesis(value(cMult));
      if (cType >= 0) current.scatteringType = CifScatteringType(value(cType));
      if (cX >= 0) current.x = CutAtParenthesis(value(cX));
      if (cY >= 0) current.y = CutAtParenthesis(value(cY));
      if (cZ >= 0) current.z = CutAtParenthesis(value(cZ));
      if (cOcc >= 0)
        current.occupancy = AlignDecimal(CutAtParenthesis(value(cOcc)), 3, 4).trimmed();
      data.atoms.push_back(current);
    }
    // The line that ends the rows is read again: it may hold a tag or open
    // the next loop.
    i = j;
  }
  return data;
}

Fase ImportedCifPhase(const CifPhaseData& data, int number, const QString& fileName) {
  // A file without atom sites still gives a phase (the user adds the atoms);
  // a file that gives nothing at all is not a CIF of a phase.
  const bool anyValue = data.name || data.cellA || data.cellB || data.cellC || data.cellAlpha ||
                        data.cellBeta || data.cellGamma || data.formulaUnits || data.spaceGroup ||
                        !data.atoms.empty();
  if (!anyValue)
    throw EditorError(QStringLiteral("The file \"%1\" gives no phase: it holds no cell, "
                                     "space-group, formula or atom-site value.")
                          .arg(fileName));
  Fase phase(number);
  if (data.name) phase.setName(*data.name);
  if (data.cellA) phase.setCellA(*data.cellA);
  if (data.cellB) phase.setCellB(*data.cellB);
  if (data.cellC) phase.setCellC(*data.cellC);
  if (data.cellAlpha) phase.setCellAlpha(*data.cellAlpha);
  if (data.cellBeta) phase.setCellBeta(*data.cellBeta);
  if (data.cellGamma) phase.setCellGamma(*data.cellGamma);
  if (data.formulaUnits) phase.setFormulaUnits(*data.formulaUnits);
  if (data.spaceGroup) phase.setSpaceGroup(*data.spaceGroup);
  const QString cleared = QStringLiteral("0.0");
  int k = 0;
  for (const CifAtomSite& site : data.atoms) {
    Atomo atom(++k);
    atom.setLabel(site.label);
    atom.setMultiplicity(site.multiplicity);
    atom.setScatteringName(site.scatteringType);
    atom.setX(site.x);
    atom.setY(site.y);
    atom.setZ(site.z);
    atom.setOccupancy(site.occupancy);
    for (int t : {Atomo::kIsoB, Atomo::kBeta11, Atomo::kBeta22, Atomo::kBeta33, Atomo::kBeta12,
                  Atomo::kBeta13, Atomo::kBeta23})
      atom.setText(t, cleared);
    phase.addAtomo(atom);
  }
  phase.setAtomCountText(QString::number(k));
  return phase;
}
