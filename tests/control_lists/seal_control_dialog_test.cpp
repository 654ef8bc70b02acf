/*
 * Tests the seal list dialog TForm3 by driving it with FormDriver against a settings file in a
 * temporary folder. Each check covers three things: the exact bytes saved, the ListSettings the
 * dialog shares with MainWindowStandIn, and where focus lands after closing. Every fixture test
 * first calls startWith, which writes the file, reads the settings from it and opens the dialog
 * the way the main window does. The last test repeats that opening by hand on an unwritable file.
 */
#include "app/control_lists/seal_control_dialog.h"
#include "app/form_kit/form_driver.h"
#include "tests/control_lists/main_window_stand_in.h"
#include "tests/control_lists/settings_on_disk.h"
#include "tests/support/scripted_message_boxes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SealControlDialog : public testing::Test {
protected:
    // The file is written before readListSettings reads it, and the dialog is opened only after
    // that read, so every test starts from exactly these bytes.
    void startWith(const QByteArray& settingsBytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settingsBytes);
        file.close();
        settings = readListSettings(IniFile(path));
        open();
    }

    // As the main window opens it.
    void open() {
        // Loads the list and check box from settings before showing, and clears isFirstTime in
        // between, in the same order the main window uses.
        dialog.GetPlombValue();
        settings.isFirstTime = false;
        dialog.showModal();
    }

    // A missing file reads as "<missing>", so a deleted file fails the comparisons with readable
    // text instead of matching an empty expectation.
    QByteArray bytesOnDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Rows are 1-based, so the loop runs from 1 through entryCount inclusive.
    QStringList keys() const {
        QStringList result;
        for (int row = 1; row <= dialog.ValueListEditor1.entryCount(); ++row) {
            result << dialog.ValueListEditor1.key(row);
        }
        return result;
    }

    // Members initialise in declaration order. So dir exists before path asks it for a file name,
    // and settings and mainWindow exist before dialog takes references to them.
    QTemporaryDir dir;
    QString path = dir.filePath("korvane_tune.ini");
    ScriptedMessageBoxes boxes;
    MainWindowStandIn mainWindow{boxes};
    ListSettings settings;
    TForm3 dialog{boxes, path, settings, mainWindow, mainWindow.FPlomba};
    FormDriver driver{dialog};
};

// Button2 appends a row and focuses the list. On exit the seal is saved under key 1 in a new
// section after the existing one. The settings hold the text as typed, while the file holds the
// bytes spelled out below.
TEST_F(SealControlDialog, OneSealIsSavedAsKeyOne) {
    startWith("[NVed Cast]\r\nNVedCastValue=1\r\n");
    driver.click(dialog.Button2);
    EXPECT_TRUE(dialog.isFocused(dialog.ValueListEditor1));
    driver.type("АБ№1");
    driver.click(dialog.exitBtn);

    EXPECT_EQ(bytesOnDisk(), QByteArray("[NVed Cast]\r\nNVedCastValue=1\r\n"
                                        "[Values plombs]\r\n1=\xC0\xC1\xB9"
                                        "1\r\n"));
    EXPECT_TRUE(settings.IsValuesPlombs);
    EXPECT_EQ(settings.PlombsValues, QStringList({"1=АБ№1"}));
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_TRUE(mainWindow.isFocused(mainWindow.FPlomba));
}

// Two deletes empty the list. IsValuesPlombs drops on the second delete, not at close, and closing
// removes the whole section while leaving [Control bags] as it was.
TEST_F(SealControlDialog, DeletingAllSealsErasesTheSection) {
    startWith("[Values plombs]\r\n1=A\r\n2=B\r\n[Control bags]\r\nIsControlBags=1\r\n");
    EXPECT_EQ(keys(), QStringList({"1", "2"}));
    driver.click(dialog.Button3);
    EXPECT_TRUE(settings.IsValuesPlombs);
    driver.click(dialog.Button3);
    EXPECT_FALSE(settings.IsValuesPlombs) << "switched off before the dialog closes";
    driver.closeWindow();
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Control bags]\r\nIsControlBags=1\r\n"));
    EXPECT_TRUE(settings.PlombsValues.isEmpty());
    EXPECT_TRUE(mainWindow.isFocused(mainWindow.FPlomba));
}

