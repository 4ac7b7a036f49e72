// Electric field lines: traced pixel by pixel along the field from a seed, forwards until a charge and
// backwards until a charge, each half ending at the canvas's edge or where the line stalls.

#include "common/base/pixels.h"
#include "mechanics/model/geometry.h"
#include "mechanics/render/field_pictures.h"

#include <cmath>
#include <numbers>

namespace mechanics {

namespace {

constexpr int stall_window = 50;   // steps
constexpr double stall_reach = 5;  // px: a line that moved less in a window has stalled
// A step is one pixel long, so this also limits a half to 200,000 px of line.
constexpr int most_steps = 200000; // steps of one half, whatever else holds

Vec2 along(double angle, double metres) { return {metres * std::cos(angle), metres * std::sin(angle)}; }

// Holds only references, so it must not outlive the arguments of `trace_field_line`. `targets`
// must not be empty, because `off_canvas` reads the first one.
struct Tracer {
    const Experiment& e;
    const std::vector<FieldCharge>& charges;
    const std::vector<paint::Canvas*>& targets;

    double mpp() const { return e.settings.canvas.metres_per_pixel; }

    bool at_charge(Vec2 p) const {
        for (const FieldCharge& q : charges) {
            // Distances are compared in pixels, with 1 px to spare around the drawn circle: a
            // charge of size 10 is reached at anything below 11 px.
            if (std::hypot(p.x - q.x, p.y - q.y) / mpp() < q.size + 1.0) return true;
        }
        return false;
    }
    QPoint pixel(Vec2 p) const {
        const PixelPoint at = e.settings.canvas.to_pixel(p);
        return {at.x, at.y};
    }
    bool off_canvas(Vec2 p) const {
        const double x = e.settings.canvas.canvas_x(p.x) + 0.5, y = e.settings.canvas.canvas_y(p.y) + 0.5;
        // The first target's size decides for all of them. The negated test also counts NaN as off
        // the canvas.
        const paint::Canvas& canvas = *targets.front();
        return !(x >= 0 && x <= canvas.width() && y >= 0 && y <= canvas.height());
    }
    double direction(Vec2 p) const {
        // Only the angle of the field is used, so its strength has no effect on the length of a
        // step.
        const Vec2 f = electric_field(e, charges, p);
        return direction_angle(f.x, f.y);
    }

    /// One half of a line from `seed`: `sign` +1 follows the field, −1 goes against it. True when it
    /// ended at a charge.
    bool half(Vec2 seed, double sign) const {
        // Starts 0.02 px behind the seed, seen in the direction of travel, while the drawn line
        // begins at the seed's own pixel.
        Vec2 p = seed + along(direction(seed), -sign * 0.02 * mpp());
        const QPoint start = pixel(seed);
        for (paint::Canvas* t : targets) t->move_to(start.x(), start.y());
        Vec2 window_start = p;
        for (int step = 0; step < most_steps; ++step) {
            // Tested before the step, so a seed that already touches a charge counts as arrived
            // and draws no line.
            if (at_charge(p)) return true;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            p += along(direction(p), sign * mpp());
            const QPoint to = pixel(p);
            for (paint::Canvas* t : targets) t->line_to(to.x(), to.y());
            // Checked after drawing, so that the last piece runs right up to the canvas's edge.
            if (off_canvas(p)) return false;
            // Each window compares its last position with its first, 49 steps apart. A straight
            // line has moved 49 px by then; less than 5 px on both axes means that it circles or
            // jumps to and fro on one spot.
            const int in_window = step % stall_window;
            if (in_window == 0) window_start = p;
            if (in_window == stall_window - 1 && std::fabs(p.x - window_start.x) / mpp() < stall_reach &&
                std::fabs(p.y - window_start.y) / mpp() < stall_reach)
                return false;
        }
        return false;
    }
};

} // namespace

Vec2 electric_field(const Experiment& e, const std::vector<FieldCharge>& charges, Vec2 p) {
    const double k = e.settings.constants.k, divisor = e.kept_settings.coulomb_divisor;
    Vec2 field;
    for (const FieldCharge& q : charges) {
        const Vec2 d{p.x - q.x, p.y - q.y};
        const double r = length(d);
        // A charge at the point itself adds nothing, which also avoids the division by zero.
        if (r < 1e-20) continue;
        // `d` carries one factor r, so dividing by r³ leaves the inverse square: with k·q = 8, r =
        // 2 and a divisor of 1 the length is 2 · 8 / 8 = 2, the same as 8 / 2².
        field += d * (k * q.q / (r * r * r) / divisor);
    }
    return field;
}

bool trace_field_line(const Experiment& e, const std::vector<FieldCharge>& charges, int x, int y,
                      std::vector<paint::Canvas*> targets) {
    if (targets.empty() || charges.empty()) return false;
    const FieldLineSettings& settings = e.kept_settings.field_lines;
    for (paint::Canvas* t : targets) t->set_pen({settings.colour, settings.width_index + 1, paint::PenStyle::solid});
    const Vec2 seed = e.settings.canvas.to_world({x, y});
    const Tracer tracer{e, charges, targets};
    // Both halves are traced before the results are combined; joining the calls with && would drop
    // the second half whenever the first missed a charge.
    const bool forward = tracer.half(seed, 1);
    const bool backward = tracer.half(seed, -1);
    if (backward) {
        for (paint::Canvas* t : targets) t->set_pen_width(1);
    }
    return forward && backward;
}

std::vector<PixelPoint> field_line_seeds(const Experiment& e, const std::vector<FieldCharge>& charges, int charge,
                                         int density) {
    std::vector<PixelPoint> seeds;
    // `charge` is an index into `charges`, not a table slot: `field_charges` leaves out charges of
    // 0, so the two can differ.
    if (charge < 0 || charge >= static_cast<int>(charges.size()) || density <= 0) return seeds;
    const FieldCharge& q = charges[static_cast<std::size_t>(charge)];
    const CanvasMapping& m = e.settings.canvas;
    for (int j = 0; j < density; ++j) {
        // The angles start one step on and end at a full turn: density 4 gives 90, 180, 270 and
        // 360 degrees.
        const double phi = 2 * std::numbers::pi / density * (j + 1);
        // 3 px outside the circle, beyond the 1 px at which `at_charge` stops. Truncation moves a
        // seed by less than 1.5 px, so the line does not end on its own charge at once.
        const double distance = (q.size + 3.0) * m.metres_per_pixel;
        const double X = q.x + distance * std::cos(phi), Y = q.y + distance * std::sin(phi);
        seeds.push_back({base::truncate_to_pixel(m.origin_x + X / m.metres_per_pixel),
                         base::truncate_to_pixel(m.origin_y - Y / m.metres_per_pixel)});
    }
    return seeds;
}

} // namespace mechanics
