/*
 * Checks that form values and upload file names are escaped, so that their characters cannot end a
 * field early.
 */
#include "utils/WebUtil.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using namespace testing;

TEST(WebUtil, TextsCannotBreakOutOfTheirField) {
    EXPECT_EQ(WebUtil::Post("url", {{"a", "1&b=2"}, {"c", "é"}}).body, "a=1%26b%3D2&c=%C3%A9");

    const HttpRequest upload = WebUtil::UploadFile("url", "bytes", "my\".png", "image/png");
    const std::string& type = upload.headers.at(0).second;
    // The boundary is read back from the Content-Type header, since the test cannot know it
    // beforehand. Two dashes open a part, and two more after it close the body.
    const std::string boundary = "--" + type.substr(type.find('=') + 1);
    EXPECT_THAT(upload.body, AllOf(StartsWith(boundary + "\r\n"), HasSubstr("filename=\"my%22.png\""),
                                   EndsWith("\r\n\r\nbytes\r\n" + boundary + "--\r\n")));
}

} // namespace
} // namespace Quorvex
