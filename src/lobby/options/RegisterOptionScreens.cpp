/*
 * Tells the registry which component types the templates may name and which of their methods a
 * template's button may call. Each type goes in under its own string first, then its handlers
 * under theirs, and a handler is registered together with its type, so several windows can share
 * the name onBackButtonClick. The strings stand apart from the C++ names: a renamed method keeps
 * its old string here, odd spelling included, as long as a template uses it.
 */
#include "lobby/options/RegisterOptionScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/character/CharacterMgr.h"
#include "lobby/character/CharacterScrollViewMgr.h"
#include "lobby/options/LanguageWindowMgr.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/ranking/RankingScrollViewMgr.h"
#include "lobby/ranking/RankingWindowMgr.h"

namespace vorthane {

void registerOptionScreens() {
    Registry::component<OptionWindowMgr>("OptionWindowMgr");
    // The loop works because all entries have one type: std::pair turns each literal into a const
    // char*, and each method takes nothing and returns void. OnControlValueChnaged(float) could
    // not join the list, since its pointer type would make a different pair and the braces would
    // no longer deduce.
    for (const auto& [name, handler] : {
             std::pair{"onBackButtonClick", &OptionWindowMgr::onBackButtonClick},
             std::pair{"OnMusicOnButtonClick", &OptionWindowMgr::OnMusicOnButtonClick},
             std::pair{"OnMusicOffButtonClick", &OptionWindowMgr::OnMusicOffButtonClick},
             std::pair{"OnSoundFxOnButtonClick", &OptionWindowMgr::OnSoundFxOnButtonClick},
             std::pair{"OnSoundFxOffButtonClick", &OptionWindowMgr::OnSoundFxOffButtonClick},
             std::pair{"OnPushOnButtonClick", &OptionWindowMgr::OnPushOnButtonClick},
             std::pair{"OnPushOffButtonClick", &OptionWindowMgr::OnPushOffButtonClick},
             std::pair{"OnLanguageButtonClick", &OptionWindowMgr::OnLanguageButtonClick},
             std::pair{"onLeaderboardButtonClick", &OptionWindowMgr::onLeaderboardButtonClick},
             std::pair{"onAchievementButtonClick", &OptionWindowMgr::onAchievementButtonClick},
             std::pair{"OnGDPRButtonClick", &OptionWindowMgr::OnGDPRButtonClick},
             std::pair{"OnCustomButtonClick", &OptionWindowMgr::OnCustomButtonClick},
             std::pair{"OnFacebookButtonClick", &OptionWindowMgr::OnFacebookButtonClick},
             std::pair{"OnQuorvelDoorDeskButtonClick", &OptionWindowMgr::OnQuorvelDoorDeskButtonClick},
         })
        Registry::handler<OptionWindowMgr>(name, handler);

    Registry::component<LanguageWindowMgr>("LanguageWindowMgr");
    // One handler for each language, without an argument, so that all of them fit the same pair
    // type as OnCloseButtonClick. A new language needs its own method in LanguageWindowMgr and its
    // own entry here.
    for (const auto& [name, handler] : {
             std::pair{"OnKoreanButtonClick", &LanguageWindowMgr::OnKoreanButtonClick},
             std::pair{"OnEnglishButtonClick", &LanguageWindowMgr::OnEnglishButtonClick},
             std::pair{"OnJapanButtonClick", &LanguageWindowMgr::OnJapanButtonClick},
             std::pair{"OnChinesTButtonClick", &LanguageWindowMgr::OnChinesTButtonClick},
             std::pair{"OnSpainButtonClick", &LanguageWindowMgr::OnSpainButtonClick},
             std::pair{"OnPortuguesButtonClick", &LanguageWindowMgr::OnPortuguesButtonClick},
             std::pair{"OnIndonesiaButtonClick", &LanguageWindowMgr::OnIndonesiaButtonClick},
             std::pair{"OnChinesSButtonClick", &LanguageWindowMgr::OnChinesSButtonClick},
             std::pair{"OnItaliaButtonClick", &LanguageWindowMgr::OnItaliaButtonClick},
             std::pair{"OnFranceButtonClick", &LanguageWindowMgr::OnFranceButtonClick},
             std::pair{"OnDeutschButtonClick", &LanguageWindowMgr::OnDeutschButtonClick},
             std::pair{"OnThailandButtonClick", &LanguageWindowMgr::OnThailandButtonClick},
             std::pair{"OnTurkButtonClick", &LanguageWindowMgr::OnTurkButtonClick},
             std::pair{"OnVietnamButtonClick", &LanguageWindowMgr::OnVietnamButtonClick},
             std::pair{"OnHindiButtonClick", &LanguageWindowMgr::OnHindiButtonClick},
             std::pair{"OnRussiaButtonClick", &LanguageWindowMgr::OnRussiaButtonClick},
             std::pair{"OnCloseButtonClick", &LanguageWindowMgr::OnCloseButtonClick},
         })
        Registry::handler<LanguageWindowMgr>(name, handler);

    Registry::component<RankingWindowMgr>("RankingWindowMgr");
    Registry::handler<RankingWindowMgr>("onBackButtonClick", &RankingWindowMgr::onBackButtonClick);
    Registry::component<RankingRewardWindowMgr>("RankingRewardWindowMgr");
    Registry::handler<RankingRewardWindowMgr>("onBackButtonClick", &RankingRewardWindowMgr::onBackButtonClick);
    // The list and its row have no handlers here but still need their names known:
    // RankingWindowMgr looks for a RankingScrollViewMgr on the object "ScrollView", and the list
    // reads its row size from a RankingCellMgr.
    Registry::component<RankingScrollViewMgr>("RankingScrollViewMgr");
    Registry::component<RankingCellMgr>("RankingCellMgr");

    Registry::component<CharacterMgr>("CharacterMgr");
    Registry::handler<CharacterMgr>("onBackButtonClick", &CharacterMgr::onBackButtonClick);
    Registry::component<CharacterScrollViewMgr>("CharacterScrollViewMgr");
    Registry::component<CharacterCellMgr>("CharacterCellMgr");
}

} // namespace vorthane
