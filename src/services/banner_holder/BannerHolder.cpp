/*
 * Shows an HTML frame for an ad banner in a web view, makes room in it for a close cross and
 * reports a click on that cross. LoadOnlyWebView has to come first, because a show request without
 * a view is dropped. ShowBlackBg stores the request, and the next late update renders it: it sets
 * the margins, calls the page's layout function and applies the cross again. The margins without
 * the cross stay in frameMargins, from which each change of the cross starts.
 */
#include "services/banner_holder/BannerHolder.h"

#include <array>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "platform/Platform.h"

namespace kerbside {
namespace {

using Margins = WebView::Margins;

constexpr std::string_view pageName = "BannerHolder.html";

/// The page's functions for one banner position, and the margin that gives way to the cross on either side.
struct FrameLayout {
    const char* layoutCall;
    const char* crossCall;
    int Margins::*besideBanner;
    int Margins::*aboveOrBelowBanner;
};

/// In the order of `AdPosition`. A centred banner has no layout.
constexpr std::array<FrameLayout, 6> layouts{{
    {"ADTopLeft", "CrossBottomRight", &Margins::right, &Margins::bottom},
    {"ADBottomLeft", "CrossTopRight", &Margins::right, &Margins::top},
    {"ADTopLeft", "CrossBottomRight", &Margins::right, &Margins::bottom},
    {"ADTopRight", "CrossBottomLeft", &Margins::left, &Margins::bottom},
    {"ADBottomLeft", "CrossTopRight", &Margins::right, &Margins::top},
    {"ADBottomRight", "CrossTopLeft", &Margins::left, &Margins::top},
}};

const FrameLayout& LayoutFor(AdPosition position) {
    // A position without a row makes at() throw, so callers rule out Center first.
    return layouts.at(static_cast<std::size_t>(position));
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const char letter : path.string()) url += letter == ' ' ? "%20" : std::string(1, letter);
    return url;
}

}  // namespace

void BannerHolder::OnCreate() {
    _defaultResolutionWidth = static_cast<int>(Screen::Size().x);
    _defaultResolutionHeight = static_cast<int>(Screen::Size().y);
    // A second holder destroys its whole owner and leaves the first in charge.
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().OutliveScene();
}

void BannerHolder::LoadOnlyWebView() {
    _webView = Owner().AddChild("Web View Manager").Add<WebView>();
    _webView->messagePosted.Connect(*this, &BannerHolder::CallFromClose);
    // Until a banner is framed, the margins leave the view no area.
    frameMargins = {.left = _defaultResolutionWidth, .bottom = _defaultResolutionHeight};
    _webView->SetMargins(frameMargins);

    // A page that cannot be copied is a fault of the installation, so it is logged; the frame then stays empty.
    const std::filesystem::path copy = Platform::DataFolder() / pageName;
    // Without overwrite_existing, the copy left by an earlier run would make copy_file throw.
    // Overwriting also brings in a page that has changed since.
    std::filesystem::copy_file(AssetPath(pageName), copy, std::filesystem::copy_options::overwrite_existing);
    _webView->LoadURL(FileUrl(copy));
    _webView->SetVisible(false);
}

void BannerHolder::ShowBlackBg(AdSize adSize, AdPosition adPosition, bool canShowAdLabel) {
    if (!BannerBG) return;
    showAdvertisementLabel = canShowAdLabel;
    if (!_webView) return;
    _width = static_cast<int>(adSize.InPixels().x);
    _height = static_cast<int>(adSize.InPixels().y);
    _adBgPosition = adPosition;
    // Rendering waits for the late update, so several calls before it cost one render, with the
    // values of the last.
    _showBg = _renderOnce = true;
    _webView->SetVisible(true);
}

void BannerHolder::HideBlackBg() {
    if (!BannerBG) return;
    _showBg = false;
    if (_webView) _webView->SetVisible(false);
}

void BannerHolder::OnLateUpdate() {
    // The exchange clears the flag as it reads it, which gives one render per request. While the
    // frame is hidden, the flag is not touched.
    if (_showBg && std::exchange(_renderOnce, false)) RenderBannerBg();
}

void BannerHolder::RenderBannerBg() {
    frameMargins = MarginsAroundBanner();
    // The view needs no test here, since _showBg is set only when there is one.
    _webView->SetMargins(frameMargins);
    if (_adBgPosition != AdPosition::Center) {
        _webView->Evaluate(fmt::format("{}('{}');", LayoutFor(_adBgPosition).layoutCall,
                                       showAdvertisementLabel ? "Visible" : "Hidden"));
    }
    // The margins just set have no room for the cross, and its corner depends on the banner
    // position, so the stored state is applied anew.
    SetCrossButtonState(crossButtonState, crossButtonSide);
}

// A margin is the distance from a screen edge to the view. On a 1080 x 1920 screen with a 320 x 50
// banner at the top and paddings of 10, centred is 380, so left and right are 370 and bottom is
// 1860. The view is then 340 wide and 60 high. A side that lies on the screen edge gets margin 0
// and no padding.
Margins BannerHolder::MarginsAroundBanner() const {
    const int centred = _defaultResolutionWidth / 2 - _width / 2;
    const int toLeft = _defaultResolutionWidth - paddingLeft - _width;
    const int toRight = _defaultResolutionWidth - paddingRight - _width;
    const int above = _defaultResolutionHeight - paddingTop - _height;
    const int below = _defaultResolutionHeight - paddingBottom - _height;
    switch (_adBgPosition) {
        case AdPosition::Top: return {centred - paddingLeft, 0, centred - paddingRight, below};
        case AdPosition::Bottom: return {centred - paddingLeft, above, centred - paddingRight, 0};
        case AdPosition::TopLeft: return {0, 0, toRight, below};
        case AdPosition::TopRight: return {toLeft, 0, 0, below};
        case AdPosition::BottomLeft: return {0, above, toRight, 0};
        case AdPosition::BottomRight: return {toLeft, above, 0, 0};
        case AdPosition::Center: break;
    }
    // A centred banner keeps the margins that were last in force.
    return frameMargins;
}

void BannerHolder::SetCrossButtonState(CrossButtonState state, CrossButtonSide side) {
    // Stored before the view is tested, so that a choice made before loading takes effect at the
    // first render.
    crossButtonState = state;
    crossButtonSide = side;
    if (!_webView) return;

    // Working on a copy keeps the extra room from adding up. With a bottom margin of 1860 and an
    // extra padding of 40, every call gives 1820. For a hidden cross, the copy goes back unchanged
    // and the room disappears.
    Margins margins = frameMargins;
    if (state == CrossButtonState::Hidden) {
        _webView->Evaluate("DisableCross();");
    } else if (_adBgPosition != AdPosition::Center) {
        const FrameLayout& layout = LayoutFor(_adBgPosition);
        const bool isBeside = side == CrossButtonSide::LeftRight;
        margins.*(isBeside ? layout.besideBanner : layout.aboveOrBelowBanner) -= extraPadding;
        _webView->Evaluate(fmt::format("{}('{}');", layout.crossCall, isBeside ? "Sides" : "Top"));
    }
    _webView->SetMargins(margins);
}

void BannerHolder::CallFromClose(const std::string& msg) {
    // The text may stand anywhere in the message, and other messages from the page are ignored.
    if (msg.find("CLOSE AD") != msg.npos) OnClickedClose.Raise();
}

}  // namespace kerbside
