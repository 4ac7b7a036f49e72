/*
 * Handles the single press that puts a ball, slider, plank or incline on the canvas. `place_body`
 * makes the checks that can refuse the press, builds the row with `new_body`, appends it at the
 * first unused slot and only then opens the creation dialog on that slot. Variables, link lengths
 * and the scene are brought up to date once the dialog has closed.
 */
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/editor/canvas/tools/tool_kinds.h"
#include "mechanics/model/table_upkeep.h"

namespace mechanics {

namespace {

bool carries_slider(const Experiment& e, int support) {
    const int used = bodies_in_use(e);
    for (int i = 0; i < used; ++i) {
        const Body& b = e.bodies[static_cast<std::size_t>(i)];
        if (i != support && b.kind == BodyKind::slider && b.support_slot == support) return true;
    }
    return false;
}

/// A new body of `kind` at `at`, its sizes fixed screen sizes at the scale `s` (m per px).
Body new_body(BodyKind kind, Vec2 at, double s) {
    Body b;
    b.kind = kind;
    b.mass = 1.0;
    // Sizes scale with the view: at 0.01 m per px a ball gets a radius of 0.1 m and a plank
    // measures 4 m by 0.2 m.
    switch (kind) {
    case BodyKind::ball: b.radius = 10 * s; break;
    case BodyKind::slider:
        b.length = 40 * s;
        b.height = 40 * s;
        break;
    case BodyKind::plank:
        b.length = 400 * s;
        b.height = 20 * s;
        break;
    case BodyKind::incline:
        b.left_angle = 30; // degrees; the dialog's OK derives the length from it
        b.height = 150 * s;
        break;
    case BodyKind::free: break;
    }
    b.x0 = b.x = at.x;
    b.y0 = b.y = at.y;
    b.enable = 1;
    b.visible = 1;
    return b;
}

} // namespace

void place_body(const ToolEntry& entry, ToolContext& context, PixelPoint p) {
    EditorHost& host = context.host();
    Experiment& e = context.experiment();
    const auto kind = static_cast<BodyKind>(std::clamp(entry.body_kind, 1, 4));
    int support = -1;
    if (kind == BodyKind::slider) {
        support = pick_support(e, p);
        // Returning without `finish()` keeps the tool armed for another try, whereas the refusal
        // below disarms it.
        if (support < 0) return; // a slider goes on a plank or an incline only
        if (e.bodies[static_cast<std::size_t>(support)].kind == BodyKind::incline && carries_slider(e, support)) {
            show_plain(host, one_slider_per_incline_message);
            context.finish();
            return;
        }
    }
    const int slot = bodies_in_use(e);
    const KindInfo& info = kind_info(KindCode::body);
    if (slot >= info.creation_limit) {
        show_tip(host, info.full_message);
        return;
    }
    Body body = new_body(kind, e.settings.canvas.to_world(p), e.settings.canvas.metres_per_pixel);
    body.name = next_default_name(e.name_counters.body, body_word(kind), [&](const std::string& name) {
        return body_name_taken(e, name, slot) || name_on_display(e, name);
    });
    if (support >= 0) body.support_slot = support;
    // Rows past the used ones are cut so that `push_back` lands exactly at `slot`, the index the
    // dialog is given. With slot 4 and six rows, rows 0 to 3 stay and the new body becomes row 4.
    e.bodies.resize(static_cast<std::size_t>(slot));
    e.bodies.push_back(std::move(body));
    clear_prompt(host);
    context.finish();

    const auto rows = run_create_dialog(context, KindCode::body, slot);
    // The row is looked up again by index because the dialog may have changed the table; a row
    // that is gone or marked free gets no variables.
    if (slot < static_cast<int>(e.bodies.size())) {
        const Body& made = e.bodies[static_cast<std::size_t>(slot)];
        if (made.kind != BodyKind::free)
            add_object_variables(host, KindCode::body, made.name, rows.value_or(std::vector<ui::VariableRow>{}));
    }
    update_link_lengths(e);
    context.rebuild();
}

} // namespace mechanics
