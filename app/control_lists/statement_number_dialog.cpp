/*
 * Lets the cashier pick one of four statement-number modes and shows the stored mode on opening,
 * unless the last write failed. Every close writes the mode to the settings file and lays out the
 * main window's number field for it. OK closes with confirmed raised, so only the close box asks
 * whether to keep a changed selection.
 */
#include "app/control_lists/statement_number_dialog.h"

TForm2::TForm2(MessageBoxes& boxes, QString settingsPath, ListSettings& settings, Form& mainWindow,
               StatementNumberFields fields)
    : Form(boxes, QStringLiteral("Контроль № ведомости")), settingsPath(std::move(settingsPath)),
      settings(settings), mainWindow(mainWindow), fields(fields) {
    RadioGroup1.label = QStringLiteral("№ ведомости");
    BitBtn1.setText(QStringLiteral("ОК"));
    setTabOrder({&RadioGroup1, &BitBtn1});
    BitBtn1.onClick = [this](Control&) { OkBtnClick(); };
    onCloseQuery = [this] { return FormCloseQuery(); };
}

void TForm2::GetNVedCast() {
    if (!unsavedEdits) showStoredMode();
}

void TForm2::showStoredMode() {
    const int mode = settings.NVedCastValue;
    // A stored mode outside the list leaves nothing selected (-1).
    RadioGroup1.itemIndex = mode >= 0 && mode < RadioGroup1.items.size() ? mode : -1;
}

void TForm2::OkBtnClick() {
    // The flag is raised only while close() runs.
    confirmed = true;
    close();
    confirmed = false;
}

bool TForm2::FormCloseQuery() {
    if (!confirmed && RadioGroup1.itemIndex != settings.NVedCastValue) {
        const MsgButton answer = messageBoxes().showMessageBox(
            QStringLiteral("Информация"), QStringLiteral("Сохранить изменения?"),
            {MsgButton::No, MsgButton::OK});
        // Answering No brings back the stored mode, which is then written again below.
        if (answer == MsgButton::No) showStoredMode();
    }
    focus(BitBtn1);
    applySelection();
    return true;
}

void TForm2::applySelection() {
    const int mode = RadioGroup1.itemIndex;
    IniFile file(settingsPath);
    unsavedEdits = false;
    while (!file.writeInteger(tune::nVedCast, tune::nVedCastValue, mode)) {
        // The main window keeps the mode the file holds.
        unsavedEdits = !askToRetrySave(messageBoxes(), settingsPath);
        if (unsavedEdits) return;
    }
    settings.NVedCastValue = mode;
    if (mode != -1) fields.NVedName.visible = true;

    layOutStatementNumber(mode, fields);
    // Mode 1 copies the bag number into the statement number, and modes 0 and 3 empty it. Modes 0
    // and 2 also mark the field yellow and focus it.
    if (mode == 1) fields.NVedName.setText(fields.FNBag.text());
    if (mode == 0 || mode == 3) fields.NVedName.setText(QString());
    if (mode == 0 || mode == 2) {
        fields.NVedName.colour = clYellow;
        mainWindow.focus(fields.NVedName);
    }
}
