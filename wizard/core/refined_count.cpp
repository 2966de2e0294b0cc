#include "wizard/core/refined_count.h"

#include "editor/core/codeword_table.h"
#include "editor/core/icf_writer.h"
#include "wizard/core/icf_lines.h"

#include <algorithm>
#include <cstdlib>

namespace quarnel {

namespace {
const QString kLabel = QString(49, u' ') + QStringLiteral("PARAMS REFINED");
}

int refinedParameterNumber(const QString& codeword) {
  const QString text = IcfRealText(codeword);
  if (text.isEmpty()) return 0;
  try {
    return std::abs(CodewordNumber(text));
  } catch (const ConvertError&) {
    return 0;
  }
}

int highestRefinedParameter(const QStringList& codewords) {
  int highest = 0;
  for (const QString& c : codewords) highest = std::max(highest, refinedParameterNumber(c));
  return highest;
}

QString refinedCountLine(int count) { return IcfLine().right(QString::number(count), 8).text(kLabel).line(); }

bool isRefinedCountLine(const QString& line) {
  return line.endsWith(kLabel);
}

} // namespace quarnel
