/*
 * Supplies the parts from which the property dialogs are put together. Numbers travel as text in a
 * draft: real_text writes them, real_field checks them, and number_of or number_or_shown reads
 * them back once checked. The appearance functions copy a display entry into the draft and back
 * under fixed keys, which a dialog's rows must use to take part. The rest builds pages and small
 * pictures and reads names from the experiment.
 */
#include "mechanics/dialogs/frame/form_parts.h"

#include "common/base/number_text.h"
#include "mechanics/model/kinds.h"

#include <QPainter>
#include <algorithm>
#include <charconv>

namespace mechanics {

std::string real_text(double value) { return base::format_number(value); }

// The shortest form of a double takes at most 24 characters, so the buffer always suffices.
// to_chars writes no terminating zero, hence the string is made from the range.
std::string exact_text(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Unreadable text gives 0, which cannot be told from a typed 0; that is why a number check must
// come first.
double number_of(const ui::Draft& draft, std::string_view key) { return draft.number(key).value_or(0.0); }

// The comparison is between texts. One third is shown as 0.333333333333333, which reads back as a
// different double; as long as that text stands, the stored value itself is returned.
double number_or_shown(const ui::Draft& draft, std::string_view key, double shown) {
    return draft.text(key) == real_text(shown) ? shown : number_of(draft, key);
}

ui::Check real_field(std::string key, const char* suffix, ui::Presentation presentation) {
    return ui::number_field(std::move(key), suffix, physical_page, presentation);
}

ui::Check name_given(std::string message, ui::Presentation presentation) {
    return {"name", physical_page, [message = std::move(message), presentation](ui::Draft& draft) {
                return draft.text("name").empty() ? ui::Verdict::refuse(message, presentation) : ui::Verdict::pass();
            }};
}

// The entries are held by reference and searched when the check runs, so the vector must outlive
// the form. On creation the first match must be the last entry: with "a", "b" and a new "a",
// typing "a" finds the first entry and is refused, while "c" passes. On an edit the object's own
// name passes even if another entry bears it.
ui::Check name_free_among_entries(const std::vector<DisplayEntry>& entries, std::string own_name, ui::FormMode mode) {
    return {"name", physical_page, [&entries, own_name = std::move(own_name), mode](ui::Draft& draft) {
                const std::string& typed = draft.text("name");
                const auto first = std::find_if(entries.begin(), entries.end(),
                                                [&](const DisplayEntry& entry) { return entry.name == typed; });
                if (first == entries.end()) return ui::Verdict::pass();
                // A new object's own entry is the last one; an earlier entry of that name is another object.
                const bool own = mode == ui::FormMode::create ? first + 1 == entries.end() : typed == own_name;
                return own ? ui::Verdict::pass() : ui::Verdict::refuse(name_taken_message);
            }};
}

// All three colours and styles go into the draft, even when a dialog shows rows for only one. The
// store writes all three back, so a key left unset here would overwrite the entry's value. Index 0
// of the arrays belongs to the key ending in 1.
void load_appearance(ui::Draft& draft, const DisplayEntry& entry, bool inverted_size) {
    draft.set_flag("enable", entry.enable != 0);
    draft.set_flag("visible", entry.visible != 0);
    for (int i = 0; i < 3; ++i) {
        const auto n = static_cast<std::size_t>(i);
        draft.set_colour("colour" + std::to_string(i + 1), entry.colours[n]);
        draft.set_index("style" + std::to_string(i + 1), entry.styles[n]);
    }
    // The inversion undoes itself: a size of 5 is shown as 15, and storing 15 gives 5 again.
    draft.set_index("size", inverted_size ? 20 - entry.size : entry.size);
}

// Any nonzero flag loads as set and is stored as 1.
void store_appearance(DisplayEntry& entry, const ui::Draft& draft, bool inverted_size) {
    entry.enable = draft.flag("enable") ? 1 : 0;
    entry.visible = draft.flag("visible") ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        const auto n = static_cast<std::size_t>(i);
        entry.colours[n] = draft.colour("colour" + std::to_string(i + 1));
        entry.styles[n] = draft.index("style" + std::to_string(i + 1));
    }
    const int size = draft.index("size");
    entry.size = inverted_size ? 20 - size : size;
}

void add_enable_visible(ui::FormDescription& form) {
    form.below_pages.across = true;
    form.below_pages.add_check("enable", "有效(enable)");
    form.below_pages.add_check("visible", "可见(visible)");
}

void add_help_page(ui::FormDescription& form, std::vector<std::string> lines, std::string formula) {
    ui::Group& help = form.add_page(help_page);
    std::string text;
    // The newline goes before a line, and only once there is text, so none trails at the end.
    // Empty lines at the start of the list therefore vanish, while later ones are kept.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    help.add_note(std::move(text));
    if (!formula.empty()) help.add_note(std::move(formula));
}

// The preview has no height and an empty image; only its width counts in the layout.
void keep_width(ui::Group& group, int width) {
    group.add_preview(QSize(width, 0), [](const ui::Draft&) { return QImage(); });
}

QImage sample_arrow(base::Colour colour, base::Colour background, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(background.red(), background.green(), background.blue()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor qt_colour(colour.red(), colour.green(), colour.blue());
    const double middle = size.height() / 2.0;
    // The head is 10 px long but at most a quarter of the width: 60 px gives 10, 24 px gives 6.
    // The shaft runs 2 px into the head, so no gap shows between them.
    const double head = std::min(10.0, size.width() / 4.0);
    painter.setPen(QPen(qt_colour, 2));
    painter.drawLine(QPointF(2, middle), QPointF(size.width() - head, middle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(qt_colour);
    const QPointF tip[] = {
        {size.width() - 2.0, middle}, {size.width() - 2 - head, middle - 5}, {size.width() - 2 - head, middle + 5}};
    painter.drawPolygon(tip, 3);
    return image;
}

// Pages are found by their caption, so the caption constants also serve as keys.
ui::Group& page(ui::FormDescription& form, std::string_view title) {
    return *std::find_if(form.pages.begin(), form.pages.end(), [&](const ui::Group& g) { return g.title == title; });
}

std::vector<ui::VariableRow> kind_variable_rows(KindCode kind, std::string_view name, bool circle) {
    const KindInfo& info = kind_info(kind);
    std::vector<ui::VariableRow> rows;
    // A property with suffix "x" of an object named "A" is listed as "A.x".
    for (const BoundProperty& property : circle ? info.circle_properties : info.properties)
        rows.push_back({std::string(property.description), std::string(name) + "." + std::string(property.suffix)});
    return rows;
}

std::vector<std::string> listed_bodies(const Experiment& experiment) {
    std::vector<std::string> names;
    for (const Body& body : experiment.bodies) {
        // The loop stops at the first unused slot instead of skipping it, which keeps list index
        // and slot equal. Masses of 2, 0 and 3 give one name.
        if (names.size() >= static_cast<std::size_t>(body_capacity) || body.mass == 0 || is_free_slot(body)) break;
        names.push_back(body.name);
    }
    return names;
}

// A slot outside the table gives an empty string; whether the slot is in use is not tested.
std::string body_name(const Experiment& experiment, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= experiment.bodies.size()) return {};
    return experiment.bodies[static_cast<std::size_t>(slot)].name;
}

} // namespace mechanics
