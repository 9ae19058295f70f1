// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The number library: reading number texts, the three ways of writing
// them, and the normal probability with its inverse search.
#include "numbers/extended_math.h"
#include "numbers/normal.h"
#include "numbers/number_text.h"
#include "numbers/text_to_number.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using namespace vantorel;

void textToNumber(benchmark::State& state, const std::string& text, char32_t separator) {
    for (auto _ : state)
        benchmark::DoNotOptimize(textToDouble(text, separator));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(textToNumber, short_integer, std::string("2"), U'.');
BENCHMARK_CAPTURE(textToNumber, fifteen_digits, std::string("0.333333333333333"), U'.');
BENCHMARK_CAPTURE(textToNumber, scientific, std::string("-1.23456789012346E-300"), U'.');
BENCHMARK_CAPTURE(textToNumber, comma_and_spaces, std::string("  1234,5678  "), U',');
BENCHMARK_CAPTURE(textToNumber, smallest_denormal, std::string("4.94065645841247E-324"), U'.');
BENCHMARK_CAPTURE(textToNumber, thousand_digits, "0." + std::string(998, '7'), U'.');

// A text that fails: the cost of the conversion fault.
void textToNumberFails(benchmark::State& state) {
    const std::string text = "1,000.5";
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(textToDouble(text, U'.'));
        } catch (const std::exception&) {
        }
    }
}
BENCHMARK(textToNumberFails);

using Format = std::string (*)(long double, char32_t);

void writeNumber(benchmark::State& state, Format format, long double value) {
    for (auto _ : state)
        benchmark::DoNotOptimize(format(value, U'.'));
}
BENCHMARK_CAPTURE(writeNumber, general_five, generalText, 5.0L);
BENCHMARK_CAPTURE(writeNumber, general_one_third, generalText, 1.0L / 3);
BENCHMARK_CAPTURE(writeNumber, general_largest_double, generalText,
                  static_cast<long double>(std::numeric_limits<double>::max()));
BENCHMARK_CAPTURE(writeNumber, general_smallest_denormal, generalText,
                  static_cast<long double>(std::numeric_limits<double>::denorm_min()));
BENCHMARK_CAPTURE(writeNumber, general_factorial_170, generalText, factorial(170));
BENCHMARK_CAPTURE(writeNumber, exponent_12345678901, exponentText, 12345678901.0L);
BENCHMARK_CAPTURE(writeNumber, exponent_tiny, exponentText, -2.5e-12L);
BENCHMARK_CAPTURE(writeNumber, fixed_probability, fixedText, 0.025L);
BENCHMARK_CAPTURE(writeNumber, fixed_quantile, fixedText, -4.7537L);

void normalProbability(benchmark::State& state) {
    double a = 1.96;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(normalC(a));
    }
}
BENCHMARK(normalProbability);

// The inverse: the first grid point whose C exceeds P. x = 0.000001 in the
// calculator asks for P = 0.999999, the point farthest up the grid (4.7537).
void inverseSearch(benchmark::State& state, double P) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(firstGridPointAbove(P));
    }
}
BENCHMARK_CAPTURE(inverseSearch, to_4_7537, 0.999999);
BENCHMARK_CAPTURE(inverseSearch, to_0, 0.5);

void factorialProduct(benchmark::State& state) {
    std::int64_t n = 170;
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(factorial(n));
    }
}
BENCHMARK(factorialProduct);

} // namespace

int main(int argc, char** argv) {
    // The inverse search builds its table on first use: what the first
    // "prob -> x" of a run costs, once per process.
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(firstGridPointAbove(0.999999));
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    std::printf("first inverse search of the process (builds its table): %.2f ms\n", first.count());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
