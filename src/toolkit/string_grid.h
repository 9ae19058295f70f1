// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A string grid: cells addressed by (column, row), a column count, and a
// fixed first row and first column drawn in the header style. Column 0
// stays in place when the grid scrolls sideways. The grid keeps the text
// of a cell at or beyond its column count and shows it once the column
// count covers it. The user can select cells but not edit them.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

namespace vantorel {

class GridCells : public QAbstractTableModel {
public:
    GridCells(int rows, int columns, QObject* parent);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    int columns() const { return columns_; }
    void setColumns(int columns);
    int rows() const { return rows_; }

    // The view shows columns 1.. as model columns; column 0 is the header.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int rows_;
    int columns_;
    std::vector<std::vector<QString>> cells_; // [column][row], grows on demand
};

class TStringGrid : public QTableView {
public:
    TStringGrid(int rows, int columns, QWidget* parent);

    QString cell(int column, int row) const { return cells_->cell(column, row); }
    void setCell(int column, int row, const QString& text) { cells_->setCell(column, row, text); }
    int colCount() const { return cells_->columns(); }
    void setColCount(int columns) { cells_->setColumns(columns); }
    int rowCount() const { return cells_->rows(); }

    // Width and height of the whole grid, frame included.
    void setWidth(int width) { resize(width, height()); }
    void setHeight(int height) { resize(width(), height); }

    static constexpr int kColumnWidth = 64;
    static constexpr int kRowHeight = 20;
    static constexpr int kGridLine = 1;

private:
    GridCells* cells_;
};

} // namespace vantorel
