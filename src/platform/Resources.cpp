#include "platform/Resources.h"

#include "core/Log.h"
#include "platform/Application.h"

#include <QDir>
#include <QResource>

#include <mutex>

#if defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Quorvex::Resources {

namespace {

QString Locate(std::string_view path) {
    Mount();
    return ":/" + QString::fromUtf8(path);
}

struct Pack {
    void* data = nullptr;
    std::size_t size = 0;
};

/// The packs mapped by the game itself, written once as they are mounted.
std::vector<Pack> packs;

#if defined(__unix__)
/// The pack's file mapped as a whole, or nothing.
std::optional<Pack> MapFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    void* data = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0)
        data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (data == MAP_FAILED) return std::nullopt;
    return Pack{data, static_cast<std::size_t>(status.st_size)};
}
#endif

/// Qt maps a pack that it opens by name, but keeps the mapping to itself; a pack that the game maps can have its pages
/// given back. Where that fails, Qt opens it.
void MountPack(const std::filesystem::path& file) {
#if defined(__unix__)
    if (const auto pack = MapFile(file)) {
        if (QResource::registerResource(static_cast<const uchar*>(pack->data))) return packs.push_back(*pack);
        munmap(pack->data, pack->size);
    }
    Log::Info("Qt maps the pack {} itself", file.filename().string());
#endif
    if (!QResource::registerResource(QString::fromStdString(file)))
        Log::Error("The pack {} does not open", file.string());
}

} // namespace

void Mount() {
    // Pictures are also drawn on worker threads.
    static std::once_flag mounted;
    std::call_once(mounted, [] {
        for (const auto& file : std::filesystem::directory_iterator(Application::InstallFolder() / "share"))
            if (file.path().extension() == ".rcc") MountPack(file.path());
    });
}

void GiveBackPages() {
    Mount();
#if defined(__unix__)
    // The system reads a pack into its cache in pieces of up to 2 MB, and maps the whole piece at the first reading
    // of a part of it, such as a single flag. Nothing writes to the pages, so that dropping them loses nothing.
    for (const Pack& pack : packs)
        madvise(pack.data, pack.size, MADV_DONTNEED);
#endif
}

bool Exists(std::string_view path) {
    return QFile::exists(Locate(path));
}

std::string Read(std::string_view path) {
    QFile file(Locate(path));
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error(fmt::format("There is no resource {}", path));
    return file.readAll().toStdString();
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& name : QDir(Locate(folder)).entryList(QDir::NoFilter, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

bool HasPicture(std::string_view name) {
    return Exists(fmt::format("art/{}.svg", name));
}

} // namespace Quorvex::Resources
