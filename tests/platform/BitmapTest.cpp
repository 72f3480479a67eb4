/*
 * Puts small pictures with known pixels through the Bitmap operations: encoding and decoding,
 * turning by the EXIF tag, resizing, cropping and halving. Where JPEG would blur exact values,
 * numberedBlocks draws digits as greys and readBlocks turns them back into text, so that a turned
 * or cropped picture can be compared as a string.
 */
#include "platform/Bitmap.h"

#include "platform/Alpha.h"
#include "support/ExifTag.h"
#include "support/JpegFile.h"

#include <gtest/gtest.h>

namespace mirrowen {
namespace {

using namespace std::string_literals;
using Pixel = Bitmap::Pixel;

using test::encodeJpeg;
using test::withOrientation;

constexpr int kBlock = 16;

// Three blocks by two, in greys that stand for the digits 1 to 6.
Bitmap numberedBlocks()
{
    Bitmap bitmap(3 * kBlock, 2 * kBlock);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // At 20, 20 this is 40 * (1 + 1 + 3) = 200, the digit 5. The largest, 240 for a 6,
            // still fits a byte.
            const auto grey = static_cast<std::uint8_t>(40 * (1 + x / kBlock + 3 * (y / kBlock)));
            bitmap.at(x, y) = {grey, grey, grey, 255};
        }
    }
    return bitmap;
}

std::string readBlocks(const Bitmap& bitmap)
{
    std::string digits;
    // Samples the middle of each block, away from edges that JPEG smears. Adding 20 rounds to the
    // nearest digit: a 5 that came back as 195 gives 215 / 40 = 5. The slashes end the rows, so
    // the text also shows the shape.
    for (int y = kBlock / 2; y < bitmap.height(); y += kBlock) {
        for (int x = kBlock / 2; x < bitmap.width(); x += kBlock)
            digits += std::to_string((bitmap.at(x, y).r + 20) / 40);
        digits += '/';
    }
    return digits;
}

TEST(Bitmap, PngKeepsEveryPixelAndItsAlpha)
{
    Bitmap bitmap(3, 2);
    bitmap.at(0, 0) = {255, 0, 0, 255};
    bitmap.at(2, 1) = {10, 20, 30, 40};

    const auto decoded = Bitmap::decode(bitmap.encodePng());

    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 3);
    ASSERT_EQ(decoded->height(), 2);
    EXPECT_TRUE(std::equal(bitmap.data(), bitmap.data() + 6, decoded->data()));
}

TEST(Bitmap, TurnsAPhotoUprightAndTakesABrokenTagForNone)
{
    const auto jpeg = encodeJpeg(numberedBlocks(), 90);
    // Indexed by the tag. 3 is a half turn, 6 and 8 are quarter turns that make the picture two
    // blocks wide and three high. The mirrored kinds 2, 4, 5 and 7 are left as they are, and so
    // are 0 and 9, which EXIF does not define.
    const char* const upright[] = {"123/456/", "123/456/",  "123/456/", "654/321/",  "123/456/",
                                   "123/456/", "41/52/63/", "123/456/", "36/25/14/", "123/456/"};
    for (char tag = 0; tag <= 9; ++tag)
        EXPECT_EQ(readBlocks(Bitmap::decodeUpright(withOrientation(jpeg, tag)).value()), upright[+tag]) << +tag;

    EXPECT_EQ(readBlocks(Bitmap::decodeUpright(jpeg).value()), "123/456/");
    // Plain decode() takes no notice of the tag.
    EXPECT_EQ(readBlocks(Bitmap::decode(withOrientation(jpeg, 6)).value()), "123/456/");
}

TEST(Bitmap, RefusesBrokenAndEnormousPictures)
{
    const auto png = numberedBlocks().encodePng();
    const auto jpeg = encodeJpeg(numberedBlocks(), 90);
    // The cuts stop 20 bytes short of the end, as the last bytes need not hold pixels: a PNG
    // closes with a chunk of 12 bytes that has none.
    for (const auto& file : {png, jpeg})
        for (std::size_t length = 0; length < file.size() - 20; length += 7)
            EXPECT_FALSE(Bitmap::decodeUpright(file.substr(0, length))) << length;
    EXPECT_FALSE(Bitmap::decode("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"));

    // Both of these would decode, if they were let.
    EXPECT_FALSE(Bitmap::decode(Bitmap(20'000, 1).encodePng()));
    // Five bytes after the start of the frame marker come height and width, two bytes each, here
    // made 0x3000 = 12288. The s suffix matters, as a plain literal would end at its first zero
    // byte.
    EXPECT_FALSE(Bitmap::decode(std::string(jpeg).replace(jpeg.find("\xff\xc0") + 5, 4, "\x30\x00\x30\x00"s)));
}

TEST(Bitmap, ShrinksByAreaWithoutBleedingHiddenColour)
{
    Bitmap bitmap(3, 1);
    bitmap.at(0, 0) = {0, 0, 0, 255};
    bitmap.at(1, 0) = {240, 0, 0, 255};
    bitmap.at(2, 0) = {0, 255, 0, 0};

    // Each new pixel covers one and a half old ones. The left is (0 + 240 / 2) / 1.5 = 80. The
    // right has half a solid pixel and a clear one, so its alpha is 127.5 / 1.5 = 85, and the
    // clear one's green adds nothing to the colour.
    const Bitmap small = bitmap.resized(2, 1);

    EXPECT_EQ(small.at(0, 0), (Pixel{80, 0, 0, 255}));
    EXPECT_EQ(small.at(1, 0), (Pixel{240, 0, 0, 85}));
    // Enlarging blends between pixel centres: this one lies a quarter of the way from 0 to 240.
    EXPECT_EQ(bitmap.cropped(0, 0, 2, 1).resized(4, 2).at(1, 1), (Pixel{60, 0, 0, 255}));
}

TEST(Bitmap, CropsOnlyInsideThePicture)
{
    EXPECT_EQ(readBlocks(numberedBlocks().cropped(kBlock, kBlock, 2 * kBlock, kBlock)), "56/");
    // 16 + 48 = 64 is past the width of 48, and the crop throws instead of being trimmed.
    EXPECT_THROW(numberedBlocks().cropped(kBlock, 0, 3 * kBlock, kBlock), std::out_of_range);
}

TEST(Bitmap, AMipmapIsHalfAsLargeAndAveragesWhatItCovers)
{
    Bitmap picture(3, 3); // the odd column and row are left out, as a card leaves them
    picture.at(0, 0) = {200, 0, 0, 200};
    picture.at(1, 0) = {100, 0, 0, 100};
    picture.at(2, 2) = {255, 255, 255, 255};
    const Bitmap half = halvedPremultiplied(picture);
    ASSERT_EQ(half.width(), 1);
    ASSERT_EQ(half.height(), 1);
    // Colour and alpha are averaged alike, (200 + 100 + 0 + 0) / 4 = 75, which suits colours
    // already multiplied by their alpha. The white corner has no part in it.
    EXPECT_EQ(half.at(0, 0), (Pixel{75, 0, 0, 75}));

    // Sides are halved and rounded down, but not below 1.
    for (const auto& [width, height, halfWidth, halfHeight] : {std::tuple{1, 1, 1, 1}, {5, 1, 2, 1}, {1, 4, 1, 2}}) {
        const Bitmap smaller = halvedPremultiplied(Bitmap(width, height));
        EXPECT_EQ(std::pair(smaller.width(), smaller.height()), std::pair(halfWidth, halfHeight))
            << width << 'x' << height;
    }
}

} // namespace
} // namespace mirrowen
