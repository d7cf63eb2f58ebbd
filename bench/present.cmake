# Frame cost of the desktop presentation (run it under xvfb-run for the software renderer):
#   xvfb-run -a -s "-screen 0 720x1280x24" build/bench/present_frame
if(TARGET evo_backend_glfw AND TARGET evo_test_support)
  evo_benchmark(present_frame SOURCES present_frame.cpp ../tests/engine/backend/fixture_scene.cpp
                LIBS evo_test_support evo_backend_gles3 evo_backend_glfw evo_ui evo_anim evo_render evo_input evo_content)
  get_filename_component(present_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  target_compile_definitions(present_frame PRIVATE EVO_SOURCE_DIR="${present_root}")
endif()
