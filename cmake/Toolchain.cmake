# Language level, warnings, sanitizers and the tools that speed a build up.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Executables look for the baked resources in ../share/vorthane, in the build folder as when installed.
set(VORTHANE_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/vorthane)

# Prices and rewards truncate float arithmetic, so fused multiply-adds would change them.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside std::string and std::optional when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread -Wno-stringop-overflow
                      -Wno-array-bounds)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Some packages' flags define _XOPEN_SOURCE again over the shared precompiled header, which built without them.
  add_compile_options(-Wno-macro-redefined)
endif()

if(VORTHANE_SANITIZERS)
  add_compile_options(-fsanitize=${VORTHANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VORTHANE_SANITIZERS})
  # Every executable carries the leak suppressions of tests/leaks.supp, so that it runs the same by hand as in a test.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/leaks.supp)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tests/leaks.supp leak_rules REGEX "^leak:")
  list(JOIN leak_rules "\\n" leak_rules)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/LeakSuppressions.cpp @ONLY CONTENT [=[
// Made from tests/leaks.supp. The leak checker looks these hooks up by their fixed names.
extern "C" const char* __lsan_default_suppressions() {
    return "@leak_rules@\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
]=])
endif()
if(VORTHANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These let checkouts in different folders share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Neither a warning nor an error: see vorthane_configure.
set(CMAKE_PCH_WARN_INVALID OFF)
