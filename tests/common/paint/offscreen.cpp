#include <QByteArray>
#include <QtGlobal>

// The test list is read before ctest's environment applies, so the program picks the offscreen platform
// itself when no platform is asked for: it runs the same with or without a display.
static const bool offscreen_platform = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    return true;
}();
