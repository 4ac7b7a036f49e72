#include "common/script/compiled_program.h"

#include "common/base/gb18030.h"
#include "common/script/text.h"

#include <algorithm>
#include <array>

namespace script {

namespace {

constexpr std::string_view word_end = "结束";

struct Keyword {
    std::string_view word;
    Statement::Kind kind;
};

// Tested in this order as prefixes of the line with its blanks removed; the first match decides.
constexpr std::array<Keyword, 14> keywords{{
    {"判断", Statement::Kind::block_header},
    {"循环", Statement::Kind::loop_header},
    {"结束判断", Statement::Kind::block_end},
    {"结束循环", Statement::Kind::loop_end},
    {"//", Statement::Kind::comment},
    {"注释", Statement::Kind::comment},
    {"播放声音", Statement::Kind::play_sound},
    {"打开", Statement::Kind::open},
    {"闪照", Statement::Kind::strobe},
    {"简单发声", Statement::Kind::beep},
    {"暂停", Statement::Kind::pause},
    {"停止", Statement::Kind::stop},
    {"重新运行", Statement::Kind::restart},
    {"退出", Statement::Kind::exit},
}};

Statement invalid(int code) {
    Statement statement;
    statement.kind = Statement::Kind::invalid;
    statement.error_code = code;
    return statement;
}

/// The keyword a stripped line begins with, and its length; assignment when none.
std::pair<Statement::Kind, std::size_t> classify(std::string_view line, Dialect dialect) {
    for (const Keyword& keyword : keywords) {
        if (keyword.kind == Statement::Kind::strobe && dialect != Dialect::mechanics) continue;
        if (line.starts_with(keyword.word)) return {keyword.kind, keyword.word.size()};
    }
    return {line.empty() ? Statement::Kind::empty : Statement::Kind::assignment, 0};
}

Statement parse_header(std::string_view line, Statement::Kind kind, Dialect dialect) {
    const int code = kind == Statement::Kind::block_header ? error_block_condition : error_loop_condition;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return invalid(code);
    const std::size_t open = line.find('(', colon);
    const std::size_t close = line.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return invalid(code);
    Statement statement;
    statement.kind = kind;
    statement.condition = Condition::parse(line.substr(open + 1, close - open - 1), dialect);
    return statement;
}

/// The text between the "(" right after the keyword and the first ")".
Statement parse_argument(std::string_view line, std::size_t keyword_length, Statement::Kind kind) {
    const std::string_view rest = line.substr(keyword_length);
    const std::size_t close = rest.find(')');
    if (!rest.starts_with('(') || close == std::string_view::npos || close == 1) return invalid(error_statement);
    Statement statement;
    statement.kind = kind;
    statement.argument = std::string(rest.substr(1, close - 1));
    return statement;
}

std::string_view label_of(std::string_view line) { return line.substr(0, line.find(':')); }

/// An end line names exactly the block of `marker` when nothing but a comment follows the marker.
bool names_exactly(std::string_view line, std::string_view marker) {
    if (!line.starts_with(marker)) return false;
    const std::string_view rest = trim(line.substr(marker.size()));
    return rest.empty() || rest.starts_with("//");
}

/// The first line from `from` downwards that is the end line `marker`: one that names exactly
/// that label, else (as older programs may rely on) the first that begins with it.
int find_end_line(const std::vector<std::string>& lines, int from, std::string_view marker) {
    const int count = static_cast<int>(lines.size());
    for (int i = from; i < count; ++i)
        if (names_exactly(lines[static_cast<std::size_t>(i)], marker)) return i;
    for (int i = from; i < count; ++i)
        if (lines[static_cast<std::size_t>(i)].starts_with(marker)) return i;
    return -1;
}

/// The nearest header above `from` whose label is `key`, else the nearest line beginning with it.
int find_loop_header(const std::vector<std::string>& lines, int from, std::string_view key) {
    for (int i = from; i >= 0; --i)
        if (label_of(lines[static_cast<std::size_t>(i)]) == key) return i;
    for (int i = from; i >= 0; --i)
        if (lines[static_cast<std::size_t>(i)].starts_with(key)) return i;
    return -1;
}

} // namespace

CompiledProgram compile_program(const Program& program, Dialect dialect) {
    const std::size_t count = std::min<std::size_t>(program.lines.size(), Program::max_lines);
    // Jump searches compare lines with blanks removed and white space trimmed, so indented
    // headers and end lines are found like any other.
    std::vector<std::string> stripped(count), matched(count);
    for (std::size_t i = 0; i < count; ++i) {
        stripped[i] = remove_blanks(program.lines[i]);
        matched[i] = std::string(trim(stripped[i]));
    }

    CompiledProgram compiled;
    compiled.statements.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = stripped[i];
        const auto [kind, keyword_length] = classify(line, dialect);
        const int index = static_cast<int>(i);
        if (kind != Statement::Kind::comment &&
            base::gbk_length(program.lines[i]) > static_cast<std::size_t>(max_line_length)) {
            const bool header = kind == Statement::Kind::block_header || kind == Statement::Kind::loop_header;
            compiled.statements.push_back(invalid(!header                                 ? error_statement
                                                  : kind == Statement::Kind::block_header ? error_block_condition
                                                                                          : error_loop_condition));
            continue;
        }
        Statement statement;
        switch (kind) {
        case Statement::Kind::block_header:
        case Statement::Kind::loop_header:
            statement = parse_header(line, kind, dialect);
            if (statement.kind == kind)
                statement.jump = find_end_line(matched, index, std::string(word_end) + std::string(label_of(line)));
            if (statement.jump >= 0) ++statement.jump;
            break;
        case Statement::Kind::loop_end:
            statement.kind = kind;
            statement.jump = find_loop_header(matched, index, std::string_view(matched[i]).substr(word_end.size()));
            break;
        case Statement::Kind::play_sound:
        case Statement::Kind::open:
        case Statement::Kind::strobe: statement = parse_argument(line, keyword_length, kind); break;
        case Statement::Kind::assignment:
            statement.kind = kind;
            statement.assignment = Assignment::parse(line, dialect);
            break;
        default: statement.kind = kind;
        }
        compiled.statements.push_back(std::move(statement));
    }
    if (program.lines.size() > count) compiled.statements.push_back(invalid(error_statement));
    return compiled;
}

} // namespace script
