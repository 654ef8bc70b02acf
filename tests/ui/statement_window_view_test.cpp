/*
 * Drives the statement window view and its dialogs through real widgets, built over the window
 * model with real Qt message boxes and a defaults store that always yields the same key values.
 * The fixture members are built in declaration order (temporary folder, boxes, defaults, window
 * model, tuning dialog, main view, then the four dialog views) and the constructor shows the view
 * and applies the model's focus. Dialog tests register a callback with whenModalShows, trigger a
 * menu command found by its text, and then check the model, the widgets and the settings file
 * written into the temporary folder.
 */
#include "app/formats/cp1251.h"
#include "app/ini/ini_file.h"
#include "app/ui/bag_dialog_view.h"
#include "app/ui/data_entry_dialog_view.h"
#include "app/ui/qt_message_boxes.h"
#include "app/ui/seal_dialog_view.h"
#include "app/ui/statement_number_dialog_view.h"
#include "app/ui/statement_window_view.h"
#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Supplies four fixed key values, so the window starts with a known collection point code, cipher
// and debit and credit accounts instead of whatever a real key holds.
class DefaultsOnly : public DefaultsStore {
public:
    std::optional<DefaultValues> readKey() const override {
        // The cipher "ПИ-7" reappears in the cipher field and as the statement number prefix,
        // which later tests check.
        return DefaultValues{{"KODYPIN", "7"},
                             {"YPINSHIFR", "ПИ-7"},
                             {"ACCDT", "20202810000000000001"},
                             {"ACCKT", "40702810900000000015"}};
    }
};

// The statement window and its two dialogs as the program makes them, in a temporary folder.
class StatementWindowViewTest : public testing::Test {
protected:
    // Runs after every member initialiser, so the views already exist; the window is shown active
    // first so that applying the binder's focus makes the model's focused control the
    // application's focus widget.
    StatementWindowViewTest() {
        showActive(view);
        view.binder().applyFocus();
    }

