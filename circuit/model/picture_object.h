#pragma once
#include "circuit/model/geometry_types.h"

#include <cstdint>
#include <vector>

namespace circuit {

/// A picture placed on the canvas from a file. The experiment keeps the file's bytes as they were
/// loaded; the drawing decodes them.
struct PictureObject {
    enum class Format : std::int32_t { bitmap = 1, jpeg = 2 };

    Point position; // centre of the picture
    Format format = Format::bitmap;
    std::vector<std::uint8_t> bytes; // the whole BMP or JPEG file

    friend bool operator==(const PictureObject&, const PictureObject&) = default;
};

} // namespace circuit
