# SPDX-License-Identifier: GPL-3.0-or-later
# Runs first at install time: notes the folders that already exist where the install puts files,
# so that InstallFoldersAfter.cmake can tell which folders the install itself made.
cmake_policy(VERSION 3.25)
set(TAVLOREX_FOLDERS_BEFORE "")
foreach(root bin games lib lib/tavlorex share share/tavlorex share/applications share/metainfo
             share/man share/man/man6 share/man/ru share/icons share/icons/hicolor)
  set(folder "${CMAKE_INSTALL_PREFIX}/${root}")
  if(IS_DIRECTORY "${folder}")
    list(APPEND TAVLOREX_FOLDERS_BEFORE "${folder}")
  endif()
endforeach()
foreach(tree share/tavlorex share/man/ru share/icons/hicolor)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CMAKE_INSTALL_PREFIX}/${tree}/*")
  foreach(entry ${entries})
    if(IS_DIRECTORY "${entry}")
      list(APPEND TAVLOREX_FOLDERS_BEFORE "${entry}")
    endif()
  endforeach()
endforeach()
