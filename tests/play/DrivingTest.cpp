/*
 * Starts levels through the on-screen controls, drives them with taps and keys, and checks what
 * the driver sees, hears and is paid. A test passes Launch a lambda that calls StartLevel and then
 * alternates input, waits and checks, so each step relies on the state the ones before it left.
 * Results are read from the level's singletons and from Preferences. Stored choices and settings
 * are written before StartLevel or Launch where the level has to begin with them, and a second
 * Launch shows what outlasts the first.
 */
#include "content/kit/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarController.h"
#include "game/camera/Orbit.h"
#include "game/driving/HUD.h"
#include "game/garage/BusProperties.h"
#include "game/level/CoinsAward.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/sound/AudioManager.h"
#include "play/LevelSteps.h"
#include "play/PlayTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using Driving = PlayTest;

// Looks the controller up at each call, so a test holds no reference to it across a restart. A
// level must have been started first, as both pointers are dereferenced.
CarController& Bus() {
    return *GameManager::instance->playerController;
}

// Returns straight after the release without waiting again, so a check on the caller's next line
// still sees what the held key did.
void HoldKey(Player& player, Key key, Seconds time) {
    Input::Get().SetKey(key, true);
    player.Wait(time);
    Input::Get().SetKey(key, false);
}

// The wait after the release gives the game time to act on the press before the caller checks the
// outcome.
void TapKey(Player& player, Key key) {
    HoldKey(player, key, 0.05s);
    player.Wait(0.1s);
}

TEST_F(Driving, StartingTheEngineAndBucklingUpPayButDrivingOffWithoutDoesNot) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const int cash = Preferences::GetInt("cash");
        player.Tap("StartEngine");
        player.Tap("SeatBelt");
        EXPECT_EQ(Preferences::GetInt("cash"), cash + 30);
        // The stored cash rises at once, while the label still shows the old sum until the coins
        // have flown in. Starting from 100, Preferences holds 130 here and the label reads 100.
        EXPECT_EQ(UIManager::instance->textCoins->text, std::to_string(cash)) << "the coins are still in the air";
        player.Wait(3s);
        EXPECT_EQ(UIManager::instance->textCoins->text, std::to_string(cash + 30));

        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        // In the restarted level the gas is pressed with neither button used. The engine button
        // goes away, and the cash stays at the +30 of the first run.
        player.Tap("Gas");
        EXPECT_FALSE(player.CanTap("StartEngine"));
        EXPECT_EQ(Preferences::GetInt("cash"), cash + 30);
    });
}

TEST_F(Driving, KeysWorkThePedalsTheGearAndEitherKindOfSteering) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        for (const char* switchTo : {"UseArrows", "UseWheel"}) {
            player.Tap(switchTo);
            // The times allow for steering that moves gradually: 0.6 s from 0 to -1, then 1.1 s
            // for twice the way, from -1 to 1, and 0.6 s without a key to come back to 0.
            HoldKey(player, Key::Left, 0.6s);
            EXPECT_FLOAT_EQ(Bus().steerInput, -1) << switchTo;
            HoldKey(player, Key::D, 1.1s);
            EXPECT_FLOAT_EQ(Bus().steerInput, 1) << switchTo;
            player.Wait(0.6s);
            EXPECT_EQ(Bus().steerInput, 0) << switchTo;
        }

        HoldKey(player, Key::W, 2s);
        EXPECT_GT(Bus().ForwardVelocity(), 2);
        // Down only brakes in forward gear: after 2 s the bus stands still instead of backing
        // away. The brake lights are checked before another frame has seen the key released.
        HoldKey(player, Key::Down, 2s);
        EXPECT_NEAR(Bus().Speed(), 0, 0.1f);
        EXPECT_TRUE(playerBus::Properties().backLights->IsActive());

        // G changes the gear, so the same gas key now drives backwards and the forward velocity
        // turns negative.
        TapKey(player, Key::G);
        HoldKey(player, Key::Up, 2s);
        EXPECT_LT(Bus().ForwardVelocity(), -1);
        EXPECT_TRUE(GameManager::instance->reverse_sound->IsPlaying());
        // The sound goes with the gas, not with the motion: it stops within 0.1 s of the release,
        // too soon for the bus to have rolled to a halt.
        player.Wait(0.1s);
        EXPECT_FALSE(GameManager::instance->reverse_sound->IsPlaying());
    });
}

