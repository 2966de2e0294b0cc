// Morvane: batch converter of X-ray powder diffraction data files.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Morvane - XRD File Conversion"));
  window.show();
  return app.exec();
}
