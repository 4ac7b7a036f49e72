/*
 * Draws boxes, text and images on a QImage, in logical coordinates that are scaled by a pixel
 * ratio. Pixels are written either through a QPainter, opened on first use and kept until
 * end_painting(), or directly into the image. Each drawing step also marks the tiles it may touch
 * with a rising generation number. A canvas that has copied another remembers both generations in
 * mirror_, so that the next copy_from can move only the tiles changed on either side. Any new way
 * of writing pixels therefore has to mark them, or later copies keep stale ones.
 */
#include "common/paint/canvas.h"

#include "common/paint/keyed_bitmap.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace paint {

namespace {

// Larger canvases are refused by the raster engine's 32-bit arithmetic long before they are useful.
constexpr int largest_side = 32768;
// Laid-out texts are dropped all at once when there are more than this; live labels churn through them.
constexpr std::size_t text_cache_limit = 2048;

// Halves round away from zero: 101 logical pixels at a ratio of 1.5 are 151.5, hence 152 device
// pixels. Negative lengths give 0.
int device_length(int logical, double ratio) {
    return static_cast<int>(std::clamp<double>(std::lround(logical * ratio), 0.0, largest_side));
}

QColor qt_colour(base::Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

// Tells canvases apart when one remembers what it last copied from another.
std::uint64_t next_canvas_id() {
    // Atomic, so that canvases created on different threads still get different ids. The first id
    // is 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

// The key holds the address of the resolved font, so an entry is meaningful only while that font
// stays where it is.
std::size_t Canvas::TextKeyHash::operator()(const TextKey& key) const noexcept {
    return qHash(key.text) ^ std::hash<const void*>{}(key.font);
}

// The ratio has to be positive and finite before resize() runs, because resize() divides by it;
// zero, negative, infinite and NaN ratios become 1.
Canvas::Canvas(int width, int height, double pixel_ratio, Rendering rendering, base::Colour fill)
    : id_(next_canvas_id()), ratio_(pixel_ratio > 0 && std::isfinite(pixel_ratio) ? pixel_ratio : 1.0),
      rendering_(rendering) {
    resize(width, height, fill);
}

// The painter has to end while the image it paints on still exists.
Canvas::~Canvas() { end_painting(); }

Canvas::Canvas(Canvas&& other) noexcept : id_(next_canvas_id()) { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this == &other) return *this;
    // Both painters hold the address of their canvas's image, so neither may be active while the
    // pixels move.
    end_painting();
    other.end_painting();
    width_ = other.width_;
    height_ = other.height_;
    ratio_ = other.ratio_;
    rendering_ = other.rendering_;
    image_ = std::move(other.image_);
    pen_ = other.pen_;
    brush_ = other.brush_;
    font_ = other.font_;
    fonts_ = std::move(other.fonts_); // node-based: the resolved fonts keep their addresses
    resolved_ = other.resolved_;
    painter_font_ = nullptr;
    // These layouts are keyed by fonts that have just been replaced; a later font at the same
    // address would otherwise find the wrong layout.
    texts_.clear();
    position_ = other.position_;
    dash_phase_ = other.dash_phase_;
    clipped_ = other.clipped_;
    clip_left_ = other.clip_left_;
    clip_top_ = other.clip_top_;
    clip_right_ = other.clip_right_;
    clip_bottom_ = other.clip_bottom_;
    // It pointed into the fonts that have moved away.
    other.resolved_ = nullptr;
    // The pixels keep their name and history; what is left behind starts a new one.
    id_ = other.id_;
    generation_ = other.generation_;
    tiles_x_ = other.tiles_x_;
    tiles_y_ = other.tiles_y_;
    tile_changes_ = std::move(other.tile_changes_);
    mirror_ = other.mirror_;
    // Canvases that mirror the old id now follow the pixels to their new owner; without a new id
    // here, the emptied canvas would pass for their source.
    other.id_ = next_canvas_id();
    other.tiles_x_ = other.tiles_y_ = 0;
    other.mirror_ = {};
    return *this;
}

void Canvas::resize(int width, int height, base::Colour fill) {
    end_painting();
    // Limits the logical side so that the device side stays within largest_side: at a ratio of 2
    // the limit is 16384.
    const int limit = static_cast<int>(largest_side / ratio_);
    width_ = std::clamp(width, 0, limit);
    height_ = std::clamp(height, 0, limit);
    // At least one device pixel each way, even for an empty canvas, since a QPainter cannot begin
    // on a null image.
    image_ = QImage(std::max(1, device_length(width_, ratio_)), std::max(1, device_length(height_, ratio_)),
                    QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(raster::device_colour(fill));
    // Rounded up, so that a partly filled last column or row has a tile of its own.
    tiles_x_ = (width_ + tile - 1) / tile;
    tiles_y_ = (height_ + tile - 1) / tile;
    tile_changes_.assign(static_cast<std::size_t>(tiles_x_) * tiles_y_, 0);
    mirror_ = {};
    mark_all();
}

// Takes over size, ratio and pixels, but not the pen, brush, font or clip of `other`.
void Canvas::assign(const Canvas& other) {
    if (&other == this) return;
    end_painting();
    other.end_painting();
    width_ = other.width_;
    height_ = other.height_;
    ratio_ = other.ratio_;
    image_ = other.image_; // shared until either side paints again
    texts_.clear();
    painter_font_ = nullptr;
    tiles_x_ = other.tiles_x_;
    tiles_y_ = other.tiles_y_;
    tile_changes_.assign(other.tile_changes_.size(), 0);
    mark_all();
    // Has to follow mark_all(), which raises generation_. Recorded earlier, the own generation
    // would be too low and every tile would count as changed on the next copy.
    mirror_ = {other.id_, other.generation_, generation_}; // a copy of `other` as it is now
}

// The box is half-open, in logical pixels. Marking too much only costs some extra copying, while
// marking too little leaves stale pixels in a mirroring canvas, so callers round outwards.
void Canvas::mark(long left, long top, long right, long bottom) {
    left = std::max(left, 0L);
    top = std::max(top, 0L);
    right = std::min(right, long(width_));
    bottom = std::min(bottom, long(height_));
    // A box wholly outside the canvas changes nothing and does not raise the generation. The cut
    // above also keeps the tile indices in range.
    if (right <= left || bottom <= top) return;
    ++generation_;
    // The - 1 keeps a box that ends exactly on a tile edge from marking the tile beyond it.
    for (long ty = top / tile; ty <= (bottom - 1) / tile; ++ty)
        for (long tx = left / tile; tx <= (right - 1) / tile; ++tx)
            tile_changes_[static_cast<std::size_t>(ty * tiles_x_ + tx)] = generation_;
}

void Canvas::mark_all() {
    ++generation_;
    std::fill(tile_changes_.begin(), tile_changes_.end(), generation_);
}

// Brings this canvas up to date with one it already mirrors. False means that nothing was touched
// and the caller has to copy in full: the last recorded copy came from another canvas, or the
// sizes, ratios or tile grids differ.
bool Canvas::copy_changed_tiles(const Canvas& source) {
    if (&source == this || mirror_.source != source.id_ || source.width_ != width_ || source.height_ != height_ ||
        source.ratio_ != ratio_ || source.image_.size() != image_.size() || source.tiles_x_ != tiles_x_ ||
        source.tile_changes_.size() != tile_changes_.size())
        return false;
    // The raster engine paints at once, so both images hold every pixel drawn; an active painter keeps
    // the target unshared, so writing it directly is seen by the painter too.
    const auto* from = reinterpret_cast<const QRgb*>(source.image_.constBits());
    // After assign() both canvases may still share their pixels. bits() then gives this image its
    // own copy, while `from` stays valid because the source holds on to the old data.
    auto* to = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype from_stride = source.image_.bytesPerLine() / 4, to_stride = image_.bytesPerLine() / 4;
    const std::uint64_t copied = generation_ + 1;
    // Neighbouring tiles compute their common edge from the same number, so fractional ratios
    // leave neither gaps nor overlaps between them.
    const auto device = [this](long v, int limit) {
        return std::min(limit, static_cast<int>(std::lround(v * ratio_)));
    };
    for (int ty = 0; ty < tiles_y_; ++ty) {
        for (int tx = 0; tx < tiles_x_;) {
            const auto changed = [&](int x) {
                const std::size_t i = static_cast<std::size_t>(ty) * tiles_x_ + x;
                // A tile differs if either side has painted on it since the last copy. With
                // generations 5 for the source and 9 for this canvas on record, a source tile at 6
                // or an own tile at 10 is copied; tiles at 5 and 9 are skipped.
                return source.tile_changes_[i] > mirror_.source_generation || tile_changes_[i] > mirror_.own_generation;
            };
            if (!changed(tx)) {
                ++tx;
                continue;
            }
            // Adjacent changed tiles are joined, so that each pixel row of the run takes a single
            // memcpy.
            const int run = tx;
            while (tx < tiles_x_ && changed(tx)) {
                // Written here as well, so that a canvas mirroring this one sees the change in its
                // turn.
                tile_changes_[static_cast<std::size_t>(ty) * tiles_x_ + tx] = copied;
                ++tx;
            }
            const int left = device(long(run) * tile, image_.width()), right = device(long(tx) * tile, image_.width());
            const int top = device(long(ty) * tile, image_.height());
            const int bottom = device(long(ty + 1) * tile, image_.height());
            for (int y = top; y < bottom; ++y)
                std::memcpy(to + y * to_stride + left, from + y * from_stride + left,
                            static_cast<std::size_t>(right - left) * sizeof(QRgb));
        }
    }
    generation_ = copied;
    mirror_ = {source.id_, source.generation_, generation_};
    return true;
}

const QImage& Canvas::image() const {
    end_painting();
    return image_;
}

// The marking happens at the call, not at the write. The caller has to finish writing before this
// canvas is copied again; later writes through a kept reference would go unnoticed.
QImage& Canvas::image_for_writing() {
    end_painting();
    mark_all(); // whatever the caller writes
    return image_;
}

QPainter& Canvas::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_); // begins by detaching a shared image
        // A fresh painter has a default font, so text_out must set its own again.
        painter_font_ = nullptr;
        // A fresh painter is also unclipped; a clip set while no painter was open takes effect
        // here.
        if (clipped_)
            painter_->setClipRect(QRect(clip_left_, clip_top_, clip_right_ - clip_left_, clip_bottom_ - clip_top_));
    }
    return *painter_;
}

