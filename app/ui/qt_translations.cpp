#include "app/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's Russian catalogue keeps the Latin "OK" of the standard button (as the generic theme and,
// with its shortcut, the GNOME theme name it); the program's other buttons are all Cyrillic, so
// this one is too.
class CyrillicOk : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("ОК");
        if (qstrcmp(context, "QGnomeTheme") == 0 && qstrcmp(sourceText, "&OK") == 0)
            return QStringLiteral("&ОК");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool installRussianQtTranslations(QCoreApplication& application) {
    // Owned by the application, so they live as long as the words they translate.
    auto* catalogue = new QTranslator(&application);
    if (!catalogue->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    return QCoreApplication::installTranslator(catalogue) &&
           QCoreApplication::installTranslator(new CyrillicOk(&application));
}
