/*
 * Dresses the bus in the garage and checks that the choice is worn there, in a level and after a
 * relaunch. Most tests loop over accessoryKinds, open a kind's tab with TapItem and ask Wears
 * whether the item is really on the bus, so a kind added to that table is tried as well.
 * Purchases, videos, previews, bad stored values, the flag and decal offers and the horn buttons
 * are covered. State passes between launches through the stored preferences, whose keys are partly
 * built by the kinds and partly spelled out here.
 */
#include "content/kit/Sounds.h"
#include "content/templates/bus/Bus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumName.h"
#include "game/garage/BusProperties.h"
#include "game/garage/CustomizableObject.h"
#include "game/garage/Customization.h"
#include "game/garage/Garage.h"
#include "game/level/PlayerBus.h"
#include "play/MenuTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using namespace testing;
using Customizing = MenuTest;

/// Of every kind, this item is sold for coins and that one for a video.
constexpr int coinItem = 7, videoItem = 2;

int Cash() {
    return Preferences::GetInt("cash");
}

BusProperties& GarageBus() {
    return *Garage::instance->ShownBus().Get<BusProperties>();
}

// Compares what the bus really shows or plays with the tables, not with the stored choice.
// Steering and horn are static members of BusProperties, so for these two the bus passed in makes
// no difference.
bool Wears(const BusProperties& bus, AccessoryType type, int item) {
    switch (type) {
        case AccessoryType::Paint: return bus.busMat->GetColor("_Color") == PaintTable()[item].col1;
        case AccessoryType::Steering: return BusProperties::steeringImg == SteeringPictures()[item];
        case AccessoryType::Tyre: return bus.tyres->Child(0).Child(item).IsActive();
        case AccessoryType::Flag: return bus.flags->Child(item).IsActive();
        case AccessoryType::Personalize: return bus.personalize->Child(item).IsActive();
        case AccessoryType::Horn: return BusProperties::hornClip == sounds::Horns()[item];
        case AccessoryType::Curtain:
            // Item 0 is a bus without a curtain texture, so the table is shifted by one: item 3 is
            // CurtainTextures()[2]. Without the special case, item 0 would read index -1.
            return bus.busCurtain->texture == (item == 0 ? nullptr : CurtainTextures()[item - 1]);
    }
    return false;
}

// Opens the kind's tab and taps the item by its ownership key, which is also the name of its
// button.
void TapItem(Player& player, const AccessoryKind& kind, int item) {
    player.Tap(fmt::format("{}Tab", EnumName(kind.type)));
    // The flag tab may open with the offer of all flags on top of the items. Back is pressed only
    // then, because without the offer it leaves the customizing screen.
    if (player.CanTap("AllFlagsClose")) player.Back();
    player.Tap(kind.OwnedKey(item));
}

// Looks at the bus that is driven, which is dressed separately from the one in the garage. The
// same item number is expected for every kind.
void ExpectEveryKindInALevel(Player& player, int item) {
    StartLevel(player, Modes::easy, 1);
    for (const AccessoryKind& kind : accessoryKinds) {
        EXPECT_TRUE(Wears(playerBus::Properties(), kind.type, item)) << kind.ownedPrefix;
    }
}

AudioClipPtr HornOf(std::string_view button) {
    return FindByName(button)->Get<AudioSource>()->clip;
}

