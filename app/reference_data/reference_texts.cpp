/*
 * Builds the user-visible texts. The list item and the window caption share tuningItemText, so
 * both show an entry the same way.
 */
#include "app/reference_data/reference_texts.h"

QString noSettingsMessage() {
    return QStringLiteral("Нет настроек пункта инкассации!");
}

QString plainCaption() {
    return QStringLiteral("Препроводительная ведомость");
}

QString tuningItemText(const recTuning& selection) {
    // {"kassa",1} gives "kassa", and {"kassa",3} gives "kassa(3)".
    if (selection.iterator == 1) return selection.fileTuning;
    return selection.fileTuning + u'(' + QString::number(selection.iterator) + u')';
}

QString tuningCaption(const recTuning& selection) {
    return plainCaption() + u' ' + tuningItemText(selection);
}
