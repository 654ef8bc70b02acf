// The statement window and its dialogs driven through their real widgets with real key events,
// as a cashier would: keys go to the widget that has the focus, never to the model.

#include "app/formats/cp1251.h"
#include "app/ui/bag_dialog_view.h"
#include "app/ui/data_entry_dialog_view.h"
#include "app/ui/seal_dialog_view.h"
#include "app/ui/statement_number_dialog_view.h"
#include "app/ui/statement_window_view.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString bagRefused = QStringLiteral("Сумка не входит в список разрешенных!");
const QString sealRefused = QStringLiteral("Пломба не входит в список разрешенных!");

class NoDefaults : public DefaultsStore {
public:
    std::optional<DefaultValues> readKey() const override { return std::nullopt; }
};

// Everything the program makes at start, in the order it makes it.
struct Program {
    Program(MessageBoxes& boxes, DefaultsStore& defaults, const QString& folder)
        : window(MainWindowContext{boxes, defaults, folder, QStringLiteral("korvane"),
                                   [] { return QDate(2026, 3, 5); }, nullptr}),
          tuning(boxes, window.tuningLoader(), window), view(window, tuning),
          tuningView(tuning, &view), sealView(window.Form3, &view), numberView(window.Form2, &view),
          bagView(window.Form4, &view) {}

    TForm1 window;
    TDlgTuning tuning;
    StatementWindowView view;
    TuningDialogView tuningView;
    SealDialogView sealView;
    StatementNumberDialogView numberView;
    BagDialogView bagView;
};

// A program folder with the demo reference data, so the window starts with a collection point
// whose revenue symbol is "02".
class RealKeysTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(DEMO_DATA_FOLDER "/Korvane.xml"),
                                dir.filePath(QStringLiteral("Korvane.xml"))));
    }

    // The settings are read while the window is made, so they are written first.
    void start(const QString& settings = {}) {
        if (!settings.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("korvane_tune.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(toCp1251(settings));
        }
        program = std::make_unique<Program>(boxes, defaults, dir.path());
        showActive(program->view);
        program->view.binder().applyFocus();
    }

    TForm1& window() { return program->window; }
    QLineEdit& edit(const Control& control) {
        return *static_cast<QLineEdit*>(program->view.binder().widgetOf(control));
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    // Types into whatever has the focus, over the text it holds.
    static void typeOver(const QString& text) {
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused(), Qt::Key_Delete);
        QTest::keyClicks(focused(), text);
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), key, modifiers);
    }
    // A click in a field moves the focus there as the mouse would.
    void clickInto(const Control& control) {
        QTest::mouseClick(&edit(control), Qt::LeftButton);
        ASSERT_EQ(focused(), &edit(control)) << control.name().toStdString();
    }
    QAction* menuCommand(const QString& text) {
        for (QAction* action : program->view.findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
    NoDefaults defaults;
    std::unique_ptr<Program> program;
};

// The value of a bag list line: first number, last number, counter position, count.
QString bagEntry(const QString& first, const QString& last, const QString& position,
                 const QString& count) {
    return QStringList{first, last, position, count}.join(QChar(0x0001));
}

QString bagSettings() {
    return QStringLiteral("[Control bags]\r\nIsControlBags=1\r\n[Values bags]\r\n№=") +
           bagEntry(QStringLiteral("Начальный шифр"), QStringLiteral("Последний шифр"),
                    QStringLiteral("Позиция инкремента"), QStringLiteral("Кол-во сумок")) +
           QStringLiteral("\r\n1=") +
           bagEntry(QStringLiteral("AB100"), QStringLiteral("AB199"), QStringLiteral("3"),
                    QStringLiteral("100")) +
           QStringLiteral("\r\n2=") +
           bagEntry(QStringLiteral("Z7"), QStringLiteral("Z7"), QString(), QStringLiteral("1")) +
           QStringLiteral("\r\n");
}

TEST_F(RealKeysTest, EnterInTheBagFieldRefusesABagOutsideTheListAndAdmitsOneInside) {
    start(bagSettings());
    ASSERT_EQ(focused(), &edit(window().FNBag));

    QTest::keyClicks(focused(), QStringLiteral("AB250"));
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.errors, QStringList{bagRefused});
    EXPECT_EQ(focused(), &edit(window().FNBag));
    EXPECT_EQ(edit(window().FNBag).text(), QStringLiteral("AB250"));

    // A number of the series, and the one single bag of the list.
    for (const QString& admitted : {QStringLiteral("AB150"), QStringLiteral("Z7")}) {
        clickInto(window().FNBag);
        typeOver(admitted);
        press(Qt::Key_Return);
        EXPECT_EQ(boxes.errors, QStringList{bagRefused}) << admitted.toStdString();
        EXPECT_EQ(focused(), &edit(window().NVedName)) << admitted.toStdString();
    }
}

