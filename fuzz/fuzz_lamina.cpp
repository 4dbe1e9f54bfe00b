// Feeds arbitrary syllable strings, and the syllables of arbitrary names, to the sheet's
// layout, its text and its painting from the outlines at any scale from 0.5 to 4, with
// and without subtitles. The layout and the text must tell the same sheet, and the
// painting must put ink only inside the boxes the layout gives the glyphs and subtitles.
// No window: the layout paints on a picture.
#include "fuzz/entradas.h"
#include "fuzz/exigir.h"
#include "platform/plataforma.h"
#include "sheet/catalogo.h"
#include "sheet/lamina.h"
#include "transcription/modSeparador.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using modLamina::GlifoColocado;
using modLamina::Lamina;

namespace {

using namespace modEntradas;

constexpr double EscalaMinima = 0.5;
constexpr double EscalaMaxima = 4;
// Antialiasing shades the device pixels an edge of an outline crosses, and no further:
// a glyph's box takes the whole device pixels it touches (measured at each of the 256
// scales the input can ask for, with every glyph at three places: no ink in the pixels
// next to those). A subtitle is text, laid out at the device's own pixel size: its
// letters can reach a device pixel past the box of its advance and the font's height
// (the A of a subtitle at 1.2549 shades the pixel left of its box).
constexpr int MargenGlifo = 0;
constexpr int MargenSubtitulo = 1;

const QChar PuntoMedio(u'\u30FB');

bool EsKanaPequeno(QChar c) { return QStringView(u"ャュョァィェォ").contains(c); }

// The words of a text, split at `entre`; none for an empty text.
QStringList Palabras(const QString& texto, QChar entre) { return texto.isEmpty() ? QStringList() : texto.split(entre); }

// The katakana and the romaji of a sheet drawn to its end read as its layout: one word
// for each line with glyphs, in order, with the kana or names of its glyphs; one kana
// group (a large kana and the small one after it) for each glyph.
void ComprobarTexto(const Lamina& l)
{
    QStringList kana;
    QStringList romaji;
    for (int linea = 0; linea < l.Lineas(); ++linea) {
        QString k;
        QString r;
        for (const GlifoColocado& g : l.Glifos()) {
            if (g.linea == linea) {
                k += modKatakana::KatakanaDe(g.silaba);
                r += g.silaba;
            }
        }
        if (!k.isEmpty()) {
            kana.append(k);
            romaji.append(r);
        }
    }
    const QString katakana = modKatakana::TextoKatakana(l.Silabas());
    EXIGIR(Palabras(katakana, PuntoMedio) == kana);
    EXIGIR(Palabras(modKatakana::TextoRomaji(l.Silabas()), QChar(u' ')) == romaji);
    EXIGIR(!katakana.startsWith(PuntoMedio) && !katakana.endsWith(PuntoMedio));
    qsizetype grupos = 0;
    for (const QChar c : katakana)
        grupos += c != PuntoMedio && !EsKanaPequeno(c) ? 1 : 0;
    EXIGIR(grupos == l.Glifos().size());
}

// Each glyph follows the one before it on its line by its advance, from the left edge,
// and the canvas is as wide as the longest line and as tall as its lines.
void ComprobarDisposicion(const Lamina& l)
{
    qint32 x = 0;
    int linea = 0;
    qint32 ancho = 0;
    for (const GlifoColocado& g : l.Glifos()) {
        EXIGIR(g.linea >= linea);
        if (g.linea != linea)
            x = 0;
        linea = g.linea;
        EXIGIR(g.x == x && g.y == linea * modLamina::AlturaLinea && g.avance > 0);
        EXIGIR(g.subtitulo.y() == g.y + modLamina::BajadaSubtitulo
               && std::abs(2 * (g.subtitulo.x() - x) - g.avance) <= 1);
        x += g.avance;
        ancho = std::max(ancho, x);
    }
    EXIGIR(l.Ancho() == ancho);
    EXIGIR(linea <= l.LineaFinal() && l.Lineas() >= 1 && l.Lineas() <= 30);
    if (l.Completa())
        EXIGIR(l.Alto() == (l.LineaFinal() + 1) * modLamina::AlturaLinea);
}

// A box in device pixels, first row and column included, last excluded.
struct Caja {
    int x0, y0, x1, y1;
};

// The device pixels a box of logical pixels touches at this scale, and a margin.
Caja ADispositivo(const QRectF& r, double escala, int margen)
{
    return {int(std::floor(r.left() * escala)) - margen, int(std::floor(r.top() * escala)) - margen,
            int(std::ceil(r.right() * escala)) + margen, int(std::ceil(r.bottom() * escala)) + margen};
}

// A run of white pixels (compared as memory: a loop here would be traced pixel by
// pixel by the coverage instrumentation).
bool Blanco(const QRgb* desde, int cuantos)
{
    static std::vector<QRgb> blancos;
    if (cuantos <= 0)
        return true;
    if (blancos.size() < size_t(cuantos))
        blancos.assign(size_t(cuantos), qRgb(255, 255, 255));
    return std::memcmp(desde, blancos.data(), sizeof(QRgb) * size_t(cuantos)) == 0;
}

// Outside the boxes of the glyphs (and of the subtitles, when the sheet has them) the
// picture is white, and every glyph puts some ink in its own box.
void ComprobarTinta(const QImage& imagen, const Lamina& l, double escala)
{
    std::vector<Caja> cajas;
    std::vector<Caja> glifos;
    const QFontMetricsF medidas(modLamina::FuenteSubtitulos());
    for (const GlifoColocado& g : l.Glifos()) {
        const QSizeF tamano = modKatakana::CargarContorno(g.silaba).tamano;
        const QPointF esquina(g.x / double(modPlataforma::TwipsPorPixel), g.y / double(modPlataforma::TwipsPorPixel));
        glifos.push_back(ADispositivo(QRectF(esquina, tamano), escala, MargenGlifo));
        cajas.push_back(glifos.back());
        if (l.Subtitulos()) {
            const QPointF centro = QPointF(g.subtitulo) / modPlataforma::TwipsPorPixel;
            const QSizeF texto(medidas.horizontalAdvance(g.silaba), medidas.height());
            cajas.push_back(ADispositivo(QRectF(centro - QPointF(texto.width(), texto.height()) / 2, texto), escala,
                                         MargenSubtitulo));
        }
    }
    for (const Caja& c : glifos) {
        bool tinta = false;
        for (int y = std::max(c.y0, 0); !tinta && y < std::min(c.y1, imagen.height()); ++y) {
            const int x0 = std::max(c.x0, 0);
            tinta = !Blanco(reinterpret_cast<const QRgb*>(imagen.constScanLine(y)) + x0,
                            std::min(c.x1, imagen.width()) - x0);
        }
        EXIGIR(tinta);
    }
    // Row by row, the runs between the boxes that cross it.
    std::sort(cajas.begin(), cajas.end(), [](const Caja& a, const Caja& b) { return a.y0 < b.y0; });
    size_t siguiente = 0;
    std::vector<Caja> cruzan;
    std::vector<std::pair<int, int>> tramos;
    for (int y = 0; y < imagen.height(); ++y) {
        while (siguiente < cajas.size() && cajas[siguiente].y0 <= y)
            cruzan.push_back(cajas[siguiente++]);
        cruzan.erase(std::remove_if(cruzan.begin(), cruzan.end(), [y](const Caja& c) { return c.y1 <= y; }),
                     cruzan.end());
        tramos.clear();
        for (const Caja& c : cruzan)
            tramos.emplace_back(c.x0, c.x1);
        std::sort(tramos.begin(), tramos.end());
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        int x = 0;
        for (const auto& [x0, x1] : tramos) {
            if (x0 > x)
                EXIGIR(Blanco(fila + x, std::min(x0, imagen.width()) - x));
            x = std::max(x, x1);
            if (x >= imagen.width())
                break;
        }
        EXIGIR(Blanco(fila + std::min(x, imagen.width()), imagen.width() - std::min(x, imagen.width())));
    }
}

}  // namespace

