// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A string grid: cells addressed by (column, row), a column count, and a
// fixed first row and first column drawn in the header style. Column 0
// stays in place when the grid scrolls sideways. The grid keeps the text
// of a cell at or beyond its column count and shows it once the column
// count covers it. The user can select cells but not edit them, and copy
// them as plain text: the selected block with Ctrl+C, the whole grid from
// its context menu ("Copy table").
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <utility>
#include <vector>

class QFontMetricsF;

namespace vantorel {

// How a cell's text is drawn in a cell `width` pixels wide: from
// kCellTextMargin pixels in where the whole text fits there, further left
// (down to the cell's edge) where it fits only so, and otherwise cut to fit
// and ended with an ellipsis, never cut silently.
struct CellTextLayout {
    qreal left = 0; // from the cell's left edge
    QString shown;  // the text as drawn
    bool whole = true;
};
inline constexpr qreal kCellTextMargin = 3;
CellTextLayout cellTextLayout(const QFontMetricsF& metrics, const QString& text, qreal width);

// A block of cells as plain text: one line per row from firstRow to lastRow,
// each line the cells from firstColumn to lastColumn separated by tabs. A tab
// or line break inside a cell becomes a space, so the block keeps its shape.
QString cellBlockText(const std::function<QString(int column, int row)>& cell, int firstColumn,
                      int lastColumn, int firstRow, int lastRow);

// The words a screen reader hears for a cell of the columns 1.., from its
// column, its row and its text; without them it hears the text alone.
using SpokenCell = std::function<QString(int column, int row, const QString& text)>;

class GridCells : public QAbstractTableModel {
    Q_OBJECT

public:
    GridCells(int rows, int columns, QObject* parent);

    void setSpokenCell(SpokenCell words) { spoken_ = std::move(words); }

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
    SpokenCell spoken_;
};

class TStringGrid : public QTableView {
    Q_OBJECT

public:
    TStringGrid(int rows, int columns, QWidget* parent);

    QString cell(int column, int row) const { return cells_->cell(column, row); }
    void setCell(int column, int row, const QString& text) { cells_->setCell(column, row, text); }
    int colCount() const { return cells_->columns(); }
    void setColCount(int columns) { cells_->setColumns(columns); }
    int rowCount() const { return cells_->rows(); }
    void setSpokenCell(SpokenCell words) { cells_->setSpokenCell(std::move(words)); }

    // Width and height of the whole grid, frame included.
    void setWidth(int width) { resize(width, height()); }
    void setHeight(int height) { resize(width(), height); }

    // Every column the grid has, header column first, every row.
    QString tableText() const;
    // The block of cells that the selection spans; empty without a selection.
    QString selectedText() const;
    // "Copy table" of the context menu: tableText() to the clipboard.
    QAction* copyTableAction() const { return copyTable_; }

    static constexpr int kColumnWidth = 64;
    static constexpr int kRowHeight = 20;
    static constexpr int kGridLine = 1;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridCells* cells_;
    QAction* copyTable_;
};

} // namespace vantorel
