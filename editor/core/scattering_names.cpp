#include "editor/core/scattering_names.h"

namespace quarnel {

QStringList scatteringTypeNames;

void FillScatteringNames() {
  static const char* const names[] = {
      "H1",    "H-1",   "HE",    "LI",    "LI+1",  "BE",    "BE+2",  "B",     "C",     "CVAL",
      "N",     "O",     "O-1",   "F",     "F-1",   "NE",    "NA",    "NA+1",  "MG",    "MG+2",
      "AL",    "AL+3",  "SI",    "SIV",   "SI+4",  "P",     "S",     "CL",    "CL-1",  "AR",
      "K",     "K+1",   "CA",    "CA+2",  "SC",    "SC+3",  "TI",    "TI+2",  "TI+3",  "TI+4",
      "V",     "V+2",   "V+3",   "V+5",   "CR",    "CR+2",  "CR+3",  "MN",    "MN+2",  "MN+3",
      "MN+4",  "FE",    "FE+2",  "FE+3",  "CO",    "CO+2",  "CO+3",  "NI",    "NI+2",  "NI+3",
      "CU",    "CU+1",  "CU+2",  "ZN",    "ZN+2",  "GA",    "GA+3",  "GE",    "GE+4",  "AS",
      "SE",    "BR",    "BR-1",  "KR",    "RB",    "RB+1",  "SR",    "SR+2",  "Y",     "Y+3",
      "ZR",    "ZR+4",  "NB",    "NB+3",  "NB+5",  "MO",    "MO+3",  "MO+5",  "MO+6",  "TC",
      "RU",    "RU+3",  "RU+4",  "RH",    "RH+3",  "RH+4",  "PD",    "PD+2",  "PD+4",  "AG",
      "AG+1",  "AG+2",  "CD",    "CD+2",  "IN",    "IN+3",  "SN",    "SN+2",  "SN+4",  "SB",
      "SB+3",  "SB+5",  "TE",    "I",     "I-1",   "XE",    "CS",    "CS+1",  "BA",    "BA+2",
      "LA",    "LA+3",  "CE",    "CE+3",  "CE+4",  "PR",    "PR+3",  "PR+4",  "ND",    "ND+3",
      "PM",    "PM+3",  "SM",    "SM+3",  "EU",    "EU+2",  "EU+3",  "GD",    "GD+3",  "TB",
      "TB+3",  "DY",    "DY+3",  "HO",    "HO+3",  "ER",    "ER+3",  "TM",    "TM+3",  "YB",
      "YB+2",  "YB+3",  "LU",    "LU+3",  "HF",    "HF+4",  "TA",    "TA+5",  "W",     "W+6",
      "RE",    "OS",    "OS+4",  "IR",    "IR+3",  "IR+4",  "PT",    "PT+2",  "PT+4",  "AU",
      "AU+1",  "AU+3",  "HG",    "HG+1",  "HG+2",  "TL",    "TL+1",  "TL+3",  "PB",    "PB+2",
      "PB+4",  "BI",    "BI+3",  "BI+5",  "PO",    "AT",    "RN",    "FR",    "RA",    "RA+2",
      "AC",    "AC+3",  "TH",    "TH+4",  "PA",    "U",     "U+3",   "U+4",   "U+6",   "PU",
      "PU+3",  "PU+4",  "PU+6",  "AM",    "CM",    "BK",    "CF",    "O-2"};
  for (const char* name : names) scatteringTypeNames.append(QString::fromLatin1(name));
}

QString CheckScatteringName(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size() - 1;
  while (first <= last && text.at(first).unicode() < 33) ++first;
  while (last >= first && text.at(last).unicode() < 33) --last;
  if (first > last) return QString();
  // Listed or not, lower case or not, the name is kept as typed: the list
  // only documents what the engine knows.
  return text;
}

} // namespace quarnel
