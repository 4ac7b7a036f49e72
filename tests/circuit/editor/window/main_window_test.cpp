/*
 * Passes whenever main_window.h compiles here; it makes no window.
 */
#include "circuit/editor/window/main_window.h"

#include <gtest/gtest.h>

TEST(MainWindow, Placeholder) { SUCCEED(); }
