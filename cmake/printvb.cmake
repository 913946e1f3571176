# printvb_library(<target> SOURCES ... [DEPS ...] [RESOURCES ...])
# One library per directory; include paths are rooted at the source tree,
# so code includes "common/json/JNode.h" wherever it lives.
function(printvb_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;RESOURCES" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# printvb_department(<target> SOURCES ... [DEPS ...])
# A department's library: linked into the program's route table (app/).
function(printvb_department target)
  printvb_library(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY PRINTVB_DEPARTMENTS ${target})
endfunction()

# printvb_test(<name> SOURCES ... [DEPS ...] [LABELS ...] [ENV ...])
# A GoogleTest binary registered with CTest; tests that need the private
# PostgreSQL or CUPS read their connection from the environment that
# scripts/test exports.
function(printvb_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} printvb_test_support)
  add_test(NAME ${name} COMMAND ${name})
  # The test database keeps the hospital's time zone (scripts/testdb); the
  # tests and the services they start read "today" in the same one, so a run
  # after midnight there is no day apart from the database's current_date.
  set(env "QT_QPA_PLATFORM=offscreen" "TZ=Asia/Jakarta" "PRINTVB_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "PRINTVB_BINARY_DIR=${CMAKE_BINARY_DIR}" ${ARG_ENV})
  set(timeout 300)
  if(ARG_TIMEOUT)
    set(timeout ${ARG_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