TEST_F(Driving, AKeyHeldThroughAPauseCountsAgainAfterwardsAndOneLetGoDoesNot) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        Input::Get().SetKey(Key::Up, true);
        Input::Get().SetKey(Key::Right, true);
        player.Wait(0.5s);
        TapKey(player, Key::P);
        CloseAdsUntil(player, "Resume");
        // During the pause Up is down and Right is let go. The game has to go by the keys as they
        // are after Resume: gas 1, and steering back at 0 within the half second.
        Input::Get().SetKey(Key::Up, true);
        Input::Get().SetKey(Key::Right, false);
        player.Tap("Resume");
        player.Wait(0.5s);
        EXPECT_EQ(Bus().gasInput, 1);
        EXPECT_EQ(Bus().steerInput, 0);
    });
}

TEST_F(Driving, PPausesTheLevelAndResumesIt) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        TapKey(player, Key::P);
        // The pause may bring an ad, which has to be closed before P can act on the panel.
        CloseAdsUntil(player, "Resume");
        EXPECT_EQ(Time::Scale(), 0);

        TapKey(player, Key::P);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(player.CanTap("Pause"));
        EXPECT_FALSE(player.CanTap("Resume"));
    });
}

TEST_F(Driving, TheSpeedButtonCyclesThePresetsAndABadStoredOneIsTheFirst) {
    Launch([](Player& player) {
        // 9 matches no preset, so the level has to fall back on the first one, 60.
        Preferences::SetInt("PlayerSpeed", 9);
        StartLevel(player, Modes::easy, 1);
        // Each pass checks before it taps, so the first 60 is the fallback and the last one shows
        // the wrap after 110.
        for (const float topSpeed : {60, 90, 110, 60}) {
            EXPECT_EQ(Bus().maxSpeed, topSpeed);
            player.Tap("Speed");
        }
    });
}

TEST_F(Driving, TheCameraButtonSkipsTheCabExceptInTheModesThatHaveIt) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 1);
        const auto nextAngle = [&] {
            player.Tap("Camera");
            return Orbit::instance->currentCameraAngle;
        };
        // Three taps give 2, 3 and 0, so 1 is passed over in this mode.
        for (const int angle : {2, 3, 0}) EXPECT_EQ(nextAngle(), angle);

        // The mode changes under the running level and the button goes by it at the next tap: from
        // 0 it now leads to the cab.
        MainMenu::mode = Modes::dailyChallenge;
        EXPECT_EQ(nextAngle(), Orbit::interior);
        player.Tap("Gear");
        EXPECT_TRUE(UIManager::instance->rearViewCamUI->IsActive());
        // Leaving the cab must also switch off the rear-view camera that the gear button brought
        // on.
        EXPECT_EQ(nextAngle(), Orbit::secondChase);
        EXPECT_FALSE(playerBus::Properties().rearViewCam->IsActive());
    });
}

TEST_F(Driving, TheChaseViewFollowsWithoutJudderAndComesBackAfterADrag) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        player.Wait(2s);
        const int finger = player.Press({500, 450});
        // One frame between press and move lets the press register before the drag begins.
        player.RunFrame();
        player.Move(finger, {800, 0});
        player.Wait(1s);
        EXPECT_GT(Orbit::instance->rotationYAxis, 30);
        EXPECT_EQ(Orbit::instance->rotationXAxis, 45);
        player.Lift(finger);
        player.Wait(8s);
        EXPECT_NEAR(Orbit::instance->rotationYAxis, 0, 1);

        // Physics steps are longer than frames, so a camera that followed them would stand still on some frames.
        player.Hold("Gas");
        player.Wait(2s);
        const Object& camera = Orbit::instance->Owner();
        float lastStep = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = camera.Position();
            player.RunFrame();
            const float step = glm::distance(camera.Position(), before);
            // The first frame has no earlier step to compare with. After that a step may differ
            // from the last by 5%, so 0.20 m must follow 0.19 to 0.21 m. A frame that stands still
            // allows no difference at all and fails after one that moved.
            if (frame > 0) {
                EXPECT_NEAR(step, lastStep, 0.05f * step);
            }
            lastStep = step;
        }
    });
}

