#pragma once
// Start-up of Quarnel: the application title, the creation of the program's
// windows in their fixed order with the main window first, and the message
// loop.
#include "platform/ui/window_instance.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace quarnel {

// One window of the program: its class, its global instance and how it is made.
struct WindowSlot {
  QString className;
  QString instanceName;
  // Makes the window through its global instance; `beforeConstructor` runs
  // once the instance variable points at the window, before its constructor.
  std::function<std::unique_ptr<QWidget>(const std::function<void()>& beforeConstructor)> create;
  std::function<QWidget*()> instance; // the global instance variable's value
  std::function<void()> reset;        // sets the global instance back to none
};

template <class T>
WindowSlot windowSlot(const QString& className, const QString& instanceName, T*& instance) {
  T** variable = &instance;
  return WindowSlot{
      className, instanceName,
      [variable](const std::function<void()>& beforeConstructor) -> std::unique_ptr<QWidget> {
        return platform::createWindowInstance(*variable, beforeConstructor);
      },
      [variable]() -> QWidget* { return *variable; },
      [variable] { *variable = nullptr; }};
}

// The program's 42 windows in their order of creation; the first is the main
// window.
std::vector<WindowSlot> programWindows();
// The 41 windows after the main window, in their order of creation.
std::vector<WindowSlot> windowsAfterMain();

// Told the table index of each window just before its constructor runs (its
// instance variable already set).
using CreationObserver = std::function<void(int index)>;

// The windows made at start-up. They live as long as this object; then they
// are destroyed in the reverse order of creation and their global instances
// set back to none.
class WindowSet {
public:
  explicit WindowSet(std::vector<WindowSlot> table);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  // Creates every window in table order. A failing constructor stops the
  // creation there: that window's instance is none, later windows are not
  // created, and the error is passed on. The first window becomes the main
  // window: closing it ends the message loop, while closing any other window
  // never does.
  void createAll(const CreationObserver& beforeConstructor = {});

  const std::vector<WindowSlot>& table() const { return table_; }
  int createdCount() const { return static_cast<int>(windows_.size()); }
  QWidget* window(int index) const { return windows_.at(index).get(); }
  QWidget* mainWindow() const { return windows_.empty() ? nullptr : windows_.front().get(); }

private:
  std::vector<WindowSlot> table_;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

struct StartupOptions {
  // The windows to create, the main window first (programWindows()).
  std::vector<WindowSlot> windows;
  CreationObserver beforeConstructor;
  // Runs after every window exists, before the loop shows the main window.
  std::function<void(WindowSet&)> beforeLoop;
  // Runs as the loop's first event, once the main window is shown.
  std::function<void(WindowSet&)> inLoop;
};

// The program after its application object exists: sets the title "Quarnel
// 2.3", creates the windows, then runs the message loop, which first shows the
// main window. An error that escapes is shown in the standard error box; the
// result is then 1, otherwise the loop's exit code.
int runQuarnel(StartupOptions options);

} // namespace quarnel
