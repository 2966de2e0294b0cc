// Quarnel: editor of the refinement engine's Input Control File.
#include <QApplication>
#include <QMainWindow>

#include "platform/ui/error_box.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::setApplicationTitle(QStringLiteral("Quarnel 2.3"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quarnel 2.4 - Beta"));
  window.resize(726, 382);
  window.show();
  return app.exec();
}
