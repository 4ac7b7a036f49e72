#pragma once
#include "common/paint/image_turn.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QSvgRenderer;

namespace paint {

/// What a name without artwork gives: an exception that names it (a programming error, so debug builds and
/// tests fail loudly), or a visible magenta placeholder (release builds, so a lab never stops over it).
enum class MissingArtwork { fail, placeholder };

#ifdef NDEBUG
inline constexpr MissingArtwork missing_artwork_default = MissingArtwork::placeholder;
#else
inline constexpr MissingArtwork missing_artwork_default = MissingArtwork::fail;
#endif

/// Keeps of an SVG document only what a variant shows. An element whose `data-variant` attribute lists
/// tokens is kept when one of them holds: "closed" holds when "closed" is among the space-separated words
/// of `variant`, "!closed" when it is not. Elements without the attribute are always kept.
QByteArray select_variant(const QByteArray& svg, std::string_view variant);

/// The labs' SVG artwork, drawn by us and compiled in as Qt resources, rasterised once for each name,
/// size, variant, turn and pixel ratio when first asked for, and kept.
///
/// Convention: the picture called "<lab>/<name>" is the file assets/artwork/<lab>/<name>.svg, listed in a
/// .qrc (or qt_add_resources) under the prefix "/artwork", so that it is the resource
/// ":/artwork/<lab>/<name>.svg". Its width and height (or viewBox) give its size in logical pixels.
/// States that share a picture (open and closed, lit, polarity, brightness) are variants of one file,
/// marked with `data-variant` as `select_variant` describes.
class ArtworkCache {
public:
    explicit ArtworkCache(QString root = QStringLiteral(":/artwork"), MissingArtwork missing = missing_artwork_default);
    ~ArtworkCache();
    ArtworkCache(const ArtworkCache&) = delete;
    ArtworkCache& operator=(const ArtworkCache&) = delete;

    bool has(std::string_view name) const;
    /// The picture's own size in logical pixels.
    QSizeF natural_size(std::string_view name);
    /// The picture at its own size.
    const QImage& image(std::string_view name, double pixel_ratio, std::string_view variant = {},
                        Turn turn = Turn::none);
    /// The picture stretched to `size` logical pixels (before turning).
    const QImage& image(std::string_view name, QSizeF size, double pixel_ratio, std::string_view variant = {},
                        Turn turn = Turn::none);
    /// How many pictures have been rasterised so far.
    std::size_t rasterised() const { return images_.size(); }

private:
    struct Document;
    Document& document(std::string_view name, std::string_view variant);
    QString path_of(std::string_view name) const;

    QString root_;
    MissingArtwork missing_;
    std::unordered_map<std::string, std::unique_ptr<Document>> documents_;
    std::unordered_map<std::string, QImage> images_;
};

} // namespace paint
