/*
 * Makes stroke-order practice sheets for names. Lista goes through a text line by line and
 * Transcribir turns each name into syllables; Disponer then lays those out, in millimetres, as a
 * heading and rows of boxes spread over pages. PintarPagina paints one such page for both the
 * preview image and the PDF, with Pintor converting millimetres to device units. Layout measures
 * text against a fixed reference, not the output device, so one Disposicion serves both. The glyph
 * fonts are cached for the run, and the splitter's global state is borrowed and put back.
 */
#include "windows/practica.h"
#include "resources/recursos.h"
#include "sheet/catalogo.h"
#include "sheet/lamina.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <cmath>

namespace modPractica {

const QString strIndicacion =
    QStringLiteral("Escribe cada trazo en el orden de su número, como en el modelo; repasa los caracteres grises y "
                   "después escríbelos tú en las casillas vacías.");
const QString strRotuloNombre = QStringLiteral("El nombre entero: repásalo y después escríbelo debajo.");

QString TextoPagina(qsizetype n, qsizetype de) { return QStringLiteral("página %1 de %2").arg(n).arg(de); }

namespace {

// A point is 1/72 inch, so 18 points are 6.35 mm.
constexpr double MmPorPunto = 25.4 / 72;
constexpr double PuntosNombre = 18;
constexpr double PuntosRomaji = 12;
constexpr double PuntosTexto = 9;
constexpr double PuntosFilaRomaji = 10;
constexpr double AnchoUtil = AnchoPagina - 2 * MargenLateral;
// A glyph's picture is this many pixels tall; the heading draws it AltoKatakanaCabecera high.
constexpr double PixelesGlifo = 40;
constexpr double AnchoPunto = 20;  // pixels of the middle dot between words
constexpr int ResolucionMedida = 1200;

// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
const QString Blanco = QStringLiteral(" ");
const QColor Gris(0xB8, 0xB8, 0xB8);
const QColor GrisCruz(0x90, 0x90, 0x90);

// Everything is measured as it is painted on a PDF page, whatever screen there is.
const QImage& Referencia()
{
    static const QImage referencia = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // Images hold their resolution in dots per metre: 1200 per inch is 47244 after rounding.
        const int porMetro = qRound(ResolucionMedida / 0.0254);
        i.setDotsPerMeterX(porMetro);
        i.setDotsPerMeterY(porMetro);
        return i;
    }();
    return referencia;
}

// Every Latin text of the sheets is in one font, DejaVu Sans as stored with the program:
// one font fewer to embed than with a bold face beside it.
QFont Letra(double puntos)
{
    QFont f(
        modRecursos::FamiliaGuardada(QStringLiteral("DejaVuSansTirobel.ttf")).value_or(QStringLiteral("DejaVu Sans")));
    // The size is in points, so the device's resolution decides the pixels. Without hinting,
    // widths grow evenly with size and lines broken at the reference resolution still fit
    // elsewhere; without merging, no other font is brought in for a missing character.
    f.setPointSizeF(puntos);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Metrics of a font in millimetres.
struct Medidas {
    explicit Medidas(const QFont& f) : m(f, &Referencia()) { }
    double Ancho(const QString& texto) const { return m.horizontalAdvance(texto) * Escala(); }
    double Ascenso() const { return m.ascent() * Escala(); }
    double Alto() const { return m.lineSpacing() * Escala(); }
    double Versalita() const { return m.capHeight() * Escala(); }
    QString Cortado(const QString& texto, double ancho) const
    {
        // The width goes back from millimetres to reference dots, the unit the metrics work in:
        // 12.7 mm are 600 dots.
        return m.elidedText(texto, Qt::ElideRight, ancho / Escala());
    }
    static double Escala() { return 25.4 / ResolucionMedida; }
    QFontMetricsF m;
};

// The text's lines within `ancho`, broken at blanks, and inside a word too long for one.
QStringList Partir(const QString& texto, const Medidas& medidas, double ancho)
{
    QStringList lineas;
    QString linea;
    // Runs of blanks count as one, and a text of blanks only gives no lines.
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
        const QString junto = linea.isEmpty() ? palabra : linea + Blanco + palabra;
        if (medidas.Ancho(junto) <= ancho) {
            linea = junto;
            continue;
        }
        if (!linea.isEmpty())
            lineas << linea;
        linea.clear();
        // The word starts a line of its own and is added character by character. One that fits
        // comes through whole; a longer one is cut where it overflows, and its tail stays in
        // `linea` for the next word to join. A line takes at least one character, however narrow
        // the width, so the loop always advances.
        for (const QChar c : palabra) {
            if (!linea.isEmpty() && medidas.Ancho(linea + c) > ancho) {
                lineas << linea;
                linea.clear();
            }
            linea += c;
        }
    }
    if (!linea.isEmpty())
        lineas << linea;
    return lineas;
}

// `y` comes in as the top of the block and goes out as the top of whatever follows; an empty text
// leaves it unchanged. The stored position is the baseline, which is what drawText takes.
QList<LineaTexto> Lineas(const QString& texto, const QFont& letra, double& y)
{
    const Medidas medidas(letra);
    QList<LineaTexto> lineas;
    for (const QString& l : Partir(texto, medidas, AnchoUtil)) {
        lineas.append({l, y + medidas.Ascenso()});
        y += medidas.Alto();
    }
    return lineas;
}

// The words of a syllable string, each as its glyphs' names.
QList<QStringList> Palabras(const QString& silabas)
{
    // Starts with one empty word so that last() is always valid. A blank opens a new word only
    // after a filled one, so leading or repeated blanks leave no empty words, and the check at the
    // end removes the one a trailing blank opens.
    QList<QStringList> palabras{{}};
    for (const QStringView s : QStringView(silabas).split(modSeparador::Separador)) {
        if (s == Blanco) {
            if (!palabras.last().isEmpty())
                palabras.append(QStringList());
        } else if (!modKatakana::KatakanaDe(s).isEmpty()) {
            palabras.last() << s.toString();
        }
    }
    if (palabras.last().isEmpty())
        palabras.removeLast();
    return palabras;
}

// Width in millimetres at heading height: an outline 40 pixels wide comes out as wide as the
// heading is tall. A glyph that does not exist takes no room.
double AnchoGlifo(const QString& silaba)
{
    try {
        return modKatakana::CargarContorno(silaba).tamano.width() / PixelesGlifo * AltoKatakanaCabecera;
    } catch (const modKatakana::GlifoInexistente&) {
        return 0;
    }
}

double AnchoPalabra(const QStringList& palabra)
{
    double ancho = 0;
    for (const QString& s : palabra)
        ancho += AnchoGlifo(s);
    return ancho;
}

// Fills lines greedily with whole words, counting the dot between two of them. `ancho` is the
// width used on the last line; the heights are given out at the end, once the lines are known.
QList<LineaKatakana> LineasKatakana(const QList<QStringList>& palabras, double& y)
{
    const double punto = AnchoPunto / PixelesGlifo * AltoKatakanaCabecera;
    QList<LineaKatakana> lineas;
    double ancho = 0;
    for (const QStringList& palabra : palabras) {
        const double propio = AnchoPalabra(palabra);
        if (!lineas.isEmpty() && ancho + punto + propio <= AnchoUtil) {
            lineas.last().silabas << Blanco << palabra;
            ancho += punto + propio;
            continue;
        }
        if (!lineas.isEmpty())
            lineas.last().silabas << Blanco;  // the dot ends the line, the next word begins the next
        // A word wider than the line is shrunk to fit: at twice the useful width its scale is 0.5.
        // Its unshrunk width stays in `ancho`, so no other word can join it and be shrunk too.
        lineas.append({palabra, 0, propio > AnchoUtil ? AnchoUtil / propio : 1});
        ancho = propio;
    }
    for (LineaKatakana& l : lineas) {
        l.arriba = y;
        y += AltoKatakanaCabecera + 2;
    }
    return lineas;
}

// The order of the calls is the layout: each block starts at the `y` the one before it left. The
// final value, `fin`, is where the first page's rows begin.
Cabecera Encabezar(const Nombre& nombre)
{
    Cabecera c;
    double y = MargenSuperior;
    c.nombre = Lineas(NombreVisible(nombre.nombre), Letra(PuntosNombre), y);
    y += 2;
    c.katakana = LineasKatakana(Palabras(nombre.silabas), y);
    c.romaji = Lineas(modKatakana::TextoRomaji(nombre.silabas), Letra(PuntosRomaji), y);
    y += 1.5;
    c.indicacion = Lineas(strIndicacion, Letra(PuntosTexto), y);
    c.fin = y + 3;
    return c;
}

// Tells which kana Pintor::Kana draws at the reduced em; other characters fill the whole box.
bool EsPequena(QChar kana)
{
    switch (kana.unicode()) {
    case u'ァ':
    case u'ィ':
    case u'ゥ':
    case u'ェ':
    case u'ォ':
    case u'ッ':
    case u'ャ':
    case u'ュ':
    case u'ョ':
    case u'ヮ':
    case u'ヵ':
    case u'ヶ':
        return true;
    default:
        return false;
    }
}

// The rows of the whole name: its kana in boxes, one empty box between words, a word
// that fits in a row never broken across two.
QList<QStringList> FilasDelNombre(const QList<QStringList>& palabras)
{
    QList<QStringList> filas;
    for (const QStringList& palabra : palabras) {
        QStringList kana;
        for (const QString& s : palabra) {
            // A syllable can be written with more than one kana, and each gets its own box.
            const QString deLaSilaba = modKatakana::KatakanaDe(s);
            for (const QChar c : deLaSilaba)
                kana << QString(c);
        }
        // The 1 is the empty box between words, held as an empty string: 3 kana in the row and 4
        // to add need 8 boxes.
        if (!filas.isEmpty() && filas.last().size() + 1 + kana.size() <= CasillasPorFila) {
            filas.last() << QString() << kana;
            continue;
        }
        // A word longer than a row is cut into full rows, and the next word may still join its
        // last piece if there is room.
        for (qsizetype desde = 0; desde < kana.size(); desde += CasillasPorFila)
            filas.append(kana.mid(desde, CasillasPorFila));
    }
    return filas;
}

// Lays rows on pages: each page from its top (the first below the heading), never a row
// split, a heading row kept with the row after it.
class Paginador {
public:
    // There is a page from the start, so paginas.last() is valid in every call.
    explicit Paginador(double inicio) : y(inicio) { paginas.append(Pagina()); }

