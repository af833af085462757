// Widget tests run under a real QApplication (offscreen in CI).
#include <gtest/gtest.h>

#include "platform/qt/Application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as the build does to register each with CTest) needs
  // no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::qt::Application app(argc, argv);
  return RUN_ALL_TESTS();
}
