#include <QApplication>
#include <gtest/gtest.h>

// Window tests run on the offscreen platform unless one is asked for, with or without a display; the
// test list is read before ctest's environment applies, so the program chooses it itself.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
