#pragma once
// The player program: the experiment packed at the end of its own file, shown and run.

#include <QStringList>

class QApplication;

namespace mechanics {

inline constexpr const char* quit_after_frames_option = "quit-after-frames";

/// Plays the payload of the program file at `program_path`. Without a payload, or with a damaged
/// one, it says so and returns 1; otherwise it runs the window until it closes and returns 0. With
/// "--quit-after-frames N" it runs the experiment at once and ends after N frames, or once the run
/// pauses or stops on its own, so that a built player can be checked from a script.
int run_player(QApplication& app, const QString& program_path, const QStringList& arguments);

} // namespace mechanics
