#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/menu/Modes.h"

namespace kerbside {

class JsonReader;

/// The menu's panel of mode cards. Each time it is shown it opens the modes that the player's progress has earned.
class ModeSelection : public Component {
public:
    /// How many completed levels open a mode, from the remote document "ModesUnlockDetails".
    struct ModesUnlockDetails_Class {
        static constexpr int eachModeByItself = -1;

        /// Easy or offroad levels that open all the modes at once.
        int AllModes = 9;
        // Easy, offroad, traffic and hard levels respectively.
        int TrafficMode = 9, HardMode = 9, CreativeMode = 9, RandomMode = 9;

        void ReadFrom(const JsonReader& json);
    };

    /// The mode of each card. A card's index is also its unlock code.
    static constexpr std::array cardModes{Modes::easy,         Modes::hard,    Modes::offroad,
                                          Modes::userCreative, Modes::traffic, Modes::randomMaps};
    /// The mode of each number that `ModeClick` takes.
    static constexpr std::array tapModes{Modes::easy,         Modes::hard,       Modes::offroad,
                                         Modes::userCreative, Modes::randomMaps, Modes::traffic};

    static inline Ref<ModeSelection> instance;
    /// The card of the locked mode that was tapped last.
    static inline int modeToUnlock = 0;

    /// By card: three looks as children: newly opened (animated), under way (with the progress text), done.
    std::vector<Ref<Object>> State;
    /// By card: child 0 holds the lock text and child 1 the open label.
    std::vector<Ref<Object>> Texts;
    /// Asks before showing the video that opens a mode.
    bool ModeUnlock_PopUp = true;
    ModesUnlockDetails_Class ModesUnlockDetail;

    void SetDetails();
    void TurnOnState(int modeNo, int stateIndex);
    void ModeClick(int num);
    /// Shows a reward video for `modeToUnlock`, if one is loaded.
    static void OfferUnlockVideo();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool HasSharedThreshold() const;
    bool IsSharedRuleMet() const;
    void OpenEarnedModes() const;
    void ShowLockTexts();
    void OfferToUnlock(Modes mode) const;
};

}  // namespace kerbside
