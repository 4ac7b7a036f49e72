#include "common/ui/testing/scripted_prompts.h"
#include "mechanics/formula/editor/formula_editor_window.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace mechanics::formula {
namespace {

TEST(EditorLook, WindowWithAFormula) {
    ui::testing::ScriptedPrompts prompts;
    FormulaEditorWindow window(prompts);
    window.input().setPlainText(QStringLiteral("x=(-b±sqrt(cub(b,2)-4*a*c))/(2*a)"));
    window.toggle_example_area();
    window.show();
    window.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/formula_editor_window.png"));
    EXPECT_FALSE(window.formula_invalid());
}

} // namespace
} // namespace mechanics::formula
