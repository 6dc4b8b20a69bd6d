/*
 * Works directly on stored keys, so nothing is held here between calls. Most of the default
 * writers look for one marker key, such as Ends0, BusPaint0 or MusicUnlock0, and skip the whole
 * group once it exists, which lets them run again without undoing choices. The bus defaults read
 * the garage's terms, so the garage must exist first.
 */
#include "game/menu/SavedGame.h"

#include "engine/core/Calendar.h"
#include "game/garage/AccessoryType.h"
#include "game/garage/Garage.h"
#include "game/menu/Modes.h"
#include "platform/Preferences.h"

namespace kerbside::savedGame {
namespace {

constexpr int freeEditorItems = 4;

void GiveEditorItems() {
    for (const char* kind : {"Ends", "Props", "Weather"}) {
        for (int item = 0; item < freeEditorItems; ++item) Preferences::SetInt(fmt::format("{}{}", kind, item), 1);
    }
}

void GiveBusItems() {
    using enum AccessoryType;
    for (const AccessoryType type : {Paint, Steering, Tyre, Horn, Curtain}) {
        Preferences::SetInt(KindOf(type).OwnedKey(0), 1);
    }
    const std::vector<Garage::Terms>& terms = Garage::instance->terms;
    // Each bus gets its own paint choice, taken from its own terms, while ownership above is
    // stored once per kind.
    for (int bus = 0; bus < std::ssize(terms); ++bus) {
        Preferences::SetInt(KindOf(Paint).ChoiceKey(bus), terms[bus].deliveredPaint);
    }
}

}  // namespace

bool IsNewPlayer() {
    return Preferences::GetInt("ShowOnBoarding") == 0;
}

// Without the early return, a player with no loan would have the chosen bus overwritten by an old
// PreviousBus.
void EndBusLoan() {
    if (!Garage::HasLoan()) return;
    Preferences::SetInt("TryOnceBus", Garage::noLoan);
    Preferences::SetInt("Bus", Preferences::GetInt("PreviousBus"));
}

void WriteNewPlayerDefaults() {
    Preferences::SetInt("NewBus", 0);
    for (const Modes mode : {Modes::easy, Modes::offroad}) {
        // Checked mode by mode, so stored progress in one survives while the other gets its zero.
        if (!Preferences::Has(InfoOf(mode).progressKey)) Preferences::SetInt(InfoOf(mode).progressKey, 0);
    }
    WriteStartDate();
    if (!Preferences::Has("Ends0")) GiveEditorItems();
    if (!Preferences::Has("BusPaint0")) GiveBusItems();
}

void WriteStartDate() {
    if (!Preferences::Has("OldDate")) Preferences::SetString("OldDate", EncodeDateTime(Time::LocalNow()));
}

void WriteRadioDefaults() {
    if (Preferences::Has("MusicUnlock0")) return;
    Preferences::SetInt("MusicUnlock0", 1);
    Preferences::SetInt("MusicUnlock1", 1);
    Preferences::SetInt("SongNum", 0);
}

void UnlockEverything() {
    for (const Modes mode : numberedModes) Preferences::SetInt(InfoOf(mode).progressKey, InfoOf(mode).Levels());
    InfoOf(Modes::userCreative).Open();
    InfoOf(Modes::randomMaps).Open();
    // The bound is included and bus 0 is left out.
    for (int bus = 1; bus <= Garage::busesForSale; ++bus) Preferences::SetInt(Garage::OwnedKey(bus), 1);
}

}  // namespace kerbside::savedGame
