# Settings shared by every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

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

option(ORLAVI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ORLAVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own code only.
function(orlavi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# orlavi_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV VAR=value ...])
# A QtTest program registered with CTest and run on the offscreen platform.
function(orlavi_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  orlavi_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORLAVI_BUILD_DIR=${CMAKE_BINARY_DIR};ORLAVI_SOURCE_DIR=${CMAKE_SOURCE_DIR};${ARG_ENV}"
    TIMEOUT 600)
endfunction()
