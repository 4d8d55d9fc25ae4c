/*
 * Reads and replaces whole files. Write puts the content in a draft beside the target and renames
 * it into place, so a reader finds the old content or the new, not a mixture. Failure to read is
 * an empty optional, while failure to write throws.
 */
#include "platform/storage/Files.h"

#include <QCryptographicHash>
#include <QFile>
#include <stdexcept>
#include <sys/stat.h>

namespace Quorvex::Files {

std::filesystem::path InProfile(std::string_view name) {
    if (profileFolder.empty()) throw std::logic_error("No profile folder has been chosen");
    return profileFolder / name;
}

std::string SafeName(std::string_view text) {
    constexpr int MAX_LENGTH = 200;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Dots and tildes are escaped too: "a/b.c" becomes "a%2Fb%2Ec", ".." cannot survive, and a
    // leading "~" occurs only on the hashed names used for empty or long texts.
    const QByteArray escaped = bytes.toPercentEncoding({}, ".~");
    if (!escaped.isEmpty() && escaped.size() <= MAX_LENGTH) return escaped.toStdString();
    return "~" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

Identity Identity::Of(const std::filesystem::path& path) {
    // A path that cannot be examined gives a default Identity.
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

namespace {

bool Holds(const std::filesystem::path& path, std::string_view content) {
    std::error_code missing;
    if (std::filesystem::file_size(path, missing) != content.size() || missing) return false;
    const std::optional<std::string> held = Read(path);
    return held && *held == content;
}

} // namespace

void Write(const std::filesystem::path& path, std::string_view content) {
    // Equal content leaves the file untouched, its modification time included.
    if (Holds(path, content)) return;
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draftPath = path.string() + ".draft";
    const auto size = static_cast<qint64>(content.size());

    QFile draft(draftPath);
    // Flushing brings out errors that buffering would hide until after the rename.
    const bool written = draft.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner) &&
                         draft.write(content.data(), size) == size && draft.flush();
    if (!written) throw std::runtime_error("Cannot write " + path.string() + ": " + draft.errorString().toStdString());
    draft.close();
    std::filesystem::rename(draftPath, path);
}

void WriteKeepingCopy(const std::filesystem::path& path, std::string_view content) {
    Write(path, content);
    // Reached only once the main file is written, so a failure there leaves the earlier copy as it
    // was.
    Write(LastGoodCopy(path), content);
}

std::filesystem::path LastGoodCopy(const std::filesystem::path& path) {
    return path.string() + ".last-good";
}

} // namespace Quorvex::Files
