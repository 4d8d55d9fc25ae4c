/*
 * Hands out signed links that expire and serves what they lead to. GetSasUrl and VideoLink answer
 * with an address made by Link; the client then sends a plain HTTP request to it, and FollowLink
 * checks the signature before it stores or loads anything. Uploaded pictures are kept in the
 * database, while bundles and videos are read from the content folders. The link alone carries the
 * permission: FollowLink is given no player and takes the owner of an upload from the signed path.
 */
#include "server/calls/Files.h"

#include "core/Random.h"
#include "server/support/CallError.h"
#include "server/support/Crypto.h"
#include "server/support/Time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace Quorvex::Server {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t LinkLifetimeMs = HourMs;

constexpr char Uploads[] = "uploads";
constexpr char Pictures[] = "pictures";
constexpr char Bundles[] = "bundles";
constexpr char Videos[] = "videos";

// Link signs this text and FollowLink builds it again from the request, so both must agree to the
// byte. With the method in it, a link for GET does not serve for PUT.
std::string SignedText(std::string_view method, std::string_view path, std::string_view expires) {
    return fmt::format("{} {} {}", method, path, expires);
}

std::string Link(const World& world, std::string_view method, std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}{}/{}", Wire::Path::Files, folder, name);
    const std::string expires = std::to_string(world.now + LinkLifetimeMs);
    return fmt::format("{}?expires={}&signature={}", path, expires,
                       Crypto::Sign(world.linkKey, SignedText(method, path, expires)));
}

/// The files of that kind by name. A name from a client is only ever looked up here, never made into a path.
std::map<std::string, fs::path> ContentFiles(const World& world, std::string_view kind) {
    std::map<std::string, fs::path> files;
    for (const fs::path& folder : world.contentFolders) {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder / kind, missing)) {
            if (entry.is_regular_file() && IsPlainName(entry.path().stem().string())) {
                // The first entry of a name stays, so the earlier content folder wins when two
                // hold the same file name. Only the stem is tested, but the key keeps the
                // extension: a.mp4 is found as "a.mp4", not as "a".
                files.emplace(entry.path().filename().string(), entry.path());
            }
        }
    }
    return files;
}

fs::path ContentFile(const World& world, std::string_view kind, const std::string& name) {
    const auto files = ContentFiles(world, kind);
    if (!files.contains(name)) throw NotFound("There is no such file");
    return files.at(name);
}

std::string ContentLink(const World& world, std::string_view kind, const std::string& name) {
    return Link(world, "GET", kind, ContentFile(world, kind, name).filename().string());
}

/// Decides the version of a file that a client caches.
std::int64_t ModifiedOn(const fs::path& file) {
    return std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch() / std::chrono::milliseconds(1);
}

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    // A read that comes up short sets the stream's fail bit, so a file that shrank after its size
    // was taken ends in the throw instead of going out padded with zeros.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("Cannot read " + file.string());
    }
    return bytes;
}

// Goes by the leading bytes, not by a type that the client states. StorePicture calls it only for
// the throw, LoadPicture for the type, which is therefore not stored.
const char* PictureType(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    throw BadRequest("A picture is a PNG or a JPEG");
}

/// Each picture gets a new id, so that nobody keeps showing a cached older one.
Wire::HttpResponse StorePicture(World& world, const std::string& playerId, const std::string& bytes) {
    PictureType(bytes);
    std::string& id = world.players.Get(playerId).info.uploadedPicId;
    id = Random::UniqueId();
    auto statement = world.database.Query("REPLACE INTO pictures VALUES (?, ?, ?)", playerId, id);
    statement.bind(3, bytes.data(), static_cast<int>(bytes.size()));
    statement.exec();
    return {.status = 201, .body = "{}"};
}

Wire::HttpResponse LoadPicture(World& world, const std::string& id) {
    const auto bytes = world.database.Text("SELECT bytes FROM pictures WHERE id = ?", id);
    if (!bytes) throw NotFound("There is no such picture");
    return {.contentType = PictureType(*bytes), .body = *bytes};
}

std::optional<std::size_t> NumberIn(std::string_view digits) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that is no digit, so the end is compared too: "12"
    // gives 12, while "12x", "1,5-6" or a number too large for the type gives nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// The part of a file that a single range of the request asks for ("bytes=0-65535", "bytes=100-"), or else all of it.
