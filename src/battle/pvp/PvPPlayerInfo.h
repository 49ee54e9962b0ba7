#pragma once

#include <optional>
#include <string>

#include "battle/pvp/PvPMatch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/topbar/StepupData.h"

namespace vorthane {

class GridLayout;
class ImageView;
class Label;
class Object;

/// One side's panel on the versus screen: name, country flag, coins at stake, status and up to five cards.
class PvPPlayerInfo : public Component {
public:
    using STATUS = pvp::STATUS;
    static constexpr int CARD_SLOTS = 5;
    /// The longest name shown, in characters; a peer's name beyond it is cut.
    static constexpr size_t MAX_NAME_LENGTH = 20;

    void SetName(const std::string& name);
    void SetCountry(const std::string& code);
    void SetCoin(int coins);
    int GetCoin() const;
    void SetStatus(STATUS status);
    void SetCard(int slot, int cardId, int classLevel, int level);

    /// The name as shown, cut to its longest length on a character's boundary.
    static std::string shownName(const std::string& name);

    void onFrame() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> mName;
    Handle<ImageView> mCountry;
    Handle<Label> mCoinText;
    Handle<Label> mStatus;
    Handle<GridLayout> mCardList;
    std::optional<StepupData> mCoin;
    std::string mCountryCode;
};

} // namespace vorthane
