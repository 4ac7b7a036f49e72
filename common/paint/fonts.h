#pragma once
#include "common/base/font_record.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <string>
#include <string_view>
#include <unordered_map>

namespace paint {

/// The installed faces that stand in for a face name stored in an experiment, in order of preference.
/// `em_box` marks the Chinese faces, whose character cell is exactly one em high, as it is on the
/// classroom machines; the Latin faces keep the metrics of the face they replace.
struct FaceChoice {
    QStringList families;
    bool em_box = false;
};

/// 宋体 → Noto Serif CJK SC, 黑体 → Noto Sans CJK SC, 楷体 → a Kai face (AR PL UKai, LXGW WenKai),
/// Arial → Liberation Sans, Times New Roman → Liberation Serif, Courier New → Liberation Mono. A leading
/// "@" and a trailing "_GB2312" are ignored; an unknown face is tried as named, then in a Chinese sans face.
/// Every list ends in a Chinese face, so a Latin label that holds Chinese shows simplified glyphs.
FaceChoice choose_face(std::string_view face_name);

/// The height of a font record in the sense of the stored field: negative is the character height in
/// pixels, positive the cell height. The size in points decides when it is not 0 (the dialogs set it after
/// the height), at 96 pixels an inch: 9 pt gives -12, 10 pt gives -13. Height 0 means -12.
int effective_height(const base::FontRecord& record);

/// A record for a font given by its character height in pixels, with the size field left 0 so that the
/// height decides.
base::FontRecord pixel_font(std::string name, int pixel_height, std::uint8_t style = 0, base::Colour colour = {});

/// A font ready to draw with: the Qt font and the cell that text is placed in. Text drawn at (x, y) has the
/// top of its cell at y and its baseline at y + `ascent`; the cell is `ascent` + `descent` high.
struct ResolvedFont {
    QFont font;
    QFontMetricsF metrics;
    int ascent = 0;
    int descent = 0;
    int cell_height() const { return ascent + descent; }
};

/// Resolves font records once: the resolved fonts are kept for the life of the cache, so a label drawn
/// every frame costs one lookup. Not shared between threads.
class FontCache {
public:
    /// `antialiased` false gives glyphs without grey edges, for bitmaps that are colour-keyed or probed.
    const ResolvedFont& resolve(const base::FontRecord& record, bool antialiased);
    std::size_t size() const { return fonts_.size(); }

private:
    struct Key {
        std::string name;
        int height = 0;
        std::uint8_t style = 0;
        bool antialiased = true;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    std::unordered_map<Key, ResolvedFont, KeyHash> fonts_;
};

} // namespace paint
