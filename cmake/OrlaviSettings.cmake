# Settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Every library the programs load is the system's: no run path, in the build tree or installed.
# (Left to itself, CMake writes an empty run path padded with colons for rewriting at install,
# and each empty entry has the loader look for libraries in the current folder.)
set(CMAKE_SKIP_RPATH ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# The dictionary password: 12 capital letters and digits, shared by the builder and the program.
# The environment variable ORLAVI_DB_PASSWORD overrides it at run time. It is never printed.
set(ORLAVI_DB_PASSWORD "M4RQ7ZT2KX9B" CACHE STRING "Password of the dictionary store (12 capital letters and digits)")
if(NOT ORLAVI_DB_PASSWORD MATCHES "^[A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9][A-Z0-9]$")
  message(FATAL_ERROR "ORLAVI_DB_PASSWORD must be 12 capital letters and digits")
endif()

# The maker's web host and contact address, shown by the About window and used by the web and
# mail links. The defaults are neutral placeholders: the maker fills in the real values here or
# with -DORLAVI_ADRESSE_SITE=... -DORLAVI_ADRESSE_CONTACT=... when configuring.
set(ORLAVI_ADRESSE_SITE "orlavi.example.org" CACHE STRING "Host name of the maker's web site (no scheme, no path)")
set(ORLAVI_ADRESSE_CONTACT "contact@orlavi.example.org" CACHE STRING "The maker's contact e-mail address")
if(NOT ORLAVI_ADRESSE_SITE MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
  message(FATAL_ERROR "ORLAVI_ADRESSE_SITE must be a bare host name such as orlavi.example.org")
endif()
if(NOT ORLAVI_ADRESSE_CONTACT MATCHES "^[A-Za-z0-9._+-]+@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
  message(FATAL_ERROR "ORLAVI_ADRESSE_CONTACT must be a plain e-mail address such as contact@orlavi.example.org")
endif()

option(ORLAVI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (and LeakSanitizer)" OFF)
option(ORLAVI_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only; implies the sanitizers)" OFF)
if(ORLAVI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORLAVI_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback in every library; the fuzzer's own main() is linked into the fuzz targets only.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(ORLAVI_SANITIZE ON)
endif()
if(ORLAVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debian's hardening flags for every program (what dpkg-buildflags gives with every hardening
# feature: stack protector, _FORTIFY_SOURCE=2, -z relro -z now, PIE), also when the build is not
# made by the packaging tools, so that the tested programs are the shipped ones. Left out under
# the sanitizers, which do their own checking.
find_program(ORLAVI_DPKG_BUILDFLAGS dpkg-buildflags)
if(ORLAVI_DPKG_BUILDFLAGS AND NOT ORLAVI_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ORLAVI_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation, debug information and source paths stay those of the build type.
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9s]?|g|ffile-prefix-map=.*)$")
    set(ORLAVI_HARDENING_${kind} ${flags})
  endforeach()
  add_compile_options(${ORLAVI_HARDENING_CPPFLAGS} ${ORLAVI_HARDENING_CXXFLAGS})
  add_link_options(${ORLAVI_HARDENING_LDFLAGS})
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()

# Every sanitizer report stops the program with a failure: a test run under the sanitizers is
# green only with zero reports. Leaks inside system libraries are listed in the suppressions file
# (never one of ours).
set(ORLAVI_SANITIZER_ENV
  "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:detect_odr_violation=2"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../tests/sanitizers/lsan.supp:print_suppressions=0")

# Warnings for our own code only.
function(orlavi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# orlavi_add_test_run(name COMMAND program [argument ...] [ENV VAR=value ...] [TIMEOUT seconds])
# One run registered with CTest in the environment every test gets: the offscreen platform, the
# build and source folders, and the sanitizer settings in a sanitizer build. ENV adds variables or
# overrides those (a later value wins). A test program run a second time with other arguments or
# another environment, or a test script, is registered with it too, so that no run escapes the
# sanitizer settings.
function(orlavi_add_test_run name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND;ENV" ${ARGN})
  if(NOT ARG_COMMAND)
    message(FATAL_ERROR "orlavi_add_test_run(${name}): COMMAND is missing")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  # XDG_DATA_HOME: a folder that holds no per-user dictionary, so that the programs under test
  # read the build's own unless a test puts one there itself.
  set(environment "QT_QPA_PLATFORM=offscreen" "ORLAVI_BUILD_DIR=${CMAKE_BINARY_DIR}" "ORLAVI_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/data-home")
  if(ORLAVI_SANITIZE)
    list(APPEND environment ${ORLAVI_SANITIZER_ENV})
  endif()
  list(APPEND environment ${ARG_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# orlavi_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...])
# A QtTest program registered with CTest and run on the offscreen platform (see
# orlavi_add_test_run for a second run of the same program).
function(orlavi_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  orlavi_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  orlavi_add_test_run(${name} COMMAND ${name} ENV ${ARG_ENV})
endfunction()
