#pragma once
// The lab's own pages beside the program: the help pages and the page of education resources. They
// are looked for in the program's folder, then where an installation puts them.

#include <QString>

namespace mechanics {

inline const QString help_page_name = QStringLiteral("help/kestrom/index.html");
inline const QString resource_page_name = QStringLiteral("resources/kestrom/index.html");

/// The first existing `relative` page under the program folder, its parent, or the installation's
/// share folder; the first candidate when none exists, so a message can name it.
QString find_lab_page(const QString& program_folder, const QString& relative);

/// The examples shipped with the lab ("主模块例子" beside the program), where Open and Browse start;
/// the program folder when there are none.
QString find_examples_folder(const QString& program_folder);

} // namespace mechanics
