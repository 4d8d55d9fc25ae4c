// Linked into every program of the sanitizers' build, so that each finds by itself what the sanitizers need.
//
// These run before the sanitizers have set themselves up, so they call the system directly: the library's functions
// may be the sanitizers' own, and not yet working.

#include <sys/syscall.h>
#include <unistd.h>

#define BEFORE_SANITIZERS extern "C" __attribute__((no_sanitize("address", "undefined"), visibility("default")))

/// The known leaks of the libraries below the game are listed in tools/leaks.supp beside the build folder whose bin/
/// holds the program. LSAN_OPTIONS, where it is set, still decides.
BEFORE_SANITIZERS const char* __lsan_default_options() {
    static char options[4096] = "suppressions=";
    constexpr long prefix = sizeof "suppressions=" - 1;
    constexpr char file[] = "/tools/leaks.supp";
    long length = ::syscall(SYS_readlink, "/proc/self/exe", options + prefix, sizeof options - prefix - sizeof file);
    if (length <= 0) return "";
    length += prefix;
    // Up from the program to bin/, to the build folder, and to the folder that holds it.
    for (int up = 0; up < 3 && length > prefix; --length)
        if (options[length - 1] == '/') ++up;
    for (const char letter : file)
        options[length++] = letter;
    return options;
}

/// Debian names the symbolizer by its version.
BEFORE_SANITIZERS const char* __asan_default_options() {
    constexpr const char* symbolizer = "/usr/bin/llvm-symbolizer-19";
    return ::syscall(SYS_access, symbolizer, X_OK) == 0 ? "external_symbolizer_path=/usr/bin/llvm-symbolizer-19" : "";
}