TEST_F(Driving, EasyLevelTwoStartsInReverse) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 2);
        // The gear button has not been touched, so the level itself sets the direction, the gear
        // mark and the view.
        EXPECT_EQ(Bus().direction, -1);
        EXPECT_TRUE(HUD::instance->blac_spot_R->IsActive());
        EXPECT_EQ(Orbit::instance->currentCameraAngle, Orbit::secondChase);
    });
}

TEST_F(Driving, TheWeatherFollowsBothCursorsAndSnowComesFirst) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 7);
        EXPECT_TRUE(GameManager::instance->IsRain);

        // The hard cursor still stands at 7, which asks for rain. Moving the easy cursor to 5 adds
        // snow, and the restart works the weather out again: snow wins and the rain flag stays
        // off.
        MainMenu::Current_Level_Easy = 5;
        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        EXPECT_TRUE(GameManager::instance->Snow);
        EXPECT_FALSE(GameManager::instance->IsRain);
    });
}

TEST_F(Driving, TheSideChosenInThePausePanelLastsToTheNextLaunch) {
    const auto pedalIsOnTheLeft = [](Player& player) { return player.Find("Gas")->point.x < Screen::Size().x / 2; };
    Launch([&](Player& player) {
        StartLevel(player, Modes::easy, 1);
        EXPECT_FALSE(pedalIsOnTheLeft(player));
        player.Tap("Pause");
        CloseAdsUntil(player, "SteerOnRight");
        // Steering on the right moves the gas pedal to the left half of the screen.
        player.Tap("SteerOnRight");
        player.Tap("Resume");
        EXPECT_TRUE(pedalIsOnTheLeft(player));
    });
    // Nothing is chosen in this launch, so the side must come from what the first one stored.
    Launch([&](Player& player) {
        StartLevel(player, Modes::easy, 1);
        EXPECT_TRUE(pedalIsOnTheLeft(player));
    });
}

TEST_F(Driving, TheRadioPlaysUnlockedSongsAndOffersTheOthers) {
    Launch([](Player& player) {
        // The first two songs are unlocked, and the stored number lies past the end of the list.
        Preferences::SetInt("MusicUnlock0", 1);
        Preferences::SetInt("MusicUnlock1", 1);
        Preferences::SetInt("SongNum", 99);
        StartLevel(player, Modes::easy, 1);
        const HUD& hud = *HUD::instance;
        const AudioSource& radio = *AudioManager::Instance()->loopSource;
        EXPECT_NE(radio.clip, hud.songs[0]);

        player.Tap("Radio");
        player.Wait(0.5s);
        player.Tap("PlayOrStop");
        EXPECT_FALSE(radio.IsPlaying());
        EXPECT_EQ(Preferences::GetInt("SongNum"), 99) << "a stored song that does not exist plays nothing";
        player.Tap("NextSong");
        EXPECT_EQ(radio.clip, hud.songs[0]) << "past the last song comes the first";
        EXPECT_EQ(hud.MusicPlayBtnImage->texture, hud.MusicTray_Play);
        // Going back from song 0 wraps to the last one, which is locked. SongValue moves there to
        // make the offer, but the stored number stays at 0.
        player.Tap("PreviousSong");
        EXPECT_EQ(hud.SongValue, std::ssize(hud.songs) - 1);
        EXPECT_EQ(Preferences::GetInt("SongNum"), 0);
        player.Tap("SongOfferClose");

        // Closing the offer returns to song 0, so the next one is index 1, shown as number 2. From
        // the last song it would have been index 0.
        player.Tap("NextSong");
        EXPECT_TRUE(player.Sees("SONG NUMBER: 2"));
        EXPECT_EQ(radio.clip, hud.songs[1]);
        player.Tap("PlayOrStop");
        EXPECT_FALSE(radio.IsPlaying());
    });
}

