// Contact sheets of every kind in both views and every orientation, wires attached, at pixel
// ratios 1 and 2, written beside the test program for looking at: contact_sheets/*.png.
#include "circuit/model/geometry.h"
#include "circuit/render/circuit_renderer.h"

#include "circuit_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace render_test;

QString sheet_folder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../contact_sheets");
    QDir().mkpath(folder);
    return folder;
}

/// The orientation values a kind is shown in: its four turns, its two polarities, or upright.
std::vector<std::int32_t> orientations(Kind kind) {
    switch (kind_info(kind).turning) {
    case Turning::quarter_turns: return {1, 3, 5, 7};
    case Turning::mirror: return {1, 3};
    case Turning::polarity: return {1, 2};
    case Turning::fixed: return {1};
    }
    return {1};
}

/// Each terminal gets a wire out to a bend point and back to the other terminal, so that the
/// sheet shows where wires meet the posts.
void loop_wire(CircuitBuilder& circuit, ConnectionId a, ConnectionId b, Point via1, Point via2) {
    circuit.wire(a, b, {via1, via2});
}

struct Sheet {
    CircuitBuilder circuit;
    int width = 0, height = 0;
};

/// One row per kind with its orientations, rows filling pages of about 1000 px.
std::vector<Sheet> component_sheets() {
    std::vector<Sheet> sheets(1);
    int y = 40;
    const int cell = 230;
    for (const KindInfo& info : all_kinds()) {
        if (info.table != Table::components) continue;
        const Rect frame = info.geometry.frame;
        const int tall = std::max(frame.height(), frame.width());
        const int row_height = std::max(150, tall + 80);
        if (y + row_height > 1000 && y > 40) {
            sheets.back().height = y + 20;
            sheets.emplace_back();
            y = 40;
        }
        Sheet& sheet = sheets.back();
        int x = 20;
        for (const std::int32_t orientation : orientations(info.kind)) {
            const int cx = x + std::max(cell, tall + 60) / 2, cy = y + row_height / 2;
            Component& c = sheet.circuit.add(info.kind, {cx, cy}, orientation);
            c.show_values = 1;
            const std::array<ConnectionId, 2> ids = c.terminal_id;
            const Rect f = frame_offsets(c);
            loop_wire(sheet.circuit, ids[0], ids[1], {cx + f.left - 25, cy + f.bottom + 20},
                      {cx + f.right + 25, cy + f.bottom + 20});
            x += std::max(cell, tall + 60);
        }
        sheet.width = std::max(sheet.width, x);
        y += row_height;
    }
    sheets.back().height = y + 20;
    return sheets;
}

Sheet compound_sheet() {
    Sheet sheet;
    CircuitBuilder& c = sheet.circuit;
    int x = 140;
    for (const std::int32_t position : {0, 1, 2}) {
        const DoubleThrowSwitch& sw = c.add_double_throw({x, 100}, position);
        c.wire(sw.throw1_id(), sw.throw2_id(), {{x - 70, 170}, {x + 70, 170}});
        x += 220;
    }
    for (const bool closed : {false, true}) {
        Relay& relay = c.add_relay({x, 100}, closed);
        relay.show_values = 1;
        c.wire(relay.coil.end[0], relay.contact.end[1], {{x - 60, 170}, {x + 70, 170}});
        x += 200;
    }
    x = 160;
    for (const double slider : {0.0, 0.5, 1.0}) {
        Rheostat& r = c.add_rheostat({x, 300}, slider);
        r.show_values = 1;
        c.wire(r.terminal_id(Rheostat::a), r.terminal_id(Rheostat::d), {{x - 120, 380}, {x + 120, 380}});
        c.wire(r.terminal_id(Rheostat::b), r.terminal_id(Rheostat::c), {{x + 110, 260}});
        x += 280;
    }
    x = 100;
    for (const Kind kind : {Kind::pointer_voltmeter, Kind::pointer_ammeter}) {
        for (const std::int32_t polarity : {1, 2}) {
            PointerMeter& m = c.add_meter(kind, {x, 500}, polarity);
            c.wire(m.terminal_id(PointerMeter::common), m.terminal_id(PointerMeter::far),
                   {{x - 70, 600}, {x + 70, 600}});
            x += 180;
        }
    }
    sheet.width = 1000;
    sheet.height = 640;
    return sheet;
}

void write(CircuitRenderer& renderer, const Sheet& sheet, View view, double ratio, const QString& name) {
    paint::Canvas canvas(sheet.width, sheet.height, ratio);
    DrawOptions options{.view = view};
    renderer.draw(canvas, sheet.circuit.experiment, options);
    ASSERT_TRUE(canvas.image().save(sheet_folder() + "/" + name + QStringLiteral(".png")));
}

TEST(ContactSheet, EveryKindInBothViewsAndEveryOrientation) {
    for (const double ratio : {1.0, 2.0}) {
        CircuitRenderer renderer(ratio);
        const QString scale = ratio == 1.0 ? QStringLiteral("1x") : QStringLiteral("2x");
        for (const View view : {View::picture, View::symbol}) {
            const QString v = view == View::picture ? QStringLiteral("picture") : QStringLiteral("symbol");
            const std::vector<Sheet> sheets = component_sheets();
            for (std::size_t page = 0; page < sheets.size(); ++page)
                write(renderer, sheets[page], view, ratio,
                      QStringLiteral("components%1_").arg(page + 1) + v + "_" + scale);
            write(renderer, compound_sheet(), view, ratio, "compounds_" + v + "_" + scale);
        }
    }
}

} // namespace
