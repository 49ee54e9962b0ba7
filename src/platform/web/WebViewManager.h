#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class ImageView;
class Label;
class RectTransform;

namespace services {
class WebDocuments;
}

/// A web page shown over part of the screen: an address, or a page of the game's own content folder. The page is
/// drawn as HTML with its styles and never runs a script; it scrolls when it is longer than its view.
class WebViewManager : public Component {
public:
    /// Fetches the pages at addresses; without it only the game's own pages show.
    static void connect(services::WebDocuments* documents) { sDocuments = documents; }

    /// The master stylesheet of every page.
    static constexpr std::string_view MASTER_STYLESHEET = "Pages/master.css";
    /// Pixels drawn for each unit of the view, so that text stays sharp on large screens.
    static constexpr float PIXELS_PER_UNIT = 2;

    bool loaded() const { return mLoaded; }

    void onStart() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    void applyMargins();
    void show(const std::optional<std::string>& html);

    static inline services::WebDocuments* sDocuments = nullptr;

    std::string Url;
    int Index = -1;
    int LeftPadding = 0, RightPadding = 0, TopPadding = 0, BottomPadding = 0;
    Handle<ImageView> Page;
    Handle<Label> Message;
    std::optional<std::string> mHtml;
    bool mLoaded = false;
};

} // namespace vorthane
