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
// What a PDF document says of itself: its title and subject.
struct DatosPdf {
    QString titulo = QStringLiteral("Tirobel");
    QString asunto;  // none when empty
};
// The title and subject of the page of a drawn sheet: its name as typed, its katakana and
// its romaji.
DatosPdf DatosDeLaHoja(const QString& nombre, const modLamina::Lamina& lamina);

// The page as a one-page PDF document; empty when it could not be made.
QByteArray PaginaPdf(const modLamina::Lamina& lamina, double left, double top, const DatosPdf& datos = {});

// A PDF document made by Qt's writer, which sets no subject, with `asunto` as its
// subject: an update appended to the document gives it a new information dictionary.
// The document as it was when it cannot be read so.
QByteArray ConAsunto(const QByteArray& pdf, const QString& titulo, const QString& asunto);

}  // namespace modVarios
