#pragma once
#include "common/ui/form_frame/checks.h"
#include "common/ui/form_frame/draft.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <functional>
#include <list>
#include <string>
#include <vector>

class QWidget;

/// A property dialog is described once: its pages and rows, `load` (record to draft), the ordered
/// checks, `store` (draft to record) and its variable rows. `FormDialog` shows it; `submit` runs the
/// same checks and store without a window. tests/common/ui/point_charge_form.cpp is a worked example.
namespace ui {

/// Whether a dialog makes a new object or edits one. Dialogs take it as an argument; nothing guesses
/// it from the editor's state.
enum class FormMode { create, edit };

/// One row of the variable list that a dialog hands back: "变量说明" and "变量名".
struct VariableRow {
    std::string description;
    std::string name;

    friend bool operator==(const VariableRow&, const VariableRow&) = default;
};

inline constexpr const char* variable_description_title = "变量说明";
inline constexpr const char* variable_name_title = "变量名";

/// What buttons and custom panels of a dialog may do while it is open.
class FormEditor {
public:
    virtual ~FormEditor() = default;
    virtual const Draft& draft() const = 0;
    /// Applies `edit` to a copy of the draft and keeps it when it passes (a question answered Yes
    /// passes). A refusal is shown and changes nothing; `focus` then gets the focus. True when kept.
    virtual bool edit(const std::function<Verdict(Draft&)>& edit, const std::string& focus = {}) = 0;
    virtual Prompts& prompts() = 0;
    /// The window that prompts opened by buttons and panels are modal to.
    virtual QWidget* widget() = 0;
};

/// A panel that a dialog draws itself (decade dials, a preview that takes clicks). `create` builds the
/// widget, which changes the draft through the editor; `refresh` shows the draft after every change.
struct CustomRow {
    std::function<QWidget*(FormEditor& editor, QWidget* parent)> create;
    std::function<void(QWidget* widget, const Draft& draft)> refresh;
};

enum class RowKind {
    text,           ///< one line of text
    memo,           ///< several lines, joined by "\n"
    number,         ///< a number as typed; nothing refuses it before OK
    check,          ///< a check box; a flag
    combo,          ///< a drop-down list; the index, −1 for none
    editable_combo, ///< a list whose text may also be typed; the text
    radio,          ///< radio buttons; the index, −1 for none
    slider,         ///< a track bar between `minimum` and `maximum`; the position
    colour,         ///< a colour swatch that opens the colour prompt
    font,           ///< a text shown in a font that opens the font prompt; a font with its colour
    display,        ///< a text the dialog computes; read only
    note,           ///< a fixed text
    button,         ///< runs `action`
    preview,        ///< a picture drawn from the draft
    custom,         ///< a panel of the dialog's own
    group,          ///< `children.front()` in a group box titled `label`
    tabs,           ///< a page control, one child group a page; the key holds the page index
    variables,      ///< the two-column list of the dialog's variables
};

struct Group;

/// One control with its label and unit. Built by the `add_` functions of `Group`, refined by the
/// chainable setters below.
struct Row {
    RowKind kind = RowKind::note;
    std::string key;
    std::string label;
    std::string unit;
    std::vector<std::string> items;
    int minimum = 0;
    int maximum = 0;
    /// Radio buttons side by side instead of one below another.
    bool across = false;
    /// A text field that shows dots for what is typed.
    bool secret = false;
    /// A check box with its text to the left of the box.
    bool text_first = false;
    /// A colour swatch whose prompt starts at the colour last chosen in this dialog, black at first,
    /// instead of at the swatch's own colour.
    bool from_last_colour = false;
    /// Size of a preview, or the two column widths of the variable list.
    QSize size;
    std::function<bool(const Draft&)> visible_if;
    std::function<bool(const Draft&)> enabled_if;
    /// Runs on every change of this row's value, on the draft that holds the new value. A change of a
    /// list, a check box, a radio button or a slider that is refused is shown and undone; a refusal
    /// while a text is typed is not shown, and only the reaction's own changes are dropped, unless
    /// `refused_as_typed` is set.
    std::function<Verdict(Draft&)> reaction;
    /// A text whose reaction's refusals are shown as it is typed: the message comes, the reaction's
    /// own changes stay (a field reset to "0", say) and the focus stays in the field.
    bool refused_as_typed = false;
    std::function<void(FormEditor&)> action;
    std::function<QImage(const Draft&)> image;
    CustomRow custom;
    std::list<Group> children;

