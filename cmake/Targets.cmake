# The precompiled header sets: pch-std for most code, pch-json, pch-qt and pch-test on top of it; pch-scene for the
# screens (our headers that nearly all of them include), pch-backend for the backend feature (the client library's
# facade as well) and pch-fixtures for the tests of the game (what their fixtures build on).
# The system headers in a set hide the warnings of what they include, so a set names only headers of ours that a unit
# outside it compiles as well: those of core/, platform/, backend-client/ and the test support's, in their own units.
function(quorvex_precompiled_headers)
    set(std <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
            <optional> <ranges> <set> <span> <stdexcept> <string> <tuple> <typeindex> <unordered_map> <variant>
            <vector> <fmt/format.h>)
    set(json ${std} <nlohmann/json.hpp>)
    set(qt ${std} <QGuiApplication> <QImage> <QQuickItem> <QQuickWindow> <QQmlEngine>)
    set(test ${json} <gtest/gtest.h> <gmock/gmock.h>)
    set(ours core/Injector.h core/Promise.h core/Routine.h platform/scene/Context.h)
    set(scene ${std} ${ours})
    set(backend ${json} ${ours} backend-client/Veltria.h)
    set(fixtures ${test} ${ours} backend-client/Veltria.h drive/Driver.h support/match/ScriptedPeer.h
                 support/server/TestServer.h)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch.cpp CONTENT "")
    foreach(set std json qt test scene backend fixtures)
        add_library(pch-${set} OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
        list(TRANSFORM ${set} REPLACE "^[^<].*$" "\"\\0\"")
        target_precompile_headers(pch-${set} PRIVATE ${${set}})
        target_link_libraries(pch-${set} PRIVATE fmt::fmt Threads::Threads)
        target_include_directories(pch-${set} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                                                      ${PROJECT_SOURCE_DIR}/tools)
    endforeach()
    target_link_libraries(pch-test PRIVATE GTest::gmock)
    target_link_libraries(pch-fixtures PRIVATE GTest::gmock)
    # The tests' own code gains nothing from the optimiser, which took a third of a clean build; the code that they
    # test is built as players get it.
    target_compile_options(pch-test PRIVATE -O0)
    target_compile_options(pch-fixtures PRIVATE -O0)
    target_link_libraries(pch-qt PRIVATE Qt6::Quick)
    target_compile_definitions(pch-qt PRIVATE QT_NO_KEYWORDS)
endfunction()

function(quorvex_compile_as target optimized pch)
    if(optimized)
        target_compile_options(${target} PRIVATE -O2)
    elseif(NOT pch STREQUAL "none")
        if(NOT pch)
            set(pch std)
        endif()
        target_precompile_headers(${target} REUSE_FROM pch-${pch})
        if(pch MATCHES "^(test|fixtures)$")
            target_compile_options(${target} PRIVATE -O0)
        endif()
    endif()
    target_link_libraries(${target} PRIVATE fmt::fmt Threads::Threads)
endfunction()

# quorvex_library(NAME [FOLDER dir] [OPTIMIZED | PCH set] [USES our targets...] [PRIVATE libraries...] [EXCLUDE regex])
# A static library of every source below the folder. Files called main.cpp belong to programs.
function(quorvex_library name)
    cmake_parse_arguments(ARG "OPTIMIZED" "FOLDER;PCH;EXCLUDE" "USES;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/pch.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    quorvex_compile_as(${name} "${ARG_OPTIMIZED}" "${ARG_PCH}")
endfunction()

# quorvex_program(NAME SOURCES files... [OPTIMIZED | PCH set] [USES targets...])
function(quorvex_program name)
    cmake_parse_arguments(ARG "OPTIMIZED" "PCH" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(QUORVEX_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    quorvex_compile_as(${name} "${ARG_OPTIMIZED}" "${ARG_PCH}")
endfunction()

# Adds every folder that matches the pattern and has a CMakeLists.txt.
function(quorvex_add_folders pattern)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The game's programs: at a start the dynamic loader looks up some twenty thousand symbols for Qt's libraries, which
# are bound when loaded, each by walking the program's libraries in the order of its link line. The libraries that
# nearly all of them are found in come first, and those that the program does not call stay off it, which takes a
# fifth off the loader's work.
function(quorvex_loads_qt_first target)
    target_link_options(${target} PRIVATE -Wl,--as-needed $<TARGET_LINKER_FILE:Qt6::Core> $<TARGET_LINKER_FILE:Qt6::Gui>
                        $<TARGET_LINKER_FILE:Qt6::Qml> $<TARGET_LINKER_FILE:Qt6::Quick> -lstdc++ -lm -lc)
endfunction()