    // The cast holds only for controls the binder shows as line edits; buttons, check boxes and
    // combo boxes are fetched with widgetOf directly.
    QLineEdit& edit(const Control& control) {
        return *static_cast<QLineEdit*>(view.binder().widgetOf(control));
    }
    // Finds a command by its visible text and returns null when no action carries it; callers that
    // dereference the result rely on the command existing.
    QAction* menuCommand(const QString& text) {
        for (QAction* action : view.findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    // Opens the settings file in the temporary folder afresh at each call, so it reflects whatever
    // the dialogs have written by then.
    IniFile settings() const { return IniFile(dir.filePath(QStringLiteral("korvane_tune.ini"))); }

    // The folder is declared first because the window reads and writes its settings there while it
    // is built.
    QTemporaryDir dir;
    QtMessageBoxes boxes;
    DefaultsOnly defaults;
    // The fixed clock makes the creation date 05.03.2026 in every test.
    TForm1 window{MainWindowContext{boxes, defaults, dir.path(), QStringLiteral("korvane"),
                                    [] { return QDate(2026, 3, 5); }, nullptr}};
    TDlgTuning tuning{boxes, window.tuningLoader(), window};
    // The view binds the window model and the tuning dialog; each dialog view takes the main view
    // as parent and binds the matching part of the model (Form3 seals, Form2 statement number,
    // Form4 bags).
    StatementWindowView view{window, tuning};
    TuningDialogView tuningView{tuning, &view};
    SealDialogView sealView{window.Form3, &view};
    StatementNumberDialogView numberView{window.Form2, &view};
    BagDialogView bagView{window.Form4, &view};
};

TEST_F(StatementWindowViewTest, HasAFixedClientAreaAndNoMinimiseOrMaximise) {
    EXPECT_EQ(view.client().size(), QSize(790, 559));
    // Equal minimum and maximum sizes keep the 790 by 559 client area from being resized.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(view.windowTitle(), window.caption);
}

TEST_F(StatementWindowViewTest, ShowsTheFieldsColoursAndTheFocusedField) {
    EXPECT_EQ(edit(window.FDateCreate).text(), QStringLiteral("05.03.2026"));
    EXPECT_EQ(QApplication::focusWidget(), &edit(window.FNBag));
    // The bag field is yellow and the seal field green, while the cipher field takes the palette's
    // button colour rather than a base colour.
    EXPECT_EQ(edit(window.FNBag).palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(edit(window.FPlomba).palette().color(QPalette::Base), QColor(Qt::green));
    EXPECT_EQ(edit(window.pinShifr).palette().color(QPalette::Base),
              QPalette().color(QPalette::Button));
    EXPECT_EQ(edit(window.pinShifr).text(), QStringLiteral("ПИ-7"));
    EXPECT_EQ(view.binder().widgetOf(window.clearBtn)->toolTip(), QStringLiteral("Очистить"));
    // The group frames lie over the symbol fields; a click still reaches the field.
    QLineEdit& symbol = edit(*window.SSkp[4]);
    // childAt at the field's centre must return the field itself, so no frame widget sits above it
    // to swallow a mouse click.
    EXPECT_EQ(view.client().childAt(symbol.geometry().center()), &symbol);
}

TEST_F(StatementWindowViewTest, TheStatementNumberSitsBesideThePrefixInMode0) {
    // In mode 0 the number field is 43 wide at x 529, beside the visible prefix; the number dialog
    // test shows mode 2 moving and widening it.
    EXPECT_EQ(edit(window.NVedName).geometry().left(), 529);
    EXPECT_EQ(edit(window.NVedName).width(), 43);
    EXPECT_EQ(edit(window.NVedPrefix).text(), QStringLiteral("ПИ-7"));
    EXPECT_TRUE(edit(window.NVedPrefix).isVisible());
}

TEST_F(StatementWindowViewTest, MenuCommandsCarryTheirShortcuts) {
    // An empty QKeySequence is the expected value for the commands that carry no shortcut.
    const std::pair<const char*, QKeySequence> commands[] = {
        {"Печать", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Очистить", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Выход", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Справка", QKeySequence(Qt::Key_F1)},
        {"Настройка", QKeySequence()},
        {"Контроль сумок", QKeySequence()},
    };
    for (const auto& [text, shortcut] : commands) {
        QAction* action = menuCommand(QString::fromUtf8(text));
        ASSERT_NE(action, nullptr) << text;
        EXPECT_EQ(action->shortcut(), shortcut) << text;
    }
}

TEST_F(StatementWindowViewTest, F1RunsTheHelpCommandOnceThereIsOne) {
    QAction* help = menuCommand(QStringLiteral("Справка"));
    // Help stays disabled until a command is set; F1 typed into the bag field then reaches it
    // through the window and runs it exactly once.
    EXPECT_FALSE(help->isEnabled());
    int helps = 0;
    view.setHelpCommand([&] { ++helps; });
    EXPECT_TRUE(help->isEnabled());
    QTest::keyClick(&edit(window.FNBag), Qt::Key_F1);
    EXPECT_EQ(helps, 1);
}

TEST_F(StatementWindowViewTest, CtrlLClearsWhatWasTyped) {
    // The model's text is read after typing and the widget's after clearing, so both directions of
    // the binding are checked.
    QTest::keyClicks(&edit(window.FNBag), QStringLiteral("123"));
    EXPECT_EQ(window.FNBag.text(), QStringLiteral("123"));
    QTest::keyClick(&edit(window.FNBag), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(edit(window.FNBag).text(), QString());
    // Clearing leaves the focus in the bag field, ready for the next bag.
    EXPECT_EQ(QApplication::focusWidget(), &edit(window.FNBag));
}

TEST_F(StatementWindowViewTest, TheSealDialogOpensModallyAndWritesItsSettings) {
    bool modal = false;
    QString caption;
    // The callback runs while the modal dialog is up; it ticks seal control and leaves through the
    // exit button, and everything after trigger reads what the dialog left behind.
    whenModalShows([&](QWidget& dialog) {
        modal = dialog.isModal();
        caption = dialog.windowTitle();
        QWidget* check = sealView.binder().widgetOf(window.Form3.CheckBox1);
        // The click lands near the left edge, at mid-height, where the check box draws its
        // indicator.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QTest::mouseClick(sealView.binder().widgetOf(window.Form3.exitBtn), Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Контроль пломб"))->trigger();

    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, QStringLiteral("Контроль пломб"));
    EXPECT_FALSE(sealView.isVisible());
    // Ticking seal control sets the model's flag, writes 1 under the seal control section, and
    // moves the focus to the seal field.
    EXPECT_TRUE(window.lists.IsControlPlombs);
    EXPECT_EQ(settings().readString(QStringLiteral("Control plombs"),
                                    QStringLiteral("IsControlPlombs"), QString()),
              QStringLiteral("1"));
    EXPECT_TRUE(window.isFocused(window.FPlomba));
}

TEST_F(StatementWindowViewTest, ASealTypedIntoTheListIsSaved) {
    TForm3& seals = window.Form3;
    whenModalShows([&](QWidget&) {
        // Button2 leaves the focus where the new seal is typed, so the keys go to the focus widget
        // and not to a named control.
        QTest::mouseClick(sealView.binder().widgetOf(seals.Button2), Qt::LeftButton);
        // QTest types Latin letters only.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A-17"));
        QTest::mouseClick(sealView.binder().widgetOf(seals.exitBtn), Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Контроль пломб"))->trigger();

    EXPECT_EQ(
        settings().readString(QStringLiteral("Values plombs"), QStringLiteral("1"), QString()),
        QStringLiteral("A-17"));
    // The model keeps list lines as key=value, the key being the row number saved under the seal
    // values section.
    EXPECT_EQ(window.lists.PlombsValues, QStringList{QStringLiteral("1=A-17")});
}

TEST_F(StatementWindowViewTest, TheNumberDialogRelaysTheNumberFieldForItsMode) {
    QString caption;
    whenModalShows([&](QWidget& dialog) {
        caption = dialog.windowTitle();
        // The editable mode is chosen by its radio button's text and stored as 2; BitBtn1 closes
        // the dialog.
        auto* free = buttonWithText(dialog, QStringLiteral("Доступен для редактирования"));
        QTest::mouseClick(free, Qt::LeftButton);
        QTest::mouseClick(numberView.binder().widgetOf(window.Form2.BitBtn1), Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Контроль № ведомости"))->trigger();

    EXPECT_EQ(caption, QStringLiteral("Контроль № ведомости"));
    EXPECT_EQ(settings().readString(QStringLiteral("NVed Cast"), QStringLiteral("NVedCastValue"),
                                    QString()),
              QStringLiteral("2"));
    // In mode 2 the number field moves left to 438 and widens to 135, the prefix is hidden, and
    // the number field takes the focus.
    EXPECT_EQ(edit(window.NVedName).geometry().left(), 438);
    EXPECT_EQ(edit(window.NVedName).width(), 135);
    EXPECT_TRUE(edit(window.NVedPrefix).isHidden());
    EXPECT_EQ(view.focusWidget(), &edit(window.NVedName));
}

TEST_F(StatementWindowViewTest, TheDataFileDialogLoadsTheChosenEntry) {
    // The data file is copied after the window has started; the dialog reads the folder when it
    // opens and lists both of its entries.
    ASSERT_TRUE(QFile::copy(QStringLiteral(DEMO_DATA_FOLDER "/Korvane.xml"),
                            dir.filePath(QStringLiteral("Korvane.xml"))));
    QStringList items;
    whenModalShows([&](QWidget& dialog) {
        auto* list = static_cast<QComboBox*>(tuningView.binder().widgetOf(tuning.DataComboBox));
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QTest::mouseClick(tuningView.binder().widgetOf(tuning.OKBtn), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    menuCommand(QStringLiteral("Настройка"))->trigger();

    EXPECT_EQ(items, (QStringList{QStringLiteral("Korvane"), QStringLiteral("Korvane(2)")}));
    // Confirming the first entry keeps the title but loads its cipher into the model and widget,
    // replacing the "ПИ-7" from the defaults store.
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Препроводительная ведомость Korvane"));
    EXPECT_EQ(edit(window.pinShifr).text(), window.pinShifr.text());
    EXPECT_NE(window.pinShifr.text(), QStringLiteral("ПИ-7"));
}

// Typing with real keys into the bag dialog's one-character cells: each character goes to its
// cell and moves on, Enter finds the digit run and hands over to the count.
TEST_F(StatementWindowViewTest, TheBagCellsTakeRealKeys) {
    TForm4& bags = window.Form4;
    QString typed;
    QString runText;
    bool runEnabled = false;
    whenModalShows([&](QWidget&) {
        QTest::mouseClick(bagView.binder().widgetOf(bags.Button2), Qt::LeftButton);
        ASSERT_TRUE(bags.isFocused(*bags.aSb[0]));
        // One character per key click, so each goes to whichever cell holds the focus after the
        // previous one moved on.
        for (const QChar character : QStringLiteral("AB123"))
            QTest::keyClicks(QApplication::focusWidget(), QString(character));
        // Enter in the filled cells finds the digit run and hands the focus to the count field,
        // checked below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Joining the cells' texts gives "AB123" only if each character landed in its own cell, in
        // order.
        for (Control* cell : bags.aSb) {
            typed += static_cast<QLineEdit*>(bagView.binder().widgetOf(*cell))->text();
        }
        auto* runs = static_cast<QComboBox*>(bagView.binder().widgetOf(bags.ComboBox1));
        // For AB123 the run expected is 3, the position of the first digit counted from one, and
        // the run list must be enabled.
        runText = runs->currentText();
        runEnabled = runs->isEnabled();
        EXPECT_EQ(QApplication::focusWidget(), bagView.binder().widgetOf(bags.KolvoBags));
        // Button4 and then the exit button close the dialog, so the settings read afterwards were
        // written on this opening.
        QTest::mouseClick(bagView.binder().widgetOf(bags.Button4), Qt::LeftButton);
        QTest::mouseClick(bagView.binder().widgetOf(bags.exitBtn), Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Контроль сумок"))->trigger();

    EXPECT_EQ(typed, QStringLiteral("AB123"));
    EXPECT_EQ(runText, QStringLiteral("3"));
    EXPECT_TRUE(runEnabled);
    EXPECT_FALSE(bagView.isVisible());
    // Opening the dialog the first time stores the list's heading line.
    EXPECT_FALSE(settings()
                     .readString(QStringLiteral("Values bags"), QStringLiteral("№"), QString())
                     .isEmpty());
}

} // namespace
