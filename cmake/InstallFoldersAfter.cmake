# SPDX-License-Identifier: GPL-3.0-or-later
# Runs last at install time: writes install_folders.txt beside install_manifest.txt, the folders
# this install made (deepest first), which tools/uninstall.sh removes once they are empty.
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
if(lines)
  string(APPEND lines "\n")
endif()
file(WRITE "${TAVLOREX_INSTALL_FOLDERS_FILE}" "${lines}")
