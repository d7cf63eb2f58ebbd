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
if(EVO_SANITIZE)
  target_compile_options(evo_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(evo_flags INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing: every library is compiled for libFuzzer's coverage and with the
# sanitizers, so a fault anywhere below a fuzz target stops it.
if(EVO_FUZZ)
  target_compile_options(evo_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(evo_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(evo_flags INTERFACE ${PROJECT_SOURCE_DIR})
