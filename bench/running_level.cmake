# Needs the runner rig of the test support (built with the tests).
if(TARGET evo_test_support)
  evo_benchmark(running_level_bench SOURCES running_level_bench.cpp ${PROJECT_SOURCE_DIR}/tests/runner/runner_rig.cpp
    LIBS evo_test_support)
  target_compile_definitions(running_level_bench PRIVATE EVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
