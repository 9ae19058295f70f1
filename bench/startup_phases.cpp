// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the calculator's start-up time goes: the program's steps timed one
// by one in a single process, the one-time costs (style, font database)
// taken out first, then parts of the main window built again warm, next to
// plain Qt widgets that could stand in for them.
//
//   startup_phases [RUNS] [--no-native-menubar] [-style NAME]
// RUNS is the number of warm repetitions (default 20); the two options try
// out changes to the program's start: no platform menu bar (which on Linux
// asks the session bus for a global menu), another widget style.
// Run it under Xvfb for the real platform, or with
// QT_QPA_PLATFORM=offscreen; under callgrind for instruction counts:
//   valgrind --tool=callgrind build/bench/bench/startup_phases 0
// Times are processor time of the process, so that other load on the
// machine does not count; the wall time follows in brackets.
#include "app/program_icon.h"
#include "app/tform2.h"
#include "app/tform3.h"
#include "core/tform1.h"
#include "numbers/faults.h"
#include "numbers/separator.h"
#include "toolkit/controls.h"
#include "toolkit/early_reads.h"
#include "toolkit/fonts.h"
#include "toolkit/string_grid.h"
#include "toolkit/style.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}
double wallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuMark = cpuMs();
double wallMark = wallMs();

// Time since the previous call, printed under the given name.
void phase(const char* name) {
    const double cpu = cpuMs(), wall = wallMs();
    std::printf("  %-46s %8.2f ms  (%7.2f)\n", name, cpu - cpuMark, wall - wallMark);
    cpuMark = cpu;
    wallMark = wall;
}

// Shows the window and runs the event loop until it is exposed and its
// first frame has been painted.
void showAndPaint(QWidget& window) {
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

const QStringList kMemoLines = {QString(), QStringLiteral("   transformation      "),
                                QStringLiteral("        of x or y")};

} // namespace

int main(int argc, char** argv) {
    int warmRuns = 20;
    bool otherStyle = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-native-menubar") == 0)
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        else if (std::strcmp(argv[i], "-style") == 0)
            otherStyle = true;
        else if (argv[i][0] >= '0' && argv[i][0] <= '9')
            warmRuns = std::atoi(argv[i]);
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s; processor time (wall time)\n",
                platform != nullptr ? platform : "default");
    std::printf("cold, one process, in the program's order:\n");
    cpuMark = cpuMs();
    wallMark = wallMs();
    // The program's own style, as its main() sets it, unless one is asked
    // for; and the font configuration read meanwhile, as there.
    vantorel::FontConfigurationRead fontConfiguration;
    if (!otherStyle)
        QApplication::setStyle(vantorel::newProgramStyle());
    QApplication application(argc, argv);
    phase("QApplication (font configuration read meanwhile)");
    vantorel::resetFloatingPointState();
    vantorel::setDecimalSeparator(vantorel::localeDecimalSeparator());
    phase("floating point, separator");
    fontConfiguration.join();
    phase("the rest of the font configuration");
    {
        QWidget first;
        first.style();
    }
    phase("first widget and the style");
    // The main window's own font, which its first text needs anyway.
    (void)QFontMetrics(vantorel::pixelFont(11, true)).horizontalAdvance(QStringLiteral("Step"));
    phase("font database and the first font");
    {
        auto form1 = std::make_unique<vantorel::TForm1>();
        phase("TForm1 (main window, hidden)");
        auto form2 = std::make_unique<vantorel::TForm2>();
        phase("TForm2 (close window, hidden)");
        auto form3 = std::make_unique<vantorel::TForm3>();
        phase("TForm3 (help window, hidden)");
        form1->ResultMemo->setFocus();
        showAndPaint(*form1);
        phase("show TForm1 until exposed and painted");
        // The program sets its icon after the first frame.
        QApplication::setWindowIcon(vantorel::programIcon());
        QApplication::processEvents();
        phase("icon, after the first frame");
        int loaded = 0;
        for (auto* image : {form1->Flower1Image, form1->flower2Image, form1->Flower3Image,
                            form1->Image1, form1->Image2, form1->Image3})
            loaded += image->isLoaded() ? 1 : 0;
        std::printf("  (pictures loaded at start: %d of 6)\n", loaded);
    }
    phase("destroy the three windows");

    std::printf("warm, mean of %d:\n", warmRuns);
    // Prints the mean processor time of a warm repetition and returns it.
    auto repeat = [&](const char* name, auto make) {
        const double cpu = cpuMs(), wall = wallMs();
        for (int i = 0; i < warmRuns; ++i)
            make();
        const double mean = (cpuMs() - cpu) / warmRuns;
        std::printf("  %-46s %8.3f ms  (%7.3f)\n", name, mean, (wallMs() - wall) / warmRuns);
        return mean;
    };
    if (warmRuns == 0)
        return 0;
    repeat("TForm1", [] { vantorel::TForm1 form; });
    const double shown = repeat("TForm1 shown and painted", [] {
        vantorel::TForm1 form;
        showAndPaint(form);
    });
    repeat("TForm2", [] { vantorel::TForm2 form; });
    repeat("TForm3", [] { vantorel::TForm3 form; });
    repeat("4 read-only TMemos with 3 lines", [] {
        QWidget parent;
        for (int i = 0; i < 4; ++i) {
            auto* m = new vantorel::TMemo(&parent);
            m->setFont(vantorel::pixelFont(16));
            m->SetLines(kMemoLines);
            m->setReadOnly(true);
        }
    });
    repeat("4 QLabels with the same 3 lines", [] {
        QWidget parent;
        for (int i = 0; i < 4; ++i) {
            auto* l = new QLabel(kMemoLines.join(QLatin1Char('\n')), &parent);
            l->setFont(vantorel::pixelFont(16));
        }
    });
    repeat("7 read-only TEdits with a text", [] {
        QWidget parent;
        for (int i = 0; i < 7; ++i) {
            auto* e = new vantorel::TEdit(&parent);
            e->setText(QStringLiteral("   (x,y) operations"));
            e->setReadOnly(true);
            e->setFont(vantorel::pixelFont(16));
        }
    });
    repeat("7 QLabels with a text", [] {
        QWidget parent;
        for (int i = 0; i < 7; ++i) {
            auto* l = new QLabel(QStringLiteral("   (x,y) operations"), &parent);
            l->setFont(vantorel::pixelFont(16));
        }
    });
    repeat("52 TButtons with a font each", [] {
        QWidget parent;
        for (int i = 0; i < 52; ++i) {
            auto* b = new vantorel::TButton(QStringLiteral("x + y"), &parent);
            b->setFont(vantorel::pixelFont(13));
        }
    });
    repeat("TStringGrid 5 x 2", [] {
        QWidget parent;
        new vantorel::TStringGrid(5, 2, &parent);
    });
    repeat("TComboBox with 3 items", [] {
        QWidget parent;
        new vantorel::TComboBox(
            {QStringLiteral("radian"), QStringLiteral("degree"), QStringLiteral("grad")}, &parent);
    });
    const double empty = repeat("empty QWidget shown and painted", [] {
        QWidget window;
        showAndPaint(window);
    });
    constexpr double kShownGoal = 3;
    const double ratio = shown / empty;
    std::printf("goal TForm1 shown and painted / empty window <= %.0f: %.2f, %s\n", kShownGoal,
                ratio, ratio <= kShownGoal ? "met" : "missed");
    return 0;
}
