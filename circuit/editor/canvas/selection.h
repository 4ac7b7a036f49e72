#pragma once
#include "circuit/model/kinds.h"

#include <cstdint>

namespace circuit {

/// What the edit commands act on. The kind and the slot always change together: `kind` is a kind
/// code (the component's own for a two-terminal component, 1000 note, 2000 black box, 3000 curve
/// object, 4000 picture object), −1 a wire picked by the left button, 0 nothing; `index` is the
/// slot in that kind's table, or for a picked bend point its index among the wire's points.
/// `wire_selected` and `wire` name the selected wire, which the left button selects with `kind` −1
/// and the right button with `kind` 0.
struct Selection {
    std::int32_t kind = 0;
    int index = -1;
    bool wire_selected = false;
    int wire = -1;

    static constexpr std::int32_t wire_kind = -1;

    void clear() { *this = {}; }
    void select_object(std::int32_t object_kind, int slot) {
        kind = object_kind;
        index = slot;
    }
    void select_object(Kind object_kind, int slot) { select_object(code(object_kind), slot); }
    /// Drops the wire mark, and the wire itself when it was what `kind` named.
    void forget_wire() {
        wire_selected = false;
        wire = -1;
        if (kind == wire_kind) {
            kind = 0;
            index = -1;
        }
    }
    bool has_object() const { return kind > 0 && index >= 0; }

    friend bool operator==(const Selection&, const Selection&) = default;
};

} // namespace circuit
