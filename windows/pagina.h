#pragma once
// The printed page: a portrait A4 page with the sheet at its natural size, its top-left
// corner at whole-centimetre margins from the paper's edge. Printing and the PDF file
// both paint it here.
#include "sheet/lamina.h"

#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <optional>
#include <utility>

namespace modVarios {

// The sheet as it goes on paper: the canvas's picture and, when it is the sheet the last
// drawing gave, its layout, which is then painted again at the device's resolution
// (glyph outlines, subtitles as text) in the picture's place. Without a layout the
// picture itself is painted.
struct HojaImpresa {
    HojaImpresa(const QImage& imagen = QImage(), std::optional<modLamina::Lamina> lamina = std::nullopt)
        : imagen(imagen), lamina(std::move(lamina))
    { }
    QImage imagen;
    std::optional<modLamina::Lamina> lamina;
};
// The printed page, for printing and for saving it elsewhere (PDF, picture):
// Sets the device's page to portrait A4 without margins: positions count from the
// paper's edge. (A printer must also be told to use its full page.)
void PrepararPagina(QPagedPaintDevice& dispositivo);
// Paints the page on a painter open on a device prepared so: the sheet with its
// top-left corner at (left cm, top cm) from the paper's edge, at its natural size
// (1440 twips to the inch, whatever the device's resolution).
void PintarPagina(QPainter& p, const HojaImpresa& hoja, double left, double top);
// The sheet itself, filling `destino` (device units); a picture is stored losslessly
// in a PDF.
void PintarHoja(QPainter& p, const HojaImpresa& hoja, const QRectF& destino);
// The page as a one-page PDF document; empty when it could not be made.
QByteArray PaginaPdf(const HojaImpresa& hoja, double left, double top);

}  // namespace modVarios
