#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;

/// The game services' own screens (achievements, leaderboards): a titled panel with a list of rows, filled once
/// the services answer, and a close button.
class ServiceListWindow : public Component {
public:
    struct Row {
        std::string title;
        std::string detail;
        /// Shown dimmed: an achievement not yet earned.
        bool dim = false;
    };

    /// The screens' own lines of the lobby's dialog texts.
    static constexpr int LINE_LEADERBOARDS = 577, LINE_ACHIEVEMENTS = 578, LINE_NO_SCORE = 580, LINE_BEST = 581,
                         LINE_RANK = 582, LINE_HIDDEN = 583, LINE_UNREACHABLE = 584, LINE_NO_ANSWER = 585;
    /// One of those lines in the player's language.
    static std::string line(int number);

    void onClose();
    void describe(Fields& fields) override;

    /// What the screen shows while nothing came, or once the services could not answer.
    void showMessage(const std::string& text);
    void showRows(const std::string& title, const std::vector<Row>& rows);

protected:
    static Object* openTemplate(std::string_view path);

    /// How an unearned row is dimmed.
    float mDimAlpha = 0.5f;
    Handle<Label> TitleText;
    Handle<Label> MessageText;
    Handle<Object> Rows;
    std::string RowTemplate = "Templates/Kit/ListCell";
};

} // namespace vorthane