TEST_F(Driving, ASpokenLineIsNeverCutOffByAnother) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const AudioSource& voice = *AudioManager::Instance()->voiceOversSource;
        player.Tap("StartEngine");
        // Without a line already playing the check below would prove nothing, so the test stops
        // here if none begins.
        ASSERT_TRUE(player.WaitFor([&] { return voice.IsPlaying(); }, 3s));
        player.Tap("Pause");
        EXPECT_EQ(voice.clip, Clip(&AudioClips::wearSeatBelt));
    });
}

TEST_F(Driving, WithTheMusicOffTheRadioWaitsToBeAsked) {
    Launch([](Player& player) {
        Preferences::SetInt("music", 0);
        StartLevel(player, Modes::easy, 1);
        const AudioSource& radio = *AudioManager::Instance()->loopSource;
        EXPECT_FALSE(radio.IsPlaying());

        player.Tap("Radio");
        player.Wait(0.5s);
        // The music setting keeps the radio from starting by itself, but not from being played by
        // hand.
        player.Tap("PlayOrStop");
        EXPECT_TRUE(radio.IsPlaying());
    });
}

TEST_F(Driving, ADebugSwitchShowsTheFrameRate) {
    // Written before Launch, so that the game starts with the switch on.
    folder.Write("settings.json", R"({"hud": {"frameRate": true}})");
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        EXPECT_TRUE(player.Sees(" FPS"));
    });
}

TEST_F(Driving, TheCountUpWidgetReachesItsGiftAndCopesWithNone) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        Object& widget = ui::AddGroup(UIManager::instance->Owner(), "Award");
        const Text& count = theme::AddCoinChip(widget, "Count", Place::Fill());
        // No gift has been earned yet, so the count must finish at once instead of waiting for
        // one.
        const auto& award = widget.Add<CoinsAward>();
        player.RunFrame();
        EXPECT_TRUE(award.Isupdate);

        // The engine's reward is earned while the widget is off. Switching it on again has to
        // start the count, which ends at 20.
        widget.SetActive(false);
        player.Tap("StartEngine");
        widget.SetActive(true);
        EXPECT_TRUE(player.WaitFor([&] { return award.Isupdate; }, 2s));
        EXPECT_EQ(count.text, "20+");
    });
}

/// Sizes are in density-independent pixels, as the ad networks give them.
void ExpectRoomForBanner(Vec2 size) {
    // At 160 dpi one such pixel is one screen pixel. At 320 dpi a banner of 320 x 50 takes 640 x
    // 100 pixels, measured back from the screen's far corner.
    const Rect banner{Screen::Size() - size * (Screen::Dpi() / 160), Screen::Size()};
    for (const ControlReach& control : Interface::Controls()) {
        // Controls outside the tree that holds the GameManager are passed over, and so is the
        // look-around area.
        if (control.name == "LookAround" || !control.object->IsBelow(*GameManager::instance->Owner().Parent()))
            continue;
        EXPECT_FALSE(control.object->Get<UiRect>()->ScreenRect().Overlaps(banner))
            << control.name << " at " << Screen::Size().x << " x " << Screen::Size().y;
    }
}

TEST_F(Driving, NoControlLiesWhereABannerGoesOnAnyScreenShape) {
    Launch([](Player& player) {
        const auto onEveryShape = [](Vec2 banner) {
            // The last shape stays in force for the taps that follow.
            for (const Vec2 screen : {Vec2(1600, 720), Vec2(1024, 768), Vec2(1280, 720)}) {
                Screen::Resize(screen);
                ExpectRoomForBanner(banner);
            }
        };
        StartLevel(player, Modes::hard, 1);
        onEveryShape({320, 50});

        player.Tap("Pause");
        CloseAdsUntil(player, "Resume");
        onEveryShape({300, 250});
        player.Tap("Resume");

        UIManager::instance->HUDPanel->SetActive(false);
        // Called directly, so that the end panel comes up without a drive.
        GameManager::instance->LevelComplete();
        CloseAdsUntil(player, "Next");
        onEveryShape({300, 250});
    });
}

}  // namespace
}  // namespace kerbside
