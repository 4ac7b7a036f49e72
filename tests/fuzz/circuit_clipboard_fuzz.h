#pragma once
// The fuzz entry of the object clipboard text, shared by the libFuzzer target and the test that
// replays its corpus. A text that reads must write a text that reads to itself again, and pasting it
// twice must leave an experiment that still stores (its ids, wires and names hold together); a breach
// aborts.
#include "circuit/files/experiment_file.h"
#include "circuit/files/object_clipboard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

namespace circuit_fuzz {

inline void paste_object_text(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const circuit::ObjectTextRead read = circuit::read_object_text(text);
    if (!read.ok()) return;
    const std::string written = circuit::object_text(read.object->kind, read.object->record);
    const circuit::ObjectTextRead again = circuit::read_object_text(written);
    if (!again.ok() || circuit::object_text(again.object->kind, again.object->record) != written) std::abort();

    std::vector<std::uint8_t> image;
    if (const auto* picture = std::get_if<circuit::PictureObject>(&read.object->record))
        image = picture->format == circuit::PictureObject::Format::jpeg ? std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}
                                                                        : std::vector<std::uint8_t>{'B', 'M'};
    circuit::Experiment e;
    for (int i = 0; i < 2; ++i)
        if (!circuit::paste_object(e, *read.object, {100, 100}, image).pasted) std::abort();
    if (!circuit::store_experiment(e).ok()) std::abort();
}

} // namespace circuit_fuzz
