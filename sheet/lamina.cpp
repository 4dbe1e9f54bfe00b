#include "sheet/lamina.h"
#include "platform/aspecto.h"
#include "platform/plataforma.h"
#include "sheet/catalogo.h"
#include "transcription/modSeparador.h"

#include <QFontMetricsF>
#include <limits>

using namespace modPlataforma;

namespace modLamina {

namespace {

constexpr qint32 AlturaLinea = 1095;
constexpr qint32 BajadaSubtitulo = 800;  // from a line's top to its subtitles' centre
constexpr int BordeMedida = 2;           // each side of the box that measures a glyph

}  // namespace

QFont FuenteSubtitulos() { return Fuente(QStringLiteral("Times New Roman"), 14.25); }
QColor ColorSubtitulos() { return Color(0x008E008E); }

std::optional<Lamina> Lamina::Disponer(const QString& silabas, bool subtitulos)
{
    // The steps of the sheet drawing, with its integer widths: the top of a line is a
    // 16-bit product, so the 31st line fails as it does there.
    Lamina l;
    l.silabas = silabas;
    l.subtitulos = subtitulos;
    l.alto = AlturaLinea;
    qint32 x = 0;
    qint32 y = 0;
    quint8 linea = 0;
    qsizetype desde = 0;
    while (desde < silabas.size()) {
        const qsizetype fin = silabas.indexOf(modSeparador::Separador, desde);
        if (fin < 0)
            return std::nullopt;
        const QString silaba = silabas.mid(desde, fin - desde);
        desde = fin + 1;
        if (silaba == QLatin1String(" ")) {
            if (linea == std::numeric_limits<quint8>::max())
                return std::nullopt;
            ++linea;
            const qint32 top = qint32(linea) * AlturaLinea;
            if (top > std::numeric_limits<qint16>::max())
                return std::nullopt;
            x = 0;
            y = top;
            l.alto += AlturaLinea;
        } else if (!silaba.isEmpty()) {
            qint32 avance = 0;
            try {
                avance =
                    static_cast<qint32>(ATwips(modKatakana::CargarContorno(silaba).tamano.width() + 2 * BordeMedida));
            } catch (const modKatakana::GlifoInexistente&) {
                return std::nullopt;
            }
            if (static_cast<float>(x + avance) > l.ancho)
                l.ancho = static_cast<float>(x + avance);
            l.glifos.append({silaba, x, y, avance});
            x += avance;
        }
    }
    return l;
}

QSize Lamina::Pixeles() const { return QSize(APixeles(ancho), APixeles(alto)); }

void Lamina::Pintar(QPainter& p, modLamina::Glifos fuente) const
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(Pixeles())), Qt::white);
    const QFont letra = FuenteSubtitulos();
    const QFontMetricsF medidas(letra);
    p.setFont(letra);
    for (const GlifoColocado& g : glifos) {
        const QPointF esquina(g.x / double(TwipsPorPixel), g.y / double(TwipsPorPixel));
        switch (fuente) {
        case modLamina::Glifos::Dibujos:
            p.drawImage(esquina, modKatakana::CargarGlifo(g.silaba));
            break;
        case modLamina::Glifos::Grandes: {
            const QImage grande = modKatakana::CargarGlifoGrande(g.silaba);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(esquina, QSizeF(grande.size()) / modKatakana::EscalaGlifoGrande), grande);
            break;
        }
        case modLamina::Glifos::Contornos:
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(modKatakana::CargarContorno(g.silaba).trazo.translated(esquina), Qt::black);
            break;
        }
        if (subtitulos) {
            // Centred as the canvas writes it: half the text's width and height back from
            // the centre, then down to the baseline. The centre is in whole twips.
            const qint32 centro = g.x + g.avance / 2;
            const double cx = centro / double(TwipsPorPixel);
            const double cy = (g.y + BajadaSubtitulo) / double(TwipsPorPixel);
            p.setPen(ColorSubtitulos());
            p.drawText(
                QPointF(cx - medidas.horizontalAdvance(g.silaba) / 2, cy - medidas.height() / 2 + medidas.ascent()),
                g.silaba);
        }
    }
    p.restore();
}

QImage Lamina::Imagen(int escala, modLamina::Glifos fuente) const
{
    QImage imagen(Pixeles() * escala, QImage::Format_RGB32);
    if (imagen.isNull())
        return imagen;
    imagen.setDevicePixelRatio(escala);
    QPainter p(&imagen);
    Pintar(p, fuente);
    p.end();
    imagen.setDevicePixelRatio(1);
    return imagen;
}

}  // namespace modLamina
