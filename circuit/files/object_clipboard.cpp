/*
 * Pastes a parsed object into an experiment and keeps the image of the last copied picture in the
 * program. A paste runs from the text reader through refusal(), which changes nothing, to place(),
 * which appends the record, and then defines the object's variables. Since nothing is rolled back,
 * every reason to refuse has to be found before place() runs.
 */
#include "circuit/files/object_clipboard.h"

#include "circuit/files/record_checks.h"
#include "circuit/files/record_fields.h"
#include "circuit/model/names.h"
#include "circuit/model/table_upkeep.h"
#include "circuit/script/object_variables.h"

#include "common/base/text_lines.h"

namespace circuit {
namespace {

/// What keeps the object from being pasted, or empty.
std::string_view refusal(const Experiment& e, const ClipObject& object, const std::vector<std::uint8_t>& image) {
    const KindInfo& info = kind_info(object.kind);
    if (!can_paste(e, object.kind)) return info.paste_full_message;
    if (const auto* picture = std::get_if<PictureObject>(&object.record)) {
        if (!file_io::picture_bytes_match(static_cast<std::int32_t>(picture->format), image))
            return messages::picture_not_held;
    }
    // These tables need extra wires on pasting. Relays also go through compound(), but the
    // connection check expects no internal wires of them.
    const bool has_internal_wires = info.table == Table::rheostats || info.table == Table::voltmeters ||
                                    info.table == Table::ammeters || info.table == Table::double_throw_switches;
    if (has_internal_wires && !has_room_for_internal_wires(e)) return messages::no_room_for_internal_wires;
    // Asks for room for the whole set, so no component ends up with only part of its variables: a
    // set of 3 needs count() to be at most capacity - 3.
    if (e.variables.count() + static_cast<int>(info.variables.size()) > script::VariableTable::capacity)
        return messages::variables_full;
    return {};
}

/// Appends a record to its table with a fresh identity at `at`.
struct Placer {
    // Holds references to the experiment and the image, so it must not outlive the visit it is
    // made for.
    Experiment& e;
    Kind kind;
    Point at;
    const std::vector<std::uint8_t>& image;

    /// A compound component with fresh ids and its internal wires.
    template <class Record>
    void compound(std::vector<Record>& table, Record record, bool rename) {
        if (rename) record.name = pasted_name(e, record.name);
        record.position = at;
        // Fresh ids come before the links are read, because a link is a pair of those ids. In the
        // other order the new wires would join the ends of the copied object.
        for (BranchEnds* branch : file_io::branch_ends(record)) take_branch_ids(e, *branch);
        for (InternalLink link : file_io::internal_links(record)) add_internal_wire(e, link);
        table.push_back(std::move(record));
    }

    void operator()(Component c) {
        c.name = pasted_name(e, c.name);
        c.position = at;
        c.terminal_id[0] = take_id(e);
        c.terminal_id[1] = take_id(e);
        c.branch_id = take_id(e);
        e.components.push_back(std::move(c));
    }
    void operator()(Rheostat r) { compound(e.rheostats, std::move(r), true); }
    void operator()(PointerMeter m) {
        // Both meter tables hold the same record type, so only the kind can tell them apart.
        compound(kind == Kind::pointer_ammeter ? e.ammeters : e.voltmeters, std::move(m), true);
    }
    // Switches and relays keep their names, as they always have.
    void operator()(DoubleThrowSwitch sw) { compound(e.double_throw_switches, std::move(sw), false); }
    void operator()(Relay relay) { compound(e.relays, std::move(relay), false); }
    void operator()(NoteBox note) {
        note.position = at;
        // A pasted note starts with live values off, whatever its text said.
        note.live_values = false;
        e.notes.push_back(std::move(note));
    }
    void operator()(CurveObject curve) {
        curve.centre = at;
        // The stored bitmap size is dropped, and the pasted curve starts at the default size.
        curve.bitmap_width = CurveObject::default_size;
        curve.bitmap_height = CurveObject::default_size;
        e.curves.push_back(curve);
    }
    void operator()(PictureObject picture) {
        picture.position = at;
        picture.bytes = image;
        e.pictures.push_back(std::move(picture));
    }
};

// Takes the record by value, so it can be moved into its table while the caller's object stays
// intact.
void place(Experiment& e, Kind kind, ObjectRecord record, Point at, const std::vector<std::uint8_t>& image) {
    std::visit(Placer{e, kind, at, image}, std::move(record));
}

/// The lines of a text without the empty lines at its end, which a clipboard may add.
std::vector<std::string> text_lines(std::string_view text) {
    std::vector<std::string> lines = base::split_lines(text);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

} // namespace

// Separate statements fix the order in which the ids are taken.
void take_branch_ids(Experiment& e, BranchEnds& branch) {
    branch.end[0] = take_id(e);
    branch.end[1] = take_id(e);
    branch.id = take_id(e);
}

PasteResult paste_object(Experiment& e, const ClipObject& object, Point at, const std::vector<std::uint8_t>& image) {
    PasteResult result;
    result.kind = object.kind;
    if (const std::string_view refused = refusal(e, object, image); !refused.empty()) {
        result.message = refused;
        return result;
    }
    const Table table = kind_info(object.kind).table;
    // Read before the append: a table of 4 records puts the new one in slot 4.
    result.slot = table_size(e, table);
    place(e, object.kind, object.record, at, image);
    // Has to follow place(), since it finds the object by its slot.
    define_object_variables(e, object.kind, result.slot);
    result.pasted = true;
    return result;
}

std::optional<std::string> ObjectClipboard::copy(const Experiment& e, Kind kind, int slot) {
    picture_text_.clear();
    picture_bytes_.clear();
    std::optional<std::string> text = object_text(e, kind, slot);
    if (text && kind == Kind::picture_object) {
        // Kept as trimmed lines, so empty lines added at the end do not stop paste() from
        // recognising the text.
        picture_text_ = text_lines(*text);
        // The slot is in range here, because object_text() gives a text only for a slot its table
        // holds.
        picture_bytes_ = e.pictures[static_cast<std::size_t>(slot)].bytes;
    }
    return text;
}

PasteResult ObjectClipboard::paste(Experiment& e, std::string_view text, Point at) const {
    ObjectTextRead read = read_object_text(text);
    if (!read.ok()) {
        PasteResult result;
        result.message = messages::invalid_object_text;
        result.problem = std::move(read.problem);
        return result;
    }
    // Any other picture text is paired with an empty image. That fails the signature test in
    // refusal(), so the paste ends with a message and no change.
    const bool own_picture = read.object->kind == Kind::picture_object && text_lines(text) == picture_text_;
    // A named vector of the same type lets the choice below bind a reference instead of copying
    // the image.
    static const std::vector<std::uint8_t> no_image;
    return paste_object(e, *read.object, at, own_picture ? picture_bytes_ : no_image);
}

} // namespace circuit
