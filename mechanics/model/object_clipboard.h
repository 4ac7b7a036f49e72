#pragma once
#include "mechanics/model/experiment.h"
#include "mechanics/model/kind_code.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace mechanics {

/// The object a Copy holds, by kind. Springs, strings, rods, measurements and the other selections
/// are not held: the clipboard keeps only their kind code, and Paste of them only redraws.
using ClippedObject = std::variant<std::monostate, Body, PointCharge, EField, BField, GravityCentre, DampingMedium,
                                   StraightTrack, ArcTrack, Nail, Pulley, AuxPoint, LineNote, ParagraphNote>;

/// The editor's one-object clipboard. It outlives edits and deletions of the copied object; a new or
/// opened experiment empties it.
struct ObjectClipboard {
    KindCode kind = KindCode::none; // the selection when Copy ran; none: empty
    std::int32_t source_slot = 0;   // kept, never used by Paste
    ClippedObject object{};
    std::optional<DisplayEntry> display_entry{}; // the kinds that have one

    bool empty() const { return kind == KindCode::none; }
    friend bool operator==(const ObjectClipboard&, const ObjectClipboard&) = default;
};

/// What Copy of the selected object (`kind`, `slot`) puts in the clipboard: the record as it stands,
/// names, pictures and display entry included (Paste gives the copy its own name and place).
/// Nothing (the clipboard stays as it was) for a function graph and for a slot that holds no object.
std::optional<ObjectClipboard> copy_object(const Experiment& experiment, KindCode kind, int slot);

} // namespace mechanics
