#pragma once
// A ball dropped in edit mode settles: close to the top of a plank or incline it comes to rest on
// it; close to a straight or arc track the user is asked whether it touches the track, sits threaded
// on it, or stays where it was dropped. Only the ball's initial position changes.

#include "mechanics/model/experiment.h"

#include <functional>

namespace mechanics {

/// The choices of "位置设定".
enum class TrackPlacement {
    custom,   // "自定义位置": stays where it was dropped
    against,  // "紧贴在轨道上": touches the track's surface
    threaded, // "穿在轨道中间": its centre on the track
};

/// Asked once for the first straight track in reach, or once for every arc track in reach.
using AskTrackPlacement = std::function<TrackPlacement()>;

/// Settles body `slot` when it is a ball. Supports within 1.5 radii place it against their top (the
/// last one in reach wins); then the first straight track in reach, or else every arc track in
/// reach, as `ask` answers.
void settle_ball(Experiment& experiment, int slot, const AskTrackPlacement& ask);

} // namespace mechanics
