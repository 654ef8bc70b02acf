#pragma once

#include "app/printing/report_layout.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <memory>

class QPainter;
class QTextLayout;

// A form's text fitted into its box: in the largest size, down to a legible minimum, at which
// it wraps inside the box's width and height; what still does not fit at the minimum ends in
// an ellipsis. It keeps half a millimetre off the box's left and right edges.
class FittedText {
public:
    explicit FittedText(const DrawOp& op);
    ~FittedText();

    double points() const;
    // Where each printed line lies, in millimetres on the page.
    QList<QRectF> lineBoxes() const;
    // The text as printed, lines joined by "\n".
    QString shownText() const;

    // Onto a device of `scale` device pixels per millimetre.
    void draw(QPainter& painter, double scale) const;

private:
    QRectF box;  // millimetres
    double size; // points
    std::unique_ptr<QTextLayout> layout;
    QPointF offset; // of the laid-out lines inside the box, in layout units
};
