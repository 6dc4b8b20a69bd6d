/*
 * Pins down conventions of the engine core: the order of rotations, what a change of parent keeps,
 * the wording of table errors, the date formats and the range of random numbers. The transform
 * tests run in the engine fixture, while the others are plain tests. Expected values are small
 * enough to follow by hand.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Table.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

using Transforms = EngineTest;

TEST_F(Transforms, AnglesApplyRollThenPitchThenYawAndReadBack) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(Euler(90, 90, 0) * axis::forward, IsNear(-axis::up));
    // Roll turns right to up, and pitch then turns up to forward; in the other order right would
    // end as up.
    EXPECT_THAT(Euler(90, 0, 90) * axis::right, IsNear(axis::forward));
    // Angles read back without a minus sign, so a pitch of -20 returns as 340.
    EXPECT_THAT(EulerAngles(Euler(-20, 200, 35)), IsNear(Vec3(340, 200, 35)));
    EXPECT_THAT(LookRotation({1, 1, 0}) * axis::right, IsNear(-axis::forward));
    EXPECT_THAT(LookRotation(-axis::up) * axis::forward, IsNear(-axis::up));
}

TEST_F(Transforms, ChildrenFollowTheirParentAndKeepTheirPlaceWhenHandedOver) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1)));
    parent.SetWorldPose({{10, 0, 0}, Euler(0, 90, 0)});
    parent.SetLocalScale(Vec3(2));
    // The local z of 1 is doubled by the scale and turned onto +x by the yaw, so the child lands
    // at 10 + 2.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));

    Object& other = Object::Create("other").AddChild("inner", {0, 5, 0}, Euler(30, 0, 0));
    child.SetParent(other);
    // The child keeps its world turn and its scale of 2 as well as its place, so 1 ahead is still
    // 2 along x, from 12 to 14.
    EXPECT_THAT(child.PointToWorld({0, 0, 1}), IsNear(Vec3(14, 0, 0)));
    // The child now hangs below other, so this would close a ring of parents.
    EXPECT_THROW(other.SetParent(child), std::runtime_error);
}

// The values do not follow on from each other: 3 lies in the gap before 70 and has no name, while
// 70 must still be found.
enum class Fruit { apple, Pear_2 = 70 };

TEST(Tables, ErrorsNameTheFileAndTheField) {
    const Table table =
        Table::Parse(R"({"rows": [{"size": 2, "kind": "Pear_2"}, {"size": "big", "kind": "plum"}]})", "t.json");
    const std::vector<Table> rows = table["rows"].Items();
    EXPECT_EQ(rows[0]["kind"].Enum<Fruit>(), Fruit::Pear_2);
    EXPECT_EQ(EnumName(Fruit(3)), "");

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { rows[1]["size"].Float(); }, "t.json: rows[1].size: expected a number"},
        {[&] { rows[0]["size"].Int(3, 9); }, "t.json: rows[0].size: expected a number from 3 to 9"},
        {[&] { rows[1]["kind"].Enum<Fruit>(); }, "t.json: rows[1].kind: unknown name \"plum\""},
        {[&] { rows[0]["colour"]; }, "t.json: rows[0]: the field \"colour\" is missing"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
}

TEST(Dates, ReadBackWhatWasWrittenAndRefuseAnythingElse) {
    const DateTime leapDay = *ParseDateTime("2028-02-29T23:05:09");
    EXPECT_EQ(DayOfMonth(leapDay), 29);
    EXPECT_EQ(HourOfDay(leapDay), 23);
    EXPECT_EQ(DecodeDateTime(EncodeDateTime(leapDay)), leapDay);
    for (const char* bad : {"", "2027-02-29T00:00:00", "2027-01-01T25:00:00", "2027-01-01T10:00:00x"}) {
        EXPECT_FALSE(ParseDateTime(bad)) << bad;
    }
    // The last number fits in a signed 64-bit integer, so being readable as a number is not enough
    // to make a date.
    for (const char* bad : {"", "12x", "-5", "9000000000000000000"}) EXPECT_FALSE(DecodeDateTime(bad)) << bad;
}

TEST(Chance, RepeatsWithItsSeedAndLeavesOutTheUpperEnd) {
    Random first(5), second(5);
    std::vector<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.push_back(first.Int(-1, 2));
        ASSERT_EQ(drawn.back(), second.Int(-1, 2));
    }
    EXPECT_EQ(std::ranges::min(drawn), -1);
    // The range runs from -1 up to but not including 2, so 1 is the highest draw.
    EXPECT_EQ(std::ranges::max(drawn), 1);
}

}  // namespace
}  // namespace kerbside
