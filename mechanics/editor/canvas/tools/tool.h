#pragma once
// The creation and measurement tools. Each armed tool is one object that holds its own pending picks
// (corners, bodies, pulleys, points), so arming another tool or disarming forgets them. A tool gets
// every left press on the canvas while it is armed and tells the editor when it is done.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/editor/editor_host.h"
#include "mechanics/model/tools.h"

#include <QColor>
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

namespace mechanics {

/// The figure that follows the pointer while a tool waits for its next press, in canvas pixels.
struct RubberBand {
    enum class Shape { line, rectangle, circle };
    Shape shape = Shape::line;
    QColor colour;
    Qt::PenStyle style = Qt::DotLine;
    int width = 1;
    QPointF from;                 // the fixed end: a corner, a pick or a circle's centre
    std::vector<QPointF> route{}; // drawn solid before the band: a string's path over its pulleys
};

/// What a tool needs of the editor while it handles a press.
class ToolContext {
public:
    virtual ~ToolContext() = default;
    virtual EditorHost& host() = 0;
    Experiment& experiment() { return host().experiment(); }
    /// Back to the select tool; the tool object lives on until its press has returned.
    virtual void finish() = 0;
    /// The still scene anew.
    virtual void rebuild() = 0;
    /// The renderer's canvas changed outside a rebuild: show it.
    virtual void show_picture() = 0;
};

class Tool {
public:
    explicit Tool(const ToolEntry& entry) : entry_(entry) {}
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    const ToolEntry& entry() const { return entry_; }
    KindCode code() const { return entry_.code; }

    /// A left press at `p` while the experiment is open and stopped.
    virtual void press(ToolContext& context, PixelPoint p) = 0;
    /// The band from the pending pick, when the tool waits for a further press.
    virtual std::optional<RubberBand> band(const Experiment&) const { return std::nullopt; }

private:
    const ToolEntry& entry_;
};

/// The tool for a palette or menu entry; null for the select entry.
std::unique_ptr<Tool> make_tool(const ToolEntry& entry);

/// The dialog of a new object of `kind` in `slot`, modal; its rows when it closed with OK.
std::optional<std::vector<ui::VariableRow>> run_create_dialog(ToolContext& context, KindCode kind, int slot);

/// Canvas point of a world point, unrounded; and truncated to whole pixels.
QPointF canvas_point(const CanvasMapping& mapping, Vec2 world);
QPointF truncated_point(const CanvasMapping& mapping, Vec2 world);

} // namespace mechanics
