# The layers of the kit, checked when the build is configured: a folder's sources include
# only the headers of the folders below it, and no static library links back to one that
# links it. From the bottom: the platform; the model and the solver; keywright's kept
# sessions (keywright/session), shared by its faces; the faces (solvara's workbench,
# keywright/tui, keywright/solve and the browser face), siblings that never include each
# other.

# Fails the configuration when a source of folder includes a project header that does not
# begin with one of the allowed prefixes (standard headers, in angle brackets, are free).
function(keywright_check_includes folder)
  file(GLOB_RECURSE sources ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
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