TEST_F(RealKeysTest, TabOutOfTheBagFieldRefusesABagOutsideTheList) {
    start(bagSettings());
    QTest::keyClicks(focused(), QStringLiteral("Z8"));
    press(Qt::Key_Tab);
    ASSERT_FALSE(boxes.errors.isEmpty());
    EXPECT_EQ(boxes.errors.first(), bagRefused);
    EXPECT_EQ(focused(), &edit(window().FNBag));
    EXPECT_EQ(edit(window().FNBag).text(), QStringLiteral("Z8"));
}

// A refused Tab must not reach the line edit too: the focus would move and the refused exit run
// a second time, and the cashier would see the box twice.
TEST_F(RealKeysTest, TabOutOfARefusedBagFieldShowsOneBox) {
    start(bagSettings());
    QTest::keyClicks(focused(), QStringLiteral("Z8"));
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.errors, QStringList{bagRefused});
}

TEST_F(RealKeysTest, ACountLeftFlowsIntoTheDocumentSumAndTheFirstSymbolRow) {
    start();
    clickInto(*window().NCount[0]);
    QTest::keyClicks(focused(), QStringLiteral("3"));
    // Enter leaves the count for the next row's count.
    press(Qt::Key_Return);

    // The first symbol row takes the revenue symbol, and its empty amount field the focus, before
    // the document sum arrives there.
    EXPECT_EQ(focused(), &edit(*window().SSum[0]));
    EXPECT_EQ(edit(*window().NSum[0]).text(), QStringLiteral("15,000.00"));
    EXPECT_EQ(edit(window().sumPV).text(), QStringLiteral("15,000.00"));
    EXPECT_EQ(edit(*window().SSkp[0]).text(), QStringLiteral("02"));
    EXPECT_EQ(edit(*window().SSum[0]).text(), QStringLiteral("15,000.00"));
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A second row adds to both: the single symbol row follows the document sum.
    clickInto(*window().NCount[1]);
    QTest::keyClicks(focused(), QStringLiteral("2"));
    press(Qt::Key_Tab);
    // The second row is the 1,000 note.
    EXPECT_EQ(edit(*window().NSum[1]).text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(edit(window().sumPV).text(), QStringLiteral("17,000.00"));
    EXPECT_EQ(edit(*window().SSum[0]).text(), QStringLiteral("17,000.00"));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(RealKeysTest, CtrlEnterJumpsFromTheDenominationsToTheSymbolsAndOnToTheName) {
    start();
    for (const Control* from : {window().NCount[4], window().NSum[14]}) {
        clickInto(*from);
        press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(focused(), &edit(*window().SSkp[0])) << from->name().toStdString();
    }
    clickInto(*window().SSum[1]);
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focused(), &edit(window().FFIO));
    // Plain Enter in the symbol grid only steps on.
    clickInto(*window().SSkp[0]);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), &edit(*window().ZSkp[0]));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(RealKeysTest, ASealAddedInItsDialogIsAdmittedByTheWindow) {
    start();
    TForm3& seals = window().Form3;
    whenModalShows([&](QWidget&) {
        QWidget* check = program->sealView.binder().widgetOf(seals.CheckBox1);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QTest::mouseClick(program->sealView.binder().widgetOf(seals.Button2), Qt::LeftButton);
        QTest::keyClicks(focused(), QStringLiteral("S-42"));
        QTest::mouseClick(program->sealView.binder().widgetOf(seals.exitBtn), Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Контроль пломб"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == &edit(window().FPlomba); }));

    QTest::keyClicks(focused(), QStringLiteral("S-43"));
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.errors, QStringList{sealRefused});
    EXPECT_EQ(focused(), &edit(window().FPlomba));

    typeOver(QStringLiteral("S-42"));
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.errors, QStringList{sealRefused});
    EXPECT_EQ(focused(), &edit(window().FAccDt));
}

TEST_F(RealKeysTest, TheDataFileChosenWithKeysRetitlesAndRefillsTheWindow) {
    start();
    ASSERT_EQ(program->view.windowTitle(), QStringLiteral("Препроводительная ведомость Korvane"));
    const QString firstShifr = edit(window().pinShifr).text();
    whenModalShows([&](QWidget&) {
        QWidget* list = program->tuningView.binder().widgetOf(program->tuning.DataComboBox);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(static_cast<QComboBox*>(list)->currentText(), QStringLiteral("Korvane(2)"));
        QTest::mouseClick(program->tuningView.binder().widgetOf(program->tuning.OKBtn),
                          Qt::LeftButton);
    });
    menuCommand(QStringLiteral("Настройка"))->trigger();

    EXPECT_EQ(program->view.windowTitle(),
              QStringLiteral("Препроводительная ведомость Korvane(2)"));
    EXPECT_NE(edit(window().pinShifr).text(), firstShifr);
    EXPECT_EQ(edit(window().pinShifr).text(), window().pinShifr.text());
}

} // namespace

