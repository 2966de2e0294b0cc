#pragma once

namespace platform {

// Sets a guard flag for the lifetime of the object and restores its previous
// value on every exit, exceptions included, so a flag such as "filling
// controls" is never left set by an error.
class FlagGuard {
public:
  explicit FlagGuard(bool& flag, bool value = true) : flag_(flag), saved_(flag) { flag_ = value; }
  ~FlagGuard() { flag_ = saved_; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

private:
  bool& flag_;
  bool saved_;
};

} // namespace platform
