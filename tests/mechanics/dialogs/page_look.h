#pragma once
// Looks at every page of a dialog as a user would see it: whether the window fits a 1366 × 768
// screen, whether a text is cut short or has characters the font cannot show, and, when
// PELLINOR_DIALOG_PICTURES names a folder, a picture of each page for a person to look at.

#include "common/ui/form_frame/form_dialog.h"

#include <QString>
#include <QStringList>

namespace testing_dialogs {

/// What is wrong on the pages of `dialog`, one line per fault; empty when nothing is. `name` names
/// the pictures.
QStringList look_at_pages(ui::FormDialog& dialog, const QString& name);

} // namespace testing_dialogs
