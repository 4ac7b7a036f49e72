#include "common/paint/fonts.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

const QString serif_cjk = QStringLiteral("Noto Serif CJK SC");
const QString sans_cjk = QStringLiteral("Noto Sans CJK SC");

// Character heights beyond this are refused by the glyph caches of some systems and never useful on a canvas.
constexpr int largest_pixel_size = 1000;

QString normalised_face(std::string_view face_name) {
    QString name = QString::fromUtf8(face_name.data(), static_cast<qsizetype>(face_name.size())).trimmed();
    if (name.startsWith(QLatin1Char('@'))) name.remove(0, 1); // the vertical variant of a face
    if (name.endsWith(QLatin1String("_GB2312"), Qt::CaseInsensitive)) name.chop(7);
    return name.trimmed();
}

bool is_one_of(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* candidate) {
        return name.compare(QString::fromUtf8(candidate), Qt::CaseInsensitive) == 0;
    });
}

// Windows rounds a height from points as MulDiv does: to the nearest, halves away from zero.
int points_to_pixels(int points) {
    const double pixels = points * 96.0 / 72.0;
    return static_cast<int>(pixels < 0 ? std::ceil(pixels - 0.5) : std::floor(pixels + 0.5));
}

} // namespace

FaceChoice choose_face(std::string_view face_name) {
    const QString name = normalised_face(face_name);
    if (is_one_of(name, {"宋体", "新宋体", "SimSun", "NSimSun", "宋体-方正超大字符集", "仿宋", "FangSong", "华文宋体",
                         "华文仿宋", "STSong", "STFangsong"}))
        return {{serif_cjk, sans_cjk}, true};
    if (is_one_of(name, {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "幼圆", "YouYuan", "华文细黑", "STXihei",
                         "华文黑体", "STHeiti"}))
        return {{sans_cjk}, true};
    if (is_one_of(name, {"楷体", "KaiTi", "华文楷体", "STKaiti", "隶书", "LiSu", "华文行楷", "华文新魏"}))
        return {{QStringLiteral("AR PL UKai CN"), QStringLiteral("LXGW WenKai"), QStringLiteral("AR PL KaitiM GB"),
                 serif_cjk},
                true};
    if (is_one_of(name, {"Arial", "Helvetica", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana", "Segoe UI",
                         "System", "MS Shell Dlg", "MS Shell Dlg 2"}))
        return {{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"), sans_cjk},
                false};
    if (is_one_of(name, {"Times New Roman", "Times", "MS Serif", "Georgia"}))
        return {
            {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif"), serif_cjk},
            false};
    if (is_one_of(name, {"Courier New", "Courier", "Fixedsys", "Lucida Console", "Consolas"}))
        return {{QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono"),
                 sans_cjk},
                false};
    if (name.isEmpty()) return {{serif_cjk, sans_cjk}, true};
    return {{name, sans_cjk}, false};
}

int effective_height(const base::FontRecord& record) {
    const int height = record.size != 0 ? -points_to_pixels(record.size) : record.height;
    return height != 0 ? height : -12;
}

base::FontRecord pixel_font(std::string name, int pixel_height, std::uint8_t style, base::Colour colour) {
    base::FontRecord record;
    record.name = std::move(name);
    record.height = -std::abs(pixel_height);
    record.size = 0;
    record.style = style;
    record.colour = colour;
    return record;
}

std::size_t FontCache::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t hash = std::hash<std::string>{}(key.name);
    hash ^= (static_cast<std::size_t>(static_cast<unsigned>(key.height)) << 1) ^
            (static_cast<std::size_t>(key.style) << 40) ^ (key.antialiased ? 0x9e3779b97f4a7c15ull : 0);
    return hash;
}

const ResolvedFont& FontCache::resolve(const base::FontRecord& record, bool antialiased) {
    Key key{record.name, effective_height(record), record.style, antialiased};
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;

    const FaceChoice face = choose_face(record.name);
    QFont font;
    font.setFamilies(face.families);
    font.setBold(record.style & base::font_bold);
    font.setItalic(record.style & base::font_italic);
    font.setUnderline(record.style & base::font_underline);
    font.setStrikeOut(record.style & base::font_strike_out);
    font.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setKerning(false); // character widths add up, as the layout of notes and formulas assumes

    // A positive height is the whole cell; the character height is the cell less the face's leading.
    int pixel_size = -key.height;
    if (key.height > 0) {
        double cell_per_em = 1.0;
        if (!face.em_box) {
            QFont probe = font;
            probe.setPixelSize(100);
            const QFontMetricsF metrics(probe);
            cell_per_em = std::max(0.5, (metrics.ascent() + metrics.descent()) / 100.0);
        }
        pixel_size = static_cast<int>(std::lround(key.height / cell_per_em));
    }
    pixel_size = std::clamp(pixel_size, 1, largest_pixel_size);
    font.setPixelSize(pixel_size);

    ResolvedFont resolved{font, QFontMetricsF(font), 0, 0};
    if (face.em_box) {
        // The ideographic em box of the Noto and Arphic faces lies 0.88 above the baseline and 0.12 below;
        // rounding the baseline down keeps the top of every character inside the cell, so that a label
        // repainted over its own box leaves nothing above it.
        resolved.ascent = static_cast<int>(std::ceil(pixel_size * 0.88 - 1e-9));
        resolved.descent = pixel_size - resolved.ascent;
    } else {
        resolved.ascent = static_cast<int>(std::lround(resolved.metrics.ascent()));
        resolved.descent = static_cast<int>(std::lround(resolved.metrics.descent()));
    }
    return fonts_.emplace(std::move(key), std::move(resolved)).first->second;
}

} // namespace paint
