/*
 * Runs the seal control dialog, where seals are rows of a key-value list keyed 1, 2, and so on,
 * edited in place. GetPlombValue fills the rows from settings on the first opening, and Edit and
 * Add make the list writable. Leaving the list drops a row whose seal is empty, and Delete removes
 * the current row and renumbers the rest. ForOnExitEdit and DelPlomb share
 * ValueListEditor1_IsDelRow, so a single click does not delete twice. Closing writes the switch
 * and the whole seal section in one write and then rereads settings from the file.
 */
#include "app/control_lists/seal_control_dialog.h"

TForm3::TForm3(MessageBoxes& boxes, QString settingsPath, ListSettings& settings, Form& mainWindow,
               Control& FPlomba)
    : Form(boxes, QStringLiteral("Контроль пломб")), settingsPath(std::move(settingsPath)),
      settings(settings), mainWindow(mainWindow), FPlomba(FPlomba) {
    CheckBox1.setText(QStringLiteral("Контроль пломб"));
    Button1.setText(QStringLiteral("Редактировать"));
    Button2.setText(QStringLiteral("Добавить"));
    Button3.setText(QStringLiteral("Удалить"));
    exitBtn.hint = QStringLiteral("Выход");
    exitBtn.showHint = true;
    setTabOrder({&CheckBox1, &ValueListEditor1, &Button1, &Button2, &Button3, &exitBtn});

    Button1.onClick = [this](Control&) { ForOnClickEdit(); };
    Button2.onClick = [this](Control&) { ForOnClickAdd(); };
    Button3.onClick = [this](Control&) { DelPlomb(); };
    exitBtn.onClick = [this](Control&) { exitBtnClick(); };
    ValueListEditor1.onExit = [this](Control&, Control* gaining) { ForOnExitEdit(gaining); };
    ValueListEditor1.onKeyPress = [this](Control&, KeyPress& key) { ForOnEnterPressEdit(key); };
    onCloseQuery = [this] { return FormCloseQuery(); };
}

void TForm3::GetPlombValue() {
    ValueListEditor1_IsDelRow = false;
    // After a failed save the rows are still the cashier's, so they are left as they are.
    if (unsavedEdits) return;
    if (settings.IsControlPlombs) CheckBox1.checked = true;
    // Later openings show the rows as the dialog left them.
    if (!settings.isFirstTime || !settings.IsValuesPlombs) return;
    for (const QString& line : settings.PlombsValues) {
        // The key is the text before the first '=' and the seal is everything after it, so "3=A=1"
        // gives key "3" and seal "A=1".
        ValueListEditor1.appendRow(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
}

void TForm3::startEditing() {
    ValueListEditor1.readOnly = false;
    focus(ValueListEditor1);
}

void TForm3::ForOnClickEdit() {
    // An empty list gets key "1" in row 1, so there is a row to type into.
    if (ValueListEditor1.entryCount() == 0) ValueListEditor1.setKey(1, QStringLiteral("1"));
    startEditing();
}

void TForm3::ForOnClickAdd() {
    const int count = ValueListEditor1.entryCount();
    // With 3 entries, the new row is keyed "4" and made current.
    ValueListEditor1.currentRow = ValueListEditor1.appendRow(QString::number(count + 1), {});
    ValueListEditor1.selStart = 0;
    ValueListEditor1.selLength = 0;
    startEditing();
}

void TForm3::ForOnExitEdit(Control* gaining) {
    const int row = ValueListEditor1.currentRow;
    // A row left with no seal is removed when focus leaves the list.
    if (ValueListEditor1.value(row).isEmpty()) {
        ValueListEditor1.deleteRow(row);
        // Only "Удалить" must skip its own deletion; a flag left standing would make a later
        // click on it do nothing.
        ValueListEditor1_IsDelRow = gaining == &Button3;
    }
    ValueListEditor1.readOnly = true;
}

void TForm3::ForOnEnterPressEdit(KeyPress& key) {
    if (key.code != KeyPress::Enter) return;
    key.handled = true;
    focus(Button1);
}

void TForm3::DelPlomb() {
    const int row = ValueListEditor1.currentRow;
    // Nothing is deleted when leaving the list has already removed the row, or when the row has no
    // key.
    if (!ValueListEditor1_IsDelRow && !ValueListEditor1.key(row).isEmpty()) {
        ValueListEditor1.deleteRow(row);
    }
    ValueListEditor1_IsDelRow = false;
    // Row 1 without a key means the list is empty.
    settings.IsValuesPlombs = !ValueListEditor1.key(1).isEmpty();
    if (settings.IsValuesPlombs) {
        // Keys from the deleted row's position down are set to their row numbers, so keys 1, 3, 4
        // become 1, 2, 3.
        for (int r = row; r <= ValueListEditor1.entryCount(); ++r) {
            ValueListEditor1.setKey(r, QString::number(r));
        }
    }
    ValueListEditor1.readOnly = true;
}

void TForm3::exitBtnClick() {
    close();
}

bool TForm3::FormCloseQuery() {
    // Moving focus off the list first lets its exit handler drop an empty row before the rows are
    // saved.
    focus(exitBtn);
    while (!saveSettings() && askToRetrySave(messageBoxes(), settingsPath)) {
    }
    mainWindow.focus(FPlomba);
    return true;
}

bool TForm3::saveSettings() {
    IniFile file(settingsPath);
    IniText edited = file.content();
    bool stored = true;
    if (CheckBox1.checked != settings.IsControlPlombs) {
        stored = edited.writeBool(tune::controlPlombs, tune::isControlPlombs, CheckBox1.checked);
    }
    // The whole section is written anew, so a seal emptied in the list cannot stay behind in the
    // file under its old key.
    QList<IniFile::Entry> seals;
    // An empty key in row 1 means there are no seals, so the section is written empty.
    if (!ValueListEditor1.key(1).isEmpty()) {
        for (int row = 1; row <= ValueListEditor1.entryCount(); ++row) {
            const QString seal = ValueListEditor1.value(row);
            if (seal.isEmpty()) continue;
            // Keys are numbered by the seals kept, not by row: seals "A", "", "B" are written as
            // 1=A and 2=B.
            const QString key = QString::number(seals.size() + 1);
            seals.append({key, seal});
            ValueListEditor1.setKey(int(seals.size()), key);
        }
    }
    // One write for both, so the file never holds half of the dialog's state.
    const bool saved =
        stored && edited.replaceSection(tune::valuesPlombs, seals) && file.write(edited);
    unsavedEdits = !saved;
    // The main window follows the file, whatever became of the write.
    settings.IsControlPlombs = file.readBool(tune::controlPlombs, tune::isControlPlombs, false);
    settings.PlombsValues = file.sectionLines(tune::valuesPlombs);
    // IsValuesPlombs follows whether the file holds any seal line.
    settings.IsValuesPlombs = !settings.PlombsValues.isEmpty();
    return saved;
}
