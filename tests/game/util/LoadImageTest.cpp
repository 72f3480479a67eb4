/*
 * Feeds replies to a LoadImage by hand and judges it by the pixels on the stage, its bounds and
 * its kept copy. A reply is picked by the number of its request, counted from 0 in the order made,
 * so a test can answer a later request before an earlier one.
 */
#include "game/util/LoadImage.h"

#include "game/net/Hosts.h"
#include "support/EngineFixture.h"

namespace mirrowen::test {
namespace {

constexpr Color kPlaceholder = 0x808080;
constexpr Color kRed = 0xff0000;
constexpr Color kBlue = 0x0000ff;

class Photo : public EngineFixture {
protected:
    void settle(std::size_t request, std::optional<HttpReply> reply)
    {
        fake.http.settle(request, std::move(reply));
        fake.tick();
    }

    // The picture is 200 square and the placeholder 60, so the bounds would show it if a download
    // came in at its own size.
    static HttpReply picture(Color color) { return {200, solidBitmap(200, 200, color).encodePng()}; }

    LoadImage& photo = stage.add<LoadImage>(solidFrame(60, 60, kPlaceholder));
};

TEST_F(Photo, ArrivesAtThePlaceholdersSizeAndOutlastsFailures)
{
    photo.load("http://host/a");
    EXPECT_TRUE(hasColor(pixelAt(30, 30), kPlaceholder));
    settle(0, picture(kRed));
    EXPECT_EQ(photo.bounds(), (Rect{0, 0, 60, 60}));
    // The copy is kept on request only, by keepCopy.
    EXPECT_FALSE(photo.getBitData());

    // No reply at all, an error whose body is a good picture, and a success whose body is none:
    // the second must be refused for its status alone.
    const std::optional<HttpReply> failures[] = {std::nullopt, HttpReply{404, picture(kBlue).body},
                                                 HttpReply{200, "no picture"}};
    for (const auto& failure : failures) {
        photo.load("http://host/b");
        settle(fake.http.requests.size() - 1, failure);
        EXPECT_TRUE(hasColor(pixelAt(58, 58), kRed));
    }
}

TEST_F(Photo, ADownloadNeverLandsInARefilledOrRemovedPicture)
{
    hosts() = Hosts::allAt("http://host");
    photo.showPhoto("/first.img");
    EXPECT_EQ(fake.http.requests[0].url, "http://host/fileupload/first.img");
    photo.load("http://host/second");
    // The newer request is answered first, so the red of the older one comes late and must not
    // cover the blue.
    settle(1, picture(kBlue));
    settle(0, picture(kRed));
    EXPECT_TRUE(hasColor(pixelAt(30, 30), kBlue));

    photo.load("http://host/third");
    // An empty name brings the placeholder back and also disowns the third download.
    photo.showPhoto("");
    settle(2, picture(kRed));
    EXPECT_TRUE(hasColor(pixelAt(30, 30), kPlaceholder));

    photo.load("http://host/fourth");
    photo.removeFromParent();
    EXPECT_EQ(fake.http.pendingCount(), 0);
}

TEST_F(Photo, ASourceRectangleIsWhiteBeyondThePicture)
{
    // Columns 190 to 209 are asked of a picture 200 wide, so the copy is red up to column 9 and
    // white from 10. Spread over 60, the edge falls at 30.
    photo.load("http://host/a", {.source = Rect{190, 0, 20, 10}, .keepCopy = true});
    settle(0, picture(kRed));
    ASSERT_TRUE(photo.getBitData());
    EXPECT_TRUE(hasColor(photo.getBitData()->at(9, 5), kRed));
    EXPECT_TRUE(hasColor(photo.getBitData()->at(10, 5), kWhite));
    EXPECT_TRUE(hasColor(pixelAt(50, 30), kWhite));
}

} // namespace
} // namespace mirrowen::test
