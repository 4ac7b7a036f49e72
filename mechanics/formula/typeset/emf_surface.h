#pragma once
#include "mechanics/formula/typeset/formula_surface.h"

#include <QByteArray>
#include <QSize>
#include <map>
#include <tuple>
#include <vector>

namespace mechanics::formula {

/// Records a drawing as an enhanced metafile: lines, polygons, fonts and text, in pixels of a reference
/// device at 96 pixels per inch. Text goes out with the advances measured here, so a reader that substitutes
/// the face keeps the layout.
class EmfSurface final : public FormulaSurface {
public:
    EmfSurface(FormulaMetrics& metrics, QSize size);

    void draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor& colour) override;
    void draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                             const QColor& colour) override;
    void draw_polyline(std::span<const QPoint> points, const QColor& colour, int pen_width) override;
    void fill_polygon(std::span<const QPoint> points, const QColor& colour) override;
    void fill_rect(const QRect& rect, const QColor& colour) override;

    /// The whole file: header, the records drawn so far and the end record.
    QByteArray finish() const;

private:
    class Record;
    void append(const Record& record);
    /// A font of the style's face at `em` pixels; a `width` other than 0 keeps glyphs that narrow when stretched.
    quint32 font_handle(const TextStyle& style, int em, int width);
    void text_record(int x, int baseline, int top, int height, const QString& text, const TextStyle& style,
                     quint32 font, const QColor& colour);
    quint32 pen_handle(const QColor& colour, int width);
    quint32 brush_handle(const QColor& colour);
    void select(quint32 handle, quint32& selected);
    quint32 new_handle() { return next_handle_++; }

    FormulaMetrics& metrics_;
    QSize size_;
    QByteArray records_;
    quint32 record_count_ = 0;
    quint32 next_handle_ = 1; // handle 0 is the metafile's own
    quint32 selected_font_ = 0, selected_pen_ = 0, selected_brush_ = 0;
    quint32 text_colour_ = 0xFFFFFFFF;
    std::map<std::tuple<QString, int, int, bool>, quint32> fonts_;
    std::map<std::pair<QRgb, int>, quint32> pens_;
    std::map<QRgb, quint32> brushes_;
};

/// A bracket "(", ")", "[", "]", "{" or "}" filling `box`, as a path of lines; none for any other character.
std::vector<QPoint> bracket_outline(QChar bracket, const QRect& box);

} // namespace mechanics::formula
