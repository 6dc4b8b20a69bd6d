#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/ads/AdLayout.h"
#include "platform/web/WebView.h"

namespace kerbside {

/// Frames a banner with a web page that paints a border, a label and a close cross. It lives for the whole run.
class BannerHolder : public Component {
public:
    enum class CrossButtonState { Visible, Hidden };
    enum class CrossButtonSide { TopBottom, LeftRight };

    static inline Ref<BannerHolder> Instance;

    /// When off, the frame is never shown or hidden.
    bool BannerBG = true;
    // Pixels around the banner, and on top of that the room for the cross.
    int paddingLeft = 25, paddingRight = 25, paddingTop = 25, paddingBottom = 25;
    int extraPadding = 80;

    Event<> OnClickedClose;

    void ShowBlackBg(AdSize adSize, AdPosition adPosition, bool canShowAdLabel);
    void HideBlackBg();
    void SetCrossButtonState(CrossButtonState state, CrossButtonSide side);

private:
    void OnCreate() override;
    /// A second holder has already destroyed itself, and leaves the page to the first.
    void OnStart() override {
        if (Instance == Ref(*this)) LoadOnlyWebView();
    }
    void OnLateUpdate() override;

    void LoadOnlyWebView();
    void RenderBannerBg();
    WebView::Margins MarginsAroundBanner() const;
    void CallFromClose(const std::string& msg);

    Ref<WebView> _webView;
    WebView::Margins frameMargins;
    /// The screen's size in pixels when the holder was made; the frame is laid out for it from then on.
    int _defaultResolutionWidth = 0, _defaultResolutionHeight = 0;
    AdPosition _adBgPosition = AdPosition::Top;
    /// The banner's size in pixels.
    int _width = 0, _height = 0;
    bool _showBg = false;
    bool _renderOnce = false;
    bool showAdvertisementLabel = true;
    CrossButtonState crossButtonState = CrossButtonState::Visible;
    CrossButtonSide crossButtonSide = CrossButtonSide::TopBottom;
};

}  // namespace kerbside
