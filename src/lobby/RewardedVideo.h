#pragma once

#include <functional>

namespace vorthane::rewardedVideo {

/// A rewarded video has loaded and can play now.
bool ready();
/// Plays the rewarded video with the lobby's music paused and the busy indicator up, and tells `earned` once, as soon
/// as the video's reward is earned. False, and nothing told, when no video is ready.
bool play(std::function<void()> earned);

} // namespace vorthane::rewardedVideo
