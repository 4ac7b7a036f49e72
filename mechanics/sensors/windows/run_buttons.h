#pragma once
// The picture buttons with which the real-time and data-curve windows start, stop and pause the run:
// the lab's own run pictures, as on the main toolbar.

#include <QString>
#include <string_view>

class QToolButton;

namespace mechanics::sensors {

/// A flat button showing the 24-px picture `picture` ("run", "restart", "stop", "pause") of the lab's
/// window artwork, with `hint` as its tooltip and accessible name.
QToolButton* make_run_button(std::string_view picture, const QString& hint);

} // namespace mechanics::sensors