void Canvas::end_painting() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void Canvas::set_clip(int left, int top, int right, int bottom) {
    clipped_ = true;
    // The corners may come in any order: left 50 and right 20 give a clip from 20 to 50, if the
    // canvas is that wide.
    clip_left_ = std::clamp(std::min(left, right), 0, width_);
    clip_right_ = std::clamp(std::max(left, right), 0, width_);
    clip_top_ = std::clamp(std::min(top, bottom), 0, height_);
    clip_bottom_ = std::clamp(std::max(top, bottom), 0, height_);
    if (painter_)
        painter_->setClipRect(QRect(clip_left_, clip_top_, clip_right_ - clip_left_, clip_bottom_ - clip_top_));
}

void Canvas::clear_clip() {
    clipped_ = false;
    if (painter_) painter_->setClipping(false);
}

// The clip for code that writes pixels without the painter and so has to apply it itself.
raster::Clip Canvas::device_clip() const {
    if (!clipped_) return {0, 0, device_length(width_, ratio_), device_length(height_, ratio_)};
    return {device_length(clip_left_, ratio_), device_length(clip_top_, ratio_), device_length(clip_right_, ratio_),
            device_length(clip_bottom_, ratio_)};
}

// The visible area widened by `margin`; drawing that lies wholly outside it can be skipped before
// any costly work.
geometry::Box Canvas::guard(double margin) const {
    const geometry::Box visible =
        clipped_ ? geometry::Box{double(clip_left_), double(clip_top_), double(clip_right_), double(clip_bottom_)}
                 : geometry::Box{0, 0, double(width_), double(height_)};
    return visible.grown(margin);
}

