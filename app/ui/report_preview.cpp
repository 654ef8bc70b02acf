/*
 * Shows laid-out pages in a modal dialog with print and PDF commands. The dialog keeps its own
 * copies of the pages and pictures; PagesView holds references to those copies and paints every
 * page, one below the other, at the screen's resolution. Printing uses the whole A4 sheet at the
 * printer's resolution, one page per form. PDF export asks for a name, adds the extension, asks
 * before replacing a file, then writes with a cancellable progress dialog. QtReportPreview opens
 * the dialog over its owner and waits for it to close.
 */
#include "app/ui/report_preview.h"

#include "app/ui/report_painter.h"
#include "app/ui/report_pdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr double pageGapMm = 5;

// The pages one below the other, at the screen's own resolution.
class PagesView : public QWidget {
public:
    PagesView(const QList<LaidOutPage>& pages, const QHash<QString, MonoPicture>& pictures)
        : pages(pages), pictures(pictures) {
        // A default PageFormat gives the page size in millimetres.
        const PageFormat format;
        const double scale = logicalDpiX() / 25.4;
        // Each page takes its height plus the gap: at 96 dpi the scale is about 3.78 pixels per
        // millimetre.
        setFixedSize(int(format.width * scale),
                     int(pages.size() * (format.height + pageGapMm) * scale));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const PageFormat format;
        const double scale = logicalDpiX() / 25.4;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        for (int i = 0; i < pages.size(); ++i) {
            painter.save();
            painter.translate(0, i * (format.height + pageGapMm) * scale);
            painter.fillRect(QRectF(0, 0, format.width * scale, format.height * scale), Qt::white);
            // The same dpi is passed on, so the page painter's scale matches the offsets used
            // here.
            paintReportPage(painter, pages[i], pictures, logicalDpiX());
            painter.restore();
        }
    }

private:
    // References into the dialog's members; the view is the dialog's descendant, so it never
    // outlives them.
    const QList<LaidOutPage>& pages;
    const QHash<QString, MonoPicture>& pictures;
};

} // namespace

ReportPreviewDialog::ReportPreviewDialog(QList<LaidOutPage> pages,
                                         QHash<QString, MonoPicture> pictures, MessageBoxes& boxes,
                                         QWidget* parent)
    : QDialog(parent), pages(std::move(pages)), pictures(std::move(pictures)), boxes(boxes) {
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    setModal(true);
    auto* tools = new QToolBar(this);
    tools->addAction(QStringLiteral("Печать"), this, &ReportPreviewDialog::print);
    tools->addAction(QStringLiteral("Экспорт в PDF"), this, &ReportPreviewDialog::exportPdf);
    auto* scroll = new QScrollArea(this);
    // this->pages and this->pictures, not the constructor's parameters, which were moved from.
    scroll->setWidget(new PagesView(this->pages, this->pictures));
    scroll->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(scroll);
    resize(900, 700);
}

void ReportPreviewDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // With zero margins and the full page, painting starts at the paper's corner, so the forms'
    // millimetres land where they were designed.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    for (int i = 0; i < pages.size(); ++i) {
        // Every page after the first starts a new sheet.
        if (i > 0) printer.newPage();
        paintReportPage(painter, pages[i], pictures, printer.resolution());
    }
}

void ReportPreviewDialog::exportPdf() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт в PDF"),
                                                      QString(), QStringLiteral("PDF (*.pdf)"),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty path means the cashier cancelled.
    if (!path.isEmpty()) exportPdfAs(path);
}

void ReportPreviewDialog::exportPdfAs(const QString& typed) {
    // The file dialog offers no overwrite question of its own: it would ask about the name as
    // typed, before ".pdf" is added.
    QString path = typed;
    // "report" becomes "report.pdf"; "REPORT.PDF" is left as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path) &&
        boxes.askYesNo(QStringLiteral("Файл %1 уже существует. Заменить его?")
                           .arg(QDir::toNativeSeparators(path))) != MsgButton::Yes)
        return;
    exportPdfTo(path);
}

void ReportPreviewDialog::exportPdfTo(const QString& path) {
    QProgressDialog progress(QStringLiteral("Экспорт в PDF"), QStringLiteral("Отменить"), 0,
                             int(pages.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // The callback reports progress and returns false to stop once the cashier cancels.
    const bool written = exportReportPdf(path, pages, pictures, [&progress](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // A cancelled export is not reported as a failure.
    if (!written && !progress.wasCanceled())
        boxes.showWarning(QStringLiteral("Файл %1 не записан.").arg(path));
}

void QtReportPreview::showPreview(const QList<LaidOutPage>& pages,
                                  const QHash<QString, MonoPicture>& pictures) {
    // The owner is a QPointer, so a deleted owner leaves the dialog without a parent.
    ReportPreviewDialog dialog(pages, pictures, boxes, owner);
    dialog.exec();
}
