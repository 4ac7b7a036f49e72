#pragma once
#include "common/ui/form_frame/form_description.h"

#include <QDialog>
#include <memory>
#include <string_view>

class QPushButton;
class QTabWidget;

namespace ui {

struct FormBinding;
class PictureBand;

/// The window of a property dialog: the description's rows as Qt widgets over a draft loaded once,
/// when the dialog is made. Nothing is checked while the user types. OK runs the checks in order;
/// the first refusal is shown, its page comes up, its field takes the focus and every typed value
/// stays; when all pass, `store` runs and the dialog closes. Cancel, Esc and the close box store
/// nothing.
class FormDialog : public QDialog, public FormEditor {
    Q_OBJECT
public:
    FormDialog(FormDescription form, Prompts& prompts, QWidget* parent = nullptr);
    ~FormDialog() override;

    const Draft& draft() const override { return draft_; }
    bool edit(const std::function<Verdict(Draft&)>& edit, const std::string& focus = {}) override;
    Prompts& prompts() override { return prompts_; }
    QWidget* widget() override { return this; }

    /// The variable rows named from the current draft, as the caller takes them after OK.
    std::vector<VariableRow> variable_rows() const;

    /// The control of `key`; null for an unknown key.
    QWidget* field(std::string_view key) const;
    /// The page control, null for a dialog of one untitled page.
    QTabWidget* page_control() const { return pages_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

    /// Cancel, Esc and the close box all end here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void press_ok();
    void row_changed(const Row& row, const Draft::Value& value);
    void refresh();
    void reveal(const std::string& field, const std::string& page);

    FormDescription form_;
    Prompts& prompts_;
    Draft draft_;
    std::vector<std::unique_ptr<FormBinding>> bindings_;
    QTabWidget* pages_ = nullptr;
    PictureBand* picture_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool refreshing_ = false;
    bool shown_before_ = false;
};

} // namespace ui
