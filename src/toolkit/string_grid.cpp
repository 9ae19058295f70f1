// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/string_grid.h"

#include "toolkit/contrast.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <cmath>

namespace vantorel {

namespace {

// The fixed first column: its width never depends on its texts, so its size
// hint need not measure them again after every new step column.
class FixedColumn : public QHeaderView {
public:
    explicit FixedColumn(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    // Five rows, for example, give a hint of 65 by 105 pixels: each section holds the cell plus
    // the one-pixel line after it.
    QSize sizeHint() const override {
        return {TStringGrid::kColumnWidth + TStringGrid::kGridLine,
                count() * (TStringGrid::kRowHeight + TStringGrid::kGridLine)};
    }
};

// The room a cell's text has: the cell without its grid line.
QRect cellArea(const QAbstractItemView* view, QRect cell) {
    const auto* table = qobject_cast<const QTableView*>(view);
    if (table != nullptr && table->showGrid())
        cell.adjust(0, 0, -TStringGrid::kGridLine, -TStringGrid::kGridLine);
    return cell;
}

// Cells drawn with one text each: the fixed row's background, the
// selection, the text from the left, and the focus frame on the current
// cell while the grid has the focus. Cheaper than a styled item's layout,
// which matters since the grid repaints whole when it scrolls by a column.
// A text too long for its cell ends in an ellipsis and shows whole in a
// tooltip.
class PlainCells : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QVariant background = index.data(Qt::BackgroundRole);
        QColor ink = option.palette.color(QPalette::Text);
        // The selection is tested first, so a selected cell of the fixed row shows the highlight
        // and not its own background. A cell with neither is not filled here and keeps whatever
        // the view has painted beneath it.
        if (selected) {
            painter->fillRect(option.rect, option.palette.highlight());
            ink = option.palette.color(QPalette::HighlightedText);
        } else if (background.isValid()) {
            // The fixed row's own colour: the text is chosen to read on it.
            const QBrush brush = background.value<QBrush>();
            painter->fillRect(option.rect, brush);
            ink = textColourOn(brush.color(), option.palette, option.palette.currentColorGroup(),
                               QPalette::Text);
        }
        painter->setPen(ink);
        const QRectF cell(option.rect);
        // The text is measured with the metrics of the device painted on, so that the decision to
        // shift or shorten it matches the glyphs that are then drawn there.
        const CellTextLayout text =
            cellTextLayout(QFontMetricsF(option.font, painter->device()),
                           index.data(Qt::DisplayRole).toString(), cell.width());
        painter->setFont(option.font);
        painter->drawText(cell.adjusted(text.left, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text.shown);
        if ((option.state & QStyle::State_HasFocus) != 0) {
            QStyleOptionFocusRect frame;
            frame.rect = option.rect;
            // Some styles draw the focus frame only when State_KeyboardFocusChange is set; adding
            // it shows the frame on a cell reached with the mouse too.
            frame.state = option.state | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.palette = option.palette;
            frame.fontMetrics = option.fontMetrics;
            frame.direction = option.direction;
            frame.backgroundColor =
                option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            QStyle* style =
                option.widget != nullptr ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, option.widget);
        }
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {TStringGrid::kColumnWidth, TStringGrid::kRowHeight};
    }
    // Repeats the measurement of paint() through cellTextLayout(), so that the tooltip comes up
    // for the texts that end in an ellipsis. The two must go on using the same layout rule.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QAbstractItemDelegate::helpEvent(event, view, option, index);
        const QString whole = index.data(Qt::DisplayRole).toString();
        const QRect cell = cellArea(view, option.rect);
        if (cellTextLayout(QFontMetricsF(option.font, view), whole, cell.width()).whole) {
            // A tooltip left over from a neighbouring cell would otherwise stay up over a cell
            // whose text already shows whole.
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        // The cell's rectangle is in viewport coordinates, hence the viewport as the widget; Qt
        // hides the tooltip once the mouse leaves that rectangle.
        QToolTip::showText(event->globalPos(), whole, view->viewport(), cell);
        return true;
    }
};

} // namespace

// In a cell 64 pixels wide, an advance of up to 61 starts at 3; one of 62.5 starts at 1, the floor
// of 1.5, and ends at 63.5; one of 64 starts at 0. An advance of 70 is elided to at most 61 pixels
// and starts at 3 again. Rounding down keeps the start on a whole pixel without pushing the end
// past the cell.
CellTextLayout cellTextLayout(const QFontMetricsF& metrics, const QString& text, qreal width) {
    const qreal advance = metrics.horizontalAdvance(text);
    if (advance <= width - kCellTextMargin)
        return {kCellTextMargin, text, true};
    if (advance <= width)
        return {std::floor(width - advance), text, true};
    return {kCellTextMargin, metrics.elidedText(text, Qt::ElideRight, width - kCellTextMargin),
            false};
}

