#pragma once
// Printing the sheet on a portrait A4 page, and the arithmetic of the print window:
// sheet sizes in millimetres, centred margins, the digits-only filter of the margin
// boxes and the number a margin text stands for.
#include "sheet/lamina.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace modVarios {

// The page, in millimetres; the printer's own paper size is not asked.
constexpr qint16 AnchoPapel = 210;
constexpr qint16 AltoPapel = 297;

// A length in twips as millimetres, in single precision.
float EnMilimetros(float twips);
// The same rounded to whole millimetres (halves to even), kept within 16 bits.
qint16 MilimetrosEnteros(float twips);

// Half the free space of the page, in whole centimetres rounded up; negative when the
// sheet is larger than the page.
qint16 CalcularMargen(qint16 imagen, qint16 papel);

// Only digits and backspace reach a margin box; any other key is dropped (0) with a beep.
void FiltrarCifra(qint16& codigo);

// The number a text starts with (point as decimal separator, optional exponent);
// 0 when it starts with none.
double LeerNumero(const QString& texto);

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
// The sheet of the main window as printing takes it.
HojaImpresa HojaParaImprimir();

// The printed page, for printing and for saving it elsewhere (PDF, picture):
// Sets the device's page to portrait A4, measured from the paper's edge.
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

// Prints the sheet of the main window at its natural size with its top-left corner at
// (left cm, top cm) from the paper's edge, one page, and ends the job. The print system
// is asked on another thread with a time limit, while the window keeps answering; with
// no default printer the user picks one in the system's print dialog.
void ImprimirImagen(qint16 left, qint16 top);

// Where the page goes. The program asks the print system; tests hand in a printer of
// their own (a PDF file), a failing one, or none at all. An empty function restores the
// print system.
using ProveedorImpresora = std::function<std::unique_ptr<QPrinter>()>;
void EstablecerImpresora(ProveedorImpresora nuevo);

// Texts of the print failures, for the window and for whoever checks them.
extern const QString strTituloErrorImpresion;
extern const QString strTextoSinImpresora;
extern const QString strTextoErrorImpresora;
extern const QString strTextoSinRespuesta;
extern const QString strTextoMargenFueraDeRango;
QString TextoErrorPdf(const QString& archivo);

}  // namespace modVarios
