# SPDX-License-Identifier: GPL-3.0-or-later
# Runs last at install time: writes install_folders.txt beside install_manifest.txt in the build
# folder TAVLOREX_BUILD_DIR, the folders this install made (deepest first), which
# tools/uninstall.sh removes once they are empty.
cmake_policy(VERSION 3.25)
set(made "")
foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
  get_filename_component(folder "${file}" DIRECTORY)
  while(TRUE)
    # Only folders below the prefix (a plain prefix test: the path may hold regex characters).
    string(FIND "${folder}" "${CMAKE_INSTALL_PREFIX}/" at)
    if(NOT at EQUAL 0)
      break()
    endif()
    if(NOT folder IN_LIST TAVLOREX_FOLDERS_BEFORE)
      list(APPEND made "${folder}")
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
# Deepest first: a longer path sorts after its parent, so the reversed order empties children
# before their parents.
list(SORT made)
list(REVERSE made)
list(JOIN made "\n" lines)
if(NOT lines STREQUAL "")
  string(APPEND lines "\n")
endif()
# Named like the manifest CMake writes beside it: with the component when one was given.
if(CMAKE_INSTALL_COMPONENT)
  set(list_name "install_folders_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(list_name "install_folders.txt")
endif()
file(WRITE "${TAVLOREX_BUILD_DIR}/${list_name}" "${lines}")
