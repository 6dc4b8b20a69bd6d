/*
 * Shows a local page by letting a script lay it out and drawing the result as interface objects.
 * LoadURL starts a new script, and whatever runs page code ends in AfterScript, which redraws and
 * then passes on the page's messages. Clicks on drawn elements go back into the script by their
 * id, which closes the circle.
 */
#include "platform/web/WebView.h"

#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/Table.h"
#include "engine/ui/Widgets.h"
#include "platform/ads/TestAd.h"

namespace kerbside {
namespace {

std::string PathOf(const std::string& url) {
    constexpr std::string_view scheme = "file://", space = "%20";
    if (!url.starts_with(scheme)) Fail("the web view opens only local pages");
    std::string path = url.substr(scheme.size());
    for (std::size_t at = 0; (at = path.find(space, at)) != path.npos;) path.replace(at, space.size(), " ");
    return path;
}

}  // namespace

void WebView::LoadURL(const std::string& url) {
    const std::string html = ReadFile(PathOf(url));
    // Replaces the previous page's script and all its state. An address that PathOf refuses throws
    // before this, leaving the old page in place.
    script.emplace();
    script->Evaluate(ReadFile(AssetPath("web-view.js")));
    script->Call("loadPage", html);
    AfterScript();
}

void WebView::Evaluate(const std::string& source) {
    // Before the first page is loaded there is nothing to run, and the source is dropped.
    if (!script) return;
    script->Evaluate(source);
    AfterScript();
}

void WebView::SetMargins(const Margins& newMargins) {
    margins = newMargins;
    Redraw();
}

void WebView::SetVisible(bool isVisible) {
    visible = isVisible;
    Redraw();
}

void WebView::Click(const std::string& elementId) {
    script->Call("clickElement", elementId);
    AfterScript();
}

void WebView::AfterScript() {
    // Drawn first, so that those who receive the messages find the page as the script left it.
    Redraw();
    for (const std::string& message : Table::Parse(script->Evaluate("takeMessages()"), "web page").Texts()) {
        messagePosted.Raise(message);
    }
}

// Rebuilds the whole page each time. The old canvas goes first, so a hidden page, or one whose
// margins leave no room, simply ends up undrawn.
void WebView::Redraw() {
    if (canvas) canvas->DestroyNow();
    const Vec2 size = Screen::Size() - Vec2(margins.left + margins.right, margins.top + margins.bottom);
    if (!script || !visible || size.x <= 0 || size.y <= 0) return;

    // The page is laid out for the space inside the margins: a screen 1080 by 1920 with 100 above
    // and 200 below gives layOutPage(1080, 1620).
    const Table layout = Table::Parse(script->Evaluate(fmt::format("layOutPage({}, {})", size.x, size.y)), "web page");
    Build([&] {
        // One step below the test banner's order, so that the banner is sorted above the page.
        canvas = ui::AddCanvas(Owner(), "Page", TestAd::bannerSortOrder - 1);
        for (const Table& element : layout.Items()) {
            if (element["shown"].Bool()) DrawElement(element);
        }
    });
}

void WebView::DrawElement(const Table& element) {
    // Converts the script's screen measures to canvas units: at a scale of 2, a width of 300
    // becomes 150.
    const float unit = 1 / Canvas::Scale();
    const std::string id = element["id"].Text();
    // The script's corners count from the page's own corner, so the margins are added before
    // scaling.
    const Vec2 corner = Vec2(margins.left, margins.top) + element["corner"].Vector2();
    const Color background = element.Has("background") ? element["background"].Colour() : Color::clear;
    Object& box = ui::AddBox(*canvas, id, Place::TopLeft(corner * unit, element["size"].Vector2() * unit), background,
                             {.radius = element["radius"].Float() * unit})
                      .Owner();
    if (const std::string text = element["text"].Text(); !text.empty()) {
        ui::AddLabel(box, "Text", {}, text,
                     {.size = element["fontSize"].Float() * unit, .color = element["color"].Colour()});
    }
    if (element["clickable"].Bool()) box.Add<Button>().clicked.Connect(*this, &WebView::Click, id);
}

}  // namespace kerbside
