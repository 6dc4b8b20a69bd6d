#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/web/PageScript.h"

namespace kerbside {

class Table;

/// A transparent window on a local web page, above the game and just below the banners. It runs the page's own script
/// against the small element model of `assets/web-view.js` and draws the elements that the script lays out.
class WebView : public Component {
public:
    /// From the screen's edges, in pixels.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    /// What the page hands to `host.postMessage`.
    Event<const std::string&> messagePosted;

    /// Takes a "file://" address; throws for any other, and for a page that cannot be read or run.
    void LoadURL(const std::string& url);
    /// Does nothing while there is no page.
    void Evaluate(const std::string& source);

    void SetMargins(const Margins& newMargins);
    void SetVisible(bool isVisible);

private:
    void Click(const std::string& elementId);
    void AfterScript();
    void Redraw();
    void DrawElement(const Table& element);

    std::optional<PageScript> script;
    Ref<Object> canvas;
    Margins margins;
    bool visible = true;
};

}  // namespace kerbside
