# Brings the build folder up to date, and fails when there was anything to build: the tests that ctest has found would
# be those of the former binaries, and would run them. The next ctest finds and runs the new ones.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_FOLDER} OUTPUT_VARIABLE built ERROR_VARIABLE built
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The tests are older than their sources, and do not build:\n${built}")
elseif(NOT built MATCHES "ninja: no work to do")
    message(FATAL_ERROR "The tests were older than their sources, and have been built now: run ctest again.")
endif()
