/*
 * Decides whether a body may go, deletes it, and repairs what referred to it by slot or by name.
 * check_body_deletion only reads; delete_moving_object does no such check itself, so callers ask
 * first. The deletion frees the slot, drops the body's variables, compacts links and bodies, then
 * lets purge_measures clear measurements whose object find_object_index no longer finds. The
 * rename functions keep those name references matching.
 */
#include "mechanics/model/body_deletion.h"

#include "mechanics/model/geometry.h"
#include "mechanics/model/table_upkeep.h"

namespace mechanics {

namespace {

template <class Row>
bool hangs(const std::vector<Row>& rows, int slot) {
    for (const Row& row : rows) {
        // Unnamed rows are free and must be skipped: their body_slot defaults to 0 and would look
        // like a link to body 0.
        if (!row.name.empty() && slot_of(row.body_slot) == slot) return true;
    }
    return false;
}

template <class Row>
bool connects(const std::vector<Row>& rows, int slot) {
    for (const Row& row : rows) {
        // Either end counts. For a slot of 0 or more, a damaged column never matches, because
        // slot_of turns it into -1.
        if (!row.name.empty() && (slot_of(row.body_a) == slot || slot_of(row.body_b) == slot)) return true;
    }
    return false;
}

/// Closes the first measurement marked free, with the variable it fed; false when none is free.
bool close_free_measurement(Experiment& e) {
    for (std::size_t i = 0; i < e.measurements.size(); ++i) {
        if (!is_free_slot(e.measurements[i])) continue;
        if (!e.measurements[i].variable_name.empty()) {
            // The variable goes first, since its name is read from the record that the erase below
            // destroys.
            e.variables.delete_variable(e.variables.find_variable(e.measurements[i].variable_name));
        }
        e.measurements.erase(e.measurements.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

/// Marks free the first measurement in use that refers to an object that no longer exists.
bool mark_orphaned_measurement(Experiment& e) {
    for (Measurement& m : e.measurements) {
        // Stops at a free record, so it has to be closed before the scan can reach the ones behind
        // it; purge_measures alternates the two steps for this.
        if (is_free_slot(m)) return false;
        for (const MeasuredObject& object : m.objects) {
            if (!object.name.empty() && find_object_index(e, object.type, object.name) < 0) {
                m.kind = MeasurementKind::free;
                return true;
            }
        }
    }
    return false;
}

} // namespace

BodyDeletion check_body_deletion(const Experiment& e, int slot) {
    const FieldTables& f = e.fields;
    // Links are tested before sliders, so a plank with both a spring and a slider on it reports
    // links_attached.
    if (hangs(f.hanging_springs, slot) || connects(f.connecting_springs, slot) || hangs(f.hanging_strings, slot) ||
        connects(f.connecting_strings, slot) || hangs(f.hanging_rods, slot) || connects(f.connecting_rods, slot)) {
        return BodyDeletion::links_attached;
    }
    if (slot < 0 || static_cast<std::size_t>(slot) >= e.bodies.size()) return BodyDeletion::refused;
    for (const Body& b : e.bodies) {
        if (is_free_slot(b)) break;
        // With a plank in slot 2, a slider whose support_slot is 2 gives sliders_on_plank; sliders
        // on other supports are passed over.
        if (b.kind != BodyKind::slider || b.support_slot != slot) continue;
        switch (e.bodies[static_cast<std::size_t>(slot)].kind) {
        case BodyKind::plank: return BodyDeletion::sliders_on_plank;
        case BodyKind::incline: return BodyDeletion::sliders_on_incline;
        default: return BodyDeletion::refused;
        }
    }
    return BodyDeletion::allowed;
}

std::string_view body_deletion_message(BodyDeletion refusal) {
    switch (refusal) {
    case BodyDeletion::links_attached: return links_attached_message;
    case BodyDeletion::sliders_on_plank: return sliders_on_plank_message;
    case BodyDeletion::sliders_on_incline: return sliders_on_incline_message;
    default: return {};
    }
}

void delete_moving_object(Experiment& e, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= e.bodies.size()) return;
    Body& b = e.bodies[static_cast<std::size_t>(slot)];
    const std::string name = b.name;
    b.kind = BodyKind::free;
    b.mass = 0;
    // An empty name skips the loop, as it would match variables whose first name part is empty.
    // After a deletion v stays put, because the next variable now has that index.
    for (int v = 0; v < e.variables.count() && !name.empty();) {
        if (split_dotted_name(e.variables[v].name, 0) == name) {
            e.variables.delete_variable(v);
        } else {
            ++v;
        }
    }
    // The links first, while the slot is still free: their body slots above it move down with the bodies.
    for (const KindCode link : {KindCode::hanging_spring, KindCode::connecting_spring, KindCode::hanging_string,
                                KindCode::connecting_string, KindCode::hanging_rod, KindCode::connecting_rod}) {
        compact_field_kind(e, link);
    }
    compact_moving_objects(e);
    // Must follow the compaction: find_object_index stops at the first free slot, so with the gap
    // still open every body above it would seem gone and lose its measurements.
    purge_measures(e);
}

int find_object_index(const Experiment& e, MeasuredType type, std::string_view name) {
    const auto find_in = [&](const auto& table, std::size_t capacity) {
        for (std::size_t i = 0; i < table.size() && i < capacity; ++i) {
            if (is_free_slot(table[i])) return -1;
            if (table[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    switch (type) {
    case MeasuredType::body: return find_in(e.bodies, body_capacity);
    case MeasuredType::aux_point: return find_in(e.aux_points, aux_point_capacity);
    // Other types have no table here, so mark_orphaned_measurement treats a named object of such a
    // type as missing.
    default: return -1;
    }
}

// With one orphan, round one only marks it, round two closes it, and round three finds nothing and
// ends the loop.
void purge_measures(Experiment& e) {
    while (true) {
        const bool closed = close_free_measurement(e);
        const bool marked = mark_orphaned_measurement(e);
        if (!closed && !marked) break;
    }
    // Runs after the loop because closing a measurement can delete a variable that a point is
    // bound to; such a binding becomes the text "0".
    for (AuxPoint& point : e.aux_points) {
        if (is_free_slot(point)) break;
        if (e.variables.find_variable(point.vector_x_variable) < 0) point.vector_x_variable = "0";
        if (e.variables.find_variable(point.vector_y_variable) < 0) point.vector_y_variable = "0";
    }
}

void delete_measures_of_variable(Experiment& e, std::string_view name) {
    for (std::size_t i = 0; i < e.measurements.size();) {
        Measurement& m = e.measurements[i];
        if (is_free_slot(m)) break;
        if (m.variable_name == name) {
            m.kind = MeasurementKind::free;
            purge_measures(e); // closes slot i; the next record moves into it
        } else {
            ++i;
        }
    }
}

void rename_variable_in_measures(Experiment& e, std::string_view old_name, std::string_view new_name) {
    for (Measurement& m : e.measurements) {
        if (is_free_slot(m)) break;
        if (m.variable_name == old_name) m.variable_name = new_name;
    }
}

void rename_variable_in_aux_points(Experiment& e, std::string_view old_name, std::string_view new_name) {
    for (AuxPoint& point : e.aux_points) {
        if (is_free_slot(point)) break;
        if (point.vector_x_variable == old_name) point.vector_x_variable = new_name;
        if (point.vector_y_variable == old_name) point.vector_y_variable = new_name;
    }
}

void rename_object_in_measures(Experiment& e, std::string_view old_name, std::string_view new_name) {
    for (Measurement& m : e.measurements) {
        // Free records are skipped rather than ending the scan, and names are matched without
        // regard to the object's type.
        if (is_free_slot(m)) continue;
        for (MeasuredObject& object : m.objects) {
            if (object.name == old_name) object.name = new_name;
        }
    }
}

} // namespace mechanics
