#include "windows/pagina.h"
#include "platform/plataforma.h"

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

void PintarPagina(QPainter& p, const HojaImpresa& hoja, double left, double top)
{
    // Device units per centimetre, and per screen pixel of the sheet.
    const QPaintDevice* d = p.device();
    const double porCmX = d->logicalDpiX() / 2.54;
    const double porCmY = d->logicalDpiY() / 2.54;
    const double porPixelX = d->logicalDpiX() / double(PixelesPorPulgada);
    const double porPixelY = d->logicalDpiY() / double(PixelesPorPulgada);
    const QSizeF natural = hoja.lamina ? QSizeF(hoja.lamina->Pixeles()) : hoja.imagen.deviceIndependentSize();
    PintarHoja(p, hoja, QRectF(left * porCmX, top * porCmY, natural.width() * porPixelX, natural.height() * porPixelY));
}

void PintarHoja(QPainter& p, const HojaImpresa& hoja, const QRectF& destino)
{
    p.save();
    if (hoja.lamina && !hoja.lamina->Pixeles().isEmpty()) {
        // Drawn again at the device's own resolution: the glyphs as shapes, sharp on any
        // printer, and the subtitles as text.
        p.translate(destino.topLeft());
        p.scale(destino.width() / hoja.lamina->Pixeles().width(), destino.height() / hoja.lamina->Pixeles().height());
        hoja.lamina->Pintar(p, modLamina::Glifos::Contornos);
    } else if (!hoja.imagen.isNull()) {
        // Else the PDF engine stores a picture of many colours as JPEG.
        p.setRenderHint(QPainter::LosslessImageRendering);
        p.drawImage(destino, hoja.imagen);
    }
    p.restore();
}

QByteArray PaginaPdf(const HojaImpresa& hoja, double left, double top)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setCreator(QStringLiteral("Tirobel"));
        pdf.setTitle(QStringLiteral("Tirobel"));
        PrepararPagina(pdf);
        QPainter p;
        if (!p.begin(&pdf))
            return QByteArray();
        PintarPagina(p, hoja, left, top);
        if (!p.end())
            return QByteArray();
    }
    return memoria.data();
}

}  // namespace modVarios
