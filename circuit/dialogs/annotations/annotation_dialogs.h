#pragma once
// The dialogs of the two objects that are no components: the black box's cover and password, the
// password that opens a locked box, and the note box's text and font.
#include "circuit/dialogs/frame/dialog_services.h"

#include "common/ui/form_frame/form_description.h"

class QWidget;

namespace circuit {

/// "黑盒子设置", for a box just drawn over `area`: its cover colour and opening password. OK adds
/// the box, locked when a password was typed; Cancel, Esc and the close box add nothing.
ui::FormDescription describe_black_box_settings(DialogServices& services, Rect area);

/// "输入开盒密码", for the locked box in `slot`: the right password removes the box; a wrong one is
/// refused with "您输入的密码不正确。" and the field emptied for another try.
ui::FormDescription describe_box_password(DialogServices& services, int slot);

/// The open-box command: an unlocked box goes at once, a locked one only through the password
/// dialog. True when the box was removed.
bool open_black_box(DialogServices& services, int slot, QWidget* parent);

/// "注释框": a note's lines and font, with references to variables inserted as "{name}". Creating
/// places the new note at `position` on OK; editing changes the note in `slot`.
ui::FormDescription describe_note(DialogServices& services, ui::FormMode mode, int slot, Point position = {});

} // namespace circuit