// Fontconfig keeps what it allocates for the first text it lays out for good.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// NOLINTNEXTLINE(readability-non-const-parameter): the signature libFuzzer calls
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    // One sheet with every glyph and its subtitle first, so that the caches it fills are
    // not taken for leaks of the first inputs.
    QString todas;
    for (const char* g : Glifos)
        todas += QLatin1String(g) + modSeparador::Separador;
    Lamina::Prever(todas, true).Imagen(2, modLamina::Glifos::Contornos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 2)
        return 0;
    const bool subtitulos = datos[0] & 1;
    const double escala = EscalaMinima + (EscalaMaxima - EscalaMinima) * datos[1] / 255.0;
    QString silabas;
    if (datos[0] & 2) {
        QString nombre = Nombre(datos + 2, tamano - 2);
        modSeparador::SepararSilabas(nombre);
        silabas = modSeparador::strSilabas;
    } else {
        silabas = Silabas(datos + 2, tamano - 2);
    }

    const Lamina l = Lamina::Prever(silabas, subtitulos);
    EXIGIR(l.Silabas() == silabas && l.Subtitulos() == subtitulos);
    EXIGIR(Lamina::Disponer(silabas, subtitulos).has_value() == l.Completa());
    ComprobarDisposicion(l);
    if (l.Completa())
        ComprobarTexto(l);

    const QImage imagen = l.Imagen(escala, modLamina::Glifos::Contornos);
    const QSize pixeles = l.Pixeles() * escala;
    EXIGIR(pixeles.isEmpty() ? imagen.isNull() : imagen.size() == pixeles);
    if (!imagen.isNull()) {
        EXIGIR(imagen.format() == QImage::Format_RGB32 && imagen.devicePixelRatio() == 1);
        ComprobarTinta(imagen, l, escala);
    }
    return 0;
}
