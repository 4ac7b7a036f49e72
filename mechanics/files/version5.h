#pragma once
#include "common/base/byte_reader.h"
#include "mechanics/model/experiment.h"

#include <string>

namespace mechanics::file_io {

/// Head of the files this lab writes: bytes 7 to 9 say version 5 with the recording section.
inline constexpr std::string_view version5_head = "vokel.y5s0";
inline constexpr std::size_t head_size = 10;

/// Reads sections B to J of a version-5 file, the reader standing after the head, into `e` as the
/// reset left it. J is read only when `recording_section` (head byte 8 is 's'). Failures stay in `in`.
void read_version5(base::ByteReader& in, Experiment& e, bool recording_section);

struct WrittenFile {
    std::string bytes;
    std::string error; // why it cannot be stored, in the words shown to the user; empty when written
};

/// The whole version-5 file of `e`, with its recording section. `e` must have compact tables.
WrittenFile write_version5(const Experiment& e);

} // namespace mechanics::file_io
