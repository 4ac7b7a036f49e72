/*
 * Turns one record into clipboard text and back. Both directions run the same object_fields
 * template over the record held in a variant, so their field order cannot drift apart. Writing
 * finds the record by kind and slot and copies it. Reading goes in stages, first the header, tag
 * and kind code, then a blank record of the matching type, its fields and the tail, and each stage
 * relies on the checks before it.
 */
#include "circuit/files/object_text.h"

#include "circuit/files/record_fields.h"

#include "common/base/text_lines.h"

#include <algorithm>

namespace circuit {
namespace {

using file_io::FieldReader;
using file_io::FieldWriter;

template <class Record>
std::optional<ObjectRecord> record_at(const std::vector<Record>& table, int slot) {
    // Tested before the cast to an unsigned index, which would turn a negative slot into a huge
    // one. A slot equal to the size is refused too.
    if (slot < 0 || slot >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(slot)];
}

std::optional<ObjectRecord> copied_record(const Experiment& e, const KindInfo& info, int slot) {
    switch (info.table) {
    case Table::components: return record_at(e.components, slot);
    case Table::rheostats: return record_at(e.rheostats, slot);
    case Table::voltmeters: return record_at(e.voltmeters, slot);
    case Table::ammeters: return record_at(e.ammeters, slot);
    case Table::double_throw_switches: return record_at(e.double_throw_switches, slot);
    case Table::relays: return record_at(e.relays, slot);
    case Table::notes: return record_at(e.notes, slot);
    case Table::curves: return record_at(e.curves, slot);
    case Table::pictures: return record_at(e.pictures, slot);
    case Table::wires:
    case Table::black_boxes: return std::nullopt;
    }
    return std::nullopt;
}

/// An empty record of the table `info` names, ready to be read into.
ObjectRecord blank_record(const KindInfo& info) {
    switch (info.table) {
    case Table::components: {
        Component c;
        // Component serves more than one kind, so the record type alone does not tell which one
        // this is.
        c.kind = info.kind;
        return c;
    }
    case Table::rheostats: return Rheostat{};
    case Table::voltmeters:
    case Table::ammeters: return PointerMeter{};
    case Table::double_throw_switches: return DoubleThrowSwitch{};
    case Table::relays: return Relay{};
    case Table::notes: return NoteBox{};
    case Table::curves: return CurveObject{};
    case Table::pictures: return PictureObject{};
    case Table::wires:
    case Table::black_boxes: break;
    }
    // Reached for tables whose records the variant cannot hold; it only gives the function a value
    // to return.
    return Component{};
}

} // namespace

bool is_object_text(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    // Without a line break `end` is npos and substr() takes the whole text, so a bare header line
    // counts as well.
    return text.substr(0, end) == object_text_header;
}

std::string object_text(Kind kind, const ObjectRecord& record) {
    base::LineWriter out;
    FieldWriter io(out);
    out.text(object_text_header);
    out.text(kind_info(kind).clip_tag);
    out.integer(code(kind));
    std::visit([&io](const auto& r) { file_io::object_fields(io, r); }, record);
    return base::join_lines(out.lines());
}

std::optional<std::string> object_text(const Experiment& e, Kind kind, int slot) {
    // find_kind() may give null, so an unknown kind ends here as "nothing to copy".
    const KindInfo* info = find_kind(code(kind));
    if (info == nullptr || info->clip_tag.empty()) return std::nullopt;
    std::optional<ObjectRecord> record = copied_record(e, *info, slot);
    if (!record) return std::nullopt;
    // A component's own kind names it, whatever the selection said.
    if (const auto* component = std::get_if<Component>(&*record)) kind = component->kind;
    return object_text(kind, *record);
}

ObjectTextRead read_object_text(std::string_view text) {
    base::LineReader in(base::split_lines(text));
    FieldReader io(in);
    ObjectTextRead result;

    io.check(in.text() == object_text_header, "这不是电路对象的文字。");
    const std::string tag = in.text();
    const int kind_code = in.integer();
    // Looked up only if the three lines were read well. Otherwise info is null, and the check
    // below adds no second message because the reader has already failed.
    const KindInfo* info = in.ok() ? find_kind(kind_code) : nullptr;
    io.check(info != nullptr && !info->clip_tag.empty(), "这种对象不能粘贴。");
    // Past this return info is not null: a null would have failed the check above. The code below
    // dereferences it on that ground.
    if (!in.ok()) {
        result.problem = in.error();
        return result;
    }
    // The tag must belong to the kind: a text that names one record and holds another is refused
    // before its fields are read into the wrong layout.
    io.check(tag == info->clip_tag, "对象的标记与种类不符。");
    if (!in.ok()) {
        result.problem = in.error();
        return result;
    }

    ObjectRecord record = blank_record(*info);
    // The blank record's type selects the layout, and a failure inside the fields is noticed only
    // after the visit.
    std::visit([&io](auto& r) { file_io::object_fields(io, r); }, record);
    const std::vector<std::string> rest = in.rest();
    if (in.ok() && !std::all_of(rest.begin(), rest.end(), [](const std::string& line) { return line.empty(); }))
        in.fail("对象的字段之后还有多余的文字。");
    if (!in.ok()) {
        result.problem = in.error();
        return result;
    }
    // The only place the object is set, so ok() is false after each earlier return.
    result.object = ClipObject{info->kind, std::move(record)};
    return result;
}

} // namespace circuit
