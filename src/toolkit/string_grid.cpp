// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>

namespace vantorel {

namespace {

// The fixed first column: its width never depends on its texts, so its size
// hint need not measure them again after every new step column.
class FixedColumn : public QHeaderView {
public:
    explicit FixedColumn(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override {
        return {TStringGrid::kColumnWidth + TStringGrid::kGridLine,
                count() * (TStringGrid::kRowHeight + TStringGrid::kGridLine)};
    }
};

// Cells drawn with one text each: the fixed row's background, the
// selection, the text from the left. Cheaper than a styled item's layout,
// which matters since the grid repaints whole when it scrolls by a column.
class PlainCells : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {TStringGrid::kColumnWidth, TStringGrid::kRowHeight};
    }
};

} // namespace

GridCells::GridCells(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}

QString GridCells::cell(int column, int row) const {
    if (column < 0 || row < 0 || row >= rows_ || static_cast<std::size_t>(column) >= cells_.size())
        return {};
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void GridCells::setCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || row >= rows_)
        return;
    const auto c = static_cast<std::size_t>(column);
    if (c >= cells_.size()) {
        if (text.isEmpty())
            return; // an empty cell needs no storage
        cells_.resize(c + 1, std::vector<QString>(static_cast<std::size_t>(rows_)));
    }
    auto& slot = cells_[c][static_cast<std::size_t>(row)];
    if (slot == text)
        return;
    slot = text;
    if (column >= columns_)
        return; // kept until the column is shown
    if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row, row);
    } else {
        const QModelIndex at = index(row, column - 1);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

void GridCells::setColumns(int columns) {
    columns = std::max(columns, 1);
    if (columns == columns_)
        return;
    if (columns > columns_) {
        beginInsertColumns({}, columns_ - 1, columns - 2);
        columns_ = columns;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, columns - 1, columns_ - 2);
        columns_ = columns;
        endRemoveColumns();
    }
}

int GridCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_ - 1;
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool fixedRow = index.row() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell(index.column() + 1, index.row());
    case Qt::BackgroundRole:
        if (fixedRow)
            return QApplication::palette().button();
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return cell(0, section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TStringGrid::TStringGrid(int rows, int columns, QWidget* parent)
    : QTableView(parent), cells_(new GridCells(rows, columns, this)) {
    setModel(cells_);
    setItemDelegate(new PlainCells(this));
    setVerticalHeader(new FixedColumn(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth + kGridLine);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Column 0 is the vertical header: it stays put when the grid scrolls.
    QHeaderView* fixedColumn = verticalHeader();
    fixedColumn->setMinimumSectionSize(1);
    fixedColumn->setDefaultSectionSize(kRowHeight + kGridLine);
    fixedColumn->setSectionResizeMode(QHeaderView::Fixed);
    fixedColumn->setFixedWidth(kColumnWidth + kGridLine);
    fixedColumn->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fixedColumn->setHighlightSections(false);
}

} // namespace vantorel
