/*
 * Locates korvane_tune.ini in the program's folder and reads from it the switches and lists the
 * main window needs. It also words the error and retry messages the dialogs show when a write
 * fails.
 */
#include "app/control_lists/settings_file.h"

#include <QDir>

QString settingsFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(tune::fileName);
}

ListSettings readListSettings(const IniFile& file) {
    ListSettings settings;
    settings.IsControlPlombs = file.readBool(tune::controlPlombs, tune::isControlPlombs, false);
    settings.IsValuesPlombs = file.sectionExists(tune::valuesPlombs);
    if (settings.IsValuesPlombs) settings.PlombsValues = file.sectionLines(tune::valuesPlombs);
    // The -1 default marks a missing value. Both a missing value and a stored -1, such as the
    // statement dialog writes when no mode is selected, read as mode 0.
    settings.NVedCastValue = file.readInteger(tune::nVedCast, tune::nVedCastValue, -1);
    if (settings.NVedCastValue == -1) settings.NVedCastValue = 0;
    settings.IsControlBags = file.readBool(tune::controlBags, tune::isControlBags, false);
    readBagList(file, settings);
    return settings;
}

void readBagList(const IniFile& file, ListSettings& settings) {
    settings.IsValuesBags = file.sectionExists(tune::valuesBags);
    // Without the section, BagsValues keeps whatever it held before.
    if (settings.IsValuesBags) settings.BagsValues = file.sectionLines(tune::valuesBags);
}

namespace {

QString notSavedText(const QString& path) {
    return QStringLiteral("Не удалось сохранить настройки в файл %1")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

void reportSettingsNotSaved(MessageBoxes& boxes, const IniFile& file) {
    boxes.showError(notSavedText(file.path()));
}

bool askToRetrySave(MessageBoxes& boxes, const QString& path) {
    const QString text =
        notSavedText(path) +
        QStringLiteral(".\nИзменения не потеряны: они останутся в окне, когда оно снова "
                       "откроется, и будут записаны при его закрытии. Повторить запись сейчас?");
    // Only Retry answers true; Cancel ends the retries.
    return boxes.showMessageBox(QStringLiteral("Ошибка"), text,
                                {MsgButton::Retry, MsgButton::Cancel}) == MsgButton::Retry;
}
