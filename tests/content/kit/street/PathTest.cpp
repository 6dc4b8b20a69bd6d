/*
 * Checks paths parsed from words such as R90/20 against points worked out by hand and against the
 * path's own points. Distance along a path is measured on the plan, so a climb adds nothing to it.
 * Sideways offsets are positive to the right.
 */
#include "content/kit/street/Path.h"

#include <gmock/gmock.h>

namespace kerbside {
namespace {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "at " << arg.position.x << ", " << arg.position.y << ", " << arg.position.z;
    return glm::distance(arg.position, expected) < 0.01f;
}

TEST(Path, FollowsItsWordsAndRunsStraightOnBeyondItsEnds) {
    const Path path = Path::Parse("S10 R90/20 S10^2 L180/5");
    const float corner = 10 + 10 * pi;
    EXPECT_NEAR(path.Length(), corner + 10 + 5 * pi, 0.01f);
    EXPECT_THAT(path.At(-5, 1), IsAt(Vec3(1, 0, -5)));
    // The quarter turn of radius 20 ends at (20, 0, 30) heading along +x, where 2 to the right
    // means z 28.
    EXPECT_THAT(path.At(corner, 2), IsAt(Vec3(20, 0, 28)));
    EXPECT_THAT(path.At(corner + 5), IsAt(Vec3(25, 1, 30)));
    EXPECT_THAT(path.At(path.Length() + 4), IsAt(Vec3(26, 2, 40)));
}

TEST(Path, ItsSlicesParallelsAndReverseLieOnIt) {
    const Path path = Path::Parse("S10 L70/20 S10^2 R40/30^-1", Turned({{3, 0, 4}}, 30));
    EXPECT_THAT(path.Slice(-4, 20).End(), IsAt(path.At(20).position));
    // The path is about 65 long, so this slice ends on the straight run beyond it.
    EXPECT_THAT(path.Slice(15, 80).End(), IsAt(path.At(80).position));
    EXPECT_THAT(path.Shifted(4).End(), IsAt(path.At(path.Length(), 4).position));
    EXPECT_THAT(path.Reversed().At(12, 1), IsAt(path.At(path.Length() - 12, -1).position));
    EXPECT_THROW(path.Shifted(-21), std::runtime_error);
}

TEST(Path, NamesAWordThatMakesNoSense) {
    for (const char* word : {"S", "S-4", "S10/3", "L90", "R90/0", "X10", "S10m", "S10^", "Sinf"}) {
        EXPECT_THAT([&] { Path::Parse(std::string("S5 ") + word); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(word)));
    }
}

}  // namespace
}  // namespace kerbside
