/*
 * Tests how the bag dialog reads, edits and writes the "[Values bags]" list of the settings file,
 * and what the main window's list holds afterwards. Covered are the heading line written on first
 * opening, deletion with renumbering, and entries built in the dialog that isBagAdmitted accepts
 * after a read back. Other cases cover odd lines from older files and other programs' bytes, which
 * must survive unchanged, and failed writes, which must be reported. Most tests start from the
 * fixture's file; the unwritable cases build their own dialog on a path that cannot be written.
 */
#include "tests/bag_control/bag_dialog_fixture.h"

#include "app/bag_control/bag_admission.h"

namespace {

using BagListStorage = BagDialog;

TEST_F(BagListStorage, FirstOpeningWritesTheHeadingLine) {
    startWith({"[NVed Cast]", "NVedCastValue=1"});
    const QString withHeading =
        "[NVed Cast]\r\nNVedCastValue=1\r\n[Values bags]\r\n" + headingLine + "\r\n";
    // The heading is written at once on opening, before any edit, and closing without edits writes
    // nothing more.
    EXPECT_EQ(fileText(), withHeading);
    EXPECT_EQ(settings.BagsValues, QStringList({headingLine}));
    driver.closeWindow();
    EXPECT_EQ(fileText(), withHeading);
    EXPECT_TRUE(settings.IsValuesBags);
}

TEST_F(BagListStorage, DeletingTheOnlyEntryLeavesTheHeadingLine) {
    startWith({"[Control bags]", "IsControlBags=1", "[Values bags]", headingLine,
               bagLine("1", {"АБ00001", "АБ00500", "3", "500"})});
    EXPECT_EQ(dialog.getBeginShifrValue(), "АБ00001");
    // The entry runs from АБ00001 to АБ00500 with position 3, so АБ00002 is admitted until the
    // entry is deleted.
    EXPECT_TRUE(isBagAdmitted(settings.BagsValues, "АБ00002"));
    driver.click(dialog.Button3);
    // The grid keeps the heading row and one empty row.
    EXPECT_EQ(dialog.StringGrid1.rowCount(), 2);
    EXPECT_EQ(row(1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(dialog.getBeginShifrValue(), "");
    // With only the empty row left, a second delete changes nothing.
    driver.click(dialog.Button3); // nothing left to delete
    EXPECT_EQ(dialog.StringGrid1.rowCount(), 2);
    driver.click(dialog.exitBtn);
    EXPECT_EQ(fileText(),
              "[Control bags]\r\nIsControlBags=1\r\n[Values bags]\r\n" + headingLine + "\r\n");
    EXPECT_EQ(settings.BagsValues, QStringList({headingLine}));
    EXPECT_FALSE(isBagAdmitted(settings.BagsValues, "АБ00002"));
}

TEST_F(BagListStorage, DeletingRenumbersTheRowsBelow) {
    startWith({"[Values bags]", headingLine, bagLine("1", {"A", "", "", "1"}),
               bagLine("2", {"B", "", "", "1"}), bagLine("3", {"C", "", "", "1"})});
    selectRow(2);
    driver.click(dialog.Button3);
    // Row C moves up into row 2 and takes number 2.
    EXPECT_EQ(row(2), QStringList({"2", "C", "", "", "1"}));
    EXPECT_EQ(dialog.getBeginShifrValue(), "C");
    driver.closeWindow();
    EXPECT_EQ(settings.BagsValues, QStringList({headingLine, bagLine("1", {"A", "", "", "1"}),
                                                bagLine("2", {"C", "", "", "1"})}));
}

TEST_F(BagListStorage, ListBuiltInTheDialogIsAdmittedAfterReadingBack) {
    startWith({});
    driver.click(dialog.CheckBox1);
    // Count 500 from АБ00001 admits АБ00250, but not АБ00501 beyond the count, АБ0250 of another
    // length, or АВ00250 with another prefix.
    addEntry("АБ00001", "500");
    // No count is typed, yet the entry still admits exactly ABC.
    addEntry("ABC", "");
    // Count 1 admits X7Y only, not X8Y.
    addEntry("X7Y", "1");
    driver.click(dialog.exitBtn);
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_TRUE(mainWindow.isFocused(mainWindow.FNBag));
    EXPECT_TRUE(settings.IsControlBags);
    EXPECT_EQ(dialog.StringGrid1.rowCount(), 2) << "emptied for the next opening";

    // An independent read of the file must give the same list as the dialog left in settings.
    const ListSettings readBack = readListSettings(IniFile(path));
    EXPECT_TRUE(readBack.IsControlBags);
    EXPECT_EQ(readBack.BagsValues, settings.BagsValues);
    struct Case {
        const char* bag;
        bool admitted;
    };
    for (const Case c :
         {Case{"АБ00250", true}, Case{"АБ00501", false}, Case{"АБ0250", false},
          Case{"АВ00250", false}, Case{"ABC", true}, Case{"X7Y", true}, Case{"X8Y", false}}) {
        EXPECT_EQ(isBagAdmitted(readBack.BagsValues, QString::fromUtf8(c.bag)), c.admitted)
            << c.bag;
    }

    open();
    // The third entry's last number equals its first, and position 2 is where the digit 7 stands.
    EXPECT_EQ(row(3), QStringList({"3", "X7Y", "X7Y", "2", "1"}));
    EXPECT_EQ(dialog.getBeginShifrValue(), "АБ00001");
}

TEST_F(BagListStorage, OddLinesOfEarlierInstallationsSurviveUnchanged) {
    // The odd lines are an empty value, a value without separators, three columns, a non-numeric
    // count, a 25-character first number, and six columns.
    const QStringList lines{
        "[Values bags]",
        headingLine,
        "1=",
        "2=Z001",
        bagLine("3", {"Q01", "Q09", "xyz"}),
        bagLine("4", {"Q01", "Q09", "2", "xyz"}),
        bagLine("5", {"ABCDEFGHIJKLMNOPQRSTUVWXY", "", "", ""}),
        bagLine("6", {"A1", "A9", "2", "9", "extra"}),
        "[Control bags]",
        "IsControlBags=1",
    };
    startWith(lines);
    const QString before = fileText();
    EXPECT_EQ(row(4), QStringList({"4", "Q01", "Q09", "2", "xyz"}));
    // Selecting every row in turn must not rewrite any of them; the last row selected, 6, shows
    // A1.
    for (int r = 1; r <= 6; ++r) selectRow(r);
    EXPECT_EQ(dialog.getBeginShifrValue(), "A1");
    selectRow(5);
    // The first number is shown cut to its first 20 characters.
    EXPECT_EQ(dialog.getBeginShifrValue(), "ABCDEFGHIJKLMNOPQRST");
    driver.closeWindow();
    // Closing after mere selection writes nothing, so the file keeps every odd line byte for byte.
    EXPECT_EQ(fileText(), before);
    // The Q01 to Q09 range still admits Q05.
    EXPECT_TRUE(isBagAdmitted(settings.BagsValues, "Q05"));
}

TEST_F(BagListStorage, ListWithoutHeadingLineKeepsEveryEntry) {
    startWith(
        {"[Values bags]", bagLine("1", {"A", "", "", "1"}), bagLine("2", {"B", "", "", "1"})});
    // The grid's heading row appears even when the file has none, and the entries keep rows 1 and
    // 2.
    EXPECT_EQ(row(0)[1], "Начальный шифр");
    EXPECT_EQ(row(1), QStringList({"1", "A", "", "", "1"}));
    EXPECT_EQ(row(2), QStringList({"2", "B", "", "", "1"}));
    driver.closeWindow();
    // Saving puts the heading line in front of the entries.
    EXPECT_EQ(settings.BagsValues, QStringList({headingLine, bagLine("1", {"A", "", "", "1"}),
                                                bagLine("2", {"B", "", "", "1"})}));
}

TEST(BagListUnwritable, FailedHeadingWriteIsReported) {
    QTemporaryDir dir;
    // The folder does not exist, so writing the heading line fails.
    const QString path = dir.filePath("missing/korvane_tune.ini");
    ScriptedMessageBoxes boxes;
    BagFieldWindow mainWindow{boxes};
    ListSettings settings;
    TForm4 dialog{boxes, path, settings, mainWindow, mainWindow.FNBag};
    dialog.GetBagsValue();
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith("Не удалось сохранить настройки"));
    EXPECT_TRUE(settings.BagsValues.isEmpty()) << "what the file holds, not what was meant";
}

TEST_F(BagListStorage, OtherProgramsBytesSurviveTheSave) {
    const QByteArray ownLines = toCp1251("[Values bags]\r\n" + headingLine + "\r\n" +
                                         bagLine("1", {"A", "", "", "1"}) + "\r\n");
    // foreignHead and foreignTail stand for bytes written by another program around the dialog's
    // own section.
    ASSERT_TRUE(writeBytes(path, foreignHead + ownLines + foreignTail));
    settings = readListSettings(IniFile(path));
    open();
    driver.click(dialog.CheckBox1);
    addEntry("B", "");
    driver.closeWindow();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join('\n').toStdString();
    // The new entry goes right after the dialog's own lines. The other program's bytes stay where
    // they were, and the control-bags section is appended at the very end.
    EXPECT_EQ(readBytes(path), foreignHead + ownLines + toCp1251(bagLine("2", {"B", "", "", "1"})) +
                                   "\r\n" + foreignTail +
                                   "\r\n[Control bags]\r\nIsControlBags=1\r\n");
}

// A full disk or a read-only file system: the grid keeps the edits for the next opening (it was
// reset from the old file before), the main window goes on with the file's list.
TEST(BagListUnwritable, FailedSaveKeepsTheEdits) {
    const QByteArray before = foreignHead +
                              toCp1251("[Values bags]\r\n" + headingLine + "\r\n" +
                                       bagLine("1", {"A", "", "", "1"}) + "\r\n") +
                              foreignTail;
    // The body runs once for each way the settings file is made unwritable, starting each time
    // from these bytes.
    forEachUnwritableCause(before, [&](const QString& path) {
        ScriptedMessageBoxes boxes;
        BagFieldWindow mainWindow{boxes};
        ListSettings settings = readListSettings(IniFile(path));
        TForm4 dialog{boxes, path, settings, mainWindow, mainWindow.FNBag};
        FormDriver driver{dialog};
        dialog.GetBagsValue();
        dialog.showModal();
        driver.click(dialog.CheckBox1);
        driver.click(dialog.Button2);
        driver.type("B");
        driver.pressEnter();
        driver.click(dialog.BtnOKnew);
        ASSERT_EQ(dialog.StringGrid1.cell(1, 2), "B");
        // Cancel answers the error box, and the dialog still closes.
        boxes.answers = {MsgButton::Cancel};
        driver.closeWindow();

        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("Не удалось сохранить настройки"));
        EXPECT_FALSE(dialog.isShowing());
        // The failed save leaves the file byte for byte, and settings keep what the file holds
        // rather than the unsaved checkbox and entry.
        EXPECT_EQ(readBytes(path), before);
        EXPECT_FALSE(settings.IsControlBags);
        EXPECT_EQ(settings.BagsValues,
                  QStringList({headingLine, bagLine("1", {"A", "", "", "1"})}));

        // As the main window's menu opens it again.
        readBagList(IniFile(path), settings);
        dialog.GetBagsValue();
        dialog.showModal();
        // The checkbox and the added row B are still in the dialog on the second opening.
        EXPECT_TRUE(dialog.CheckBox1.checked);
        EXPECT_EQ(dialog.StringGrid1.rowCount(), 3);
        EXPECT_EQ(dialog.StringGrid1.cell(1, 2), "B");
    });
}

} // namespace