TEST_F(Customizing, AnItemOfEachKindIsBoughtForItsPriceAndDrivenNowAndAfterARelaunch) {
    int total = 0;
    // The player gets exactly the sum of the seven prices, so any item sold for a wrong price
    // leaves cash over or makes a later purchase fail.
    for (const AccessoryKind& kind : accessoryKinds) total += ItemRecords(kind.type)[coinItem].cost;
    LaunchToMenu({{"cash", total}}, [total](Player& player) {
        TapThrough(player, {"Play", "Customize"});
        for (const AccessoryKind& kind : accessoryKinds) {
            TapItem(player, kind, coinItem);
            player.Tap("BuyItem");
            EXPECT_TRUE(kind.IsOwned(coinItem)) << kind.ownedPrefix;
            EXPECT_FALSE(player.CanTap("BuyItem"));
        }
        // Reading with -1 as the default tells a stored 0 from a missing key, which matters for
        // cash, expected to be 0. Seven kinds are bought, one item each, so CustomizationBuy is 7.
        const Stored expected{{"cash", 0}, {"cashSpent", total}, {"CustomizationBuy", 7}, {"CustomizeOnce", 1}};
        for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key, -1), value) << key;
        TapThrough(player, {"SelectCustomized"});
        EXPECT_TRUE(MainMenu::instance->modesPanel->IsActive());
        ExpectEveryKindInALevel(player, coinItem);
    });
    // Nothing is stored for this launch, so the items worn come from what the first one saved.
    Launch([](Player& player) { ExpectEveryKindInALevel(player, coinItem); });
    EXPECT_THAT(EventNames(), IsSupersetOf({"paint_7", "personalize_7", "curtain_7"}));
}

TEST_F(Customizing, AnItemOfEachKindIsHadForAVideoWatchedToTheEndAndKeptAfterARelaunch) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Customize", "Paint2"});
        // Passing false stops the video before its end, which must not give the item.
        player.WatchVideo("ItemVideo", false);
        EXPECT_FALSE(Preferences::Has("Paint2"));
        for (const AccessoryKind& kind : accessoryKinds) {
            TapItem(player, kind, videoItem);
            player.WatchVideo("ItemVideo");
            EXPECT_TRUE(kind.IsOwned(videoItem)) << kind.ownedPrefix;
        }
        // Items had for a video must not be counted as coins spent.
        EXPECT_EQ(Preferences::GetInt("cashSpent"), 0);
        player.Back();
        ExpectEveryKindInALevel(player, videoItem);
    });
    Launch([](Player& player) { ExpectEveryKindInALevel(player, videoItem); });
    // Seven kinds give seven events. An eighth would mean that the abandoned video was rewarded
    // too.
    EXPECT_THAT(EventNames(), Contains("customization_item_reward").Times(7));
}

TEST_F(Customizing, APreviewIsGoneOnLeavingButATappedOwnedItemStays) {
    LaunchToMenu({{"Tyre1", 1}}, [](Player& player) {
        // Tyre 1 is owned, so this tap makes it the choice at once, with nothing to buy. It is
        // what the bus must return to at the end.
        TapThrough(player, {"Play", "Customize", "TyreTab", "Tyre1"});
        for (const AccessoryKind& kind : accessoryKinds) {
            TapItem(player, kind, coinItem);
            // A tapped item that isn't owned is still tried on, except a steering wheel, which
            // doesn't change until it is had.
            EXPECT_EQ(Wears(GarageBus(), kind.type, coinItem), kind.type != AccessoryType::Steering)
                << kind.ownedPrefix;
            // The horn is heard when a horn is tapped and must be silent again for any other kind.
            EXPECT_EQ(Customization::instance->hornSound->IsPlaying(), kind.type == AccessoryType::Horn);
            // A look that includes an item not yet owned can't be confirmed.
            EXPECT_FALSE(player.CanTap("SelectCustomized"));
        }
        // Leaving drops every preview, and the tyres fall back to the last owned item tapped.
        player.Back();
        for (const AccessoryKind& kind : accessoryKinds) {
            EXPECT_FALSE(Wears(GarageBus(), kind.type, coinItem)) << kind.ownedPrefix;
        }
        EXPECT_TRUE(Wears(GarageBus(), AccessoryType::Tyre, 1));
    });
}

TEST_F(Customizing, AStoredChoiceOutOfRangeIsTheFirstItemInTheGarageAndInALevel) {
    // One value lies above every table and one below zero. Used as an index without a check,
    // either would read outside the table.
    for (const int stored : {99, -1}) {
        Stored choices;
        for (const AccessoryKind& kind : accessoryKinds) choices[kind.ChoiceKey(0)] = stored;
        LaunchToMenu(choices, [](Player& player) {
            TapThrough(player, {"Play", "Customize"});
            for (const AccessoryKind& kind : accessoryKinds) {
                player.Tap(fmt::format("{}Tab", EnumName(kind.type)));
                if (player.CanTap("AllFlagsClose")) player.Back();
                EXPECT_TRUE(Wears(GarageBus(), kind.type, 0)) << kind.ownedPrefix;
            }
            player.Back();
            ExpectEveryKindInALevel(player, 0);
        });
    }
}

