#pragma once
// Measurements, notes and auxiliary points: the labels with their live values, the dotted guide lines
// of distances and angles, line notes (plain and button), paragraph notes, and the auxiliary points
// with their trails, labels and vectors.
//
// Labels, line notes and auxiliary points put back the still layer under where they were last drawn
// before they draw, so that the editor can repaint them alone. Their sizes as drawn are kept in the
// records for the editor's hit tests; `lay_out_annotations` measures and records them before painting.

#include "mechanics/model/picture_state.h"
#include "mechanics/render/draw_context.h"

#include <QRect>
#include <string>
#include <vector>

namespace mechanics {

/// What the painting of the annotations shows, measured beforehand.
struct AnnotationLayout {
    struct Text {
        std::string text;
        QRect restore; // still-layer box put back first: the old drawing's place and the new one's
    };
    std::vector<Text> measurement_labels; // one per measurement in use; an empty text draws nothing
    std::vector<Text> line_notes;
    struct Point {
        PixelPoint at{};
        QRect marker_restore;
        std::string label;
        QRect label_restore;
    };
    std::vector<Point> aux_points;
    std::vector<AuxTrail> trails; // new trail pieces of the auxiliary points, for the still layer
};

/// Measures the labels, notes and auxiliary points with their live values and records their sizes and
/// positions in the experiment; while a run advances, auxiliary points with trails leave trail pieces.
/// `metrics` lends its fonts; nothing is drawn.
AnnotationLayout lay_out_annotations(Experiment& experiment, paint::Canvas& metrics, const LiveValues& live,
                                     bool running);

void draw_aux_points(const DrawContext& c, const AnnotationLayout& layout, paint::Canvas& still);
void draw_aux_vectors(const DrawContext& c);
void draw_guide_lines(const DrawContext& c);
void draw_measurement_labels(const DrawContext& c, const AnnotationLayout& layout, const paint::Canvas& still);
void draw_line_notes(const DrawContext& c, const AnnotationLayout& layout, const paint::Canvas& still);
/// Paragraph notes belong to the still layer: their lines as written, without live values.
void draw_paragraph_notes(const DrawContext& c);

/// The font of the measurement labels and strobe texts: 宋体, 13 px.
base::FontRecord measurement_font(base::Colour colour);

} // namespace mechanics
