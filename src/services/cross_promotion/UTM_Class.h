#pragma once

#include "engine/core/Component.h"

namespace kerbside::UTM {

/// Asks the publisher's web service for its creatives a second after being enabled, and hands the list to the
/// `UTM_Handler` on the same object. The service's address and tokens are settings; with no address it asks nothing.
class UTM_Class : public Component {
public:
    enum class User_Account { Brimsel, Velmora, Olvenack, IOS };

    User_Account userAccount = User_Account::Brimsel;
    bool debugLog = false;
    bool debugAnalytics = false;
    bool sendAnalytics = true;

    /// `delay` is the wait between tries.
    Routine FetchingUTMDataFromServer(Seconds delay);

private:
    void OnEnable() override;
    void OnDisable() override { fetching.Stop(); }

    Routine InitUTM_AfterRemoteDataFetch();

    RoutineHandle fetching;
};

}  // namespace kerbside::UTM
