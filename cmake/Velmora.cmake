# One library per source folder: every .cpp of the folder is compiled in.
# A folder that has no sources yet becomes an interface library, so that the
# targets that depend on it can already name it.
function(velmora_add_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR" "DEPS;EXCLUDE" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    endif()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ARG_DIR}/${ex}/")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# The program and the benchmarks allocate through jemalloc with the settings of
# platform/allocator (the test programs keep the allocator of the sanitizers).
function(velmora_use_program_allocator target)
    if(TARGET PkgConfig::JEMALLOC)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/allocator/AllocatorOptions.cpp)
        target_link_libraries(${target} PRIVATE PkgConfig::JEMALLOC)
    endif()
endfunction()

# One test program per test folder; each of its test suites is one CTest test that runs the
# suite's cases in one process (a process of a window program costs about two seconds of
# processor time before its first case: its X server, the toolkit's and the sanitizer's start
# and the leak check at its end). The suites are listed when CTest runs, so that GUI programs
# list theirs under Xvfb too, and again whenever the program is newer than the list.
function(velmora_add_tests name)
    cmake_parse_arguments(ARG "RECURSE;WX;OWN_DISPLAY" "DIR;TIMEOUT" "DEPS;EXCLUDE;EXCLUDE_FILES_OF" ${ARGN})
    # A case may take this many seconds (default 300) before CTest stops it.
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
    endif()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/${ex}/")
    endforeach()
    # The files right in a subfolder that another test program takes (its subfolders stay).
    foreach(ex IN LISTS ARG_EXCLUDE_FILES_OF)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/${ex}/[^/]+$")
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmora_test_support GTest::gtest GTest::gmock)
    if(TARGET velmora_lsan_suppressions)
        target_link_libraries(${name} PRIVATE velmora_lsan_suppressions)
    endif()
    # Suites of controls and dialogs (WX) start the toolkit first; a suite that needs a start-up
    # of its own brings a TestMain.cpp.
    list(FILTER sources INCLUDE REGEX "/TestMain\\.cpp$")
    if(ARG_WX)
        target_link_libraries(${name} PRIVATE velmora_wx_test_main)
    elseif(NOT sources)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    # Programs that open windows run each on an X server of its own, so that tests running in
    # parallel never take the focus or the input from one another.
    if(ARG_WX OR ARG_OWN_DISPLAY)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/wx/own-display.sh)
    endif()
    set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
    if(ARG_WX OR ARG_OWN_DISPLAY)
        set(emulator "${PROJECT_SOURCE_DIR}/tests/support/wx/own-display.sh")
    else()
        set(emulator "")
    endif()
    # A program that was not built (a build of a few targets, as the ThreadSanitizer stage makes)
    # stands as one failing test under its own label, so that a run of all tests notices it and a
    # run of other labels passes it by.
    file(GENERATE OUTPUT "${include_file}" CONTENT
"if(NOT EXISTS [==[$<TARGET_FILE:${name}>]==])
    add_test([==[${name}_NOT_BUILT]==] [==[${CMAKE_COMMAND}]==] -E false)
    set_tests_properties([==[${name}_NOT_BUILT]==] PROPERTIES LABELS ${name})
    return()
endif()
if(NOT EXISTS [==[${tests_file}]==] OR [==[$<TARGET_FILE:${name}>]==] IS_NEWER_THAN [==[${tests_file}]==])
    execute_process(COMMAND [==[${CMAKE_COMMAND}]==]
        [==[-DTEST_PROGRAM=$<TARGET_FILE:${name}>]==] [==[-DTEST_EMULATOR=${emulator}]==]
        [==[-DTEST_DIRECTORY=${VELMORA_BIN_DIR}]==] -DCASE_TIMEOUT=${ARG_TIMEOUT} -DTEST_LABEL=${name}
        [==[-DTESTS_FILE=${tests_file}]==] -P [==[${PROJECT_SOURCE_DIR}/cmake/VelmoraTestSuites.cmake]==]
        RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR \"The suites of ${name} could not be listed\")
    endif()
endif()
include([==[${tests_file}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
