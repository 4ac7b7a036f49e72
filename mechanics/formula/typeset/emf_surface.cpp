/*
 * Writes drawing calls as a stream of binary metafile records. Each call first makes sure that the
 * font, pen, brush or text colour it needs exists and is current, which may add records of its
 * own, and then appends the record that draws. Objects are created on first use, cached by their
 * properties and addressed by handles that count up from 1. The header holds totals of the whole
 * file, so it is built last, in finish(), and put in front of the collected records.
 */
#include "mechanics/formula/typeset/emf_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace mechanics::formula {

namespace {

// Record types of the enhanced metafile format.
enum : quint32 {
    emr_header = 1,
    emr_eof = 14,
    emr_setbkmode = 18,
    emr_settextalign = 22,
    emr_settextcolor = 24,
    emr_selectobject = 37,
    emr_createpen = 38,
    emr_createbrushindirect = 39,
    emr_deleteobject = 40,
    emr_rectangle = 43,
    emr_extcreatefontindirectw = 82,
    emr_exttextoutw = 84,
    emr_polygon = 3,
    emr_polyline = 4,
};

constexpr quint32 transparent_background = 1;
// With this alignment the y of a text record is the baseline, so a caller that knows only the top
// of the text box has to add the ascent.
constexpr quint32 align_left_baseline = 24;
constexpr quint32 compatible_graphics = 1;
constexpr int reference_width = 1920, reference_height = 1080;     // pixels of the reference screen
constexpr int reference_width_mm = 508, reference_height_mm = 286; // the same screen at 96 pixels per inch
constexpr double hundredths_mm_per_pixel = 2540.0 / 96.0;

// Red sits in the lowest byte, the reverse of QRgb: the colour (255, 128, 0) becomes 0x000080FF.
// Alpha is dropped and the top byte stays 0.
quint32 colorref(const QColor& colour) {
    return static_cast<quint32>(colour.red()) | static_cast<quint32>(colour.green()) << 8 |
           static_cast<quint32>(colour.blue()) << 16;
}

} // namespace

/// One record being written: its type and size lead, the size filled in when the body is complete.
class EmfSurface::Record {
public:
    explicit Record(quint32 type) { u32(type), u32(0); }
    Record& u32(quint32 value) {
        // Bytes go out lowest first by shifting, so the file is little-endian whatever the host
        // is.
        for (int shift = 0; shift < 32; shift += 8) bytes_.append(static_cast<char>(value >> shift & 0xFF));
        return *this;
    }
    Record& i32(qint32 value) { return u32(static_cast<quint32>(value)); }
    Record& u16(quint16 value) {
        bytes_.append(static_cast<char>(value & 0xFF)), bytes_.append(static_cast<char>(value >> 8));
        return *this;
    }
    Record& f32(float value) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return u32(bits);
    }
    Record& byte(quint8 value) {
        bytes_.append(static_cast<char>(value));
        return *this;
    }
    Record& rect(int left, int top, int right, int bottom) { return i32(left).i32(top).i32(right).i32(bottom); }
    // The format wants record sizes in multiples of four bytes; 16-bit text is what can leave a
    // record two bytes short of that.
    Record& pad() {
        while (bytes_.size() % 4 != 0) bytes_.append('\0');
        return *this;
    }
    qsizetype size() const { return bytes_.size(); }
    // Patches the size into bytes 4 to 7 of a copy, so the record itself keeps its zero. The size
    // is that of the moment of the call: fields added afterwards are not in the result.
    QByteArray bytes() const {
        QByteArray out = bytes_;
        const auto length = static_cast<quint32>(out.size());
        for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<char>(length >> (8 * i) & 0xFF);
        return out;
    }

private:
    QByteArray bytes_;
};

// These two settings must precede every text record: they keep text from painting a box behind
// itself and set what its y means. The metrics are held by reference and must outlive the surface.
EmfSurface::EmfSurface(FormulaMetrics& metrics, QSize size) : metrics_(metrics), size_(size) {
    append(Record(emr_setbkmode).u32(transparent_background));
    append(Record(emr_settextalign).u32(align_left_baseline));
}

void EmfSurface::append(const Record& record) {
    records_.append(record.bytes());
    ++record_count_;
}

// `selected` is the caller's memory of the current object of one kind, so runs in the same font or
// pen need no repeated record. It starts at 0, a handle new_handle() never gives out, so the first
// selection is always written.
void EmfSurface::select(quint32 handle, quint32& selected) {
    if (handle == selected) return;
    append(Record(emr_selectobject).u32(handle));
    selected = handle;
}

