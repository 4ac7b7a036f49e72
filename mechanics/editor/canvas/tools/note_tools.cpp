#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/editor/canvas/tools/tool_kinds.h"
#include "mechanics/script/line_note_programs.h"

namespace mechanics {

namespace {

/// Appends `row` as the new object of `code` unless the kind is full; its slot, or −1 after the
/// refusal (a tip for the points, a plain message for the notes and graphs, as the lab shows them).
template <class Row>
int take_slot(ToolContext& context, std::vector<Row>& table, KindCode code, Row row) {
    const KindInfo& kind = kind_info(code);
    const int slot = rows_in_use(table, kind.capacity);
    if (slot >= kind.creation_limit) {
        if (code == KindCode::aux_point || code == KindCode::line_note) {
            show_tip(context.host(), kind.full_message);
        } else {
            show_plain(context.host(), kind.full_message);
        }
        return -1;
    }
    table.resize(static_cast<std::size_t>(slot));
    table.push_back(std::move(row));
    return slot;
}

/// Drops the new row again when its dialog left it free.
template <class Row>
void drop_if_free(std::vector<Row>& table, int slot) {
    if (slot < static_cast<int>(table.size()) && is_free_slot(table[static_cast<std::size_t>(slot)]))
        table.erase(table.begin() + slot);
}

std::string counted_name(std::int32_t& counter, std::string_view word) {
    return std::string(word) + std::to_string(++counter);
}

/// A line or paragraph note with its top-left corner at `p`, in the lab's label font and the text
/// colour that shows on the background.
template <class Note>
Note note_at(const Experiment& e, PixelPoint p) {
    Note note;
    note.x = p.x;
    note.y = p.y;
    note.font = default_label_font();
    note.font.colour = note_text_colour(e);
    return note;
}

/// `take_slot`, and the new row named by the kind's counter.
template <class Row>
int take_named_slot(ToolContext& context, std::vector<Row>& table, KindCode code, Row row, std::int32_t& counter,
                    std::string_view word) {
    const int slot = take_slot(context, table, code, std::move(row));
    if (slot >= 0) table[std::size_t(slot)].name = counted_name(counter, word);
    return slot;
}

} // namespace

void place_note(const ToolEntry& entry, ToolContext& context, PixelPoint p) {
    Experiment& e = context.experiment();
    NameCounters& counters = e.name_counters;
    int slot = -1;
    switch (entry.code) {
    case KindCode::aux_point: {
        const Vec2 at = e.settings.canvas.to_world(p);
        AuxPoint point;
        point.x = at.x;
        point.y = at.y;
        point.label_font = default_label_font();
        slot = take_named_slot(context, e.aux_points, entry.code, std::move(point), counters.aux_point, "辅助点");
        break;
    }
    case KindCode::line_note:
        slot = take_named_slot(context, e.line_notes, entry.code, note_at<LineNote>(e, p), counters.line_note, "注释");
        break;
    case KindCode::paragraph_note:
        slot = take_named_slot(context, e.paragraph_notes, entry.code, note_at<ParagraphNote>(e, p),
                               counters.paragraph_note, "多行注释");
        break;
    case KindCode::function_graph: {
        FunctionGraph graph;
        graph.kind = 1;
        graph.centre_x = p.x;
        graph.centre_y = p.y;
        slot = take_slot(context, e.function_graphs, entry.code, std::move(graph));
        break;
    }
    default: return;
    }
    if (slot < 0) return;
    clear_prompt(context.host());
    context.finish();
    run_create_dialog(context, entry.code, slot);
    switch (entry.code) {
    case KindCode::aux_point: drop_if_free(e.aux_points, slot); break;
    case KindCode::line_note:
        drop_if_free(e.line_notes, slot);
        line_note_created(e);
        break;
    case KindCode::paragraph_note: drop_if_free(e.paragraph_notes, slot); break;
    case KindCode::function_graph:
        drop_if_free(e.function_graphs, slot);
        if (slot < static_cast<int>(e.function_graphs.size())) context.host().renderer().redraw_graph_frame(e, slot);
        break;
    default: break;
    }
    context.rebuild();
}

void pick_data_output(const ToolEntry&, ToolContext& context, PixelPoint p) {
    Experiment& e = context.experiment();
    const int picked = pick_any_body(e, p);
    clear_prompt(context.host());
    context.finish();
    context.host().choose_real_time_body(picked);
    context.rebuild();
}

} // namespace mechanics