    void Poner(Fila fila, double conSiguiente = 0)
    {
        const double alto = fila.tipo == Fila::Tipo::Rotulo ? AltoRotulo : LadoCasilla;
        // `conSiguiente` is room wanted below the row without being used up; it moves a label to
        // the next page together with its row. A page without rows takes the row whatever its
        // height, so a tall heading does not leave a page with no rows behind it.
        if (y + alto + conSiguiente > FinFilas && !paginas.last().filas.isEmpty()) {
            paginas.append(Pagina());
            y = MargenSuperior;
        }
        fila.arriba = y;
        paginas.last().filas.append(fila);
        // No gap is added after a label, so the row after it needs exactly the room that was
        // reserved.
        y += alto + (fila.tipo == Fila::Tipo::Rotulo ? 0 : Separacion);
    }

    QList<Pagina> paginas;

private:
    double y;
};

// Device units per millimetre.
double PorMm(const QPainter& p) { return p.device()->logicalDpiX() / 25.4; }

// The stroke-order font's glyphs at an em of `pixeles` device units, kept for the few
// sizes last asked for (the PDF writer's, the preview's zoom).
QRawFont Glifos(double pixeles)
{
    static QHash<qint64, QRawFont> fuentes;
    // Sizes are told apart to 1/64 of a unit: 100 and 100.004 both give 6400 and share a font, so
    // tiny rounding differences do not fill the cache.
    const qint64 clave = qRound64(pixeles * 64);
    auto f = fuentes.find(clave);
    if (f == fuentes.end()) {
        // Emptying the whole table is enough, since callers hold their own shared copies of the
        // fonts they got.
        if (fuentes.size() >= 16)
            fuentes.clear();
        const std::optional<QFont> letra = FuenteOrden(LadoCasilla);
        // Without the stored font an invalid QRawFont is kept and returned, which Pintor::Valido
        // reports.
        QRawFont raw = letra ? QRawFont::fromFont(*letra) : QRawFont();
        if (raw.isValid())
            raw.setPixelSize(pixeles);
        f = fuentes.insert(clave, raw);
    }
    return *f;
}

// A page painted in a few calls: every cross of its boxes in one, every border in
// another, and the kana, without the text engine, in one run for each size and colour.
class Pintor {
public:
    explicit Pintor(QPainter& p)
        : p(p), k(PorMm(p)), grande(Glifos(LadoCasilla * k)), pequena(Glifos(LadoCasilla * EscalaPequena * k))
    { }

