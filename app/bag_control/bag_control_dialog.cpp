/*
 * Runs the bag control dialog. The constructor builds the first-number and last-number footer
 * cells and wires every event. GetBagsValue loads settings.BagsValues into the grid, with the
 * heading in row 0 and entries from row 1, and selecting a row copies that row into the footer.
 * Edit and Add open the footer for typing, Delete removes the current row and renumbers the rest,
 * and Cancel refills the footer from the grid. Closing writes the check box and the whole bag
 * section in one file write and then rereads settings from the file. When that write fails,
 * unsavedEdits is set, so the next opening keeps the grid instead of reloading it.
 */
#include "app/bag_control/bag_control_dialog.h"

#include "app/form_kit/colour.h"

namespace {

// The run handed over wherever a whole row of footer cells is locked or opened at once.
const DigitRun wholeNumber{1, TForm4::cellCount};

} // namespace

TForm4::TForm4(MessageBoxes& boxes, QString settingsPath, ListSettings& settings, Form& mainWindow,
               Control& FNBag)
    : Form(boxes, QStringLiteral("Контроль сумок")), settingsPath(std::move(settingsPath)),
      settings(settings), mainWindow(mainWindow), FNBag(FNBag) {
    CheckBox1.setText(QStringLiteral("Контроль сумок"));
    StringGrid1.columnWidths = {64, 233, 232, 115, 75};
    PnlSb.label = QStringLiteral("Шифр сумки");
    PnlSl.label = QStringLiteral("Последний");
    KolvoBags.label = QStringLiteral("Количество сумок");
    KolvoBags.alignment = Alignment::Centre;
    KolvoBags.maxLength = 5;
    ComboBox1.label = QStringLiteral("Левая позиция инкремента");
    Button1.setText(QStringLiteral("Редактировать"));
    Button2.setText(QStringLiteral("Добавить"));
    Button3.setText(QStringLiteral("Удалить"));
    BtnOKnew.setText(QStringLiteral("Сохранить"));
    Button4.setText(QStringLiteral("Отменить"));
    Button4.hint = QStringLiteral("Не сохранять изменения");
    exitBtn.hint = QStringLiteral("Выход");
    for (Control* button : {&BtnOKnew, &Button4, &exitBtn}) button->showHint = true;
    // The cells must exist before the tab order below is built, since that order copies the
    // pointers from aSb and aSl.
    createCells(aSb, QStringLiteral("sb"));
    createCells(aSl, QStringLiteral("sl"));
    resetGrid();
    // The dialog starts with one blank entry row and a locked footer, with Save disabled.
    CloseEditFooters();

    // Tab order: the check box, the grid, the first-number cells left to right, then the
    // last-number cells, the count, the combo box and the buttons.
    QList<Control*> order{&CheckBox1, &StringGrid1};
    order.append(QList<Control*>(aSb.begin(), aSb.end()));
    order.append(QList<Control*>(aSl.begin(), aSl.end()));
    order.append(
        {&KolvoBags, &ComboBox1, &Button1, &Button2, &Button3, &BtnOKnew, &Button4, &exitBtn});
    setTabOrder(order);

    StringGrid1.onSelectCell = [this](int row) { StringGrid1SelectCell(row); };
    KolvoBags.onKeyPress = [this](Control&, KeyPress& key) { KolvoBagsOnKeyPress(key); };
    KolvoBags.onExit = [this](Control&, Control* gaining) { KolvoBagsOnExit(gaining); };
    ComboBox1.onChange = [this](Control&) { ForOnChangeComboBox1(); };
    Button1.onClick = [this](Control&) { ForOnClickEdit(); };
    Button2.onClick = [this](Control&) { ForOnClickAdd(); };
    Button3.onClick = [this](Control&) { ForOnClickDelete(); };
    BtnOKnew.onClick = [this](Control&) { OkBtnClick(); };
    Button4.onClick = [this](Control&) { OnClickCancelEditBags(); };
    exitBtn.onClick = [this](Control&) { exitBtnClick(); };
    onCloseQuery = [this] { return FormCloseQuery(); };
}

