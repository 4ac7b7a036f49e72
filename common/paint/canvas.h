#pragma once
#include "common/base/colour.h"
#include "common/base/font_record.h"
#include "common/paint/clip_geometry.h"
#include "common/paint/fonts.h"
#include "common/paint/raster.h"

#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;

namespace paint {

class KeyedBitmap;

/// Smooth canvases antialias text, curves and slanted lines; exact ones set whole pixels only, for bitmaps
/// that are colour-keyed afterwards or whose pixels are probed.
enum class Rendering { smooth, exact };

/// Dotted is three pixels on, three off along the line; a dotted pen wider than 1 draws solid.
enum class PenStyle { solid, dotted, clear };
struct Pen {
    base::Colour colour = base::colours::black;
    int width = 1; // pixels; 0 counts as 1
    PenStyle style = PenStyle::solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { solid, clear };
struct Brush {
    base::Colour colour = base::colours::white;
    BrushStyle style = BrushStyle::solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

/// What `Canvas::pixel` answers outside the canvas: no colour of 0x00BBGGRR has a top byte.
inline constexpr base::Colour no_pixel{0xFFFFFFFFu};

/// A drawing surface in logical pixels over an image at a device pixel ratio, with the pen, brush and font
/// semantics the drawing code of both labs is written for:
/// - a line omits its last pixel, and so does each segment of a polyline, which joins the next;
/// - rectangles and ellipses fill their box less its right column and bottom row; corners may come in any
///   order; the pen draws the outline on the box's outer pixels, the brush fills inside;
/// - a zero-length line with a pen wider than 1 is a round dot; with width 1 it draws nothing;
/// - arcs, pies and chords run counter-clockwise from the start radial to the end radial of their
///   ellipse; equal radials give the whole ellipse;
/// - text is placed by the top-left corner of its cell; a solid brush paints the cell behind it first;
/// - a font record's negative height is the character height in pixels (see `effective_height`).
/// Coordinates may be anything an int holds: shapes are cut to the visible area before they are
/// rasterised. Painting goes to the image at once; `image()` hands it over for the screen, printing,
/// saving or another canvas.
class Canvas {
public:
    Canvas(int width, int height, double pixel_ratio = 1.0, Rendering rendering = Rendering::smooth,
           base::Colour fill = base::colours::white);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    double pixel_ratio() const { return ratio_; }
    Rendering rendering() const { return rendering_; }

    /// New size, every pixel `fill`; pen, brush, font and clip stay.
    void resize(int width, int height, base::Colour fill);
    /// This canvas becomes a copy of `other`: size, ratio and pixels; its own pen, brush and font stay.
    void assign(const Canvas& other);
    /// The pixels at the device ratio (the image's devicePixelRatio is set), for the screen, printing,
    /// saving and the raw scan-line work of blending and field pictures. Valid until the next drawing call.
    const QImage& image() const;
    /// The same, for writing pixels directly; drawing calls may follow.
    QImage& image_for_writing();

    const Pen& pen() const { return pen_; }
    void set_pen(const Pen& pen) { pen_ = pen; }
    void set_pen_colour(base::Colour colour) { pen_.colour = colour; }
    void set_pen_width(int width) { pen_.width = width; }
    void set_pen_style(PenStyle style) { pen_.style = style; }

    const Brush& brush() const { return brush_; }
    void set_brush(const Brush& brush) { brush_ = brush; }
    void set_brush_colour(base::Colour colour) { brush_.colour = colour; }
    void set_brush_style(BrushStyle style) { brush_.style = style; }

    /// The font text is drawn in; its colour is the text colour.
    const base::FontRecord& font() const { return font_; }
    void set_font(const base::FontRecord& font);
    void set_font_colour(base::Colour colour) { font_.colour = colour; }
    /// The resolved face and cell of the current font.
    const ResolvedFont& resolved_font();

    /// Drawing outside (left, top)–(right, bottom) is cut off; corners in any order.
    void set_clip(int left, int top, int right, int bottom);
    void clear_clip();

    void move_to(int x, int y);
    /// A line from the pen position to (x, y), which becomes the pen position.
    void line_to(int x, int y);
    QPoint pen_position() const { return position_; }
    void line(int x1, int y1, int x2, int y2);
    /// Joined segments through the points; the dotted pattern runs on round the corners.
    void polyline(std::span<const QPoint> points);
    /// Cubic Bézier curves through 3k + 1 points: start, two control points, end, two control points, ...
    void bezier(std::span<const QPoint> points);

