#pragma once
// Printing the sheet: its page handed to the print system (its default printer, or the
// one the user picks in the system's print dialog), or, with no printer at all, saved
// as a PDF file the user names.
#include "windows/pagina.h"

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

namespace modVarios {

// The sheet of the main window as printing takes it.
HojaImpresa HojaParaImprimir();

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