quint32 EmfSurface::font_handle(const TextStyle& style, int em, int width) {
    // The key holds `em` rather than the style's pixel size, because stretched text asks for the
    // same style at other heights.
    const auto key = std::make_tuple(style.face, em, width, style.italic);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const quint32 handle = new_handle();
    Record record(emr_extcreatefontindirectw);
    // The negative height asks for an em of that many pixels; a positive one would mean the whole
    // cell, including the internal leading, and give smaller glyphs.
    record.u32(handle).i32(-std::max(1, em)).i32(width).i32(0).i32(0).i32(400);
    // The face name decides the character set value, not the text: "宋体" gets 134, "SimSun" gets 1.
    const bool chinese = std::any_of(style.face.begin(), style.face.end(), [](QChar c) { return c.unicode() > 0x7F; });
    record.byte(style.italic ? 1 : 0).byte(0).byte(0).byte(chinese ? 134 : 1).byte(0).byte(0).byte(0).byte(0);
    // The name field has 32 units; cutting at 31 leaves at least one zero to end the name.
    const QString face = style.face.left(31);
    for (int i = 0; i < 32; ++i) record.u16(i < face.size() ? face[i].unicode() : 0);
    append(record);
    fonts_.emplace(key, handle);
    return handle;
}

quint32 EmfSurface::pen_handle(const QColor& colour, int width) {
    // The key ignores alpha, as colorref() does, so colours that differ only in alpha share one
    // pen.
    const auto key = std::make_pair(colour.rgb(), width);
    if (auto found = pens_.find(key); found != pens_.end()) return found->second;
    const quint32 handle = new_handle();
    append(Record(emr_createpen).u32(handle).u32(0).i32(width).i32(0).u32(colorref(colour)));
    pens_.emplace(key, handle);
    return handle;
}

quint32 EmfSurface::brush_handle(const QColor& colour) {
    if (auto found = brushes_.find(colour.rgb()); found != brushes_.end()) return found->second;
    const quint32 handle = new_handle();
    append(Record(emr_createbrushindirect).u32(handle).u32(0).u32(colorref(colour)).u32(0));
    brushes_.emplace(colour.rgb(), handle);
    return handle;
}

void EmfSurface::draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor& colour) {
    text_record(x, top + metrics_.ascent(style), top, metrics_.height(style), text, style,
                font_handle(style, style.pixel_size, 0), colour);
}

void EmfSurface::draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                                     const QColor& colour) {
    // Readers of metafiles stretch glyphs in their own ways or not at all: brackets go out as lines.
    if (text.size() == 1) {
        const std::vector<QPoint> outline =
            bracket_outline(text[0], QRect(x, top, metrics_.width(text, style), height));
        if (!outline.empty()) {
            // The line grows by a pixel for every 30 pixels of height, rounded to the nearest: 44
            // gives 1, 45 gives 2, and small brackets still get 1.
            draw_polyline(outline, colour, std::max(1, (height + 15) / 30));
            return;
        }
    }
    // Other text is stretched through its font: the em grows with the height while the average
    // width stays that of the plain style. With a text box of 28 pixels, a height of 56 and a
    // pixel size of 21, the stretch is 2 and the em 42. The baseline moves by the same factor.
    const double stretch = static_cast<double>(height) / std::max(1, metrics_.height(style));
    const int em = static_cast<int>(std::lround(style.pixel_size * stretch));
    const int baseline = top + static_cast<int>(std::lround(metrics_.ascent(style) * stretch));
    text_record(x, baseline, top, height, text, style, font_handle(style, em, metrics_.average_width(style)), colour);
}

// Shapes are stored as fractions of the box for the opening bracket, and a closing one mirrors
// them. In a box 20 wide, '(' has its ends at x 16 and its middle at 5, while ')' has them at 4
// and 15. A fraction of 1 lands on top + height, one row below QRect::bottom().
std::vector<QPoint> bracket_outline(QChar bracket, const QRect& box) {
    struct Fraction {
        double x, y;
    };
    std::vector<Fraction> shape;
    const char16_t c = bracket.unicode();
    if (c == u'(' || c == u')') {
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            shape.push_back({0.8 - 0.55 * std::sin(t * 3.141592653589793), t});
        }
    } else if (c == u'[' || c == u']') {
        shape = {{0.75, 0}, {0.3, 0}, {0.3, 1}, {0.75, 1}};
    } else if (c == u'{' || c == u'}') {
        shape = {{0.8, 0},     {0.55, 0.03}, {0.47, 0.12}, {0.47, 0.4},  {0.38, 0.47}, {0.15, 0.5},
                 {0.38, 0.53}, {0.47, 0.6},  {0.47, 0.88}, {0.55, 0.97}, {0.8, 1}};
    } else {
        return {};
    }
    const bool closing = c == u')' || c == u']' || c == u'}';
    std::vector<QPoint> points;
    for (const Fraction& f : shape) {
        const double across = closing ? 1 - f.x : f.x;
        points.emplace_back(box.left() + static_cast<int>(std::lround(across * box.width())),
                            box.top() + static_cast<int>(std::lround(f.y * box.height())));
    }
    return points;
}

