#pragma once
// The picture of a mechanics experiment: the canvas the lab shows, the still layer behind it, and the
// fixed order in which every kind is drawn.
//
// The still layer holds what does not change while a run advances: the background, axes and grids,
// paragraph notes, the gravity mark and the damping media, and during a run the trails and strobe
// photographs. Every running frame copies it onto the canvas and draws the changing kinds on top:
// nails, pulleys, gravitation centres, point charges, electric and magnetic fields, straight and arc
// tracks, function graphs, springs, strings and rods, auxiliary points and their vectors, measurement
// guide lines and labels, line notes, the moving objects and their vectors.
//
// The model's part of a rebuild (presence switches, sliders on their supports, bodies at their start,
// the variable pass) comes first and is not done here. What advances with the drawing of each frame
// (graph curves, auxiliary-point trails, animated pictures, the drawn sizes of labels) is worked out
// before the painting, which then only reads the experiment.

#include "common/paint/canvas.h"
#include "mechanics/model/picture_state.h"
#include "mechanics/render/annotations.h"
#include "mechanics/render/body_sprites.h"
#include "mechanics/render/draw_context.h"
#include "mechanics/render/graph_panes.h"
#include "mechanics/render/kind_drawing.h"
#include "mechanics/render/strobe.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mechanics {

/// What the drawing takes from the rest of the lab. Every member may be left empty.
struct RenderServices {
    const LiveValues* live = nullptr;             // variable values; the experiment's table by default
    StrobeLog* strobe_log = nullptr;              // the strobe-data window
    std::function<std::int64_t()> milliseconds{}; // monotonic clock of the animated pictures
    std::function<double()> run_seconds{};        // seconds since Run, for the sensor curves
    SensorValue sensor_value{};                   // collector volts into a sensor kind's value
};

/// The window caption: the product title, then the file name of the experiment's path.
std::string window_caption(std::string_view experiment_path);

class SceneRenderer {
public:
    SceneRenderer(int width, int height, double pixel_ratio = 1.0);

    void set_services(RenderServices services);

    /// The picture the lab shows.
    const paint::Canvas& canvas() const { return canvas_; }
    paint::Canvas& canvas() { return canvas_; }
    const paint::Canvas& still_layer() const { return still_; }

    /// A new size or pixel ratio of the canvas; the still layer keeps its size until the next rebuild.
    /// The caller then draws: a rebuild in edit mode, `repaint` while a run holds its snapshot, the start
    /// picture while no experiment is open.
    void resize(int width, int height, double pixel_ratio);

    /// The still layer anew and, in edit mode, the whole edit picture with the selection marks; while a
    /// run advances (Run) the canvas shows the still layer alone. The model was prepared before.
    void rebuild_still_scene(Experiment& experiment, const ViewState& view);
    /// One running frame: the still layer, then every changing kind where it stands now.
    void draw_frame(Experiment& experiment, const ViewState& view);
    /// The running picture again without advancing anything: trails and photographs stay. For a resize
    /// while a run is active or paused, and the full redraws of the canvas handlers. While the run is
    /// paused its bodies and their vectors are drawn where they stand, as in its last frame.
    void repaint(Experiment& experiment, const ViewState& view);
    /// The editor's repaint after a mouse release or an in-place value edit: one plotting step of the
    /// function graphs and the graphs, then auxiliary points and their vectors, measurement guide lines
    /// and labels, and line notes, each over the still layer where it was drawn before.
    void repaint_annotations(Experiment& experiment, const ViewState& view);
    /// The frames of body `slot`'s animated picture as the canvas shows it; no frames when it has
    /// none. The run advances the frame shown by it before each frame is drawn.
    BodySprites::Animation body_animation(const Experiment& experiment, int slot);
    /// The start picture, centred, while no experiment is open.
    void draw_start_picture();

