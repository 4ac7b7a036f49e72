#pragma once
// The raw table as the grid of the page "原始数据" shows and edits it: one column per data source, titled
// with its name, and the entry row at the end. The model reads the table directly; the page tells it
// when the table changed underneath.

#include "mechanics/sensors/logic/raw_table.h"

#include <QAbstractTableModel>

namespace mechanics::sensors {

class RawTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RawTableModel(RawTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// After the table changed: rows appended at the end are inserted (the view keeps its place and
    /// selection), any other change resets the view.
    void sync();

Q_SIGNALS:
    /// A cell was typed; the page applies the grid's growing rule.
    void cell_typed();

private:
    RawTable& table_;
    int rows_ = 0, columns_ = 0; // as the view last saw them
};

} // namespace mechanics::sensors
