#pragma once

#include "app/printing/report_layout.h"
#include "lumetra/message/prepared_decoder.h"
#include "tools/symbol_reader.h"

#include <QDir>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// Runs a helper program (poppler's tools) and returns its standard output; a failure is a test
// failure and gives the empty text.
QString runTool(const QString& program, const QStringList& arguments);

// Where the layout placed a barcode.
struct BarcodeSpot {
    int page = 0; // 1-based
    QString view;
    QRectF box; // millimetres
};

QList<BarcodeSpot> barcodeSpotsOf(const QList<LaidOutPage>& pages);

// A barcode as a scanner read it from a printed page, and what the bank's decoder made of it.
struct ReadBarcode {
    int page = 0; // 1-based
    QString view;
    lumetra::tool::SymbolBytes symbols;
    lumetra::DecodedMessage decoded;
};

// Renders the PDF's pages into `work` as a scanner would see them and reads the barcode at each
// spot with zxing-cpp; `pictureSize` is the library's picture in pixels.
QList<ReadBarcode> readPrintedBarcodes(const QString& pdf, const QList<BarcodeSpot>& spots,
                                       QSize pictureSize, const QDir& work);
