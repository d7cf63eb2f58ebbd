# Compiler flags shared by every target of the project.
# -O3 of this compiler raises false -Wrestrict warnings in std::string; -O2 is as fast here.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_library(evo_flags INTERFACE)
target_compile_options(evo_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(EVO_WERROR)
  target_compile_options(evo_flags INTERFACE -Werror)
endif()
if(EVO_SANITIZE)
  target_compile_options(evo_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(evo_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(evo_flags INTERFACE ${PROJECT_SOURCE_DIR})
