#include "engine/render/Picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Assets.h"

namespace kerbside {
namespace {

std::string AsPng(const Picture& picture) {
    const std::filesystem::path file = testing::TempDir() + fmt::format("picture-{}.png", getpid());
    picture.SavePng(file);
    const std::string bytes = ReadFile(file);
    std::filesystem::remove(file);
    return bytes;
}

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
    for (const std::string& bytes : files) EXPECT_FALSE(Picture::Decode(bytes)) << bytes.size();
}

}  // namespace
}  // namespace kerbside