void TForm4::createCells(Cells& cells, const QString& prefix) {
    const bool firstNumber = prefix == QStringLiteral("sb");
    for (int i = 0; i < cellCount; ++i) {
        // Names carry a two-digit index counted from 1: prefix "sb" with i = 0 gives "sb01", and i
        // = 19 gives "sb20".
        Control& cell = make(prefix + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                             Control::Kind::Edit);
        cell.alignment = Alignment::Centre;
        cell.maxLength = 1;
        cell.onEnter = [this](Control& sender) { ForOnEnterS_NN(sender); };
        cell.onKeyPress = [this](Control& sender, KeyPress& key) {
            ForOnKeyPressEdit(sender, key);
        };
        // Only the first-number cells react to losing focus. The first of them also runs
        // ForOnExitS_NN before the handler shared by the whole row.
        if (firstNumber) {
            cell.onExit = [this](Control& sender, Control* gaining) {
                if (&sender == aSb[0]) ForOnExitS_NN(gaining);
                ForOnExitPnlSb(gaining);
            };
        }
        cells[i] = &cell;
    }
}

void TForm4::GetBagsValue() {
    isNotPressEnterOnSbNN = true;
    // After a close whose write failed, the grid still holds the cashier's rows. Only the footer
    // is refreshed, because reloading from settings would discard those rows.
    if (unsavedEdits) {
        SetFootersValues(StringGrid1.currentRow);
        return;
    }
    if (settings.IsControlBags) CheckBox1.checked = true;
    // With no bag section in the file, the grid gets its headings and the heading line is written
    // at once. BagsValues is then read back from the file, whatever the write returned.
    if (!settings.IsValuesBags) {
        StringGrid1_SetHeading();
        IniFile file(settingsPath);
        if (!file.writeString(tune::valuesBags, bagHeadingKey, Bags_SetIniValue(0))) {
            reportSettingsNotSaved(messageBoxes(), file);
        }
        settings.BagsValues = file.sectionLines(tune::valuesBags);
        return;
    }
    // A list from an earlier installation may lack the heading line; then every line is an
    // entry and the usual headings stand above them.
    const QStringList& lines = settings.BagsValues;
    const bool hasHeading = !lines.isEmpty() && lineKey(lines.front()) == bagHeadingKey;
    // Example: three lines with a heading give three rows, with the heading line in row 0. Three
    // lines without one give four rows, with the fixed headings in row 0.
    StringGrid1.setRowCount(1);
    if (!hasHeading) StringGrid1_SetHeading();
    int row = hasHeading ? 0 : 1;
    StringGrid1.setRowCount(row + int(lines.size()));
    for (const QString& line : lines) {
        // Rows are numbered as closing will number them, whatever keys the file used.
        StringGrid1.setCell(0, row, row == 0 ? bagHeadingKey : QString::number(row));
        Bags_GetIniValues(row, lineValue(line));
        ++row;
    }
    StringGrid1.currentRow = 1;
    // A file holding only the heading line leaves no entry row, so a blank row 1 is added.
    // Otherwise the footer shows row 1.
    if (StringGrid1.rowCount() == 1) {
        StringGrid1.setRowCount(2);
    } else {
        SetFootersValues(1);
    }
}

void TForm4::StringGrid1_SetHeading() {
    const BagEntry headings = bagHeadings();
    StringGrid1.setCell(0, 0, bagHeadingKey);
    StringGrid1.setCell(1, 0, headings.first);
    StringGrid1.setCell(2, 0, headings.last);
    StringGrid1.setCell(3, 0, headings.position);
    StringGrid1.setCell(4, 0, headings.count);
    // The heading row has no stored text, so Bags_SetIniValue builds its line from these cells.
    StringGrid1.setRowTag(0, std::nullopt);
}

