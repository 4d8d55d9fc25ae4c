// Linked into every program of the sanitizers' build, so that each finds by itself what the sanitizers need.
//
// These run before the sanitizers have set themselves up, so they call the system directly: the library's functions
// may be the sanitizers' own, and not yet working.

#include <cstddef>
#include <sys/syscall.h>
#include <unistd.h>

#define BEFORE_SANITIZERS extern "C" __attribute__((no_sanitize("address", "undefined"), visibility("default")))

/// The path of a file of this project, found from the program, which lies in bin/ of a build folder beside tools/.
/// LSAN_OPTIONS and ASAN_OPTIONS, where they are set, still decide.
template <std::size_t Size>
__attribute__((no_sanitize("address", "undefined"))) const char* Beside(char (&options)[Size], const char* option,
                                                                        const char* file) {
    long length = 0;
    while (option[length] != '\0') {
        options[length] = option[length];
        ++length;
    }
    const long prefix = length;
    long fileLength = 0;
    while (file[fileLength] != '\0')
        ++fileLength;
    const long read = ::syscall(SYS_readlink, "/proc/self/exe", options + prefix, Size - prefix - fileLength - 1);
    if (read <= 0) return "";
    length += read;
    // Up from the program to bin/, to the build folder, and to the folder that holds it.
    for (int up = 0; up < 3 && length > prefix; --length)
        if (options[length - 1] == '/') ++up;
    for (long i = 0; i <= fileLength; ++i)
        options[length++] = file[i];
    return options;
}

/// The known leaks of the libraries below the game.
BEFORE_SANITIZERS const char* __lsan_default_options() {
    static char options[4096];
    return Beside(options, "suppressions=", "/tools/leaks.supp");
}

/// Debian names the symbolizer by its version; tools/llvm-symbolizer calls it.
BEFORE_SANITIZERS const char* __asan_default_options() {
    static char options[4096];
    return Beside(options, "external_symbolizer_path=", "/tools/llvm-symbolizer");
}
