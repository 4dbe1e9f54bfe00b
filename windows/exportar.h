#pragma once
// The drawn sheet beyond its picture: its name as text on the clipboard, and the sheet
// saved as a file (PNG as on screen or at print quality, SVG, or the printed A4 page as
// PDF), written whole or not at all.
#include "platform/plataforma.h"
#include "sheet/modKatakana.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace modExportar {

// The sheet the menu's commands work on: the sheet in view, when it has glyphs.
const modKatakana::HojaDibujada* HojaActual();

enum class Formato {
    Png,           // the sheet as on screen: the clipboard's picture
    PngImpresion,  // the same layout at four times the pixels
    Svg,           // glyphs as outlines, subtitles as text
    Pdf,           // the A4 page that printing gives, the sheet centred
};
// Pixels per inch of the print-quality picture, and its pixels to one of the sheet.
constexpr int EscalaImpresion = 4;
constexpr int PppImpresion = EscalaImpresion * modPlataforma::PixelesPorPulgada;

// The bytes of the file, for a screen of `escala` device pixels to a pixel. Files are
// written with modPlataforma::GuardarArchivo: whole, or not at all.
QByteArray Generar(const modKatakana::HojaDibujada& hoja, Formato formato, qreal escala = 1);

// The commands of the sheet's context menu; each does nothing without a sheet.
void CopiarTexto();                  // the katakana, words separated by ・
void CopiarRomaji();                 // the romaji, words separated by a blank
void GuardarImagen(QWidget* padre);  // asks where and in which format, then writes it

// The save dialog's title and name filters, in the order offered, and the failure's texts.
extern const QString strTituloGuardar;
QStringList FiltrosGuardar();
extern const QString strTituloErrorGuardar;
QString TextoErrorGuardar(const QString& archivo);
// A name that the file system would get under other bytes (see
// modPlataforma::NombreEscribible), for every way the program saves a file: the text,
// with %1 for the name, and the text naming `archivo` (its name, or its whole path when
// a folder's name is at fault).
extern const QString strTextoNombreNoEscribible;
QString TextoNombreNoEscribible(const QString& archivo);

}  // namespace modExportar
