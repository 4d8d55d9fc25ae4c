# cmake -DINPUT=net.bin -DOUTPUT=EmbeddedNetwork.cpp -P EmbedNetwork.cmake
# Writes the engine's net into a source file as an array of bytes, after checking its header and its size against the
# shape that the engine reads (src/ai-plugin/Network.h), so that a wrong file stops the build.
file(SIZE ${INPUT} size)
if(size LESS 16)
    message(FATAL_ERROR "${INPUT}: ${size} bytes, too short for a net")
endif()
file(READ ${INPUT} header LIMIT 16 HEX)
string(SUBSTRING ${header} 0 8 magic)
if(NOT magic STREQUAL "51584e4e")
    message(FATAL_ERROR "${INPUT}: no net, the file does not start with QXNN")
endif()
# The header's three numbers, little-endian.
set(fields)
foreach(start 8 16 24)
    set(value 0)
    foreach(byte 3 2 1 0)
        math(EXPR at "${start} + 2 * ${byte}")
        string(SUBSTRING ${header} ${at} 2 pair)
        math(EXPR value "${value} * 256 + 0x${pair}")
    endforeach()
    list(APPEND fields ${value})
endforeach()
list(GET fields 0 version)
list(GET fields 1 inputs)
list(GET fields 2 hidden)
math(EXPR expected "16 + 2 * (768 * ${hidden} + 3 * ${hidden}) + 4")
math(EXPR step "${hidden} % 16")
if(NOT (version EQUAL 1 OR version EQUAL 2) OR NOT inputs EQUAL 768 OR hidden EQUAL 0 OR hidden GREATER 256
   OR NOT step EQUAL 0 OR NOT size EQUAL expected)
    message(FATAL_ERROR "${INPUT}: a net of version ${version}, ${inputs} inputs, ${hidden} hidden sums and ${size} "
                        "bytes, where the engine reads version 1 or 2, 768 inputs, a multiple of 16 up to 256 hidden "
                        "sums and the size of that shape")
endif()

file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REPEAT "0x..," 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Written by the build from ${INPUT}.\n#include <cstddef>\n\n"
                         "namespace Quorvex::Ai::Detail {\n\n"
                         "alignas(64) extern const unsigned char EMBEDDED_NETWORK[] = {\n${bytes}};\n"
                         "extern const std::size_t EMBEDDED_NETWORK_SIZE = ${size};\n\n"
                         "} // namespace Quorvex::Ai::Detail\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
