// Every terminal lies on its picture's post, in every orientation and polarity: a wire that ends
// on a terminal ends on the post the picture shows there. In the symbol view the leads reach it.
#include "circuit/model/defaults.h"
#include "circuit/model/geometry.h"
#include "circuit/render/component_sprites.h"
#include "circuit/render/symbols.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace circuit;

/// Opacity (0 … 255) of the sprite at the logical point (x, y), or 0 outside it.
int alpha_at(const QImage& sprite, double x, double y) {
    // Rounding down, not toward zero, keeps points just outside the left or top edge outside: -0.3
    // becomes pixel -1, where a plain cast would give 0 and read the edge of the sprite.
    const double ratio = sprite.devicePixelRatio();
    const int px = static_cast<int>(std::floor(x * ratio)), py = static_cast<int>(std::floor(y * ratio));
    if (px < 0 || py < 0 || px >= sprite.width() || py >= sprite.height()) return 0;
    return qAlpha(sprite.pixel(px, py));
}

/// The most opaque sprite pixel within `reach` logical pixels of the point.
int alpha_near(const QImage& sprite, Point at, double reach) {
    int best = 0;
    // A reach of 2 gives 4 steps each way, so 81 points are tried, less those outside the circle.
    const int steps = static_cast<int>(reach * 2); // half-pixel steps
    for (int j = -steps; j <= steps; ++j)
        for (int i = -steps; i <= steps; ++i) {
            const double dx = i * 0.5, dy = j * 0.5;
            // The quarter pixel added to each point keeps the sample off pixel borders: at ratio
            // 2, x = 10 is read at 20.5, well inside device pixel 20.
            if (dx * dx + dy * dy <= reach * reach)
                best = std::max(best, alpha_at(sprite, at.x + dx + 0.25, at.y + dy + 0.25));
        }
    return best;
}

/// How far a point lies outside the sprite: a few terminals sit a pixel or two beyond their
/// frame, where the post reaches the picture's edge.
double outside(const QImage& sprite, Point at) {
    // The largest overshoot on any side, 0 for a point inside. In a sprite 40 px wide the last
    // column is 39, so x = 41 lies 2 outside. The caller adds this to its search radius, which
    // then still reaches the picture's edge.
    const QSizeF size = sprite.deviceIndependentSize();
    return std::max({0.0, -double(at.x), at.x - (size.width() - 1), -double(at.y), at.y - (size.height() - 1)});
}

// The orientation codes worth testing for a kind. Mirrored kinds use the same four codes as turned
// ones, polarity has two, and a fixed kind is tested once.
std::vector<std::int32_t> orientations_of(Kind kind) {
    switch (kind_info(kind).turning) {
    case Turning::quarter_turns: return {1, 3, 5, 7};
    case Turning::mirror: return {1, 3, 5, 7};
    case Turning::polarity: return {1, 2};
    case Turning::fixed: return {1};
    }
    // Reached only by a value that matches none of the cases.
    return {1};
}

/// The meters and gauges stand a pixel below their frame.
int lowered(Kind kind) {
    switch (kind) {
    case Kind::digital_voltmeter:
    case Kind::digital_ammeter:
    case Kind::ohmmeter:
    case Kind::galvanometer:
    case Kind::microammeter:
    case Kind::level_gauge:
    case Kind::thermometer: return 1;
    default: return 0;
    }
}

// The parameter is the pixel ratio of the sprites. Each test gets a fixture of its own, and so a
// fresh set of sprites.
class Posts : public ::testing::TestWithParam<double> {
protected:
    ComponentSprites sprites;
};

