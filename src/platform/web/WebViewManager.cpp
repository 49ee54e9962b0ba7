/*
 * Loads one page of HTML, from the web or from the game's content, and shows it as a texture on an
 * image. Work is split between two steps: onStart places the view and gets the text, which show
 * keeps in mHtml, and onFrame draws it once the view has a width. A failure to load ends in show
 * with no text, which brings up the message instead. The document loader is shared by all views
 * and has to be connected before a view with a web address starts.
 */
#include "platform/web/WebViewManager.h"

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Logging.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "platform/web/HtmlRenderer.h"
#include "services/WebDocuments.h"

namespace vorthane {

void WebViewManager::describe(Fields& fields) {
    fields.field("Url", Url);
    fields.field("Index", Index);
    fields.field("LeftPadding", LeftPadding);
    fields.field("RightPadding", RightPadding);
    fields.field("TopPadding", TopPadding);
    fields.field("BottomPadding", BottomPadding);
    fields.ref("Page", Page);
    fields.ref("Message", Message);
}

void WebViewManager::applyMargins() {
    auto* rect = object().getComponent<RectTransform>();
    if (!rect)
        return;
    // The view's margins as parts of the screen: the left or the right part, under a strip at the top and above a
    // wider one at the bottom.
    RectLayout layout = rect->layout();
    // Index 0 spans 0.06 to 0.49 of the parent's width and index 1 spans 0.51 to 0.94. With any
    // other value, such as the default -1, the layout goes back unchanged.
    if (Index == 0) {
        layout.anchorMin.x = 0.06f;
        layout.anchorMax.x = 1 - 0.51f;
    } else if (Index == 1) {
        layout.anchorMin.x = 0.51f;
        layout.anchorMax.x = 1 - 0.06f;
    }
    if (Index == 0 || Index == 1) {
        layout.anchorMin.y = 0.2f;
        layout.anchorMax.y = 1 - 0.05f;
        // The paddings shrink the view, and half their difference moves its centre. With a centred
        // pivot, 10 on the left and 30 on the right take 40 off the width and shift it by -10, so
        // the edges move in by 10 and 30.
        layout.sizeDelta = {-static_cast<float>(LeftPadding + RightPadding),
                            -static_cast<float>(TopPadding + BottomPadding)};
        layout.anchoredPosition = {static_cast<float>(LeftPadding - RightPadding) / 2,
                                   static_cast<float>(BottomPadding - TopPadding) / 2};
    }
    rect->setLayout(layout);
}

void WebViewManager::onStart() {
    applyMargins();
    // True only when the address begins with "http", which covers https too; everything else is
    // taken as a path in the game's content.
    if (Url.rfind("http", 0) == 0) {
        if (!sDocuments) {
            show(std::nullopt);
            return;
        }
        // The answer may come after this view is gone, so the callback holds a handle and checks
        // it instead of capturing `this`.
        auto self = handleAs<WebViewManager>();
        sDocuments->load(services::WebDocuments::escapeSpaces(Url), [self](std::optional<std::string> html) {
            if (self)
                self->show(html);
        });
        return;
    }
    if (!Resources::file(Url, {""})) {
        logWarning("WebViewManager: no page {} in the game's content", Url);
        show(std::nullopt);
        return;
    }
    show(Resources::bytes(Url));
}

// Both outcomes of loading end here. The message is active exactly when there is no text; the text
// itself is only stored, for onFrame to draw.
void WebViewManager::show(const std::optional<std::string>& html) {
    if (Message)
        Message->object().setActive(!html);
    if (!html) {
        logWarning("WebViewManager: the page {} could not be loaded", Url);
        return;
    }
    mHtml = *html;
}

void WebViewManager::onFrame() {
    if (!mHtml || !Page)
        return;
    // Drawn once the view has its width, after the first layout.
    auto* viewport = object().getComponent<RectTransform>();
    const float width = viewport ? viewport->size().x : 0;
    if (width <= 0)
        return;
    // The text is taken out before drawing, so each page is drawn once; a page that gives no
    // picture is not tried again every frame.
    const std::string html = std::move(*mHtml);
    mHtml.reset();
    // Created when the first page is drawn and shared by all views afterwards, so the master
    // stylesheet is read once per run.
    static const HtmlRenderer renderer(Resources::exists(MASTER_STYLESHEET, {""}) ? Resources::bytes(MASTER_STYLESHEET)
                                                                                  : std::string());
    // Passing the same factor as width multiplier and as scale makes one CSS pixel equal one unit
    // of the view: 300 units give a picture 600 wide, laid out at 300.
    std::optional<Image> picture = renderer.render(html, static_cast<int>(width * PIXELS_PER_UNIT), PIXELS_PER_UNIT);
    if (!picture)
        return;
    // Back from pixels to units: a picture 1000 high takes 500. The renderer's default limit of
    // 8192 pixels caps this at 4096.
    const float height = static_cast<float>(picture->height()) / PIXELS_PER_UNIT;
    Page->setTexture(std::make_shared<Texture>(std::move(*picture), "WebView:" + Url));
    Page->object().setActive(true);
    // Axis 1 is the height; the width is left as the layout has it.
    if (auto* rect = Page->object().getComponent<RectTransform>())
        rect->setSize(1, height);
    // Set only after a picture is in place, so a page that failed to load or draw never counts as
    // loaded.
    mLoaded = true;
}

} // namespace vorthane
