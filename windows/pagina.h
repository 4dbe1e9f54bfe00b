#pragma once
// The printed page: a portrait A4 page with the sheet at its natural size, its top-left
// corner at whole-centimetre margins from the paper's edge. Printing and the PDF file
// both paint it here, drawn again at the device's resolution from the sheet's layout
// (glyph outlines, subtitles as text).
#include "sheet/lamina.h"

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

namespace modVarios {

// Sets the device's page to portrait A4 without margins: positions count from the
// paper's edge. (A printer must also be told to use its full page.)
void PrepararPagina(QPagedPaintDevice& dispositivo);
// Paints the page on a painter open on a device prepared so: the sheet with its
// top-left corner at (left cm, top cm) from the paper's edge, at its natural size
// (1440 twips to the inch, whatever the device's resolution).
void PintarPagina(QPainter& p, const modLamina::Lamina& lamina, double left, double top);
// The page as a one-page PDF document, titled with `titulo`; empty when it could not be
// made.
QByteArray PaginaPdf(const modLamina::Lamina& lamina, double left, double top,
                     const QString& titulo = QStringLiteral("Tirobel"));

}  // namespace modVarios
