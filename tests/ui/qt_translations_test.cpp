#include "app/ui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Qt's own words as a cashier meets them: standard buttons and the file dialog of the PDF
// export (Qt's own dialog, as on a desktop without a native one).
TEST(QtTranslations, StandardButtonsAndTheFileDialogSpeakRussian) {
    ASSERT_TRUE(installRussianQtTranslations(*qApp));

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("ОК"));
    // The words of the GNOME theme, which an X11 desktop may bring; "&" marks the shortcut.
    EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "&OK").remove(u'&'), QStringLiteral("ОК"));
    EXPECT_EQ(QCoreApplication::translate("QGnomeTheme", "&Cancel").remove(u'&'),
              QStringLiteral("Отмена"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels += label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Перейти к:"))) << labels.join(" | ").toStdString();

    // The other tests of this program read Qt's words untranslated.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
