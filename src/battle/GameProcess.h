#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/StageWaves.h"
#include "battle/pvp/PvPMatch.h"
#include "battle/pvp/PvPProgress.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {

class Aim;
class BulletTimeButton;
class BulletTimeShot;
class ChangeButton;
class Enemy;
class EnemyCountInfo;
class GameMenu;
class GameOver;
class GameResult;
class GrenadeButton;
class HeadshotMessage;
class MainUI;
class MultiplayPlayer;
class Object;
class Player;
class PlayerInfo;
class Prop;
class PvPBot;
class PvPInfo;
class ReloadButton;
class ShieldCount;
class TouchArea;
class Transform;
class Tutorial;
class WaveInfo;
class WaveMessage;
class WeaponInfo;

/// The controller of the battle scene: it reads the start data, loads the stage, builds the player and the wave
/// plan and runs the battle as a state machine, one physics step at a time. Every battle object finds it through
/// its instance; the actors only report to it.
class GameProcess : public Component {
public:
    enum GAMESTATE { WAIT = 0, PLAY = 1, SUPPLY = 2, BOSS_APPEAR = 3, PVP_RESULT = 4 };

    static constexpr float MAX_DAMAGE = 100000000.0f;
    static constexpr int PVP_WAVE = 3;
    static constexpr float SCAN_LINE_Z_MAX = 50;
    static constexpr float PRESENT_CARD_SCALE = 1.5f;
    static constexpr const char* PRESENT_CARD_TEMPLATE = "Templates/Card/PresentCard";

    /// One resolved hit, from a shot or an explosion, as damage, score and missions read it.
    struct AttackInfo {
        float mFinalPower = 0;
        Player* mAttacker = nullptr;
        Enemy* mEnemy = nullptr;
        int mWeaponIdx = -1;
        int mCollisionPart = 0;
        bool mCritical = false;
    };

    static GameProcess* GetInstance();
    /// How many battle controllers this process has made: a new battle is told from the last by it.
    static int CreatedCount();
    static float GetScreenRatio();
    static float GetScreenRatio(float match);
    static Transform* GetTransformInChildren(Transform& parent, std::string_view name);
    /// A line of the battle's own texts in the options' language; nothing past the end.
    static std::optional<std::string> LoadText(int index);

    // Lifecycle.
    void onCreate() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPause(bool paused) override;
    void onDestroy() override;
    void describe(Fields& fields) override;

    void Init();
    void StartGame();
    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const { return mGameState; }
    int GetGameStateFrame() const { return mGameStateFrame; }
    void NextWave();
    void Pause(bool pause);
    bool IsPause() const { return mPause; }
    void CheckTimeScale();
    bool IsInit() const { return mInit; }

    // Buttons of the heads-up display and the touch areas.
    void OnPauseButtonDown();
    void OnGameMenu_X();
    void OnGameMenu_Continue();
    void OnGameMenu_Option();
    void OnGameMenu_MainMenu();
    void OnWeaponChange();
    void OnWeaponReload();
    void OnGrenade();
    void OnBulletTime();
    void OnLeftScreenTouchDown();
    void OnLeftScreenTouchUp();
    void OnRightScreenTouchDown();
    void OnRightScreenTouchUp();
    void OnTutorialEnd();

    Object* AddBattleObject(Object* object);
    Object* AddUI(Object* object);
    /// Creates a zombie of a kind and level at a ground point, facing the player.
    Enemy* AddEnemy(int kind, float x, float y, float z, int level);

    glm::vec3 GetStageCenter() const;
    /// The zombies and props gathered at this step that still stand (not destroyed since).
    std::vector<Enemy*> GetEnemyList() const;
    std::vector<Prop*> GetPropList() const;
    int GetEnemyCount() const { return int(GetEnemyList().size()); }
    int GetAliveEnemyCount() const;
    Enemy* GetBoss() const;
    Enemy* GetNearEnemy(const Enemy* from, float distance) const;
    void DestroyAllEnemys();
    void DestroyAllArrow();

