#pragma once
// The clipboard text of one object: a fixed header line, the record's tag, its kind code and then its
// fields one a line (record_fields.h), each line ended by CR LF. A two-terminal component takes 64
// lines. Reading checks the whole text before anything is made of it.

#include "circuit/model/experiment.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace circuit {

/// First line of every object text.
inline constexpr std::string_view object_text_header = "Pellinor电路2.00.651278";

/// One object of the clipboard: a record of the table its kind lives in. Its name, position and
/// connection ids are those of the copied object; a picture object's bytes are not in the text.
using ObjectRecord =
    std::variant<Component, Rheostat, PointerMeter, DoubleThrowSwitch, Relay, NoteBox, CurveObject, PictureObject>;

struct ClipObject {
    Kind kind = Kind::resistor;
    ObjectRecord record;
};

struct ObjectTextRead {
    std::optional<ClipObject> object; // set when the whole text passed every check
    std::string problem;              // why it was refused, with the line where it applies

    bool ok() const { return object.has_value(); }
};

/// True when the first line of `text` is the header, as the Paste command's enabling asks.
bool is_object_text(std::string_view text);

/// The text of the object of `kind` in `slot` of its table, or nothing when the kind cannot be
/// copied (wires, black boxes, nothing) or the slot holds no object.
std::optional<std::string> object_text(const Experiment& experiment, Kind kind, int slot);

/// The text of one record, `kind` naming its kind (and for a pointer meter its table).
std::string object_text(Kind kind, const ObjectRecord& record);

/// The object in `text`: the header, the tag that belongs to the kind code, every field in form and
/// range, and nothing after the fields but empty lines.
ObjectTextRead read_object_text(std::string_view text);

} // namespace circuit
