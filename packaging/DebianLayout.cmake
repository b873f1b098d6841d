# Run by CPack on the staged files before it makes the .deb (CPACK_PRE_BUILD_SCRIPTS):
# the Debian forms of what `cmake --install` lays out for any system.
#  - The game goes to /usr/games, where Debian keeps games; the program finds its
#    files from there as from bin/ (../share/vajeh). vajeh-tools, the level and
#    sound tools, stays in /usr/bin, which lintian's override says is meant.
#  - The package's changelog, as a native package has it, and the manual pages,
#    compressed as Debian keeps them.

# The DEB generator stages into one folder holding usr/.
file(GLOB_RECURSE staged_game LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/vajeh")
if(NOT staged_game)
  file(GLOB_RECURSE staged_game LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/vajeh")
endif()
list(LENGTH staged_game count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "DebianLayout: cannot tell the staged game in ${CPACK_TEMPORARY_DIRECTORY}: '${staged_game}'")
endif()
get_filename_component(usr "${staged_game}" DIRECTORY)
get_filename_component(usr "${usr}" DIRECTORY)

file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${staged_game}" "${usr}/games/vajeh")

file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
file(WRITE "${usr}/share/lintian/overrides/vajeh"
  "# vajeh-tools is the game's level and sound tool, not a game.\n"
  "vajeh: package-section-games-but-has-usr-bin\n")

execute_process(COMMAND date -R -u -d "${CPACK_VAJEH_RELEASE_DATE}" OUTPUT_VARIABLE released
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(changelog "${usr}/share/doc/vajeh/changelog")
file(WRITE "${changelog}"
  "vajeh (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${released}\n")
execute_process(COMMAND gzip -9 --no-name "${changelog}" COMMAND_ERROR_IS_FATAL ANY)

file(GLOB manual_pages "${usr}/share/man/man1/*.1" "${usr}/share/man/man6/*.6")
foreach(page IN LISTS manual_pages)
  execute_process(COMMAND gzip -9 --no-name "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
