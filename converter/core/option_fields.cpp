#include "converter/core/option_fields.h"

#include <utility>

namespace morvane {

namespace {
std::function<void(OptionField)>& listener() {
  static std::function<void(OptionField)> fn;
  return fn;
}
} // namespace

void setFieldSuppliedListener(std::function<void(OptionField)> fn) { listener() = std::move(fn); }

void reportFieldSupplied(OptionField field) {
  if (listener()) listener()(field);
}

} // namespace morvane
