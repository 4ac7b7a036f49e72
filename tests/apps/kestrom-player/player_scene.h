#pragma once
// A small experiment to play: a ball falling under gravity and a line note whose button plays a
// sound.

#include "mechanics/model/experiment.h"
#include "mechanics/model/kinds.h"
#include "mechanics/model/settings.h"

#include <string>

namespace mechanics::testing {

inline Experiment falling_ball_with_button() {
    Experiment e = reset_experiment(Experiment{});
    e.settings.kernel_switches[switch_gravity] = 1;
    e.settings.canvas.metres_per_pixel = 0.01;
    Body b;
    b.kind = BodyKind::ball;
    b.x0 = 1;
    b.y0 = 0.5;
    b.mass = 1;
    b.radius = 0.2;
    b.enable = 1;
    b.visible = 1;
    b.name = "运动对象1";
    e.bodies.push_back(b);

    LineNote note;
    note.x = 20;
    note.y = 20;
    note.text_width = 80;
    note.font = default_label_font();
    note.look = LineNoteLook::button;
    note.text = "响铃";
    e.line_notes.push_back(note);
    e.programs.resize(2);
    e.programs[1].lines = {"播放声音(bang.wav)"};
    return e;
}

} // namespace mechanics::testing
