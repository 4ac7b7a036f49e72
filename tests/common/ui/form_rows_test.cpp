/*
 * Shows one dialog made of the less common rows and checks both directions for them: the loaded
 * draft appears in the widgets, and using a widget changes the draft. The custom row supplies its
 * own two functions, one that builds a widget and reports edits through the form editor, and one
 * that copies the draft into that widget. A counter passed in by the test records how often the
 * picture is drawn.
 */
#include "common/ui/form_frame/form_dialog.h"
#include "common/ui/testing/scripted_prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// A dialog with the rarer rows: a picture above the pages, an editable value list, a list filled
/// when loading, a memo, a font and a panel of the dialog's own.
ui::FormDescription rare_rows_form(int& pictures) {
    ui::FormDescription form;
    form.caption = "电阻元件";
    form.picture = [&pictures](const ui::Draft& d) {
        // The counter is captured by reference and therefore has to outlive the form and the
        // dialog that takes it over.
        ++pictures;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(d.flag("show") ? Qt::red : Qt::gray);
        return image;
    };
    form.picture_position = QPoint(70, 16);
    ui::Group& page = form.add_page("基本属性");
    page.add_editable_combo("r", "电阻值：", {"1", "2", "5", "10"}).with_unit("（欧姆）");
    // The list starts without choices; load supplies them along with the selected index.
    page.add_combo("body", "悬挂的质点名称:", {});
    page.add_check("show", "显示参数").label_first();
    page.add_memo("lines", "多行注释文本：");
    page.add_font("font", "字体：", "选择字体");
    page.add_custom("dial", {[](ui::FormEditor& editor, QWidget* parent) {
                                 auto* dial = new QSpinBox(parent);
                                 // The spin box is also the context of the connection, so the
                                 // handler goes away with it.
                                 QObject::connect(dial, &QSpinBox::valueChanged, dial, [&editor](int value) {
                                     editor.edit([value](ui::Draft& d) {
                                         d.set_index("dial", value);
                                         return ui::Verdict::pass();
                                     });
                                 });
                                 return dial;
                             },
                             [](QWidget* widget, const ui::Draft& d) {
                                 auto* dial = static_cast<QSpinBox*>(widget);
                                 // Writes just when the values differ, so an edit that came from
                                 // the spin box itself is not written back into it.
                                 if (dial->value() != d.index("dial")) dial->setValue(d.index("dial"));
                             }});
    form.load = [] {
        ui::Draft d;
        // This value is not among the offered ones; an editable list has to show it all the same.
        d.set_text("r", "100");
        d.set_index("body", 1);
        d.set_choices("body", {"小球1", "滑块2", "平板3"});
        d.set_flag("show", false);
        d.set_text("lines", "第一行\n第二行");
        d.set_font("font", base::FontRecord{});
        d.set_index("dial", 3);
        return d;
    };
    return form;
}

TEST(FormRows, RareRowsShowAndTakeTheDraft) {
    int pictures = 0;
    ui::testing::ScriptedPrompts prompts;
    base::FontRecord bold;
    bold.style = base::font_bold;
    // The font answer is queued before the button is clicked, because the click asks for it at
    // once.
    prompts.answer_font(bold);
    ui::FormDialog dialog(rare_rows_form(pictures), prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto* r = qobject_cast<QComboBox*>(dialog.field("r"));
    EXPECT_EQ(r->currentText(), QStringLiteral("100"));
    // Picking from the list puts the text of the choice into the draft, here the third one, and
    // not its index.
    r->setCurrentIndex(2);
    EXPECT_EQ(dialog.draft().text("r"), "5");

    auto* body = qobject_cast<QComboBox*>(dialog.field("body"));
    ASSERT_EQ(body->count(), 3);
    EXPECT_EQ(body->currentText(), QStringLiteral("滑块2"));

    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(dialog.field("lines"))->toPlainText(), QStringLiteral("第一行\n第二行"));
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.field("font")), Qt::LeftButton);
    EXPECT_EQ(dialog.draft().font("font").style, base::font_bold);

    // Showing the dialog may already have drawn the picture several times, so the test compares
    // with the count at this point instead of a fixed number.
    const int before = pictures;
    QWidget* show = dialog.field("show");
    QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(show->width() - 6, show->height() / 2)); // box on the right
    EXPECT_TRUE(dialog.draft().flag("show"));
    EXPECT_GT(pictures, before); // the picture follows the draft

    auto* dial = qobject_cast<QSpinBox*>(dialog.field("dial"));
    EXPECT_EQ(dial->value(), 3);
    dial->setValue(7);
    EXPECT_EQ(dialog.draft().index("dial"), 7);
}

} // namespace