// With `marked` false the caller takes on the marking of the box.
void Canvas::fill_box(long left, long top, long right, long bottom, base::Colour colour, bool marked) {
    if (right <= left || bottom <= top) return;
    // Clamped first, so that the device arithmetic stays small whatever came in.
    const long w = width_ + 1, h = height_ + 1;
    // The limits lie one pixel outside the canvas, so an edge that was off the canvas stays off
    // it: at a width of 100, a right edge of 5000000 becomes 101.
    left = std::clamp(left, -1L, w);
    right = std::clamp(right, -1L, w);
    top = std::clamp(top, -1L, h);
    bottom = std::clamp(bottom, -1L, h);
    if (marked) mark(left, top, right, bottom);
    // Edges are rounded, not widths, so boxes that touch in logical pixels also touch on the
    // device. At a ratio of 1.5, box 0 to 1 covers device pixels 0 to 2 and box 1 to 2 covers 2 to
    // 3.
    const auto device = [this](long v) { return static_cast<int>(std::lround(v * ratio_)); };
    raster::fill_rect(image_, device_clip(), device(left), device(top), device(right), device(bottom),
                      raster::device_colour(colour));
}

// Covers the whole image, whatever clip is set.
void Canvas::fill(base::Colour colour) {
    end_painting();
    image_.fill(raster::device_colour(colour));
    mark_all();
}

