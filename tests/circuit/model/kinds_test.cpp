/*
 * Checks the table that describes the component kinds, and the records built with default values.
 * The first tests go through the whole table for rules that hold across rows: unique codes, box
 * order, limits within the capacity of the storage table, and artwork wherever there are
 * terminals. Literal values for chosen kinds then pin down captions, messages, sizes and bound
 * variables. The last test creates records through the factory functions and compares their
 * starting values.
 */
#include "circuit/model/defaults.h"
#include "circuit/model/kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace circuit {
namespace {

TEST(KindTable, EveryCodeOnceAndOnlyKnownCodes) {
    const std::set<int> expected = {1,  2,  4,  5,  6,  7,  8,  12, 13, 14, 21, 22, 23, 24, 25, 41,   51,   52,   53,
                                    54, 55, 61, 62, 71, 81, 82, 83, 84, 85, 91, 92, 93, 94, 95, 1000, 2000, 3000, 4000};
    std::set<int> seen;
    // `insert` reports false for a code that is already present, so a duplicate fails here by its
    // code; the set comparison below could not notice it.
    for (const KindInfo& info : all_kinds()) EXPECT_TRUE(seen.insert(code(info.kind)).second) << code(info.kind);
    EXPECT_EQ(seen, expected);
    for (int c : expected) ASSERT_NE(find_kind(c), nullptr) << c;
    // Probes zero, negative numbers, gaps between codes and numbers beyond the last one. The
    // lookup must answer null for these and not a neighbouring entry.
    for (int c : {0, -1, -2, 3, 9, 42, 96, 999, 5000}) EXPECT_EQ(find_kind(c), nullptr) << c;
}

TEST(KindTable, ComponentBoxGroupsInOrder) {
    // The component box lists its groups top to bottom, each kind in one of them.
    const BoxGroup order[] = {BoxGroup::sources, BoxGroup::resistors, BoxGroup::meters, BoxGroup::switches,
                              BoxGroup::outputs, BoxGroup::induction, BoxGroup::others};
    // Indexing creates missing entries at zero, so a group without kinds fails its count below
    // instead of throwing.
    std::map<BoxGroup, int> count;
    // Kept from one kind to the next and only ever moved forward. A source listed after a resistor
    // would therefore find no match, run the index to the end of `order` and trip the assertion. A
    // group missing from `order` ends the same way.
    std::size_t group = 0;
    for (const KindInfo& info : all_kinds()) {
        // Kinds outside the box may stand anywhere in the table without disturbing the order.
        if (info.group == BoxGroup::none) continue;
        while (group < std::size(order) && order[group] != info.group) ++group;
        ASSERT_LT(group, std::size(order)) << "kind " << code(info.kind) << " breaks the box order";
        ++count[info.group];
    }
    EXPECT_EQ(count[BoxGroup::sources], 6);
    EXPECT_EQ(count[BoxGroup::resistors], 4);
    EXPECT_EQ(count[BoxGroup::meters], 8);
    EXPECT_EQ(count[BoxGroup::switches], 2);
    EXPECT_EQ(count[BoxGroup::outputs], 3);
    EXPECT_EQ(count[BoxGroup::induction], 5);
    EXPECT_EQ(count[BoxGroup::others], 6);
    EXPECT_EQ(box_group_caption(BoxGroup::induction), "电磁感应");

    int in_menu = 0;
    // Adds 0 or 1 per kind. The group counts above sum to 34, so ten kinds in the box have no menu
    // caption.
    for (const KindInfo& info : all_kinds()) in_menu += info.group != BoxGroup::none && !info.menu_caption.empty();
    EXPECT_EQ(in_menu, 24);
}

TEST(KindTable, LimitsFitTheirTables) {
    for (const KindInfo& info : all_kinds()) {
        SCOPED_TRACE(code(info.kind));
        EXPECT_GT(info.place_limit, 0);
        // A limit above the capacity would promise more records than the table can hold. The paste
        // limit is checked separately because it may differ from the place limit, and unlike that
        // one it may be zero.
        EXPECT_LE(info.place_limit, table_capacity(info.table));
        EXPECT_LE(info.paste_limit, table_capacity(info.table));
        EXPECT_FALSE(info.full_message.empty());
        // Holds in both directions: a kind that can't be pasted has no clip tag, and a kind that
        // can be pasted must have one.
        EXPECT_EQ(info.paste_limit == 0, info.clip_tag.empty());
        // Only numbered kinds are required to have a word; others may have one too.
        if (info.numbered) {
            EXPECT_FALSE(info.word.empty());
        }
        if (info.table == Table::components) {
            EXPECT_EQ(info.geometry.terminal_count, 2);
            EXPECT_EQ(info.clip_tag, "fact_two_obj"); // the micro-ammeter travels like the others
        }
    }
    // Placing allows one rheostat more than pasting does, so neither limit can stand in for the
    // other.
    EXPECT_EQ(kind_info(Kind::rheostat).place_limit, 49);
    EXPECT_EQ(kind_info(Kind::rheostat).paste_limit, 48);
    EXPECT_EQ(kind_info(Kind::curve_object).place_limit, 8);
    EXPECT_EQ(kind_info(Kind::curve_object).paste_full_message, "您已经用完了实验室中的函数对象。");
    EXPECT_EQ(kind_info(Kind::note).full_message, "您已经使用完了100个注释筐。");
    EXPECT_EQ(kind_info(Kind::bulb).paste_full_message, "实验室中的元件已经用完了。");
}

TEST(KindTable, PictureSizesFollowTheGeometry) {
    struct Case {
        Kind kind;
        int width, height;
    };
    // Full sizes, to be compared with the half sizes in the geometry tests: the resistor's 29 by
    // 10 gives 58 by 20. The rheostat's width of 193 comes from 96 on the left plus 97 on the
    // right.
    const Case cases[] = {{Kind::resistor, 58, 20},
                          {Kind::single_pole_switch, 94, 56},
                          {Kind::pointer_voltmeter, 120, 108},
                          {Kind::pointer_ammeter, 120, 108},
                          {Kind::multimeter, 312, 320},
                          {Kind::rheostat, 193, 68},
                          {Kind::double_throw_switch, 106, 68},
                          {Kind::relay, 86, 58}};
    for (const Case& k : cases) {
        const Rect f = kind_info(k.kind).geometry.frame;
        EXPECT_EQ(f.width(), k.width) << code(k.kind);
        EXPECT_EQ(f.height(), k.height) << code(k.kind);
    }
    for (const KindInfo& info : all_kinds()) {
        // Compares two truth values, so artwork without terminals fails just as terminals without
        // artwork do.
        EXPECT_EQ(info.geometry.terminal_count > 0, !info.artwork.empty()) << code(info.kind);
    }
}

TEST(KindTable, BoundVariables) {
    // Joins the variables in table order into one string, so a missing, extra or reordered entry
    // fails as well as a wrong word.
    const auto words = [](Kind kind) {
        std::string text;
        for (const BoundVariable& v : kind_info(kind).variables)
            text += std::string(v.suffix) + "=" + std::string(v.word) + ";";
        return text;
    };
    EXPECT_EQ(words(Kind::resistor), ".u=电压;.i=电流;.p=消耗功率;");
    EXPECT_EQ(words(Kind::pointer_voltmeter), ".u=电压;.i=电流;.p=消耗功率;");
    EXPECT_EQ(words(Kind::ohmmeter), ".u=电压;.i=电流;.p=输出功率;");
    EXPECT_EQ(words(Kind::digital_voltmeter), ".u=电压;");
    EXPECT_EQ(words(Kind::digital_ammeter), ".i=电流;");
    EXPECT_EQ(words(Kind::rheostat),
              ".lu=左电压;.li=左电流;.lr=左电阻;.ru=右电压;.ri=右电流;.rr=右电阻;.p=总消耗功率;");
    for (Kind k : {Kind::single_pole_switch, Kind::fuse, Kind::multimeter, Kind::relay, Kind::diode, Kind::level_gauge,
                   Kind::coil_and_magnet, Kind::double_throw_switch})
        EXPECT_TRUE(kind_info(k).variables.empty()) << code(k);
}

// Compares without tolerance, even for fractions: a new record must hold exactly these numbers.
TEST(KindTable, NewRecordsStartWithThePlacingValues) {
    const Component ohmmeter = make_component(Kind::ohmmeter);
    EXPECT_EQ(ohmmeter.resistance, 10);
    EXPECT_EQ(ohmmeter.emf, 1);
    const Component multimeter = make_component(Kind::multimeter);
    EXPECT_EQ(multimeter.range_position(), 6);
    // A new multimeter and a new switch both start with `open` at 1.
    EXPECT_EQ(multimeter.open, 1);
    const Component bulb = make_component(Kind::bulb);
    EXPECT_EQ(bulb.max_current(), 1.5);
    EXPECT_EQ(bulb.rated_power(), 10);
    EXPECT_EQ(bulb.brightness_class(), 8);
    EXPECT_EQ(bulb.rated_resistance(), 10);
    const Component coil = make_component(Kind::coil_and_magnet);
    EXPECT_EQ(coil.magnet_height(), 195);
    EXPECT_EQ(coil.turns(), 6);
    EXPECT_EQ(coil.magnet_strength(), 6);
    const Component rod = make_component(Kind::rod_on_rails);
    EXPECT_EQ(rod.rod_position(), 135);
    EXPECT_EQ(rod.rod_length(), 0.5);
    EXPECT_EQ(make_component(Kind::single_pole_switch).open, 1);
    EXPECT_EQ(make_component(Kind::accumulator_pack).emf, 6);
    EXPECT_EQ(make_component(Kind::accumulator_pack).cell_count(), 3);
    // The motor and the generator share this accessor but not its starting value: the motor begins
    // at rest and the generator turning at 5.
    EXPECT_EQ(make_component(Kind::dc_motor).rotation_rate(), 0);
    EXPECT_EQ(make_component(Kind::dc_generator).rotation_rate(), 5);

    const PointerMeter voltmeter = make_pointer_meter(Kind::pointer_voltmeter);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(voltmeter.section_resistance, (std::array{990.0, 4000.0}));
    EXPECT_EQ(voltmeter.range, PointerMeter::high);
    EXPECT_EQ(make_pointer_meter(Kind::pointer_ammeter).section_resistance, (std::array{0.025, 0.1}));
}

} // namespace
} // namespace circuit
