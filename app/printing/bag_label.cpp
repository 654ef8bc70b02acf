/*
 * Builds one page of a single band, 58 high, framed by a rectangle of the same size. Captions sit
 * right-aligned in a column 21 wide with their values beside them, and the barcode picture fills
 * the right side. A short line at height 41 closes the signature row above the sender box, which
 * is 17 high so its text can run over several lines.
 */
#include "app/printing/report_blocks.h"

using namespace report_items;

// The label tied to the bag: bank, bag and seal numbers, currency, date, signature, sender and
// the bag's barcode.
ReportPage bagLabel() {
    return {report_pages::bagLabel,
            {{58,
              {
                  rectangle({0, 0, 149, 58}, LineWeight::Thin),
                  text("[BankName]", {0, 0, 149, 6}, pt(11), centreTop),
                  text("Сумка №", {0, 6, 21, 5}, bold(11), rightMiddle),
                  text("[FNBag]", {21, 6, 31, 5}, pt(11), centreTop),
                  text("[pinShifr]", {112, 6, 37, 6}, bold(11), centreMiddle),
                  text("Валюта", {0, 11, 21, 5}, bold(11), rightMiddle),
                  text("810", {21, 11, 31, 5}, pt(11), centreMiddle),
                  picture("BAzecCode2", {101, 12, 47, 45}),
                  text("Пломба №", {0, 21, 21, 5}, bold(11), rightMiddle),
                  text("[FPlomba]", {21, 21, 31, 5}, pt(11), centreTop),
                  text("Дата", {0, 26, 21, 5}, bold(11), rightMiddle),
                  text("[FDateCreate]", {21, 26, 35, 5}, pt(11), centreMiddle),
                  text("Подпись", {0, 36, 20.2, 5}, bold(11), rightMiddle),
                  text("[FFIO]", {40, 36, 56, 5}, pt(11), centreTop),
                  hline(20.2, 41, 20.2),
                  text("Отправ.", {0, 41, 20.2, 5}, bold(11), rightMiddle),
                  text("[PinName]", {20, 41, 76, 17}, pt(11), leftTop),
              },
              {}}}};
}
