/*
 * Checks which files the server hands out or takes in, and under which links. `Link` asks for a
 * link as `ann`, and `Get` and `Put` pass it straight to the server's request handler, with no
 * socket between. Content is written into the server's data folder beforehand.
 */
#include "server/ServerFixture.h"
#include "server/support/Time.h"

#include <fstream>

namespace Quorvex::Server {
namespace {

using namespace testing;

class FilesTest : public ServerTest {
protected:
    // The name may hold subfolders, which are made first. The stream is a temporary, so the bytes
    // are written out before the function returns.
    void AddContent(const std::filesystem::path& name, const std::string& bytes) {
        std::filesystem::create_directories((server.dataFolder / "content" / name).parent_path());
        std::ofstream(server.dataFolder / "content" / name) << bytes;
    }
    // The tests expect an empty string where the server gives no link.
    std::string Link(const char* op, const std::string& name = "") {
        return ann.Function("GetSasUrl", {{"op", op}, {"fileName", name}});
    }
    Wire::HttpResponse Get(const std::string& link) { return server.Handle({.target = link}); }
    int Put(const std::string& link, const std::string& bytes) {
        return server.Handle({"PUT", link, {}, bytes}).status;
    }

    // The length is given because the bytes include a zero, at which a plain C string would end: 9
    // bytes up to and including it, then 6 of "pixels".
    const std::string picture{"\x89PNG\r\n\x1a\n\0pixels", 15};
};

TEST_F(FilesTest, AnUploadedPictureIsPublishedUnderANewId) {
    EXPECT_EQ(Put(Link("picUpload"), "<svg onload=''/>"), 400);
    EXPECT_EQ(Put(Link("picUpload"), picture), 201);
    const std::string first = ann.State().info.uploadedPicId;
    EXPECT_EQ(Get(Link("download", first)).body, picture);

    Put(Link("picUpload"), picture);
    EXPECT_NE(ann.State().info.uploadedPicId, first);
    EXPECT_EQ(Link("download", first), "");
}

TEST_F(FilesTest, ALinkServesOnlyItsOwnPathMethodAndHour) {
    const std::string link = Link("picUpload");
    const auto replaced = [&](const std::string& from, const std::string& to) {
        return std::string(link).replace(link.find(from), from.size(), to);
    };
    // The link names ann's id in its path, and putting bob's there must void it.
    EXPECT_EQ(Put(replaced(ann.id, bob.id), picture), 403);
    // A 9 in front of the digits moves the expiry far into the future, which must void the link as
    // well.
    EXPECT_EQ(Put(replaced("expires=", "expires=9"), picture), 403);
    EXPECT_EQ(Get(link).status, 403);
    Skip(HourMs + 1);
    EXPECT_EQ(Put(link, picture), 403);
}

TEST_F(FilesTest, BundlesAndVideosComeFromTheContentFolderAlone) {
    AddContent("bundles/SkinTest_android", "a bundle");
    AddContent("videos/LessonTest.mp4", "a video");
    // The size is that of "a bundle", 8 bytes.
    EXPECT_THAT(ann.MetaData()["contentData"].dump(), HasSubstr(R"("shortCode":"SkinTest_android","size":8)"));
    EXPECT_EQ(Get(Link("skinDownload", "SkinTest_android")).body, "a bundle");
    EXPECT_EQ(Link("skinDownload", "../../server.db"), "");

    const auto sign = [&](const std::string& url) { return ann.Request("GET", "/prod/GetSignedURL?url=" + url); };
    EXPECT_EQ(Get(Json::parse(sign("videos%2FLessonTest.mp4").body)["body"]).body, "a video");
    EXPECT_EQ(sign("videos%2F..%2F..%2Fserver.db").status, 404);
}

TEST_F(FilesTest, AFileIsServedInTheSingleRangeAskedFor) {
    AddContent("bundles/SkinTest_android", "0123456789");
    const std::string link = Link("skinDownload", "SkinTest_android");
    struct Case {
        std::string range;
        int status;
        std::string body, contentRange;
    };
    // Of ten bytes, 8-20 is cut to 8-9, while a start at 10 lies past the end and gives 416. A
    // suffix, a list, a reversed range or another unit is ignored, and the whole file comes with
    // 200.
    const std::vector<Case> cases = {
        {"bytes=0-3", 206, "0123", "bytes 0-3/10"},  {"bytes=8-20", 206, "89", "bytes 8-9/10"},
        {"bytes=4-", 206, "456789", "bytes 4-9/10"}, {"bytes=10-19", 416, "", "bytes */10"},
        {"bytes=-3", 200, "0123456789", ""},         {"bytes=0-1,4-5", 200, "0123456789", ""},
        {"bytes=5-2", 200, "0123456789", ""},        {"pages=0-3", 200, "0123456789", ""},
    };
    for (const auto& [range, status, body, contentRange] : cases) {
        const auto reply = server.Handle({.target = link, .headers = {{"range", range}}});
        EXPECT_EQ(reply.status, status) << range;
        EXPECT_EQ(reply.body, body) << range;
        // The reply's headers are put into a request merely to use its lookup by name.
        const auto header = Wire::HttpRequest{.headers = reply.headers}.Header("Content-Range");
        EXPECT_EQ(header.value_or(""), contentRange) << range;
    }
}

TEST_F(FilesTest, TheProfanityFilterCountsWholeWords) {
    // The texts are URL-encoded, and the punctuation beside a word must not hide it.
    for (const auto& [text, found] :
         {std::pair("good%20game", 0), {"a+classic+pass", 0}, {"SHIT%2C+you%20bastard!", 2}}) {
        EXPECT_THAT(ann.Request("GET", std::string("/services/rest/?replacesymbol=*&text=") + text).body,
                    HasSubstr(fmt::format("<found>{}</found>", found)));
    }
}

} // namespace
} // namespace Quorvex::Server
