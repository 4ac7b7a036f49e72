#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <unordered_map>

namespace mechanics::formula {

/// One font as the typesetter uses it: a face, an em height in pixels, upright or italic.
struct TextStyle {
    QString face;
    int pixel_size = 21;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Rows of a text's ink, counted from the top of its text box.
struct InkRows {
    int first = 0;
    int last = 0;
    bool inked = false;
};

/// What the typesetter asks of a font. Every size is in whole pixels, as the layout is.
class FormulaMetrics {
public:
    virtual ~FormulaMetrics() = default;
    virtual int width(const QString& text, const TextStyle& style) = 0;
    /// Height of the text box of every text in the style: ascent plus descent.
    virtual int height(const TextStyle& style) = 0;
    virtual int ascent(const TextStyle& style) = 0;
    /// The face's mean character width, by which a font is asked for at its natural proportions.
    virtual int average_width(const TextStyle& style) = 0;
    virtual InkRows ink(const QString& text, const TextStyle& style) = 0;
};

/// The Qt font for a style; the Song face of the brace falls back to the Song faces found here.
QFont formula_qfont(const TextStyle& style);

/// Metrics of the installed fonts, kept per style for the life of the object.
class QtFormulaMetrics final : public FormulaMetrics {
public:
    int width(const QString& text, const TextStyle& style) override;
    int height(const TextStyle& style) override;
    int ascent(const TextStyle& style) override;
    int average_width(const TextStyle& style) override;
    InkRows ink(const QString& text, const TextStyle& style) override;

private:
    const QFontMetrics& metrics(const TextStyle& style);

    struct StyleHash {
        std::size_t operator()(const TextStyle& style) const {
            return qHash(style.face) ^ (static_cast<std::size_t>(style.pixel_size) << 1) ^ (style.italic ? 1u : 0u);
        }
    };
    std::unordered_map<TextStyle, QFontMetrics, StyleHash> cache_;
};

} // namespace mechanics::formula
