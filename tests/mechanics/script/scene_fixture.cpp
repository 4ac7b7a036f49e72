/*
 * Builds the scenes for the script tests: objects go into the Experiment together with variables
 * named after them, and the small accessors read and set value texts by name. The property
 * variables get no value here; they hold their default text until a binding refreshes them.
 */
#include "scene_fixture.h"

#include "mechanics/model/kinds.h"

namespace mechanics::fixture {

int add_ball(Experiment& e, const std::string& name, double x, double y, double vx, double vy) {
    Body body;
    body.kind = BodyKind::ball;
    body.name = name;
    body.mass = 1;
    body.radius = 0.1;
    body.enable = 1;
    body.visible = 1;
    // Current and initial state start equal, so a test can tell which of the two a later write
    // changed.
    body.x = body.x0 = x;
    body.y = body.y0 = y;
    body.vx = body.vx0 = vx;
    body.vy = body.vy0 = vy;
    e.bodies.push_back(body);
    add_property_variables(e, KindCode::body, name);
    return static_cast<int>(e.bodies.size()) - 1;
}

void add_property_variables(Experiment& e, KindCode kind, const std::string& name) {
    const KindInfo& info = kind_info(kind);
    // The kind table decides which variables exist: for ball1, the suffix x yields ball1.x.
    for (const BoundProperty& property : info.properties) {
        script::Variable variable;
        variable.type = 3;
        variable.object_kind = static_cast<std::int32_t>(kind);
        variable.object_name = name;
        variable.name = name + "." + std::string(property.suffix);
        variable.description = name + " " + std::string(property.description);
        e.variables.append(std::move(variable));
    }
}

int add_variable(Experiment& e, const std::string& name, const std::string& value) {
    script::Variable variable;
    variable.name = name;
    variable.value = variable.initial_value = value;
    e.variables.append(std::move(variable));
    return e.variables.count() - 1;
}

std::string value_of(const Experiment& e, std::string_view name) {
    const int index = e.variables.find_variable(name);
    // A missing name gives "?", so a comparison fails with a readable text instead of indexing at
    // a negative position.
    return index < 0 ? "?" : e.variables[index].value;
}

void set_value(Experiment& e, std::string_view name, const std::string& value) {
    // The index is passed on as found, so the variable must exist.
    e.variables.set_value(e.variables.find_variable(name), value);
}

} // namespace mechanics::fixture
