/*
 * Fits accessories to buses in the garage and checks what each bus wears, across previews, a
 * relaunch and stored numbers out of range. ShowBus makes a bus active and hands out its
 * properties, and ExpectWearing compares every kind of item with one index.
 */
#include "PlayTest.h"
#include "content/templates/bus/Bus.h"
#include "game/garage/BusProperties.h"
#include "game/garage/Garage.h"

namespace kerbside {
namespace {

using namespace testing;
using BusItemsTest = PlayTest;

BusProperties& ShowBus(Player& player, int index) {
    player.UntilScene("MainMenu");
    Object& bus = Garage::instance->Owner().Child(index);
    // Climbs to the root, so that neither the bus nor a parent is left switched off, whichever bus
    // the garage has on show.
    for (Ref<Object> object = bus; object; object = object->Parent()) object->SetActive(true);
    return *bus.Get<BusProperties>();
}

// Gives the sibling indices of the active children. With only the fourth of them on, the result is
// {3}, so comparing it with one item also proves that the others are hidden.
std::vector<int> Shown(const Object& items) {
    std::vector<int> shown;
    for (const Ref<Object>& item : items.Children()) {
        if (item->IsActive()) shown.push_back(item->SiblingIndex());
    }
    return shown;
}

void ExpectWearing(const BusProperties& bus, int item) {
    EXPECT_EQ(bus.busMat->GetColor("_ColIn"), PaintTable()[item].col3);
    for (const Ref<Object>& wheel : bus.tyres->Children()) EXPECT_THAT(Shown(*wheel), ElementsAre(item));
    EXPECT_THAT(Shown(*bus.flags), ElementsAre(item));
    EXPECT_THAT(Shown(*bus.personalize), ElementsAre(item));
    // Item 0 is the bare window without a texture, so the table starts at item 1: item 3 uses
    // entry 2.
    EXPECT_EQ(bus.busCurtain->texture, item == 0 ? nullptr : CurtainTextures()[item - 1]);
    // The steering picture and the horn are static, shared by all buses. They fit only the bus
    // that set them last, so check a bus right after showing it.
    EXPECT_EQ(BusProperties::steeringImg, SteeringPictures()[item]);
    EXPECT_EQ(BusProperties::hornClip, Garage::instance->hornClips[item]);
}

TEST_F(BusItemsTest, FittedItemsOutlastPreviewsAndARelaunchOnThatBusAlone) {
    options.game.platform.offline = true;
    Launch([](Player& player) {
        BusProperties& bus = ShowBus(player, 1);
        for (const AccessoryKind& kind : accessoryKinds) {
            bus.SetAccessories(kind.type, 3);
            // The preview must show 6 without replacing the stored 3, which comes back below and
            // again after the relaunch.
            bus.Preview(kind.type, 6);
        }
        ExpectWearing(bus, 6);
        bus.ApplyStoredChoices();
        ExpectWearing(bus, 3);
    });
    Launch([](Player& player) {
        ExpectWearing(ShowBus(player, 1), 3);

        const BusProperties& other = ShowBus(player, 2);
        EXPECT_EQ(other.busMat->GetColor("_Color"), PaintTable()[BusRecords()[2].paint].col1);
        EXPECT_THAT(Shown(*other.flags), IsEmpty());
        EXPECT_THAT(Shown(*other.personalize), IsEmpty());
    });
}

TEST_F(BusItemsTest, AStoredItemThatDoesNotExistBecomesTheFirst) {
    options.game.platform.offline = true;
    Launch([](Player& player) {
        player.UntilScene("MainMenu");
        for (const AccessoryKind& kind : accessoryKinds) {
            // Indices run from 0 to count - 1, so this is the first one past the end, and bus 2
            // gets the one before the start.
            Preferences::SetInt(kind.ChoiceKey(1), kind.count);
            Preferences::SetInt(kind.ChoiceKey(2), -1);
        }
        ExpectWearing(ShowBus(player, 1), 0);
        ExpectWearing(ShowBus(player, 2), 0);
    });
}

}  // namespace
}  // namespace kerbside
