#pragma once
// "数据源设置": the data sources of the recording table, added from one of four tabs (a variable, a
// collector channel read as a sensor kind, the user's own typing, an expression over the other sources)
// and deleted from the list. Every addition and deletion lands in the edited list at once; "确定" and
// "取消" only close, and the analysis window takes the list either way.

#include "common/script/variable_table.h"
#include "common/ui/prompts.h"
#include "mechanics/model/recording.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace mechanics::formula {
class FormulaEditorWindow;
}

namespace mechanics::sensors {

class DataSourceDialog final : public QDialog {
    Q_OBJECT
public:
    DataSourceDialog(std::vector<DataSource>& sources, const script::VariableTable& variables, ui::Prompts& prompts,
                     std::function<formula::FormulaEditorWindow&()> formula_editor, QWidget* parent = nullptr);

    /// "添加数据源" from the tab shown; false when a check refused it.
    bool add_source();
    /// "删除数据源" of the selected list row.
    void delete_source();
    /// "设置表达式": the formula editor over the sources' names.
    void set_expression();

    QTabWidget& tabs() const { return *tabs_; }
    /// The name edits of the tabs "变量", "传感器", "自定义" and "表达式".
    QLineEdit& name_edit(int tab) const { return *names_[static_cast<std::size_t>(tab)]; }
    QTableWidget& variable_grid() const { return *variable_grid_; }
    QComboBox& channel_list() const { return *channel_; }
    QComboBox& kind_list() const { return *kind_; }
    QTableWidget& source_list() const { return *source_list_; }
    QPushButton& add_button() const { return *add_; }
    QPushButton& ok_button() const { return *ok_; }
    QPushButton& cancel_button() const { return *cancel_; }

private:
    void refresh();

    std::vector<DataSource>& sources_;
    const script::VariableTable& variables_;
    ui::Prompts& prompts_;
    std::function<formula::FormulaEditorWindow&()> formula_editor_;
    QTabWidget* tabs_;
    std::array<QLineEdit*, 4> names_{};
    QTableWidget* variable_grid_;
    QComboBox* channel_;
    QComboBox* kind_;
    QPushButton* expression_button_;
    QLabel* expression_;
    QTableWidget* source_list_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace mechanics::sensors