void TForm4::resetGrid() {
    // Going down to the heading row and back up to two leaves a single entry row, which is made
    // current.
    StringGrid1.setRowCount(1);
    StringGrid1.setRowCount(2);
    StringGrid1.currentRow = 1;
}

void TForm4::Bags_GetIniValues(int ARow, const QString& value) {
    const BagEntry entry = splitBagValue(value);
    StringGrid1.setCell(1, ARow, entry.first);
    StringGrid1.setCell(2, ARow, entry.last);
    StringGrid1.setCell(3, ARow, entry.position);
    StringGrid1.setCell(4, ARow, entry.count);
    // Kept so that a row nobody changed goes back to the file exactly as it came, odd lines of
    // earlier installations included.
    StringGrid1.setRowTag(ARow, value);
}

QString TForm4::Bags_SetIniValue(int ARow) {
    const std::optional<QString> stored = StringGrid1.rowTag(ARow);
    // An unchanged row returns its stored text exactly as read, and a changed row is rebuilt. An
    // empty count cell is set to "1" in the grid itself before joining, so the grid and the file
    // agree.
    if (stored && splitBagValue(*stored) == rowEntry(ARow)) return *stored;
    if (StringGrid1.cell(4, ARow).isEmpty()) StringGrid1.setCell(4, ARow, QStringLiteral("1"));
    return joinBagValue(rowEntry(ARow));
}

BagEntry TForm4::rowEntry(int row) const {
    return {StringGrid1.cell(1, row), StringGrid1.cell(2, row), StringGrid1.cell(3, row),
            StringGrid1.cell(4, row)};
}

void TForm4::SetFootersValues(int NStroka) {
    const BagEntry entry = rowEntry(NStroka);
    fillCells(aSb, entry.first);
    fillCells(aSl, entry.last);
    // The last-number cells are locked whatever state the footer was in.
    setCellsEditable(aSl, wholeNumber, false);
    KolvoBags.setText(entry.count);
    // The combo box is given only the row's own position to show.
    ComboBox1.items = {entry.position};
    ComboBox1.choose(0);
}

void TForm4::StringGrid1SelectCell(int row) {
    SetFootersValues(row);
    CheckBeginBagShifr(false);
    // The row is copied in again after CheckBeginBagShifr, so the footer shows the stored entry
    // whatever that check left in it.
    SetFootersValues(row);
    focus(*aSb[0]);
}

// Leaves the footer read-only, with Save off and Edit, Add and Delete on. Both Cancel and closing
// end here.
void TForm4::CloseEditFooters() {
    Button1.enabled = true;
    Button2.enabled = true;
    Button3.enabled = true;
    BtnOKnew.enabled = false;
    setCellsEditable(aSb, wholeNumber, false);
    setCellsEditable(aSl, wholeNumber, false);
    KolvoBags.readOnly = true;
    KolvoBags.colour = clBtnFace;
    ComboBox1.enabled = false;
}

void TForm4::OpenForEdit_sbNN(bool keepTexts) {
    setCellsEditable(aSb, wholeNumber, true);
    // Add passes false so the cells start empty; Edit keeps the entry being changed.
    if (!keepTexts) fillCells(aSb, QString());
}

void TForm4::OpenForEdit_slNN(DigitRun run) {
    setCellsEditable(aSl, run, true);
}

void TForm4::ClearSl_NN() {
    fillCells(aSl, QString());
    setCellsEditable(aSl, wholeNumber, false);
}

void TForm4::DoHint(Control& AControl) {
    pointedControl = &AControl;
}

void TForm4::showInformation(const QString& text) {
    messageBoxes().showMessageBox(QStringLiteral("Информация"), text, {MsgButton::OK});
}

void TForm4::ForOnClickEdit() {
    OpenForEdit_sbNN(true);
    isNotPressEnterOnSbNN = true;
    // Add and Delete stay off while the entry is edited; CloseEditFooters turns them back on.
    Button2.enabled = false;
    Button3.enabled = false;
    BtnOKnew.hint = QStringLiteral("Запомнить изменения");
    BtnOKnew.enabled = true;
    focus(*aSb[0]);
}

