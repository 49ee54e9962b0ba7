#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class CharacterBoardMgr;
class CharacterDataUnit;
class CharacterScrollViewMgr;
class ImageView;
class Label;
class MainHandlerMgr;

/// The character page: the playable characters in their display order beside the character board, which shows the
/// chosen one turning with the weapons it carries, under its name.
class CharacterMgr : public Component {
public:
    /// Shows the character of that display order index.
    void setCurrentCharacter(int orderIndex);
    int currentCharacterId() const;
    void onBackButtonClick();
    CharacterScrollViewMgr* scrollView() const { return mScrollView.get(); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void Release();

    Handle<MainHandlerMgr> mMainHandler;
    Handle<Object> mBackButton;
    Handle<CharacterBoardMgr> mCharacterBoardMgr;
    Handle<CharacterScrollViewMgr> mScrollView;
    /// A picture of the character, for a page without a board.
    Handle<ImageView> PortraitImage;
    Handle<Label> NameLabel;
    int mCurrentData = -1;
};

} // namespace vorthane
