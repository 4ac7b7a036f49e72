#pragma once
#include <QString>

class QWidget;

namespace ui {

class Shell;

/// Where a help page ended up.
enum class HelpShown {
    browser, ///< the desktop opened it in the user's browser
    viewer,  ///< no browser could be started, so the lab's own help window shows it
    missing, ///< there is no such page
};

/// Shows the help page at `page`: in the user's browser, or, when the desktop cannot start one, in
/// the lab's own help window beside `parent` (one per parent, reused). `root` bounds what the page's
/// links may open in that window; the page's own folder when empty. A missing page is left to the
/// caller to report.
HelpShown show_help_page(Shell& shell, const QString& page, const QString& root, QWidget* parent);

} // namespace ui
