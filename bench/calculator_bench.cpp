// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's window on the offscreen platform: the slowest handlers
// and the cost of one logged step as the tracking table grows.
//
// A step here is what every logging handler ends with: the action label
// and AdjustTable; "step_paint" also lets the window lay out and paint, as
// it does before the user sees the step. Times are processor time of the
// whole process, so that other load on the machine does not count.
#include "core/tform1.h"
#include "tform1_probe.h"
#include "toolkit/message_box.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace vantorel;

// Processor time of the whole process (all threads): other load on the
// machine does not count, painting threads do.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Message boxes are counted, never opened: a benchmark must not block.
class CountingMessages : public MessageSink {
public:
    void showMessage(const QString&) override { ++count; }
    void showError(const QString&) override { ++count; }
    int count = 0;
};
CountingMessages boxes;

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

std::size_t heapBytes() {
    return mallinfo2().uordblks;
}

std::unique_ptr<TForm1> shownCalculator() {
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    form->EditX->SetText(QStringLiteral("2"));
    form->EditY->SetText(QStringLiteral("3"));
    form->ResultMemo->SetText(QStringLiteral("5"));
    return form;
}

void step(TForm1& form) {
    TForm1Probe unit(form);
    unit.WriteAction(QStringLiteral("x+y"));
    unit.AdjustTable();
}

// Takes the last step column away again, untimed, so that every timed step
// meets the same table.
void undoStep(TForm1& form) {
    TForm1Probe unit(form);
    unit.StepCount -= 1;
    form.Table->setColCount(unit.StepCount + 1);
}

void growTo(TForm1& form, int columns) {
    while (TForm1Probe(form).StepCount < columns)
        step(form);
    QApplication::processEvents();
}

// 10,000 steps in a row from an empty table, each laid out and painted: the
// cost of the first hundred and the last hundred steps, and the memory that
// each step keeps.
void tableOfTenThousandSteps(benchmark::State& state) {
    constexpr int kSteps = 10000;
    constexpr int kSample = 100;
    for (auto _ : state) {
        auto form = shownCalculator();
        QApplication::processEvents();
        const long rssBefore = residentKiB();
        const std::size_t heapBefore = heapBytes();
        double first = 0, last = 0;
        for (int i = 1; i <= kSteps; ++i) {
            const double start = cpuSeconds();
            step(*form);
            QApplication::processEvents();
            const double seconds = cpuSeconds() - start;
            if (i <= kSample)
                first += seconds;
            else if (i > kSteps - kSample)
                last += seconds;
        }
        state.counters["first100_us"] = first / kSample * 1e6;
        state.counters["last100_us"] = last / kSample * 1e6;
        state.counters["rss_B_per_step"] =
            static_cast<double>(residentKiB() - rssBefore) * 1024 / kSteps;
        state.counters["heap_B_per_step"] =
            (static_cast<double>(heapBytes()) - static_cast<double>(heapBefore)) / kSteps;
    }
}
BENCHMARK(tableOfTenThousandSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

// One step on a table that holds state.range(0) step columns.
void tableStep(benchmark::State& state, bool paint) {
    auto form = shownCalculator();
    growTo(*form, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const double start = cpuSeconds();
        step(*form);
        if (paint)
            QApplication::processEvents();
        state.SetIterationTime(cpuSeconds() - start);
        undoStep(*form);
    }
    if (paint)
        QApplication::processEvents();
    state.counters["columns"] = static_cast<double>(form->Table->colCount() - 1);
}
BENCHMARK_CAPTURE(tableStep, step, false)
    ->Arg(10)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(tableStep, step_paint, true)
    ->Arg(10)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What a click on a transformation's button runs, on x = text, x written
// back untimed before each run and the step column taken away again.
void handler(benchmark::State& state, TButton* TForm1::*button, const char* text) {
    auto form = shownCalculator();
    const QString input = QString::fromLatin1(text);
    QString output;
    const int messagesBefore = boxes.count;
    for (auto _ : state) {
        form->EditX->SetText(input);
        const double start = cpuSeconds();
        ((*form).*button)->OnClick();
        state.SetIterationTime(cpuSeconds() - start);
        output = form->EditX->text();
        undoStep(*form);
    }
    if (boxes.count != messagesBefore)
        state.SkipWithError("the handler showed a message box");
    state.SetLabel(QStringLiteral("%1 -> %2").arg(input, output).toStdString());
}
// The smallest accepted probability searches up to 4.7537, the longest way.
BENCHMARK_CAPTURE(handler, prob_to_x, &TForm1::InvNormXbutton, "0.000001")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(handler, factorial_170, &TForm1::nFactXButton, "170")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(handler, x_to_prob, &TForm1::NormXbutton, "1.96")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The offscreen platform warns about window hints it cannot pass on, and a
// session without a runtime folder about that folder: neither concerns the
// figures.
QtMessageHandler standardHandler = nullptr;
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) &&
        !text.contains(QLatin1String("XDG_RUNTIME_DIR")))
        standardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    QApplication application(argc, argv);
    setMessageSink(&boxes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
