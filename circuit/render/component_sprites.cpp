/*
 * Turns a component's state into a finished sprite and keeps it for the next call.
 * component_picture derives a variant from the record (open, lit, burnt, polarity) and fetches it
 * through picture or, for bulbs, through bulb; symbols and terminal marks are painted on small
 * canvases of their own. The caches are keyed by what changes the pixels, such as state, turn and
 * pixel ratio, so a new influence on a sprite's look must also enter its key. sprite_origin has to
 * agree with sprite_turn, or a mirrored sprite would stand beside its terminals.
 */
#include "circuit/render/component_sprites.h"

#include "circuit/model/geometry.h"
#include "circuit/render/draw_context.h"
#include "circuit/render/readings.h"
#include "circuit/render/symbols.h"

#include "common/paint/canvas.h"

#include <QPainter>
#include <cmath>

namespace circuit {
namespace {

/// Where the bulb's 40 × 42 picture sits in its frame, from the frame's top-left corner.
constexpr QPoint bulb_picture_offset{16, 6};

// The turns count counter-clockwise, which is why three of them become a single clockwise one.
paint::Turn quarter_turn_of(std::int32_t orientation) {
    switch (quarter_turns(orientation)) {
    case 1: return paint::Turn::quarter_counter_clockwise;
    case 2: return paint::Turn::half;
    case 3: return paint::Turn::quarter_clockwise;
    default: return paint::Turn::none;
    }
}

QSize frame_size(Kind kind) {
    const Rect frame = kind_info(kind).geometry.frame;
    return {frame.width(), frame.height()};
}

// Compares the magnitude, so a current in either direction switches the component on; exactly the
// threshold counts as on.
bool switched_on(const Component& component) { return std::abs(component.current) >= component.switch_on_current(); }

} // namespace

std::string artwork_name(std::string_view name) { return "circuit/" + std::string(name); }

paint::Turn sprite_turn(const Component& component) {
    switch (kind_info(component.kind).turning) {
    case Turning::quarter_turns: return quarter_turn_of(component.orientation);
    case Turning::mirror:
        return component.orientation == orientation::quarter_turn ? paint::Turn::mirror : paint::Turn::none;
    case Turning::polarity:
    case Turning::fixed: return paint::Turn::none;
    }
    return paint::Turn::none;
}

// Mirroring about the middle of the terminals moves the left edge by the sum of their x offsets.
// With a half width of 40 and terminals at -30 and 34 the corner goes from -40 to -36; the post
// that was 10 px from the left edge is now 70 px from it, at 34, where the other terminal was.
Point sprite_origin(const Component& component, View view) {
    const Point half = half_size(component);
    Point origin{-half.x, -half.y};
    if (sprite_turn(component) == paint::Turn::mirror) {
        const KindGeometry& geometry = kind_info(component.kind).geometry;
        // The two views have their own terminal offsets, so the mirror's axis depends on the view.
        const auto& upright = view == View::symbol ? geometry.symbol_terminals : geometry.picture_terminals;
        origin.x += upright[0].x + upright[1].x;
    }
    return origin;
}

ComponentSprites::ComponentSprites(paint::MissingArtwork missing) : artwork_(QStringLiteral(":/artwork"), missing) {}

// The overload for stored keys forwards to this one. Both forms of a key must hash alike, or a
// lookup by string views would miss the entry stored with strings.
std::size_t ComponentSprites::KeyHash::operator()(const PictureKey& key) const noexcept {
    const std::size_t h = std::hash<std::string_view>{}(key.name) * 31 + std::hash<std::string_view>{}(key.variant);
    return (h * 31 + static_cast<std::size_t>(key.turn)) * 31 + std::hash<double>{}(key.ratio);
}

const QImage& ComponentSprites::picture(std::string_view name, std::string_view variant, paint::Turn turn,
                                        double ratio) {
    // The artwork cache keys its pictures by text; this one answers every later call without it.
    const PictureKey key{name, variant, static_cast<int>(turn), ratio};
    if (const auto found = pictures_.find(key); found != pictures_.end()) return *found->second;
    const QImage& image = artwork_.image(artwork_name(name), ratio, variant, turn);
    // The stored key owns copies of the strings, since the caller's views may end with the call.
    // The value is only the address of the artwork cache's image, so that image must stay in place
    // as long as this entry is used.
    pictures_.emplace(StoredKey{std::string(name), std::string(variant), key.turn, ratio}, &image);
    return image;
}

const QImage& ComponentSprites::symbol(Kind kind, bool open, paint::Turn turn, double ratio) {
    const Key key{code(kind), open ? 1 : 0, static_cast<int>(turn), 0, ratio};
    if (auto found = symbols_.find(key); found != symbols_.end()) return found->second;
    const KindGeometry& geometry = kind_info(kind).geometry;
    const Rect frame = geometry.frame;
    paint::Canvas canvas(frame.width() + 2 * symbol_margin, frame.height() + 2 * symbol_margin, ratio,
                         paint::Rendering::smooth);
    canvas.image_for_writing().fill(Qt::transparent);
    // The canvas position of the component's reference point: a frame that starts at -34 gives 4 +
    // 34 = 38.
    const int cx = symbol_margin - frame.left, cy = symbol_margin - frame.top;
    // The leads stop at the terminals, or at the frame's edge when that lies further out.
    Rect reach = frame;
    // The added 1 keeps the terminal's own pixel inside: with the frame's right edge at 34 and a
    // terminal at 36, the reach ends at 37.
    for (int t = 0; t < 2; ++t) {
        const Point terminal = geometry.symbol_terminals[static_cast<std::size_t>(t)];
        reach = {std::min(reach.left, terminal.x), std::min(reach.top, terminal.y),
                 std::max(reach.right, terminal.x + 1), std::max(reach.bottom, terminal.y + 1)};
    }
    // Cuts off whatever paint_symbol draws beyond the reach, so a lead cannot run past its
    // terminal.
    canvas.set_clip(cx + reach.left, cy + reach.top, cx + reach.right, cy + reach.bottom);
    paint_symbol(canvas, kind, open, cx, cy);
    const QImage image = canvas.image();
    // The symbol is painted upright and turned afterwards, so paint_symbol needs no orientation.
    // Entries of a std::map do not move when others are added, so references returned earlier stay
    // valid.
    return symbols_.emplace(key, paint::turned(image, turn)).first->second;
}

const QImage& ComponentSprites::bulb(int level, paint::Turn turn, double ratio) {
    const Key key{code(Kind::bulb), level, static_cast<int>(turn), 0, ratio};
    if (auto found = bulbs_.find(key); found != bulbs_.end()) return found->second;
    const std::string variant = level >= 11 ? std::string("burnt") : "level" + std::to_string(level);
    const QImage& picture = artwork_.image(artwork_name("bulb"), ratio, variant);
    const QSize size = frame_size(Kind::bulb);
    // The image is sized in device pixels: 68 × 60 at a ratio of 1.5 becomes 102 × 90. With the
    // device pixel ratio set, the painter below still works in logical pixels, and the bulb's
    // offset needs no scaling.
    QImage frame(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    {
        // The inner block ends the painter before the frame is read and turned.
        QPainter painter(&frame);
        painter.drawImage(bulb_picture_offset, picture);
    }
    return bulbs_.emplace(key, paint::turned(frame, turn)).first->second;
}

const QImage& ComponentSprites::terminal_mark(double ratio) {
    if (auto found = marks_.find(ratio); found != marks_.end()) return found->second;
    paint::Canvas canvas(6, 6, ratio, paint::Rendering::smooth);
    canvas.image_for_writing().fill(Qt::transparent);
    canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
    canvas.set_brush({base::colours::yellow, paint::BrushStyle::solid});
    canvas.ellipse(0, 0, 6, 6);
    return marks_.emplace(ratio, canvas.image()).first->second;
}

std::string_view signal_lamp_colour(double colour) {
    static constexpr std::string_view tokens[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple"};
    // Written as a negation so that NaN is refused too, before the cast to an index. Fractions are
    // cut: 3.7 gives the third token, yellow.
    if (!(colour >= 1 && colour < 8)) return {};
    return tokens[static_cast<int>(colour) - 1];
}

// A bulb of class 8 rated at 2.5 W that takes 2.2 W has 8 × 2.2 ÷ 2.5 = 7.04 and shows level 7.
// The sign of the current or voltage does not matter.
int bulb_level(const Component& bulb) {
    if (bulb.open == 1) return 11;
    const double power = std::abs((bulb.potential[1] - bulb.potential[0]) * bulb.current);
    const double level = bulb.brightness_class() * power / bulb.rated_power();
    if (!(level >= 2)) return 1; // also for a rated power of 0 without current
    // Also catches the infinite level of a rated power of 0 with current flowing, which must not
    // reach the cast to int.
    if (level >= 10) return 10;
    return static_cast<int>(level);
}

const QImage* ComponentSprites::component_picture(const Component& component, double ratio) {
    const KindInfo& info = kind_info(component.kind);
    const paint::Turn turn = sprite_turn(component);
    const auto plain = [&](std::string_view variant = {}) { return &picture(info.artwork, variant, turn, ratio); };
    switch (component.kind) {
    case Kind::bulb: return &bulb(bulb_level(component), turn, ratio);
    // For a switch the unnamed variant is the open one, for a fuse the intact one, so the same
    // `open` flag selects opposite sides in these two cases.
    case Kind::single_pole_switch: return plain(component.open == 1 ? "" : "closed");
    case Kind::fuse: return plain(component.open == 1 ? "blown" : "");
    case Kind::signal_lamp: return plain(switched_on(component) ? signal_lamp_colour(component.lamp_colour()) : "");
    case Kind::bell: return plain(switched_on(component) ? "ringing" : "");
    case Kind::digital_voltmeter:
    case Kind::digital_ammeter:
    case Kind::galvanometer: return plain(component.orientation == polarity::forward ? "forward" : "");
    case Kind::microammeter: {
        // Without a dial the value is 0, which falls through to the unnamed variant below.
        const int dial = microammeter_has_dial(component) ? px(component.dial() + 0.5) : 0;
        return plain(dial == 3 ? "ohm" : dial == 1 || dial == 2 ? "linear" : "");
    }
    case Kind::resistor:
    case Kind::power_supply:
    case Kind::resistance_wire:
    case Kind::resistance_box:
    case Kind::dry_cell:
    case Kind::accumulator:
    case Kind::dry_cell_pack:
    case Kind::accumulator_pack:
    case Kind::battery_9v:
    case Kind::ohmmeter:
    case Kind::multimeter:
    case Kind::diode:
    case Kind::lead_wire:
    case Kind::level_gauge:
    case Kind::thermometer: return plain();
    default: return nullptr;
    }
}

} // namespace circuit
