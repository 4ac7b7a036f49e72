/*
 * Decides whether an experiment's numbers can be used for indexing and dividing, and trims its
 * tables to the rows in use. check_experiment runs four checks in a fixed order without changing
 * the experiment; the first non-empty text ends the run and is the answer. The checks compare
 * slots with the tables' current sizes, so a link to a late row may pass before
 * cut_tables_at_first_free_slot and fail after it. The cutting works in place and reports nothing.
 */
#include "mechanics/files/file_checks.h"

#include "mechanics/files/field_kind_traits.h"
#include "mechanics/files/sections.h"

#include <cmath>

namespace mechanics::file_io {

namespace {

// Infinity is greater than zero, so only the finiteness test refuses it; NaN fails both tests.
bool positive_finite(double value) { return std::isfinite(value) && value > 0; }

/// Whether `slot` names an element of a table of `size` rows.
bool in_table(long long slot, std::size_t size) { return slot >= 0 && static_cast<std::size_t>(slot) < size; }

// Keeps the rows that leading spans; a used row behind a gap is dropped with the rest.
template <class T>
void cut(std::vector<T>& table) {
    table.resize(leading(table).size());
}

// Slots count from 0 but the user counts from 1, so slot 0 is shown as number 1.
std::string nth(std::string_view what, std::size_t slot) {
    return "第 " + std::to_string(slot + 1) + " 个" + std::string(what);
}

std::string check_settings(const Experiment& e) {
    const Settings& s = e.settings;
    if (!positive_finite(s.canvas.metres_per_pixel)) return "实验的比例尺必须是大于零的数。";
    if (!positive_finite(s.time_step)) return "实验最小扫描时间必须大于零。";
    if (s.steps_per_frame < 1 || s.steps_per_frame > max_steps_per_frame) {
        return "每脉扫描次数必须在1到" + std::to_string(max_steps_per_frame) + "之间。";
    }
    // Both signs pass with the same bound on the magnitude: -10 and 10 are accepted, -11 and 11
    // refused.
    if (s.output_precision < -max_output_digits || s.output_precision > max_output_digits) {
        return "数据输出的有效位数或小数位数必须在1到" + std::to_string(max_output_digits) + "之间。";
    }
    // -1 passes although it names no body; with 3 bodies the range is -1 to 2. The cast keeps the
    // comparison signed, as -1 compared with an unsigned size would become a huge number and be
    // refused.
    if (s.data_output_object < -1 || s.data_output_object >= static_cast<int>(e.bodies.size())) {
        return "实时数据输出的运动对象不存在。";
    }
    return {};
}

std::string check_bodies(const Experiment& e) {
    for (std::size_t slot = 0; slot < e.bodies.size(); ++slot) {
        const Body& body = e.bodies[slot];
        // Only a slider's support_slot is tested, and only for its range; on other kinds the field
        // may hold anything.
        if (body.kind == BodyKind::slider && !in_table(body.support_slot, e.bodies.size())) {
            return nth("运动对象", slot) + "（滑块）所在的平板或斜面不存在。";
        }
    }
    return {};
}

std::string check_links(const Experiment& e) {
    std::string problem;
    // The lambda cannot return from check_links, so a failure travels out in problem. Once that is
    // set, the loop condition lets the remaining rows and tables pass untested, which keeps the
    // first bad row's message.
    for_each_field_table(
        [&](const auto& table) {
            using Row = RowOf<decltype(table)>;
            for (std::size_t slot = 0; slot < table.size() && problem.empty(); ++slot) {
                // The columns are pointers to members, so one loop serves a kind however many body
                // links its rows have.
                for (const auto column : FieldKind<Row>::body_columns) {
                    if (!in_table(slot_of(table[slot].*column), e.bodies.size())) {
                        problem = std::string(kind_info(FieldKind<Row>::code).word) + "“" + table[slot].name +
                                  "”所连接的运动对象不存在。";
                    }
                }
            }
        },
        e.fields);
    if (!problem.empty()) return problem;
    for (const HangingString& string : e.fields.hanging_strings) {
        const HangingStringWraps& wraps = string.wraps;
        // The count must be tested before the loop, which uses it as the limit for indexing
        // wrap_nails. Entries from wrap_count on are not looked at.
        if (wraps.wrap_count < 0 || wraps.wrap_count > max_string_wraps)
            return "细绳“" + string.name + "”的缠绕记录无效。";
        for (int i = 0; i < wraps.wrap_count; ++i) {
            if (!in_table(wraps.wrap_nails[static_cast<std::size_t>(i)], e.nails.size())) {
                return "细绳“" + string.name + "”缠绕的钉子不存在。";
            }
        }
    }
    for (const ConnectingString& string : e.fields.connecting_strings) {
        const PulleyRoute& route = string.route;
        // As with the wraps, the count is bounded before it steers the indexing of pulleys.
        if (route.pulley_count < 0 || route.pulley_count > pulley_capacity)
            return "细绳“" + string.name + "”的滑轮记录无效。";
        for (int i = 0; i < route.pulley_count; ++i) {
            if (!in_table(route.pulleys[static_cast<std::size_t>(i)], e.pulleys.size())) {
                return "细绳“" + string.name + "”经过的滑轮不存在。";
            }
        }
    }
    return {};
}

std::string check_tables(const Experiment& e) {
    for (int i = 0; i < e.variables.count(); ++i) {
        // A nameless variable would hide every later one from the lookups by name.
        if (e.variables[i].name.empty()) return nth("变量", static_cast<std::size_t>(i)) + "没有名称。";
    }
    for (const FunctionGraph& graph : e.function_graphs) {
        if (graph.picture_width < 0 || graph.picture_width > max_graph_picture_side || graph.picture_height < 0 ||
            graph.picture_height > max_graph_picture_side) {
            return "函数图像的大小无效。";
        }
    }
    if (e.display_entries.size() > static_cast<std::size_t>(display_entry_capacity)) return "实验中的对象太多。";
    if (e.recording.data_sources.size() > static_cast<std::size_t>(max_data_sources)) return "数据源太多。";
    return {};
}

} // namespace

std::string check_experiment(const Experiment& e) {
    // The four functions share one signature, so the braces make a list of function pointers.
    for (const auto& check : {check_settings, check_bodies, check_links, check_tables}) {
        if (std::string problem = check(e); !problem.empty()) return problem;
    }
    return {};
}

void cut_tables_at_first_free_slot(Experiment& e) {
    cut(e.bodies);
    cut(e.aux_points);
    cut(e.measurements);
    cut(e.line_notes);
    cut(e.paragraph_notes);
    cut(e.nails);
    cut(e.pulleys);
    cut(e.function_graphs);
    for_each_field_table([](auto& table) { cut(table); }, e.fields);
    // A data source counts as free when its kind is empty. With the kinds "a", "b", "", "c" the
    // distance is 2, so "c" goes too; with no empty kind find_if gives the end and the size stays.
    auto& sources = e.recording.data_sources;
    sources.resize(static_cast<std::size_t>(
        std::find_if(sources.begin(), sources.end(), [](const DataSource& s) { return s.kind.empty(); }) -
        sources.begin()));
}

} // namespace mechanics::file_io
