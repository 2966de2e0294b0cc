#include "platform/ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {
QString& title() {
  static QString t;
  return t;
}
ErrorBoxHook& hook() {
  static ErrorBoxHook h;
  return h;
}
} // namespace

void setApplicationTitle(const QString& t) { title() = t; }
QString applicationTitle() { return title(); }
void setErrorBoxHook(ErrorBoxHook h) { hook() = std::move(h); }

void showErrorBox(const QString& message) {
  if (hook()) {
    hook()(title(), message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, title(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

} // namespace platform
