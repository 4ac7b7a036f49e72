#pragma once
#include "common/script/dialect.h"

#include <string>
#include <string_view>
#include <vector>

/// The texts the event-program editor offers, shared by both labs' editors.
namespace script::editor_texts {

/// "判断1:如果(    )则执行", a line of blanks, "结束判断1".
std::vector<std::string> block_template();
/// "循环1:当(     )成立", a line of blanks, "结束循环1".
std::vector<std::string> loop_template();
/// The items of the "数学函数" list.
std::vector<std::string_view> math_functions();
/// The items of the "内部函数" list; the mechanics lab adds its run commands.
std::vector<std::string_view> statements(Dialect dialect);
/// "-系统时钟事件" for program 0, "-动态标签点击事件" for a line note's program.
std::string_view caption_suffix(int program_index);
/// "(程序中第" n "行有误)" for the 0-based failing line.
std::string error_label(int line);

} // namespace script::editor_texts
