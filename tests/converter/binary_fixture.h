#pragma once
// Byte-by-byte fixtures of the binary data files: a zero-filled buffer in
// which a test places little-endian numbers and characters at the offsets of
// a layout table, written out independently of the converter's own code.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <stdexcept>
#include <utility>

namespace qmtest {

static_assert(std::endian::native == std::endian::little, "fixtures assume a little-endian host");

class Fixture {
public:
  explicit Fixture(std::size_t size) : b_(size, '\0') {}
  // Starts from existing bytes (to change a few fields of a fixture).
  explicit Fixture(std::string bytes) : b_(std::move(bytes)) {}
  Fixture& ch(std::size_t off, char c) { b_.at(off) = c; return *this; }
  Fixture& text(std::size_t off, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) b_.at(off + i) = s[i];
    return *this;
  }
  Fixture& u8(std::size_t off, std::uint8_t v) { return raw(off, &v, 1); }
  Fixture& u16(std::size_t off, std::uint16_t v) { return raw(off, &v, 2); }
  Fixture& i16(std::size_t off, std::int16_t v) { return raw(off, &v, 2); }
  Fixture& i32(std::size_t off, std::int32_t v) { return raw(off, &v, 4); }
  Fixture& u32(std::size_t off, std::uint32_t v) { return raw(off, &v, 4); }
  Fixture& f32(std::size_t off, float v) { return raw(off, &v, 4); }
  Fixture& f64(std::size_t off, double v) { return raw(off, &v, 8); }
  // Grows the buffer with zero bytes.
  Fixture& grow(std::size_t extra) { b_.append(extra, '\0'); return *this; }
  Fixture& append(std::string_view s) { b_.append(s); return *this; }
  const std::string& bytes() const { return b_; }
  std::size_t size() const { return b_.size(); }

private:
  Fixture& raw(std::size_t off, const void* p, std::size_t n) {
    if (off + n > b_.size()) throw std::out_of_range("fixture offset");
    std::memcpy(b_.data() + off, p, n);
    return *this;
  }
  std::string b_;
};

// VAX F_floating bits of a value that a 32-bit IEEE float holds exactly: the
// IEEE single of four times the value with its two 16-bit halves swapped.
inline std::uint32_t vaxBitsOfExactFloat(float v) {
  const std::uint32_t ieee = std::bit_cast<std::uint32_t>(v * 4.0f);
  return (ieee >> 16) | (ieee << 16);
}

// Little-endian numbers read back from bytes a writer made.
template <class T>
T valueAt(const std::string& b, std::size_t off) {
  if (off + sizeof(T) > b.size()) throw std::out_of_range("offset past the bytes");
  T v;
  std::memcpy(&v, b.data() + off, sizeof(T));
  return v;
}
inline std::uint16_t u16At(const std::string& b, std::size_t off) { return valueAt<std::uint16_t>(b, off); }
inline std::int16_t i16At(const std::string& b, std::size_t off) { return valueAt<std::int16_t>(b, off); }
inline std::int32_t i32At(const std::string& b, std::size_t off) { return valueAt<std::int32_t>(b, off); }
inline float f32At(const std::string& b, std::size_t off) { return valueAt<float>(b, off); }
inline double f64At(const std::string& b, std::size_t off) { return valueAt<double>(b, off); }

// Index of the first differing byte, or -1 (for readable failure messages).
inline long firstDifference(const std::string& a, const std::string& b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

} // namespace qmtest
