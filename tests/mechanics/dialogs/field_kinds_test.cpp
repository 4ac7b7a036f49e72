// What every dialog over a display entry does alike: create, refuse a taken name with its message and
// focus while the other fields keep what was typed, accept, reopen, rename, and cancel.

#include "dialog_driver.h"
#include "lab.h"
#include "mechanics/dialogs/object_dialogs.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testing_dialogs;
using mechanics::KindCode;
using ui::FormMode;

// Describes one kind of object so that a single test can run them all. The callables take the
// experiment as an argument because the list is built once, while the test makes a new experiment
// for each kind. name, cancelled and slot look at the last element, so they mean the object added
// most recently and go wrong if another of that kind is appended after it.
struct KindCase {
    KindCode kind;
    const char* caption;
    // Null where the case has no number field to type into, as for the connecting string and rod;
    // the test checks for that before each use.
    const char* number;                                          // a number field of the physical page
    std::function<std::string&(mechanics::Experiment&)> name;    // the new object's name
    std::function<void(mechanics::Experiment&)> add;             // the object as the editor makes it
    std::function<bool(const mechanics::Experiment&)> cancelled; // its slot left free
    std::function<int(const mechanics::Experiment&)> slot;       // the newest object's slot
};

// Builds the case for a kind kept in one of the FieldTables vectors. The table comes as a pointer
// to member because no experiment exists yet; e.fields.*table picks the vector once one is given.
// A row with an empty name counts as a free slot.
template <class Row>
KindCase row_case(KindCode kind, const char* caption, const char* number,
                  std::vector<Row> mechanics::FieldTables::*table, Row row) {
    // The lambdas capture by value because they outlive this call. add copies its captured row
    // each time, so the test can add the same object twice. The name lambda needs its written
    // return type: without it a lambda returns a copy, not a reference to the row's own name.
    return {kind,
            caption,
            number,
            [table](mechanics::Experiment& e) -> std::string& { return (e.fields.*table).back().name; },
            [kind, table, row](mechanics::Experiment& e) { add_row(e, e.fields.*table, kind, row); },
            [table](const mechanics::Experiment& e) { return (e.fields.*table).back().name.empty(); },
            [table](const mechanics::Experiment& e) { return static_cast<int>((e.fields.*table).size()) - 1; }};
}

// A further kind needs a case here and no change to the test, provided its dialog has a name field
// and its variable rows begin with that name.
std::vector<KindCase> cases() {
    using namespace mechanics;
    // The connecting string and rod name body slot 1 as their second end, so the experiment needs
    // two bodies before those rows are used.
    std::vector<KindCase> all{
        row_case(KindCode::point_charge, "点电荷设置", "x", &FieldTables::point_charges, PointCharge{"新", 0, 0, 1}),
        row_case(KindCode::gravity_centre, "万有引力质心设置", "y", &FieldTables::gravity_centres,
                 GravityCentre{"新", 0, 0, 1}),
        row_case(KindCode::e_field, "匀强电场设置", "e", &FieldTables::e_fields, EField{"新", 0, 0, 1, 1, 0, 1}),
        row_case(KindCode::b_field, "匀强磁场设置", "b", &FieldTables::b_fields, BField{"新", 0, 0, 1, 1, 1, 1}),
        row_case(KindCode::damping_medium, "阻尼介质设置", "n", &FieldTables::damping_media,
                 DampingMedium{"新", 0, 0, 1, 1, 1, 1, 0}),
        row_case(KindCode::hanging_spring, "悬挂型弹簧设置", "k", &FieldTables::hanging_springs,
                 HangingSpring{"新", 0, 1, 1, 1, 0, 0}),
        row_case(KindCode::connecting_spring, "连接型弹簧设置", "k", &FieldTables::connecting_springs,
                 ConnectingSpring{"新", 0, 1, 1, 1, 0}),
        row_case(KindCode::straight_track, "直线型轨道设置", "x2", &FieldTables::straight_tracks,
                 StraightTrack{.name = "新", .x2 = 1, .y2 = 1}),
        row_case(KindCode::arc_track, "圆弧型轨道设置", "r", &FieldTables::arc_tracks,
                 ArcTrack{"新", 0, 0, 0, 1, 1, 0, 0}),
        row_case(KindCode::hanging_string, "悬挂细绳设置", "l", &FieldTables::hanging_strings,
                 HangingString{.name = "新", .anchor_y = 2, .length = 1}),
        row_case(KindCode::hanging_rod, "悬挂刚杆设置", "l", &FieldTables::hanging_rods,
                 HangingRod{.name = "新", .anchor_y = 2, .length = 1}),
        row_case(KindCode::connecting_string, "连接型绳子设置", nullptr, &FieldTables::connecting_strings,
                 ConnectingString{.name = "新", .body_b = 1}),
        row_case(KindCode::connecting_rod, "连接刚杆设置", nullptr, &FieldTables::connecting_rods,
                 ConnectingRod{.name = "新", .body_b = 1}),
    };
    // Nails and pulleys live in vectors of the experiment itself, out of reach of row_case. Their
    // free slots are marked by used == 0, not by an empty name.
    all.push_back({KindCode::nail, "钉子设置", "x", [](Experiment& e) -> std::string& { return e.nails.back().name; },
                   [](Experiment& e) {
                       e.nails.push_back({.name = "新"});
                       e.display_entries.push_back(make_display_entry(KindCode::nail, "新"));
                   },
                   [](const Experiment& e) { return e.nails.back().used == 0; },
                   [](const Experiment& e) { return static_cast<int>(e.nails.size()) - 1; }});
    all.push_back({KindCode::pulley, "滑轮设置", "y",
                   [](Experiment& e) -> std::string& { return e.pulleys.back().name; },
                   [](Experiment& e) {
                       // The record and its display entry must carry the same name, since
                       // find_display_entry looks the entry up by name.
                       e.pulleys.push_back({.name = "新"});
                       e.display_entries.push_back(make_display_entry(KindCode::pulley, "新"));
                   },
                   [](const Experiment& e) { return e.pulleys.back().used == 0; },
                   [](const Experiment& e) { return static_cast<int>(e.pulleys.size()) - 1; }});
    return all;
}

