#pragma once
// Printing the sheet in view: its page handed to the print system (its default printer,
// or the one the user picks in the system's print dialog), or, with no printer at all,
// saved as a PDF file the user names.
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace modVarios {

// Prints the sheet in view at its natural size with its top-left corner at
// (left cm, top cm) from the paper's edge, one page, and ends the job; with no sheet in
// view there is nothing to print, and it only beeps. The print system is asked on
// another thread with a time limit, while the window keeps answering.
void ImprimirImagen(qint16 left, qint16 top);

// The hand-over of a document to the print system, for the sheet's page and the practice
// sheets alike: the print system asked on another thread with a time limit; with no
// printer (or no print system) `sinImpresora` runs, to offer saving the document
// instead; else `elegir` picks the queue (given the default one, empty when there is
// none; nothing when the user gave up), `documento` makes the PDF (nothing when the user
// stopped it), and it goes to that queue as one job called `titulo`, a refusal or
// silence reported on `ventana`.
struct Cola {
    std::string nombre;
    int copias = 1;
};
void ImprimirDocumento(QWidget* ventana, const QString& titulo,
                       const std::function<std::optional<Cola>(const std::string& predeterminada)>& elegir,
                       const std::function<std::optional<QByteArray>()>& documento,
                       const std::function<void()>& sinImpresora);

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
