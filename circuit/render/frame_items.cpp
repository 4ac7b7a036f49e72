/*
 * Turns the experiment into a flat list of drawable entries and paints single entries of it on
 * demand. frame_items walks the object tables from the bottom of the picture to the top and gives
 * each entry a type, a table slot, a box and a byte string of its inputs. draw_item goes the other
 * way, from type and slot back to the object and its drawing routine. An entry holds no object
 * data to draw from, so the tables must keep their slots between the two calls. Whatever a drawing
 * routine starts to depend on must also enter the look here, or a change of it goes unnoticed.
 */
#include "circuit/render/frame_items.h"

#include "circuit/model/geometry.h"
#include "circuit/render/apparatus_drawing.h"
#include "circuit/render/component_drawing.h"
#include "circuit/render/compound_drawing.h"
#include "circuit/render/meter_drawing.h"
#include "circuit/render/note_text.h"
#include "circuit/render/readings.h"
#include "circuit/render/value_texts.h"

#include "common/base/utf8.h"
#include "common/paint/fonts.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace circuit {
namespace {

/// The digest of an item's look: its inputs, byte for byte.
class Look {
public:
    template <typename T>
    Look& operator<<(const T& value) {
        // A string or vector copied this way would add its internal pointers instead of its
        // contents, so such types need an overload of their own.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const char*>(&value);
        text_.append(bytes, sizeof value);
        return *this;
    }
    // The length goes in first to keep neighbouring texts apart: without it "ab", "c" and "a",
    // "bc" would give the same digest.
    Look& operator<<(std::string_view text) {
        *this << text.size();
        text_.append(text);
        return *this;
    }
    Look& operator<<(const std::string& text) { return *this << std::string_view(text); }
    // Without this overload the template would take the pointer and digest an address instead of
    // the characters.
    Look& operator<<(const char* text) { return *this << std::string_view(text); }
    // Moves the text out, so a Look is finished after this call.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

Rect grown(Rect r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }
// The result also covers the space between the two boxes, which is why a long wire carries finer
// cover boxes besides.
Rect united(Rect a, Rect b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
// The extra 1 makes up for the exclusive right and bottom edges: x = 10 with by = 5 gives 5 to 16,
// which are the pixels 5 to 15.
Rect around(Point p, int by) { return {p.x - by, p.y - by, p.x + by + 1, p.y + by + 1}; }

/// Room for value texts written from (left, bottom − 15·n) up to `bottom`: at most 12 px a
/// character in the 12 px font.
Rect text_room(const std::vector<std::string>& lines, int left, int bottom) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, base::char_count(line));
    // Two lines of at most 5 characters at left 100 and bottom 200 give the box (98, 168) to (164,
    // 202).
    return {left - 2, bottom - 15 * static_cast<int>(lines.size()) - 2, left + 12 * static_cast<int>(longest) + 4,
            bottom + 2};
}

/// The tip of a 60 px needle from (x, y) as it is drawn.
QPoint needle_tip(int x, int y, double degrees) {
    const double angle = radians(clamp_needle(degrees));
    // Canvas y grows downwards, hence the minus: a clamped angle of 90 degrees from (100, 100)
    // ends at (100, 40). Truncating to whole pixels lets needle movements too small to show leave
    // the look unchanged.
    return {px(x + 60 * std::cos(angle)), px(y - 60 * std::sin(angle))};
}

// The direction of the current does not matter, and a current exactly at the threshold counts as
// on.
bool switched_on(const Component& c) { return std::abs(c.current) >= c.switch_on_current(); }

// Adds what depends on the kind, after the caller has added the fields common to all components.
// Lamps, the bell and the digital meters put in a constant in symbol view, so a changing reading
// causes no redraw there, while needles and liquid levels count in both views.
void component_look(Look& look, const DrawContext& context, const Component& c) {
    const bool picture = !context.symbols();
    switch (c.kind) {
    case Kind::bulb: look << (picture ? bulb_level(c) : 0); break;
    case Kind::signal_lamp: look << (picture && switched_on(c) ? signal_lamp_colour(c.lamp_colour()) : ""); break;
    case Kind::bell: look << (picture && switched_on(c)); break;
    case Kind::digital_voltmeter: look << (picture ? digital_voltmeter_text(c) : std::string()); break;
    case Kind::digital_ammeter: look << (picture ? digital_ammeter_text(c) : std::string()); break;
    case Kind::ohmmeter: look << (picture ? ohmmeter_text(c) : std::string()); break;
    case Kind::galvanometer: look << needle_tip(c.position.x - 1, c.position.y + 16, galvanometer_angle(c)); break;
    case Kind::microammeter:
        look << c.dial() << needle_tip(c.position.x - 1, c.position.y + 16, microammeter_angle(c));
        break;
    // The angle goes in as it is, not as a needle tip, so even a change smaller than a pixel
    // alters the look.
    case Kind::multimeter: look << c.range_position() << multimeter_needle_angle(c); break;
    case Kind::level_gauge:
    case Kind::thermometer: look << px(c.liquid_level()) << px(c.contact_level()); break;
    default: break;
    }
}

/// The canvas pixels a two-terminal component may touch: its frame, its terminals' marks, its
/// value texts and the symbol's margin.
Rect component_box(const Component& c, const std::vector<std::string>& lines) {
    Rect box = grown(frame(c), symbol_margin + 2);
    // Terminals of both views are included whichever view is shown, so this part of the box does
    // not depend on the view.
    for (const View view : {View::picture, View::symbol})
        for (const Terminal& t : terminals(c, view)) box = united(box, around(t.position, 5));
    if (!lines.empty()) {
        const Point half = half_size(c);
        // The texts end at the component's top edge and are stacked upwards from there, starting
        // at its left edge.
        box = united(box, text_room(lines, c.position.x - half.x, c.position.y - half.y));
    }
    return box;
}

// Returns the digest and fills `box` in the same pass, because both need the expanded lines.
std::string note_look(const DrawContext& context, const NoteBox& note, bool selected, Rect& box) {
    Look look;
    look << note.position << note.height << note.font.colour << note.font.height << note.font.size << note.font.style
         << note.font.name << selected;
    const int em = std::abs(paint::effective_height(note.font));
    const double line_height = note.font.height != 0 ? note.font.height : -em;
    std::size_t longest = 0;
    for (const std::string& line : note.lines) {
        // The digest takes the text after expansion, so a changed variable alters the look of a
        // note whose own lines stayed the same.
        const NoteLine expanded = expand_note_line(line, context.experiment.variables);
        look << expanded.text;
        longest = std::max(longest, base::char_count(expanded.text));
    }
    const int lines = static_cast<int>(note.lines.size());
    // The sign of the line height drops out here. With font height 0, an em of 16 and three lines,
    // 16 · 1.1 · 3 = 52.8 is cut to 52, and one em of reserve makes 68.
    const int tall = px(std::abs(line_height * 1.1 * lines)) + em;
    // Raised charges and reaction conditions stand above the first line's top.
    box = {note.position.x - 4, note.position.y - em / 2 - 10, note.position.x + em * static_cast<int>(longest) + 12,
           note.position.y + std::max(tall, note.height) + 6};
    return look.take();
}

Rect wire_box(const Wire& wire, Point first, Point second) {
    // The 14 px margin is applied to both ends and to each point in between.
    Rect box = around(first, 14);
    box = united(box, around(second, 14));
    for (const Point p : wire.points) box = united(box, around(p, 14));
    return box;
}

} // namespace

