// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Logged steps on a tracking table that already holds COLUMNS step
// columns, for counting instructions, which other load on the machine does
// not change:
//   valgrind --tool=callgrind --toggle-collect='*runSteps*'
//            build/bench/bench/table_steps COLUMNS [STEPS] [--paint]
// --paint lets the window lay out and paint after each step.
#include "core/tform1.h"
#include "tform1_probe.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

using namespace vantorel;

void step(TForm1& form) {
    TForm1Probe unit(form);
    unit.WriteAction(QStringLiteral("x+y"));
    unit.AdjustTable();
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
    bool paint = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--paint") == 0)
            paint = true;
        else if (columns < 0)
            columns = std::atoi(argv[i]);
        else
            steps = std::atoi(argv[i]);
    }
    if (columns < 0) {
        std::fprintf(stderr, "usage: %s COLUMNS [STEPS] [--paint]\n", argv[0]);
        return 2;
    }
    TForm1 form;
    form.show();
    QApplication::processEvents();
    form.EditX->SetText(QStringLiteral("2"));
    form.EditY->SetText(QStringLiteral("3"));
    form.ResultMemo->SetText(QStringLiteral("5"));
    while (TForm1Probe(form).StepCount < columns)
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
