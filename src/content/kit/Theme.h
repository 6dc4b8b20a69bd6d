#pragma once

#include "engine/ui/Widgets.h"

/// The look of the game's interface. Each builder adds one child to `parent` and returns its main component, whose
/// `Owner()` is the new object. Bare groups, labels, icons and lists come from `ui`, with the styles given here.
namespace kerbside::theme {

// Surfaces, darkest first
inline constexpr Color night = Color::Hex(0x0d1733);
inline constexpr Color well = Color::Hex(0x142449);
inline constexpr Color navy = Color::Hex(0x1e3566);
inline constexpr Color card = Color::Hex(0x2d4c8c);
/// For what lies over the road.
inline constexpr Color glass = night.WithAlpha(0.62f);

// Accents
inline constexpr Color yellow = Color::Hex(0xffbe1a);
inline constexpr Color orange = Color::Hex(0xff8a24);
inline constexpr Color green = Color::Hex(0x45c43c);
inline constexpr Color blue = Color::Hex(0x2f9bf5);
inline constexpr Color red = Color::Hex(0xf04a4a);
inline constexpr Color purple = Color::Hex(0x9a5cf0);
inline constexpr Color grey = Color::Hex(0x7585a8);

// Lettering
inline constexpr Color white = Color::white;
inline constexpr Color mist = Color::Hex(0xb9cbee);
inline constexpr Color gold = Color::Hex(0xffd84d);

inline constexpr TextStyle title{.size = 44, .weight = FontWeight::Black, .shadow = 3};
inline constexpr TextStyle heading{.size = 30, .weight = FontWeight::Black, .shadow = 2};
inline constexpr TextStyle body{.size = 24, .weight = FontWeight::Medium};
inline constexpr TextStyle caption{.size = 18, .weight = FontWeight::Bold, .color = mist};
inline constexpr TextStyle amount{.size = 28, .weight = FontWeight::Black, .color = gold, .wraps = false, .shadow = 2};
/// Readable straight over the 3D picture.
inline constexpr TextStyle overlay{
    .size = 32, .weight = FontWeight::Black, .outline = 3, .shadow = 2, .edgeColor = night};

/// Sizes that suit a finger.
inline const Vec2 buttonSize{240, 76};
inline const Vec2 roundButtonSize{76, 76};
inline const Vec2 switchSize{112, 52};
inline const Vec2 chipSize{190, 52};

/// An opaque blue backdrop for a whole screen, which takes every touch.
Image& AddBackground(Object& parent, std::string name = "Background");
/// Dims what lies beneath and takes every touch.
Image& AddDimmer(Object& parent, std::string name);
/// A raised panel with a soft shadow, which takes touches.
Image& AddPanel(Object& parent, std::string name, const Place& place, Color color = navy);
/// A lighter tile on a panel. Add a `Button` to its object to make it one.
Image& AddCard(Object& parent, std::string name, const Place& place, Color color = card);
/// A darker hollow in a panel.
Image& AddWell(Object& parent, std::string name, const Place& place);
/// A see-through pill behind a read-out.
Image& AddPill(Object& parent, std::string name, const Place& place, Color color = glass);
/// A bright outline just outside its parent, to mark the chosen card.
Image& AddHighlight(Object& parent, std::string name, Color color = yellow);

struct Dialog {
    /// The dimmed backdrop: switch this to show and hide the whole dialog.
    Object& root;
    /// Its rectangle is the dialog's. The title's plate straddles its top edge and takes the first 50 units.
    Object& panel;
    Text& title;
    /// Named after the dialog, with "Close" added; empty unless asked for.
    Ref<Button> close;
};
enum class Closable { No, Yes };
/// A modal dialog in the middle of the screen. The close button does nothing until it is connected.
Dialog AddDialog(Object& parent, std::string name, std::string titleText, Vec2 size, Closable closable = Closable::No,
                 Color plate = blue);

/// A chunky button. Its children are the text "Label" and then, if there is one, the image "Icon".
Button& AddButton(Object& parent, std::string name, const Place& place, std::string label, Color color,
                  std::optional<Icon> icon = {});
/// Green: the way forward.
Button& AddPrimaryButton(Object& parent, std::string name, const Place& place, std::string label,
                         std::optional<Icon> icon = {});
/// Blue.
Button& AddSecondaryButton(Object& parent, std::string name, const Place& place, std::string label,
                           std::optional<Icon> icon = {});
/// Red.
Button& AddDangerButton(Object& parent, std::string name, const Place& place, std::string label,
                        std::optional<Icon> icon = {});
/// Orange, with a video icon and the "AD" badge: it plays a reward video.
Button& AddVideoButton(Object& parent, std::string name, const Place& place, std::string label);
/// Yellow, with a coin before the price.
Button& AddPriceButton(Object& parent, std::string name, const Place& place, std::string price);
/// A round button whose only child is the image "Icon".
Button& AddRoundButton(Object& parent, std::string name, const Place& place, Icon icon, Color color = blue);
/// A square button with its label under its icon. Children: "Label", "Icon".
Button& AddTileButton(Object& parent, std::string name, const Place& place, std::string label, Icon icon,
                      Color color = blue);
/// A round, see-through button for use over the road. Its only child is the image "Icon".
Button& AddHudButton(Object& parent, std::string name, const Place& place, Icon icon);
Button& AddHudButton(Object& parent, std::string name, const Place& place, TexturePtr picture);
/// The text of any button above that has one.
Text& LabelOf(const Button& button);

/// A button, and the look that it has while it is the chosen one, which starts switched off.
struct Choice {
    Button& button;
    Object& onLook;
};
Choice AddTab(Object& parent, std::string name, const Place& place, std::string label);
/// An on/off switch whose state the caller keeps, by switching `onLook`.
Choice AddSwitch(Object& parent, std::string name, const Place& place);

/// Returns the filling, whose `fillAmount` starts at 0; its object is the only child of the track.
Image& AddProgressBar(Object& parent, std::string name, const Place& place, Color color = green);

/// A small "AD" mark on the top-right corner of its parent.
Object& AddAdBadge(Object& parent);
/// A red "!" on the top-right corner of its parent: something is waiting there.
Object& AddAlertBadge(Object& parent, std::string name = "Alert");
Image& AddCoin(Object& parent, std::string name, const Place& place);
/// A pill with a coin, for the player's balance. Returns its text, whose object is a child of the pill.
Text& AddCoinChip(Object& parent, std::string name, const Place& place, std::string text = "0");
/// A coin and a price, with nothing behind them. Returns the text, whose object is a child of the tag.
Text& AddPriceTag(Object& parent, std::string name, const Place& place, std::string price);
/// A hand that points up, with its fingertip (and pivot) at `offset` from the middle of its parent.
Image& AddHand(Object& parent, std::string name, Vec2 offset = Vec2(0), float size = 110);
/// Rays that turn slowly, in real time, to put behind a prize.
Image& AddRays(Object& parent, const Place& place, Color color = gold);

TexturePtr CoinPicture();
TexturePtr HandPicture();
/// As a part of the hand's picture, from its bottom-left corner.
inline const Vec2 handFingertip{0.4f, 0.95f};
TexturePtr BackgroundPicture();
/// A soft white spot, and white rays from the middle, to tint and put behind a prize.
TexturePtr GlowPicture();
TexturePtr RaysPicture();

}  // namespace kerbside::theme
