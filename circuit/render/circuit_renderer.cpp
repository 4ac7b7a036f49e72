#include "circuit/render/circuit_renderer.h"

#include "circuit/render/wire_drawing.h"

#include <algorithm>
#include <cmath>

namespace circuit {
namespace {

constexpr int tile = 32; // logical pixels; changed items are redrawn by whole tiles

/// The tiles that `boxes` touch, as rectangles: runs of tiles along each row, a run joined to the
/// one right above it when both span the same columns. Each rectangle is drawn on its own, so the
/// fewer there are, the fewer times an item under several is drawn again.
std::vector<Rect> tile_region(const std::vector<Rect>& boxes, int width, int height) {
    const int columns = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
    std::vector<bool> dirty(std::size_t(columns) * std::size_t(rows), false);
    const auto at = [columns](int x, int y) { return std::size_t(y) * std::size_t(columns) + std::size_t(x); };
    for (const Rect& box : boxes) {
        const int left = std::max(0, box.left / tile), right = std::min(columns - 1, (box.right - 1) / tile);
        const int top = std::max(0, box.top / tile), bottom = std::min(rows - 1, (box.bottom - 1) / tile);
        if (box.right <= 0 || box.bottom <= 0 || left > right || top > bottom) continue;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) dirty[at(x, y)] = true;
    }
    std::vector<Rect> region;
    std::vector<std::size_t> open, still_open; // rectangles that reach the row above
    for (int y = 0; y < rows; ++y) {
        const int top = y * tile, bottom = std::min(height, (y + 1) * tile);
        still_open.clear();
        for (int x = 0; x < columns;) {
            if (!dirty[at(x, y)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && dirty[at(x, y)]) ++x;
            const int left = start * tile, right = std::min(width, x * tile);
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return region[i].left == left && region[i].right == right;
            });
            if (above != open.end()) {
                region[*above].bottom = bottom;
                still_open.push_back(*above);
            } else {
                still_open.push_back(region.size());
                region.push_back({left, top, right, bottom});
            }
        }
        open.swap(still_open);
    }
    return region;
}

/// The region of `source` (white when null) onto `target` of the same size and ratio. Row by
/// row, straight into the pixels: a painter copies each part out of its source first, which at
/// pixel ratio 2 costs more than drawing what stands on it.
void copy_region(const paint::Canvas* source, paint::Canvas& target, const std::vector<Rect>& region) {
    if (region.empty()) return;
    QImage& to = target.image_for_writing();
    const QImage* from = source ? &source->image() : nullptr;
    const double ratio = target.pixel_ratio();
    const auto device = [ratio](int v, int limit) { return std::clamp(int(std::lround(v * ratio)), 0, limit); };
    const QRgb white = qRgb(255, 255, 255);
    for (const Rect& part : region) {
        const int left = device(part.left, to.width()), right = device(part.right, to.width());
        const int top = device(part.top, to.height()), bottom = device(part.bottom, to.height());
        for (int y = top; y < bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(to.scanLine(y));
            if (from)
                std::copy_n(reinterpret_cast<const QRgb*>(from->constScanLine(y)) + left, right - left, row + left);
            else
                std::fill(row + left, row + right, white);
        }
    }
}

/// Where `item` may paint, onto `area`.
void add_area(std::vector<Rect>& area, const FrameItem& item) {
    if (item.cover.empty())
        area.push_back(item.box);
    else
        area.insert(area.end(), item.cover.begin(), item.cover.end());
}

long area(const std::vector<Rect>& region) {
    long sum = 0;
    for (const Rect& r : region) sum += long(r.width()) * r.height();
    return sum;
}

} // namespace

std::string window_caption(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return "OrvankoPellinor 电学 " + std::string("2009.2    ") + std::string(name);
}

CircuitRenderer::CircuitRenderer(double pixel_ratio, paint::MissingArtwork missing)
    : sprites_(missing), plots_(pixel_ratio) {}

bool CircuitRenderer::prepare_still_layer(int width, int height, double ratio, const Experiment& experiment) {
    const bool same_size = still_.width() == width && still_.height() == height && still_.pixel_ratio() == ratio;
    if (still_valid_ && same_size && !pictures_.changed(experiment.pictures)) return false;
    if (same_size)
        still_.fill(base::colours::white);
    else
        still_ = paint::Canvas(width, height, ratio);
    const DrawOptions nothing_selected;
    DrawContext context{still_, experiment, nothing_selected, sprites_};
    draw_picture_objects(context, pictures_);
    pictures_.remember(experiment.pictures);
    still_plain_ = experiment.pictures.empty();
    still_valid_ = true;
    return true;
}

