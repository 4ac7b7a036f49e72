/*
 * Shows a RawTable in a Qt view and writes edits back to it. rows_ and columns_ hold the counts
 * last announced to the view, while cells and titles are read live from the table, so whoever
 * changes its size must call sync for the view to follow. setData reports an edit through
 * cell_typed, whose receiver may grow the table.
 */
#include "mechanics/sensors/windows/raw_table_model.h"

#include "mechanics/sensors/windows/window_texts.h"

#include <QColor>

namespace mechanics::sensors {

RawTableModel::RawTableModel(RawTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(table.row_count()), columns_(table.column_count()) {}

int RawTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int RawTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant RawTableModel::data(const QModelIndex& index, int role) const {
    // Checked against the table itself, since it may have shrunk before sync has run.
    if (!index.isValid() || index.row() >= table_.row_count() || index.column() >= table_.column_count()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return qtext(table_.cell(index.row(), index.column()));
    case Qt::BackgroundRole: return QColor(244, 250, 255);
    default: return {};
    }
}

bool RawTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    const std::string text = utf8(value.toString());
    // Unchanged text counts as no edit, so cell_typed is not sent.
    if (text == table_.cell(index.row(), index.column())) return false;
    table_.set_cell(index.row(), index.column(), text);
    Q_EMIT dataChanged(index, index);
    Q_EMIT cell_typed();
    return true;
}

QVariant RawTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    if (section < 0 || section >= table_.column_count()) return {};
    return qtext(table_.title(section));
}

Qt::ItemFlags RawTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void RawTableModel::sync() {
    const int rows = table_.row_count(), columns = table_.column_count();
    // With rows_ at 3 and 5 rows in the table, row 2 is refreshed and rows 3 to 4 are inserted,
    // which keeps the selection. Fewer rows or another column count end in the reset below, which
    // drops it.
    if (columns == columns_ && rows > rows_) {
        // The old entry row now holds the recorded cells.
        if (rows_ > 0) Q_EMIT dataChanged(index(rows_ - 1, 0), index(rows_ - 1, columns - 1));
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
        return;
    }
    if (rows == rows_ && columns == columns_) {
        if (rows > 0 && columns > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, columns - 1));
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns - 1);
        return;
    }
    beginResetModel();
    rows_ = rows;
    columns_ = columns;
    endResetModel();
}

} // namespace mechanics::sensors
