# The web build's third-party code (emscripten, the preset "web"): only header-only libraries
# from Debian's packages, seen through a folder of links so that no other host header is on the
# path; the engine's web backend stands in for SDL2, libepoxy, OpenSSL and libcurl.
set(web_include ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${web_include})
foreach(dir nlohmann spdlog fmt glm stb CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_include}/${dir} SYMBOLIC)
endforeach()

# What emscripten's libc++ lacks of C++20 and the engine uses (cmake/web/include).
add_compile_options(-isystem ${PROJECT_SOURCE_DIR}/cmake/web/include
                    "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/include/LibraryGaps.h")

# Worker tasks and the store's writer are threads: web workers over shared memory, which the
# page gets only when served cross-origin isolated (scripts/web-serve.py).
# Routines hand over to each other by tail calls (the browsers have them since 2023).
add_compile_options(-pthread -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -mtail-call)
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_include})
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog SYSTEM INTERFACE ${web_include})
target_compile_definitions(spdlog::spdlog INTERFACE FMT_HEADER_ONLY)

add_library(dr_glm INTERFACE)
target_include_directories(dr_glm SYSTEM INTERFACE ${web_include})
target_compile_definitions(dr_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
add_library(dr_stb INTERFACE)
target_include_directories(dr_stb SYSTEM INTERFACE ${web_include}/stb)

# emscripten's JavaScript optimiser, run at link time, needs Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# GoogleTest from Debian's source copy, for the suites that run in the browser.
add_library(web_gtest STATIC /usr/src/googletest/googletest/src/gtest-all.cc
                             /usr/src/googletest/googletest/src/gtest_main.cc)
target_include_directories(web_gtest SYSTEM PUBLIC /usr/src/googletest/googletest/include
                           PRIVATE /usr/src/googletest/googletest)
