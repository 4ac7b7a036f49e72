#pragma once
// Pictures of the electric field of the point charges: equipotential bands painted pixel by pixel, and
// field lines traced from seeds around every charge or through a point the user clicks. Both paint onto
// the canvas and, when the settings ask for it, onto the background picture as well, so that they stay
// under the scene.
//
// Every charge in use takes part except those of charge 0, which have no field.

#include "common/paint/canvas.h"
#include "mechanics/model/experiment.h"

#include <QImage>
#include <functional>
#include <vector>

namespace mechanics {

/// A point charge as the field pictures see it: world position, charge, and its drawn radius in px.
struct FieldCharge {
    double x = 0, y = 0, q = 0;
    int size = 0;
};

/// The charges in use (at most 20) with a charge other than 0.
std::vector<FieldCharge> field_charges(const Experiment& experiment);

/// Paints the bands of `experiment`'s equipotential settings into `image` (premultiplied ARGB32 at its
/// pixel ratio), whose logical pixels are those of the canvas mapping. The potential step is the mean
/// potential at the four points just outside the image's corners, over 128; when that is 0 the mean
/// over the whole picture is taken instead, and with no potential anywhere nothing is painted. Returns
/// false when nothing was painted.
bool paint_equipotential_bands(QImage& image, const Experiment& experiment, const std::vector<FieldCharge>& charges);

/// The field at a world point, N/C, from the charges.
Vec2 electric_field(const Experiment& experiment, const std::vector<FieldCharge>& charges, Vec2 p);

/// Traces the field line through canvas point (x, y) onto every target, both ways until it meets a charge,
/// leaves the canvas or stalls. Targets are the canvas and, when given, the background picture. True
/// when both ways ended at a charge, so that the whole line lies on the canvas.
bool trace_field_line(const Experiment& experiment, const std::vector<FieldCharge>& charges, int x, int y,
                      std::vector<paint::Canvas*> targets);

/// The seeds of `density` lines round every charge: (size + 3) px from its centre, in canvas pixels.
std::vector<PixelPoint> field_line_seeds(const Experiment& experiment, const std::vector<FieldCharge>& charges,
                                         int charge, int density);

} // namespace mechanics