    Object* GetPlayer() const { return mPlayer.get(); }
    Player* GetPlayerScript() const { return mPlayerScript.get(); }
    Object* GetMainCamera() const { return mMainCamera.get(); }
    BulletTimeShot* GetBulletTimeShot() const { return mBulletTimeShot.get(); }
    Object* GetCanvas() const { return mCanvas.get(); }
    StageWaves* GetStageWaves() const { return mStageWaves.get(); }
    Tutorial* GetTutorial() const { return mTutorial.get(); }
    Aim* GetAim() const { return mAim.get(); }
    WeaponInfo* GetWeaponInfo() const { return mWeaponInfo.get(); }
    PlayerInfo* GetPlayerInfo() const { return mPlayerInfo.get(); }
    WaveInfo* GetWaveInfo() const { return mWaveInfo.get(); }
    EnemyCountInfo* GetEnemyCountInfo() const { return mEnemyCountInfo.get(); }
    GrenadeButton* GetGrenadeButton() const { return mGrenadeButton.get(); }
    BulletTimeButton* GetBulletTimeButton() const { return mBulletTimeButton.get(); }
    ReloadButton* GetReloadButton() const { return mReloadButton.get(); }
    ChangeButton* GetChangeButton() const { return mChangeButton.get(); }
    MainUI* GetMainUI() const { return mMainUI.get(); }
    Object* GetGroggyEffect() const { return mGroggyEffect.get(); }
    Object* GetShieldEffect() const { return mShieldEffect.get(); }
    HeadshotMessage* GetHeadshotMessage() const { return mHeadshotMessage.get(); }
    GameResult* GetGameResult() const { return mGameResult.get(); }

    void UpdateWaveInfo();
    void UpdateGrenadeCount();
    void UpdateBulletTimeCount();
    void UpdateShieldCount();
    void UpdateScore();
    void SetScanLine(float z, glm::vec4 color);
    void ResetScanLine();
    void RefreshShader();
    void RefreshEnemyShader();
    void SetBackgroundShaderMaterial();
    /// Turns the player's debuffs and the live shockwaves into the camera's screen effects of this frame.
    void CheckPPE();

    // Score, rank and the end of a battle.
    float AddScore(const AttackInfo& hit);
    void InitRankScore();
    float AddRankScore();
    float MinusRankScore();
    float GetRankScore() const { return mRankScore; }
    int GetRank() const;
    void UpdateRank();
    void GameClear();
    void GameOver();
    void ContinueGame();
    int GetContinueGame() const { return mContinueCount; }
    void Exit();
    void AddPresentCard(int type, float x, float y);
    void AddPresentCard(int type, float x, float y, int amount, float scale);
    void AddReward(int type, int amount);
    void MissionCheck_Kill(int kind, int weapon);
    void MissionCheck_Headshot(int combo);
    void MissionCheck(int kind, bool died, int weapon, bool headShot, int combo);
    void MissionAddCount(int id, int count = 1);
    void OnGameOver_Continue();
    void OnGameOver_Restart();
    void OnGameOver_Exit();
    void OnGameOver_Result();
    void OnGameClear_X();
    void OnGameClear_Ad();

    // The match of a PvP battle: its messages, the versus screen and the outcome.
    using PvPStatus = pvp::STATUS;
    void SendPacket_StageInfo(const pvp::StageInfo& info);
    void SendPacket_PlayerInfo(const pvp::PlayerInfo& info);
    void SendPacket_EnemyCount();
    /// The given boss's health, or else the first listed tank's.
    void SendPacket_BossHp(Enemy* boss);
    void SendPacket_WaveProgress();
    void SendPacket_GameClear();
    void SendPacket_GameOver();
    void SendPacket_Disconnected();
    /// Ends the match, once: false when it had already ended.
    bool PvPResult(PvPStatus mine, PvPStatus opponent);
    /// The versus countdown is over: the race begins.
    void StartPvPGame();
    void OnPvPInfo_X();
    /// The room's message listener: takes every whole packet the participant's buffer holds.
    void OnPvPMessage(const std::string& sender, MultiplayPlayer* player);
    PvPInfo* GetPvPInfo() const { return mPvPInfo.get(); }
    PvPBot* GetPvPBot() const { return mPvPBot.get(); }
    EnemyCountInfo* GetOpponentEnemyCountInfo() const { return mOpponentEnemyCountInfo.get(); }
    const pvp::PvPMatch& GetPvPMatch() const { return mMatch; }
    /// Whole percent of the race behind each side.
    int GetMyPvPProgress() const;
    int GetOpponentPvPProgress() const { return mOpponentProgress; }

