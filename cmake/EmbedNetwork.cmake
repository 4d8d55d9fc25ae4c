# cmake -DINPUT=net.bin -DOUTPUT=EmbeddedNetwork.cpp -P EmbedNetwork.cmake
# Writes the engine's net into a source file as an array of bytes, after checking its header and its size against the
# shape that the engine reads (src/ai-plugin/Network.h), so that a wrong file stops the build.
include(${CMAKE_CURRENT_LIST_DIR}/NetworkHeader.cmake)
quorvex_network_header(${INPUT} net)
math(EXPR expected "16 + 2 * (768 * ${net_HIDDEN} + 3 * ${net_HIDDEN}) + 4")
math(EXPR step "${net_HIDDEN} % 16")
if(NOT (net_VERSION EQUAL 1 OR net_VERSION EQUAL 2) OR NOT net_INPUTS EQUAL 768 OR net_HIDDEN EQUAL 0
   OR net_HIDDEN GREATER 256 OR NOT step EQUAL 0 OR NOT net_SIZE EQUAL expected)
    message(FATAL_ERROR "${INPUT}: a net of version ${net_VERSION}, ${net_INPUTS} inputs, ${net_HIDDEN} hidden sums "
                        "and ${net_SIZE} bytes, where the engine reads version 1 or 2, 768 inputs, a multiple of 16 "
                        "up to 256 hidden sums and the size of that shape")
endif()

file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REPEAT "0x..," 32 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Written by the build from ${INPUT}.\n#include <cstddef>\n\n"
                         "namespace Quorvex::Ai::Detail {\n\n"
                         "alignas(64) extern const unsigned char EMBEDDED_NETWORK[] = {\n${bytes}};\n"
                         "extern const std::size_t EMBEDDED_NETWORK_SIZE = ${net_SIZE};\n\n"
                         "} // namespace Quorvex::Ai::Detail\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
