/*
 * Pairs each example's file name with the function that builds it and returns the table as a
 * read-only span. No experiment is built here: that happens when a caller runs an entry's function
 * pointer.
 */
#include "examples/mechanics/catalogue.h"

#include <array>

namespace examples {

std::span<const MechanicsExample> mechanics_examples() {
    static constexpr std::array examples{
        MechanicsExample{"平抛运动与频闪照片.exp", projectile},
        MechanicsExample{"单摆与钉子.exp", pendulum_and_nail},
        MechanicsExample{"弹簧振子的x-t图像.exp", spring_oscillator},
        MechanicsExample{"定滑轮连接体.exp", pulley},
        MechanicsExample{"斜面上的滑块.exp", incline},
        MechanicsExample{"木板上的滑块.exp", block_on_plank},
        MechanicsExample{"两球的弹性碰撞.exp", collision},
        MechanicsExample{"竖直圆轨道.exp", loop_track},
        MechanicsExample{"卫星绕地球运动.exp", orbit},
        MechanicsExample{"速度选择器.exp", velocity_selector},
        MechanicsExample{"等量异种电荷的电场.exp", dipole},
        MechanicsExample{"程序按钮推小球.exp", push_buttons},
    };
    // The span only points at the array, so the array has to be static to outlive this call.
    return examples;
}

} // namespace examples