bool FrameItem::touches(const Rect& area) const {
    const auto overlaps = [&area](const Rect& b) {
        // Edges are exclusive, so boxes that merely share an edge do not overlap: an area ending
        // at x = 10 misses a box starting at 10.
        return area.left < b.right && b.left < area.right && area.top < b.bottom && b.top < area.bottom;
    };
    // The outer box is tested first, which spares most distant wires the walk through their cover
    // boxes.
    if (!overlaps(box)) return false;
    return cover.empty() || std::any_of(cover.begin(), cover.end(), overlaps);
}

std::vector<FrameItem> frame_items(DrawContext& context, FrameResources& resources) {
    const Experiment& experiment = context.experiment;
    const DrawOptions& options = context.options;
    std::vector<FrameItem> items;
    // The extra 16 is only spare room for the other tables; the list grows beyond it if needed.
    items.reserve(experiment.components.size() + experiment.wires.size() + 16);
    // Empties the given look into the new item and leaves the cover empty, so the whole box counts
    // as painted.
    const auto add = [&](ItemType type, int index, Rect box, Look& look) {
        items.push_back({type, index, box, look.take(), {}});
    };

    // The selected index is checked against the table, since the selection comes from the options
    // and may name no existing picture. Being first in the list, this frame lies below all the
    // other items.
    if (options.selected_kind == code(Kind::picture_object) && options.selected_index >= 0 &&
        options.selected_index < static_cast<int>(experiment.pictures.size())) {
        const PictureObject& picture = experiment.pictures[static_cast<std::size_t>(options.selected_index)];
        const QImage& image = resources.pictures.image(options.selected_index, picture);
        Look look;
        look << picture.position << image.width() << image.height();
        // A margin of 2 px, plus 1 for the exclusive edge: a width of 101 halves to 50 and gives x
        // − 52 to x + 53, which is 105 pixels.
        const Rect box{picture.position.x - image.width() / 2 - 2, picture.position.y - image.height() / 2 - 2,
                       picture.position.x + image.width() / 2 + 3, picture.position.y + image.height() / 2 + 3};
        add(ItemType::picture_selection, options.selected_index, box, look);
    }

    // Picks one kind out of the component table, with `offsets` giving the box relative to the
    // object's position. As each call walks the whole table, all rods come before all coils,
    // whatever their slots.
    const auto apparatus = [&](Kind kind, ItemType type, Rect offsets) {
        for (int slot = 0; slot < static_cast<int>(experiment.components.size()); ++slot) {
            const Component& c = experiment.components[static_cast<std::size_t>(slot)];
            if (c.kind != kind) continue;
            Look look;
            look << c.position << c.kind_param << c.emf << c.current << c.show_values << c.resistance
                 << options.is_selected(kind, slot) << options.view;
            add(type, slot, offsets.moved_by(c.position), look);
        }
    };
    // The rod's texts reach far to the right of the rails; the coil's magnet far above it.
    apparatus(Kind::rod_on_rails, ItemType::rod_on_rails, {-176, -78, 176, 48});
    apparatus(Kind::coil_and_magnet, ItemType::coil_and_magnet, {-47, -198, 48, 48});

    // This loop does not filter by kind, so a rod, a coil or a rotating machine gets an entry here
    // as well as one of its own type. An entry is therefore identified by type and index together.
    for (int slot = 0; slot < static_cast<int>(experiment.components.size()); ++slot) {
        const Component& c = experiment.components[static_cast<std::size_t>(slot)];
        Look look;
        // Texts are made only when show_values is exactly 1, and without them the box needs no
        // text room.
        const std::vector<std::string> lines = c.show_values == 1 ? value_texts(c) : std::vector<std::string>{};
        look << c.kind << c.orientation << c.position << c.open << c.show_values << options.is_selected(c.kind, slot)
             << options.view;
        for (const std::string& line : lines) look << line;
        component_look(look, context, c);
        add(ItemType::component, slot, component_box(c, lines), look);
    }

    for (int slot = 0; slot < static_cast<int>(experiment.double_throw_switches.size()); ++slot) {
        const DoubleThrowSwitch& sw = experiment.double_throw_switches[static_cast<std::size_t>(slot)];
        Look look;
        look << sw.position << sw.throw_position << options.is_selected(Kind::double_throw_switch, slot)
             << options.view;
        add(ItemType::double_throw_switch, slot, Rect{-58, -39, 59, 40}.moved_by(sw.position), look);
    }
    for (int slot = 0; slot < static_cast<int>(experiment.relays.size()); ++slot) {
        const Relay& relay = experiment.relays[static_cast<std::size_t>(slot)];
        Look look;
        // The contact state is compared, while values enter only through the texts added below
        // when they are shown.
        look << relay.position << relay.contact_closed << relay.show_values << options.is_selected(Kind::relay, slot)
             << options.view;
        Rect box = Rect{-48, -34, 49, 35}.moved_by(relay.position);
        if (relay.show_values == 1) {
            const std::vector<std::string> lines = value_texts(relay);
            for (const std::string& line : lines) look << line;
            box = united(box, text_room(lines, relay.position.x - 40, relay.position.y - 30));
        }
        add(ItemType::relay, slot, box, look);
    }
    for (int slot = 0; slot < static_cast<int>(experiment.rheostats.size()); ++slot) {
        const Rheostat& rheostat = experiment.rheostats[static_cast<std::size_t>(slot)];
        Look look;
        // The slider enters as two whole-pixel offsets. Moving it from 0.5 to 0.505 keeps 30 and
        // 46, so the look stays equal; at 0.51 the second becomes 47 and the rheostat is redrawn.
        look << rheostat.position << px(60 * rheostat.slider) << px(93 * rheostat.slider) << rheostat.show_values
             << options.is_selected(Kind::rheostat, slot) << options.view;
        Rect box = Rect{-101, -39, 102, 39}.moved_by(rheostat.position);
        if (rheostat.show_values == 1) {
            const std::vector<std::string> lines = value_texts(rheostat);
            for (const std::string& line : lines) look << line;
            box = united(box, text_room(lines, rheostat.position.x - 50, rheostat.position.y - 35));
        }
        add(ItemType::rheostat, slot, box, look);
    }
    // Both meter tables hold the same type, so one loop serves them, voltmeters first; the kind
    // decides the angle calculation and the item type.
    for (const Kind kind : {Kind::pointer_voltmeter, Kind::pointer_ammeter}) {
        const auto& table = kind == Kind::pointer_voltmeter ? experiment.voltmeters : experiment.ammeters;
        for (int slot = 0; slot < static_cast<int>(table.size()); ++slot) {
            const PointerMeter& meter = table[static_cast<std::size_t>(slot)];
            Look look;
            look << meter.position << meter.polarity << options.is_selected(kind, slot) << options.view
                 << needle_tip(meter.position.x - 1, meter.position.y + 16, pointer_meter_angle(meter, kind));
            add(kind == Kind::pointer_voltmeter ? ItemType::voltmeter : ItemType::ammeter, slot,
                Rect{-65, -59, 66, 60}.moved_by(meter.position), look);
        }
    }
    // A separate pass after the meters puts these machines above them in the picture, although
    // they live in the component table.
    for (int slot = 0; slot < static_cast<int>(experiment.components.size()); ++slot) {
        const Component& c = experiment.components[static_cast<std::size_t>(slot)];
        if (c.kind != Kind::ac_generator && c.kind != Kind::dc_motor && c.kind != Kind::dc_generator) continue;
        Look look;
        look << c.kind << c.position << c.kind_param << c.emf << c.show_values << options.is_selected(c.kind, slot)
             << options.view;
        add(ItemType::rotating_machine, slot, Rect{-93, -60, 87, 113}.moved_by(c.position), look);
    }

    for (int slot = 0; slot < static_cast<int>(experiment.curves.size()); ++slot) {
        const CurveObject& curve = experiment.curves[static_cast<std::size_t>(slot)];
        Look look;
        // The generation number stands for the contents of the bitmap, so a new trace segment
        // alters the look without any pixels being compared.
        look << curve.centre << curve.transparent << curve.back_colour << resources.plots.generation(slot)
             << resources.plots.has(slot) << options.is_selected(Kind::curve_object, slot);
        add(ItemType::curve_object, slot, Rect{-122, -122, 123, 123}.moved_by(curve.centre), look);
    }
    for (int slot = 0; slot < static_cast<int>(experiment.notes.size()); ++slot) {
        Rect box;
        const NoteBox& note = experiment.notes[static_cast<std::size_t>(slot)];
        // note_look sets `box` and returns finished text, so the item is appended directly instead
        // of through `add`.
        std::string look = note_look(context, note, options.is_selected(Kind::note, slot), box);
        items.push_back({ItemType::note, slot, box, std::move(look), {}});
    }
    for (int index = 0; index < static_cast<int>(experiment.wires.size()); ++index) {
        const Wire& wire = experiment.wires[static_cast<std::size_t>(index)];
        if (!wire.drawn()) continue;
        const auto first = resources.terminals.find(wire.end_id[0]), second = resources.terminals.find(wire.end_id[1]);
        // A wire with an end that has no known terminal position gets no item. Skipped wires leave
        // gaps, so an item's index is the wire's slot and not its place in the list.
        if (!first || !second) continue;
        const bool selected = options.wire_selected && options.selected_wire == index;
        Look look;
        // The end positions are digested instead of the terminal ids, so moving a component also
        // changes the wires attached to it. The current counts only through current_sign, and only
        // while its direction is shown.
        look << *first << *second << wire.colour << wire.shape << selected
             << (options.show_current_direction ? current_sign(wire.current) : 0);
        for (const Point p : wire.points) look << p;
        items.push_back(
            {ItemType::wire, index, wire_box(wire, *first, *second), look.take(), wire_cover(wire, *first, *second)});
    }
    // Black boxes come last so that their filled rectangles cover whatever lies beneath them,
    // wires included.
    for (int slot = 0; slot < static_cast<int>(experiment.black_boxes.size()); ++slot) {
        const BlackBox& box = experiment.black_boxes[static_cast<std::size_t>(slot)];
        Look look;
        look << box.area << box.cover_colour;
        add(ItemType::black_box, slot, grown(box.area, 2), look);
    }
    return items;
}