    bool Valido() const { return grande.isValid() && pequena.isValid(); }

    QPointF P(double x, double y) const { return {x * k, y * k}; }

    void Texto(const QFont& letra, const QColor& color, double x, double base, const QString& texto)
    {
        p.setFont(letra);
        p.setPen(color);
        p.drawText(P(x, base), texto);
    }

    // Only collects lines and rectangles; nothing reaches the page until Cruces and Bordes are
    // called.
    void Casilla(double x, double y)
    {
        const double medio = LadoCasilla / 2;
        cruces << QLineF(P(x + medio, y), P(x + medio, y + LadoCasilla))
               << QLineF(P(x, y + medio), P(x + LadoCasilla, y + medio));
        bordes << QRectF(P(x, y), P(x + LadoCasilla, y + LadoCasilla));
    }

    // A kana in the box at (x, y): its em square the box, or a small kana's shrunk
    // towards the box's bottom-left corner.
    void Kana(QChar kana, bool gris, double x, double y)
    {
        const bool chica = EsPequena(kana);
        const double em = LadoCasilla * (chica ? EscalaPequena : 1);
        // The small em square rests on the bottom of the box; at full size this is simply `y`.
        const double arriba = y + LadoCasilla - em;
        // The index adds 2 for small and 1 for grey, so small grey is 3. KanaPuestos reads it back
        // the same way and the two must agree.
        Tirada& t = tiradas[(chica ? 2 : 0) + (gris ? 1 : 0)];
        const QList<quint32> glifo = (chica ? pequena : grande).glyphIndexesForString(QString(kana));
        if (glifo.size() != 1)
            return;
        t.glifos << glifo.first();
        // Glyph positions are baseline origins, so the em square's top is moved down by the ascent
        // share that ArribaDelEm gives.
        t.posiciones << P(x, arriba + ArribaDelEm() * em);
    }

