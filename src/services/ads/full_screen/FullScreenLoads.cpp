#include "services/ads/full_screen/FullScreenLoads.h"

#include "services/ads/AdParts.h"

namespace kerbside::mediation {

void FullScreenLoads::Load(AdvertisementType type, const std::string& specificID) {
    const FullScreenFamily& family = KindOf(type).family;
    RequestGate gate = LoadGate(KindOf(type).requestName);
    // This limit is the one for the family as a whole; the main kind's own limit is tested below,
    // where failing it leads to the lighter kind instead of ending the load.
    gate.Online().Initialized([=, this] { Load(type, specificID); }).Memory(manager.*family.memoryForAny);
    // For a family with a lighter kind, missing identifiers must not stop the load yet, as the
    // lighter kind may have some.
    if (!family.lighter) gate.Identified(FormatOf(type), fmt::format("No {} ID Available.", EnumName(type)));
    if (!gate.Allowed(FormatOf(type))) return;

    // An `Interstitial` request without identifiers becomes `InterstitialStatic`. A request for
    // the lighter kind stays as it is, so there is no turning back to the main one.
    const bool turnsToLighter = family.lighter && type == family.main &&
                                (!HasIdentifiers(type) || manager.IsLowMemory(manager.*family.memoryForMain));
    const AdvertisementType chosen = turnsToLighter ? *family.lighter : type;
    // Tested again because the lighter kind may lack identifiers too; then nothing is requested.
    if (HasIdentifiers(chosen)) parts.fullScreenRecords.LoadAd(chosen, specificID);
}

bool FullScreenLoads::HasIdentifiers(AdvertisementType type) const {
    const AdUnits& units = parts.identifiers.UnitsOf(FormatOf(type));
    // Interstitials also need a non-empty list of identifiers. For the other families
    // `isIdAvailable` is enough, and test mode passes in any case.
    const bool needsAnEntry = KindOf(type).family.main == AdvertisementType::Interstitial;
    return manager.isTestMode || (units.isIdAvailable && !(needsAnEntry && units.IDs.empty()));
}

bool FullScreenLoads::IsLoaded(AdvertisementType type, bool onlyCheckThisTypeOfAd, bool loadIfNotLoaded,
                               const std::string& specificID) {
    if (!manager.IsInternetConnection()) return false;
    if (parts.fullScreenRecords.HasLoaded(type, specificID)) return true;
    const auto backFill = onlyCheckThisTypeOfAd ? std::nullopt : BackFillFor(type);
    if (backFill && parts.fullScreenRecords.HasLoaded(*backFill, specificID)) return true;
    // Asks for the main kind even if the lighter was wanted, and returns false at once, since the
    // load ends later.
    if (loadIfNotLoaded) Load(KindOf(type).family.main, specificID);
    return false;
}

std::optional<AdvertisementType> FullScreenLoads::BackFillFor(AdvertisementType type) {
    const FullScreenFamily& family = KindOf(type).family;
    // Works in one direction only, from main to lighter. A switch without a value counts as off.
    const bool isAllowed = family.lighter && type == family.main && RemoteSwitch(family.backFillSwitch).value_or(false);
    return isAllowed ? family.lighter : std::nullopt;
}

void FullScreenLoads::AddRemoteDefaults() {
    for (const FullScreenFamily& family : AllFamilies()) {
        // Families without a lighter kind have no switch to register.
        if (family.lighter) AddRemoteDefault(family.backFillSwitch, "False");
    }
}

}  // namespace kerbside::mediation
