/*
 * Builds the social pop-up from a table of links, one card per entry, with a row of plain links
 * below. Each card yields a LinkConfig that ties its widgets to an address, an action and a
 * reward, and the SocialMediaHandler on the dialog's root keeps these in linkConfigs.
 * AddSocialPanel also builds the feedback form and connects buttons that the play and settings
 * panels stored in MenuParts, so both panels have to be built first.
 */
#include "content/scenes/menu/rewards/Rewards.h"
#include "content/scenes/menu/shop/Shop.h"
#include "engine/core/EnumName.h"
#include "game/shell/SocialMediaHandler.h"
#include "game/sound/AudioManager.h"
#include "platform/AppSettings.h"

namespace kerbside {
namespace {

using LinkConfig = SocialMediaHandler::LinkConfig;

// One card of the table below. The texts are plain C strings, which lets the whole table be
// constexpr.
struct Link {
    LinkType type;
    const char* title;
    const char* verb;
    Icon icon;
    Color color;
    // Zero means no reward: the card then shows a fixed line instead of the reward widgets.
    int coins;
    /// Its address among the "links" settings.
    const char* setting;
    // Entries that leave this out open their address.
    ActionType action = ActionType::OpenURL;
};

// The order here is the order of the cards. Ten entries in five columns make two rows, 2 * 190 +
// 10 = 390 high, and an eleventh would start a third.
constexpr Link links[]{
    {LinkType::Facebook, "Facebook", "LIKE", Icon::Facebook, theme::blue, 100, "facebook"},
    {LinkType::Instagram, "Instagram", "FOLLOW", Icon::Instagram, theme::purple, 100, "instagram"},
    {LinkType::Youtube, "YouTube", "WATCH", Icon::YouTube, theme::red, 100, "youtube"},
    {LinkType::Twitter, "Twitter", "FOLLOW", Icon::Twitter, theme::blue, 100, "twitter"},
    {LinkType::TikTok, "TikTok", "FOLLOW", Icon::Music, theme::night, 100, "tiktok"},
    {LinkType::WhatsApp, "WhatsApp", "JOIN", Icon::WhatsApp, theme::green, 100, "whatsapp"},
    {LinkType::LinkedIn, "LinkedIn", "FOLLOW", Icon::LinkedIn, theme::blue, 100, "linkedin"},
    {LinkType::Share, "Tell a friend", "SHARE", Icon::Share, theme::orange, 250, "storePage", ActionType::Share},
    {LinkType::RateUs, "Rate us", "RATE", Icon::Star, theme::yellow, 250, "storePage", ActionType::RateUs},
    {LinkType::Feedback, "Feedback", "WRITE", Icon::Comments, theme::purple, 0, "", ActionType::OtherAction},
};

constexpr int columns = 5;
const Vec2 cardSize{216, 190};
const Vec2 cardGap{12, 10};

// Adds the section's prefix, so "facebook" is looked up as "links.facebook".
std::string Address(std::string_view setting) {
    return AppSettings::Text(fmt::format("links.{}", setting));
}

// Fills in the reward half of the config. Both texts are created empty and handed over by
// reference, so the handler can write the amount and state into them.
void AddReward(Object& card, LinkConfig& config, int coins) {
    config.rewardType = RewardType::Coins;
    config.rewardAmount = coins;
    config.rewardImage = ui::AddImage(card, "Reward", Place::TopLeft({88, 44}, Vec2(26)), theme::CoinPicture());
    config.rewardValueText = ui::AddLabel(card, "Value", Place::TopLeft({118, 42}, {80, 30}), "",
                                          theme::amount.Sized(23).Aligned(TextAlign::Left));
    config.rewardInfoText = ui::AddLabel(card, "Info", Place::BottomBand(76, 28, 10), "", theme::caption);
}

// Takes its cell from the grid's child count, so nothing but cards may be added to the grid. The
// address is read once, while the card is being built.
LinkConfig AddLinkCard(Object& grid, const Link& link) {
    Object& card = theme::AddCard(grid, "LinkCard", Place::Cell(grid.ChildCount(), columns, cardSize, cardGap)).Owner();
    const BoxStyle badgeBox{.radius = 18, .shadow = 3, .sheen = 0.2f};
    Object& badge = ui::AddBox(card, "Badge", Place::TopLeft({14, 12}, Vec2(62)), link.color, badgeBox).Owner();
    ui::AddIcon(badge, "Icon", Place::Fill(13), link.icon);
    ui::AddLabel(card, "Title", Place::TopLeft({88, 10}, {118, 32}), link.title,
                 theme::heading.Sized(22).Aligned(TextAlign::Left).OnOneLine());

    Button& button = theme::AddPrimaryButton(card, fmt::format("{}Link", EnumName(link.type)),
                                             Place::Bottom({0, 14}, {cardSize.x - 24, 58}), link.verb);
    button.clicked.Connect(PlayClick);
    LinkConfig config{.actionButton = button,
                      .linkType = link.type,
                      .actionType = link.action,
                      .actionInfoText = theme::LabelOf(button),
                      .url = Address(link.setting)};
    if (link.coins > 0) {
        AddReward(card, config, link.coins);
    } else {
        // Uses the same band as the reward's info text, so cards with and without a reward line
        // up. The config's reward fields keep their defaults.
        ui::AddLabel(card, "Info", Place::BottomBand(76, 28, 10), "HELP US IMPROVE", theme::caption);
    }
    return config;
}

void AddPlainLinks(Object& panel, SocialMediaHandler& handler) {
    Object& row = ui::AddGroup(panel, "PlainLinks", Place::BottomBand(22, 58));
    // Returns the button so that each call can go on to connect or store it. Slots again follow
    // the child count: 0, 1 and 2 in order of the calls.
    const auto add = [&](std::string name, std::string label, Icon icon) -> Button& {
        const Place place = Place::Row(row.ChildCount(), 3, {368, 58}, cardGap.x);
        Button& button = theme::AddButton(row, std::move(name), place, std::move(label), theme::card, icon);
        button.clicked.Connect(PlayClick);
        return button;
    };
    add("MoreGamesLink", "MORE GAMES", Icon::Gamepad).clicked.Connect(SocialMediaHandler::MoreGames);
    // This link goes through the handler like the cards do, while its two neighbours call static
    // functions directly. It names no action, so LinkConfig's default applies, and it has no
    // reward or text to update.
    handler.linkConfigs.push_back({.actionButton = add("AboutUsLink", "ABOUT US", Icon::Users),
                                   .linkType = LinkType::AboutUs,
                                   .url = Address("aboutUs")});
    add("PrivacyLink", "PRIVACY POLICY", Icon::Shield).clicked.Connect(SocialMediaHandler::PrivacyPolicy);
}

}  // namespace

void AddSocialPanel(MenuParts& parts) {
    const theme::Dialog dialog = parts.AddSelfClosingPopUp("SocialPanel", "STAY IN TOUCH", {1176, 544});
    // Clear of the small banner.
    dialog.panel.Get<UiRect>()->anchoredPosition.y = -36;
    AddBalanceCopy(dialog.root, Place::TopRight({92, 25}, theme::chipSize), parts.menu);
    // Captures the root object by reference, not the dialog, which is a local and gone by the time
    // of the click.
    parts.socialButton->clicked.Connect([&root = dialog.root] {
        PlayClick();
        root.SetActive(true);
    });
    // The button already has its click sound from the settings panel, so just the action is added.
    parts.privacyButton->clicked.Connect(SocialMediaHandler::PrivacyPolicy);

    SocialMediaHandler& handler = dialog.root.Add<SocialMediaHandler>();
    handler.tickSprite = IconTexture(Icon::CheckCircle);
    handler.visitBtnClr = theme::blue;
    // Built ahead of the loop because the feedback card's handler captures it.
    Object& form = AddFeedbackForm(parts);
    Object& grid = ui::AddGroup(dialog.panel, "Links", Place::Fill(12, 52, 12, 0));
    for (const Link& link : links) {
        // Connects to the config stored in the handler, since a handler added to a copy would be
        // lost. The reference is not kept beyond this pass, as adding further entries may move the
        // stored ones.
        LinkConfig& config = handler.linkConfigs.emplace_back(AddLinkCard(grid, link));
        if (link.type == LinkType::Feedback) config.m_OnClick.Connect([&form] { form.SetActive(true); });
    }
    AddPlainLinks(dialog.panel, handler);
}

}  // namespace kerbside
