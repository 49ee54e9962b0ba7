# The few kinds of target that the tree is made of.

# Links `target` to system libraries by their pkg-config names.
function(vorthane_use_packages target scope)
  foreach(package ${ARGN})
    string(MAKE_C_IDENTIFIER ${package} name)
    if(NOT TARGET PkgConfig::${name})
      pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} ${scope} PkgConfig::${name})
  endforeach()
endfunction()

# What every target starts from: the include root, fmt, and one shared precompiled header.
add_library(vorthane_base STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_include_directories(vorthane_base PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vorthane_base PUBLIC Threads::Threads)
vorthane_use_packages(vorthane_base PUBLIC fmt)
target_precompile_headers(vorthane_base PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` its links (USES for our targets, PACKAGES for system libraries) and its sources: SOURCES, or else
# every .cpp file below the current folder but main.cpp.
function(vorthane_configure target)
  cmake_parse_arguments(ARG "" "" "USES;PACKAGES;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
    list(FILTER ARG_SOURCES EXCLUDE REGEX "/main\\.cpp$")
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
  endif()
  target_link_libraries(${target} PUBLIC vorthane_base ${ARG_USES})
  vorthane_use_packages(${target} PRIVATE ${ARG_PACKAGES})
  # A package's own definitions can rule the precompiled header out; the compiler then reads the plain headers.
  if(NOT VORTHANE_OWN_FLAGS)
    target_precompile_headers(${target} REUSE_FROM vorthane_base)
  endif()
endfunction()

function(vorthane_library target)
  add_library(${target} STATIC)
  vorthane_configure(${target} ${ARGN})
endfunction()

function(vorthane_executable target)
  add_executable(${target})
  vorthane_configure(${target} ${ARGN})
  if(VORTHANE_SANITIZERS)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated/LeakSuppressions.cpp)
  endif()
endfunction()
