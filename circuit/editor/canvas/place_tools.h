#pragma once
// The tools that make something at the press: a component of any kind, a note box, a black box
// dragged out as a rectangle, a curve object, a picture from a file, and the zoom, which shows the
// magnifier. A placement selects what it made and returns to the select tool; a refused one keeps
// the tool armed.
#include "circuit/editor/canvas/tool.h"

#include <memory>

namespace circuit {

/// The tool that arming `code` gives; nothing for a code that names no tool.
std::unique_ptr<Tool> make_place_tool(std::int32_t code);

/// Code of the zoom tool.
inline constexpr std::int32_t zoom_tool_code = -2;

} // namespace circuit
