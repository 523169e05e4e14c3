# Run by `cmake --install` (and by CPack): writes the desktop entry for the prefix of this
# installation, which may differ from the configured one (`cmake --install --prefix`),
# and installs it. The launcher starts the program in its data folder, where it finds
# tskin/ and Feast.txt in its current directory.
# Set by the install rule before it runs this script: TIKORA_DESKTOP_TEMPLATE,
# TIKORA_DESKTOP_ENTRY (the file to write), TIKORA_BINDIR, TIKORA_DATADIR (relative to
# the prefix, or absolute).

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
