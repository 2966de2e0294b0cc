// The main window as it comes out of its constructor.
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "editor/core/scattering_names.h"
#include "editor/ui/arqdata.h"
#include "platform/core/program_folder.h"

namespace {

TEST(MainWindowStart, EnginePathAndScatteringNamesAreSetByTheConstructor) {
  platform::setProgramFolderForTests(QStringLiteral("/a/b"));
  quarnel::scatteringTypeNames.clear();
  quarnel::Tformdata window;
  platform::setProgramFolderForTests(QString());
  EXPECT_EQ(window.Edit12->text(), "/a/b/TARQ9807.exe");
  EXPECT_TRUE(window.Edit12->isHidden());
  EXPECT_EQ(quarnel::scatteringTypeNames.size(), 208);
  EXPECT_EQ(window.windowTitle(), "Quarnel 2.4 - Beta");
  EXPECT_TRUE(window.paginas->isHidden());
  EXPECT_EQ(window.paginas->count(), 8);
}

} // namespace