    // Explosions, items and short-lived effects.
    void Explosion(float x, float y, float z, float damage, float distance, int weaponId);
    bool Grenade(bool item);
    bool BulletTime(bool item);
    void AddSpark(float x, float y, float z, float scale, float force, int count, int type);
    void AddBulletTimeTailEffect();
    void RandomBarrels();
    /// The screen's size in pixels; a world position on the battle canvas is a screen point.
    static glm::vec2 GetCanvasSize();
    /// Puts a claw or bite mark on the screen, rolled and scaled.
    void ShowScreenMark(const std::string& templatePath, glm::vec3 screenPoint, float roll, float scale);
    /// Shows a damage number at a screen point, under the main interface.
    void ShowDamageNumber(glm::vec3 screenPoint, float raise, const std::string& text, float scale, glm::vec4 color);

    /// The components of one type on the battle's own objects (its direct children): actors, props, effects.
    template <class T>
    std::vector<T*> battleObjects() const;

private:
    void runTestSetUp();
    void gatherLists();
    void widenYawLimits();
    void playState();
    void supplyState();
    void bossAppearState();
    Enemy* spawn(const StageWaves::Spawn& order);
    bool handOutSupply();
    void tutorialGrenadePrompt();
    void tutorialBulletTimePrompt();
    void showTalk(int line, Object* target);
    void stepScanLine();
    void tintMaterials();
    void showMainUI(bool show);
    void setPlayerControl(bool on);
    void initPvP();
    void startMatch();
    pvp::StageInfo makeStageInfo();
    pvp::PlayerInfo makePlayerInfo();
    void applyStageInfo(const pvp::StageInfo& info);
    void applyPlayerInfo(const pvp::PlayerInfo& info);
    void applyPvPMessage(MultiplayPlayer& sender, const pvp::Message& message);
    void buildPvPPlan(int area, int stage);
    void sendPvP(const pvp::Message& message);
    void showPvPNotice(const std::string& text);
    std::string leadLine() const;
    bool inPvP() const;

    bool mInit = false;
    std::string mStageName;
    std::unique_ptr<StageWaves> mStageWaves;
    GAMESTATE mGameState = WAIT;
    int mGameStateFrame = 0;
    Handle<Object> mPlayer;
    Handle<Player> mPlayerScript;
    Handle<Object> mMainCamera;
    Handle<BulletTimeShot> mBulletTimeShot;
    Handle<Object> mPlayerPoint;
    std::vector<Handle<Enemy>> mEnemyList;
    std::vector<Handle<Prop>> mPropList;
    float mScanLineZ = 100;
    glm::vec4 mScanDarkness{1};
    bool mTestMode = false;
    bool mTutorialEnd = false;
    bool mPause = false;
    float mRankScore = 0;
    float mRankTotalEnemyCount = 0;
    int mContinueCount = 0;
    bool mIsGameMenu = false;
    bool mIsShowedResultAd = false;
    Handle<Object> mStage;
    bool mPrompting = false;

    Handle<Aim> mAim;
    Handle<WeaponInfo> mWeaponInfo;
    Handle<PlayerInfo> mPlayerInfo;
    Handle<WaveInfo> mWaveInfo;
    Handle<EnemyCountInfo> mEnemyCountInfo;
    Handle<GrenadeButton> mGrenadeButton;
    Handle<BulletTimeButton> mBulletTimeButton;
    Handle<ReloadButton> mReloadButton;
    Handle<ChangeButton> mChangeButton;
    Handle<ShieldCount> mShieldCount;
    Handle<Object> mCanvas;
    Handle<MainUI> mMainUI;
    Handle<TouchArea> mLeftScreen;
    Handle<TouchArea> mRightScreen;
    Handle<vorthane::GameOver> mGameOver;
    Handle<GameResult> mGameResult;
    Handle<GameMenu> mGameMenu;
    Handle<Tutorial> mTutorial;
    Handle<Object> mGroggyEffect;
    Handle<Object> mShieldEffect;
    Handle<HeadshotMessage> mHeadshotMessage;
    Handle<WaveMessage> mWaveMessage;

    std::optional<DataQueue> mSendPacketBuffer;
    pvp::PvPMatch mMatch;
    pvp::BossNotices mPVPEnemyBossHPStep;
    int mOpponentProgress = 0;
    int mMyFee = 0, mOpponentFee = 0;
    Handle<EnemyCountInfo> mOpponentEnemyCountInfo;
    Handle<PvPInfo> mPvPInfo;
    Handle<PvPBot> mPvPBot;
};

template <class T>
std::vector<T*> GameProcess::battleObjects() const {
    std::vector<T*> found;
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        Object& child = transform().child(i)->object();
        if (child.activeInHierarchy() && !child.destroyed())
            if (T* component = child.getComponent<T>())
                found.push_back(component);
    }
    return found;
}

} // namespace vorthane
