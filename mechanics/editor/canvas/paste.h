#pragma once
// Paste of the editor's clipboard: the copy becomes a new object of its kind in the next free slot,
// under a new default name, at the canvas point of the last press or release, with its variables
// from its dialog's OK run unseen.

#include "mechanics/editor/editor_host.h"
#include "mechanics/model/object_clipboard.h"
#include "mechanics/render/draw_context.h"

#include <optional>

namespace mechanics {

/// The kinds the clipboard holds: those a Paste can make again.
bool clipboard_holds(KindCode kind);

/// Pastes `clipboard` at canvas point `at`. The new object, or nothing when the kind was refused
/// (full, or a slider whose support is gone) or the clipboard holds no object.
std::optional<Selection> paste_object(EditorHost& host, const ObjectClipboard& clipboard, PixelPoint at);

} // namespace mechanics
