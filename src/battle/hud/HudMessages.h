#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorthane {

class Label;

class WaveInfo : public Component {
public:
    void SetWave(int n);
};

/// A message that shows for 60 steps: the wave's number, or the head-shot combo.
class TimedMessage : public Component {
public:
    void onStep() override;

protected:
    void show(const std::string& text, const char* trigger);
    Label* label() const;
    int mCountdown = 0;
};

class WaveMessage : public TimedMessage {
public:
    void Show(int wave);
};

class HeadshotMessage : public TimedMessage {
public:
    void Show(int combo);
};

class TopMessage : public Component {};

} // namespace vorthane
