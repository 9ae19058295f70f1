// Logged steps on a tracking table that already holds COLUMNS step
// columns, for counting instructions, which other load on the machine does
// not change:
//   valgrind --tool=callgrind --toggle-collect='*runSteps*'
//            build/bench/bench/table_steps COLUMNS [STEPS] [--paint] [--fixed-header-hint]
//            [--plain-cells]
// --paint lets the window lay out and paint after each step.
// Two changes to the grid can be measured without making them:
// --fixed-header-hint gives the grid's fixed column a constant size hint;
// --plain-cells draws the cells with one drawText each instead of the
// styled item delegate.
#include "core/tform1.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

using namespace vantorel;

// A header whose size never depends on its texts: the grid's first column
// has a fixed width anyway.
class FixedHintHeader : public QHeaderView {
public:
    explicit FixedHintHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override {
        return {TStringGrid::kColumnWidth + TStringGrid::kGridLine,
                count() * (TStringGrid::kRowHeight + TStringGrid::kGridLine)};
    }
};

// Set up as TStringGrid sets up its own fixed column.
void useFixedHintHeader(TStringGrid* grid) {
    auto* header = new FixedHintHeader(grid);
    grid->setVerticalHeader(header);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(TStringGrid::kRowHeight + TStringGrid::kGridLine);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setFixedWidth(TStringGrid::kColumnWidth + TStringGrid::kGridLine);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
}

// Cells drawn as the styled delegate draws them here (background of the
// fixed row, selection, text left and centred), without its layout work.
class PlainCells : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        painter->setPen(option.palette.color(
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {TStringGrid::kColumnWidth, TStringGrid::kRowHeight};
    }
};

void step(TForm1& form) {
    form.WriteAction(QStringLiteral("x+y"));
    form.AdjustTable();
}

// Kept out of line: callgrind counts only what runs inside it.
__attribute__((noinline)) void runSteps(TForm1& form, int steps, bool paint) {
    for (int i = 0; i < steps; ++i) {
        step(form);
        if (paint)
            QApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    int columns = -1, steps = 50;
    bool paint = false, fixedHint = false, plainCells = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--paint") == 0)
            paint = true;
        else if (std::strcmp(argv[i], "--fixed-header-hint") == 0)
            fixedHint = true;
        else if (std::strcmp(argv[i], "--plain-cells") == 0)
            plainCells = true;
        else if (columns < 0)
            columns = std::atoi(argv[i]);
        else
            steps = std::atoi(argv[i]);
    }
    if (columns < 0) {
        std::fprintf(stderr,
                     "usage: %s COLUMNS [STEPS] [--paint] [--fixed-header-hint] [--plain-cells]\n",
                     argv[0]);
        return 2;
    }
    TForm1 form;
    if (fixedHint)
        useFixedHintHeader(form.Table);
    if (plainCells)
        form.Table->setItemDelegate(new PlainCells(form.Table));
    form.show();
    QApplication::processEvents();
    form.EditX->SetText(QStringLiteral("2"));
    form.EditY->SetText(QStringLiteral("3"));
    form.ResultMemo->SetText(QStringLiteral("5"));
    while (form.StepCount < columns)
        step(form);
    QApplication::processEvents();

    const std::size_t heapBefore = mallinfo2().uordblks;
    runSteps(form, steps, paint);
    const double perStep =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore)) / steps;
    std::printf("%d steps on %d columns%s: heap %.0f bytes per step\n", steps, columns,
                paint ? ", painted" : "", perStep);
    return 0;
}
