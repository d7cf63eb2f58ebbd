# The browser build (Emscripten): the header-only libraries come from the
# Debian packages, but /usr/include itself must stay off emcc's path (it holds
# glibc's headers), so the build folder links just those library folders.
set(EVO_WEB_INCLUDE_DIR ${PROJECT_BINARY_DIR}/third_party_include)
file(MAKE_DIRECTORY ${EVO_WEB_INCLUDE_DIR})
foreach(library glm nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run tools/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${library} ${EVO_WEB_INCLUDE_DIR}/${library} SYMBOLIC)
endforeach()
# The glTF parser is one header beside the others.
file(CREATE_LINK /usr/include/tiny_gltf.h ${EVO_WEB_INCLUDE_DIR}/tiny_gltf.h SYMBOLIC)
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${EVO_WEB_INCLUDE_DIR})
endforeach()
set(STB_INCLUDE_DIR ${EVO_WEB_INCLUDE_DIR})
# Emscripten's own OpenAL, on the browser's audio.
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES openal)
# GoogleTest and the benchmarks run natively only.
set(EVO_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(EVO_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# The engine reports bad content with exceptions: the browser's own (wasm) exceptions keep them cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
