#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Draw off screen unless told otherwise, on a screen large enough for every window size the
  // tests ask for. Set here, before the application exists, because test discovery runs this
  // binary without the environment the tests are given.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FLYSTAR_TEST_SCREEN);
  }
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
