#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/social/MultiplayManager.h"
#include "platform/social/RoomEventQueue.h"
#include "platform/social/SnapshotData.h"
#include "services/GameServices.h"
#include "services/ServiceSettings.h"

namespace vorthane {

/// The game's one way to the game services: sign-in, achievements and leaderboards by the game's own keys, the
/// cloud saved games, and the real-time room of a match with its roster and framed packets. Everything runs on the
/// main thread; room events from the services' thread wait in a queue that each physics step drains.
class SocialMgr : public Component {
public:
    using OnLoadLeaderboard = std::function<void(int64_t score)>;
    using OnMultiplayRoomConnected = std::function<void(bool success)>;
    using OnMultiplayLeftRoom = std::function<void()>;
    using OnMultiplayRoomReady = std::function<void(const std::vector<std::unique_ptr<MultiplayPlayer>>& players)>;
    using OnMultiplayPeersConnected = std::function<void(const std::vector<std::string>& participants)>;
    using OnMultiplayPeersDisconnected = std::function<void(const std::vector<std::string>& participants)>;
    using OnMultiplayMessageReceived = std::function<void(const std::string& sender, MultiplayPlayer* player)>;
    enum SENDTYPE { RELIABLE = 0, UNRELIABLE = 1, BOTH = 2 };

    /// The services and the settings that map the game's keys to their ids; the app connects them before `init`.
    static void connect(services::GameServices* services, const services::ServiceSettings& settings);
    static services::GameServices* services() { return sServices; }

    static void init();
    static SocialMgr* GetInstance();

    static bool IsSignIn();
    static void SignIn(std::function<void(bool)> callback);
    static std::string getPlayerID();

    static void UnlockAchievement(std::string_view key);
    static void RevealAchievement(std::string_view key);
    static void ShowAchievementUI();
    static void SendLeaderboardScore(std::string_view board, int64_t score, std::function<void(bool)> callback = {});
    static void ShowLeaderboardUI();
    static void ShowLeaderboardUI(std::string_view board);
    static void LoadLeaderboard(std::string_view board, OnLoadLeaderboard callback);
    static void LoadSnapshot(const std::string& fileName, LoadSnapshotCallback callback);
    /// Refused, with false, until a read of this player's saved games has succeeded in this process.
    static void SaveSnapshot(const std::string& fileName, std::vector<uint8_t> data,
                             SaveSnapshotCallback callback = {});

    // The room of a match.
    static void Multiplay_CreateQuickGame(uint32_t minOpponents, uint32_t maxOpponents,
                                          OnMultiplayRoomConnected roomConnected, OnMultiplayLeftRoom leftRoom,
                                          OnMultiplayRoomReady roomReady, OnMultiplayPeersConnected peersConnected,
                                          OnMultiplayPeersDisconnected peersDisconnected,
                                          OnMultiplayMessageReceived messageReceived);
    static void Multiplay_SetListener(OnMultiplayRoomConnected roomConnected, OnMultiplayLeftRoom leftRoom,
                                      OnMultiplayRoomReady roomReady, OnMultiplayPeersConnected peersConnected,
                                      OnMultiplayPeersDisconnected peersDisconnected,
                                      OnMultiplayMessageReceived messageReceived);
    static void Multiplay_ClearListener();
    static OnMultiplayMessageReceived Multiplay_GetMessageReceivedListener();
    static void Pause();
    static void Resume();
    static bool Multiplay_IsDisconnected();
    static MultiplayManager* GetMultiplayManager();
    static MultiplayPlayer* Multiplay_GetPlayer(std::string_view participantId);
    static MultiplayPlayer* Multiplay_GetMyPlayer();
    static void Multiplay_AddMyParticipant();
    static std::vector<uint8_t> MakePacket(std::span<const uint8_t> data, int offset, int len);
    static void Multiplay_SendPacketToAll(SENDTYPE type, std::span<const uint8_t> data, int offset, int len);
    static void Multiplay_SendPacket(SENDTYPE type, const std::string& participantId, std::span<const uint8_t> data,
                                     int offset, int len);
    static void Multiplay_LeaveRoom();

    // What the services' thread calls: each queues one record for the main thread.
    void OnRoomConnected(bool success, std::vector<services::RoomMember> members = {}, std::string self = {});
    void OnLeftRoom();
    void OnPeersConnected(const std::vector<std::string>& participants);
    void OnPeersDisconnected(const std::vector<std::string>& participants);
    void OnRealTimeMessageReceived(bool isReliable, const std::string& sender, std::span<const uint8_t> data);

    /// Takes the waiting room events, as each physics step does.
    void dispatch();
    size_t queuedEvents() const { return mListenerQueue ? mListenerQueue->size() : 0; }

    /// The service's id for one of the game's keys, empty when the settings name none.
    static std::string achievementId(std::string_view key);
    static std::string leaderboardId(std::string_view key);

    void onCreate() override;
    void onStep() override;
    void onPause(bool paused) override;
    void onDestroy() override;

private:
    class Listener;
    void rebuildRoster();
    void applyRoomReady();
    void dropBrokenPeer(MultiplayPlayer& player);

    static inline services::GameServices* sServices = nullptr;
    static inline services::ServiceSettings sSettings;
    static inline Handle<SocialMgr> sInstance;
    static inline OnLoadLeaderboard mOnLoadLeaderboard;
    static inline LoadSnapshotCallback sLoadSnapshotCallback;
    static inline std::string sLoadSnapshotFileName;
    static inline SaveSnapshotCallback sSaveSnapshotCallback;
    static inline std::vector<uint8_t> sSaveSnapshotData;

    OnMultiplayRoomConnected mOnMultiplayRoomConnected;
    OnMultiplayLeftRoom mOnMultiplayLeftRoom;
    OnMultiplayRoomReady mOnMultiplayRoomReady;
    OnMultiplayPeersConnected mOnMultiplayPeersConnected;
    OnMultiplayPeersDisconnected mOnMultiplayPeersDisconnected;
    OnMultiplayMessageReceived mOnMultiplayMessageReceived;
    std::shared_ptr<RoomEventQueue> mListenerQueue;
    int32_t mMinOpponentCount = 0;
    int32_t mMaxOpponentCount = 0;
    std::optional<std::string> mMyParticipantId;
    int32_t mSendPacketCount = 0;
    std::unique_ptr<MultiplayManager> mMultiplayManager;
    bool mPause = false;
    bool mMultiplayDisconnected = false;
};

} // namespace vorthane
