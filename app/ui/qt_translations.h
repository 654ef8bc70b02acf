#pragma once

class QCoreApplication;

// Qt's own words (file and print dialogs, standard buttons) in Russian, from the translations
// installed with Qt. False when they are not installed; Qt's English stays then.
bool installRussianQtTranslations(QCoreApplication& application);
