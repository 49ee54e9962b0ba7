/*
 * Declares a one-button message window whose text and callback are given through set.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Label;

/// A message with one button.
class ConfirmWindowMgr : public Component, public ClosingWindow {
public:
    void set(const std::string& mainText, const std::optional<std::string>& iconText, std::function<void()> callback);
    // Passing no icon text hides the icon label.
    void set(const std::string& mainText, std::function<void()> callback) {
        set(mainText, std::nullopt, std::move(callback));
    }
    // Writes the same field as set, so whichever is called last decides what the confirm button
    // runs.
    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }
    void onConfirmClick();
    void describe(Fields& fields) override;

private:
    Handle<Label> MainText, IconText;
    std::function<void()> mCallback;
};

} // namespace vorthane
