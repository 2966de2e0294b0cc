#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// The program's title: the caption of the standard error box. It is kept here
// rather than as Qt's application display name, which Qt would append to every
// window title.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Shows the standard error box (caption: the application title). Tests replace
// the box with a hook that records the message instead of blocking.
using ErrorBoxHook = std::function<void(const QString& caption, const QString& message)>;
void setErrorBoxHook(ErrorBoxHook hook); // an empty hook restores the real box
void showErrorBox(const QString& message);

// Runs an event handler: any error it raises is shown in the standard error box
// and the program goes on with the next event.
template <class F>
void guarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& e) {
    showErrorBox(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    showErrorBox(QStringLiteral("Unknown error"));
  }
}

} // namespace platform