/// A client downloads in parts so that its calls can go between them on its one connection.
Wire::HttpResponse InRange(const Wire::HttpRequest& request, Wire::HttpResponse whole) {
    constexpr std::string_view Unit = "bytes=";
    const std::string asked = request.Header("Range").value_or("");
    const std::size_t dash = asked.find('-');
    if (!asked.starts_with(Unit) || dash == std::string::npos) return whole;
    const std::string_view lastText = std::string_view(asked).substr(dash + 1);
    // In "bytes=-500" nothing stands before the dash, so there is no first and the whole file goes
    // out. An open end, as in "bytes=100-", becomes the largest number and is cut to the file's
    // end below.
    const auto first = NumberIn(std::string_view(asked).substr(Unit.size(), dash - Unit.size()));
    const auto last = lastText.empty() ? std::optional(SIZE_MAX) : NumberIn(lastText);
    // A suffix, several ranges or a reversed one: the whole file does as well.
    if (!first || !last || *first > *last) return whole;

    const std::size_t size = whole.body.size();
    // An empty body always ends here as well, so size - 1 below cannot wrap around.
    if (*first >= size) {
        return {.status = 416,
                .contentType = "text/plain",
                .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    }
    // Both ends are inclusive. Of 100 bytes, "bytes=90-200" gets end 99, the header "bytes
    // 90-99/100" and 99 - 90 + 1 = 10 bytes.
    const std::size_t end = std::min(*last, size - 1);
    whole.headers.emplace_back("Content-Range", fmt::format("bytes {}-{}/{}", *first, end, size));
    whole.status = 206;
    whole.body = whole.body.substr(*first, end - *first + 1);
    return whole;
}

} // namespace

Json Handlers::GetSasUrl(Call& call) {
    const std::string op = call.args.Text("op");
    const std::string name = call.args.Text("fileName");
    // The name in an upload link is the caller's own id and not an argument, so a client can only
    // ask for a link to its own picture.
    if (op == "picUpload") return Link(call.world, "PUT", Uploads, call.player.id);

    // The empty link is the refusal here.
    if (op == "download") {
        const auto id = call.world.database.Text("SELECT id FROM pictures WHERE id = ?", name);
        return id ? Link(call.world, "GET", Pictures, *id) : "";
    }
    const bool isBundle = op == "skinDownload" && ContentFiles(call.world, Bundles).contains(name);
    return isBundle ? ContentLink(call.world, Bundles, name) : "";
}

std::string VideoLink(const World& world, const std::string& address) {
    const std::string& base = world.config.game.videoLessonsBaseURL;
    if (!address.starts_with(base)) throw NotFound("There is no such video");
    const fs::path file = ContentFile(world, Videos, address.substr(base.size()));
    // The version rides along unsigned: it only tells the client whether its cached copy is still the file.
    return fmt::format("{}&{}={}", Link(world, "GET", Videos, file.filename().string()), Wire::Query::VideoModified,
                       ModifiedOn(file));
}

Json ListBundles(const World& world) {
    Json bundles = Json::array();
    for (const auto& [name, file] : ContentFiles(world, Bundles)) {
        bundles.push_back({{"shortCode", name}, {"size", fs::file_size(file)}, {"modifiedOn", ModifiedOn(file)}});
    }
    return bundles;
}

Wire::HttpResponse FollowLink(World& world, const Wire::HttpRequest& request, const Target& target) {
    const std::string expires = target.Parameter("expires");
    // The signature comes first and a wrong one ends the test, so std::stoll only parses text that
    // was signed with the key; on free text it could throw. A link whose expiry equals the present
    // millisecond still passes.
    if (!Crypto::IsSignature(target.Parameter("signature"), world.linkKey,
                             SignedText(request.method, target.path, expires)) ||
        std::stoll(expires) < world.now) {
        throw NotAllowed("The link is not valid, or no longer");
    }

    const fs::path path = target.path;
    const std::string folder = path.parent_path().filename().string();
    const std::string name = path.filename().string();
    if (folder == Uploads) return StorePicture(world, name, request.body);
    if (folder == Pictures) return InRange(request, LoadPicture(world, name));
    return InRange(request, {.contentType = folder == Videos ? "video/mp4" : "application/json",
                             .body = ReadFile(ContentFile(world, folder, name))});
}

} // namespace Quorvex::Server
