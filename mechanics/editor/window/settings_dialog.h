#pragma once
// "实验设置": the force switches, the coordinate display, the physical constants, the output precision
// and the run settings of an experiment. Nothing is stored until every check has passed; a constant
// whose text was not touched keeps its exact value, though it is shown with four digits.

#include "common/ui/form_frame/form_description.h"
#include "mechanics/model/experiment.h"

namespace mechanics {

/// The dialog over `experiment`'s settings. `open_vectors` opens "矢量显示设置" from its button.
ui::FormDescription describe_experiment_settings(Experiment& experiment,
                                                 std::function<void(ui::FormEditor&)> open_vectors);

/// A constant as the dialog shows it: four significant digits, in exponent form below 1e-4 and from
/// 1e4 on ("9.8", "6.672e-11", "9e+09").
std::string constant_text(double value);

inline constexpr const char* time_step_help =
    "这是一个十分重要的参数。它的设定直接关系到实验的精度和动画演示的速度。实验室将以实验最小扫描时间为计算步长，逐步"
    "计算实验的状态，并对计算出的状态进行演示。从理论上讲，实验最小扫描时间越小，实验的精度可能越高；但同时会耗费大量的"
    "计算时间，演示的速度也会变慢。在研究宏观世界中，实验最小扫描时间可以设定的大一些，而研究微观世界时，应设定的非常小"
    "。例如在自由落体实验中设定为0.001秒左右；在地球人造卫星实验中设定为1.0秒左右就可以了。而在电场对电子的加速与偏转的"
    "实验中应设定为1e-"
    "12秒左右。在具体制作过程中，可以试着找一个比较合适的数值。比如说，你觉得实验运行得太快了，你就可以"
    "试着减小这个参数，同时仿真的精度也高了；如果你觉得实验运行太慢了，你就可以试着增大这个参数。";
inline constexpr const char* substeps_help = "每脉扫描次数是指在一次封闭的计算中，连续计算实验最小扫描时间的次数。例如"
                                             "：实验最小扫描时间 是0.001秒，每脉扫描时间是"
                                             "100，则在演示中以0.1秒实验时间为单位进行刷新；一般设定为100比较合适。";
inline constexpr const char* pause_help =
    "如果把它设置成一个非零的值，软件将每隔等于此值的时间暂停一次，以便于分析和研究实验现象和数据。";

} // namespace mechanics
