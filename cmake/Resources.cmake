# Resources are packed into build/share/<name>.rcc, all of which the game maps at start. Changing a picture or a text
# therefore compiles nothing; a changed layout is compiled again into the library that `quorvex_compile_layouts` makes.
add_custom_target(resources)

# quorvex_pack(NAME alias=file...): the target <name>-pack.
function(quorvex_pack name)
    set(rows)
    set(files)
    foreach(entry ${ARGN})
        string(REGEX MATCH "^([^=]+)=(.+)$" _ ${entry})
        string(APPEND rows "<file alias=\"${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</file>\n")
        list(APPEND files ${CMAKE_MATCH_2})
    endforeach()
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(pack ${CMAKE_BINARY_DIR}/share/${name}.rcc)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource>\n${rows}</qresource></RCC>\n")
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share)
    # Renamed into place, because a running game has the old pack mapped.
    add_custom_command(OUTPUT ${pack} DEPENDS ${list} ${files} COMMENT "Packing ${name}"
                       COMMAND Qt6::rcc --binary --no-compress ${list} -o ${pack}.new
                       COMMAND ${CMAKE_COMMAND} -E rename ${pack}.new ${pack})
    add_custom_target(${name}-pack DEPENDS ${pack})
endfunction()

# quorvex_resources(NAME alias=file...): a pack that is built with the platform layer.
function(quorvex_resources name)
    quorvex_pack(${name} ${ARGN})
    add_dependencies(resources ${name}-pack)
endfunction()

# quorvex_compile_layouts(NAME files...): the library <name>-compiled, which holds each layout of the pack <name>
# compiled to the engine's byte code, so that the engine compiles none of them at run time nor keeps them in its disk
# cache. They are found by their paths in the pack, qml/<stem>.qml; the function qInitResources_<name>() registers them.
function(quorvex_compile_layouts name)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}-compiled)
    set(units)
    set(paths)
    foreach(layout ${ARGN})
        cmake_path(GET layout STEM stem)
        set(unit ${folder}/${stem}_qml.cpp)
        add_custom_command(OUTPUT ${unit} DEPENDS ${layout} Qt6::qmlcachegen
                           COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path /qml/${stem}.qml -o ${unit}
                                   ${layout}
                           VERBATIM)
        list(APPEND units ${unit})
        list(APPEND paths /qml/${stem}.qml)
    endforeach()
    list(JOIN paths "\n" rows)
    file(CONFIGURE OUTPUT ${folder}/paths.rsp CONTENT "${rows}\n")
    # The tool writes a loader only to a file whose name ends so.
    set(loader ${folder}/${name}_qmlcache_loader.cpp)
    add_custom_command(OUTPUT ${loader} DEPENDS ${folder}/paths.rsp Qt6::qmlcachegen
                       COMMAND Qt6::qmlcachegen --resource-name ${name} -o ${loader} @${folder}/paths.rsp VERBATIM)
    add_library(${name}-compiled STATIC ${loader} ${units})
    # The units are mostly byte arrays, so a few large translation units compile faster than many small ones.
    set_target_properties(${name}-compiled PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 64)
    set_source_files_properties(${loader} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_compile_options(${name}-compiled PRIVATE -w)
    target_link_libraries(${name}-compiled PRIVATE Qt6::QmlPrivate)
endfunction()
