/*
 * Handles entering and leaving the header fields, the declared amounts and the symbol grid's
 * symbol fields. Entering offers an empty group its default symbol and colours the field yellow.
 * Leaving runs the seal and bag checks, then the declared amounts, the three group totals and the
 * secondary-symbol check in that order, and colours the field lime. In modes 1 and 3 the statement
 * number field keeps its colour throughout.
 */
#include "app/main_window/statement_window.h"

#include "app/formats/input_error.h"
#include "app/formats/text_formats.h"

namespace {

// The statement number keeps the button face while it is not typed (modes 1 and 3).
bool keepsItsColour(const TForm1& form, const Control& field) {
    const int mode = form.lists.NVedCastValue;
    return &field == &form.NVedName && (mode == 1 || mode == 3);
}

void setFocusColour(const TForm1& form, Control& field, Colour colour) {
    if (!keepsItsColour(form, field)) field.colour = colour;
}

// Matching by address as well as by row keeps a control of another column with the same row number
// from counting.
bool isIn(const std::array<Control*, TForm1::symbolRows>& column, const Control& field) {
    return field.row >= 0 && field.row < TForm1::symbolRows && column[field.row] == &field;
}

// Entering a symbol or secondary symbol of the empty БПА or ПА group offers the group's default;
// the revenue group has none to offer.
void prefillEmptyGroup(TForm1& form, Control& field) {
    const int row = field.row;
    // Rows 0-2 are revenue and are skipped, as is a row number outside the grid.
    if (row < 3 || row >= TForm1::symbolRows) return;
    const bool bpa = row < 6;
    const std::array<Control*, TForm1::symbolRows>* column = nullptr;
    QString fill;
    if (isIn(form.SSkp, field)) {
        column = &form.SSkp;
        fill = bpa ? form.skpDef2 : form.skpDef3;
    } else if (isIn(form.ZSkp, field)) {
        column = &form.ZSkp;
        fill = bpa ? form.skpDef2Z : form.SkpDef3Z;
    }
    // An amount field, or a group whose default is empty, gets no pre-fill.
    if (!column || fill.isEmpty()) return;
    // The group's first row, for example row 7 gives 6; any filled row of the same column in that
    // group blocks the pre-fill.
    const int first = row - row % 3;
    for (int r = first; r < first + 3; ++r) {
        if (!(*column)[r]->text().isEmpty()) return;
    }
    field.setText(fill);
}

} // namespace

void TForm1::setUpFieldHandlers() {
    const auto enter = [this](Control& sender) { FieldEnter(sender); };
    const auto exit = [this](Control& sender, Control*) { FieldExit(sender); };
    for (Control* field :
         {&FNBag, &NVedName, &FPlomba, &FAccDt, &FAccKt, &FFIO, &SumV, &SumBPA, &SumPA}) {
        field->onEnter = enter;
        field->onExit = exit;
    }
    // Only the secondary symbols get FieldExit here; the symbol and amount columns get only the
    // enter handler.
    for (int j = 0; j < symbolRows; ++j) {
        ZSkp[j]->onEnter = enter;
        ZSkp[j]->onExit = exit;
        SSkp[j]->onEnter = enter;
        SSum[j]->onEnter = enter;
    }
    FDateCreate.onEnter = enter;
    FDateCreate.onExit = [this](Control& sender, Control* gaining) {
        FDateCreateExit(sender, gaining);
    };
    FAccKt.onChange = [this](Control& sender) { FAccKtChange(sender); };
}

void TForm1::FieldEnter(Control& sender) {
    prefillEmptyGroup(*this, sender);
    SetValueForNVedName();
    setFocusColour(*this, sender, clYellow);
}

void TForm1::FieldExit(Control& sender) {
    // A refused seal or bag throws from here, so none of the later steps run.
    if (checkListsOnExit(sender)) {
        sender.colour = clLime;
        return;
    }
    checkAccountAmounts();
    for (int group = 1; group <= 3; ++group) setSumsPv(group);
    if (isIn(ZSkp, sender)) checkSecondarySymbol(sender);
    // Leaving a declared amount re-attaches its select-on-first-click handler.
    if (&sender == &SumV) Edit1Exit();
    if (&sender == &SumBPA) Edit2Exit();
    if (&sender == &SumPA) Edit3Exit();
    SetValueForNVedName();
    setFocusColour(*this, sender, clLime);
}

void TForm1::FDateCreateExit(Control& sender, Control* gaining) {
    // A move to the clear or exit button skips the check but still recolours the field.
    if (!goesToClearOrExit(gaining)) {
        QString date = sender.text();
        try {
            checkDate(date);
        } catch (const PVErrInput& error) {
            focus(sender);
            messageBoxes().showWarning(error.message());
            return;
        }
        // checkDate may rewrite the text, and the rewrite is shown only once the date is accepted.
        sender.setText(date);
    }
    sender.colour = clLime;
}

void TForm1::FAccKtChange(Control&) {
    // The credit account is copied into AccCus only when no recipient account default is set.
    if (accCusDef.isEmpty()) AccCus.setText(FAccKt.text());
}
