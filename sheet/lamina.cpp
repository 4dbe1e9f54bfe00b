#include "sheet/lamina.h"
#include "platform/apariencia.h"
#include "platform/plataforma.h"
#include "resources/recursos.h"
#include "sheet/catalogo.h"
#include "transcription/modSeparador.h"

#include <QFontMetricsF>
#include <algorithm>
#include <limits>

using namespace modPlataforma;

namespace modLamina {

QFont FuenteSubtitulos() { return Fuente(QStringLiteral("Times New Roman"), 14.25); }
QColor ColorSubtitulos() { return Color(0x008E008E); }

QFont FuenteKatakana()
{
    // The katakana stored with the program: it has every kana of the glyphs, and maps
    // the katakana middle dot as such, whatever fonts the system has.
    QFont f(modRecursos::FamiliaGuardada(QStringLiteral("KanjiStrokeOrdersKana.ttf"))
                .value_or(QStringLiteral("KanjiStrokeOrders")));
    f.setPixelSize(40);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

Lamina Lamina::Prever(const QString& silabas, bool subtitulos)
{
    // The steps of the sheet drawing, with its integer widths: the top of a line is a
    // 16-bit product, so the 31st line fails as it does there, once it is counted.
    Lamina l;
    l.silabas = silabas;
    l.subtitulos = subtitulos;
    qint32 x = 0;
    quint8 linea = 0;
    qsizetype desde = 0;
    const auto fin = [&] {
        l.xFinal = x;
        l.lineaFinal = linea;
        return l;
    };
    while (desde < silabas.size()) {
        const qsizetype separador = silabas.indexOf(modSeparador::Separador, desde);
        if (separador < 0)
            return fin();
        const QStringView silaba = QStringView(silabas).mid(desde, separador - desde);
        desde = separador + 1;
        if (silaba == u" ") {
            if (linea == std::numeric_limits<quint8>::max())
                return fin();
            ++linea;
            x = 0;
            if (qint32(linea) * AlturaLinea > std::numeric_limits<qint16>::max())
                return fin();
            l.alto += AlturaLinea;
        } else if (!silaba.isEmpty()) {
            GlifoColocado g;
            g.silaba = silaba.toString();
            try {
                g.avance = static_cast<qint32>(ATwips(modKatakana::TamanoGlifo(g.silaba).width() + 2 * BordeMedida));
            } catch (const modKatakana::GlifoInexistente&) {
                return fin();
            }
            g.x = x;
            g.y = qint32(linea) * AlturaLinea;
            g.linea = linea;
            // Its subtitle is centred on the advance: half of it in floating point, then
            // the nearest whole twip, halves to even.
            g.subtitulo = QPoint(EnteroAcotado<qint32>(static_cast<float>(g.avance) / 2 + static_cast<float>(x)),
                                 g.y + BajadaSubtitulo);
            l.ancho = std::max(l.ancho, x + g.avance);
            x += g.avance;
            l.glifos.append(g);
        }
    }
    l.completa = true;
    return fin();
}

std::optional<Lamina> Lamina::Disponer(const QString& silabas, bool subtitulos)
{
    Lamina l = Prever(silabas, subtitulos);
    if (!l.Completa())
        return std::nullopt;
    return l;
}

QSize Lamina::Pixeles() const { return QSize(APixeles(ancho), APixeles(alto)); }

namespace {

// A glyph's outline, filled, over its kana as text that cannot be seen: over the glyph's
// box and as wide as its advance, so that a word reads as one, a reader of the file
// finds it, selects it and copies it, as in a scanned document.
void PintarContorno(QPainter& p, const GlifoColocado& g, QPointF esquina, const QFont& letraKana)
{
    const modKatakana::Contorno contorno = modKatakana::CargarContorno(g.silaba);
    const QString kana = modKatakana::KatakanaDe(g.silaba);
    const QFontMetricsF medidasKana(letraKana);
    p.save();
    p.translate(esquina);
    p.scale(g.avance / double(TwipsPorPixel) / medidasKana.horizontalAdvance(kana),
            contorno.tamano.height() / medidasKana.height());
    p.setFont(letraKana);
    p.setPen(Qt::transparent);
    p.drawText(QPointF(0, medidasKana.ascent()), kana);
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(contorno.trazo.translated(esquina), Qt::black);
}

void PintarGlifo(QPainter& p, const GlifoColocado& g, modLamina::Glifos fuente, const QFont& letraKana)
{
    const QPointF esquina(g.x / double(TwipsPorPixel), g.y / double(TwipsPorPixel));
    switch (fuente) {
    case modLamina::Glifos::Dibujos:
        p.drawImage(esquina, modKatakana::CargarGlifo(g.silaba));
        break;
    case modLamina::Glifos::Pantalla:
        // As the canvas paints it: the glyph's box replaced, white ground included.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(esquina, modKatakana::CargarGlifoNitido(g.silaba, p.device()->devicePixelRatioF()));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case modLamina::Glifos::Grandes: {
        const QImage grande = modKatakana::CargarGlifoGrande(g.silaba);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(esquina, QSizeF(grande.size()) / modKatakana::EscalaGlifoGrande), grande);
        break;
    }
    case modLamina::Glifos::Contornos:
        PintarContorno(p, g, esquina, letraKana);
        break;
    }
}

}  // namespace

void Lamina::Pintar(QPainter& p, modLamina::Glifos fuente) const
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(Pixeles())), Qt::white);
    const QFont letra = FuenteSubtitulos();
    const QFontMetricsF medidas(letra);
    const QFont letraKana = FuenteKatakana();
    p.setFont(letra);
    for (const GlifoColocado& g : glifos) {
        PintarGlifo(p, g, fuente, letraKana);
        if (subtitulos) {
            // Centred as the canvas writes it: half the text's width and height back from
            // the centre, then down to the baseline.
            const double cx = g.subtitulo.x() / double(TwipsPorPixel);
            const double cy = g.subtitulo.y() / double(TwipsPorPixel);
            p.setPen(ColorSubtitulos());
            p.drawText(
                QPointF(cx - medidas.horizontalAdvance(g.silaba) / 2, cy - medidas.height() / 2 + medidas.ascent()),
                g.silaba);
        }
    }
    p.restore();
}

QImage Lamina::Imagen(qreal escala, modLamina::Glifos fuente) const
{
    QImage imagen(Pixeles() * escala, QImage::Format_RGB32);
    if (imagen.isNull())
        return imagen;
    // Rounded to whole pixels, the picture can be a pixel wider or taller than the ground
    // Pintar paints at this scale.
    imagen.fill(Qt::white);
    // A painter scales by its device's pixel ratio only from 1 up: below 1 it paints at
    // one unit a pixel, so the scale is then its own.
    imagen.setDevicePixelRatio(std::max<qreal>(escala, 1));
    QPainter p(&imagen);
    if (escala < 1)
        p.scale(escala, escala);
    Pintar(p, fuente);
    p.end();
    imagen.setDevicePixelRatio(1);
    return imagen;
}

}  // namespace modLamina
