/*
 * Gathers the objects to be measured and opens the measurement's dialog. Kinds with one object are
 * completed within a single press, while distance and angle collect `picks_` over two or three
 * presses and then go through `create`. Either way the dialog receives a request holding the next
 * slot; no measurement row is added here.
 */
#include "mechanics/dialogs/measurements/measurement_dialogs.h"
#include "mechanics/editor/canvas/creation.h"
#include "mechanics/editor/canvas/hit_test.h"
#include "mechanics/editor/canvas/tools/tool_kinds.h"

namespace mechanics {

namespace {

/// How many objects the tool measures.
std::size_t objects_of(KindCode tool) {
    switch (tool) {
    case KindCode::distance_measure: return 2;
    case KindCode::angle_measure: return 3;
    default: return 1;
    }
}

/// A body under the press, else an auxiliary point, as the distance and angle tools pick.
std::optional<MeasuredObject> pick_object(const Experiment& e, PixelPoint p) {
    // Bodies are tried first, so a body lying over an auxiliary point wins. The pick holds the
    // object's name, not its index.
    if (int body = pick_measured_body(e, p); body >= 0)
        return MeasuredObject{MeasuredType::body, e.bodies[static_cast<std::size_t>(body)].name};
    if (int point = pick_aux_point(e, p, false); point >= 0)
        return MeasuredObject{MeasuredType::aux_point, e.aux_points[static_cast<std::size_t>(point)].name};
    return std::nullopt;
}

} // namespace

void MeasureTool::press(ToolContext& context, PixelPoint p) {
    EditorHost& host = context.host();
    Experiment& e = context.experiment();
    const std::size_t needed = objects_of(code());
    if (needed == 1) {
        const bool body = code() == KindCode::object_measure;
        const int measured = body ? pick_measured_body(e, p) : pick_aux_point(e, p, true);
        if (measured < 0) return;
        clear_prompt(host);
        // The tool is finished before the capacity check, so a full table disarms it too; only a
        // miss keeps it armed.
        context.finish();
        const int slot = rows_in_use(e.measurements, measurement_capacity);
        const KindInfo& kind = kind_info(code());
        if (slot >= kind.creation_limit) {
            show_tip(host, kind.full_message);
            return;
        }
        run_dialog(host, describe_measurement(e, MeasurementRequest{code(), slot, measured, {}}));
        context.rebuild();
        return;
    }
    auto picked = pick_object(e, p);
    if (!picked) return;
    picks_.push_back(std::move(*picked));
    last_pick_ = QPointF(p.x, p.y);
    // For an angle, the first pick prompts for object 2, the second for object 3, and the third
    // falls through to `create`.
    if (picks_.size() < needed) {
        if (code() == KindCode::distance_measure) {
            host.show_prompt(QStringLiteral("再用鼠标点击度量距离的另一个对象"));
        } else {
            host.show_prompt(picks_.size() == 1 ? QStringLiteral("用鼠标点击需度量角度的对象2")
                                                : QStringLiteral("用鼠标点击需度量角度的对象3"));
        }
        return;
    }
    create(context);
}

void MeasureTool::create(ToolContext& context) {
    EditorHost& host = context.host();
    Experiment& e = context.experiment();
    MeasurementRequest request{code(), rows_in_use(e.measurements, measurement_capacity), 0, {}};
    // `objects` must have room for three picks. `press` calls `create` as soon as the needed
    // number is reached, so there are never more; a distance fills only the first two.
    std::copy(picks_.begin(), picks_.end(), request.objects.begin());
    // Emptying the picks also removes the band, which would otherwise still be reported while the
    // dialog is open.
    picks_.clear();
    if (request.slot >= kind_info(code()).creation_limit) {
        show_plain(host, kind_info(code()).full_message);
        context.finish();
        return;
    }
    clear_prompt(host);
    context.finish();
    run_dialog(host, describe_measurement(e, request));
    context.rebuild();
}

std::optional<RubberBand> MeasureTool::band(const Experiment&) const {
    // `last_pick_` means something only while there are picks. It is the pressed pixel, not the
    // picked object's own position.
    if (picks_.empty()) return std::nullopt;
    return RubberBand{RubberBand::Shape::line, QColor(180, 180, 180), Qt::DotLine, 1, last_pick_};
}

} // namespace mechanics