// Goes through each kind of the components table in each of its orientations and looks for an
// almost opaque pixel where the model puts the terminal. A new kind is covered as soon as it is in
// all_kinds().
TEST_P(Posts, EveryTerminalOfATwoTerminalPictureLiesOnAPost) {
    const double ratio = GetParam();
    // Counts the terminals really compared, because the skips below could otherwise leave the test
    // passing with nothing checked.
    int checked = 0;
    for (const KindInfo& info : all_kinds()) {
        if (info.table != Table::components) continue;
        for (const std::int32_t orientation : orientations_of(info.kind)) {
            Component component = make_component(info.kind);
            component.orientation = orientation;
            const QImage* sprite = sprites.component_picture(component, ratio);
            if (!sprite) continue; // the apparatus: its leads are drawn to the terminals
            const Point origin = sprite_origin(component, View::picture);
            for (int t = 0; t < 2; ++t) {
                const Point offset = terminal_offset(component, t, View::picture);
                // Both offsets are taken from the component's reference point, so their difference
                // is a place on the sprite: a terminal at (-30, 5) with the origin at (-40, -20)
                // lies at (10, 25), or (10, 24) for a kind that stands a pixel lower.
                const Point in_sprite{offset.x - origin.x, offset.y - origin.y - lowered(info.kind)};
                EXPECT_GE(alpha_near(*sprite, in_sprite, 2.0 + outside(*sprite, in_sprite)), 250)
                    << info.artwork << " orientation " << orientation << " terminal " << t << " at (" << in_sprite.x
                    << ", " << in_sprite.y << ")";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// These pictures are looked up by name and variant, so the corner of each is written out here and
// has to match where the picture is placed. With the corner at (-53, -34), a terminal at (0, 0) is
// looked for at (53, 34).
TEST_P(Posts, CompoundPicturesHaveTheirPostsOnTheirTerminals) {
    const double ratio = GetParam();
    struct Case {
        const char* picture;
        std::vector<const char*> variants;
        Point corner; // of the picture, from the reference point
        std::vector<Point> terminals;
    };
    // The geometry keeps separate terminal lists for the two polarities; the "forward" meters are
    // checked against the second. Only the first terminal_count entries are read.
    const auto offsets = [](Kind kind, bool second_polarity = false) {
        const KindGeometry& g = kind_info(kind).geometry;
        std::vector<Point> points;
        points.reserve(static_cast<std::size_t>(g.terminal_count));
        for (int t = 0; t < g.terminal_count; ++t)
            points.push_back(
                (second_polarity ? g.polarity2_terminals : g.picture_terminals)[static_cast<std::size_t>(t)]);
        return points;
    };
    // Variants in one row share their terminals: throwing the switch or closing the relay must not
    // move a post.
    const Case cases[] = {
        {"double_throw_switch", {"neither", "left", "right"}, {-53, -34}, offsets(Kind::double_throw_switch)},
        {"relay", {"", "closed"}, {-43, -29}, offsets(Kind::relay)},
        {"rheostat", {""}, {-96, -34}, offsets(Kind::rheostat)},
        {"pointer_voltmeter", {""}, {-60, -54}, offsets(Kind::pointer_voltmeter)},
        {"pointer_voltmeter", {"forward"}, {-60, -54}, offsets(Kind::pointer_voltmeter, true)},
        {"pointer_ammeter", {""}, {-60, -54}, offsets(Kind::pointer_ammeter)},
        {"pointer_ammeter", {"forward"}, {-60, -54}, offsets(Kind::pointer_ammeter, true)},
        {"coil", {"", "reverse"}, {-45, -43}, offsets(Kind::coil_and_magnet)},
        {"rails", {"", "out"}, {-135, -43}, offsets(Kind::rod_on_rails)},
    };
    for (const Case& c : cases)
        for (const char* variant : c.variants) {
            const QImage& sprite = sprites.picture(c.picture, variant, paint::Turn::none, ratio);
            for (const Point t : c.terminals)
                EXPECT_GE(alpha_near(sprite, {t.x - c.corner.x, t.y - c.corner.y}, 2.0), 250)
                    << c.picture << " " << variant << " terminal (" << t.x << ", " << t.y << ")";
        }
}

// The same check for the symbol view, with a smaller reach and a lower opacity limit, and with no
// allowance for terminals beyond the edge: the lead itself has to come within 1.5 px.
TEST_P(Posts, SymbolLeadsReachEveryTerminal) {
    const double ratio = GetParam();
    for (const KindInfo& info : all_kinds()) {
        if (info.table != Table::components || !has_symbol_sprite(info.kind)) continue;
        for (const std::int32_t orientation : orientations_of(info.kind)) {
            Component component = make_component(info.kind);
            component.orientation = orientation;
            const QImage& sprite = sprites.symbol(info.kind, false, sprite_turn(component), ratio);
            const Point origin = sprite_origin(component, View::symbol);
            for (int t = 0; t < 2; ++t) {
                const Point offset = terminal_offset(component, t, View::symbol);
                // The symbol is drawn symbol_margin inside its sprite, so the margin is added to
                // turn an offset from the origin into a place on the sprite.
                const Point in_sprite{offset.x - origin.x + symbol_margin, offset.y - origin.y + symbol_margin};
                EXPECT_GE(alpha_near(sprite, in_sprite, 1.5), 200)
                    << info.artwork << " symbol, orientation " << orientation << " terminal " << t;
            }
        }
    }
}

// Both ratios are needed because the sprites are asked for at a ratio, and a post could be in
// place at one and off at the other.
INSTANTIATE_TEST_SUITE_P(AtBothRatios, Posts, ::testing::Values(1.0, 2.0));

} // namespace
