#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorthane {

class Label;

/// A caption written into a layout and read from the texts: it sets the label on its object, or the first one below
/// it (a kit button's), to a line of a text category in the player's language, when the object is made and again
/// whenever the language changes. A line the texts lack leaves the layout's own text.
class Caption : public Component {
public:
    ~Caption() override;

    /// Sets every live caption again, after the player picked another language.
    static void refreshAll();

    void onCreate() override;
    void describe(Fields& fields) override;

    const std::string& category() const { return mCategory; }
    int line() const { return mLine; }

private:
    void refresh();
    Label* label() const;

    std::string mCategory;
    int mLine = -1;
    bool mListed = false;
};

} // namespace vorthane
