set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave out the fields whose defaults are right.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_compile_definitions(FMT_SHARED)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(KERBSIDE_SANITIZER "" CACHE STRING "What to pass to -fsanitize, if anything")
if(KERBSIDE_SANITIZER)
    add_compile_options(-fsanitize=${KERBSIDE_SANITIZER} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KERBSIDE_SANITIZER})
    # Undefined behaviour otherwise only prints its finding and goes on, and the test still passes.
    if(KERBSIDE_SANITIZER MATCHES undefined)
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
    # Every program made from here on carries the runtime's options; libraries do not.
    if(KERBSIDE_SANITIZER MATCHES address)
        add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
        link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_options>)
    endif()
endif()

# Relative paths let several checkouts share one cache; the sloppiness lets it hold precompiled headers.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The outside headers that nearly every file needs. They are compiled once for each optimisation level in use:
# `optimised` is for the code that the frame rate depends on; the rest is wiring, and builds much faster as `plain`;
# and tests, which only drive other code, are not optimised at all.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(level plain optimised testing)
    add_library(${level} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${level} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
set(optimised_options $<$<CONFIG:Release>:-O2>)
set(testing_options -O0)
target_compile_options(optimised PRIVATE ${optimised_options})
target_compile_options(testing PRIVATE ${testing_options})
target_precompile_headers(testing PRIVATE <gmock/gmock.h>)
target_link_libraries(testing PRIVATE GTest::gmock)

# Gives a target every source file under a folder, apart from a program's main.cpp.
function(kerbside_sources target folder level)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM ${level})
    target_compile_options(${target} PRIVATE ${${level}_options})
endfunction()
