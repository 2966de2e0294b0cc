// Quarnel: editor of the refinement engine's Input Control File.
#include "editor/ui/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quarnel::StartupOptions options;
  options.windows = quarnel::programWindows();
  return quarnel::runQuarnel(std::move(options));
}
