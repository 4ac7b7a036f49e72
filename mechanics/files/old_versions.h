#pragma once
// Readers of the files of the earlier releases: 3.2 and 3.5, 2.50 and 3.00 (and the head
// "vokel.y3.0"), and 2.00. The lab reads them but never writes them; what they lack (names, display
// entries and variables of the field objects) the completion adds afterwards (old_completion.h).

#include "common/base/byte_reader.h"
#include "mechanics/model/experiment.h"
#include "mechanics/model/picture_bytes.h"

namespace mechanics::file_io {

/// The body texts and pictures of 2.50, 3.00 and 2.00 files are walked for 20 bodies at most; their
/// body tables hold 50, as in every version.
inline constexpr std::size_t old_body_capacity = 20;

/// Reads a 3.2 file, or a 3.5 file with its function graphs, the reader standing after the head.
void read_version320(base::ByteReader& in, Experiment& e, bool with_graphs);

/// Reads a 2.50 or 3.00 file, the reader standing after the head.
void read_version250(base::ByteReader& in, Experiment& e);

/// Reads a 2.00 file, the reader standing after the head. Such a file holds no pictures: its background
/// is a bitmap beside it, which the caller found and turned into `side_background` (a JPEG file, or
/// empty for none).
void read_version200(base::ByteReader& in, Experiment& e, const PictureBytes& side_background);

} // namespace mechanics::file_io
