# How everything is compiled and linked.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Brisvane needs Clang 16 or later: g++ 12 miscompiles temporaries inside co_await.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Both ends of a shot must compute the same numbers, so a*b+c is never fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)
# A release program keeps only the code and data that something reaches, one copy of identical
# functions, and its static initialisers side by side: the kernel maps a program's pages 64 KB
# around each first touch, so start-up code strewn over the program made most of it resident. lld
# links it, since it can also lay the functions out in a given order (lay_out_code); mold, quicker,
# links the other builds.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  string(APPEND CMAKE_CXX_FLAGS_RELEASE " -ffunction-sections -fdata-sections")
  add_link_options(-fuse-ld=lld LINKER:--gc-sections LINKER:--icf=safe
                   LINKER:-z,keep-text-section-prefix)
else()
  add_link_options(-fuse-ld=mold)
endif()

# The release program's functions go in the order of cmake/code-order.txt, which lists those that
# the game's runs execute, each part of a run's code together (tools/code-order remakes it): the
# code a run touches is then packed into few pages. A name the program no longer has is passed over.
set(CODE_ORDER ${CMAKE_CURRENT_LIST_DIR}/code-order.txt)
function(lay_out_code target)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_link_options(${target} PRIVATE LINKER:--symbol-ordering-file=${CODE_ORDER}
                        LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CODE_ORDER})
  endif()
endfunction()

if(BRISVANE_SANITIZERS)
  add_compile_options(-fsanitize=${BRISVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${BRISVANE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Sets `variable` to every .cpp file below the given folders.
function(find_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# For code that is too slow to use unoptimised. Call it before giving the target precompiled headers.
function(always_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
