/*
 * Builds the HUD's radio: a tray of song keys that slides in from the right, and a dialog that
 * offers a song for a video. The HUD keeps the state and does the work, so clicks call its methods
 * and it receives references to the parts it has to change. An Animator on the tray follows the
 * value MusicAnimationState, where 1 opens and 0 closes.
 */
#include "content/kit/Sounds.h"
#include "content/kit/Theme.h"
#include "content/templates/play/PlayInterface.h"
#include "engine/animation/Animator.h"
#include "game/driving/HUD.h"

namespace kerbside::playInterface {
namespace {

/// Below the row of buttons at the top right.
constexpr float trayTop = 192;
const Vec2 traySize{400, 72};

/// The tray waits beyond the right edge of the screen, with only its handle showing.
void AddSlide(Object& tray) {
    // Offsets from where AddTray puts the tray, with its left edge 8 beyond the screen's. Moving
    // in by 400 + 24 takes its right edge from 408 outside to 16 inside.
    const Vec3 out(0), in(-traySize.x - 24, 0, 0);
    auto& slide = tray.Add<Animator>();
    slide.AddState("closed").Move(tray, {{0, out}});
    slide.AddState("opening", 0.25s).Move(tray, {{0, out}, {0.25f, in}});
    slide.AddState("closing", 0.25s).Move(tray, {{0, in}, {0.25f, out}});
    // Opening may also start from closing, so a tray on its way out can be called back.
    for (const char* from : {"closed", "closing"}) slide.GoWhen("MusicAnimationState", 1, "opening", from);
    // There is no separate open state: the last key of opening is the open position, and closing
    // sets out from there.
    slide.GoWhen("MusicAnimationState", 0, "closing", "opening");
}

void AddHandle(Object& tray, HUD& hud) {
    Button& handle = theme::AddHudButton(tray, "Radio", Place::Left({-96, 0}, {72, 72}), Icon::Music);
    // One press calls both methods, one for the tray and one for the songs arrow.
    handle.clicked.Connect(hud, &HUD::MusicTrayFunction);
    handle.clicked.Connect(hud, &HUD::SongsArrow);
    // Shifted right of centre to make room for the arrow: in the 72 wide handle the icon spans 26
    // to 58 and the arrow 6 to 24.
    handle.Owner().Child("Icon").Get<UiRect>()->SetPlace(Place::Center({6, 0}, {32, 32}));
    hud.arrowImg = ui::AddIcon(handle.Owner(), "Arrow", Place::Left({6, 0}, {18, 18}), Icon::CaretLeft).Owner();
}

void AddTray(HUD& hud) {
    Object& tray = ui::AddGroup(hud.Owner(), "MusicTray", Place::TopRight({-traySize.x - 8, trayTop}, traySize));
    hud.MusicTray = tray;
    Object& face = theme::AddPill(tray, "Face", Place::Fill(), theme::night.WithAlpha(0.8f)).Owner();
    ui::AddLabel(face, "Song", Place::Left({22, 0}, {176, 40}), "RADIO", theme::heading.Sized(20).OnOneLine());

    // Counts places from the right end. Places 0, 1 and 2 lie 8, 70 and 132 in, which leaves 6
    // between keys 56 wide and puts play between previous and next.
    const auto addKey = [&](std::string name, int fromRight, Icon icon) -> Button& {
        return theme::AddRoundButton(face, std::move(name), Place::Right({8 + 62 * fromRight, 0}, {56, 58}), icon);
    };
    Button& previous = addKey("PreviousSong", 2, Icon::Previous);
    previous.clicked.Connect(hud, &HUD::PreviousBtnClick);
    // The same call, with the same argument, that NextSong makes; PreviousBtnClick is what sets
    // this key apart.
    previous.clicked.Connect(hud, &HUD::RadioBtn, false);
    addKey("NextSong", 0, Icon::Next).clicked.Connect(hud, &HUD::RadioBtn, false);

    // Silent until a song is put on.
    Button& playOrStop = addKey("PlayOrStop", 1, Icon::Play);
    playOrStop.clicked.Connect(hud, &HUD::MusicTray_PlayStop);
    hud.MusicPlayBtnImage = playOrStop.Owner().Child("Icon").Get<Image>();
    // Each is named after the radio's state, and shows what a press will do.
    hud.MusicTray_Play = IconTexture(Icon::Pause);
    hud.MusicTray_Pause = IconTexture(Icon::Play);

    AddHandle(tray, hud);
    AddSlide(tray);
}

void AddSongOffer(HUD& hud) {
    const theme::Dialog offer =
        theme::AddDialog(hud.Owner(), "SongOffer", "NEW SONG", {520, 380}, theme::Closable::Yes, theme::purple);
    ui::AddIcon(offer.panel, "Icon", Place::Top({0, 72}, {104, 104}), Icon::Headphones, theme::gold);
    ui::AddLabel(offer.panel, "Text", Place::TopBand(186, 64, 90), "Watch a video to add this song to your radio.",
                 theme::body);
    theme::AddVideoButton(offer.panel, "UnlockSong", Place::Bottom({0, 32}, {280, 76}), "UNLOCK")
        .clicked.Connect(hud, &HUD::Channel_WatchVideo);
    // The false is bound here and passed to SetActive at each click. Closing therefore hides the
    // dialog and also informs the HUD.
    offer.close->clicked.Connect(offer.root, &Object::SetActive, false);
    offer.close->clicked.Connect(hud, &HUD::ChannelRewarded_Disable);
    offer.root.SetActive(false);
    hud.ChannelOnRewarded = offer.root;
}

}  // namespace

void AddRadio(HUD& hud) {
    hud.songs = sounds::RadioSongs();
    AddTray(hud);
    AddSongOffer(hud);
}

}  // namespace kerbside::playInterface
