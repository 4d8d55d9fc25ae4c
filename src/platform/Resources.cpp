#include "platform/Resources.h"

#include "platform/Application.h"

#include <QDir>
#include <QResource>

#include <mutex>

namespace Quorvex::Resources {

namespace {

QString Locate(std::string_view path) {
    Mount();
    return ":/" + QString::fromUtf8(path);
}

} // namespace

void Mount() {
    // Pictures are also drawn on worker threads.
    static std::once_flag mounted;
    std::call_once(mounted, [] {
        for (const auto& file : std::filesystem::directory_iterator(Application::InstallFolder() / "share"))
            if (file.path().extension() == ".rcc") QResource::registerResource(QString::fromStdString(file.path()));
    });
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