base::Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return no_pixel;
    end_painting();
    // Rounding can land one past the end: at a ratio of 0.5 a canvas 2 wide has one device column,
    // and x = 1 rounds to column 1, which is cut back to 0.
    const int dx = std::min(image_.width() - 1, static_cast<int>(std::lround(x * ratio_)));
    const int dy = std::min(image_.height() - 1, static_cast<int>(std::lround(y * ratio_)));
    QRgb value = reinterpret_cast<const QRgb*>(image_.constScanLine(dy))[dx];
    // The image stores premultiplied colours, so a translucent pixel is converted back first.
    if (qAlpha(value) != 255) value = qUnpremultiply(value);
    return base::Colour::from_rgb(qRed(value), qGreen(value), qBlue(value));
}

void Canvas::set_pixel(int x, int y, base::Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    fill_box(x, y, x + 1L, y + 1L, colour);
}

void Canvas::set_font(const base::FontRecord& font) {
    if (resolved_ && font == font_) return;
    font_ = font;
    // Resolving waits until a text is measured or drawn, so setting a font that is never used
    // costs no lookup.
    resolved_ = nullptr;
}

const ResolvedFont& Canvas::resolved_font() {
    if (!resolved_) resolved_ = &fonts_.resolve(font_, rendering_ == Rendering::smooth);
    return *resolved_;
}

Canvas::LaidOutText& Canvas::laid_out(const QString& text) {
    const ResolvedFont& font = resolved_font();
    // Cleared before the new entry is added, so the returned reference holds at least until the
    // next call, but must not be kept beyond it.
    if (texts_.size() > text_cache_limit) texts_.clear();
    auto [entry, added] = texts_.try_emplace(TextKey{&font, text});
    LaidOutText& laid = entry->second;
    if (added) {
        laid.text.setText(text);
        laid.text.setTextFormat(Qt::PlainText);
        laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
        // The small deduction absorbs rounding noise: an advance of 42.0000001 gives 42, not 43.
        laid.width = static_cast<int>(std::ceil(font.metrics.horizontalAdvance(text) - 1e-6));
    }
    return laid;
}

QSize Canvas::text_extent(const QString& text) {
    const ResolvedFont& font = resolved_font();
    // An empty text has no width but still the height of a line.
    return {text.isEmpty() ? 0 : laid_out(text).width, font.cell_height()};
}

