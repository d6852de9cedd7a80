# Run by CTest before the tests (see velmora_add_tests): lists the cases of one test program and
# writes a CTest test for each of its test suites, which runs the suite's cases in one process.
# Expects TEST_PROGRAM, TEST_EMULATOR (may be empty), TEST_DIRECTORY, CASE_TIMEOUT, TEST_LABEL and
# TESTS_FILE (the file of add_test commands it writes).

execute_process(
    COMMAND ${TEST_EMULATOR} "${TEST_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_DIRECTORY}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE listing_errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${TEST_PROGRAM} failed (${result}):\n${listing}\n${listing_errors}")
endif()

get_filename_component(program_name "${TEST_PROGRAM}" NAME)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
    elseif(suite AND line MATCHES "^  [A-Za-z_0-9/]+")
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
    # A suite named DISABLED_ is listed but not run, as Google Test itself does with it.
    set(test_name "${program_name}.${suite}")
    math(EXPR timeout "${CASE_TIMEOUT} * ${cases_${suite}}")
    set(command "")
    foreach(word IN LISTS TEST_EMULATOR ITEMS "${TEST_PROGRAM}" "--gtest_filter=${suite}.*")
        string(APPEND command " [==[${word}]==]")
    endforeach()
    string(APPEND script "add_test([==[${test_name}]==]${command})\n")
    string(APPEND script "set_tests_properties([==[${test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_DIRECTORY}]==] TIMEOUT ${timeout} LABELS ${TEST_LABEL})\n")
    if(suite MATCHES "^DISABLED_")
        string(APPEND script "set_tests_properties([==[${test_name}]==] PROPERTIES DISABLED TRUE)\n")
    endif()
endforeach()
file(WRITE "${TESTS_FILE}" "${script}")
