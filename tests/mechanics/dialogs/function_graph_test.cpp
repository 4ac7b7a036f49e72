/*
 * Checks the function graph dialog by watching its preview. The fixture wraps the real painter so
 * that every frame also records the graph it was drawn from, which makes painted.back() the draft
 * as last shown. Typing, dragging and picking a colour change that draft at once, while the graph
 * in the experiment waits for OK. The callbacks point back into the fixture, so a Driver must not
 * outlive its test.
 */
#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/graph/function_graph_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::FunctionGraph;
using ui::FormMode;

class FunctionGraphDialog : public ::testing::Test {
protected:
    // The first curve uses two variables that exist; the second names one that was never added, as
    // if it had been deleted since. A kind of 1 marks the slot as used.
    void SetUp() override {
        add_variable(e, "x");
        add_variable(e, "y");
        FunctionGraph g;
        g.kind = 1;
        g.x_names[0] = "x";
        g.y_names[0] = "y";
        g.x_names[1] = "已删除";
        e.function_graphs.push_back(g);
        // Records the slot in place of opening the sensor curve dialog, so the button can be
        // clicked without a second window.
        services.edit_sensor_curves = [this](QWidget*, int slot) { sensor_pages.push_back(slot); };
    }
    // Stores a copy of the graph, so later changes to the draft do not alter the frames already
    // recorded, and still returns the real picture.
    QImage counted_frame(const FunctionGraph& g, int width) {
        painted.push_back(g);
        return mechanics::graph_frame_picture(g, width);
    }
    std::unique_ptr<Driver> open(FormMode mode) {
        return std::make_unique<Driver>(mechanics::describe_function_graph(
            e, 0, mode, services, [this](const FunctionGraph& g, int w) { return counted_frame(g, w); }));
    }
    mechanics::Experiment e = empty_lab();
    mechanics::DialogServices services;
    std::vector<int> sensor_pages;
    std::vector<FunctionGraph> painted;
};

TEST_F(FunctionGraphDialog, ScalesRedrawAsTypedAndAreCheckedAtOk) {
    auto d = open(FormMode::edit);
    EXPECT_EQ(d->dialog().windowTitle(), QStringLiteral("函数对象设置"));
    d->retype("x_scale", "0.5");
    EXPECT_EQ(painted.back().x_per_grid, 0.5);
    type_into(d->edit("x_scale"), QStringLiteral("a"));
    EXPECT_EQ(painted.back().x_per_grid, 0.5); // the last scale that reads
    d->press_ok();
    ASSERT_EQ(d->prompts.messages().size(), 1u);
    EXPECT_EQ(d->prompts.messages()[0].text, QStringLiteral("横坐标的比例必须是个实数，请输入一个实数。"));
    EXPECT_EQ(d->prompts.messages()[0].buttons, ui::MessageButtons::ok);
    EXPECT_TRUE(d->focused("x_scale"));
    d->retype("x_scale", "2");
    d->retype("y_scale", "0");
    d->press_ok();
    EXPECT_EQ(d->prompts.message_texts().back(), QStringLiteral("纵坐标的比例必须是个实数，请输入一个实数。"));
    EXPECT_TRUE(d->focused("y_scale"));
    // The x scale of 2 was valid, but the refusal of y holds back the whole graph, so the old 1 is
    // still stored.
    EXPECT_EQ(e.function_graphs[0].x_per_grid, 1);
    d->retype("y_scale", "-3"); // a negative scale turns the axis round
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    EXPECT_EQ(e.function_graphs[0].x_per_grid, 2);
    EXPECT_EQ(e.function_graphs[0].y_per_grid, -3);
}

