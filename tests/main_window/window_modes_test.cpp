/*
 * Checks how the statement window sets itself up from a tuning entry, from registry defaults and
 * from the settings file. applyTuningData is called on a started form, and the tests compare its
 * visible fields and stored state with accountEntry's values. They also check which symbol groups
 * are open or hidden in account and single-symbol mode. The last tests cover SetValueForNVedName
 * under each NVed Cast mode.
 */
#include "tests/main_window/statement_window_fixture.h"

namespace {

using WindowModes = StatementWindowTest;

TEST_F(WindowModes, ApplyTuningDataFillsFieldsAndState) {
    TForm1& form = start();
    form.applyTuningData(accountEntry());

    // Each control paired with the text accountEntry should leave in it; a failure prints the
    // control's name.
    const std::pair<Control*, const char*> fields[] = {{&form.BankName, "Банк"},
                                                       {&form.cusName, "Получатель"},
                                                       {&form.pinShifr, "ПИ-015"},
                                                       {&form.pinName, "Пункт"},
                                                       {&form.FAccDt, "20202"},
                                                       {&form.FAccKt, "40702"},
                                                       {&form.Bic, "040000777"},
                                                       {&form.Inn, "0000123456"},
                                                       {&form.Kpp, "000001001"},
                                                       {&form.Okato, "00000000001"},
                                                       {&form.BankNameCus, "Банк получателя"},
                                                       {&form.BicCus, "040000778"},
                                                       {&form.AccCus, "40821-1"},
                                                       {&form.AccCusBPA, "40821-2"},
                                                       {&form.AccCusPA, "40821-3"}};
    for (const auto& [control, text] : fields) {
        EXPECT_EQ(control->text(), QString::fromUtf8(text)) << control->name().toStdString();
    }
    // State held outside any control, compared in the same way.
    const std::pair<const QString*, const char*> state[] = {{&form.kodYpin, "1501"},
                                                            {&form.tipYbgs, "1"},
                                                            {&form.group, "3"},
                                                            {&form.tipZay, "2"},
                                                            {&form.accDtDef, "20202"},
                                                            {&form.accKtDef, "40702"},
                                                            {&form.skpDef, ""},
                                                            {&form.skpDef1, "02"},
                                                            {&form.skpDef2, ""},
                                                            {&form.skpDef3, "12"},
                                                            {&form.skpDef2Z, "51"},
                                                            {&form.SkpDef3Z, "52"},
                                                            {&form.accCusDef, "40821-1"},
                                                            {&form.AccCusBPADef, "40821-2"},
                                                            {&form.AccCusPADef, "40821-3"},
                                                            {&form.ISYPSK, "Y"},
                                                            {&form.kodBsdg, "15"},
                                                            {&form.numSubDog, "ДС-1"},
                                                            {&form.datBeg, "01.02.2026"},
                                                            {&form.subKlassName, "Подкласс"}};
    for (const auto& [value, expected] : state) EXPECT_EQ(*value, QString::fromUtf8(expected));
    EXPECT_FALSE(form.isLabel);
    // The symbol lists are carried over, secondary entries included with their extra column.
    EXPECT_EQ(form.AllowASkp, (QList<TSkp>{{5, "Пять"}}));
    EXPECT_EQ(form.AllowASkp123,
              (QList<TSkpN>{
                  {2, "Выручка", ""}, {11, "БПА", ""}, {12, "ПА", ""}, {52, "Забалансовый", "З"}}));
}

TEST_F(WindowModes, AccountModeOpensTheGroupsWithADefaultSymbol) {
    TForm1& form = start();
    form.applyTuningData(accountEntry()); // groups 1 and 3 have a default symbol
    // Only groups with a default symbol open. Each group owns rows 3g to 3g+2, and closed ones are
    // disabled and greyed.
    const bool open[] = {true, false, true};
    Control* declared[] = {&form.SumV, &form.SumBPA, &form.SumPA};
    Control* totals[] = {&form.Label15, &form.Label16, &form.Label17};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(declared[g]->visible);
        EXPECT_TRUE(totals[g]->visible);
        EXPECT_EQ(declared[g]->enabled, open[g]);
        EXPECT_EQ(declared[g]->colour, open[g] ? clLime : clInactiveCaption);
        for (int row = 3 * g; row < 3 * g + 3; ++row) {
            for (Control* field : {form.SSkp[row], form.ZSkp[row], form.SSum[row]}) {
                EXPECT_EQ(field->enabled, open[g]) << field->name().toStdString();
                EXPECT_EQ(field->colour, open[g] ? clLime : clInactiveCaption);
            }
        }
    }
}

// A second applyTuningData with skpDef set switches an already set-up form to single-symbol mode.
// Group captions, frames, declared amounts and totals are hidden. SumBPA is reset to 0.00, every
// symbol and amount field stays usable, and secondary fields are disabled.
TEST_F(WindowModes, SingleSymbolModeHidesTheGroupsButKeepsTheirAmounts) {
    TForm1& form = start();
    form.applyTuningData(accountEntry());
    recTuningDate single = accountEntry();
    single.skpDef = "05";
    form.applyTuningData(single);
    for (Control* control :
         {&form.groupCaption1, &form.groupCaption2, &form.groupCaption3, &form.SumV, &form.SumBPA,
          &form.SumPA, &form.Label9, &form.Label13, &form.Label14, &form.Label15, &form.Label16,
          &form.Label17, &form.groupFrame1, &form.groupFrame2, &form.groupFrame3}) {
        EXPECT_FALSE(control->visible) << control->name().toStdString();
    }
    EXPECT_EQ(form.SumBPA.text(), "0.00");
    for (int row = 0; row < TForm1::symbolRows; ++row) {
        EXPECT_TRUE(form.SSkp[row]->enabled);
        EXPECT_EQ(form.SSum[row]->colour, clLime);
        EXPECT_FALSE(form.ZSkp[row]->enabled);
        EXPECT_EQ(form.ZSkp[row]->colour, clInactiveCaption);
    }
}

// The registry value "5" is padded to "05". The receiving account is filled in while accCusDef
// stays empty, and isLabel is set.
TEST_F(WindowModes, RegistryDefaultsCopyTheCreditAccount) {
    defaults.values->insert("SKP", "5");
    defaults.values->insert("BANKBIC", "044");
    TForm1& form = start();
    EXPECT_EQ(form.skpDef, "05");
    EXPECT_EQ(form.AccCus.text(), "40702810900000000015");
    EXPECT_EQ(form.accCusDef, "");
    EXPECT_EQ(form.BicCus.text(), "044");
    EXPECT_TRUE(form.isLabel);
}

// The mode is written before start so that the form reads it. Mode 0 keeps the number and takes
// pinShifr as the prefix. Mode 1 takes the number from FNBag. Mode 2 keeps it without a prefix,
// and mode 3 empties both.
TEST_F(WindowModes, SetValueForNVedNameKeepsTheNumberCurrent) {
    const struct {
        int mode;
        const char* number;
        const char* prefix;
    } cases[] = {{0, "12", "ПИ-015"}, {1, "АБ7", ""}, {2, "12", ""}, {3, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        writeSettings(QStringLiteral("[NVed Cast]\nNVedCastValue=%1\n").arg(c.mode));
        TForm1& form = start();
        form.applyTuningData(accountEntry());
        form.FNBag.setText("АБ7");
        form.NVedName.setText("12");
        form.SetValueForNVedName();
        EXPECT_EQ(form.NVedName.text(), QString::fromUtf8(c.number));
        EXPECT_EQ(form.NVedPrefix.text(), QString::fromUtf8(c.prefix));
    }
}

} // namespace
