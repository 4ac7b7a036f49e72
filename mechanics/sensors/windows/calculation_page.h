#pragma once
// The page "数据计算" of the analysis window: the table picture, the statistic rows "求和", "平均" and
// "均方差", sorting by a column, formula columns ("公式计算"), the picture's layout, colours and font,
// and copying the picture to the clipboard.

#include "mechanics/sensors/drawing/table_picture.h"
#include "mechanics/sensors/logic/analysis_table.h"
#include "mechanics/sensors/logic/table_geometry.h"

#include <QAbstractScrollArea>
#include <QWidget>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace ui {
class ColourSwatch;
}

namespace mechanics::sensors {

class AnalysisWindow;

/// The picture of the table, drawn at 5 px from the corner minus the scroll bars' positions; only the
/// cells in view are drawn.
class TablePictureView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TablePictureView(QWidget* parent = nullptr);

    /// The table (none: the empty picture) measured anew.
    void show_table(const AnalysisTable* table);
    void set_colours(const TableColours& colours);
    void set_font(const base::FontRecord& font);
    TableTexts& texts() { return texts_; }
    const TableGeometry& geometry() const { return geometry_; }
    const TableColours& colours() const { return colours_; }
    /// Where the table's corner lies in the view.
    QPoint table_origin() const;
    /// The view as it shows now.
    QImage picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void update_ranges();

    const AnalysisTable* table_ = nullptr;
    TableGeometry geometry_;
    TableTexts texts_;
    TableColours colours_;
};

class CalculationPage final : public QWidget {
    Q_OBJECT
public:
    explicit CalculationPage(AnalysisWindow& window);

    /// The table picture drawn anew.
    void redraw();
    /// After a finish: the table drawn from its corner.
    void reset_offsets();
    void offer_columns(const QStringList& names);

    // Commands, as the buttons run them.
    void add_statistic(Statistic statistic);
    void sort();
    void add_formula_column();
    void set_layout(TableLayout layout);
    void choose_font();
    void copy_picture();

    TablePictureView& picture() const { return *picture_; }
    QPushButton& sum_button() const { return *sum_; }
    QPushButton& average_button() const { return *average_; }
    QPushButton& deviation_button() const { return *deviation_; }
    QPushButton& formula_button() const { return *formula_; }
    QComboBox& sort_column() const { return *sort_column_; }
    QComboBox& sort_direction() const { return *sort_direction_; }
    QPushButton& sort_button() const { return *sort_; }
    QRadioButton& vertical_button() const { return *vertical_; }
    ui::ColourSwatch& title_colour() const { return *title_colour_; }
    QPushButton& font_button() const { return *font_; }
    QPushButton& copy_button() const { return *copy_; }

private:
    AnalysisWindow& window_;
    TablePictureView* picture_;
    QPushButton* sum_;
    QPushButton* average_;
    QPushButton* deviation_;
    QPushButton* formula_;
    QComboBox* sort_column_;
    QComboBox* sort_direction_;
    QPushButton* sort_;
    QRadioButton* horizontal_;
    QRadioButton* vertical_;
    ui::ColourSwatch* title_colour_;
    ui::ColourSwatch* rule_colour_;
    QPushButton* font_;
    QPushButton* copy_;
};

} // namespace mechanics::sensors
