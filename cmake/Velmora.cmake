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

# One test program per test folder, its cases registered one by one with CTest.
# Discovery runs when CTest runs, so that GUI suites list their cases under Xvfb too.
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
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${VELMORA_BIN_DIR} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${name})
endfunction()
