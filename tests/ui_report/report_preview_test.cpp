/*
 * Drives ReportPreviewDialog with a report reduced by hiding every customerSet page. A
 * ScriptedMessageBoxes object supplies scripted answers and records the caption and text of each
 * box shown. The tests check the toolbar commands, and a quick export over an existing file that
 * asks no question. They also check the Save As path, which appends .pdf and asks before replacing
 * a file, and the message shown when a file cannot be written.
 */
#include "app/printing/report_document.h"
#include "app/ui/report_preview.h"
#include "tests/printing/statement_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_message_boxes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QList<LaidOutPage> labelPage() {
    ReportDocument report;
    // With every customerSet page hidden, prepare() lays out only the remaining pages, which is
    // enough for the dialog to show and export.
    for (const QString& page : report_pages::customerSet) report.setPageVisible(page, false);
    return report.prepare(filledStatement());
}

TEST(ReportPreview, OffersExactlyPrintAndQuickExport) {
    ScriptedMessageBoxes boxes;
    ReportPreviewDialog preview(labelPage(), {}, boxes);
    EXPECT_TRUE(preview.isModal());
    QStringList commands;
    // Actions are collected from every toolbar in order, so an extra command or a swapped pair
    // fails the comparison.
    for (const QToolBar* tools : preview.findChildren<QToolBar*>())
        for (const QAction* action : tools->actions()) commands += action->text();
    EXPECT_EQ(commands, (QStringList{"Печать", "Экспорт в PDF"}));
}

TEST(ReportPreview, QuickExportReplacesTheFileWithoutAsking) {
    QTemporaryDir dir;
    const QString path = dir.filePath("statement.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ScriptedMessageBoxes boxes;
    ReportPreviewDialog preview(labelPage(), {}, boxes);
    // exportPdfTo is the quick path: no box is expected even though the file already exists.
    preview.exportPdfTo(path);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

// The name the cashier types in the file dialog: ".pdf" is added when missing, and a file that
// is already there is replaced only after a "yes".
TEST(ReportPreview, ExportNamesThePdfAndAsksBeforeReplacingAFile) {
    const struct {
        const char* typed;
        const char* written;
        bool exists;
        MsgButton answer;
        bool replaced;
    } cases[] = {
        {"statement", "statement.pdf", false, MsgButton::Yes, true},
        {"statement.pdf", "statement.pdf", false, MsgButton::Yes, true},
        {"Statement.PDF", "Statement.PDF", false, MsgButton::Yes, true},
        {"statement.txt", "statement.txt.pdf", false, MsgButton::Yes, true},
        {"statement", "statement.pdf", true, MsgButton::No, false},
        {"statement", "statement.pdf", true, MsgButton::Yes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.exists ? " over an old file" : ""));
        QTemporaryDir dir;
        const QString written = dir.filePath(c.written);
        // The QFile closes when this block ends, so old is on disk before the dialog looks for the
        // file.
        if (c.exists) {
            QFile old(written);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ScriptedMessageBoxes boxes;
        // The one scripted answer is used only when the file exists; otherwise no box should be
        // shown at all.
        boxes.answers = {c.answer};
        ReportPreviewDialog preview(labelPage(), {}, boxes);
        preview.exportPdfAs(dir.filePath(c.typed));

        // Exactly one file may be in the folder: a typed name that differs is never created, and
        // nothing else is left beside the PDF.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.written});
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A replaced file starts with %PDF; after a No it still holds old.
        EXPECT_EQ(file.readAll().startsWith("%PDF"), c.replaced);
        if (c.exists) {
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(boxes.boxes.front().caption, "Подтверждение");
            EXPECT_EQ(boxes.boxes.front().text,
                      QStringLiteral("Файл %1 уже существует. Заменить его?").arg(written));
        } else {
            EXPECT_TRUE(boxes.boxes.isEmpty());
        }
    }
}

TEST(ReportPreview, ExportThatCannotWriteSaysSo) {
    ScriptedMessageBoxes boxes;
    ReportPreviewDialog preview(labelPage(), {}, boxes);
    // The folder does not exist, so the write fails and the dialog reports the full path in one
    // box.
    preview.exportPdfTo("/nonexistent-folder/statement.pdf");
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.front().text, "Файл /nonexistent-folder/statement.pdf не записан.");
}

} // namespace
