#include "tools/core/screen_output.h"

namespace quarnel {

QStringList OutputLineSplitter::add(QByteArrayView bytes) {
  QStringList lines;
  for (const char c : bytes) {
    if (c == '\n' && afterCr_) {
      afterCr_ = false; // the LF of a CR LF
      continue;
    }
    afterCr_ = c == '\r';
    if (c == '\n' || c == '\r') {
      lines.push_back(QString::fromLatin1(pending_));
      pending_.clear();
    } else {
      pending_.push_back(c);
    }
  }
  return lines;
}

QStringList OutputLineSplitter::finish() {
  QStringList lines;
  if (!pending_.isEmpty()) lines.push_back(QString::fromLatin1(pending_));
  pending_.clear();
  afterCr_ = false;
  return lines;
}

QStringList ScreenOutputLines(QByteArrayView bytes) {
  OutputLineSplitter splitter;
  QStringList lines = splitter.add(bytes);
  lines += splitter.finish();
  return lines;
}

} // namespace quarnel
