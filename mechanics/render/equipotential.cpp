// The equipotential bands: the potential once per pixel, painted where it lies in the upper part of each
// cycle of 255 potential steps, brighter towards the top of each band.

#include "mechanics/render/draw_context.h"
#include "mechanics/render/field_pictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

namespace mechanics {

namespace {

constexpr double near_charge_px = 20;    // pixels this close to a charge are never painted
constexpr double merged_distance = 1e-5; // m: a charge this close restarts the sum, as the lab always did
constexpr int rows_per_band = 16;        // device rows a worker takes at a time
constexpr int most_helpers = 7;          // threads beside the calling one

/// The potential at a world point with the sum restarting at every charge within 1e-5 m.
double potential_sequential(const std::vector<FieldCharge>& charges, double k, double x, double y) {
    double v = 0;
    for (const FieldCharge& q : charges) {
        const double r = std::sqrt((x - q.x) * (x - q.x) + (y - q.y) * (y - q.y));
        if (r <= merged_distance) {
            v = 0;
            continue;
        }
        v -= k * q.q / r;
    }
    return v;
}

/// One charge's part of a row of potentials, and the nearest squared distance so far. The bulk of the
/// bands' time: built for wider vectors too where the processor has them, with the same results.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
void add_charge_row(double* potential, double* nearest, const double* xs, int width, double dy2, double kq,
                    double cx) {
    for (int i = 0; i < width; ++i) {
        const double dx = xs[i] - cx;
        const double r2 = dx * dx + dy2;
        potential[i] -= kq / std::sqrt(r2);
        nearest[i] = r2 < nearest[i] ? r2 : nearest[i];
    }
}

} // namespace

std::vector<FieldCharge> field_charges(const Experiment& e) {
    std::vector<FieldCharge> charges;
    const int count = rows_in_use(e.fields.point_charges, field_kind_capacity);
    for (int i = 0; i < count; ++i) {
        const PointCharge& c = e.fields.point_charges[static_cast<std::size_t>(i)];
        if (c.q == 0) continue;
        const int entry = find_display_entry(e.display_entries, c.name);
        charges.push_back({c.x, c.y, c.q, entry < 0 ? 0 : e.display_entries[static_cast<std::size_t>(entry)].size});
    }
    return charges;
}

bool paint_equipotential_bands(QImage& image, const Experiment& e, const std::vector<FieldCharge>& charges) {
    const EquipotentialSettings& settings = e.kept_settings.equipotential;
    if (settings.confirmed == 0 || charges.empty() || image.isNull()) return false;
    const CanvasMapping& m = e.settings.canvas;
    const double mpp = m.metres_per_pixel, k = e.settings.constants.k;
    const double ratio = image.devicePixelRatio();
    const int width = image.width(), height = image.height();
    const double W = width / ratio, H = height / ratio;
    const auto world_x = [&](double px) { return (px - m.origin_x) * mpp; };
    const auto world_y = [&](double py) { return (m.origin_y - py) * mpp; };
    const auto potential = [&](double px, double py) {
        return potential_sequential(charges, k, world_x(px), world_y(py));
    };

    double step = (std::fabs(potential(-1, -1)) + std::fabs(potential(W + 1, -1)) + std::fabs(potential(-1, H + 1)) +
                   std::fabs(potential(W + 1, H + 1))) /
                  4 / 128;
    if (!(step > 0) || !std::isfinite(step)) {
        // Corners where the potentials cancel: the picture's own mean potential sets the step instead.
        double sum = 0;
        int samples = 0;
        for (int j = 0; j <= 16; ++j)
            for (int i = 0; i <= 16; ++i, ++samples) sum += std::fabs(potential(W * i / 16, H * j / 16));
        step = sum / samples / 128;
        if (!(step > 0) || !std::isfinite(step)) return false;
    }
    const double alpha = settings.transparency * 0.05;
    const double threshold = 250 - 12 * settings.width;
    const double near_squared = (near_charge_px * mpp) * (near_charge_px * mpp);
    const double merged_squared = merged_distance * merged_distance;
    const int red = settings.colour.red(), green = settings.colour.green(), blue = settings.colour.blue();

    std::vector<double> xs(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) xs[static_cast<std::size_t>(i)] = world_x(i / ratio);
    const double* xw = xs.data();
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits()); // detached here, before the workers write
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));

    const auto paint_row = [&](int j, double* vv, double* rr) {
        const double y = world_y(j / ratio);
        for (int i = 0; i < width; ++i) {
            vv[i] = 0;
            rr[i] = INFINITY;
        }
        for (const FieldCharge& q : charges) add_charge_row(vv, rr, xw, width, (y - q.y) * (y - q.y), k * q.q, q.x);
        QRgb* line = pixels + j * stride;
        for (int i = 0; i < width; ++i) {
            if (rr[i] < near_squared) continue;
            const double value = rr[i] <= merged_squared ? potential_sequential(charges, k, xw[i], y) : vv[i];
            const double level = std::fabs(std::trunc(value / step));
            if (!std::isfinite(level) || !(std::fmod(level, 255) > threshold)) continue;
            const double b = std::fmod(level, 256);
            const QRgb old = line[i];
            const auto channel = [&](int c, int o) { return static_cast<int>(b * c / 255 * alpha + o * (1 - alpha)); };
            line[i] = qRgb(channel(red, qRed(old)), channel(green, qGreen(old)), channel(blue, qBlue(old)));
        }
    };
    // Each row stands alone, so the rows are shared out in bands among the processor's cores; every
    // pixel gets the value it would get in one pass.
    std::atomic<int> next_band{0};
    const auto work = [&] {
        std::vector<double> v(static_cast<std::size_t>(width)), nearest(v.size());
        for (int band = next_band++; band * rows_per_band < height; band = next_band++)
            for (int j = band * rows_per_band; j < std::min(height, (band + 1) * rows_per_band); ++j)
                paint_row(j, v.data(), nearest.data());
    };
    const int helpers =
        std::min({int(std::thread::hardware_concurrency()) - 1, most_helpers, height / rows_per_band / 2});
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
        try {
            for (int t = 0; t < helpers; ++t) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: the ones started and this one share the rows.
        }
        work();
    }
    return true;
}

} // namespace mechanics
