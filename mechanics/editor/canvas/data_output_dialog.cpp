/*
 * Runs a modal list from which the user picks the body for data output, or none. Row 0 means no
 * output, so a body's row is its slot plus one, both when preselecting and when reading the choice
 * back.
 */
#include "mechanics/editor/canvas/data_output_dialog.h"

#include "common/ui/qt_conversions.h"
#include "mechanics/render/draw_context.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mechanics {

std::optional<int> choose_data_output_body(QWidget* parent, const Experiment& e, int preselected) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("data_output_dialog"));
    dialog.setWindowTitle(QStringLiteral("实时数据输出设置"));
    auto* list = new QListWidget(&dialog);
    list->addItem(QStringLiteral("不输出数据"));
    const int bodies = rows_in_use(e.bodies, body_capacity);
    for (int i = 0; i < bodies; ++i) list->addItem(ui::to_qstring(e.bodies[static_cast<std::size_t>(i)].name));
    // With three bodies, −1 selects row 0, slot 1 selects row 2, and a stale slot 5 is clamped to
    // the last body in row 3.
    list->setCurrentRow(std::clamp(preselected + 1, 0, bodies));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click on a row counts as OK.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // A list without a current row reports −1; raising it to 0 first makes that mean no output
    // instead of returning −2.
    return std::max(list->currentRow(), 0) - 1;
}

} // namespace mechanics
