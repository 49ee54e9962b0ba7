#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class ImageView;
class Object;

/// The page's buttons and its icons: up to twelve of the listed games, chosen at random, never the excluded one.
class MoreGameContainer : public Component {
public:
    using OnWindowClose = std::function<void()>;
    static constexpr int MAX_ICONS = 12;

    void SetMoreGame(OnWindowClose callback);
    void OnCloseButtonClick();
    void OnStartButtonClick();
    void OnMoreButtonClick();
    void describe(Fields& fields) override;

    /// Which packages the page shows, in order: distinct, drawn at random, none named `excluded`.
    static std::vector<size_t> chooseIcons(const std::vector<std::string>& packages, const std::string& excluded);

private:
    Handle<ImageView> CloseButtonImage;
    Handle<ImageView> MoreButtonImage;
    Handle<ImageView> StartButtonImage;
    Handle<Object> GameIcons;
    Handle<Object> EmptyNotice;
    std::string IconTemplate = "Templates/Quorvel/MoreGameIcon";
    OnWindowClose mCallback;
};

} // namespace vorthane