QSize Canvas::text_extent(std::string_view utf8) {
    return text_extent(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void Canvas::text_out(int x, int y, std::string_view utf8) {
    text_out(x, y, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void Canvas::text_out(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    const ResolvedFont& font = resolved_font();
    const geometry::Box visible = guard(4);
    // The tests that need no layout come first; the left edge has to wait for the width. Sums are
    // taken in double, so extreme coordinates cannot overflow.
    if (x > visible.right || y > visible.bottom || double(y) + font.cell_height() < visible.top) return;
    LaidOutText& laid = laid_out(text);
    if (double(x) + laid.width < visible.left) return;
    // Only a solid brush paints the cell behind the text, and it has to come before the glyphs.
    // Other styles leave the background as it is.
    if (brush_.style == BrushStyle::solid)
        fill_box(x, y, long(x) + laid.width, long(y) + font.cell_height(), brush_.colour);

    // Italic and accented glyphs may reach beyond the cell.
    const long reach = font.cell_height() / 2 + 2;
    mark(x - reach, y - reach, long(x) + laid.width + reach, long(y) + font.cell_height() + reach);
    QPainter& p = painter();
    if (painter_font_ != &font) {
        p.setFont(font.font);
        painter_font_ = &font;
    }
    p.setRenderHint(QPainter::TextAntialiasing, rendering_ == Rendering::smooth);
    p.setPen(qt_colour(font_.colour));
    // drawStaticText takes the top of the text, so the difference of the two ascents puts the
    // baseline at y + font.ascent.
    p.drawStaticText(QPointF(x, y + font.ascent - font.metrics.ascent()), laid.text);
}

void Canvas::draw_image(int x, int y, const QImage& image, double opacity) {
    // Written as a negation so that a NaN opacity is refused too.
    if (image.isNull() || !(opacity > 0)) return;
    const QSizeF size = image.deviceIndependentSize();
    const geometry::Box visible = guard(1);
    if (x > visible.right || y > visible.bottom || x + size.width() < visible.left || y + size.height() < visible.top)
        return;
    mark(x - 1L, y - 1L, long(x + std::ceil(size.width())) + 1, long(y + std::ceil(size.height())) + 1);
    QPainter& p = painter();
    // Whole-number enlargements copy pixels, so that sprites keep their hard edges and exact colours.
    const double scale = ratio_ / image.devicePixelRatio();
    p.setRenderHint(QPainter::SmoothPixmapTransform, rendering_ == Rendering::smooth && scale != std::floor(scale));
    if (opacity < 1.0) p.setOpacity(opacity);
    p.drawImage(QPointF(x, y), image);
    // The painter stays open for later calls, so the opacity must not remain set.
    if (opacity < 1.0) p.setOpacity(1.0);
}

void Canvas::draw_image(int x, int y, const KeyedBitmap& bitmap) { draw_image(x, y, bitmap.image()); }

// The corners are sorted, so a reversed box does not mirror the image.
void Canvas::stretch_image(int left, int top, int right, int bottom, const QImage& image) {
    if (image.isNull()) return;
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t) return;
    const geometry::Box visible = guard(2);
    const double vl = std::max(l, visible.left), vr = std::min(r, visible.right);
    const double vt = std::max(t, visible.top), vb = std::min(b, visible.bottom);
    if (vr <= vl || vb <= vt) return;
    // The part of the source that lands on the visible part of the box.
    const double sx = image.width() / (r - l), sy = image.height() / (b - t);
    // For an image 100 wide stretched over -100 to 100, with the visible area starting at -2, sx
    // is 0.5 and the source begins at (-2 + 100) * 0.5 = 49.
    const QRectF source((vl - l) * sx, (vt - t) * sy, (vr - vl) * sx, (vb - vt) * sy);
    mark(long(vl) - 1, long(vt) - 1, long(std::ceil(vr)) + 1, long(std::ceil(vb)) + 1);
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, rendering_ == Rendering::smooth);
    p.drawImage(QRectF(vl, vt, vr - vl, vb - vt), image, source);
}

void Canvas::copy_from(const Canvas& source, int left, int top, int right, int bottom) {
    copy_rect(source, left, top, right, bottom, std::min(left, right), std::min(top, bottom));
}

void Canvas::copy_from(const Canvas& source) {
    if (&source == this || copy_changed_tiles(source)) return;
    copy_rect(source, 0, 0, source.width_, source.height_, 0, 0);
    // Recorded after the copy, which raises generation_ itself. Only canvases of equal size and
    // ratio can be brought up to date by tiles later.
    if (source.width_ == width_ && source.height_ == height_ && source.ratio_ == ratio_)
        mirror_ = {source.id_, source.generation_, generation_};
}

// Called by copy_rect, which has already marked the target, cut the box to the source and made
// sure that the ratios are equal and the canvases distinct; memcpy would not allow overlapping
// rows.
void Canvas::copy_device_rows(const Canvas& source, long left, long top, long right, long bottom, long x, long y) {
    // The same device pixels as a painter's copy at an equal ratio, without its temporary image: the
    // painter is left alone, since the raster engine writes the image at once and keeps it unshared.
    const auto device = [this](long v, int limit) {
        return static_cast<int>(std::clamp<long>(std::lround(v * ratio_), 0, limit));
    };
    const QImage& from_image = source.image_;
    const int from_left = device(left, from_image.width()), from_top = device(top, from_image.height());
    const int to_left = device(x, image_.width()), to_top = device(y, image_.height());
    // The parts of the box beyond the target's left or top edge are skipped in the source too.
    const int skip_x = static_cast<int>(std::lround(std::max(0L, -x) * ratio_));
    const int skip_y = static_cast<int>(std::lround(std::max(0L, -y) * ratio_));
    const int columns = std::min(device(right, from_image.width()) - from_left - skip_x,
                                 device(x + (right - left), image_.width()) - to_left);
    const int rows = std::min(device(bottom, from_image.height()) - from_top - skip_y,
                              device(y + (bottom - top), image_.height()) - to_top);
    // Within the clip, as the painter would be.
    const raster::Clip clip = device_clip();
    // For 100 columns from 0 and a clip from 10 to 60, cut_x is 10 and columns_in is min(100, 60)
    // - 10 = 50.
    const int cut_x = std::max(0, clip.left - to_left), cut_y = std::max(0, clip.top - to_top);
    const int columns_in = std::min(columns, clip.right - to_left) - cut_x;
    const int rows_in = std::min(rows, clip.bottom - to_top) - cut_y;
    if (columns_in <= 0 || rows_in <= 0) return;
    const auto* from = reinterpret_cast<const QRgb*>(from_image.constBits());
    auto* to = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype from_stride = from_image.bytesPerLine() / 4, to_stride = image_.bytesPerLine() / 4;
    for (int row = cut_y; row < cut_y + rows_in; ++row)
        std::memcpy(to + (to_top + row) * to_stride + to_left + cut_x,
                    from + (from_top + skip_y + row) * from_stride + from_left + skip_x + cut_x,
                    static_cast<std::size_t>(columns_in) * sizeof(QRgb));
}

void Canvas::copy_rect(const Canvas& source, int left, int top, int right, int bottom, int x, int y) {
    long l = std::min(left, right), r = std::max(left, right);
    long t = std::min(top, bottom), b = std::max(top, bottom);
    // Only the part of the box that exists in the source is copied; the rest of the target stays.
    const long cl = std::max(l, 0L), ct = std::max(t, 0L);
    const long cr = std::min(r, long(source.width_)), cb = std::min(b, long(source.height_));
    if (cr <= cl || cb <= ct) return;
    // What was cut off at the source's left or top shifts the target: a box starting at -10 and
    // aimed at x = 5 lands at 15.
    const long tx = x + (cl - l), ty = y + (ct - t);
    if (tx > width_ || ty > height_ || tx + (cr - cl) < 0 || ty + (cb - ct) < 0) return;

    mark(tx, ty, tx + (cr - cl), ty + (cb - ct));
    if (&source != this && source.ratio_ == ratio_) return copy_device_rows(source, cl, ct, cr, cb, tx, ty);

    const double sr = source.ratio_;
    // The source rectangle is in the source's device pixels, the target in logical ones, so this
    // route also scales between different ratios.
    const QRectF from(cl * sr, ct * sr, (cr - cl) * sr, (cb - ct) * sr);
    const QRectF to(tx, ty, cr - cl, cb - ct);
    QImage copy;
    // The box may overlap its target, so the pixels are set aside first. This has to precede
    // painter(), because image() ends any painting.
    if (&source == this) copy = image().copy(from.toAlignedRect());
    const QImage& pixels = &source == this ? copy : source.image();
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Replaces the target pixels, alpha included, instead of blending over them. The usual mode is
    // put back below because the painter lives on.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (&source == this)
        p.drawImage(to, pixels);
    else
        p.drawImage(to, pixels, from);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace paint
