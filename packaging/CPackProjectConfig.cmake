# Read by cpack when it makes the package, where the prefix of the package is known (the
# build tree may be configured for another one). Below /usr the agent's autostart entry
# lies in /etc: a configuration file that an upgrade does not overwrite once the
# administrator has changed it.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_CURRENT_LIST_DIR}/conffiles")
endif()