TEST_F(Customizing, AHornOrCurtainTabWithNothingStoredFitsTheFirstItemAndMarksOneAtATime) {
    LaunchToMenu({{"Horn3", 1}, {"Curtain3", 1}}, [](Player& player) {
        TapThrough(player, {"Play", "Customize"});
        for (const AccessoryType type : {AccessoryType::Horn, AccessoryType::Curtain}) {
            const AccessoryKind& kind = KindOf(type);
            player.Tap(fmt::format("{}Tab", EnumName(type)));
            EXPECT_EQ(Customization::instance->currentObject->index, 0) << kind.ownedPrefix;
            // Opening the tab is enough to store the first item. The default of -1 shows that the
            // 0 was written and isn't just a missing key.
            EXPECT_EQ(Preferences::GetInt(kind.ChoiceKey(0), -1), 0) << kind.ownedPrefix;

            player.Tap(kind.OwnedKey(3));
            // Gathers every item of the panel whose mark is visible. If the first item kept its
            // mark after the third was tapped, the list would be 0 and 3 and the check would fail.
            std::vector<int> marked;
            for (const Ref<CustomizableObject>& item :
                 Customization::instance->currentPanel->GetAllInChildren<CustomizableObject>()) {
                if (item->Selected->IsActiveInTree()) marked.push_back(item->index);
            }
            EXPECT_THAT(marked, ElementsAre(3)) << kind.ownedPrefix;
        }
    });
}

TEST_F(Customizing, OneCoinShortBuysNothingUntilAVideoMakesItUp) {
    const int cost = ItemRecords(AccessoryType::Paint)[1].cost;
    LaunchToMenu({{"cash", cost - 1}}, [cost](Player& player) {
        TapThrough(player, {"Play", "Customize", "Paint1", "BuyItem"});
        EXPECT_EQ(Cash(), cost - 1);
        EXPECT_FALSE(Preferences::Has("Paint1"));
        player.WatchVideo("MissingCoinsVideo");
        player.Tap("BuyItem");
        // The video pays 400: cost - 1 + 400 - cost is 399, whatever the price is.
        EXPECT_EQ(Cash(), 399);
        // Buying an item also chooses it, without another tap.
        EXPECT_EQ(Preferences::GetInt("BusPaint0"), 1);
    });
}

TEST_F(Customizing, TheFlagTabOffersEveryFlagUntilAllAreOwned) {
    LaunchToMenu({}, [](Player& player) {
        TapThrough(player, {"Play", "Customize", "FlagTab"});
        // One video gives all the flags, so Flag6 can then be chosen with a single tap and no
        // purchase.
        player.WatchVideo("AllFlagsVideo");
        player.Tap("Flag6");
        EXPECT_EQ(Preferences::GetInt("BusFlag0"), 6);
        // Opens the tab again, since the offer would come up on opening.
        player.Tap("FlagTab");
        EXPECT_FALSE(player.CanTap("AllFlagsVideo"));
    });
}

