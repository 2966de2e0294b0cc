#include "converter/core/text_utils.h"

#include "converter/core/codecs.h"

#include <algorithm>

namespace morvane {

std::string copyText(std::string_view text, int pos, int count) {
  long first = pos;      // 1-based, inclusive
  long last = static_cast<long>(pos) + count - 1;
  if (first < 1) first = 1;
  if (last > static_cast<long>(text.size())) last = static_cast<long>(text.size());
  if (last < first) return {};
  return std::string(text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

std::string CharsToStr(std::string_view field, int count) {
  std::size_t limit = field.size();
  if (count > 0) limit = std::min(limit, static_cast<std::size_t>(count));
  const std::string_view part = field.substr(0, limit);
  return std::string(part.substr(0, part.find('\0')));
}

void StrToChars(std::string_view text, std::span<char> field, int count) {
  if (count <= 0) return;
  const std::size_t n = std::min({text.size(), static_cast<std::size_t>(count), field.size()});
  std::copy_n(text.data(), n, field.data());
}

std::string ExtractField(std::string_view text, int n, char delimiter, bool collapse) {
  std::string work;
  if (collapse) {
    work.reserve(text.size());
    for (char c : text)
      if (c != delimiter || work.empty() || work.back() != delimiter) work += c;
  } else {
    work.assign(text);
  }
  // 1-based positions of the (n-1)-th and n-th delimiters.
  std::size_t start = 0;
  std::size_t end = work.size() + 1;
  int seen = 0;
  for (std::size_t i = 0; i < work.size(); ++i) {
    if (work[i] != delimiter) continue;
    ++seen;
    if (seen == n - 1) start = i + 1;
    if (seen == n) {
      end = i + 1;
      break;
    }
  }
  if (end <= start + 1) return {};
  return work.substr(start, end - start - 1);
}

void DeleteChar(char c, std::string& text) {
  std::erase(text, c);
}

void TrimLeadingBlanks(std::string& text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

void StripQuotes(std::string& text) {
  auto isQuote = [](char c) { return c == '"' || c == '\''; };
  if (!text.empty() && isQuote(text.front())) text.erase(0, 1);
  if (!text.empty() && isQuote(text.back())) text.pop_back();
}

int MonthNumber(std::string_view text) {
  if (text.size() < 3) return 0;
  char key[3];
  for (int i = 0; i < 3; ++i) {
    const char c = text[i];
    key[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  for (int m = 1; m <= 12; ++m)
    if (std::string_view(key, 3) == MonthNames[m]) return m;
  return 0;
}

} // namespace morvane
