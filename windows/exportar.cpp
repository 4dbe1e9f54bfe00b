/*
 * Saves the sheet in view as an image or document file, and puts its text on the clipboard.
 * GuardarImagen copies the sheet, lets the user choose a name and a filter, settles the format
 * from both, and has Generar build the whole file in memory before anything is written. An empty
 * byte array means failure all along that path. The clipboard functions and the save get their
 * sheet from HojaActual, so they do nothing unless a sheet with glyphs is in view.
 */
#include "windows/exportar.h"
#include "platform/guardado.h"
#include "platform/memoria.h"
#include "platform/plataforma.h"
#include "sheet/catalogo.h"
#include "windows/margenes.h"
#include "windows/pagina.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QSvgGenerator>

using namespace modPlataforma;

namespace modExportar {

const QString strTituloGuardar = QStringLiteral("Guardar imagen");
const QString strTituloErrorGuardar = QStringLiteral("Error al guardar");

QString TextoErrorGuardar(const QString& archivo)
{
    return QStringLiteral("No se ha podido guardar la imagen \"%1\".\r"
                          "Comprueba que la carpeta existe, que puedes escribir en ella y que queda sitio "
                          "en el disco.")
        .arg(QDir::toNativeSeparators(archivo));
}

const QString strTextoNombreNoEscribible =
    QStringLiteral("El nombre «%1» no se puede escribir tal cual en este sistema: se guardaría con otro nombre.\r"
                   "No se ha guardado nada; elige otro nombre.");

QString TextoNombreNoEscribible(const QString& archivo)
{
    // When the folder can be written as it stands, the trouble lies in the last part of the path,
    // so the file name alone is quoted; otherwise the message shows the whole path.
    const QFileInfo info(archivo);
    return strTextoNombreNoEscribible.arg(
        modPlataforma::NombreEscribible(info.path()) ? info.fileName() : QDir::toNativeSeparators(archivo));
}

namespace {

struct TipoArchivo {
    Formato formato;
    const char16_t* filtro;
    const char* sufijo;
};
// The order is that of the dialog's filter list, and the first row is also the default. Two rows
// share "png", so a suffix alone does not settle the format.
const TipoArchivo tipos[] = {
    {Formato::Png, u"Imagen PNG, como en la pantalla (*.png)", "png"},
    {Formato::PngImpresion, u"Imagen PNG para imprimir, con cuatro veces más resolución (*.png)", "png"},
    {Formato::Svg, u"Dibujo vectorial SVG (*.svg)", "svg"},
    {Formato::Pdf, u"Documento PDF, la página A4 que se imprime (*.pdf)", "pdf"},
};

const TipoArchivo& TipoDeFiltro(const QString& filtro)
{
    // The match is on the whole text, so the dialog has to be given these same strings, as
    // FiltrosGuardar does.
    for (const TipoArchivo& t : tipos)
        if (filtro == QStringView(t.filtro))
            return t;
    return tipos[0];
}

// The format a name asks for: its suffix, when it is one of the formats', else the filter's.
const TipoArchivo& TipoDeArchivo(const QString& archivo, const TipoArchivo& filtro)
{
    const QString sufijo = QFileInfo(archivo).suffix().toLower();
    // The chosen filter goes first because of the shared "png": "ana.PNG" under the print filter
    // keeps the print resolution, while under the SVG filter it falls to the loop and takes the
    // first PNG row, the screen one.
    if (sufijo == QLatin1String(filtro.sufijo))
        return filtro;
    for (const TipoArchivo& t : tipos)
        if (sufijo == QLatin1String(t.sufijo))
            return t;
    return filtro;
}

QString CarpetaInicial()
{
    // The system may name a pictures folder that does not exist; the home folder then takes its
    // place.
    const QString imagenes = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return modPlataforma::CarpetaDeGuardado(QFileInfo(imagenes).isDir() ? imagenes : QDir::homePath());
}

QByteArray Png(const QImage& imagen, double ppp)
{
    QImage conResolucion = imagen.convertToFormat(QImage::Format_RGB32);
    conResolucion.setDevicePixelRatio(1);
    // PNG keeps its resolution in pixels per metre, and an inch is 0.0254 m: 96 ppp gives 3779.5,
    // rounded to 3780.
    const int porMetro = qRound(ppp / 0.0254);
    conResolucion.setDotsPerMeterX(porMetro);
    conResolucion.setDotsPerMeterY(porMetro);
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    return conResolucion.save(&destino, "PNG") ? bytes : QByteArray();
}

QByteArray Svg(const modLamina::Lamina& lamina)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    svg.setSize(lamina.Pixeles());
    // With the view box equal to the size, one drawing unit is one pixel of the sheet.
    svg.setViewBox(QRect(QPoint(0, 0), lamina.Pixeles()));
    svg.setResolution(PixelesPorPulgada);  // the sheet's natural size
    svg.setTitle(QStringLiteral("Tirobel: ") + modKatakana::TextoRomaji(lamina.Silabas()));
    svg.setDescription(modKatakana::TextoKatakana(lamina.Silabas()));
    QPainter p;
    if (!p.begin(&svg))
        return QByteArray();
    lamina.Pintar(p, modLamina::Glifos::Contornos);
    // Ending the painter completes the document, so `bytes` is read only after it.
    return p.end() ? bytes : QByteArray();
}

// The page that the print window opened on this sheet prints: both margins centred.
QByteArray Pdf(const modKatakana::HojaDibujada& hoja)
{
    // GuardarImagen works out these same margins for its question about the fit; the two must stay
    // alike for the answer to hold for this page.
    const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja.lamina);
    return modVarios::PaginaPdf(hoja.lamina, centrados.izquierdo, centrados.superior,
                                modVarios::DatosDeLaHoja(hoja.nombre, hoja.lamina));
}

