# Shared compile settings and small helpers for the project's targets.

set(VAJEH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

if(VAJEH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VAJEH_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

function(vajeh_defaults target)
  target_compile_options(${target} PRIVATE ${VAJEH_WARNINGS} -Werror)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# vajeh_library(name SOURCES ... DEPS ...)
function(vajeh_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  vajeh_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vajeh_test_paths(target): the source and build folders that tests/support/TestPaths.h reads.
function(vajeh_test_paths target)
  target_compile_definitions(${target} PRIVATE
    VAJEH_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VAJEH_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# vajeh_test(name SOURCES ... DEPS ...): a GoogleTest program registered with CTest.
function(vajeh_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vajeh_defaults(${name})
  vajeh_test_paths(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The desktop's theme request would change the theme a scene starts in; tests
  # that need it give their own (platform::DesktopLook).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GTK_THEME=")
endfunction()

# Where `cmake --install` puts the program and its bundled files. The program finds
# them from its own folder, PREFIX/bin/../share/vajeh (engine::BundleDir), so these
# are fixed and not GNUInstallDirs' variables.
set(VAJEH_INSTALL_BINDIR bin)
set(VAJEH_INSTALL_DATADIR share/vajeh)
