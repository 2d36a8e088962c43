# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, when the prefix is known: writes the desktop entry with the installed
# program's path and installs it. Expects TAVLOREX_DESKTOP_TEMPLATE, TAVLOREX_DESKTOP_WORK_DIR and
# TAVLOREX_BINDIR.
set(program "${CMAKE_INSTALL_PREFIX}/${TAVLOREX_BINDIR}/tavlorex")
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix must not contain a line break: ${CMAKE_INSTALL_PREFIX}")
endif()

# TryExec is a plain string value: only the backslash needs its escape.
string(REPLACE "\\" "\\\\" TAVLOREX_TRYEXEC "${program}")

# Exec has command-line rules on top: a path with other than the plainest characters is quoted,
# with \ " ` $ escaped inside the quotes (and that backslash escaped once more as a string value);
# a % is doubled.
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(TAVLOREX_EXEC "${program}")
else()
  set(quoted "${program}")
  string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
  string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\\\`" quoted "${quoted}")
  string(REPLACE "$" "\\\\$" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(TAVLOREX_EXEC "\"${quoted}\"")
endif()

# One work file per prefix, so that installs into different prefixes at once do not mix.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(entry "${TAVLOREX_DESKTOP_WORK_DIR}/${prefix_key}/tavlorex.desktop")
configure_file("${TAVLOREX_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
