evo_benchmark(frame_loop_bench SOURCES frame_loop_bench.cpp LIBS evo_tween)
