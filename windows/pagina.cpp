/*
 * Puts a sheet on an A4 page and turns that page into a PDF document in memory. PaginaPdf prepares
 * the writer, paints through PintarPagina, which works on any painter whose device was prepared
 * the same way, and ends the painter before it reads the bytes. When a subject is given, ConAsunto
 * then finds the numbers it needs in the finished document's trailer and appends an update behind
 * it.
 */
#include "windows/pagina.h"
#include "platform/plataforma.h"
#include "sheet/catalogo.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

using namespace modPlataforma;

namespace modVarios {

void PrepararPagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageOrientation(QPageLayout::Portrait);
    dispositivo.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void PintarPagina(QPainter& p, const modLamina::Lamina& lamina, double left, double top)
{
    if (lamina.Pixeles().isEmpty())
        return;
    // Device units per centimetre, and per screen pixel of the sheet.
    const QPaintDevice* d = p.device();
    const double porCmX = d->logicalDpiX() / 2.54;
    const double porCmY = d->logicalDpiY() / 2.54;
    const double porPixelX = d->logicalDpiX() / double(PixelesPorPulgada);
    const double porPixelY = d->logicalDpiY() / double(PixelesPorPulgada);
    p.save();
    // Drawn again at the device's own resolution: the glyphs as shapes, sharp on any
    // printer, and the subtitles as text.
    p.translate(left * porCmX, top * porCmY);
    // The translation comes first, so the margins count in device units and are not scaled: at
    // 1200 dpi a margin of 2 cm moves the origin 944.9 units.
    p.scale(porPixelX, porPixelY);
    lamina.Pintar(p, modLamina::Glifos::Contornos);
    p.restore();
}

namespace {

// A text string of a PDF document: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray TextoPdf(const QString& texto)
{
    // Each UTF-16 unit becomes four digits, so "Ñ" gives <FEFF00D1>; without the padding a reader
    // would pair the digits wrongly.
    QByteArray hex = "<FEFF";
    for (const QChar c : texto)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The number after `clave` in `texto`, from `desde` on; -1 when there is none.
qint64 NumeroTras(const QByteArray& texto, const QByteArray& clave, qsizetype desde)
{
    const qsizetype i = texto.indexOf(clave, desde);
    if (i < 0)
        return -1;
    // Blanks and line ends after the key are skipped and the digits stop at the first other
    // character: "/Root 12 0 R" gives 12, the object number. No digits at all gives -1.
    qsizetype j = i + clave.size();
    while (j < texto.size() && (texto[j] == ' ' || texto[j] == '\n' || texto[j] == '\r'))
        ++j;
    qsizetype fin = j;
    while (fin < texto.size() && texto[fin] >= '0' && texto[fin] <= '9')
        ++fin;
    bool ok = false;
    const qint64 n = texto.mid(j, fin - j).toLongLong(&ok);
    return ok ? n : -1;
}

}  // namespace

DatosPdf DatosDeLaHoja(const QString& nombre, const modLamina::Lamina& lamina)
{
    const QString katakana = modKatakana::TextoKatakana(lamina.Silabas());
    const QString romaji = modKatakana::TextoRomaji(lamina.Silabas());
    // The three texts are put in by one call, so a "%2" typed inside the name is not taken for a
    // place to fill.
    return {
        QStringLiteral("%1: %2 (%3)").arg(nombre.simplified(), katakana, romaji),
        QStringLiteral("Así se escribe %1 en japonés: %2, en romaji %3").arg(nombre.simplified(), katakana, romaji)};
}

QByteArray ConAsunto(const QByteArray& pdf, const QString& titulo, const QString& asunto)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qint64 tamano = NumeroTras(pdf, "/Size", trailer);
    const qint64 raiz = NumeroTras(pdf, "/Root", trailer);
    const qint64 info = NumeroTras(pdf, "/Info", trailer);
    const qint64 tablaAnterior = NumeroTras(pdf, "startxref", trailer);
    if (trailer < 0 || tamano < 0 || raiz < 0 || info < 0 || tablaAnterior < 0)
        return pdf;
    QByteArray documento = pdf;
    if (!documento.endsWith('\n'))
        documento += '\n';
    // Taken after the line end is added, because the new table must hold the exact byte where the
    // object starts.
    const qsizetype objeto = documento.size();
    // The object takes the number of the old information dictionary and replaces it whole, which
    // is why title, creator and producer are written again.
    documento += QByteArray::number(info) + " 0 obj\n<<\n/Title " + TextoPdf(titulo) + "\n/Subject " + TextoPdf(asunto)
                 + "\n/Creator " + TextoPdf(QStringLiteral("Tirobel")) + "\n/Producer "
                 + TextoPdf(QStringLiteral("Qt ") + QLatin1String(qVersion())) + "\n>>\nendobj\n";
    const qsizetype tabla = documento.size();
    // A table entry must be exactly 20 bytes, hence the padded offset and the blank before the
    // line end. /Prev leads to the old table for the other objects, and /Size stays because no
    // number is new.
    documento += "xref\n" + QByteArray::number(info) + " 1\n" + QByteArray::number(objeto).rightJustified(10, '0')
                 + " 00000 n \ntrailer\n<<\n/Size " + QByteArray::number(tamano) + "\n/Info " + QByteArray::number(info)
                 + " 0 R\n/Root " + QByteArray::number(raiz) + " 0 R\n/Prev " + QByteArray::number(tablaAnterior)
                 + "\n>>\nstartxref\n" + QByteArray::number(tabla) + "\n%%EOF\n";
    return documento;
}

QByteArray PaginaPdf(const modLamina::Lamina& lamina, double left, double top, const DatosPdf& datos)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setCreator(QStringLiteral("Tirobel"));
        pdf.setTitle(datos.titulo);
        PrepararPagina(pdf);
        QPainter p;
        if (!p.begin(&pdf))
            return QByteArray();
        PintarPagina(p, lamina, left, top);
        if (!p.end())
            return QByteArray();
    }
    return datos.asunto.isEmpty() ? memoria.data() : ConAsunto(memoria.data(), datos.titulo, datos.asunto);
}

}  // namespace modVarios
