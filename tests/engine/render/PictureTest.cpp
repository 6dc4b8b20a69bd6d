/*
 * Checks that pictures survive being saved and decoded, and that broken or overly wide files are
 * refused. Files are made by the code itself: PNGs by saving a picture, JPEGs by joining byte
 * strings.
 */
#include "engine/render/Picture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Assets.h"

namespace kerbside {
namespace {

using namespace std::string_literals;

std::string AsPng(const Picture& picture) {
    // The process id keeps test processes that run side by side from sharing a file.
    const std::filesystem::path file = testing::TempDir() + fmt::format("picture-{}.png", getpid());
    picture.SavePng(file);
    const std::string bytes = ReadFile(file);
    std::filesystem::remove(file);
    return bytes;
}

/// The frame header of a grey JPEG picture that is 8 pixels high.
std::string JpegFrame(int width) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. The width takes two
    // bytes, high one first: 5000 becomes 19 and 136.
    return "\xff\xc0\0\x0b\x08\0\x08"s + char(width >> 8) + char(width) + "\x01\x01\x11\0"s;
}
const std::string jpegStart = "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1');
const std::string jpegScan = "\xff\xda\0\x08\x01\x01\0\0\x3f\0\x2b\xff\xd9"s;

TEST(PictureTest, ComesBackFromAFileUnchanged) {
    Picture picture(3, 2);
    picture.At(2, 0) = {10, 20, 30, 40};
    const std::optional<Picture> read = Picture::Decode(AsPng(picture));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->pixels, picture.pixels);
    EXPECT_ANY_THROW(picture.SavePng("/no/such/folder/picture.png"));
}

TEST(PictureTest, BrokenAndHugeFilesAreNoPictures) {
    const std::string files[]{"", "<html>", "\xff\xd8\xff", AsPng({8, 8}).substr(0, 30), AsPng({5000, 1})};
    // The size in the message tells which file failed, as the bytes are hardly readable.
    for (const std::string& bytes : files) EXPECT_FALSE(Picture::Decode(bytes)) << bytes.size();
}

TEST(PictureTest, AHugePictureCannotHideBehindASmallHeader) {
    // The joined pieces do decode, so the refusals below are not due to the pieces themselves.
    EXPECT_EQ(Picture::Decode(jpegStart + JpegFrame(8) + jpegScan).value().width, 8);

    const std::string hidden = JpegFrame(5000) + jpegScan;
    // The length counts its own two bytes besides the hidden part, 26 + 2 = 28. A reader that goes
    // by it skips to the width of 8, one that ignores it meets 5000.
    const std::string strayMarker = "\xff\x01\0"s + char(hidden.size() + 2);
    const std::string strayChunk = "\0\0\0\x08skIp\0\0\0\x08\0\0\0\x08...."s;
    const std::string drawing = "<svg width='5000' height='8'></svg>";
    // Offset 8 is just behind the PNG signature, so the stray chunk comes before the real header.
    const std::string files[]{jpegStart + strayMarker + hidden + JpegFrame(8), AsPng({5000, 8}).insert(8, strayChunk),
                              "\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01" + drawing};
    for (const std::string& bytes : files) EXPECT_FALSE(Picture::Decode(bytes)) << bytes.size();
}

}  // namespace
}  // namespace kerbside