// The spaced "IsControlPlombs = 5" still reads as ticked. Exiting without a click leaves that line
// byte for byte, while unticking rewrites it as "=0". Each case calls startWith again, so it
// begins from the same bytes.
TEST_F(SealControlDialog, CheckBoxIsWrittenOnlyWhenChanged) {
    const struct {
        const char* name;
        bool click;
        QByteArray expected;
    } cases[] = {{"unchanged", false, "[Control plombs]\r\nIsControlPlombs = 5\r\n"},
                 {"unticked", true, "[Control plombs]\r\nIsControlPlombs=0\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWith("[Control plombs]\r\nIsControlPlombs = 5\r\n");
        EXPECT_TRUE(dialog.CheckBox1.checked);
        if (c.click) driver.click(dialog.CheckBox1);
        driver.click(dialog.exitBtn);
        EXPECT_EQ(bytesOnDisk(), c.expected);
        EXPECT_EQ(settings.IsControlPlombs, !c.click);
    }
}

// Setting currentRow directly picks the row to delete. Deleting row 2 of A,B,C,D leaves 1=A, 2=C,
// 3=D, renumbered both in the list and in the file.
TEST_F(SealControlDialog, DeletingRowTwoOfFourRenumbers) {
    startWith("[Values plombs]\r\n1=A\r\n2=B\r\n3=C\r\n4=D\r\n");
    dialog.ValueListEditor1.currentRow = 2;
    driver.click(dialog.Button3);
    EXPECT_EQ(keys(), QStringList({"1", "2", "3"}));
    driver.click(dialog.exitBtn);
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Values plombs]\r\n1=A\r\n2=C\r\n3=D\r\n"));
    EXPECT_EQ(settings.PlombsValues, QStringList({"1=A", "2=C", "3=D"}));
}

// The row Button2 adds is row 3 and empty. Button3 removes that row rather than a saved seal, and
// clears the pending-delete flag.
TEST_F(SealControlDialog, DeleteRemovesOnlyTheNewEmptyRow) {
    startWith("[Values plombs]\r\n1=A\r\n2=B\r\n");
    driver.click(dialog.Button2);
    EXPECT_EQ(keys(), QStringList({"1", "2", "3"}));
    driver.click(dialog.Button3);
    EXPECT_EQ(keys(), QStringList({"1", "2"}));
    EXPECT_FALSE(dialog.ValueListEditor1_IsDelRow);
}

// Leaving the list for Button1 already dropped the empty row, so the delete at row 1 removes A,
// and B moves up to row 1.
TEST_F(SealControlDialog, EmptyRowLeftForAnotherButtonDoesNotEatTheNextDelete) {
    startWith("[Values plombs]\r\n1=A\r\n2=B\r\n");
    driver.click(dialog.Button2);
    driver.click(dialog.Button1); // the empty row goes when the list is left
    EXPECT_EQ(keys(), QStringList({"1", "2"}));
    dialog.ValueListEditor1.currentRow = 1;
    driver.click(dialog.Button3);
    EXPECT_EQ(keys(), QStringList({"1"}));
    EXPECT_EQ(dialog.ValueListEditor1.value(1), "B");
}

// Row 2 is emptied and then left for row 3. On save the empty entry is dropped and C is renumbered
// to 2.
TEST_F(SealControlDialog, EmptiedSealDoesNotStayInTheFile) {
    startWith("[Values plombs]\r\n1=A\r\n2=B\r\n3=C\r\n");
    driver.click(dialog.Button1);
    dialog.ValueListEditor1.currentRow = 2;
    dialog.ValueListEditor1.setText("");
    dialog.ValueListEditor1.currentRow = 3;
    driver.click(dialog.exitBtn);
    EXPECT_EQ(bytesOnDisk(), QByteArray("[Values plombs]\r\n1=A\r\n2=C\r\n"));
}

