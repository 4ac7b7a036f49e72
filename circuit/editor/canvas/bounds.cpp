/*
 * Answers where an object stands and moves it, given a kind code and a slot. The kind's entry
 * names the table that holds it, and both the query and the move switch on that table, so a new
 * table needs a case in each. Sizes are worked out from the record on every call and not stored.
 * An unknown kind, a table without a case or a slot outside its table yields nothing, or moves
 * nothing.
 */
#include "circuit/editor/canvas/bounds.h"

#include "circuit/model/geometry.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace circuit {
namespace {

// Turns a slot into a pointer, null when out of range. The negative test comes first, because the
// cast would turn -1 into a huge index. The pointer goes into the vector, so it is good only until
// the table grows or shrinks.
template <typename Record>
const Record* record_at(const std::vector<Record>& table, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(slot)];
}
template <typename Record>
Record* record_at(std::vector<Record>& table, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(slot)];
}

// Serves the tables whose records have a position and a frame overload.
template <typename Record>
std::optional<ObjectPlace> compound_place(const std::vector<Record>& table, int slot) {
    const Record* record = record_at(table, slot);
    if (record == nullptr) return std::nullopt;
    return ObjectPlace{record->position, frame(*record)};
}

/// A curve object's bitmap is drawn 120 pixels up and left of its centre, whatever its size.
constexpr int curve_half = CurveObject::default_size / 2;

} // namespace

Point picture_size(const PictureObject& picture) {
    // fromRawData wraps the bytes without copying them, so the picture must stay alive and
    // unchanged while the reader works; here both end with the call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(picture.bytes.data()),
                                                     static_cast<qsizetype>(picture.bytes.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    // Asks for the size without decoding the pixels, which keeps repeated place queries cheap for
    // formats that state it in their header.
    const QSize size = reader.size();
    if (!size.isValid()) return {};
    return {size.width(), size.height()};
}

std::optional<ObjectPlace> object_place(const Experiment& e, std::int32_t kind_code, int slot) {
    const KindInfo* info = find_kind(kind_code);
    if (info == nullptr) return std::nullopt;
    switch (info->table) {
    case Table::components: {
        const Component* c = record_at(e.components, slot);
        if (c == nullptr) return std::nullopt;
        return ObjectPlace{c->position, frame(*c)};
    }
    case Table::double_throw_switches: return compound_place(e.double_throw_switches, slot);
    case Table::relays: return compound_place(e.relays, slot);
    case Table::rheostats: return compound_place(e.rheostats, slot);
    case Table::voltmeters: return compound_place(e.voltmeters, slot);
    case Table::ammeters: return compound_place(e.ammeters, slot);
    case Table::notes: {
        const NoteBox* note = record_at(e.notes, slot);
        if (note == nullptr) return std::nullopt;
        const Point p = note->position;
        // A note's reference point is its top left corner, whereas curves and pictures are
        // referred to by their centre.
        return ObjectPlace{p, {p.x, p.y, p.x + note->width, p.y + note->height}};
    }
    case Table::curves: {
        const CurveObject* curve = record_at(e.curves, slot);
        if (curve == nullptr) return std::nullopt;
        const Point c = curve->centre;
        return ObjectPlace{c, {c.x - curve_half, c.y - curve_half, c.x + curve_half, c.y + curve_half}};
    }
    case Table::pictures: {
        const PictureObject* picture = record_at(e.pictures, slot);
        if (picture == nullptr) return std::nullopt;
        const Point size = picture_size(*picture);
        const Point c = picture->position;
        // Integer halves: a picture 101 pixels wide gets w = 50 and a frame 100 wide. An
        // unreadable picture has size 0 × 0, and its frame shrinks to the centre point.
        const int w = size.x / 2, h = size.y / 2;
        return ObjectPlace{c, {c.x - w, c.y - h, c.x + w, c.y + h}};
    }
    default: return std::nullopt;
    }
}

// Shifts the frame by the distance between the two reference points without touching the record:
// from (100, 80) to (130, 75) it moves by (30, -5).
Rect frame_at(const ObjectPlace& place, Point reference) {
    return place.frame.moved_by({reference.x - place.reference.x, reference.y - place.reference.y});
}

void move_object(Experiment& e, std::int32_t kind_code, int slot, Point reference) {
    const KindInfo* info = find_kind(kind_code);
    if (info == nullptr) return;
    // Takes any record type with a position and ignores null, so an empty slot needs no test in
    // the cases below.
    const auto move = [reference](auto* record) {
        if (record != nullptr) record->position = reference;
    };
    switch (info->table) {
    case Table::components: move(record_at(e.components, slot)); break;
    case Table::double_throw_switches: move(record_at(e.double_throw_switches, slot)); break;
    case Table::relays: move(record_at(e.relays, slot)); break;
    case Table::rheostats: move(record_at(e.rheostats, slot)); break;
    case Table::voltmeters: move(record_at(e.voltmeters, slot)); break;
    case Table::ammeters: move(record_at(e.ammeters, slot)); break;
    case Table::notes: move(record_at(e.notes, slot)); break;
    case Table::pictures: move(record_at(e.pictures, slot)); break;
    case Table::curves:
        // Curve records name their reference point centre, so the shared lambda does not fit them.
        if (CurveObject* curve = record_at(e.curves, slot)) curve->centre = reference;
        break;
    default: break;
    }
}

} // namespace circuit
