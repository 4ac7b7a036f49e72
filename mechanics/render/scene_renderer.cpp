/*
 * Paints the scene on two canvases: still_ gathers background, axes, notes, trails and strobe
 * photographs, and each running frame copies it to canvas_ and draws the objects on top.
 * rebuild_still_scene has to run before the frames, since it fills still_. Trail segments are
 * collected and reach still_ in flush_trails, which runs before a frame or photograph uses that
 * layer. Equipotentials and field lines go straight onto canvas_, so the next frame covers them
 * unless they were also stored in the background picture and the still layer was rebuilt from it.
 */
#include "mechanics/render/scene_renderer.h"

#include "common/paint/pictures.h"
#include "common/script/live_text.h"
#include "mechanics/render/body_pictures.h"
#include "mechanics/render/field_pictures.h"

#include <QBuffer>

#include <algorithm>

namespace mechanics {

namespace {

// Mixes an end point, colour and width into one map key. Different trails can share a key, so
// draw_trail compares the real values after a hit. The casts to 32 bits keep a negative y from
// spreading its sign into the half that holds x.
std::uint64_t trail_key(QPoint end, base::Colour colour, int width) {
    const std::uint64_t point =
        std::uint64_t{static_cast<std::uint32_t>(end.x())} << 32 | static_cast<std::uint32_t>(end.y());
    return point ^ (std::uint64_t{colour.bgr} * 0x9E3779B97F4A7C15u) ^ (std::uint64_t(width) << 56);
}

QRgb raster_colour(base::Colour c) { return qRgb(c.red(), c.green(), c.blue()); }

} // namespace

std::string TableLiveValues::expand(const Experiment& e, std::string_view text) const {
    return script::expand_live_text(text, e.variables, e.settings.output_precision);
}

std::optional<double> TableLiveValues::value(const Experiment& e, std::string_view name) const {
    return graph_variable_value(e, name);
}

DisplayIndex::DisplayIndex(const std::vector<DisplayEntry>& entries) {
    by_name_.reserve(entries.size());
    // The index keeps pointers into the vector, so the entries must not be moved or removed while
    // it is in use. With duplicate names the first entry wins, because try_emplace leaves an
    // existing key alone.
    for (const DisplayEntry& entry : entries) by_name_.try_emplace(entry.name, &entry);
}

const DisplayEntry* DisplayIndex::find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
}

std::string window_caption(std::string_view path) {
    // Both separators count, so lab\set/a.dat gives a.dat; a path ending in a separator gives an
    // empty name.
    const auto slash = path.find_last_of("\\/");
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return "OrvankoPellinor 5.08 2008.9    " + std::string(file);
}

SceneRenderer::SceneRenderer(int width, int height, double ratio)
    : canvas_(width, height, ratio, paint::Rendering::smooth, base::colours::black),
      still_(width, height, ratio, paint::Rendering::smooth, base::colours::black) {}

void SceneRenderer::set_services(RenderServices services) { services_ = std::move(services); }

void SceneRenderer::resize(int width, int height, double ratio) {
    // A new pixel ratio needs a new canvas, and the sprites are dropped because they are made for
    // a given ratio. still_ keeps its old size in either case until the next rebuild;
    // paint_running allows for the difference.
    if (ratio != canvas_.pixel_ratio()) {
        canvas_ = paint::Canvas(width, height, ratio, paint::Rendering::smooth, base::colours::black);
        sprites_.clear();
        return;
    }
    canvas_.resize(width, height, base::colours::black);
}

DrawContext SceneRenderer::context(const Experiment& e, const ViewState& view, const DisplayIndex& index,
                                   paint::Canvas& target) {
    // Live values come from the service when one is set, otherwise from the renderer's own table
    // reader.
    const LiveValues& live = services_.live != nullptr ? *services_.live : table_values_;
    return DrawContext{e, view, index, live, target};
}