// With no file the box is unticked. Button1 on an empty list creates an editable row 1, and Enter
// ends editing, makes the list read-only and focuses Button1.
TEST_F(SealControlDialog, EditOnAnEmptyListStartsRowOne) {
    startWith("");
    EXPECT_FALSE(dialog.CheckBox1.checked);
    driver.click(dialog.Button1);
    EXPECT_EQ(keys(), QStringList({"1"}));
    EXPECT_FALSE(dialog.ValueListEditor1.readOnly);
    driver.type("П-1");
    driver.pressEnter();
    EXPECT_TRUE(dialog.isFocused(dialog.Button1));
    EXPECT_TRUE(dialog.ValueListEditor1.readOnly);
    driver.closeWindow();
    EXPECT_EQ(settings.PlombsValues, QStringList({"1=П-1"}));
}

// The new seal is placed inside its own section, ahead of foreignTail. The new [Control plombs]
// section goes after the tail behind a CRLF, because the tail ends without one.
TEST_F(SealControlDialog, OtherProgramsBytesSurviveTheSave) {
    startWith(foreignHead + "[Values plombs]\r\n1=A\r\n" + foreignTail);
    driver.click(dialog.CheckBox1);
    driver.click(dialog.Button2);
    driver.type("Б");
    driver.closeWindow();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(bytesOnDisk(), foreignHead + "[Values plombs]\r\n1=A\r\n2=\xC1\r\n" + foreignTail +
                                 "\r\n[Control plombs]\r\nIsControlPlombs=1\r\n");
    EXPECT_EQ(settings.PlombsValues, QStringList({"1=A", "2=Б"}));
}

// A full disk or a read-only file system: the edits stay in the dialog for its next opening, the
// main window goes on with the file's state, and the file is as it was.
TEST(SealControlUnwritable, FailedSaveKeepsTheEdits) {
    // forEachUnwritableCause calls the lambda once for each cause this machine can produce, with a
    // file already holding these bytes.
    const QByteArray before = foreignHead + "[Values plombs]\r\n1=A\r\n" + foreignTail;
    forEachUnwritableCause(before, [&](const QString& path) {
        ScriptedMessageBoxes boxes;
        MainWindowStandIn mainWindow{boxes};
        ListSettings settings = readListSettings(IniFile(path));
        TForm3 dialog{boxes, path, settings, mainWindow, mainWindow.FPlomba};
        FormDriver driver{dialog};
        dialog.GetPlombValue();
        settings.isFirstTime = false;
        dialog.showModal();
        driver.click(dialog.CheckBox1);
        driver.click(dialog.Button2);
        driver.type("Б");
        // Retry fails again and brings the same question back, and Cancel then gives up.
        boxes.answers = {MsgButton::Retry, MsgButton::Cancel};
        driver.closeWindow();

        ASSERT_EQ(boxes.boxes.size(), 2) << "asked again after the retry failed";
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("Не удалось сохранить настройки"));
        EXPECT_EQ(boxes.boxes[0].buttons, (QList<MsgButton>{MsgButton::Retry, MsgButton::Cancel}));
        EXPECT_FALSE(dialog.isShowing());
        // After cancelling, the file and the shared settings still hold the file's state: the box
        // is unticked and only 1=A is present.
        EXPECT_EQ(readBytes(path), before);
        EXPECT_FALSE(settings.IsControlPlombs);
        EXPECT_EQ(settings.PlombsValues, QStringList({"1=A"}));

        // Reopening without rereading the file shows the unsaved edits: the box is ticked and row
        // 2 holds "Б".
        dialog.GetPlombValue();
        dialog.showModal();
        EXPECT_TRUE(dialog.CheckBox1.checked);
        EXPECT_EQ(dialog.ValueListEditor1.entryCount(), 2);
        EXPECT_EQ(dialog.ValueListEditor1.value(2), "Б");
    });
}

} // namespace
