#include "common/ui/variable_list.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ui {

QPushButton* command_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(object_name));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* named_line_edit(const char* object_name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(object_name));
    return edit;
}

QTableWidget* variable_list(const QStringList& headers, std::initializer_list<int> widths, QWidget* parent) {
    auto* list = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    list->setObjectName(QStringLiteral("variables"));
    list->setHorizontalHeaderLabels(headers);
    int column = 0;
    for (const int width : widths) list->setColumnWidth(column++, width);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(20);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

int selected_row(const QTableWidget& list) {
    const QList<QTableWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

} // namespace ui
