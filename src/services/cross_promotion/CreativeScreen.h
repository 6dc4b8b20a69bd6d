#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "services/cross_promotion/Creative.h"

namespace kerbside::UTM {

class UTM_Handler;

/// Is told whether the creative was shown. It may be empty.
using AfterAd = std::function<void(bool)>;

/// One of the two full-screen screens, which freezes and silences the game while it is open. `UTM_Handler` owns it,
/// and its object is a child of the handler's.
class CreativeScreen {
public:
    /// What the screen that closes gives back. Both screens share it.
    struct GameState {
        float lastTimeScale = 1;
        bool lastAudioListenerState = false;
    };

    CreativeScreen(UTM_Handler& handler, GameState& game, std::string objectName)
        : handler(handler), game(game), objectName(std::move(objectName)) {}

    Object& ScreenObject() const;

    /// With no creative of that kind, sets the time scale and answers false at once.
    void Show(const CreativeKind& kind, float timeScaleAfterAd, AfterAd actionAfterAd);
    /// Does nothing unless the screen is open.
    void Close(bool wasShown);

private:
    void FreezeGame(float timeScaleAfterAd);
    void ReleaseGame();

    UTM_Handler& handler;
    GameState& game;
    std::string objectName;
    AfterAd closeAction;
    /// From the request until the close.
    bool isOpen = false;
    bool isRewarded = false;
};

}  // namespace kerbside::UTM
