/*
 * Runs one rename scenario over a list of kinds and separately checks which kinds have a
 * properties dialog at all. The parameterised test places one object, opens its dialog through
 * describe_properties, has a taken name refused, and then accepts a free one in the same dialog.
 * The dispatch test walks all_kinds() and compares the presence of a form with the caption in the
 * kind's table entry. Both choose the placing helper by the table that kind_info or KindInfo
 * names, and a slot has meaning only together with that table.
 */
#include "circuit/dialogs/frame/property_dialogs.h"
#include "dialog_fixture.h"

namespace circuit::testing {
namespace {

/// Every kind whose dialog has a name field: opened as the Properties command opens it, a name
/// that another component bears is refused and a free one renames the component with its variables.
class EveryNamedKind : public DialogTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Returns a slot within the table the kind belongs to, so name_in_record has to make the same
    // choice of table. The object is always called 甲.
    int place_kind(Kind kind) {
        switch (kind_info(kind).table) {
        case Table::rheostats: return place_rheostat(experiment, "甲", 20, 0.5);
        case Table::voltmeters:
        case Table::ammeters: return place_pointer_meter(experiment, kind, "甲");
        default: return place(experiment, kind, "甲");
        }
    }
    // Reads the stored record and not the dialog, so it shows what OK really wrote.
    std::string name_in_record(Kind kind, int slot) const {
        const auto index = static_cast<std::size_t>(slot);
        switch (kind_info(kind).table) {
        case Table::rheostats: return experiment.rheostats[index].name;
        case Table::voltmeters: return experiment.voltmeters[index].name;
        case Table::ammeters: return experiment.ammeters[index].name;
        default: return experiment.components[index].name;
        }
    }
};

TEST_P(EveryNamedKind, RefusesATakenNameAndRenamesWithItsVariables) {
    const Kind kind = GetParam();
    place_relay(experiment, "K1");
    const int slot = place_kind(kind);
    const std::vector<std::string> before = variable_names(experiment);
    // The relay adds no variables, so the table holds its one initial entry plus those of the
    // placed object. This is an ASSERT because the loop at the end indexes the table on that
    // assumption.
    ASSERT_EQ(before.size(), 1 + kind_info(kind).variables.size());

    // The optional is dereferenced untested, so each kind in the list below must have a dialog.
    auto dialog = open(*describe_properties(services, kind, slot));
    EXPECT_EQ(dialog->windowTitle().toStdString(), kind_info(kind).dialog_caption);
    snapshot(dialog.get(), QStringLiteral("kind-%1").arg(code(kind)));
    retype(*dialog, "name", "K1");
    press_ok(*dialog);
    EXPECT_EQ(take_messages(), QStringList{"对象名称已存在！"});
    EXPECT_TRUE(has_focus(*dialog, "name"));
    // Comparing the full list also catches a rename that stopped halfway.
    EXPECT_EQ(variable_names(experiment), before);

    // A refusal leaves the dialog open, so the correction goes into the same window.
    retype(*dialog, "name", "乙2");
    press_ok(*dialog);
    EXPECT_TRUE(take_messages().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(name_in_record(kind, slot), "乙2");
    for (std::size_t i = 0; i < kind_info(kind).variables.size(); ++i) {
        const BoundVariable& bound = kind_info(kind).variables[i];
        // Variable i of the object is at i + 1, after the initial entry. The name joins the suffix
        // directly, while the object name puts a space before the word.
        const script::Variable& v = experiment.variables[static_cast<int>(i) + 1];
        EXPECT_EQ(v.name, "乙2" + std::string(bound.suffix));
        EXPECT_EQ(v.object_name, "乙2 " + std::string(bound.word));
        EXPECT_EQ(v.description, v.object_name);
    }
}

// The list is kept by hand, so a new kind with a name field has to be added here. Test names may
// hold only letters, digits and underscores and must differ, so the kind's code number serves as
// the name.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryNamedKind,
                         ::testing::Values(Kind::resistor, Kind::power_supply, Kind::dry_cell, Kind::accumulator,
                                           Kind::battery_9v, Kind::dry_cell_pack, Kind::accumulator_pack,
                                           Kind::resistance_wire, Kind::resistance_box, Kind::rheostat, Kind::bulb,
                                           Kind::bell, Kind::signal_lamp, Kind::galvanometer, Kind::pointer_voltmeter,
                                           Kind::pointer_ammeter, Kind::digital_voltmeter, Kind::digital_ammeter,
                                           Kind::ohmmeter, Kind::microammeter),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::to_string(code(info.param)); });

TEST(PropertiesDispatch, EveryKindWithADialogCaptionOpensOneAndNoOtherDoes) {
    for (const KindInfo& info : all_kinds()) {
        // Kinds kept in other tables are skipped, as the helpers below can't place them.
        if (info.table != Table::components && info.table != Table::rheostats && info.table != Table::relays &&
            info.table != Table::voltmeters && info.table != Table::ammeters)
            continue;
        // A fresh experiment for each kind, so the placed object has slot 0 in whichever table it
        // lands.
        Experiment e;
        ui::testing::ScriptedPrompts prompts;
        paint::ArtworkCache artwork(QStringLiteral(":/artwork"), paint::MissingArtwork::placeholder);
        DialogServices services{e, prompts, artwork, {}, 1.0};
        if (info.table == Table::rheostats)
            place_rheostat(e, "x", 1, 0.5);
        else if (info.table == Table::relays)
            place_relay(e, "x");
        else if (info.table == Table::voltmeters || info.table == Table::ammeters)
            place_pointer_meter(e, info.kind, "x");
        else
            place(e, info.kind, "x");
        const std::optional<ui::FormDescription> form = describe_properties(services, info.kind, 0);
        // Compares both ways: a caption without a form fails, and so does a form without a
        // caption.
        EXPECT_EQ(form.has_value(), !info.dialog_caption.empty()) << code(info.kind);
        if (form) {
            EXPECT_EQ(form->caption, info.dialog_caption) << code(info.kind);
        }
    }
}

} // namespace
} // namespace circuit::testing
