#include "platform/ui/modal.h"

#include <QDialog>

namespace platform {
namespace {
ModalHook& hook() {
  static ModalHook h;
  return h;
}
} // namespace

void setModalHook(ModalHook h) { hook() = std::move(h); }

int runModal(QDialog& dialog) {
  if (hook()) return hook()(dialog);
  return dialog.exec();
}

} // namespace platform
