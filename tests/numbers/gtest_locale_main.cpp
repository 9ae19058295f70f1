// SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test entry point that adopts the locale of the environment, so that the
// same tests run once under "C" and once under a comma-decimal locale.
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const char* name = std::setlocale(LC_ALL, "");
    std::printf("C library locale: %s\n", name ? name : "(not available, using C)");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
