/*
 * Tests the statement number mode dialog TForm2, whose radio group picks how the main window's
 * NVedName field is filled. The fixture lays the fields out for mode 2 and opens the dialog. Each
 * test then chooses a mode and confirms or closes the dialog. It checks the resulting field
 * layout, the value stored under "NVed Cast"/"NVedCastValue", any question asked, and what
 * survives a save that cannot be written.
 */
#include "app/control_lists/statement_number_dialog.h"
#include "app/form_kit/form_driver.h"
#include "tests/control_lists/main_window_stand_in.h"
#include "tests/control_lists/settings_on_disk.h"
#include "tests/support/scripted_message_boxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StatementNumberDialog : public testing::Test {
protected:
    // The bag number and code are set before layout so that modes 1 and 0 have text to copy. Mode
    // 2 in settings matches the mode-2 layout, so GetNVedCast selects the item the fields already
    // show.
    StatementNumberDialog() {
        mainWindow.FNBag.setText("АБ00125");
        mainWindow.pinShifr.setText("ПИ-015");
        settings.NVedCastValue = 2;
        layOutStatementNumber(2, fields);
        dialog.GetNVedCast();
        dialog.showModal();
    }

    // The default -9 tells a missing key apart from every value the dialog writes, including -1.
    int storedMode() const { return IniFile(path).readInteger("NVed Cast", "NVedCastValue", -9); }

    QTemporaryDir dir;
    QString path = dir.filePath("korvane_tune.ini");
    ScriptedMessageBoxes boxes;
    MainWindowStandIn mainWindow{boxes};
    ListSettings settings;
    StatementNumberFields fields{mainWindow.NVedName, mainWindow.NVedPrefix, mainWindow.FNBag,
                                 mainWindow.pinShifr};
    TForm2 dialog{boxes, path, settings, mainWindow, fields};
    FormDriver driver{dialog};
};

// Mode 1 copies FNBag into NVedName, locks it grey at width 135 without a tab stop, and hides the
// prefix, all without asking anything.
TEST_F(StatementNumberDialog, BagNumberModeCopiesTheBagNumber) {
    EXPECT_EQ(dialog.RadioGroup1.itemIndex, 2);
    driver.choose(dialog.RadioGroup1, 1);
    driver.click(dialog.BitBtn1);
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_EQ(settings.NVedCastValue, 1);
    EXPECT_EQ(storedMode(), 1);
    EXPECT_EQ(mainWindow.NVedName.text(), "АБ00125");
    EXPECT_TRUE(mainWindow.NVedName.readOnly);
    EXPECT_FALSE(mainWindow.NVedName.tabStop);
    EXPECT_EQ(mainWindow.NVedName.colour, clBtnFace);
    EXPECT_EQ(mainWindow.NVedName.width, 135);
    EXPECT_FALSE(mainWindow.NVedPrefix.visible);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Mode 0 shows pinShifr as the prefix. NVedName is emptied, limited to three characters, moved to
// left 529 at width 43, and made editable, yellow and focused.
TEST_F(StatementNumberDialog, CodeModeShowsThePrefixAndLeavesThreeCharacters) {
    mainWindow.NVedName.setText("free text");
    driver.choose(dialog.RadioGroup1, 0);
    driver.click(dialog.BitBtn1);
    EXPECT_TRUE(mainWindow.NVedPrefix.visible);
    EXPECT_EQ(mainWindow.NVedPrefix.text(), "ПИ-015");
    EXPECT_EQ(mainWindow.NVedName.text(), "");
    EXPECT_EQ(mainWindow.NVedName.maxLength, 3);
    EXPECT_EQ(mainWindow.NVedName.left, 529);
    EXPECT_EQ(mainWindow.NVedName.width, 43);
    EXPECT_FALSE(mainWindow.NVedName.readOnly);
    EXPECT_TRUE(mainWindow.NVedName.tabStop);
    EXPECT_EQ(mainWindow.NVedName.colour, clYellow);
    EXPECT_TRUE(mainWindow.isFocused(mainWindow.NVedName));
}

TEST_F(StatementNumberDialog, EmptyModeEmptiesTheNumber) {
    mainWindow.NVedName.setText("17");
    driver.choose(dialog.RadioGroup1, 3);
    driver.click(dialog.BitBtn1);
    EXPECT_EQ(mainWindow.NVedName.text(), "");
    EXPECT_TRUE(mainWindow.NVedName.readOnly);
}

// Each case reopens the dialog and picks mode 3. No keeps mode 2 and OK takes mode 3, and either
// way the kept mode is written. Settings are reset to 2 so the next case starts like the first.
TEST_F(StatementNumberDialog, CloseBoxAsksAboutAChangedSelection) {
    const struct {
        MsgButton answer;
        int mode;
    } cases[] = {{MsgButton::No, 2}, {MsgButton::OK, 3}};
    for (const auto& c : cases) {
        dialog.showModal();
        driver.choose(dialog.RadioGroup1, 3);
        boxes.answers = {c.answer};
        driver.closeWindow();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, "Сохранить изменения?");
        EXPECT_EQ(boxes.boxes[0].buttons, (QList<MsgButton>{MsgButton::No, MsgButton::OK}));
        EXPECT_EQ(settings.NVedCastValue, c.mode);
        EXPECT_EQ(storedMode(), c.mode) << "the mode that stays is written either way";
        EXPECT_EQ(dialog.RadioGroup1.itemIndex, c.mode);
        EXPECT_FALSE(dialog.isShowing());
        boxes.boxes.clear();
        settings.NVedCastValue = 2;
    }
}