// A name for the file from the name on the sheet.
QString NombrePropuesto(const modLamina::Lamina& lamina)
{
    const QString romaji = modKatakana::TextoRomaji(lamina.Silabas());
    return romaji.isEmpty() ? QStringLiteral("Tirobel") : romaji;
}

}  // namespace

QStringList FiltrosGuardar()
{
    QStringList filtros;
    for (const TipoArchivo& t : tipos)
        filtros << QString::fromUtf16(t.filtro);
    return filtros;
}

const modKatakana::HojaDibujada* HojaActual()
{
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    // A sheet without glyphs counts as none. The pointer is to the record itself, so a caller that
    // lets events run has to copy it first.
    return hoja && !hoja->lamina.Glifos().isEmpty() ? hoja : nullptr;
}

// `escala` matters to Formato::Png alone: at 1.5 the image has one and a half times the pixels per
// inch, and so the same printed size. The other formats have sizes of their own.
QByteArray Generar(const modKatakana::HojaDibujada& hoja, Formato formato, qreal escala)
{
    switch (formato) {
    case Formato::Png:
        // What COPIAR AL PORTAPAPELES copies: the sheet at the screen's pixels, which
        // say how many of them make an inch, so that it prints at the sheet's own size.
        return Png(hoja.lamina.Imagen(escala, modLamina::Glifos::Pantalla), PixelesPorPulgada * escala);
    case Formato::PngImpresion:
        return Png(hoja.lamina.Imagen(EscalaImpresion, modLamina::Glifos::Grandes), PppImpresion);
    case Formato::Svg:
        return Svg(hoja.lamina);
    case Formato::Pdf:
        return Pdf(hoja);
    }
    return QByteArray();
}

void CopiarTexto()
{
    if (const modKatakana::HojaDibujada* hoja = HojaActual())
        QGuiApplication::clipboard()->setText(modKatakana::TextoKatakana(hoja->lamina.Silabas()));
}

void CopiarRomaji()
{
    if (const modKatakana::HojaDibujada* hoja = HojaActual())
        QGuiApplication::clipboard()->setText(modKatakana::TextoRomaji(hoja->lamina.Silabas()));
}

void GuardarImagen(QWidget* padre)
{
    // The sheet as it is now: the dialog lets events through, and a drawing started
    // meanwhile takes the record away.
    const modKatakana::HojaDibujada* enVista = HojaActual();
    if (!enVista)
        return;
    const modKatakana::HojaDibujada hoja = *enVista;
    QPointer<QWidget> vivo(padre);
    QFileDialog dialogo(padre, strTituloGuardar);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters(FiltrosGuardar());
    // Set by hand for the filter the dialog opens with, since the signal below comes only when the
    // user picks one.
    dialogo.setDefaultSuffix(QLatin1String(tipos[0].sufijo));
    dialogo.setDirectory(CarpetaInicial());
    dialogo.selectFile(NombrePropuesto(hoja.lamina) + QLatin1String(".png"));
    // The dialog itself gives the name in its box the suffix of a filter the user picks;
    // a name typed without one gets it when accepted.
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
        dialogo.setDefaultSuffix(QLatin1String(TipoDeFiltro(filtro).sufijo));
    });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString archivo = dialogo.selectedFiles().constFirst();
    // Recorded before the name is checked and the file written, so a refused or failed save counts
    // too.
    modPlataforma::RecordarGuardado(archivo);
    if (!modPlataforma::NombreEscribible(archivo)) {
        Aviso(vivo, strTituloErrorGuardar, TextoNombreNoEscribible(archivo));
        return;
    }
    // The format comes from here and not straight from the filter: "ana.pdf" typed under a PNG
    // filter is a PDF, and gets the question about the page as well.
    const TipoArchivo& tipo = TipoDeArchivo(archivo, TipoDeFiltro(dialogo.selectedNameFilter()));
    if (tipo.formato == Formato::Pdf) {
        // The page IMPRIMIR would print: asked first, as IMPRIMIR asks, when it may not fit.
        const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja.lamina);
        if (!modVarios::CabeEnLaPagina(&hoja.lamina, centrados.izquierdo, centrados.superior)
            && !Pregunta(vivo, QStringLiteral("Tirobel"), modVarios::strTextoNoCabe))
            return;
    }
    // The scale is read after the dialog closes, so it is that of the screen the window is on by
    // then; without a window it is 1.
    const QByteArray bytes = Generar(hoja, tipo.formato, vivo ? vivo->devicePixelRatioF() : 1);
    // An empty result stops before GuardarArchivo is called, so a failed generation does not touch
    // a file already there. Both failures give the same message.
    if (bytes.isEmpty() || !modPlataforma::GuardarArchivo(archivo, bytes))
        Aviso(vivo, strTituloErrorGuardar, TextoErrorGuardar(archivo));
}

}  // namespace modExportar