    void rectangle(int left, int top, int right, int bottom);
    /// The box filled with the brush, no outline; a clear brush fills nothing.
    void fill_rect(int left, int top, int right, int bottom);
    void fill_rect(int left, int top, int right, int bottom, base::Colour colour);
    void ellipse(int left, int top, int right, int bottom);
    /// A closed polygon, filled with the brush (alternate rule) and outlined through every vertex.
    void polygon(std::span<const QPoint> points);
    void arc(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
    void pie(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
    void chord(int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
    /// Every pixel `colour`, whatever the clip.
    void fill(base::Colour colour);

    /// The colour of a logical pixel (its top-left device pixel), `no_pixel` outside the canvas.
    base::Colour pixel(int x, int y) const;
    void set_pixel(int x, int y, base::Colour colour);

    void text_out(int x, int y, const QString& text);
    void text_out(int x, int y, std::string_view utf8);
    void text_out(int x, int y, const char* utf8) { text_out(x, y, std::string_view(utf8)); }
    /// Width and height of the text's cell in the current font; the height is the cell's even for "".
    QSize text_extent(const QString& text);
    QSize text_extent(std::string_view utf8);
    QSize text_extent(const char* utf8) { return text_extent(std::string_view(utf8)); }

    /// An image with its own ratio, its top-left corner at (x, y), blended by its alpha and `opacity`.
    void draw_image(int x, int y, const QImage& image, double opacity = 1.0);
    /// A colour-keyed bitmap: the pixels of its key colour are left out.
    void draw_image(int x, int y, const KeyedBitmap& bitmap);
    /// An image stretched over the box (left, top)–(right, bottom).
    void stretch_image(int left, int top, int right, int bottom, const QImage& image);
    /// The box (left, top)–(right, bottom) of `source` onto the same box here, replacing what is there.
    void copy_from(const Canvas& source, int left, int top, int right, int bottom);
    /// All of `source` at (0, 0).
    void copy_from(const Canvas& source);
    /// The box of `source` onto this canvas with its top-left corner at (x, y).
    void copy_rect(const Canvas& source, int left, int top, int right, int bottom, int x, int y);

private:
    QPainter& painter();
    void end_painting() const;
    raster::Clip device_clip() const;
    geometry::Box guard(double margin) const;
    int pen_pixels() const { return pen_.width < 1 ? 1 : pen_.width; }
    bool pen_dotted() const { return pen_.style == PenStyle::dotted && pen_pixels() == 1; }
    void fill_box(long left, long top, long right, long bottom, base::Colour colour, bool marked = true);
    void stroke_polyline(std::span<const QPoint> points, bool closed, double& phase);
    void stroke_exact_segment(QPoint a, QPoint b, long& step);
    void stroke_curve(const QPolygonF& points, bool closed);
    void prepare_qt_pen_and_brush(bool with_pen, bool with_brush, bool antialias);
    void elliptic(int kind, int left, int top, int right, int bottom, int start_x, int start_y, int end_x, int end_y);
    void fill_qt_polygon(const QPolygonF& polygon, base::Colour colour, bool antialias);

    // What changed when, in tiles of `tile` logical pixels, so that copying the still layer onto a frame
    // again copies only the tiles that either of them changed since the last copy.
    static constexpr int tile = 8;
    void mark(long left, long top, long right, long bottom);
    void mark_box(const geometry::Box& box);
    void mark_points(std::span<const QPoint> points, bool closed);
    void mark_all();
    bool copy_changed_tiles(const Canvas& source);
    void copy_device_rows(const Canvas& source, long left, long top, long right, long bottom, long x, long y);
    std::uint64_t id_ = 0;
    std::uint64_t generation_ = 0;
    int tiles_x_ = 0, tiles_y_ = 0;
    std::vector<std::uint64_t> tile_changes_;
    struct Mirror {
        std::uint64_t source = 0, source_generation = 0, own_generation = 0;
    } mirror_;

    int width_ = 0, height_ = 0;
    double ratio_ = 1.0;
    Rendering rendering_ = Rendering::smooth;
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    Pen pen_;
    Brush brush_;
    base::FontRecord font_;
    const ResolvedFont* resolved_ = nullptr;
    FontCache fonts_;
    const ResolvedFont* painter_font_ = nullptr; // the font the painter was last given
    struct TextKey {
        const ResolvedFont* font;
        QString text;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const noexcept;
    };
    struct LaidOutText {
        QStaticText text;
        int width = 0;
    };
    std::unordered_map<TextKey, LaidOutText, TextKeyHash> texts_; // labels drawn again frame after frame
    LaidOutText& laid_out(const QString& text);
    QPoint position_;
    double dash_phase_ = 0; // device pixels into the dotted pattern, kept along a chain of line_to
    bool clipped_ = false;
    int clip_left_ = 0, clip_top_ = 0, clip_right_ = 0, clip_bottom_ = 0;
};

} // namespace paint
