# cmake -DORLAVI_SOURCE_DIR=<tree> -P cmake/CheckIncludes.cmake
# Fails, naming each file, line and include, when a file of a floor includes a header of a floor
# it may not use (the table of cmake/Floors.cmake). Run by the tests, so that an include added
# after the project was configured is caught too.
cmake_minimum_required(VERSION 3.25)
if(NOT ORLAVI_SOURCE_DIR)
  message(FATAL_ERROR "ORLAVI_SOURCE_DIR manque : le dossier des sources à lire")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Floors.cmake)
orlavi_check_includes("${ORLAVI_SOURCE_DIR}")
