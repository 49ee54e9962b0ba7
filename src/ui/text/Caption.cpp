/*
 * Keeps a list of the captions that have been created, so that refreshAll can set their labels
 * again in a new language. A caption enters the list in onCreate and leaves it in its destructor,
 * and its text comes from MenuString at each refresh.
 */
#include "ui/text/Caption.h"

#include <algorithm>
#include <vector>

#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

std::vector<Caption*>& live() {
    static std::vector<Caption*> captions;
    return captions;
}

} // namespace

Caption::~Caption() {
    if (mListed)
        std::erase(live(), this);
}

void Caption::describe(Fields& fields) {
    fields.field("category", mCategory);
    fields.field("line", mLine);
    // Only the category is checked on reading; a wrong line number shows up later, as a label that
    // keeps its layout text.
    if (fields.mode() == Fields::Mode::Read && MenuString::categoryOf(mCategory) == 0)
        throw FieldError(fmt::format("'{}' is no category of texts", mCategory));
}

void Caption::onCreate() {
    // The flag prevents a second entry if onCreate runs again.
    if (!mListed) {
        live().push_back(this);
        mListed = true;
    }
    refresh();
}

Label* Caption::label() const {
    if (auto* own = object().getComponent<Label>())
        return own;
    return object().getComponentInChildren<Label>(true);
}

void Caption::refresh() {
    Label* target = label();
    if (!target)
        return;
    if (auto text = MenuString::loadText(MenuString::categoryOf(mCategory), mLine))
        target->setText(std::move(*text));
}

void Caption::refreshAll() {
    // A copy, so that the list may change under the loop.
    const std::vector<Caption*> captions = live();
    // Captions created during the loop are not visited, but onCreate has already set their text.
    for (Caption* caption : captions)
        if (!caption->destroyed())
            caption->refresh();
}

} // namespace vorthane
