/*
 * Builds the tree that describes a dialog and runs its OK without a window. Pages are groups,
 * groups hold rows, and rows of some kinds hold child groups again; the `add_` functions append a
 * node and hand back a reference to it, which the setters refine and return for chaining. `submit`
 * passes a draft through the ordered checks and then to `store`, while `page_of` walks the same
 * tree to find the page that contains a field.
 */
#include "common/ui/form_frame/form_description.h"

namespace ui {

namespace {

// The returned reference stays valid while more rows are added, because `rows` is a std::list and
// its elements do not move. Callers may therefore keep a row and refine it later.
Row& add_row(Group& group, RowKind kind, std::string key, std::string label) {
    Row& row = group.rows.emplace_back();
    row.kind = kind;
    row.key = std::move(key);
    row.label = std::move(label);
    return row;
}

bool group_holds(const Group& group, std::string_view field);

bool row_holds(const Row& row, std::string_view field) {
    // Rows without a key, such as notes and buttons, must not match a search for an empty field.
    // The key of a `tabs` row holds a page index and does not count as a field, but the pages
    // below it are still searched.
    if (!row.key.empty() && row.key == field && row.kind != RowKind::tabs) return true;
    for (const Group& child : row.children)
        if (group_holds(child, field)) return true;
    return false;
}

bool group_holds(const Group& group, std::string_view field) {
    for (const Row& row : group.rows)
        if (row_holds(row, field)) return true;
    return false;
}

} // namespace

Row& Row::with_unit(std::string text) {
    unit = std::move(text);
    return *this;
}
// The row keeps one test, so a second call replaces the first; two conditions have to be combined
// in one function. The same goes for `enable_when` and `on_change`.
Row& Row::show_when(std::function<bool(const Draft&)> test) {
    visible_if = std::move(test);
    return *this;
}
Row& Row::enable_when(std::function<bool(const Draft&)> test) {
    enabled_if = std::move(test);
    return *this;
}
Row& Row::on_change(std::function<Verdict(Draft&)> react) {
    reaction = std::move(react);
    return *this;
}
Row& Row::refusing_as_typed() {
    refused_as_typed = true;
    return *this;
}
Row& Row::masked() {
    secret = true;
    return *this;
}
Row& Row::side_by_side() {
    across = true;
    return *this;
}
Row& Row::label_first() {
    text_first = true;
    return *this;
}
Row& Row::from_last_choice() {
    from_last_colour = true;
    return *this;
}
// Returns the new page instead of the row, so setters meant for the `tabs` row must be chained
// before this call.
Group& Row::add_tab(std::string title) {
    Group& tab = children.emplace_back();
    tab.title = std::move(title);
    return tab;
}

Row& Group::add_text(std::string key, std::string label) {
    return add_row(*this, RowKind::text, std::move(key), std::move(label));
}
Row& Group::add_memo(std::string key, std::string label) {
    return add_row(*this, RowKind::memo, std::move(key), std::move(label));
}
Row& Group::add_number(std::string key, std::string label, std::string unit) {
    return add_row(*this, RowKind::number, std::move(key), std::move(label)).with_unit(std::move(unit));
}
Row& Group::add_check(std::string key, std::string label) {
    return add_row(*this, RowKind::check, std::move(key), std::move(label));
}
Row& Group::add_combo(std::string key, std::string label, std::vector<std::string> items) {
    Row& row = add_row(*this, RowKind::combo, std::move(key), std::move(label));
    row.items = std::move(items);
    return row;
}
Row& Group::add_editable_combo(std::string key, std::string label, std::vector<std::string> items) {
    Row& row = add_row(*this, RowKind::editable_combo, std::move(key), std::move(label));
    row.items = std::move(items);
    return row;
}
Row& Group::add_radio(std::string key, std::string label, std::vector<std::string> items) {
    Row& row = add_row(*this, RowKind::radio, std::move(key), std::move(label));
    row.items = std::move(items);
    return row;
}
Row& Group::add_slider(std::string key, std::string label, int minimum, int maximum, std::string low_end,
                       std::string high_end) {
    Row& row = add_row(*this, RowKind::slider, std::move(key), std::move(label));
    row.minimum = minimum;
    row.maximum = maximum;
    // The order matters: the first item is the text of the minimum end, the second that of the
    // maximum end.
    row.items = {std::move(low_end), std::move(high_end)};
    return row;
}
Row& Group::add_colour(std::string key, std::string label) {
    return add_row(*this, RowKind::colour, std::move(key), std::move(label));
}
Row& Group::add_font(std::string key, std::string label, std::string sample) {
    Row& row = add_row(*this, RowKind::font, std::move(key), std::move(label));
    row.items = {std::move(sample)};
    return row;
}
Row& Group::add_display(std::string key, std::string label) {
    return add_row(*this, RowKind::display, std::move(key), std::move(label));
}
Row& Group::add_note(std::string text) { return add_row(*this, RowKind::note, {}, std::move(text)); }
Row& Group::add_button(std::string caption, std::function<void(FormEditor&)> action) {
    Row& row = add_row(*this, RowKind::button, {}, std::move(caption));
    row.action = std::move(action);
    return row;
}
Row& Group::add_preview(QSize size, std::function<QImage(const Draft&)> image) {
    Row& row = add_row(*this, RowKind::preview, {}, {});
    row.size = size;
    row.image = std::move(image);
    return row;
}
Row& Group::add_custom(std::string key, CustomRow custom) {
    Row& row = add_row(*this, RowKind::custom, std::move(key), {});
    row.custom = std::move(custom);
    return row;
}
Group& Group::add_group(std::string title, bool across) {
    // `title` is copied here, not moved, because the child group takes it two lines below.
    Row& row = add_row(*this, RowKind::group, {}, title);
    Group& group = row.children.emplace_back();
    group.title = std::move(title);
    group.across = across;
    return group;
}
Row& Group::add_tabs(std::string key) { return add_row(*this, RowKind::tabs, std::move(key), {}); }

Group& FormDescription::add_page(std::string title) {
    Group& page = pages.emplace_back();
    page.title = std::move(title);
    return page;
}

Group& FormDescription::add_variable_page(std::string title, int description_width, int name_width) {
    Group& page = add_page(std::move(title));
    Row& row = add_row(page, RowKind::variables, {}, {});
    // The size is only a carrier for two column widths: the defaults give QSize(80, 128), meaning
    // 80 for the description column and 128 for the name column, not a height.
    row.size = QSize(description_width, name_width);
    return page;
}

Check& FormDescription::add_check(std::string field, std::function<Verdict(Draft&)> test, std::string page) {
    // Checks run in the order they were added. They live in a std::vector, so the returned
    // reference may dangle after the next `add_check`; use it at once. The braces follow the
    // member order of `Check`, with the page before the test.
    return checks.emplace_back(Check{std::move(field), std::move(page), std::move(test)});
}

Check& FormDescription::add_check(Check check) { return checks.emplace_back(std::move(check)); }

bool submit(const FormDescription& form, Draft& draft, Prompts& prompts, QWidget* parent) {
    // A returned `Refusal` means that a check stopped. Changes the checks made to `draft` remain
    // in it even then.
    if (run_checks(form.checks, draft, prompts, parent)) return false;
    if (form.store) form.store(draft);
    return true;
}

// A field on an inner page yields the title of the outer page around it. If two pages hold the
// same key, the first one wins.
std::string page_of(const FormDescription& form, std::string_view field) {
    for (const Group& page : form.pages)
        if (group_holds(page, field)) return page.title;
    return {};
}

} // namespace ui
