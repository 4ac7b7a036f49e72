#include "circuit/dialogs/curves/curve_dialog.h"
#include "circuit/script/curves/curve_recording.h"
#include "dialog_fixture.h"

#include "common/ui/qt_conversions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace circuit::testing {
namespace {

class CurveDialog : public DialogTest {
protected:
    void SetUp() override {
        place(experiment, Kind::resistor, "R1");
        experiment.curves.push_back(new_curve_object({300, 200}));
        CurveObject& curve = experiment.curves[0];
        curve.curves[0].x_var = "t";
        curve.curves[0].y_var = "R1.i";
        curve.curves[1].x_var = "R9.u"; // a name the table lacks
        curve.curves[1].y_var = "R8.i"; // and another: both read "无变量"
        curve.state = CurveObject::State::recording;
        curve.curves[0].prev_y = 0.25;
    }
    std::unique_ptr<ui::FormDialog> open_curve() { return open(describe_curve_object(services, 0)); }
    CurveObject& record() { return experiment.curves[0]; }
    static void pick(ui::FormDialog& dialog, const std::string& key, int item) {
        qobject_cast<QComboBox*>(dialog.field(key.c_str()))->setCurrentIndex(item);
    }
};

TEST_F(CurveDialog, OpensOnTheRecordWithEveryVariableInEachList) {
    auto dialog = open_curve();
    snapshot(dialog.get(), "curve-object");
    auto* x1 = qobject_cast<QComboBox*>(dialog->field("x1"));
    ASSERT_EQ(x1->count(), 5); // 无变量, t, R1.u, R1.i, R1.p
    EXPECT_EQ(x1->itemText(0), "无变量");
    EXPECT_EQ(x1->itemText(1), "t（时间变量）");
    EXPECT_EQ(x1->currentText(), "t（时间变量）");
    EXPECT_GE(x1->width(), 180); // wide enough to show the name before "（时间变量）"
    EXPECT_EQ(text_of(*dialog, "y1"), "R1.i（R1 电流）");
    EXPECT_EQ(text_of(*dialog, "x2"), "无变量");
    EXPECT_EQ(text_of(*dialog, "x_scale"), "1");
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->field("major_style"))->currentText(), "网格");
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->field("minor_style"))->currentText(), "标尺");
}

// The scale and width edits never hold a text that is no value: each key that makes one turns the
// edit back at once to the value it held last, in the general form, and the preview stays. The start
// of a number is left as it is typed, so a negative value or an exponent can be typed in full.
TEST_F(CurveDialog, AScaleOrWidthThatIsNoValueTurnsBackAtOnce) {
    struct Case {
        const char* field;
        const char* typed; // over the whole text, key by key
        const char* shown;
    };
    const Case cases[] = {
        {"x_scale", "abc", "1"},     {"x_scale", "2.5", "2.5"},     {"x_scale", "x", "2.5"},
        {"y_scale", "-0.5", "-0.5"}, {"y_scale", ".5e-3", ".5e-3"}, {"y_scale", "0", "0"},
        {"axis_width", "x", "2"},    {"axis_width", "5000", "500"}, {"axis_width", "-5", "500"},
        {"axis_width", "+7", "+7"},
    };
    auto dialog = open_curve();
    for (const Case& c : cases) {
        type_over(*dialog, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(text_of(*dialog, c.field), c.shown) << c.field << " " << c.typed;
    }
    EXPECT_EQ(previewed_settings(record(), dialog->draft()).x_scale, 2.5);
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    EXPECT_EQ(record().x_scale, 2.5);
    EXPECT_EQ(record().y_scale, 0); // nothing checks ranges; a zero scale plots nothing
    EXPECT_EQ(record().axis_width, 7);
}

// A number left unfinished ("", "-", ".") stays while it is typed, the preview keeping the last
// value, and OK refuses it with the focus on its edit before anything is stored.
TEST_F(CurveDialog, ANumberLeftUnfinishedIsRefusedAtOk) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"x_scale", "-", "横坐标比例必须是实数。"},
        {"y_scale", "", "纵坐标比例必须是实数。"},
        {"y_scale", "-.", "纵坐标比例必须是实数。"},
        {"axis_width", "+", "坐标宽度必须是整数。"},
    };
    const Experiment before = experiment;
    for (const Case& c : cases) {
        auto dialog = open_curve();
        type_over(*dialog, "x_scale", "4");
        retype(*dialog, c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(text_of(*dialog, c.field), QString::fromUtf8(c.typed));
        const CurveObject shown = previewed_settings(record(), dialog->draft());
        EXPECT_EQ(shown.x_scale, 4); // the last value typed
        EXPECT_EQ(shown.y_scale, 1);
        EXPECT_EQ(shown.axis_width, 2);
        press_ok(*dialog);
        EXPECT_EQ(take_messages(), QStringList{QString::fromUtf8(c.message)}) << c.field << " " << c.typed;
        EXPECT_TRUE(has_focus(*dialog, c.field));
        EXPECT_TRUE(experiment == before);
        press_cancel(*dialog);
    }
}

