# Resources are packed into build/share/<name>.rcc, all of which the game maps at start. Changing a layout, a picture
# or a text therefore compiles nothing.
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
