# Renders the game's sounds with the synthesiser (TOOLS render-sounds) into WAV_DIR
# and encodes each into Ogg Vorbis under OUT_DIR with the same relative name, so
# the game reads small files and synthesises nothing when it starts.
execute_process(COMMAND "${CMAKE_COMMAND}" -E rm -rf "${WAV_DIR}" "${OUT_DIR}")
execute_process(COMMAND "${TOOLS}" render-sounds "${WAV_DIR}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "render-sounds failed (${rc})")
endif()
file(GLOB_RECURSE wavs RELATIVE "${WAV_DIR}" "${WAV_DIR}/*.wav")
foreach(wav IN LISTS wavs)
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg "${wav}")
  get_filename_component(folder "${OUT_DIR}/${ogg}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  # A fixed stream serial keeps the files the same from build to build.
  execute_process(COMMAND "${OGGENC}" --quiet --quality 5 --serial 1 -o "${OUT_DIR}/${ogg}" "${WAV_DIR}/${wav}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "oggenc failed on ${wav} (${rc})")
  endif()
endforeach()
