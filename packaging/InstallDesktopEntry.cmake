# Run by `cmake --install` (and by CPack): writes the desktop entry for the prefix of this
# installation, which may differ from the configured one (`cmake --install --prefix`),
# and installs it. The launcher starts the program in its data folder, where it finds
# tskin/ and Feast.txt in its current directory.
# Set by the install rule before it runs this script: TIKORA_DESKTOP_TEMPLATE,
# TIKORA_DESKTOP_ENTRY (the file to write), TIKORA_BINDIR, TIKORA_DATADIR (relative to
# the prefix, or absolute), TIKORA_AUTOSTART_TEMPLATE and TIKORA_AUTOSTART_ENTRY.

foreach(dir IN ITEMS TIKORA_BINDIR TIKORA_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(${dir}_FULL "${${dir}}")
  else()
    set(${dir}_FULL "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()
set(TIKORA_PROGRAM "${TIKORA_BINDIR_FULL}/tikora")
set(TIKORA_DATA_DIR "${TIKORA_DATADIR_FULL}/tikora")

configure_file("${TIKORA_DESKTOP_TEMPLATE}" "${TIKORA_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${TIKORA_DESKTOP_ENTRY}" DESTINATION "${TIKORA_DATADIR_FULL}/applications")

# The agent's autostart entry: every desktop session starts tikora-agent in the data
# folder. It is system configuration, so below /usr it goes to /etc.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(TIKORA_AUTOSTART_DIR "/etc/xdg/autostart")
else()
  set(TIKORA_AUTOSTART_DIR "${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart")
endif()
set(TIKORA_AGENT "${TIKORA_BINDIR_FULL}/tikora-agent")
configure_file("${TIKORA_AUTOSTART_TEMPLATE}" "${TIKORA_AUTOSTART_ENTRY}" @ONLY)
file(INSTALL "${TIKORA_AUTOSTART_ENTRY}" DESTINATION "${TIKORA_AUTOSTART_DIR}")
