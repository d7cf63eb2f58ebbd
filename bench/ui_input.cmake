evo_benchmark(ui_input SOURCES ui_input.cpp LIBS evo_ui)
