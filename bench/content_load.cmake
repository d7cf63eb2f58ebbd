evo_benchmark(content_load SOURCES content_load.cpp LIBS evo_content)
