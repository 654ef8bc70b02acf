#pragma once

#include "app/control_lists/settings_file.h"
#include "app/control_lists/statement_number_fields.h"
#include "app/form_kit/choice_control.h"
#include "app/form_kit/form.h"

// "Контроль № ведомости": chooses how the statement number is formed, stores the mode in the
// settings file and lays out the main window's number field for it.
class TForm2 : public Form {
public:
    TForm2(MessageBoxes& boxes, QString settingsPath, ListSettings& settings, Form& mainWindow,
           StatementNumberFields fields);

    ChoiceControl& RadioGroup1 =
        make<ChoiceControl>("RadioGroup1", Control::Kind::RadioGroup,
                            QStringList{QStringLiteral("Соответствует шифру пункта инкассации"),
                                        QStringLiteral("Соответствует номеру сумки"),
                                        QStringLiteral("Доступен для редактирования"),
                                        QStringLiteral("Пустой (не доступен для редактирования)")});
    Control& BitBtn1 = make("BitBtn1", Control::Kind::Button);

    void GetNVedCast();
    // Closes; closing applies and stores the selection, so OK and the close box end alike, but
    // only the close box asks whether to keep a changed selection.
    void OkBtnClick();
    bool FormCloseQuery();

private:
    void showStoredMode();
    void applySelection();

    QString settingsPath;
    ListSettings& settings;
    Form& mainWindow;
    StatementNumberFields fields;
    bool confirmed = false; // OK was clicked
    // The last close could not write the file: the selection is still the cashier's.
    bool unsavedEdits = false;
};
