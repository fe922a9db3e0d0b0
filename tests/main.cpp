#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The tests need no display, and must not depend on the desktop of whoever runs them.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", qEnvironmentVariable("FROST_TEST_SCALE", "1").toLatin1());
  QApplication::setDesktopSettingsAware(false);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