void TForm4::ForOnClickAdd() {
    BtnOKnew.enabled = true;
    BtnOKnew.hint = QStringLiteral("Добавить в список");
    OpenForEdit_sbNN(false);
    ClearSl_NN();
    KolvoBags.setText(QString());
    ComboBox1.clear();
    // The runs list is emptied so that no runs of the previously shown entry carry over to the new
    // one.
    runs.clear();
    isNotPressEnterOnSbNN = true;
    Button1.enabled = false;
    Button3.enabled = false;
    focus(*aSb[0]);
}

void TForm4::ForOnClickDelete() {
    isNotPressEnterOnSbNN = true;
    // An empty key in row 1 marks the blank row that resetGrid leaves, meaning there are no
    // entries, so nothing is deleted.
    const bool hasEntries = !StringGrid1.cell(0, 1).isEmpty();
    if (hasEntries) StringGrid1.deleteRow(StringGrid1.currentRow);
    // Deleting the last entry leaves only the heading, so a blank entry row is put back.
    if (StringGrid1.rowCount() == 1) {
        resetGrid();
    } else if (hasEntries) {
        // Keys are renumbered from the current row down. Deleting row 2 of keys 1, 2, 3, 4 leaves
        // keys 1, 3, 4, which become 1, 2, 3.
        StringGrid1ReNumberRow(StringGrid1.currentRow);
    }
    SetFootersValues(StringGrid1.currentRow);
}

void TForm4::StringGrid1ReNumberRow(int from) {
    // Column 0 is set to the row index, which is the same key saveSettings writes.
    for (int row = from; row < StringGrid1.rowCount(); ++row) {
        StringGrid1.setCell(0, row, QString::number(row));
    }
}

void TForm4::OnClickCancelEditBags() {
    // Typed text is thrown away by refilling the footer from the current grid row.
    SetFootersValues(StringGrid1.currentRow);
    CloseEditFooters();
    BtnOKnew.hint.clear();
}

void TForm4::exitBtnClick() {
    close();
    mainWindow.focus(FNBag);
}

bool TForm4::FormCloseQuery() {
    // Retries the write until it succeeds or the cashier chooses Cancel.
    while (!saveSettings() && askToRetrySave(messageBoxes(), settingsPath)) {
    }
    CloseEditFooters();
    // A saved list is dropped from the grid so the next opening reloads it from settings. An
    // unsaved list stays in the grid for GetBagsValue to keep.
    if (!unsavedEdits) resetGrid();
    // Closing is never refused, even when the write failed.
    return true;
}

bool TForm4::saveSettings() {
    IniFile file(settingsPath);
    IniText edited = file.content();
    bool stored = true;
    // The switch is written only when it differs from what settings hold.
    if (CheckBox1.checked != settings.IsControlBags) {
        stored = edited.writeBool(tune::controlBags, tune::isControlBags, CheckBox1.checked);
    }
    // The heading line comes first, under bagHeadingKey. Rows with an empty key, such as the blank
    // row from resetGrid, are skipped, and every other row is keyed by its index.
    QList<IniFile::Entry> lines{{bagHeadingKey, Bags_SetIniValue(0)}};
    for (int row = 1; row < StringGrid1.rowCount(); ++row) {
        if (StringGrid1.cell(0, row).isEmpty()) continue;
        lines.append({QString::number(row), Bags_SetIniValue(row)});
    }
    // One write for both, so the file never holds half of the dialog's state.
    const bool saved =
        stored && edited.replaceSection(tune::valuesBags, lines) && file.write(edited);
    unsavedEdits = !saved;
    // The main window follows the file, whatever became of the write.
    settings.IsControlBags = file.readBool(tune::controlBags, tune::isControlBags, false);
    // readBagList replaces BagsValues only when the section exists in the file.
    readBagList(file, settings);
    return saved;
}
