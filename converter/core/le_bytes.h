#pragma once
// Little-endian access to the fixed layouts of the binary data files.
//
// LeView reads numbers and character fields out of a file held in memory;
// every access is checked against the file's size (an access past the end
// throws std::out_of_range, it never touches memory outside the bytes).
// Readers test the sizes their layouts need before they read, so the check is
// a last guard, not the way a short file is found.
//
// LeBlock is a zero-filled area of a fixed size in which a writer builds a
// header: every byte it does not set stays 0.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {

class LeView {
public:
  explicit LeView(std::string_view bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  // True when `count` bytes from `offset` lie inside the file.
  bool holds(std::size_t offset, std::size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  std::uint8_t u8(std::size_t off) const { return static_cast<std::uint8_t>(at(off, 1)[0]); }
  char ch(std::size_t off) const { return at(off, 1)[0]; }
  std::uint16_t u16(std::size_t off) const { return static_cast<std::uint16_t>(le(off, 2)); }
  std::int16_t i16(std::size_t off) const { return static_cast<std::int16_t>(u16(off)); }
  std::uint32_t u32(std::size_t off) const { return static_cast<std::uint32_t>(le(off, 4)); }
  std::int32_t i32(std::size_t off) const { return static_cast<std::int32_t>(u32(off)); }
  float f32(std::size_t off) const { return std::bit_cast<float>(u32(off)); }
  double f64(std::size_t off) const { return std::bit_cast<double>(le(off, 8)); }
  // The raw bytes of a character field.
  std::string_view chars(std::size_t off, std::size_t count) const { return {at(off, count), count}; }

private:
  const char* at(std::size_t off, std::size_t count) const {
    if (!holds(off, count)) throw std::out_of_range("read past the end of the file's bytes");
    return bytes_.data() + off;
  }
  std::uint64_t le(std::size_t off, std::size_t count) const {
    const char* p = at(off, count);
    std::uint64_t v = 0;
    for (std::size_t i = count; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
  }

  std::string_view bytes_;
};

class LeBlock {
public:
  explicit LeBlock(std::size_t size) : bytes_(size, '\0') {}

  void u8(std::size_t off, std::uint8_t v) { at(off, 1)[0] = static_cast<char>(v); }
  void ch(std::size_t off, char c) { at(off, 1)[0] = c; }
  void u16(std::size_t off, std::uint16_t v) { le(off, v, 2); }
  void i16(std::size_t off, std::int16_t v) { le(off, static_cast<std::uint16_t>(v), 2); }
  void u32(std::size_t off, std::uint32_t v) { le(off, v, 4); }
  void i32(std::size_t off, std::int32_t v) { le(off, static_cast<std::uint32_t>(v), 4); }
  void f32(std::size_t off, float v) { le(off, std::bit_cast<std::uint32_t>(v), 4); }
  void f64(std::size_t off, double v) { le(off, std::bit_cast<std::uint64_t>(v), 8); }
  // Copies the first min(length, width) characters of the text; the rest of
  // the field keeps what it held (zero in a fresh block); no terminator.
  void chars(std::size_t off, std::string_view text, std::size_t width) {
    const std::size_t n = text.size() < width ? text.size() : width;
    char* p = at(off, width);
    if (n > 0) std::memcpy(p, text.data(), n);
  }
  // Sets `count` bytes from `off` back to 0.
  void clear(std::size_t off, std::size_t count) { std::memset(at(off, count), 0, count); }

  const std::string& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

private:
  char* at(std::size_t off, std::size_t count) {
    if (off > bytes_.size() || count > bytes_.size() - off)
      throw std::out_of_range("write past the end of a header block");
    return bytes_.data() + off;
  }
  void le(std::size_t off, std::uint64_t v, std::size_t count) {
    char* p = at(off, count);
    for (std::size_t i = 0; i < count; ++i, v >>= 8) p[i] = static_cast<char>(v & 0xFFu);
  }

  std::string bytes_;
};

} // namespace morvane
