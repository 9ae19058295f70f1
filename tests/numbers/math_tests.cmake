# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Extended-precision math and the normal probability: edge cases, faults,
# and comparisons with the high-precision tables in data/ (made by the
# scripts in tools/); and the ulp distances these comparisons are held to.
vantorel_numbers_test(numbers_math_tests
    extended_math_test.cpp
    math_reference_test.cpp
    normal_test.cpp
    ulps_test.cpp
)
