/*
 * The reference-data choice dialog. The constructor places the label, combo box and two buttons,
 * sets the tab order and wires the buttons. chooseTuning rebuilds the list from the loader's data
 * folder, shows the dialog modally, and passes the chosen selection to the loader. ATuning and the
 * combo items are filled in step, so the combo index also indexes ATuning. confirmed is set only
 * by OK, which separates OK from Exit or a plain close.
 */
#include "app/reference_data/data_entry_dialog.h"

#include "app/reference_data/data_entries.h"
#include "app/reference_data/reference_texts.h"

namespace {

// Sets position and size in one call.
void place(Control& control, int left, int top, int width, int height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

} // namespace

TDlgTuning::TDlgTuning(MessageBoxes& boxes, TuningLoader loader, TuningWindow& window)
    : Form(boxes, QStringLiteral("Настройка")), loader(std::move(loader)), window(window) {
    Label1.setText(QStringLiteral("Файл"));
    place(Label1, 44, 33, 40, 17);
    place(DataComboBox, 96, 32, 145, 21);
    OKBtn.hint = QStringLiteral("Применить");
    OKBtn.showHint = true;
    place(OKBtn, 163, 82, 30, 25);
    exitBtn.hint = QStringLiteral("Выход");
    exitBtn.showHint = true;
    place(exitBtn, 211, 82, 30, 25);
    setTabOrder({&DataComboBox, &OKBtn, &exitBtn});
    OKBtn.onClick = [this](Control&) { OKBtnClick(); };
    exitBtn.onClick = [this](Control&) { exitBtnClick(); };
}

void TDlgTuning::chooseTuning(recTuning& curTuningData) {
    if (!fillList(curTuningData)) {
        messageBoxes().showWarning(noSettingsMessage());
        return;
    }
    // Reset on each opening, since the same dialog object is reused.
    confirmed = false;
    showModal();
    const qsizetype chosen = DataComboBox.itemIndex;
    // Nothing is done if the dialog was left without OK or with no item selected (index -1).
    if (!confirmed || chosen < 0 || chosen >= ATuning.size()) return;

    const recTuning selection = ATuning[chosen];
    if (!loader.loadTuningEntry(selection)) {
        messageBoxes().showWarning(noSettingsMessage());
        return;
    }
    // Changed only after a successful load, so a failed load keeps the old selection and caption.
    curTuningData = selection;
    window.setCaption(tuningCaption(selection));
}

void TDlgTuning::OKBtnClick() {
    confirmed = true;
    close();
}

void TDlgTuning::exitBtnClick() {
    close();
}

// Clears both lists first so entries from an earlier opening never stay.
bool TDlgTuning::fillList(const recTuning& curTuningData) {
    DataComboBox.items.clear();
    DataComboBox.itemIndex = -1;
    ATuning.clear();
    const DataFolder& folder = loader.dataFolder();
    for (const DataFile& file : folder.files()) {
        const std::optional<XmlDocument> document = folder.read(file);
        if (!document) continue;
        for (const DataEntry& entry : validEntries(document->root())) {
            const recTuning selection{file.name, entry.number};
            ATuning.append(selection);
            DataComboBox.items.append(tuningItemText(selection));
            // The first entry is preselected, then replaced by the one equal to the current
            // selection. With a(1), b(1), b(2) and current b(2), the index ends at 2. If the
            // current entry is gone it stays at 0.
            if (ATuning.size() == 1 || selection == curTuningData)
                DataComboBox.itemIndex = int(ATuning.size() - 1);
        }
    }
    return !ATuning.isEmpty();
}
