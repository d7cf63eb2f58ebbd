evo_benchmark(prefs_commit SOURCES prefs_commit.cpp LIBS evo_prefs evo_platform)
