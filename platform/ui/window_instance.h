#pragma once
#include <functional>
#include <memory>
#include <new>

namespace platform {

// Creates a window whose global instance variable must already point at it
// while its constructor runs (some constructors reach their own controls
// through that variable). The variable is set to the window's storage first,
// then the constructor runs; if it fails the variable goes back to none and the
// error is passed on. `beforeConstructor` runs after the variable is set and
// before the constructor: start-up uses it to report progress, tests to inject
// a failure at that point.
template <class T>
std::unique_ptr<T> createWindowInstance(T*& instance,
                                        const std::function<void()>& beforeConstructor = {}) {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  void* storage = ::operator new(sizeof(T));
  instance = static_cast<T*>(storage);
  try {
    if (beforeConstructor) beforeConstructor();
    T* window = ::new (storage) T();
    instance = window;
    return std::unique_ptr<T>(window);
  } catch (...) {
    instance = nullptr;
    ::operator delete(storage);
    throw;
  }
}

} // namespace platform
