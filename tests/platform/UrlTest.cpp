/*
 * Checks how a server-sent path is escaped and joined to a base address, and which links the
 * desktop agrees to open.
 */
#include "platform/Url.h"

#include "support/fakes/FakeDesktop.h"

#include <gtest/gtest.h>

namespace mirrowen {
namespace {

TEST(Url, AServerSentPathCannotLeaveItsBase)
{
    EXPECT_EQ(joinUrl("http://host/img/", "/a b/집.png"), "http://host/img/a%20b/%EC%A7%91.png");
    // The percent sign is escaped too, so `%2e` becomes `%252e` and does not decode straight to a
    // dot.
    EXPECT_EQ(joinUrl("http://host", "@evil?x=%2e#"), "http://host/%40evil%3Fx%3D%252e%23");
    EXPECT_EQ(joinUrl("http://host", "a..b/c"), "http://host/a..b/c");
    // `..` is refused as a whole segment, while `a..b` above passes.
    for (const char* path : {"..", "../a", "a/../b", "a/.."})
        EXPECT_EQ(joinUrl("http://host", path), std::nullopt) << path;
}

TEST(Url, OnlyWebAndStoreLinksOpen)
{
    test::FakeDesktop desktop;
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:x//http://a", "--help", "http://a\nb"})
        EXPECT_FALSE(desktop.openLink(url)) << url;
    const std::vector<std::string> good{"http://a", "HTTPS://a/b?c", "market://details?id=x"};
    for (const auto& url : good)
        EXPECT_TRUE(desktop.openLink(url)) << url;
    EXPECT_EQ(desktop.links, good);
}

} // namespace
} // namespace mirrowen
