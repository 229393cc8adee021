# Third-party libraries, all from Debian packages (installed by ./test and ./play).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

# Header-only libraries without CMake packages.
add_library(dr_glm INTERFACE)
target_compile_definitions(dr_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
add_library(dr_stb INTERFACE)
target_include_directories(dr_stb SYSTEM INTERFACE /usr/include/stb)
add_library(dr_httplib INTERFACE)
target_link_libraries(dr_httplib INTERFACE cpp-httplib)
