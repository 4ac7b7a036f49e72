/*
 * Returns fixed texts for the program editor's templates, lists, caption and error label; there is
 * no state, and the string views point to literals, so they stay valid after the call.
 */
#include "common/script/editor_texts.h"

namespace script::editor_texts {

std::vector<std::string> block_template() { return {"判断1:如果(    )则执行", std::string(22, ' '), "结束判断1"}; }

std::vector<std::string> loop_template() { return {"循环1:当(     )成立", std::string(19, ' '), "结束循环1"}; }

std::vector<std::string_view> math_functions() {
    return {"cos()",  "arccos()", "sin()",   "arcsin()", "tan()",  "arctan()", "exp()",
            "fabs()", "log()",    "log10()", "sqrt()",   "pow(,)", "signum()", "random()"};
}

std::vector<std::string_view> statements(Dialect dialect) {
    if (dialect == Dialect::circuit)
        return {"简单发声", "播放声音(相对目录下的声音文件名)", "打开(网址或相对目录下要打开的文件名)", "退出"};
    return {"简单发声",
            "播放声音(相对目录下的声音文件名)",
            "打开(网址或相对目录下要打开的文件名)",
            "重新运行",
            "暂停",
            "停止",
            "退出"};
}

std::string_view caption_suffix(int program_index) {
    // An index other than 0 gets the note suffix, a negative one too.
    return program_index == 0 ? "-系统时钟事件" : "-动态标签点击事件";
}

std::string error_label(int line) { return "(程序中第" + std::to_string(line + 1) + "行有误)"; }

} // namespace script::editor_texts
