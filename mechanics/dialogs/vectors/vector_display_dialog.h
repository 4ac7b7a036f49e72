#pragma once
#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// "矢量显示设置": the scales of the velocity, acceleration and force vectors and the colours of the
/// vectors, written into the experiment's vector display. The velocity and acceleration colours are
/// stored as soon as they are chosen, and each scale as soon as it has passed its checks.
ui::FormDescription describe_vector_display(Experiment& experiment);

} // namespace mechanics
