#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace kerbside {

/// Gives the HUD's horn buttons their sounds: the chosen horn first, then the first two others that the player owns.
class HornSelection : public Component {
public:
    /// By horn.
    std::vector<AudioClipPtr> audioClips;
    /// Each is on its button's object, which is switched on when it is given a horn.
    Ref<AudioSource> horn1, horn2, horn3;
    /// The horns of the first two buttons; the second is `none` when the player owns no other.
    int choice1 = 0, choice2 = none;

private:
    static constexpr int none = -1;

    void OnStart() override;
    void GiveSpare(AudioSource& button, int horn) const;
};

}  // namespace kerbside