    Row& with_unit(std::string text);
    Row& show_when(std::function<bool(const Draft&)> test);
    Row& enable_when(std::function<bool(const Draft&)> test);
    Row& on_change(std::function<Verdict(Draft&)> react);
    Row& refusing_as_typed();
    Row& masked();
    Row& side_by_side();
    Row& label_first();
    Row& from_last_choice();
    /// A page of a `tabs` row.
    Group& add_tab(std::string title);
};

/// Rows under a title: a page, a group box, a page of an inner page control.
struct Group {
    std::string title;
    /// Rows side by side instead of one below another.
    bool across = false;
    std::list<Row> rows;

    Row& add_text(std::string key, std::string label);
    Row& add_memo(std::string key, std::string label);
    Row& add_number(std::string key, std::string label, std::string unit = {});
    Row& add_check(std::string key, std::string label);
    Row& add_combo(std::string key, std::string label, std::vector<std::string> items);
    Row& add_editable_combo(std::string key, std::string label, std::vector<std::string> items);
    Row& add_radio(std::string key, std::string label, std::vector<std::string> items);
    Row& add_slider(std::string key, std::string label, int minimum, int maximum, std::string low_end,
                    std::string high_end);
    Row& add_colour(std::string key, std::string label);
    /// `sample` is the clickable text shown in the chosen font ("选择字体").
    Row& add_font(std::string key, std::string label, std::string sample);
    Row& add_display(std::string key, std::string label);
    Row& add_note(std::string text);
    Row& add_button(std::string caption, std::function<void(FormEditor&)> action);
    Row& add_preview(QSize size, std::function<QImage(const Draft&)> image);
    Row& add_custom(std::string key, CustomRow custom);
    Group& add_group(std::string title, bool across = false);
    /// An inner page control; its pages come from `add_tab`. With a key, the draft holds the page index.
    Row& add_tabs(std::string key = {});
};

/// A property dialog, described once and used with or without its window.
struct FormDescription {
    std::string caption;
    /// The object's picture, drawn above the pages with its top-left corner at `picture_position`.
    std::function<QImage(const Draft&)> picture;
    QPoint picture_position;
    /// The page control. A single page without a title is shown without tabs.
    std::list<Group> pages;
    /// Rows under the page control (the enable and visible check boxes).
    Group below_pages;
    std::string ok_text = "确定";
    std::string cancel_text = "取消";

    /// Reads the record into a fresh draft; called once, when the dialog opens.
    std::function<Draft()> load;
    /// Run in order by OK.
    std::vector<Check> checks;
    /// Writes the draft into the record; called only after every check has passed.
    std::function<void(const Draft&)> store;
    /// Runs when the dialog is cancelled by its button, Esc or the close box: a dialog that changed
    /// the experiment while open (a live slider) puts it back here.
    std::function<void()> on_cancel;
    /// The object's variables, named from the draft's current name.
    std::function<std::vector<VariableRow>(const Draft&)> variable_rows;
    /// A plain message about what was loaded, shown once the window has first appeared; an empty
    /// text shows none.
    std::function<std::string(const Draft&)> opening_message;

    Group& add_page(std::string title);
    /// A page holding the variable list, with its two column widths in pixels.
    Group& add_variable_page(std::string title, int description_width = 80, int name_width = 128);
    Check& add_check(std::string field, std::function<Verdict(Draft&)> test, std::string page = {});
    Check& add_check(Check check);
};

/// The OK of a dialog without its window, as pasting and reading old files need: the checks on
/// `draft`, then `store`. False, with nothing stored, when a check stops it.
bool submit(const FormDescription& form, Draft& draft, Prompts& prompts, QWidget* parent = nullptr);

/// The page title under which `field` lies, searching pages, groups and inner pages; empty when the
/// field is below the pages or unknown.
std::string page_of(const FormDescription& form, std::string_view field);

} // namespace ui
