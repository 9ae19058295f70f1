# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Operand entry, the entry target, the focus rules, button availability and
# the two modes.
vantorel_calculator_test(entry_test entry_test.cpp)
vantorel_calculator_test(availability_test availability_test.cpp)