// The font and colour records have to come before the text record, since a reader applies whatever
// is current. Advances are measured in `style` even when `font` is a stretched version of it,
// which keeps the run at its laid-out width.
void EmfSurface::text_record(int x, int baseline, int top, int height, const QString& text, const TextStyle& style,
                             quint32 font, const QColor& colour) {
    if (text.isEmpty()) return;
    select(font, selected_font_);
    if (colorref(colour) != text_colour_) {
        text_colour_ = colorref(colour);
        append(Record(emr_settextcolor).u32(text_colour_));
    }
    // Each character's advance, so that the sum over a run equals the width the layout measured.
    std::vector<qint32> advances;
    int before = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Measuring growing prefixes and taking differences keeps kerning and rounding in the sum:
        // prefix widths of 10 and 19 give advances of 10 and 9.
        const int after = metrics_.width(text.left(i + 1), style);
        advances.push_back(after - before);
        before = after;
    }
    const auto count = static_cast<quint32>(text.size());
    // Offsets count from the start of the record, and 76 is the size of all fields written before
    // the string; adding or removing a field changes it.
    const quint32 string_offset = 76;
    // The advances start after the padded string: 3 characters take 6 bytes, padded to 8, so they
    // begin at 84. This must agree with pad() below.
    const quint32 dx_offset = string_offset + (count * 2 + 3) / 4 * 4;
    Record record(emr_exttextoutw);
    record.rect(x, top, x + before, top + height); // bounds
    record.u32(compatible_graphics)
        .f32(static_cast<float>(hundredths_mm_per_pixel))
        .f32(static_cast<float>(hundredths_mm_per_pixel));
    record.i32(x).i32(baseline).u32(count).u32(string_offset).u32(0).rect(0, 0, -1, -1).u32(dx_offset);
    for (QChar c : text) record.u16(c.unicode());
    record.pad();
    for (qint32 advance : advances) record.i32(advance);
    append(record);
}

void EmfSurface::draw_polyline(std::span<const QPoint> points, const QColor& colour, int pen_width) {
    if (points.size() < 2) return;
    select(pen_handle(colour, std::max(1, pen_width)), selected_pen_);
    // The bounds enclose the points only; the width of the pen is not added.
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    Record record(emr_polyline);
    record.rect(left, top, right, bottom).u32(static_cast<quint32>(points.size()));
    for (const QPoint& p : points) record.i32(p.x()).i32(p.y());
    append(record);
}

void EmfSurface::fill_polygon(std::span<const QPoint> points, const QColor& colour) {
    if (points.size() < 3) return;
    // A polygon record draws its outline with the current pen, so a pen in the fill colour must be
    // selected, or the edge would show the last line's colour.
    select(pen_handle(colour, 1), selected_pen_);
    select(brush_handle(colour), selected_brush_);
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    Record record(emr_polygon);
    record.rect(left, top, right, bottom).u32(static_cast<quint32>(points.size()));
    for (const QPoint& p : points) record.i32(p.x()).i32(p.y());
    append(record);
}

void EmfSurface::fill_rect(const QRect& rect, const QColor& colour) {
    select(pen_handle(colour, 1), selected_pen_);
    select(brush_handle(colour), selected_brush_);
    // A rectangle leaves out its right and bottom edges.
    append(Record(emr_rectangle).rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1));
}

// Changes nothing in the surface, so it can be called repeatedly and drawing may go on afterwards.
QByteArray EmfSurface::finish() const {
    const int width = std::max(1, size_.width()), height = std::max(1, size_.height());
    const QString description = QStringLiteral("Pellinor\0公式\0\0");
    Record header(emr_header);
    header.rect(0, 0, width - 1, height - 1);
    // The frame is in hundredths of a millimetre and inclusive like the bounds: 100 pixels give
    // 2645 after truncation, so the last position is 2644.
    header.rect(0, 0, static_cast<int>(width * hundredths_mm_per_pixel) - 1,
                static_cast<int>(height * hundredths_mm_per_pixel) - 1);
    // The fixed fields written below add up to this size, and the description follows directly at
    // this offset; a change to the fields must change it too.
    const quint32 header_size = 108;
    Record eof(emr_eof);
    eof.u32(0).u32(16).u32(20);
    // Rounded up to four bytes just as pad() does it; otherwise the total would disagree with the
    // file's real length.
    const auto description_bytes = static_cast<quint32>(description.size() * 2 + 3) / 4 * 4;
    const auto total = static_cast<quint32>(header_size + description_bytes + records_.size() + eof.size());
    // The two extra records are the header and the end record, which never pass through append().
    header.u32(0x464D4520).u32(0x10000).u32(total).u32(record_count_ + 2);
    // The next free handle equals the number of handles including handle 0: after three objects it
    // is 4.
    header.u16(static_cast<quint16>(next_handle_)).u16(0);
    header.u32(static_cast<quint32>(description.size())).u32(header_size).u32(0);
    header.i32(reference_width).i32(reference_height).i32(reference_width_mm).i32(reference_height_mm);
    header.u32(0).u32(0).u32(0);                                           // no pixel format, no OpenGL
    header.i32(reference_width_mm * 1000).i32(reference_height_mm * 1000); // micrometres
    for (QChar c : description) header.u16(c.unicode());
    header.pad();
    QByteArray file = header.bytes();
    file.append(records_);
    file.append(eof.bytes());
    return file;
}

} // namespace mechanics::formula
