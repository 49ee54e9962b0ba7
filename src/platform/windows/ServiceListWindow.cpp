/*
 * Common base of the service screens: it creates them from a template, looks up their texts and
 * fills the title, the message and the list. A derived window calls showMessage when it has
 * nothing to list, or showRows with finished rows. Controls missing from a template are skipped,
 * so a screen may leave some out.
 */
#include "platform/windows/ServiceListWindow.h"

#include "engine/controls/CanvasGroup.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void ServiceListWindow::describe(Fields& fields) {
    fields.ref("TitleText", TitleText);
    fields.ref("MessageText", MessageText);
    fields.ref("Rows", Rows);
    fields.resource("RowTemplate", RowTemplate, {".json"});
    fields.field("dimAlpha", mDimAlpha);
}

// A line that cannot be loaded becomes an empty string, so callers can use the result directly.
std::string ServiceListWindow::line(int number) {
    return MenuString::loadText(MenuString::DIALOG, number).value_or("");
}

Object* ServiceListWindow::openTemplate(std::string_view path) {
    return tryInstantiate(path);
}

void ServiceListWindow::onClose() {
    destroy(object());
}

void ServiceListWindow::showMessage(const std::string& text) {
    if (MessageText) {
        MessageText->object().setActive(true);
        MessageText->setText(text);
    }
}

// Appends a cell for each row and keeps those already there, so a window calls it once. An empty
// list leaves the message visible with the text it already has.
void ServiceListWindow::showRows(const std::string& title, const std::vector<Row>& rows) {
    if (TitleText)
        TitleText->setText(title);
    if (MessageText)
        MessageText->object().setActive(rows.empty());
    if (!Rows)
        return;
    for (const Row& row : rows) {
        Object* cell = tryInstantiate(RowTemplate, &Rows->transform());
        // Each row uses the same template, so when one cannot be created the rest are given up as
        // well.
        if (!cell)
            return;
        if (Object* name = cell->findChild("Title"))
            if (auto* label = name->getComponent<Label>())
                label->setPlainText(row.title);
        if (Object* detail = cell->findChild("Detail"))
            if (auto* label = detail->getComponent<Label>())
                label->setPlainText(row.detail);
        // Only dimmed cells get a group; its alpha applies to the cell as a whole.
        if (row.dim)
            cell->addComponent<CanvasGroup>().alpha = mDimAlpha;
    }
}

} // namespace vorthane
