# The good bot's 20-level run, headless, with the frame costs a player would feel.
if(TARGET evo_test_support)
  evo_benchmark(bot_run SOURCES bot_run.cpp LIBS evo_test_support)
  target_compile_definitions(bot_run PRIVATE EVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()