TEST_F(Customizing, DressingAnUnownedBusWithoutCurtainsOffersNoCurtainsAndLeadsBackToItsPrice) {
    // Finds the first record whose curtains field is false, so the test follows the table instead
    // of naming a bus.
    const auto plain = std::ranges::find(BusRecords(), false, &BusRecord::curtains);
    ASSERT_NE(plain, BusRecords().end()) << "no bus without curtains to try";
    const auto index = static_cast<int>(plain - BusRecords().begin());
    // The next bus along that has curtains; the garage wraps round.
    int withCurtains = (index + 1) % BusCount();
    // Stops on coming back to the start, so the search ends even if no bus has curtains. The last
    // check of the test would then fail.
    while (withCurtains != index && !BusRecords()[withCurtains].curtains)
        withCurtains = (withCurtains + 1) % BusCount();
    LaunchToMenu({}, [=](Player& player) {
        player.Tap("Play");
        // The garage starts at the first bus, and one step back from there wraps to the last. With
        // 10 buses and index 7, three taps pass 9 and 8 and reach 7.
        for (int bus = BusCount(); bus > index; --bus) TapThrough(player, {"PreviousBus"});
        TapThrough(player, {"Customize"});
        EXPECT_FALSE(player.CanTap("CurtainTab"));
        // The bus isn't owned, so confirming its look has to lead to its price and not on to the
        // modes.
        player.Tap("SelectCustomized");
        EXPECT_TRUE(player.CanTap("Buy"));
        for (int bus = index; bus != withCurtains; bus = (bus + 1) % BusCount()) TapThrough(player, {"NextBus"});
        TapThrough(player, {"Customize"});
        EXPECT_TRUE(player.CanTap("CurtainTab"));
    });
}

TEST_F(Customizing, ALevelOffersTheChosenHornAndTheFirstTwoOthersOwned) {
    LaunchToMenu({}, [](Player& player) {
        StartLevel(player, Modes::easy, 1);
        EXPECT_TRUE(player.CanTap("Horn"));
        EXPECT_FALSE(player.CanTap("Horn2"));
    });
    // The chosen horn 3 takes the first button. The others follow in table order: 0, which needs
    // no stored key, then 5. Horn 6 is owned as well but finds no button left.
    LaunchToMenu({{"Horn", 3}, {"Horn3", 1}, {"Horn5", 1}, {"Horn6", 1}}, [](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const auto horns = sounds::Horns();
        EXPECT_THAT((std::array{HornOf("Horn"), HornOf("Horn2"), HornOf("Horn3")}),
                    ElementsAre(horns[3], horns[0], horns[5]));
        player.Tap("Horn3");
        EXPECT_TRUE(FindByName("Horn3")->Get<AudioSource>()->IsPlaying());
    });
}

TEST_F(Customizing, TheDecalOfferSellsUntilNothingIsLeft) {
    // 699 pays for one decal at 350 and leaves 349, a coin short of the next.
    Stored stored{{"cash", 699}};
    for (const int decal : {0, 1, 2, 4, 5}) stored[fmt::format("Personalize{}", decal)] = 1;
    LaunchToMenu(stored, [](Player& player) {
        MainMenu::instance->Decal_Onbording->SetActive(true);
        EXPECT_FALSE(player.CanTap("Decal0"));
        player.WatchVideo("Watch Ad to buy");
        // The first tap buys and the second is refused, so the cash stays at 349.
        TapThrough(player, {"350 Coins", "350 Coins"});
        EXPECT_TRUE(player.Sees("Cash insufficient!"));
        EXPECT_EQ(Cash(), 349);
        // Five decals were stored, one came from the video and one from coins.
        EXPECT_EQ(KindOf(AccessoryType::Personalize).OwnedCount(), 7);

        // One more coin makes 350, which buys the last decal. With none left to sell, the button
        // goes away.
        MainMenu::instance->AddCash(1);
        player.Tap("BuyDecal");
        EXPECT_FALSE(player.Sees("Cash insufficient!"));
        EXPECT_FALSE(player.CanTap("BuyDecal"));
        // Unlike a purchase on the customizing screen, coins spent on this offer aren't added to
        // cashSpent.
        EXPECT_FALSE(Preferences::Has("cashSpent"));
    });
}

TEST_F(Customizing, TheDecalOfferSaysWhenThereIsNoVideo) {
    // Set before Launch, so the game is offline from its start and has no video to offer.
    options.game.platform.offline = true;
    Launch([](Player& player) {
        player.UntilScene("MainMenu");
        player.RunFrame();
        MainMenu::instance->Decal_Onbording->SetActive(true);
        player.Tap("BuyDecal");
        EXPECT_TRUE(player.Sees("Video Ad not available!"));
        EXPECT_FALSE(Preferences::Has("Personalize0"));
    });
}

}  // namespace
}  // namespace kerbside