    void Cruces()
    {
        QPen cruz(GrisCruz, GrosorCruz * k, Qt::CustomDashLine, Qt::FlatCap);
        // Dash lengths are counted in pen widths, hence the divisions: a 1 mm dash with a 0.2 mm
        // pen would be 5. Flat caps keep the dashes from growing into the gaps.
        cruz.setDashPattern({TrazoCruz / GrosorCruz, TrazoCruz / GrosorCruz});
        p.setPen(cruz);
        p.drawLines(cruces);
    }

    void KanaPuestos()
    {
        for (int i = 0; i < 4; ++i) {
            if (tiradas[i].glifos.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(i < 2 ? grande : pequena);
            run.setGlyphIndexes(tiradas[i].glifos);
            run.setPositions(tiradas[i].posiciones);
            p.setPen(i % 2 ? Gris : QColor(Qt::black));
            // The positions are already places on the page, so the run is drawn from the origin.
            p.drawGlyphRun(QPointF(0, 0), run);
        }
    }

    void Bordes()
    {
        p.setPen(QPen(Qt::black, GrosorBorde * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // drawRects also fills with the current brush, which would cover the crosses and kana
        // painted before.
        p.setBrush(Qt::NoBrush);
        p.drawRects(bordes);
    }

    QPainter& p;
    // Must stay declared ahead of the two fonts: members are initialised in the order of
    // declaration, and the fonts' sizes are computed from it.
    const double k;

private:
    struct Tirada {
        QList<quint32> glifos;
        QList<QPointF> posiciones;
    };
    QRawFont grande;
    QRawFont pequena;
    Tirada tiradas[4];  // large black, large grey, small black, small grey
    QList<QLineF> cruces;
    QList<QRectF> bordes;
};

void PintarCabecera(Pintor& d, const Cabecera& c)
{
    const QFont letraNombre = Letra(PuntosNombre);
    for (const LineaTexto& l : c.nombre)
        d.Texto(letraNombre, Qt::black, MargenLateral, l.base, l.texto);
    // The glyphs as the sheet draws them, and their katakana as text, unseen, over each.
    const double porPixel = AltoKatakanaCabecera / PixelesGlifo;
    // Dereferenced below without a check: PintarPagina has already refused to paint when this font
    // is missing.
    const std::optional<QFont> invisible = FuenteOrden(AltoKatakanaCabecera);
    for (const LineaKatakana& l : c.katakana) {
        double x = MargenLateral;
        for (const QString& s : l.silabas) {
            const bool punto = s == Blanco;
            const double ancho = (punto ? AnchoPunto * porPixel : AnchoGlifo(s)) * l.escala;
            d.p.save();
            if (punto) {
                const double r = 0.7 * l.escala;
                d.p.setPen(Qt::NoPen);
                d.p.setBrush(Qt::black);
                d.p.drawEllipse(d.P(x + ancho / 2, l.arriba + AltoKatakanaCabecera / 2), r * d.k, r * d.k);
            } else {
                d.p.translate(d.P(x, l.arriba));
                // Takes outline pixels to millimetres, applies the line's shrinking and goes on to
                // device units. It comes after the translation so the position itself is not
                // scaled.
                d.p.scale(porPixel * l.escala * d.k, porPixel * l.escala * d.k);
                d.p.setRenderHint(QPainter::Antialiasing);
                d.p.fillPath(modKatakana::CargarContorno(s).trazo, Qt::black);
            }
            d.p.restore();
            const QString texto = punto ? QStringLiteral("・") : modKatakana::KatakanaDe(s);
            d.p.save();
            d.p.translate(d.P(x, l.arriba + ArribaDelEm() * AltoKatakanaCabecera));
            // Stretches the text to the width of its outline, taking each character as one em
            // wide: two characters of 10 mm over a 15 mm glyph are scaled by 0.75. The text is
            // never empty, because Palabras drops syllables without katakana.
            d.p.scale(ancho / (AltoKatakanaCabecera * double(texto.size())), 1);
            d.p.setFont(*invisible);
            // With alpha 0 the text is there but leaves no mark over the outline.
            d.p.setPen(QColor(0, 0, 0, 0));
            d.p.drawText(QPointF(0, 0), texto);
            d.p.restore();
            x += ancho;
        }
    }
    const QFont letraRomaji = Letra(PuntosRomaji);
    for (const LineaTexto& l : c.romaji)
        d.Texto(letraRomaji, Qt::black, MargenLateral, l.base, l.texto);
    const QFont letraTexto = Letra(PuntosTexto);
    for (const LineaTexto& l : c.indicacion)
        d.Texto(letraTexto, Qt::black, MargenLateral, l.base, l.texto);
}

// Writes the label and the romaji at once, but the kana are only queued in `d` until KanaPuestos.
// A writing row needs nothing here, since its boxes are collected by PintarPagina.
void PintarFila(Pintor& d, const Fila& f)
{
    if (f.tipo == Fila::Tipo::Rotulo) {
        const QFont letra = Letra(PuntosTexto);
        d.Texto(letra, Qt::black, MargenLateral, f.arriba + Medidas(letra).Ascenso(), strRotuloNombre);
        return;
    }
    if (f.tipo == Fila::Tipo::Kana && !f.kana.isEmpty() && !f.kana.first().isEmpty()) {
        const QChar kana = f.kana.first().at(0);
        // Box 0 holds the black model and the next CopiasGrises boxes the grey copies; the rest
        // stay empty for writing.
        for (int i = 0; i <= CopiasGrises; ++i)
            d.Kana(kana, i > 0, IzquierdaCasilla(i), f.arriba);
        if (!f.romaji.isEmpty()) {
            const QFont letra = Letra(PuntosFilaRomaji);
            // Half the capital height below the middle of the box centres the capitals on it.
            d.Texto(letra, Qt::black, MargenLateral, f.arriba + LadoCasilla / 2 + Medidas(letra).Versalita() / 2,
                    f.romaji);
        }
    } else if (f.tipo == Fila::Tipo::Repaso) {
        for (int i = 0; i < f.kana.size() && i < CasillasPorFila; ++i)
            if (!f.kana[i].isEmpty())
                d.Kana(f.kana[i].at(0), true, IzquierdaCasilla(i), f.arriba);
    }
}

void PintarPie(Pintor& d, const Nombre& nombre, qsizetype pagina, qsizetype paginas)
{
    const QFont letra = Letra(PuntosTexto);
    const Medidas medidas(letra);
    const QString numero = TextoPagina(pagina + 1, paginas);
    const double anchoNumero = medidas.Ancho(numero);
    d.Texto(letra, Qt::black, AnchoPagina - MargenLateral - anchoNumero, BasePie, numero);
    // The name gives way to the page number: it is cut with an ellipsis so that at least 5 mm
    // remain between them.
    d.Texto(letra, Qt::black, MargenLateral, BasePie,
            medidas.Cortado(NombreVisible(nombre.nombre), AnchoUtil - anchoNumero - 5));
}

bool Pintar(QPagedPaintDevice& dispositivo, const QList<Nombre>& nombres, const Progreso& progreso)
{
    // Done before begin, so that the first page already has this size.
    PrepararPagina(dispositivo);
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    bool primera = true;
    for (qsizetype n = 0; n < nombres.size(); ++n) {
        const std::optional<Disposicion> d = Disponer(nombres[n]);
        for (qsizetype k = 0; d && k < d->paginas.size(); ++k) {
            // begin has already opened the first page, so a new one is asked for before each later
            // page, across names as well as within one.
            if (!primera && !dispositivo.newPage())
                return false;
            primera = false;
            if (!PintarPagina(p, nombres[n], *d, k))
                return false;
        }
        // A name that gives no pages still counts as done. A false answer stops the whole
        // document.
        if (progreso && !progreso(n + 1))
            return false;
    }
    return p.end();
}

}  // namespace

// Cuts only plain blanks at the ends; tabs and other white space stay, and blanks inside are kept.
// A name of blanks only gives an empty string.
QString NombreVisible(const QString& nombre)
{
    qsizetype inicio = 0;
    qsizetype fin = nombre.size();
    while (inicio < fin && nombre.at(inicio) == u' ')
        ++inicio;
    while (fin > inicio && nombre.at(fin - 1) == u' ')
        --fin;
    return nombre.mid(inicio, fin - inicio);
}

std::optional<QFont> FuenteOrden(double milimetros)
{
    const std::optional<QString> familia = modRecursos::FamiliaGuardada(QStringLiteral("KanjiStrokeOrdersKana.ttf"));
    if (!familia)
        return std::nullopt;
    QFont f(*familia);
    // Makes the em `milimetros` tall: 10 mm are 28.35 points.
    f.setPointSizeF(milimetros / MmPorPunto);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

double ArribaDelEm()
{
    // The font centres its middle dot on the em square.
    static const double arriba = [] {
        const std::optional<QFont> f = FuenteOrden(100);
        if (!f)
            return 0.85;
        const QRawFont raw = QRawFont::fromFont(*f);
        const QList<quint32> punto = raw.glyphIndexesForString(QStringLiteral("・"));
        const double em = raw.pixelSize();
        if (punto.size() != 1 || em <= 0)
            return 0.85;
        return 0.5 - raw.pathForGlyph(punto.first()).boundingRect().center().y() / em;
    }();
    return arriba;
}

// Gives one row for each kana, then the label, the rows of the whole name to trace over, and as
// many empty rows to write it in. There is no layout when no syllable has katakana.
std::optional<Disposicion> Disponer(const Nombre& nombre)
{
    const QList<QStringList> palabras = Palabras(nombre.silabas);
    if (palabras.isEmpty())
        return std::nullopt;
    Disposicion d;
    d.cabecera = Encabezar(nombre);
    Paginador paginador(d.cabecera.fin);
    for (const QStringList& palabra : palabras)
        for (const QString& s : palabra) {
            const QString kana = modKatakana::KatakanaDe(s);
            for (qsizetype i = 0; i < kana.size(); ++i) {
                Fila f;
                // Only the first kana of a syllable carries its romaji; the rows of the others
                // leave that place empty.
                f.romaji = i == 0 ? s : QString();
                f.kana = QStringList{QString(kana.at(i))};
                paginador.Poner(f);
            }
        }
    const QList<QStringList> filas = FilasDelNombre(palabras);
    Fila rotulo;
    rotulo.tipo = Fila::Tipo::Rotulo;
    // Reserves the height of the first tracing row, so the label is not left alone at the foot of
    // a page.
    paginador.Poner(rotulo, LadoCasilla);
    for (const QStringList& kana : filas) {
        Fila f;
        f.tipo = Fila::Tipo::Repaso;
        f.kana = kana;
        paginador.Poner(f);
    }
    for (qsizetype i = 0; i < filas.size(); ++i) {
        Fila f;
        f.tipo = Fila::Tipo::Escritura;
        paginador.Poner(f);
    }
    d.paginas = paginador.paginas;
    return d;
}

void PrepararPagina(QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageOrientation(QPageLayout::Portrait);
    dispositivo.setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Paints from back to front: white ground, crosses, heading and texts, kana, borders, foot. The
// kana cover the crosses, and the borders stay whole where a stroke touches them. It returns
// false, with the painter's state restored, for a page out of range or a font that cannot be used.
bool PintarPagina(QPainter& p, const Nombre& nombre, const Disposicion& disposicion, qsizetype pagina)
{
    if (pagina < 0 || pagina >= disposicion.paginas.size() || !FuenteOrden(LadoCasilla))
        return false;
    p.save();
    Pintor d(p);
    if (!d.Valido()) {
        p.restore();
        return false;
    }
    p.fillRect(QRectF(d.P(0, 0), d.P(AnchoPagina, AltoPagina)), Qt::white);
    const QList<Fila>& filas = disposicion.paginas[pagina].filas;
    for (const Fila& f : filas)
        if (f.tipo != Fila::Tipo::Rotulo)
            for (int i = 0; i < CasillasPorFila; ++i)
                d.Casilla(IzquierdaCasilla(i), f.arriba);
    d.Cruces();
    if (pagina == 0)
        PintarCabecera(d, disposicion.cabecera);
    for (const Fila& f : filas)
        PintarFila(d, f);
    d.KanaPuestos();
    d.Bordes();
    PintarPie(d, nombre, pagina, disposicion.paginas.size());
    p.restore();
    return true;
}

QImage ImagenPagina(const Nombre& nombre, const Disposicion& disposicion, qsizetype pagina, double pixelesPorMm,
                    qreal proporcion)
{
    // Real pixels per millimetre: 4 at a ratio of 2 are 8, so a 210 mm page is 1680 pixels wide.
    const double porMm = pixelesPorMm * proporcion;
    QImage imagen(qRound(AnchoPagina * porMm), qRound(AltoPagina * porMm), QImage::Format_RGB32);
    if (imagen.isNull())
        return imagen;
    // Pintor reads its scale from the device's resolution, so the image must state it before the
    // painter is opened.
    const int porMetro = qRound(porMm * 1000);
    imagen.setDotsPerMeterX(porMetro);
    imagen.setDotsPerMeterY(porMetro);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool pintada = PintarPagina(p, nombre, disposicion, pagina);
    p.end();
    if (!pintada)
        return QImage();
    // Set only after painting; set earlier, the painter would apply the ratio again on top of a
    // scale that already includes it.
    imagen.setDevicePixelRatio(proporcion);
    return imagen;
}

// Writes to `destino` as it goes, so after a false result it may already hold part of a document.
bool EscribirPdf(QIODevice& destino, const QList<Nombre>& nombres, const QString& titulo, const Progreso& progreso)
{
    QPdfWriter pdf(&destino);
    pdf.setCreator(QStringLiteral("Tirobel"));
    pdf.setTitle(titulo);
    return Pintar(pdf, nombres, progreso);
}

QByteArray Pdf(const QList<Nombre>& nombres, const QString& titulo, const Progreso& progreso)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    if (!EscribirPdf(memoria, nombres, titulo, progreso))
        return QByteArray();
    return memoria.data();
}

QString Titulo(const QList<Nombre>& nombres)
{
    if (nombres.size() == 1)
        return NombreVisible(nombres.first().nombre);
    return QStringLiteral("Hojas de práctica de %1 nombres").arg(nombres.size());
}

Transcripcion Transcribir(const QString& nombre)
{
    // Length and characters are checked before the splitter is touched, so a name refused here
    // leaves its state alone.
    if (nombre.size() > LargoMaximo)
        return {QString(), Rechazo::Largo};
    if (!modVarios::ValidarNombre(nombre))
        return {QString(), Rechazo::Caracteres};
    // The splitter keeps its last call for the main window: it gets it back.
    const QString nombreAntes = modSeparador::strNombre;
    const QString silabasAntes = modSeparador::strSilabas;
    const QString grupoAntes = modSeparador::strGrupo;
    const quint8 posAntes = modSeparador::bytPos;
    QString copia = nombre;
    modSeparador::SepararSilabas(copia);
    // The syllables are copied out before the old values go back over them.
    Transcripcion t{modSeparador::strSilabas, Rechazo::Ninguno};
    modSeparador::strNombre = nombreAntes;
    modSeparador::strSilabas = silabasAntes;
    modSeparador::strGrupo = grupoAntes;
    modSeparador::bytPos = posAntes;
    // The sheet is laid out only to learn whether it can be drawn and has glyphs; it is then
    // dropped and the syllables are returned.
    const std::optional<modLamina::Lamina> lamina = modLamina::Lamina::Disponer(t.silabas, true);
    if (!lamina)
        return {QString(), Rechazo::Dibujo};
    if (lamina->Glifos().isEmpty())
        return {QString(), Rechazo::SinKatakana};
    return t;
}

Lista::Lista(const QString& texto) : lineas(texto.split(u'\n')) { }

// Handles up to `cuantas` lines, blank ones included, and tells whether any are left, so a caller
// can work in portions: 100 lines in portions of 40 give true, true, false.
bool Lista::Avanzar(qsizetype cuantas)
{
    for (; cuantas > 0 && hechas < lineas.size(); --cuantas) {
        QString linea = lineas[hechas++];
        // Lines ending in CR LF keep the CR after the split at LF.
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        if (NombreVisible(linea).isEmpty())
            continue;  // the name box's TRANSCRIBIR stays disabled for blanks
        const Transcripcion t = Transcribir(linea);
        if (t.rechazo == Rechazo::Ninguno)
            nombres.append({linea, t.silabas});
        else
            rechazadas.append({hechas, linea, t.rechazo});
    }
    return hechas < lineas.size();
}

}  // namespace modPractica