    /// Function-graph panes: fresh frames at Run and Stop (their curves start from the variables'
    /// values), or one pane after its graph was edited, loaded or resized.
    void reset_graph_bitmaps(Experiment& experiment);
    void redraw_graph_frame(const Experiment& experiment, int slot);

    /// A trail piece of a body into the still layer. Pieces are gathered and drawn as polylines before
    /// the still layer is next used.
    void draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width);
    /// A strobe photograph of body `slot` as it stands; the run has advanced its schedule.
    void stamp_strobe(Experiment& experiment, int slot, const ViewState& view);
    /// The photographs due now, for the canvas handlers that redraw the canvas afterwards: every body
    /// whose strobe is on, at t = 0, or whose next strobe time t has reached (which then moves on).
    void take_due_photographs(Experiment& experiment, const ViewState& view);
    /// The statement "闪照": photographs every body named `name` whatever its strobe switch (moving its
    /// schedule on when t ≠ 0), then draws every hanging string of that name into the still layer.
    void program_flash(Experiment& experiment, std::string_view name, const ViewState& view);

    /// The menu command "等势面": the bands of the equipotential settings onto the canvas, and into the
    /// background picture (which then holds only them) when the settings ask for it.
    void draw_equipotentials(Experiment& experiment);
    /// The menu command "电力线": `density` lines seeded round every charge. After each charge's lines
    /// `keep_going` is asked; the window shows the canvas there, lets only Esc through, and answers false
    /// once Esc was pressed, which ends the drawing.
    void draw_field_lines(Experiment& experiment, const std::function<bool()>& keep_going);
    /// The field-line tool: one line through a clicked canvas point.
    void draw_field_line_through(Experiment& experiment, PixelPoint point) {
        draw_field_lines_through(experiment, {&point, 1});
    }
    /// Lines through several canvas points, as the tool draws them one after another, with the background
    /// picture stored once at the end; for each point, whether its line ran from charge to charge.
    std::vector<bool> draw_field_lines_through(Experiment& experiment, std::span<const PixelPoint> points);
    /// The OK of either field-picture dialog with "设置为底图" ticked: without a background picture placed,
    /// the background becomes a plain picture of the canvas in the background colour, laid at the top-left.
    void apply_background_rule(Experiment& experiment);

    BodySprites& sprites() { return sprites_; }
    GraphPanes& graph_panes() { return graphs_; }

private:
    DrawContext context(const Experiment& e, const ViewState& view, const DisplayIndex& index, paint::Canvas& target);
    void fill_background(const Experiment& e, base::Colour colour);
    const QImage* background_image(const Experiment& e);
    void paint_running(Experiment& e, const ViewState& view, bool advance);
    /// Every kind over the still layer up to the line notes, in the drawing order; the damping media
    /// belong to the edit picture only.
    void draw_scene_objects(const DrawContext& c, const AnnotationLayout& layout, bool still);
    void flush_trails();
    void store_background(Experiment& e, QImage image);
    /// `view` as the run's picture sees it: while a run's still layer stands, paused or not, bodies
    /// and their vectors are drawn from the run's state.
    ViewState run_view(const ViewState& view) const;
    /// A copy of the background picture for field lines to go into, when the settings ask for it.
    std::optional<paint::Canvas> field_line_background(Experiment& e);

    paint::Canvas canvas_;
    paint::Canvas still_;
    RenderServices services_{};
    TableLiveValues table_values_{};
    BodySprites sprites_{};
    GraphPanes graphs_{};
    ParticleRandom particles_{};
    bool run_picture_ = false; // the still layer was built by Run; Stop and every edit rebuild it

    struct Background {
        const void* identity = nullptr;
        QImage image;
    } background_{};

    struct Trail {
        base::Colour colour{};
        int width = 1;
        std::vector<QPoint> points;
    };
    std::vector<Trail> trails_{};
    std::unordered_map<std::uint64_t, std::size_t> trail_ends_{}; // last point, colour and width → trail
};

} // namespace mechanics
