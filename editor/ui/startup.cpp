#include "editor/ui/startup.h"

#include "platform/ui/error_box.h"

#include <QApplication>
#include <QTimer>
#include <exception>
#include <stdexcept>

namespace quarnel {

WindowSet::WindowSet(std::vector<WindowSlot> table) : table_(std::move(table)) {}

WindowSet::~WindowSet() {
  while (!windows_.empty()) {
    const std::size_t last = windows_.size() - 1;
    windows_.pop_back();
    table_[last].reset();
  }
}

void WindowSet::createAll(const CreationObserver& beforeConstructor) {
  for (std::size_t i = windows_.size(); i < table_.size(); ++i) {
    const int index = static_cast<int>(i);
    std::unique_ptr<QWidget> window = table_[i].create([&] {
      if (beforeConstructor) beforeConstructor(index);
    });
    window->setObjectName(table_[i].instanceName);
    // Only the main window ends the program when it closes.
    if (i > 0) window->setAttribute(Qt::WA_QuitOnClose, false);
    windows_.push_back(std::move(window));
  }
}

int runQuarnel(StartupOptions options) {
  // Declared outside the guarded block so that the windows made before a
  // failure still exist, hidden, while the error is shown.
  WindowSet windows(std::move(options.windows));
  try {
    platform::setApplicationTitle(QStringLiteral("Quarnel 2.3"));
    QApplication::setQuitOnLastWindowClosed(true);
    windows.createAll(options.beforeConstructor);
    if (!windows.mainWindow()) throw std::logic_error("No main window to show");
    if (options.beforeLoop) options.beforeLoop(windows);

    // The message loop: it first shows the main window.
    windows.mainWindow()->show();
    if (options.inLoop) {
      QTimer::singleShot(0, windows.mainWindow(), [&] { options.inLoop(windows); });
    }
    return QApplication::exec();
  } catch (const std::exception& e) {
    platform::showErrorBox(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    platform::showErrorBox(QStringLiteral("Unknown error"));
  }
  // A failed start is not a success.
  return 1;
}

} // namespace quarnel
