# Copies the fetched fonts (scripts/setup.sh puts them in .deps/fonts) next to the
# game's assets at build time; nothing to do when they were not fetched.
file(GLOB fonts "${SOURCE}/*")
if(fonts)
  file(MAKE_DIRECTORY "${DESTINATION}")
  foreach(font IN LISTS fonts)
    file(COPY "${font}" DESTINATION "${DESTINATION}")
  endforeach()
endif()
