# SPDX-FileCopyrightText: 2026 The Vantorel calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The one-operand transformations through the window: the frame, the
# elementary and angle functions, and the logarithms, hyperbolic functions,
# factorial and normal probability. The angle functions and the functions of
# the scientific mode are also swept over the number library's reference
# tables. Every row of the transformation table is checked by value against
# the tables and by its help line.
set(vantorel_reference_tables ${CMAKE_CURRENT_LIST_DIR}/../numbers/data)

vantorel_calculator_test(transformations_test transformations_test.cpp one_operand.h)
target_compile_definitions(transformations_test PRIVATE
    VANTOREL_TRIG_REFERENCE="${vantorel_reference_tables}/math-trig.txt")

vantorel_calculator_test(scientific_test scientific_test.cpp one_operand.h)
target_compile_definitions(scientific_test PRIVATE
    VANTOREL_UNARY_REFERENCE="${vantorel_reference_tables}/math-unary.txt"
    VANTOREL_FACTORIAL_REFERENCE="${vantorel_reference_tables}/math-factorial.txt"
    VANTOREL_NORMAL_C_REFERENCE="${vantorel_reference_tables}/normal-c.txt"
    VANTOREL_NORMAL_INVERSE_REFERENCE="${vantorel_reference_tables}/normal-inverse.txt")

vantorel_calculator_test(transformation_rows_test transformation_rows_test.cpp one_operand.h rows.h)
target_compile_definitions(transformation_rows_test PRIVATE
    VANTOREL_REFERENCE_TABLES="${vantorel_reference_tables}")