void CircuitRenderer::redraw_region(DrawContext& context, FrameResources& resources,
                                    const std::vector<FrameItem>& items, const std::vector<Rect>& region) {
    // Drawn row by row, an item is drawn again in every row of tiles it crosses. That costs
    // little for pictures and straight lines, less than copying the region twice, but a curved
    // wire is stroked whole each time: once one would be stroked in more than two rows, every
    // item is drawn once under the region's bounding box onto a scratch copy of the frame, and
    // only the region's tiles go back.
    const auto curved_wire = [&context](const FrameItem& item) {
        return item.type == ItemType::wire &&
               context.experiment.wires[static_cast<std::size_t>(item.index)].shape == Wire::Shape::curved;
    };
    const auto rows_touched = [&region](const FrameItem& item) {
        return std::count_if(region.begin(), region.end(), [&item](const Rect& part) { return item.touches(part); });
    };
    const bool once = std::any_of(items.begin(), items.end(),
                                  [&](const FrameItem& item) { return curved_wire(item) && rows_touched(item) > 2; });
    if (!once) {
        paint::Canvas& canvas = context.canvas;
        copy_region(still_plain_ ? nullptr : &still_, canvas, region);
        for (const Rect& part : region) {
            canvas.set_clip(part.left, part.top, part.right, part.bottom);
            for (const FrameItem& item : items)
                if (item.touches(part)) draw_item(context, resources, item, layouts_);
        }
        canvas.clear_clip();
        return;
    }
    if (scratch_.width() != canvas_.width() || scratch_.height() != canvas_.height() ||
        scratch_.pixel_ratio() != canvas_.pixel_ratio())
        scratch_ = paint::Canvas(canvas_.width(), canvas_.height(), canvas_.pixel_ratio());
    Rect bounds = region.front();
    for (const Rect& part : region)
        bounds = {std::min(bounds.left, part.left), std::min(bounds.top, part.top), std::max(bounds.right, part.right),
                  std::max(bounds.bottom, part.bottom)};
    copy_region(still_plain_ ? nullptr : &still_, scratch_, region);
    DrawContext scratch{scratch_, context.experiment, context.options, context.sprites};
    scratch_.set_clip(bounds.left, bounds.top, bounds.right, bounds.bottom);
    for (const FrameItem& item : items)
        if (rows_touched(item) > 0) draw_item(scratch, resources, item, layouts_);
    scratch_.clear_clip();
    scratch_.set_pen_width(1);
    copy_region(&scratch_, canvas_, region);
}

void CircuitRenderer::redraw_whole(DrawContext& context, FrameResources& resources, const std::vector<FrameItem>& items,
                                   bool background_known, bool fresh) {
    if (background_known) {
        // The last picture painted only inside its items' boxes; elsewhere it is the background.
        std::vector<Rect> drawn;
        for (const FrameItem& item : drawn_) add_area(drawn, item);
        copy_region(still_plain_ ? nullptr : &still_, canvas_, tile_region(drawn, canvas_.width(), canvas_.height()));
    } else if (!(fresh && still_plain_)) { // a new canvas is white already
        canvas_.copy_from(still_);
    }
    for (const FrameItem& item : items) draw_item(context, resources, item, layouts_);
}

const paint::Canvas& CircuitRenderer::picture(const Experiment& experiment, const DrawOptions& options, int width,
                                              int height, double pixel_ratio) {
    const bool resized = canvas_.width() != width || canvas_.height() != height || canvas_.pixel_ratio() != pixel_ratio;
    if (resized) canvas_ = paint::Canvas(width, height, pixel_ratio);
    const bool new_background = prepare_still_layer(width, height, pixel_ratio, experiment);
    const TerminalPositions terminals(experiment, options.view);
    DrawContext context{canvas_, experiment, options, sprites_};
    FrameResources resources{plots_, pictures_, terminals};
    std::vector<FrameItem> items = frame_items(context, resources);
    layouts_.resize(experiment.notes.size());

    changed_.clear();
    const Rect whole{0, 0, width, height};
    const bool background_known = !resized && !new_background && drawn_valid_;
    if (!background_known || drawn_view_ != options.view) {
        redraw_whole(context, resources, items, background_known, resized);
        changed_.push_back(whole);
    } else {
        // Items are matched by their place in the list: the same object drawn the same way at the
        // same place in the order needs nothing; anything else redraws its old and its new box.
        std::vector<Rect> changed;
        const std::size_t common = std::min(items.size(), drawn_.size());
        for (std::size_t i = 0; i < common; ++i)
            if (!(items[i] == drawn_[i])) {
                add_area(changed, items[i]);
                add_area(changed, drawn_[i]);
            }
        for (std::size_t i = common; i < items.size(); ++i) add_area(changed, items[i]);
        for (std::size_t i = common; i < drawn_.size(); ++i) add_area(changed, drawn_[i]);
        const std::vector<Rect> region = tile_region(changed, width, height);
        if (area(region) * 2 > long(width) * height) {
            redraw_whole(context, resources, items, true, false);
            changed_.push_back(whole);
        } else if (!region.empty()) {
            redraw_region(context, resources, items, region);
            changed_ = region;
        }
    }
    canvas_.set_pen_width(1);
    drawn_ = std::move(items);
    drawn_valid_ = true;
    drawn_view_ = options.view;
    return canvas_;
}

void CircuitRenderer::draw(paint::Canvas& canvas, const Experiment& experiment, const DrawOptions& options) {
    canvas.fill(base::colours::white);
    const TerminalPositions terminals(experiment, options.view);
    const DrawOptions nothing_selected;
    DrawContext background{canvas, experiment, nothing_selected, sprites_};
    draw_picture_objects(background, pictures_);
    DrawContext context{canvas, experiment, options, sprites_};
    FrameResources resources{plots_, pictures_, terminals};
    layouts_.assign(experiment.notes.size(), {});
    for (const FrameItem& item : frame_items(context, resources)) draw_item(context, resources, item, layouts_);
    canvas.set_pen_width(1);
}

} // namespace circuit