// Both ranges include their last index, and a row range that ends before it starts gives an empty
// string. The last line has no line break after it. A cell "a<tab>b" followed by "c" becomes "a
// b<tab>c", and a CR LF pair inside a cell becomes two spaces.
QString cellBlockText(const std::function<QString(int column, int row)>& cell, int firstColumn,
                      int lastColumn, int firstRow, int lastRow) {
    QStringList lines;
    for (int row = firstRow; row <= lastRow; ++row) {
        QStringList cells;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            QString text = cell(column, row);
            for (QChar& c : text)
                if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    c = QLatin1Char(' ');
            cells << text;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The column count counts the fixed column and is taken as given, without the lower bound that
// setColumns() applies, so callers must pass at least 1. The row count stays the same for the
// model's life, which lets stored columns be sized by it once.
GridCells::GridCells(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}

// A position outside the rows or in a column without storage reads as an empty string. The column
// count is not consulted, so a text kept beyond it can be read back.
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
        // Columns skipped on the way get storage too: with two columns stored, a text for column 5
        // adds columns 2 to 5. Each stored column has exactly rows_ entries, and cell() relies on
        // that when it checks the row against rows_ alone.
        cells_.resize(c + 1, std::vector<QString>(static_cast<std::size_t>(rows_)));
    }
    auto& slot = cells_[c][static_cast<std::size_t>(row)];
    // Writing the same text again emits no signal, which spares the view a repaint.
    if (slot == text)
        return;
    slot = text;
    if (column >= columns_)
        return; // kept until the column is shown
    // Column 0 exists for the view only as header data, so its change goes out as a header signal.
    // Other columns are one lower in the model: grid column 3 is model column 2.
    if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row, row);
    } else {
        const QModelIndex at = index(row, column - 1);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

// At least the fixed column remains, so columnCount() does not go below 0. Shrinking leaves cells_
// alone, and the texts come back when the grid widens again.
void GridCells::setColumns(int columns) {
    columns = std::max(columns, 1);
    if (columns == columns_)
        return;
    if (columns > columns_) {
        // The range is in model columns, both ends included: growing from 3 to 5 inserts model
        // columns 2 and 3, and shrinking from 5 to 3 removes the same two. columns_ must change
        // between the begin and end calls, as the model's contract with its views requires.
        beginInsertColumns({}, columns_ - 1, columns - 2);
        columns_ = columns;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, columns - 1, columns_ - 2);
        columns_ = columns;
        endRemoveColumns();
    }
}

// A table has no children below its cells, so a valid parent has no rows; columnCount() follows
// the same rule.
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
        return cell(index.column() + 1, index.row());
    case Qt::AccessibleTextRole:
        if (spoken_)
            return spoken_(index.column() + 1, index.row(), cell(index.column() + 1, index.row()));
        return cell(index.column() + 1, index.row());
    case Qt::BackgroundRole:
        // The palette is read at each request, so a repaint after a palette change picks up the
        // new button colour. PlainCells derives the text colour from this brush.
        if (fixedRow)
            return QApplication::palette().button();
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

// Sections of the vertical header are grid rows, so the section number is used directly as the row
// of column 0.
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
    // This must come before verticalHeader() is configured below, since settings made on the
    // default header would be lost with it.
    setVerticalHeader(new FixedColumn(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    // A contiguous selection is a single rectangle, which is the shape that selectedText() copies.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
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
    // Without an explicit minimum Qt takes one from the font, and a large font could then prevent
    // rows of 21 pixels. The horizontal header gets the same setting for its columns.
    fixedColumn->setMinimumSectionSize(1);
    fixedColumn->setDefaultSectionSize(kRowHeight + kGridLine);
    fixedColumn->setSectionResizeMode(QHeaderView::Fixed);
    fixedColumn->setFixedWidth(kColumnWidth + kGridLine);
    fixedColumn->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fixedColumn->setHighlightSections(false);

    copyTable_ = new QAction(QStringLiteral("Copy table"), this);
    connect(copyTable_, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(tableText()); });
    // The header is a widget of its own and receives the right clicks on column 0, so it needs the
    // action and the menu policy as well as the grid.
    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(fixedColumn)}) {
        area->addAction(copyTable_);
        area->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

// The last column comes from colCount(), so texts kept beyond the shown columns are left out of
// the copy.
QString TStringGrid::tableText() const {
    return cellBlockText([this](int column, int row) { return cell(column, row); }, 0,
                         colCount() - 1, 0, rowCount() - 1);
}

QString TStringGrid::selectedText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    int left = selected.first().column(), right = left;
    int top = selected.first().row(), bottom = top;
    // The order of the selected indexes is not something to rely on, so the corners are found by
    // comparing them all. Model columns 0 to 1 in rows 2 to 3 give grid columns 1 to 2 in those
    // rows; column 0 lies outside the model's columns and cannot be part of the block.
    for (const QModelIndex& index : selected) {
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    // The view's columns are the grid's columns from 1 on.
    return cellBlockText([this](int column, int row) { return cell(column, row); }, left + 1,
                         right + 1, top, bottom);
}

// Ctrl+C belongs to the grid while it has the focus, before any shortcut
// of the window.
bool TStringGrid::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key as an ordinary key press, which then reaches
    // keyPressEvent() below.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

// The base class would copy the current cell alone, so the copy key is handled here and not passed
// on. With nothing selected, or a single empty cell, the clipboard keeps what it holds.
void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString text = selectedText();
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace vantorel