TEST_F(CurveDialog, DraggingThePreviewMovesTheOriginAndOnlyOkKeepsIt) {
    for (const bool keep : {false, true}) {
        auto dialog = open_curve();
        QWidget* preview = dialog->field("preview")->findChild<QLabel*>();
        QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), preview->mapToGlobal(QPointF(60, 45)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(preview, &move);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(60, 45));
        EXPECT_EQ(previewed_settings(record(), dialog->draft()).origin_dx, -50);
        EXPECT_EQ(previewed_settings(record(), dialog->draft()).origin_dy, 55);
        // The preview is the drawing's coordinate system of the settings as they stand.
        const QImage shown = qobject_cast<QLabel*>(preview)->pixmap().toImage();
        const QImage drawn =
            paint_curve_preview(previewed_settings(record(), dialog->draft()), shown.devicePixelRatio());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
        if (keep)
            press_ok(*dialog);
        else
            press_cancel(*dialog);
        EXPECT_EQ(record().origin_dx, keep ? -50 : -60);
        EXPECT_EQ(record().origin_dy, keep ? 55 : 60);
    }
}

TEST_F(CurveDialog, ACurveBoundOnOneAxisOnlyIsRefusedBeforeAnythingIsStored) {
    const Experiment before = experiment;
    auto dialog = open_curve();
    type_over(*dialog, "x_scale", "2");
    pick(*dialog, "x1", 0);
    pick(*dialog, "y1", 0); // both unbound: accepted
    pick(*dialog, "x3", 0);
    pick(*dialog, "y3", 3);
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"曲线3的横坐标与纵坐标没有都关联变量！"});
    EXPECT_TRUE(has_focus(*dialog, "x3"));
    EXPECT_TRUE(experiment == before);
}

TEST_F(CurveDialog, OkStoresNamesSettingsAndColoursButNotTheRecordingState) {
    auto dialog = open_curve();
    pick(*dialog, "x4", 1);
    pick(*dialog, "y4", 3);
    retype(*dialog, "x5", "R7.u（自己写的）");
    retype(*dialog, "y5", "t");
    prompts.answer_colour(base::Colour::from_rgb(0, 0, 255));
    click(dialog->field("c4"));
    click(dialog->field("transparent"));
    qobject_cast<QComboBox*>(dialog->field("major_style"))->setCurrentIndex(0);
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    const CurveObject& curve = record();
    EXPECT_EQ(curve.curves[3].x_var, "t");
    EXPECT_EQ(curve.curves[3].y_var, "R1.i");
    EXPECT_EQ(curve.curves[3].colour, base::Colour::from_rgb(0, 0, 255));
    EXPECT_EQ(curve.curves[4].x_var, "R7.u"); // typed, up to "（"
    EXPECT_EQ(curve.curves[1].x_var, "无变量");
    EXPECT_EQ(curve.major_style, "标尺");
    EXPECT_EQ(curve.transparent, 1);
    EXPECT_EQ(curve.state, CurveObject::State::recording);
    EXPECT_EQ(curve.curves[0].prev_y, 0.25);
}

TEST_F(CurveDialog, TheSettingsButtonHidesAndShowsTheSettings) {
    auto dialog = open_curve();
    QWidget* group = dialog->field("draw_axes")->parentWidget();
    while (group && !qobject_cast<QGroupBox*>(group)) group = group->parentWidget();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(dialog->field("x_scale")->isVisible());
    press(*dialog, "坐标设置");
    EXPECT_FALSE(dialog->field("x_scale")->isVisible());
    press(*dialog, "坐标设置");
    EXPECT_TRUE(dialog->field("x_scale")->isVisible());
}

} // namespace
} // namespace circuit::testing