// Returns the decoded background, or null when the mode is 0, there is no picture or it cannot be
// decoded. The pointer leads into the cache, so store_background changes what it shows.
const QImage* SceneRenderer::background_image(const Experiment& e) {
    if (e.settings.background_mode == 0 || e.background_picture.empty()) return nullptr;
    if (background_.identity != e.background_picture.identity()) {
        const auto bytes = e.background_picture.bytes();
        const paint::PictureLoad load = paint::load_picture(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
        // The identity is recorded even when loading fails, so a bad picture is not decoded again
        // for every repaint. Of a picture with several frames the first is used.
        background_.identity = e.background_picture.identity();
        background_.image = load.ok() && !load.picture.empty() ? load.picture.frames.front().image : QImage();
    }
    return background_.image.isNull() ? nullptr : &background_.image;
}

void SceneRenderer::fill_background(const Experiment& e, base::Colour colour) {
    // The colour goes down first and stays visible wherever the picture does not cover the canvas.
    canvas_.fill(colour);
    const QImage* picture = background_image(e);
    if (picture == nullptr) return;
    const QSizeF size = picture->deviceIndependentSize();
    const int w = static_cast<int>(size.width()), h = static_cast<int>(size.height());
    switch (e.settings.background_mode) {
    case 1: canvas_.draw_image(0, 0, *picture); break;
    // The halves are integer divisions: an 800 px canvas and a 301 px picture give x = 400 - 150 =
    // 250.
    case 2: canvas_.draw_image(canvas_.width() / 2 - w / 2, canvas_.height() / 2 - h / 2, *picture); break;
    case 3: canvas_.stretch_image(0, 0, canvas_.width(), canvas_.height(), *picture); break;
    default: break;
    }
}

ViewState SceneRenderer::run_view(const ViewState& view) const {
    ViewState shown = view;
    // run_picture_ remembers that the still layer was last built for a run, so a view that is no
    // longer running still gets the run's picture until the next rebuild.
    shown.running = view.running || run_picture_;
    return shown;
}

void SceneRenderer::rebuild_still_scene(Experiment& e, const ViewState& view) {
    run_picture_ = view.running;
    // Trails still waiting are discarded, not flushed, because the layer they belong to is about
    // to be replaced.
    trails_.clear();
    trail_ends_.clear();
    const DisplayIndex index(e.display_entries);
    {
        const DrawContext c = context(e, view, index, canvas_);
        fill_background(e, e.settings.background_colour);
        draw_axes_and_grids(c);
        draw_paragraph_notes(c);
        draw_gravity_mark(c);
        draw_damping_media(c, particles_);
    }
    // The copy is taken before any object is drawn; otherwise moving objects would leave their
    // starting image behind in every frame.
    still_.assign(canvas_);
    // During a run the objects are left to the next frame; what follows is the edit picture, with
    // bodies at their initial positions and selection marks.
    if (view.running) return;

    const AnnotationLayout layout = lay_out_annotations(e, canvas_, context(e, view, index, canvas_).live, false);
    const DrawContext c = context(e, view, index, canvas_);
    draw_scene_objects(c, layout, true);
    draw_bodies_edit(c, sprites_);
    draw_body_vectors(c);
    draw_data_output_mark(c);
}

void SceneRenderer::paint_running(Experiment& e, const ViewState& view, bool advance) {
    // Waiting trails must be in still_ before it is copied below, or they would show one frame
    // late.
    flush_trails();
    // What advances with the frame, before anything is painted.
    std::vector<GraphSegment> segments;
    // A plain repaint passes false, so redrawing the window adds no points to the graph curves.
    // Without a clock service the time counts as 0.
    if (advance) {
        const double now = services_.run_seconds ? services_.run_seconds() : 0.0;
        segments = advance_graph_curves(e, now, services_.sensor_value);
    }
    const DisplayIndex index(e.display_entries);
    const AnnotationLayout layout =
        lay_out_annotations(e, canvas_, context(e, view, index, canvas_).live, advance && view.running);

    // After a resize without a rebuild the sizes differ: the old layer is copied to the top-left
    // corner and any area beyond it gets the background colour.
    if (still_.width() != canvas_.width() || still_.height() != canvas_.height()) {
        canvas_.fill(e.settings.background_colour);
        canvas_.copy_rect(still_, 0, 0, still_.width(), still_.height(), 0, 0);
    } else {
        canvas_.copy_from(still_);
    }
    const DrawContext c = context(e, view, index, canvas_);
    graphs_.plot(segments, e, canvas_.pixel_ratio()); // into the panes, which the graphs then show
    draw_scene_objects(c, layout, false);
    draw_bodies_running(c, sprites_);
    draw_body_vectors(c);
}

// The order of calls is the stacking order, later kinds covering earlier ones. The graphs show
// their panes here, so new curve segments must be plotted beforehand.
void SceneRenderer::draw_scene_objects(const DrawContext& c, const AnnotationLayout& layout, bool still) {
    draw_nails(c);
    draw_pulleys(c);
    // A running frame already has the media from the copied still layer; the edit picture draws
    // them here, over nails and pulleys.
    if (still) draw_damping_media(c, particles_);
    draw_gravity_centres(c);
    draw_point_charges(c);
    draw_e_fields(c);
    draw_b_fields(c);
    draw_straight_tracks(c);
    draw_arc_tracks(c);
    graphs_.draw(c);
    draw_hanging_springs(c);
    draw_connecting_springs(c);
    draw_hanging_strings(c);
    draw_connecting_strings(c);
    draw_hanging_rods(c);
    draw_connecting_rods(c);
    draw_aux_points(c, layout, still_);
    draw_aux_vectors(c);
    draw_guide_lines(c);
    draw_measurement_labels(c, layout, still_);
    draw_line_notes(c, layout, still_);
}

BodySprites::Animation SceneRenderer::body_animation(const Experiment& e, int slot) {
    const int count = rows_in_use(e.bodies, body_capacity);
    if (slot < 0 || slot >= count) return {};
    const Body& b = e.bodies[static_cast<std::size_t>(slot)];
    // Only a slider whose support slot holds a body passes a support on; for other bodies it is
    // null.
    const Body* support = b.kind == BodyKind::slider && b.support_slot >= 0 && b.support_slot < count
                              ? &e.bodies[static_cast<std::size_t>(b.support_slot)]
                              : nullptr;
    // The result is dropped: the call is made for its effect on sprites_, before animation() is
    // asked about the same slot.
    sprites_.sprite(b, support, slot, e.settings.canvas.metres_per_pixel, canvas_.pixel_ratio());
    return sprites_.animation(b, slot);
}

void SceneRenderer::draw_frame(Experiment& e, const ViewState& view) { paint_running(e, view, true); }

// Unlike draw_frame, this advances no curves and keeps the run's look through run_view when the
// run has stopped.
void SceneRenderer::repaint(Experiment& e, const ViewState& view) { paint_running(e, run_view(view), false); }

// Draws over what canvas_ already shows: the still layer is not copied back and the bodies are not
// repainted. The curves do advance, so a call is not a mere redraw.
void SceneRenderer::repaint_annotations(Experiment& e, const ViewState& view) {
    flush_trails();
    const double now = services_.run_seconds ? services_.run_seconds() : 0.0;
    const std::vector<GraphSegment> segments = advance_graph_curves(e, now, services_.sensor_value);
    const DisplayIndex index(e.display_entries);
    const AnnotationLayout layout =
        lay_out_annotations(e, canvas_, context(e, view, index, canvas_).live, view.running);
    const DrawContext c = context(e, view, index, canvas_);
    graphs_.plot(segments, e, canvas_.pixel_ratio());
    graphs_.draw(c);
    draw_aux_points(c, layout, still_);
    draw_aux_vectors(c);
    draw_guide_lines(c);
    draw_measurement_labels(c, layout, still_);
    draw_line_notes(c, layout, still_);
}

void SceneRenderer::draw_start_picture() {
    canvas_.fill(base::colours::black);
    const QImage& picture = mechanics_artwork().image("mechanics/start_picture", canvas_.pixel_ratio());
    const QSizeF size = picture.deviceIndependentSize();
    canvas_.draw_image((canvas_.width() - static_cast<int>(size.width())) / 2,
                       (canvas_.height() - static_cast<int>(size.height())) / 2, picture);
}

void SceneRenderer::reset_graph_bitmaps(Experiment& e) {
    graphs_.reset(e, canvas_.pixel_ratio());
    reset_graph_curves(e);
}

void SceneRenderer::redraw_graph_frame(const Experiment& e, int slot) {
    graphs_.redraw_frame(slot, e, canvas_.pixel_ratio());
}

void SceneRenderer::draw_trail(PixelPoint from, PixelPoint to, base::Colour colour, int width) {
    if (from == to) return; // a line of no length leaves no mark
    const QPoint a(from.x, from.y), b(to.x, to.y);
    // A segment that starts where a trail of the same colour and width ends extends it:
    // (0,0)–(5,0) followed by (5,0)–(9,3) becomes one polyline of three points.
    const auto found = trail_ends_.find(trail_key(a, colour, width));
    if (found != trail_ends_.end()) {
        Trail& trail = trails_[found->second];
        if (trail.points.back() == a && trail.colour == colour && trail.width == width) {
            trail.points.push_back(b);
            // The index is copied first because erase invalidates found. The trail is then filed
            // under its new end point.
            const std::size_t index = found->second;
            trail_ends_.erase(found);
            trail_ends_[trail_key(b, colour, width)] = index;
            return;
        }
    }
    trails_.push_back({colour, width, {a, b}});
    // When two like trails end at the same point, the newer takes over the key; the older is still
    // drawn but no longer grows from there.
    trail_ends_[trail_key(b, colour, width)] = trails_.size() - 1;
}

void SceneRenderer::flush_trails() {
    for (const Trail& trail : trails_) {
        still_.set_pen({trail.colour, trail.width, paint::PenStyle::solid});
        still_.polyline(trail.points);
    }
    trails_.clear();
    trail_ends_.clear();
}

void SceneRenderer::stamp_strobe(Experiment& e, int slot, const ViewState& view) {
    if (slot < 0 || slot >= rows_in_use(e.bodies, body_capacity)) return;
    // Trails made so far go in first, so the photograph lies over them. The stamp reaches the
    // screen when a later frame copies still_.
    flush_trails();
    const DisplayIndex index(e.display_entries);
    const ViewState shown = run_view(view);
    take_photograph(context(e, shown, index, still_), sprites_, slot, services_.strobe_log);
}

// Photographs each body whose strobe is on and due. With a step of 0.01 and a next time of 0.5, it
// is due from 0.49999, so rounding in the summed time does not delay it by a step.
void SceneRenderer::take_due_photographs(Experiment& e, const ViewState& view) {
    const double t = e.clock.sim_time, dt = e.settings.time_step;
    const int count = rows_in_use(e.bodies, body_capacity);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        if (b.strobe.on != 1) continue;
        // Due once t has reached the next strobe time, to a thousandth of a step.
        if (t != 0 && !(t >= b.strobe.next_time - 0.001 * dt)) continue;
        // At t = 0 the photograph is taken without moving the schedule. One interval is added per
        // call, so a body that is several behind gets one stamp per call until it has caught up.
        if (t != 0) b.strobe.next_time += b.strobe.interval;
        stamp_strobe(e, i, view);
    }
}