// Closing with the selection unchanged asks nothing, still writes mode 2, and leaves NVedName
// yellow and focused.
TEST_F(StatementNumberDialog, FreeModeFocusesTheNumber) {
    driver.closeWindow();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(storedMode(), 2);
    EXPECT_EQ(mainWindow.NVedName.colour, clYellow);
    EXPECT_TRUE(mainWindow.isFocused(mainWindow.NVedName));
}

// With no item chosen, OK stores -1, and reading the settings back turns that into mode 0.
TEST_F(StatementNumberDialog, NoSelectionStoresMinusOneWhichStartsAsModeZero) {
    dialog.RadioGroup1.itemIndex = -1;
    boxes.answers = {MsgButton::OK};
    driver.closeWindow();
    EXPECT_EQ(storedMode(), -1);
    EXPECT_EQ(readListSettings(IniFile(path)).NVedCastValue, 0);
}

TEST_F(StatementNumberDialog, OtherProgramsBytesSurviveTheSave) {
    // The file is written after the dialog opened, so the save replaces only this value inside the
    // foreign bytes.
    ASSERT_TRUE(writeBytes(path, foreignHead + "[NVed Cast]\r\nNVedCastValue=2\r\n" + foreignTail));
    driver.choose(dialog.RadioGroup1, 1);
    driver.click(dialog.BitBtn1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(readBytes(path), foreignHead + "[NVed Cast]\r\nNVedCastValue=1\r\n" + foreignTail);
}

TEST(StatementNumberUnwritable, FailedSaveKeepsTheSelection) {
    const QByteArray before = foreignHead + "[NVed Cast]\r\nNVedCastValue=2\r\n" + foreignTail;
    forEachUnwritableCause(before, [&](const QString& path) {
        ScriptedMessageBoxes boxes;
        MainWindowStandIn mainWindow{boxes};
        ListSettings settings = readListSettings(IniFile(path));
        StatementNumberFields fields{mainWindow.NVedName, mainWindow.NVedPrefix, mainWindow.FNBag,
                                     mainWindow.pinShifr};
        // The fields are laid out from the file's mode before the dialog exists, as the fixture
        // does.
        layOutStatementNumber(settings.NVedCastValue, fields);
        TForm2 dialog{boxes, path, settings, mainWindow, fields};
        FormDriver driver{dialog};
        dialog.GetNVedCast();
        dialog.showModal();
        driver.choose(dialog.RadioGroup1, 3);
        boxes.answers = {MsgButton::Cancel};
        driver.click(dialog.BitBtn1);

        // Cancelling the failed save closes the dialog without the close-box question appearing as
        // well.
        ASSERT_EQ(boxes.boxes.size(), 1) << "one box, not a second one from closing";
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("Не удалось сохранить настройки"));
        EXPECT_FALSE(dialog.isShowing());
        EXPECT_EQ(readBytes(path), before);
        EXPECT_EQ(settings.NVedCastValue, 2);
        EXPECT_FALSE(mainWindow.NVedName.readOnly) << "still laid out for mode 2";

        // Reloading still selects mode 3, the unsaved choice, although settings keep mode 2.
        dialog.GetNVedCast();
        EXPECT_EQ(dialog.RadioGroup1.itemIndex, 3);
    });
}

} // namespace
