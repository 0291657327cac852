#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// The main of the tests that need Qt's widgets.
int main(int argc, char** argv) {
  // Draw off screen on a large screen, so that every window size the tests ask for fits, also
  // when scaled by QT_SCALE_FACTOR, with a smaller one beside it, so that all the screens
  // together are larger than the one a window is on. (The offscreen platform orders its
  // screens by name: "large" comes first and is the primary screen.) Always these screens,
  // whatever platform the caller named: a bare "offscreen" would give one small screen, and a
  // real display its own sizes, and the tests' window sizes would no longer fit. Set here,
  // before the application exists, because test discovery runs the tests without the
  // environment they are given.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FLYSTAR_TEST_SCREEN);
  // Qt wants a private runtime folder, and warns without one (as under `su -`).
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }
  // The window speaks the language of the locale: the tests see it in the designed one,
  // Traditional Chinese, whatever the locale they run in (a test of another sets its own), in
  // the C locale with UTF-8, as the programs they start.
  qunsetenv("LANGUAGE");
  qunsetenv("LC_MESSAGES");
  qputenv("LC_ALL", "C.UTF-8");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