void SceneRenderer::program_flash(Experiment& e, std::string_view name, const ViewState& view) {
    const int count = rows_in_use(e.bodies, body_capacity);
    for (int i = 0; i < count; ++i) {
        Body& b = e.bodies[static_cast<std::size_t>(i)];
        if (b.name != name) continue;
        // A flash also moves the timed strobe on by one interval, whether or not that strobe is
        // switched on.
        if (e.clock.sim_time != 0) b.strobe.next_time += b.strobe.interval;
        stamp_strobe(e, i, view);
    }
    // An empty name can match unnamed bodies above, but it must not stamp every unnamed string.
    if (name.empty()) return;
    // Needed even after the loop above, since stamp_strobe has not flushed anything if no body
    // bears the name.
    flush_trails();
    const DisplayIndex index(e.display_entries);
    const DrawContext c = context(e, view, index, still_);
    const int strings = rows_in_use(e.fields.hanging_strings, field_kind_capacity);
    for (int j = 0; j < strings; ++j) {
        if (e.fields.hanging_strings[static_cast<std::size_t>(j)].name == name) draw_hanging_string(c, j);
    }
}

void SceneRenderer::store_background(Experiment& e, QImage image) {
    // Files keep the background as a picture of logical pixels; the screen keeps it at its own ratio.
    QImage logical = image;
    if (image.devicePixelRatio() != 1.0) {
        // An image of 1600 × 1200 at ratio 2 is stored as 800 × 600.
        logical = image.scaled(image.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        logical.setDevicePixelRatio(1.0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel, hence the conversion to plain RGB.
    logical.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", 95);
    e.background_picture = PictureBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // The cache takes the new identity together with the full-resolution image, so
    // background_image keeps showing that instead of decoding the reduced, lossy copy.
    background_.identity = e.background_picture.identity();
    background_.image = std::move(image);
}

// Turns a plain colour into a picture of the canvas's size drawn at the top left. From then on the
// picture covers that area, whatever the background colour is changed to.
void SceneRenderer::apply_background_rule(Experiment& e) {
    if (e.settings.background_mode != 0) return;
    QImage plain(canvas_.image().size(), QImage::Format_ARGB32_Premultiplied);
    plain.setDevicePixelRatio(canvas_.pixel_ratio());
    plain.fill(raster_colour(e.settings.background_colour));
    store_background(e, std::move(plain));
    e.settings.background_mode = 1;
}

void SceneRenderer::draw_equipotentials(Experiment& e) {
    const std::vector<FieldCharge> charges = field_charges(e);
    if (e.kept_settings.equipotential.confirmed == 0 || charges.empty()) return;
    if (e.kept_settings.equipotential.as_background == 1) {
        QImage background(canvas_.image().size(), QImage::Format_ARGB32_Premultiplied);
        background.setDevicePixelRatio(canvas_.pixel_ratio());
        // The bands are painted on the plain colour, so a previous background picture is replaced
        // and not drawn over.
        background.fill(raster_colour(e.settings.background_colour));
        paint_equipotential_bands(background, e, charges);
        store_background(e, std::move(background));
    }
    // Painted on the visible canvas in either case, so the bands show without a rebuild.
    paint_equipotential_bands(canvas_.image_for_writing(), e, charges);
}

void SceneRenderer::draw_field_lines(Experiment& e, const std::function<bool()>& keep_going) {
    const std::vector<FieldCharge> charges = field_charges(e);
    if (charges.empty()) return;
    const int density = e.kept_settings.field_lines.density;
    // Lines into the background picture go into one copy of it, stored once when the drawing ends.
    std::optional<paint::Canvas> background = field_line_background(e);
    std::vector<paint::Canvas*> targets{&canvas_};
    if (background) targets.push_back(&*background);
    for (int i = 0; i < static_cast<int>(charges.size()); ++i) {
        for (const PixelPoint seed : field_line_seeds(e, charges, i, density))
            trace_field_line(e, charges, seed.x, seed.y, targets);
        // Asked after each charge, not each line. Stopping early still stores the lines traced so
        // far.
        if (keep_going && !keep_going()) break;
    }
    if (background) store_background(e, background->image());
}

std::optional<paint::Canvas> SceneRenderer::field_line_background(Experiment& e) {
    // Besides testing for a picture, background_image refreshes the cache that is read directly
    // below. Without a usable picture the lines go to the screen alone.
    if (e.kept_settings.field_lines.as_background != 1 || background_image(e) == nullptr) return std::nullopt;
    const QImage& picture = background_.image;
    const QSizeF size = picture.deviceIndependentSize();
    paint::Canvas background(static_cast<int>(size.width()), static_cast<int>(size.height()),
                             picture.devicePixelRatio(), paint::Rendering::smooth, e.settings.background_colour);
    // Tracing works on a converted copy, so the cached picture stays unchanged until
    // store_background puts the result in its place.
    background.image_for_writing() = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return background;
}

std::vector<bool> SceneRenderer::draw_field_lines_through(Experiment& e, std::span<const PixelPoint> points) {
    std::vector<bool> closed;
    const std::vector<FieldCharge> charges = field_charges(e);
    // The result has one flag per point in the order given, so with no charges it is filled with
    // false and nothing is drawn.
    if (charges.empty()) return std::vector<bool>(points.size(), false);
    std::optional<paint::Canvas> background = field_line_background(e);
    std::vector<paint::Canvas*> targets{&canvas_};
    if (background) targets.push_back(&*background);
    for (const PixelPoint point : points) closed.push_back(trace_field_line(e, charges, point.x, point.y, targets));
    // Stored once after all points, since each store encodes the picture as JPEG again.
    if (background) store_background(e, background->image());
    return closed;
}

} // namespace mechanics
