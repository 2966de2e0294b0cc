#pragma once
#include <functional>

namespace platform {

// The platform's default beep (a refused character, a refused paste). Tests
// replace it with a hook that counts the beeps; an empty hook restores the
// real beep.
using BeepHook = std::function<void()>;
void setBeepHook(BeepHook hook);
void beep();

} // namespace platform
