#pragma once
// Small experiments for the dialog tests, made the way the editor makes objects: a row or record in
// the next slot with its default name, and a display entry for the kinds that have one.

#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"

#include <string>
#include <vector>

namespace testing_dialogs {

inline mechanics::Experiment empty_lab() { return mechanics::reset_experiment(mechanics::Experiment{}); }

/// Appends `row` to its table with a display entry bearing its name; returns its slot.
template <class Row>
int add_row(mechanics::Experiment& e, std::vector<Row>& rows, mechanics::KindCode kind, Row row) {
    e.display_entries.push_back(mechanics::make_display_entry(kind, row.name));
    rows.push_back(std::move(row));
    return static_cast<int>(rows.size()) - 1;
}

/// A ball of 1 kg at (x, y), named `name`.
inline int add_ball(mechanics::Experiment& e, std::string name, double x = 0, double y = 0, double mass = 1) {
    mechanics::Body body;
    body.kind = mechanics::BodyKind::ball;
    body.name = std::move(name);
    body.mass = mass;
    body.radius = 0.5;
    body.x0 = body.x = x;
    body.y0 = body.y = y;
    body.enable = body.visible = 1;
    e.bodies.push_back(std::move(body));
    return static_cast<int>(e.bodies.size()) - 1;
}

inline int add_variable(mechanics::Experiment& e, std::string name, std::string value = "0") {
    script::Variable v;
    v.name = std::move(name);
    v.value = std::move(value);
    e.variables.append(std::move(v));
    return e.variables.count() - 1;
}

} // namespace testing_dialogs
