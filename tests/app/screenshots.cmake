# The real main scene drawn offscreen, under a virtual X server; the pictures go beside the binary.
evo_drawing_test_suite(app_screenshot_tests SOURCES contact_sheet_test.cpp main_scene_screenshot_test.cpp world_screenshot_test.cpp
  screen_checks.cpp ../engine/backend/offscreen_shot.cpp ../engine/backend/gl_leak_options.cpp LIBS evo_test_support)
target_compile_definitions(app_screenshot_tests PRIVATE EVO_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
evo_drawing_test_suite(app_screens_screenshot_tests SOURCES screens_screenshot_test.cpp screen_checks.cpp ../engine/backend/offscreen_shot.cpp ../engine/backend/gl_leak_options.cpp LIBS evo_test_support)
target_compile_definitions(app_screens_screenshot_tests PRIVATE EVO_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
