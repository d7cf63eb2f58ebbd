# The real main scene drawn offscreen, under a virtual X server; the pictures go beside the binary.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${XVFB_RUN} -a -s "-screen 0 720x1280x24")
endif()
evo_test_suite(app_screenshot_tests SOURCES main_scene_screenshot_test.cpp screen_checks.cpp ../engine/backend/offscreen_shot.cpp ../engine/backend/gl_leak_options.cpp LIBS evo_test_support)
target_compile_definitions(app_screenshot_tests PRIVATE EVO_SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
unset(CMAKE_CROSSCOMPILING_EMULATOR)
