vantorel_calculator_test(window_test ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp)
vantorel_calculator_test(shell_test ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp)
