/*
 * Pins down the tables that describe object kinds and drawing tools. The kind table is looked up
 * by code and carries limits, name words, property bindings, delete questions and display
 * defaults; the bindings refer by number to the column arrays of the record types, so the tests
 * compare both sides. The tool table refers back to kinds by code. A change to a code, a column
 * order or a palette position has to keep these links intact.
 */
#include "mechanics/model/field_kinds.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/tools.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace mechanics {
namespace {

TEST(KindTable, CodesAreUniqueInAscendingOrderAndFound) {
    int previous = 0;
    // Iterating by reference matters: the lookup must return the address of the table's own entry,
    // which a copy would never match. Starting from 0 also forces every listed code to be
    // positive.
    for (const KindInfo& kind : kinds()) {
        EXPECT_GT(code_value(kind.code), previous);
        previous = code_value(kind.code);
        EXPECT_EQ(find_kind(kind.code), &kind);
    }
    // Some named codes have no table entry, and neither does the unlisted value 4. The lookup
    // answers null for them, so callers with an arbitrary code must check the result.
    EXPECT_EQ(find_kind(KindCode::none), nullptr);
    EXPECT_EQ(find_kind(KindCode::origin_cross), nullptr);
    EXPECT_EQ(find_kind(KindCode::aux_vector_tip), nullptr);
    EXPECT_EQ(find_kind(KindCode{4}), nullptr);
}

TEST(KindTable, CapacitiesAndLimitsAreTheDocumentedOnes) {
    struct Limits {
        KindCode code;
        int capacity, creation_limit, paste_limit;
    };
    // Creation usually stops one short of the capacity, but not everywhere: paragraph notes stop
    // at 98 when created and 99 when pasted, and function graphs at 8 of 10. The limits therefore
    // cannot be derived from the capacity.
    const Limits cases[] = {
        {KindCode::body, 50, 49, 49},           {KindCode::point_charge, 20, 19, 19},
        {KindCode::connecting_rod, 20, 19, 19}, {KindCode::nail, 20, 19, 19},
        {KindCode::pulley, 20, 19, 19},         {KindCode::aux_point, 100, 99, 99},
        {KindCode::line_note, 100, 99, 99},     {KindCode::paragraph_note, 100, 98, 99},
        {KindCode::function_graph, 10, 8, 0},   {KindCode::distance_measure, 100, 99, 0},
        {KindCode::field_line, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const KindInfo& kind = kind_info(c.code);
        EXPECT_EQ(kind.capacity, c.capacity) << code_value(c.code);
        EXPECT_EQ(kind.creation_limit, c.creation_limit) << code_value(c.code);
        EXPECT_EQ(kind.paste_limit, c.paste_limit) << code_value(c.code);
        // A kind with capacity 0, such as the field line, needs no message for being full.
        if (kind.capacity > 0) {
            EXPECT_FALSE(kind.full_message.empty()) << code_value(c.code);
        }
    }
}

TEST(KindTable, DefaultNameWordsAreDistinct) {
    std::set<std::string_view> words;
    for (const KindInfo& kind : kinds()) {
        if (!kind.word.empty()) {
            // insert reports false in second when the word is already in the set, so two kinds
            // sharing a word fail here.
            EXPECT_TRUE(words.insert(kind.word).second) << kind.word;
        }
        if (!kind.word.empty()) {
            EXPECT_NE(kind.name_counter, nullptr) << kind.word;
        }
    }
    EXPECT_EQ(kind_info(KindCode::point_charge).word, "点电荷");
    EXPECT_EQ(body_word(BodyKind::slider), "滑块");
}

TEST(KindTable, BoundColumnsMatchTheRecords) {
    // The counts come from the record types themselves, so adding a column there moves the bound
    // checked below.
    const std::map<KindCode, std::size_t> column_counts = {
        {KindCode::damping_medium, DampingMedium::columns.size()},
        {KindCode::gravity_centre, GravityCentre::columns.size()},
        {KindCode::point_charge, PointCharge::columns.size()},
        {KindCode::e_field, EField::columns.size()},
        {KindCode::b_field, BField::columns.size()},
        {KindCode::hanging_spring, HangingSpring::columns.size()},
        {KindCode::connecting_spring, ConnectingSpring::columns.size()},
        {KindCode::straight_track, StraightTrack::columns.size()},
        {KindCode::arc_track, ArcTrack::columns.size()},
        {KindCode::hanging_string, HangingString::columns.size()},
        {KindCode::connecting_string, ConnectingString::columns.size()},
        {KindCode::hanging_rod, HangingRod::columns.size()},
        {KindCode::connecting_rod, ConnectingRod::columns.size()},
    };
    for (const auto& [code, count] : column_counts) {
        const KindInfo& kind = kind_info(code);
        // The next check indexes size - 2, which is unsigned and would wrap round for a shorter
        // list.
        ASSERT_GE(kind.properties.size(), 2u);
        EXPECT_EQ(kind.properties[kind.properties.size() - 2].suffix, "enable");
        EXPECT_EQ(kind.properties.back().suffix, "visible");
        std::set<std::string_view> suffixes;
        for (const BoundProperty& p : kind.properties) {
            EXPECT_TRUE(suffixes.insert(p.suffix).second) << p.suffix;
            // Bound columns count from 1, so a column equal to the count is still valid: it means
            // the last element, columns[count - 1].
            EXPECT_LE(static_cast<std::size_t>(p.column), count) << code_value(code) << " " << p.suffix;
        }
    }
    EXPECT_EQ(kind_info(KindCode::body).properties.size(), 13u);
    EXPECT_EQ(kind_info(KindCode::b_field).circle_properties.size(), 7u);
    EXPECT_EQ(kind_info(KindCode::nail).properties.size(), 4u);
}

// The property called top is bound to column 2, which is columns[1], the bottom member; bottom is
// bound to column 4, columns[3], the top member. Straightening out the names on one side only
// would swap the edges that bound values reach.
TEST(KindTable, TopAndBottomBindTheEdgesCrossedOver) {
    for (const KindCode code : {KindCode::e_field, KindCode::b_field, KindCode::damping_medium}) {
        for (const BoundProperty& p : kind_info(code).properties) {
            if (p.suffix == "top") {
                EXPECT_EQ(p.column, 2); // the lower edge
            }
            if (p.suffix == "bottom") {
                EXPECT_EQ(p.column, 4); // the upper edge
            }
        }
    }
    EField field;
    field.*EField::columns[1] = -1;
    field.*EField::columns[3] = 1;
    EXPECT_EQ(field.bottom, -1);
    EXPECT_EQ(field.top, 1);
}

TEST(KindTable, ColumnsFollowTheStoredOrder) {
    StraightTrack track;
    // Each column receives its own index, so a member's value afterwards tells its place in the
    // array: norm reads 3 because it is columns[3]. These places count from 0, one less than the
    // numbers in the property bindings.
    for (std::size_t i = 0; i < StraightTrack::columns.size(); ++i) track.*StraightTrack::columns[i] = double(i);
    EXPECT_EQ(track.norm, 3);
    EXPECT_EQ(track.x1, 5);
    EXPECT_EQ(track.y2, 8);
    EXPECT_EQ(track.static_friction, 10);
    HangingString string;
    for (std::size_t i = 0; i < HangingString::columns.size(); ++i) string.*HangingString::columns[i] = double(i);
    EXPECT_EQ(string.in_use, 3);
    EXPECT_EQ(string.body_slot, 5);
}

TEST(KindTable, DeleteQuestionsAreAskedForPhysicalObjectsOnly) {
    // The texts are compared exactly, and their wording differs between kinds: the nail's question
    // ends in 吗, the point charge's does not.
    EXPECT_EQ(kind_info(KindCode::point_charge).delete_question, "确定删除选定的点电荷？");
    EXPECT_EQ(kind_info(KindCode::nail).delete_question, "确定删除选定的钉子吗？");
    EXPECT_FALSE(kind_info(KindCode::pulley).delete_question.empty());
    for (const KindCode code : {KindCode::aux_point, KindCode::line_note, KindCode::object_measure,
                                KindCode::function_graph, KindCode::paragraph_note}) {
        EXPECT_TRUE(kind_info(code).delete_question.empty()) << code_value(code);
    }
}

TEST(KindTable, NewDisplayEntriesTakeTheKindDefaults) {
    const DisplayEntry charge = make_display_entry(KindCode::point_charge, "点电荷1");
    EXPECT_EQ(charge.kind, KindCode::point_charge);
    EXPECT_EQ(charge.enable, 1);
    EXPECT_EQ(charge.visible, 1);
    EXPECT_EQ(charge.styles, (std::array<std::int32_t, 3>{1, 1, 0}));
    EXPECT_EQ(charge.size, 10);
    // Red sits in the lowest byte and blue in the third, so 0xA00000 is blue 160 and not red.
    EXPECT_EQ(charge.colours[0], base::Colour{0xA00000}); // (0, 0, 160)
    EXPECT_EQ(charge.colours[1], base::Colour::from_rgb(216, 237, 239));
    EXPECT_EQ(charge.label_font.height, -16);
    EXPECT_EQ(charge.label_font.colour, base::colours::white);
    EXPECT_EQ(charge.name, "点电荷1");
    EXPECT_EQ(make_display_entry(KindCode::pulley, "滑轮1").size, 6);
    // Display defaults are optional, and a kind may have none, so test for them before reading.
    EXPECT_FALSE(kind_info(KindCode::aux_point).display.has_value());
}

TEST(ToolTable, ListsThePaletteFromSelectToTheFunctionGraph) {
    const auto all = tools();
    std::vector<const ToolEntry*> palette;
    for (const ToolEntry& tool : all) {
        // The pointers lead into all, which has to stay alive as long as palette is used.
        // Positions below count palette tools only, not every row of the table.
        if (tool.on_palette) palette.push_back(&tool);
        // Tools with the code none are left out, because the kind lookup returns null for it.
        if (tool.code != KindCode::none) {
            EXPECT_NE(find_kind(tool.code), nullptr) << code_value(tool.code);
        }
    }
    // Stops the test on a wrong count, before the fixed positions below could reach past the end.
    ASSERT_EQ(palette.size(), 23u);
    EXPECT_EQ(palette.front()->code, KindCode::none);
    EXPECT_EQ(palette.front()->prompt, "");
    EXPECT_EQ(palette[2]->body_kind, 2);
    EXPECT_EQ(palette.back()->code, KindCode::function_graph);
    EXPECT_FALSE(palette.back()->palette_clears_selection);
    EXPECT_TRUE(palette[20]->separator_before);
    EXPECT_EQ(palette[20]->code, KindCode::line_note);
}

} // namespace
} // namespace mechanics
