#pragma once
#include "common/ui/prompts.h"
#include "mechanics/formula/editor/dimension_dialog.h"
#include "mechanics/formula/editor/formula_keys.h"
#include "mechanics/formula/editor/output_settings_dialog.h"
#include "mechanics/formula/typeset/typesetter.h"

#include <QDialog>
#include <QImage>
#include <optional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

namespace mechanics::formula {

class OperatorPalette;

/// "公式编辑器": the user types a formula in the linear language and sees it typeset while typing; OK hands
/// the formula back to the window that opened it, export saves the picture as a bitmap or a metafile.
///
/// One window serves the whole run and keeps its state from one opening to the next: the input, the variable
/// list, the Shift latch, the output settings and the example area. A formula that fails a check leaves the
/// last good picture on screen; nothing is ever reported.
class FormulaEditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormulaEditorWindow(ui::Prompts& prompts, QWidget* parent = nullptr);
    ~FormulaEditorWindow() override;

    // What an opener prepares.
    QPlainTextEdit& input() const { return *input_; }
    void clear_input();
    /// Names that a double-click inserts; with names the variable list takes the templates' place, without
    /// any the templates come back.
    void offer_variables(const QStringList& names);

    /// Shows the editor modally: the accepted formula, as typed (lines joined, blanks kept), or nothing when
    /// the user cancelled.
    std::optional<QString> edit();
    /// The last formula accepted with OK; a cancel leaves it as it was.
    const QString& return_text() const { return return_text_; }

    /// The input's lines joined, up to the first empty line.
    QString joined_input() const;
    /// Checks and typesets the input; false, with the picture left as it was, when it fails a check.
    bool typeset_input();
    bool formula_invalid() const { return formula_invalid_; }
    /// The picture of the input as the editor shows and exports it: picture size in logical pixels, on
    /// the button face, at the given pixel ratio. Null when the input fails a check.
    QImage picture(qreal pixel_ratio = 1.0) const;

    void accept_formula();
    void export_picture();
    void open_output_settings();
    void toggle_example_area();
    const OutputSettings& output_settings() const { return settings_; }
    void set_output_settings(const OutputSettings& settings);

    // The parts, for the keypad's users and for tests.
    QToolButton* key(const QString& hint_or_caption) const;
    bool shift_on() const;
    OperatorPalette& operator_palette() const { return *palette_; }
    OutputSettingsDialog& output_settings_dialog() const { return *settings_dialog_; }
    DimensionDialog& dimension_dialog() const { return *dimension_dialog_; }
    QListWidget& variable_list() const { return *variables_; }
    QStackedWidget& side_panels() const { return *side_; }
    QScrollArea& preview() const { return *preview_; }
    QLabel& example_text() const { return *example_text_; }
    QLabel& example_picture() const { return *example_picture_; }
    QGroupBox& example_area() const { return *example_area_; }
    QPushButton& example_button() const { return *example_button_; }

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* build_keys(std::span<const KeyDefinition> keys, bool captions_above);
    QToolButton* make_key(const KeyDefinition& definition, QWidget* parent);
    void press(const KeyDefinition& definition, QToolButton& button);
    void insert(const Template& insertion);
    void insert_at_caret(const QString& text);
    void grid_key(GridKind kind);
    void hide_example();
    void show_example(const QString& text);
    FormulaFont output_font() const;

    ui::Prompts& prompts_;
    mutable QtFormulaMetrics metrics_; // a cache; declared before the keys, whose pictures it measures
    OutputSettings settings_;
    bool formula_invalid_ = false;
    QString return_text_;

    QPlainTextEdit* input_;
    QScrollArea* preview_;
    QLabel* picture_;
    QStackedWidget* side_;
    QListWidget* variables_;
    QToolButton* shift_ = nullptr;
    QGroupBox* example_area_;
    QLabel* example_picture_;
    QLabel* example_text_;
    QPushButton* example_button_;
    OperatorPalette* palette_;
    OutputSettingsDialog* settings_dialog_;
    DimensionDialog* dimension_dialog_;
};

} // namespace mechanics::formula
