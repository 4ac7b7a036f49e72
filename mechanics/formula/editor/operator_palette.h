#pragma once
#include "mechanics/formula/editor/formula_keys.h"
#include "mechanics/formula/typeset/formula_metrics.h"

#include <QWidget>
#include <map>

class QToolButton;

namespace mechanics::formula {

/// The pop-up of small buttons that insert operators, symbols and templates: one panel per key that opens
/// it, the panel shown just below that key. A button inserts its text and closes the palette.
class OperatorPalette : public QWidget {
    Q_OBJECT
public:
    explicit OperatorPalette(QWidget* parent = nullptr);

    /// Shows `panel` with its top-left corner at `where` (screen coordinates).
    void pop_up(PalettePanel panel, const QPoint& where);
    PalettePanel shown_panel() const { return shown_; }
    /// The button with this hint (or caption) on the panel shown; for tests and the keypad's own use.
    QToolButton* button(const QString& hint_or_caption) const;

signals:
    void insert_requested(const mechanics::formula::Template& insertion);

private:
    QtFormulaMetrics metrics_;
    std::map<PalettePanel, QWidget*> panels_;
    PalettePanel shown_ = PalettePanel::multiply;
};

} // namespace mechanics::formula
