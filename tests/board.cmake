# The board, the move engine and the pools on the game-play screen.
fl_add_test(board_tests
  SOURCES board_build_test.cpp board_pool_test.cpp moves_trace_test.cpp moves_activation_test.cpp
          moves_input_test.cpp moves_keys_test.cpp board_script_test.cpp
  LIBS fl_game)
