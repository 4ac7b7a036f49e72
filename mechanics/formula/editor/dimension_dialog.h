#pragma once
#include "common/ui/prompts.h"
#include <QDialog>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mechanics::formula {

enum class GridKind { matrix, determinant };

/// "矩阵和行列式的填写": a grid of rows × columns cells whose entries, confirmed, become the elements of the
/// matrix or determinant, row by row.
class EntryGridDialog : public QDialog {
    Q_OBJECT
public:
    explicit EntryGridDialog(QWidget* parent = nullptr);

    void prepare(const QString& caption, int rows, int columns);
    /// The entries as the element list of the language: ";" between elements and between rows.
    QString element_list() const;
    void clear_cells();
    QTableWidget* grid() const { return grid_; }

private:
    QGroupBox* group_;
    QTableWidget* grid_;
};

/// "维数": asks the rows and columns of a new matrix or determinant, once the editor's key has inserted
/// "matrix()" or "range()", and completes the text between the brackets at the caret.
class DimensionDialog : public QDialog {
    Q_OBJECT
public:
    using Inserter = std::function<void(const QString&)>;

    DimensionDialog(ui::Prompts& prompts, Inserter insert, QWidget* parent = nullptr);

    /// The captions of a matrix or a determinant.
    void prepare(GridKind kind);
    /// The checks of "确定" in order, then the insertion by the chosen mode.
    bool confirm();
    void cancel();

    QLineEdit* rows_edit() const { return rows_; }
    QLineEdit* columns_edit() const { return columns_; }
    QRadioButton* simple_mode() const { return simple_; }
    QRadioButton* full_mode() const { return full_; }
    EntryGridDialog& entry_grid() const { return *entry_grid_; }

private:
    ui::Prompts& prompts_;
    Inserter insert_;
    QGroupBox* dimensions_;
    QRadioButton* simple_;
    QRadioButton* full_;
    QLineEdit* rows_;
    QLineEdit* columns_;
    EntryGridDialog* entry_grid_;
};

} // namespace mechanics::formula
