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
    p.scale(porPixelX, porPixelY);
    lamina.Pintar(p, modLamina::Glifos::Contornos);
    p.restore();
}

QByteArray PaginaPdf(const modLamina::Lamina& lamina, double left, double top, const QString& titulo)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        pdf.setCreator(QStringLiteral("Tirobel"));
        pdf.setTitle(titulo);
        PrepararPagina(pdf);
        QPainter p;
        if (!p.begin(&pdf))
            return QByteArray();
        PintarPagina(p, lamina, left, top);
        if (!p.end())
            return QByteArray();
    }
    return memoria.data();
}

}  // namespace modVarios
