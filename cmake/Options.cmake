# Compiler flags shared by every target of the project.
# -O3 of this compiler raises false -Wrestrict warnings in std::string; -O2 is as fast here.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_library(evo_flags INTERFACE)
target_compile_options(evo_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# The browser backends' EM_ASM blocks name their arguments $0, $1...
if(EMSCRIPTEN)
  target_compile_options(evo_flags INTERFACE -Wno-dollar-in-identifier-extension)
endif()
# GCC 12 reports std::string's own inlined copies as out of bounds when it
# optimises (a known false positive); those three stay off, the rest are errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(evo_flags INTERFACE -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow)
endif()
if(EVO_WERROR)
  target_compile_options(evo_flags INTERFACE -Werror)
endif()
# The fuzz build is a sanitizer build too: its test suites run under the same
# ASan and UBSan as its fuzz targets.
if(EVO_SANITIZE OR EVO_FUZZ)
  target_compile_options(evo_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(evo_flags INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing: the libraries that parse what comes from outside (fuzz/CMakeLists.txt
# marks them EVO_PARSES_INPUT) are compiled for libFuzzer's coverage, which
# steers each fuzz target towards inputs that reach new code in them. The rest
# of the game still runs under the sanitizers in every fuzz target, without
# the coverage, which would cost a tenth more of this build for code whose
# branches follow from what the parsers let through. The test suites and evorun
# need none; only the fuzz targets link libFuzzer.
if(EVO_FUZZ)
  target_compile_options(evo_flags INTERFACE "$<$<BOOL:$<TARGET_PROPERTY:EVO_PARSES_INPUT>>:-fsanitize=fuzzer-no-link>")
endif()
target_include_directories(evo_flags INTERFACE ${PROJECT_SOURCE_DIR})
