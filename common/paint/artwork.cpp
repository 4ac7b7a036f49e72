/*
 * Loads SVG pictures by name, cuts them down to a variant and rasterises them into images that are
 * kept. A request goes from image() to document(), which reads the file and filters it with
 * select_variant before the renderer parses it; the result is then drawn, turned and stored. Two
 * maps hold the state: parsed documents by name and variant, and finished images by everything
 * that affects their pixels. Entries are not removed, so returned references last as long as the
 * cache.
 */
#include "common/paint/artwork.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <stdexcept>

namespace paint {

namespace {

QStringList words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

// One matching token is enough. With "open" selected, "!closed" matches because it is negated and
// not listed, while "closed" does not. An empty token list matches nothing.
bool shown(const QStringList& tokens, const QStringList& selected) {
    for (const QString& token : tokens) {
        const bool negated = token.startsWith(QLatin1Char('!'));
        const bool listed = selected.contains(negated ? token.mid(1) : token);
        if (listed != negated) return true;
    }
    return false;
}

QImage placeholder(QSizeF size, double ratio) {
    const int w = std::max(1, static_cast<int>(std::lround(size.width() * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(size.height() * ratio)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // Squares of 4 logical pixels: 8 device pixels at a ratio of 2, and never 0, which would break
    // the divisions below.
    const int cell = std::max(1, static_cast<int>(std::lround(4 * ratio)));
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Both colours are opaque, so they can be written to the premultiplied format unchanged.
        for (int x = 0; x < w; ++x) line[x] = ((x / cell + y / cell) % 2) ? 0xFFFF00FFu : 0xFF000000u;
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QByteArray select_variant(const QByteArray& svg, std::string_view variant) {
    const QStringList selected = words(variant);
    QXmlStreamReader reader(svg);
    QByteArray output;
    QXmlStreamWriter writer(&output);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) return svg; // let the renderer report the broken document as it is
        if (reader.isStartElement()) {
            const auto attribute = reader.attributes().value(QStringLiteral("data-variant"));
            // A null value means that the attribute is absent, and the element stays. A present
            // but empty attribute has no tokens, so its element is dropped.
            if (!attribute.isNull() && !shown(words(attribute.toString().toStdString()), selected)) {
                // Reads up to the matching end tag, so that the children and the end tag are left
                // out together with the start tag.
                reader.skipCurrentElement();
                continue;
            }
        }
        writer.writeCurrentToken(reader);
    }
    return output;
}

struct ArtworkCache::Document {
    QSvgRenderer renderer;
    bool found = false;
};

ArtworkCache::ArtworkCache(QString root, MissingArtwork missing) : root_(std::move(root)), missing_(missing) {}

// Defined here because destroying the map of unique_ptr needs the complete Document.
ArtworkCache::~ArtworkCache() = default;

QString ArtworkCache::path_of(std::string_view name) const {
    return root_ + QLatin1Char('/') + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral(".svg");
}

bool ArtworkCache::has(std::string_view name) const { return QFile::exists(path_of(name)); }

ArtworkCache::Document& ArtworkCache::document(std::string_view name, std::string_view variant) {
    std::string key = std::string(name) + '\n' + std::string(variant);
    auto found = documents_.find(key);
    if (found != documents_.end()) return *found->second;

    auto document = std::make_unique<Document>();
    QFile file(path_of(name));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray svg = select_variant(file.readAll(), variant);
        document->found = document->renderer.load(svg) && document->renderer.isValid();
    }
    // Thrown before the entry is stored, so a missing name throws on each request. With
    // placeholders the failed document is kept instead, and the file is not tried again.
    if (!document->found && missing_ == MissingArtwork::fail)
        throw std::logic_error("no artwork called \"" + std::string(name) + "\"");
    return *documents_.emplace(std::move(key), std::move(document)).first->second;
}

QSizeF ArtworkCache::natural_size(std::string_view name) {
    // Measured without any variant, so that all variants of a picture share one natural size.
    Document& svg = document(name, {});
    return svg.found ? QSizeF(svg.renderer.defaultSize()) : QSizeF(32, 32);
}

const QImage& ArtworkCache::image(std::string_view name, double pixel_ratio, std::string_view variant, Turn turn) {
    return image(name, natural_size(name), pixel_ratio, variant, turn);
}

const QImage& ArtworkCache::image(std::string_view name, QSizeF size, double pixel_ratio, std::string_view variant,
                                  Turn turn) {
    std::string key = std::string(name) + '\n' + std::string(variant) + '\n' + std::to_string(size.width()) + 'x' +
                      std::to_string(size.height()) + '@' + std::to_string(pixel_ratio) + '/' +
                      std::to_string(static_cast<int>(turn));
    // unordered_map keeps its elements in place when it grows, so references handed out earlier
    // stay valid.
    if (auto found = images_.find(key); found != images_.end()) return found->second;

    const double ratio = pixel_ratio > 0 && std::isfinite(pixel_ratio) ? pixel_ratio : 1.0;
    Document& svg = document(name, variant);
    QImage picture;
    if (!svg.found) {
        picture = placeholder(size, ratio);
    } else {
        picture = QImage(std::max(1, static_cast<int>(std::lround(size.width() * ratio))),
                         std::max(1, static_cast<int>(std::lround(size.height() * ratio))),
                         QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the SVG need not cover them all.
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(ratio);
        // The painter ends with this block, before turned() reads the picture.
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg.renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    return images_.emplace(std::move(key), turned(picture, turn)).first->second;
}

} // namespace paint
