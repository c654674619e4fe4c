# Removes files from the resource tree that no source makes any more (a renamed or deleted picture would
# otherwise linger in an old build folder and hide a missing name from the manifest check).
#   cmake -DRES=<tree> -DLIST=<file with one expected path per line> -DFOLDERS=<a,b,...> -P prune_tree.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${LIST}" expected)
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE present LIST_DIRECTORIES false "${RES}/${folder}/*")
  foreach(path ${present})
    get_filename_component(name "${path}" NAME)
    if(name MATCHES "^\\.")
      continue()  # work files of a step that is still running
    endif()
    if(NOT path IN_LIST expected)
      message(STATUS "resources: removing ${path} (no source makes it)")
      file(REMOVE "${path}")
    endif()
  endforeach()
endforeach()
