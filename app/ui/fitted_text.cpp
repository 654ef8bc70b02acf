#include "app/ui/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

// Texts are measured at a fine resolution of their own, so every device (screen, printer, PDF)
// shows the same lines.
constexpr double unitsPerMm = 1200 / 25.4;
// Texts keep off the frames beside them.
constexpr double textInsetMm = 0.5;
// Smaller than this a cashier cannot read the text; items designed smaller keep their size.
constexpr double legiblePoints = 6;
constexpr double pointStep = 0.25;

QFont fontOf(const Font& font, double points) {
    QFont result(QStringLiteral("Times New Roman"));
    result.setPixelSize(std::max(1, qRound(points / 72 * 25.4 * unitsPerMm)));
    result.setBold(font.bold);
    return result;
}

Qt::Alignment alignmentOf(HAlign align) {
    switch (align) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Centre:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

// Lays the text out in lines of `width`; the height the lines take, or a negative value when a
// line is wider than `width` (a word that cannot be broken).
double layOut(QTextLayout& layout, double width, QTextOption::WrapMode wrap, HAlign align) {
    QTextOption option(alignmentOf(align));
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    bool tooWide = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        tooWide = tooWide || line.naturalTextWidth() > width;
    }
    layout.endLayout();
    return tooWide ? -1 : height;
}

} // namespace

FittedText::FittedText(const DrawOp& op) : box(op.box), layout(std::make_unique<QTextLayout>()) {
    QString text = op.text;
    text.replace(u'\n', QChar::LineSeparator);
    const double width = std::max(0.0, (box.width() - 2 * textInsetMm) * unitsPerMm);
    const double height = box.height() * unitsPerMm;
    const double minimum = std::min(op.font.points, legiblePoints);

    layout->setText(text);
    double used = -1;
    for (size = op.font.points; size >= minimum - 1e-9; size -= pointStep) {
        layout->setFont(fontOf(op.font, size));
        used = layOut(*layout, width, QTextOption::WordWrap, op.align.horizontal);
        if (used >= 0 && used <= height) break;
        used = -1;
    }
    if (used < 0) {
        // At the minimum size: as many lines as the box holds, the last one cut with "…".
        size = minimum;
        const QFont font = fontOf(op.font, minimum);
        layout->setFont(font);
        layOut(*layout, width, QTextOption::WrapAtWordBoundaryOrAnywhere, op.align.horizontal);
        int kept = 0;
        double bottom = 0;
        while (kept < layout->lineCount() &&
               (kept == 0 || bottom + layout->lineAt(kept).height() <= height)) {
            bottom += layout->lineAt(kept).height();
            ++kept;
        }
        if (kept < layout->lineCount() || layout->lineAt(kept - 1).naturalTextWidth() > width) {
            const int start = layout->lineAt(kept - 1).textStart();
            QString rest = text.mid(start);
            rest.replace(QChar::LineSeparator, u' ');
            text = text.left(start) +
                   QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width, Qt::TextSingleLine);
            layout->setText(text);
        }
        used =
            layOut(*layout, width, QTextOption::WrapAtWordBoundaryOrAnywhere, op.align.horizontal);
    }
    double top = 0;
    if (op.align.vertical == VAlign::Middle) top = (height - used) / 2;
    if (op.align.vertical == VAlign::Bottom) top = height - used;
    offset = QPointF(textInsetMm * unitsPerMm, std::max(0.0, top));
}

FittedText::~FittedText() = default;

double FittedText::points() const {
    return size;
}

QList<QRectF> FittedText::lineBoxes() const {
    QList<QRectF> boxes;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QRectF line = layout->lineAt(i).naturalTextRect().translated(offset);
        if (line.width() <= 0) continue;
        boxes += QRectF(box.topLeft() + line.topLeft() / unitsPerMm, line.size() / unitsPerMm);
    }
    return boxes;
}

QString FittedText::shownText() const {
    QStringList lines;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines += layout->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines.join(u'\n');
}

void FittedText::draw(QPainter& painter, double scale) const {
    painter.save();
    painter.translate(box.topLeft() * scale);
    painter.scale(scale / unitsPerMm, scale / unitsPerMm);
    painter.setPen(Qt::black);
    layout->draw(&painter, offset);
    painter.restore();
}
