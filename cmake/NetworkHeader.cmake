# The header of a net file (its layout is in src/ai-plugin/Network.h): after the magic "QXNN", the version, the number
# of inputs and of hidden sums, 32 bits each, little-endian. Read both when the build is configured, for the size of the
# sums that each position keeps, and by the step that embeds the net, which checks the rest of the file.
#
# quorvex_network_header(FILE PREFIX) sets PREFIX_SIZE, the file's size in bytes, PREFIX_VERSION, PREFIX_INPUTS and
# PREFIX_HIDDEN, and stops with the reason for a file that is too short for a net or does not start with the magic.
function(quorvex_network_header file prefix)
    file(SIZE ${file} size)
    if(size LESS 16)
        message(FATAL_ERROR "${file}: ${size} bytes, too short for a net")
    endif()
    set(${prefix}_SIZE ${size} PARENT_SCOPE)
    file(READ ${file} header LIMIT 16 HEX)
    string(SUBSTRING ${header} 0 8 magic)
    if(NOT magic STREQUAL "51584e4e")
        message(FATAL_ERROR "${file}: no net, the file does not start with QXNN")
    endif()
    set(start 8)
    foreach(name VERSION INPUTS HIDDEN)
        string(SUBSTRING ${header} ${start} 8 field)
        string(REGEX REPLACE "^(..)(..)(..)(..)$" "0x\\4\\3\\2\\1" field "${field}")
        math(EXPR value "${field}")
        set(${prefix}_${name} ${value} PARENT_SCOPE)
        math(EXPR start "${start} + 8")
    endforeach()
endfunction()