TEST_F(FunctionGraphDialog, AScaleOfZeroIsRefusedOnEitherAxisKeepingTheRest) {
    struct Case {
        const char* zero;
        const char* other;
        const char* message;
    };
    for (const Case& c : {Case{"x_scale", "y_scale", "横坐标的比例必须是个实数，请输入一个实数。"},
                          Case{"y_scale", "x_scale", "纵坐标的比例必须是个实数，请输入一个实数。"}}) {
        auto d = open(FormMode::edit);
        d->retype(c.other, "4");
        // The flag is read back after the tick and becomes the value to expect, so the test does
        // not depend on how the box started.
        d->tick("transparent");
        const bool transparent = d->dialog().draft().flag("transparent");
        d->retype(c.zero, "0");
        d->press_ok();
        EXPECT_EQ(d->prompts.message_texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(d->focused(c.zero));
        EXPECT_TRUE(d->open());
        EXPECT_EQ(d->text(c.zero), QStringLiteral("0"));
        EXPECT_EQ(d->text(c.other), QStringLiteral("4"));
        EXPECT_EQ(d->dialog().draft().flag("transparent"), transparent);
        EXPECT_EQ(d->combo("x1")->currentText(), QStringLiteral("x"));
        // Cancel drops the valid 4 as well. Both scales stay 1, and the second round starts from
        // the same graph.
        d->press_cancel();
        EXPECT_EQ(e.function_graphs[0].x_per_grid, 1);
        EXPECT_EQ(e.function_graphs[0].y_per_grid, 1);
    }
}

// The origin moves by the distance dragged, not to the pointer itself: (100, 100) to (110, 110) is
// 10 each way, so x goes from 120 to 130.
TEST_F(FunctionGraphDialog, DraggingThePreviewMovesTheOriginWithThePointer) {
    auto d = open(FormMode::edit);
    QWidget* preview = d->dialog().field("preview");
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(100, 100));
    // Built by hand to look like a drag: no button caused the event, but the left one is among
    // those held down. sendEvent delivers it before returning, so the frame is painted before the
    // release.
    QMouseEvent move(QEvent::MouseMove, QPointF(110, 110), preview->mapToGlobal(QPointF(110, 110)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(painted.back().axis_origin_x, 130);
    EXPECT_EQ(painted.back().axis_origin_y, 110);
    EXPECT_EQ(e.function_graphs[0].axis_origin_x, 120); // nothing reaches the graph before OK
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    EXPECT_EQ(e.function_graphs[0].axis_origin_x, 130);
    EXPECT_EQ(e.function_graphs[0].axis_origin_y, 110);
}

TEST_F(FunctionGraphDialog, CurvesKeepTheirVariablesAndALostOneBecomesNone) {
    auto d = open(FormMode::edit);
    EXPECT_EQ(d->combo("x1")->currentText(), QStringLiteral("x"));
    EXPECT_EQ(d->combo("x2")->currentText(), QStringLiteral("数值0"));
    // "y3" is the third curve and is stored at index 2 of the name arrays.
    d->choose("y3", 2); // "数值0", "t", "x", ...
    // The answer has to be ready before the click, which is what asks for a colour.
    d->prompts.answer_colour(base::Colour{0x00FF00});
    d->click(qobject_cast<QAbstractButton*>(d->dialog().field("colour3")));
    d->tick("transparent");
    d->press_ok();
    ASSERT_TRUE(d->accepted());
    const FunctionGraph& g = e.function_graphs[0];
    // OK writes the shown "数值0" over the name that no longer matches a variable, so the graph does
    // not keep the lost name.
    EXPECT_EQ(g.x_names[1], "数值0");
    EXPECT_EQ(g.y_names[2], "x");
    EXPECT_EQ(g.y_names[0], "y");
    EXPECT_EQ(g.curve_colours[2], (base::Colour{0x00FF00}));
    EXPECT_EQ(g.back_transparent, 1);
}

TEST_F(FunctionGraphDialog, CancelKeepsTheGraphAndFreesANewOne) {
    // A copy, not a reference, so that the comparison after the cancelled edit can notice a change
    // in the graph.
    const FunctionGraph before = e.function_graphs[0];
    {
        auto d = open(FormMode::edit);
        d->prompts.answer_colour(base::Colour{0x123456});
        d->click(qobject_cast<QAbstractButton*>(d->dialog().field("back")));
        EXPECT_EQ(painted.back().back_colour, (base::Colour{0x123456}));
        d->dialog().close();
    }
    EXPECT_EQ(e.function_graphs[0], before);
    auto d = open(FormMode::create);
    // The button is found by its caption. The expected vector has one element, 0, so exactly one
    // click must have arrived, carrying this graph's slot.
    for (QPushButton* b : d->dialog().findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("设置传感器曲线对象")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(sensor_pages, std::vector<int>{0});
    QTest::keyClick(&d->dialog(), Qt::Key_Escape);
    // Cancelling a create frees the slot by setting kind to 0; the record stays in the vector.
    EXPECT_EQ(e.function_graphs[0].kind, 0);
}

} // namespace