namespace {

// The tool tip the window shows when the mouse rests on the widget.
QString toolTipShownOver(QWidget& widget) {
    QHelpEvent hover(QEvent::ToolTip, widget.rect().center(),
                     widget.mapToGlobal(widget.rect().center()));
    QApplication::sendEvent(&widget, &hover);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// The first click into a declared amount selects it all, so typing replaces "0.00"; a second
// click in the field places the caret; after leaving the field, the first click selects again.
TEST_F(RealKeysTest, FirstClickIntoADeclaredAmountSelectsItWhole) {
    start();
    for (const Control* amount : {&window().SumV, &window().SumBPA, &window().SumPA}) {
        SCOPED_TRACE(amount->name().toStdString());
        QLineEdit& field = edit(*amount);
        ASSERT_TRUE(field.isVisible() && field.isEnabled());
        clickInto(*amount);
        EXPECT_EQ(field.selectedText(), QStringLiteral("0.00"));
        QTest::keyClicks(focused(), QStringLiteral("25"));
        EXPECT_EQ(field.text(), QStringLiteral("25"));

        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(2, field.height() / 2));
        EXPECT_FALSE(field.hasSelectedText());
        press(Qt::Key_Tab);
        EXPECT_EQ(field.text(), QStringLiteral("25.00"));

        clickInto(*amount);
        EXPECT_EQ(field.selectedText(), QStringLiteral("25.00"));
        press(Qt::Key_Tab);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A sum shown in red says why when the mouse rests on it, and says nothing once it agrees.
TEST_F(RealKeysTest, ARedSumShowsItsMismatchAsToolTip) {
    start();
    // 100.00 declared for revenue fills the first revenue row; the row then says 60.00.
    clickInto(window().SumV);
    typeOver(QStringLiteral("100"));
    press(Qt::Key_Tab);
    clickInto(*window().SSum[0]);
    typeOver(QStringLiteral("60"));
    press(Qt::Key_Tab);

    EXPECT_EQ(toolTipShownOver(edit(window().SumV)),
              QStringLiteral("Сумма Выручки не равна сумме с разбивкой Выручки по СКП!"));
    // No cash counted, yet 60.00 by symbol.
    EXPECT_EQ(toolTipShownOver(edit(window().sumPV)),
              QStringLiteral("Сумма документа не равна сумме с разбивкой по СКП!"));
    const QColor red = edit(window().SumV).palette().color(QPalette::Text);
    EXPECT_EQ(red, QColor(Qt::red));

    // 100.00 declared for БПА, then its row changed to 40.00.
    clickInto(window().SumBPA);
    typeOver(QStringLiteral("100"));
    press(Qt::Key_Tab);
    clickInto(*window().SSum[3]);
    typeOver(QStringLiteral("40"));
    press(Qt::Key_Tab);
    EXPECT_EQ(toolTipShownOver(edit(window().SumBPA)),
              QStringLiteral("Сумма БПА не равна сумме с разбивкой БПА по СКП!"));

    // The revenue amount corrected to its row: no tip any more.
    clickInto(window().SumV);
    typeOver(QStringLiteral("60"));
    press(Qt::Key_Tab);
    EXPECT_EQ(toolTipShownOver(edit(window().SumV)), QString());
}

} // namespace