// The item must come from a list built for the present state of the experiment, because its index
// is used on the tables without a range check.
void draw_item(DrawContext& context, FrameResources& resources, const FrameItem& item,
               std::vector<NoteLayout>& layouts) {
    const Experiment& experiment = context.experiment;
    // Looked up only when a case asks for it: for a wire or a relay the index belongs to another
    // table and could lie beyond the components.
    const auto component = [&]() -> const Component& {
        return experiment.components[static_cast<std::size_t>(item.index)];
    };
    switch (item.type) {
    // The picture is not taken from the item; the routine gets the context, whose options name the
    // selected object.
    case ItemType::picture_selection: draw_picture_selection(context, resources.pictures); break;
    case ItemType::rod_on_rails: draw_rod_on_rails(context, component(), item.index); break;
    case ItemType::coil_and_magnet: draw_coil_and_magnet(context, component(), item.index); break;
    case ItemType::component: draw_component(context, component(), item.index); break;
    case ItemType::double_throw_switch: draw_double_throw_switch(context, item.index); break;
    case ItemType::relay: draw_relay(context, item.index); break;
    case ItemType::rheostat: draw_rheostat(context, item.index); break;
    case ItemType::voltmeter: draw_pointer_meter(context, Kind::pointer_voltmeter, item.index); break;
    case ItemType::ammeter: draw_pointer_meter(context, Kind::pointer_ammeter, item.index); break;
    case ItemType::rotating_machine: draw_rotating_machine(context, component(), item.index); break;
    case ItemType::curve_object: draw_curve_object(context, resources.plots, item.index); break;
    case ItemType::note: {
        const NoteLayout layout = draw_note(context, item.index);
        // The note is drawn in any case, but its layout is kept only if the caller made room for
        // that slot; the vector is not enlarged here.
        if (item.index < static_cast<int>(layouts.size())) layouts[static_cast<std::size_t>(item.index)] = layout;
        break;
    }
    case ItemType::wire: {
        // Must stay the same test as in frame_items, or the look would not match the wire as
        // drawn.
        const bool selected = context.options.wire_selected && context.options.selected_wire == item.index;
        draw_wire(context.canvas, experiment.wires[static_cast<std::size_t>(item.index)], selected,
                  context.options.show_current_direction, resources.terminals);
        break;
    }
    case ItemType::black_box: {
        const BlackBox& box = experiment.black_boxes[static_cast<std::size_t>(item.index)];
        // Pen and brush are both set here, as earlier items may have left others on the canvas,
        // such as the clear brush of a selection frame.
        context.canvas.set_pen({base::colours::black, 1, paint::PenStyle::solid});
        context.canvas.set_brush({box.cover_colour, paint::BrushStyle::solid});
        context.canvas.rectangle(box.area.left, box.area.top, box.area.right, box.area.bottom);
        break;
    }
    }
}

} // namespace circuit
