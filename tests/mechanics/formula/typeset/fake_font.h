#pragma once
#include "mechanics/formula/typeset/formula_metrics.h"
#include "mechanics/formula/typeset/formula_surface.h"

#include <QList>
#include <vector>

namespace mechanics::formula {

/// A font whose every character is half its em wide and whose text box is the em plus 3, with ink from row 3
/// to 4 rows above the box's bottom: sizes a test can work out by hand.
class FakeFont final : public FormulaMetrics {
public:
    int width(const QString& text, const TextStyle& style) override {
        return static_cast<int>(text.size()) * (style.pixel_size / 2);
    }
    int height(const TextStyle& style) override { return style.pixel_size + 3; }
    int ascent(const TextStyle& style) override { return style.pixel_size; }
    int average_width(const TextStyle& style) override { return style.pixel_size / 2; }
    InkRows ink(const QString& text, const TextStyle& style) override {
        if (text.isEmpty()) return {};
        return {3, height(style) - 4, true};
    }
};

/// Keeps what was drawn.
class RecordingSurface final : public FormulaSurface {
public:
    struct Text {
        int x, top;
        QString text;
        TextStyle style;
        int stretched_height = 0;
    };
    void draw_text(int x, int top, const QString& text, const TextStyle& style, const QColor&) override {
        texts.push_back({x, top, text, style});
    }
    void draw_stretched_text(int x, int top, int height, const QString& text, const TextStyle& style,
                             const QColor&) override {
        texts.push_back({x, top, text, style, height});
    }
    void draw_polyline(std::span<const QPoint> points, const QColor&, int pen_width) override {
        lines.push_back({QList<QPoint>(points.begin(), points.end()), pen_width});
    }
    void fill_polygon(std::span<const QPoint> points, const QColor&) override {
        polygons.emplace_back(points.begin(), points.end());
    }
    void fill_rect(const QRect&, const QColor&) override {}

    const Text* find(const QString& text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }

    struct Line {
        QList<QPoint> points;
        int width;
    };
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<QList<QPoint>> polygons;
};

} // namespace mechanics::formula
