// Morvane: batch converter of X-ray powder diffraction data files.
#include "converter/ui/directory_form.h"
#include "converter/ui/form1.h"
#include "converter/ui/progress.h"
#include "platform/ui/error_box.h"
#include "platform/ui/window_instance.h"

#include <QApplication>

#include <exception>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setApplicationTitle(QStringLiteral("Morvane"));
  try {
    // The main window first, so that closing it ends the program.
    auto form1 = platform::createWindowInstance(morvane::Form1);
    auto directoryForm = platform::createWindowInstance(morvane::DirectoryForm);
    auto progress = platform::createWindowInstance(morvane::Progress);
    form1->show();
    const int code = app.exec();
    progress.reset();
    morvane::Progress = nullptr;
    directoryForm.reset();
    morvane::DirectoryForm = nullptr;
    form1.reset();
    morvane::Form1 = nullptr;
    return code;
  } catch (const std::exception& e) {
    platform::showErrorBox(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    platform::showErrorBox(QStringLiteral("Unknown error"));
  }
  return 0;
}
