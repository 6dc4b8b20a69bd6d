#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Singleton.h"

namespace kerbside {

/// Holds the player's bus across scene loads. It lives for the whole run.
class GlobalManager : public Singleton<GlobalManager> {
public:
    AudioMixer& mainMixer = Audio::MainMixer();

    /// Never empty: the holder is created when there is none.
    static Ref<GlobalManager> Instance();

    /// The bus. Past the splash and quit scenes, a missing one is made from the template "Bus".
    Ref<Object> Player();
    /// Takes a bus along to the next scene.
    void SetPlayer(Ref<Object> bus);

    static void TurnOffObject(Object& object) { object.SetActive(false); }

private:
    void OnCreate() override { ClaimInstance(); }

    Ref<Object> _player;
};

}  // namespace kerbside
