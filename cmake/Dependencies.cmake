# Every third-party library comes from a Debian package (see README).
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(CURL REQUIRED)
find_package(OpenAL REQUIRED)
pkg_check_modules(GLFW3 REQUIRED IMPORTED_TARGET glfw3)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
# cpp-httplib is header-only; only the tests' loopback server uses it.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
# stb (stb_image, stb_truetype) is header-only.
find_path(STB_INCLUDE_DIR stb/stb_image.h PATHS /usr/include REQUIRED)

if(EVO_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(EVO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
