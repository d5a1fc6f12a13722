# The floors of the house: each library folder, the floors below it that it may use, and
# whether it may use widgets. The link check (cmake/Layering.cmake, when configuring) and the
# include check (cmake/CheckIncludes.cmake, a test) both read this one table. A folder that does
# not exist yet is simply absent from both checks.
#
# A floor may use the floors it names and, through them, every floor they may use in turn.

# orlavi_floor(folder [USES floor...] [WIDGETS] [TARGET library])
# The library is orlavi_<folder> (a hyphen becomes an underscore) unless TARGET names another.
function(orlavi_floor folder)
  cmake_parse_arguments(ARG "WIDGETS" "TARGET" "USES" ${ARGN})
  if(NOT ARG_TARGET)
    string(REPLACE "-" "_" ARG_TARGET "orlavi_${folder}")
  endif()
  foreach(used IN LISTS ARG_USES)
    if(NOT used IN_LIST ORLAVI_FLOORS)
      message(FATAL_ERROR "Couches : ${folder}/ utilise ${used}/, qui n'est pas un étage plus bas dans la table")
    endif()
  endforeach()
  set(ORLAVI_FLOORS ${ORLAVI_FLOORS} ${folder} PARENT_SCOPE)
  set(ORLAVI_FLOOR_${folder}_USES ${ARG_USES} PARENT_SCOPE)
  set(ORLAVI_FLOOR_${folder}_WIDGETS ${ARG_WIDGETS} PARENT_SCOPE)
  set(ORLAVI_FLOOR_${folder}_TARGET ${ARG_TARGET} PARENT_SCOPE)
endfunction()

# Lowest first: a floor may only name floors above it in this list.
orlavi_floor(commandline)                                       # every program's command line
orlavi_floor(dictionary)
orlavi_floor(search         USES dictionary)
orlavi_floor(board          USES dictionary)                    # beside the searches
orlavi_floor(study          USES search)
orlavi_floor(duplicate      USES board study)
orlavi_floor(tools          USES dictionary commandline board   TARGET orlavi_storebuilder) # orlavi-dico writes the board lexicon too
orlavi_floor(fonts                                              WIDGETS)
orlavi_floor(results        USES search                         WIDGETS)
orlavi_floor(printing       USES fonts                          WIDGETS)
orlavi_floor(extras         USES dictionary board fonts         WIDGETS)
orlavi_floor(app            USES commandline search results printing extras WIDGETS)
orlavi_floor(study-window   USES commandline study duplicate extras WIDGETS)

# The libraries a floor without widgets may not reach (a floor with widgets is already out of
# its reach, since the table lets no such floor use one).
set(ORLAVI_WINDOW_LIBRARIES Qt6::Widgets Qt6::Gui Qt6::PrintSupport Qt6::Svg Qt6::Charts)

# The floors that `folder` may use: those it names and, in turn, theirs.
function(orlavi_floor_reach folder out)
  set(reach)
  set(queue ${ORLAVI_FLOOR_${folder}_USES})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT current IN_LIST reach)
      list(APPEND reach ${current})
      list(APPEND queue ${ORLAVI_FLOOR_${current}_USES})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS ORLAVI_FLOORS)
  if(NOT ORLAVI_FLOOR_${folder}_WIDGETS)
    orlavi_floor_reach(${folder} reach)
    foreach(used IN LISTS reach)
      if(ORLAVI_FLOOR_${used}_WIDGETS)
        message(FATAL_ERROR "Couches : ${folder}/ n'a pas de widgets mais utilise ${used}/, qui en a")
      endif()
    endforeach()
  endif()
endforeach()

# The source files of a floor: every C++ file under its folder, except in a subfolder that is
# built on its own (it has its own CMakeLists.txt: the programs under tools/screenshots/).
function(orlavi_floor_files source_dir folder out)
  set(root "${source_dir}/${folder}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${source_dir}"
       "${root}/*.h" "${root}/*.hpp" "${root}/*.cpp" "${root}/*.h.in" "${root}/*.cpp.in")
  file(GLOB_RECURSE own_builds LIST_DIRECTORIES false "${root}/*/CMakeLists.txt")
  foreach(own_build IN LISTS own_builds)
    get_filename_component(subfolder "${own_build}" DIRECTORY)
    file(RELATIVE_PATH subfolder "${source_dir}" "${subfolder}")
    list(FILTER files EXCLUDE REGEX "^${subfolder}/")
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The number of the first line of `file` that reads `line`.
function(orlavi_line_number file line out)
  file(READ "${file}" content)
  string(FIND "${content}" "${line}" position)
  string(SUBSTRING "${content}" 0 ${position} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR number "${count} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# Reads every #include "folder/..." of every floor's files and stops with the list of those
# that name a folder of the project the floor may not use: a higher floor, a floor beside it,
# or a folder that is not a library (cli/, bench/, tests/...).
function(orlavi_check_includes source_dir)
  set(faults)
  foreach(folder IN LISTS ORLAVI_FLOORS)
    if(NOT IS_DIRECTORY "${source_dir}/${folder}")
      continue()
    endif()
    orlavi_floor_reach(${folder} reach)
    set(allowed ${folder} ${reach})
    list(JOIN reach "/, " rule)
    if(rule)
      set(rule "${folder}/ ne peut utiliser que ${rule}/")
    else()
      set(rule "${folder}/ ne peut utiliser aucun autre étage")
    endif()
    orlavi_floor_files("${source_dir}" ${folder} files)
    foreach(file IN LISTS files)
      file(STRINGS "${source_dir}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "\"(([^\"/]+)/[^\"]*)\"" header "${line}")
        set(header "${CMAKE_MATCH_1}")
        set(included "${CMAKE_MATCH_2}")
        if(included IN_LIST allowed)
          continue()
        endif()
        if(included IN_LIST ORLAVI_FLOORS OR IS_DIRECTORY "${source_dir}/${included}")
          orlavi_line_number("${source_dir}/${file}" "${line}" number)
          list(APPEND faults "  ${file}:${number} inclut \"${header}\" : ${rule}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "Couches : des fichiers incluent un en-tête d'un étage qu'ils ne peuvent pas utiliser\n${text}")
  endif()
endfunction()
