# The layers of the kit, checked when the build is configured: a folder's sources include
# only the headers of the folders below it, and no static library links back to one that
# links it. From the bottom: the platform; the screen library (solvara's and the list tools'
# 80x25 cells); the model with its word lists (model/wordlist) and the solver; keywright's
# command line (keywright/options) and kept sessions (keywright/session), shared by its
# faces; the faces (solvara's workbench, keywright/tui, keywright/solve and the browser
# face), siblings that never include each other, and the word-list tools lexsort and lexgrow
# (dictionary/sorter, dictionary/adder).

# Fails the configuration when a source of folder (or the one source file it names) includes
# a project header that does not begin with one of the allowed prefixes (standard headers, in
# angle brackets, are free).
function(keywright_check_includes folder)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  elseif(EXISTS ${CMAKE_SOURCE_DIR}/${folder})
    set(sources ${CMAKE_SOURCE_DIR}/${folder})
  else()
    message(FATAL_ERROR "The layer check names ${folder}, which does not exist")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      set(allowed FALSE)
      foreach(prefix IN LISTS ARGN)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed)
        message(FATAL_ERROR "${source} includes ${header}: ${folder} may include only these: ${ARGN}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Fails the configuration when a target is reached again from itself through the libraries
# it links (a cycle of static libraries, which CMake would otherwise accept).
function(keywright_check_no_link_cycle target)
  set(path ${ARGN})
  if(target IN_LIST path)
    list(APPEND path ${target})
    string(REPLACE ";" " -> " shown "${path}")
    message(FATAL_ERROR "The libraries link in a cycle: ${shown}")
  endif()
  list(APPEND path ${target})
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    return()
  endif()
  foreach(link IN LISTS links)
    if(TARGET ${link} AND NOT link STREQUAL "keywright_warnings")
      get_target_property(kind ${link} TYPE)
      if(kind STREQUAL "STATIC_LIBRARY")
        keywright_check_no_link_cycle(${link} ${path})
      endif()
    endif()
  endforeach()
endfunction()

# The folders and programs whose own CMakeLists.txt does not check them (the model, the
# solver, keywright's libraries and solvara's four libraries check theirs beside their
# targets). Every folder of code is checked in one of the two places.
keywright_check_includes(platform platform/)
keywright_check_includes(screen screen/ platform/)
keywright_check_includes(model/wordlist model/wordlist/ model/word_lengths.h platform/dos_file.h
                         platform/read_up_to.h)
# The word-list tools: programs over the word lists, the screen library and the platform.
keywright_check_includes(dictionary/sorter dictionary/sorter/ model/wordlist/ screen/ platform/)
keywright_check_includes(dictionary/adder dictionary/adder/ model/wordlist/ screen/ platform/)
# The programs' main routines: each starts its own face and no other.
keywright_check_includes(workbench/solvara/main.cpp workbench/ screen/ model/ platform/)
keywright_check_includes(keywright/main.cpp keywright/ solver/ model/ platform/)
# The benchmark and the fuzz targets may reach every library, never the tests.
set(every_library platform/ screen/ model/ solver/ workbench/ keywright/)
keywright_check_includes(bench bench/ ${every_library})
keywright_check_includes(fuzz fuzz/ ${every_library})