// Opens the dialog on the newest object of the kind, as the slot is read at the moment of the
// call. The result is dereferenced at once, so the kind has to be one that describe_object_dialog
// gives a form for. The form writes into e, which has to outlive the returned Driver.
std::unique_ptr<Driver> open(mechanics::Experiment& e, const KindCase& c, FormMode mode) {
    auto form = mechanics::describe_object_dialog(e, c.kind, c.slot(e), mode, {});
    return std::make_unique<Driver>(std::move(*form));
}

// Takes one object of each kind through its life in a fixed order. The steps build on each other:
// renaming the first object to "新名" releases "新" for the second one at the end.
TEST(EveryKindsDialog, CreateRefuseAcceptReopenRenameCancel) {
    for (const KindCase& c : cases()) {
        // Puts the caption into failure messages, because all kinds fail on the same lines.
        SCOPED_TRACE(c.caption);
        mechanics::Experiment e = empty_lab();
        add_ball(e, "球A");
        add_ball(e, "球B", 1, 1);
        // Supplies the taken name. It goes in before the object under test, so that for the point
        // charge kind the last row is still the new one, in slot 1.
        add_row(e, e.fields.point_charges, KindCode::point_charge, mechanics::PointCharge{"别人", 5, 5, 1});
        c.add(e);
        {
            auto d = open(e, c, FormMode::create);
            EXPECT_EQ(d->dialog().windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(d->text("name"), QStringLiteral("新"));
            // 0.75 is exact in binary, so it can be compared as text after the refusal and again
            // after reopening.
            if (c.number) d->retype(c.number, "0.75");
            d->retype("name", "别人");
            d->press_ok();
            EXPECT_EQ(d->prompts.message_texts().back(),
                      QStringLiteral("您输入的对象名称与以有的对象名称重复，请重新输入。"));
            EXPECT_TRUE(d->focused("name"));
            if (c.number) {
                EXPECT_EQ(d->text(c.number), QStringLiteral("0.75"));
            }
            d->retype("name", "新名");
            d->press_ok();
            EXPECT_TRUE(d->accepted());
            EXPECT_FALSE(d->dialog().variable_rows().empty());
            // rfind from position 0 can match just at the start, so a row still called "新.x" gives
            // npos and fails.
            for (const ui::VariableRow& row : d->dialog().variable_rows())
                EXPECT_EQ(row.name.rfind("新名.", 0), 0u) << row.name;
        }
        EXPECT_EQ(c.name(e), "新名");
        // The entry is renamed along with the object, not added a second time: the new name is
        // found and the old one gives -1.
        EXPECT_GE(mechanics::find_display_entry(e.display_entries, "新名"), 0);
        EXPECT_EQ(mechanics::find_display_entry(e.display_entries, "新"), -1);
        {
            auto d = open(e, c, FormMode::edit);
            EXPECT_EQ(d->text("name"), QStringLiteral("新名"));
            if (c.number) {
                EXPECT_EQ(d->text(c.number), QStringLiteral("0.75"));
            }
            // Cancelling an edit drops the typed name and keeps the object, unlike cancelling a
            // create below, which gives up the slot.
            d->retype("name", "改过");
            d->press_cancel();
        }
        EXPECT_EQ(c.name(e), "新名");

        c.add(e);
        auto d = open(e, c, FormMode::create);
        // Closing the window counts as a cancel. The row stays at the end of its table, marked
        // free; if it were erased, the last element would be the first object, which is still in
        // use, and the check would fail.
        d->dialog().close();
        EXPECT_TRUE(c.cancelled(e));
    }
}

} // namespace
