/*
 * Switches two identical holders on and off by turns and notes which child shows each time, which
 * pins down the order ActivateRandomly follows with and without a shared turn.
 */
#include "game/shell/ActivateRandomly.h"

#include "support/EngineTest.h"

namespace kerbside {
namespace {

using ActivateRandomlyTest = EngineTest;

TEST_F(ActivateRandomlyTest, ChildrenTakeTurnsWithinAHolderOrAcrossThoseThatShareTheTurn) {
    const auto makeHolder = [](bool sharesTurn) -> Object& {
        Object& holder = Object::Create("Holder");
        // Starts off, so that the first SetActive(true) in the loop is a real change.
        holder.SetActive(false);
        for (const char* name : {"a", "b", "c"}) holder.AddChild(name);
        holder.Add<ActivateRandomly>().isStaticNeeded = sharesTurn;
        return holder;
    };
    // With separate turns each holder goes a, b, c, a; with a shared one the two walk through a,
    // b, c together.
    for (const auto& [sharesTurn, expected] : {std::pair(false, "aabbccaa"), {true, "abcabcab"}}) {
        const Ref<Object> holders[] = {makeHolder(sharesTurn), makeHolder(sharesTurn)};
        std::string shown;
        for (int turn = 0; turn < 8; ++turn) {
            Object& holder = *holders[turn % 2];
            holder.SetActive(true);
            for (const Ref<Object>& child : holder.Children()) shown += child->IsActive() ? child->name : "";
            holder.SetActive(false);
        }
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace kerbside
