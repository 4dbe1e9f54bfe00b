// The practice sheets as the program writes them, read back from the PDF document with
// poppler's tools: the pages and their size, the fonts and the absence of pictures, the
// text layer and where its words lie, and the pages drawn at 300 dpi and measured: each
// row in order, each model box against the stroke-order font of the system drawn alone,
// the grey copies, the boxes, their grid, the margins and the feet.
#include "sheet/catalogo.h"
#include "tests/common/pdf.h"
#include "transcription/modSeparador.h"
#include "windows/practica.h"

#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

using namespace modPractica;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts, read from this file only)
const QString strFuenteSistema =
    QStringLiteral("/usr/share/fonts/truetype/kanjistrokeorders/KanjiStrokeOrders_v4.003.ttf");
// Four lines, seven words, eight pages: the name box's 99 characters, and none refused.
const QString strNombreLargo = QStringLiteral(
    "Pilar Ramona Garcia Lopez Marina Fernandez Tomas Juan Carlos Guillermo Constantino Llorente Martore");

constexpr int Ppp = 300;
constexpr double PxPorMm = Ppp / 25.4;
constexpr double MmPorPt = 25.4 / 72;
constexpr int UmbralGris = (0xB8 + 255) / 2;  // between the grey copies and the paper

bool EsKatakana(QChar c) { return c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF; }

// A word of the text layer, its box in millimetres from the page's top-left corner.
struct Palabra {
    QString texto;
    QRectF caja;
};

// Every page's words, as pdftotext places them.
QList<QList<Palabra>> Palabras(const QString& pdf)
{
    QList<QList<Palabra>> paginas;
    QXmlStreamReader xml(Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            paginas.append(QList<Palabra>());
        } else if (xml.name() == QLatin1String("word") && !paginas.isEmpty()) {
            const auto a = xml.attributes();
            const QPointF arriba(a.value("xMin").toDouble() * MmPorPt, a.value("yMin").toDouble() * MmPorPt);
            const QPointF abajo(a.value("xMax").toDouble() * MmPorPt, a.value("yMax").toDouble() * MmPorPt);
            paginas.last().append({xml.readElementText(), QRectF(arriba, abajo)});
        }
    }
    return paginas;
}

QImage PaginaEnGris(const QString& pdf, int n, const QString& carpeta)
{
    const QString prefijo = QDir(carpeta).filePath(QStringLiteral("pagina%1").arg(n));
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Ppp), QStringLiteral("-gray"),
                                          QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                          QString::number(n), QStringLiteral("-singlefile"), pdf, prefijo});
    // Uncompressed: writing PNG at 300 dpi is most of poppler's time.
    return QImage(prefijo + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

int Gris(const QImage& g, int x, int y) { return g.valid(x, y) ? g.constScanLine(y)[x] : 255; }

// The centre of the dark run across a line expected at `mm`, measured `veces` times
// along it between `desde` and `hasta` mm; NaN when there is none within a millimetre.
double Centro(const QImage& g, bool vertical, double mm, double desde, double hasta, int umbral)
{
    double suma = 0;
    double peso = 0;
    for (int k = 1; k <= 5; ++k) {
        const int a = int((desde + (hasta - desde) * k / 6.0) * PxPorMm);
        for (int b = int((mm - 1) * PxPorMm); b <= int((mm + 1) * PxPorMm); ++b) {
            const int gris = vertical ? Gris(g, b, a) : Gris(g, a, b);
            if (gris < umbral) {
                suma += (b + 0.5) * (255 - gris);
                peso += 255 - gris;
            }
        }
    }
    return peso > 0 ? suma / peso / PxPorMm : std::nan("");
}

// The stroke-order font of the system, drawn alone: the kana with its em square on the
// box, or for a small kana shrunk to three quarters towards the box's bottom-left corner,
// in `color`, on white, as many pixels as the box has at 300 dpi.
QImage KanaSolo(QChar kana, const QColor& color)
{
    const bool pequena = QStringLiteral("ァィゥェォッャュョヮヵヶ").contains(kana);
    const double em = LadoCasilla * (pequena ? 0.75 : 1) * PxPorMm;  // a small kana three quarters of the box
    // The 18 MB font file read once for each size.
    static QHash<int, QRawFont> fuentes;
    if (!fuentes.contains(qRound(em)))
        fuentes.insert(qRound(em), QRawFont(strFuenteSistema, em));
    const QRawFont fuente = fuentes.value(qRound(em));
    const QList<quint32> glifo = fuente.glyphIndexesForString(QString(kana));
    const QList<quint32> punto = fuente.glyphIndexesForString(QStringLiteral("・"));
    const int lado = qRound(LadoCasilla * PxPorMm);
    QImage imagen(lado, lado, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    if (glifo.size() != 1 || punto.size() != 1)
        return imagen;
    // The font centres its middle dot on its em square.
    const double centro = fuente.pathForGlyph(punto.first()).boundingRect().center().y();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(fuente.pathForGlyph(glifo.first()).translated(0, lado - em / 2 - centro), color);
    return imagen.convertToFormat(QImage::Format_Grayscale8);
}

// How far the box at (x, y) mm of the page is from the kana drawn alone: the pixels
// darker than `umbral` in one with none as dark in the other within two pixels (0.17
// mm), counted both ways, against the ink the kana has. A pixel out of place, a stroke
// missing or one too many is counted; the shades at the edges, which each renderer draws
// its own way, are not. The border and the bands of the grid's cross are left out.
// The pixels of a square of `lado` pixels at (x0, y0) of a picture darker than `umbral`.
QList<uchar> Oscuros(const QImage& g, int x0, int y0, int lado, int umbral)
{
    QList<uchar> m(qsizetype(lado) * lado);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i)
            m[qsizetype(j) * lado + i] = Gris(g, x0 + i, y0 + j) < umbral;
    return m;
}

// The same grown by `radio` pixels each way: a square around each dark pixel.
QList<uchar> Crecer(const QList<uchar>& m, int lado, int radio)
{
    QList<uchar> filas(m.size());
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i)
            for (int d = std::max(0, i - radio); d <= std::min(lado - 1, i + radio); ++d)
                filas[qsizetype(j) * lado + i] |= m[qsizetype(j) * lado + d];
    QList<uchar> g(m.size());
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i)
            for (int d = std::max(0, j - radio); d <= std::min(lado - 1, j + radio); ++d)
                g[qsizetype(j) * lado + i] |= filas[qsizetype(d) * lado + i];
    return g;
}

double Ajenos(const QImage& pagina, double x, double y, const QImage& solo, int umbral)
{
    const int lado = solo.width();
    const int medio = lado / 2;
    const int banda = qRound(0.4 * PxPorMm);
    const int borde = qRound(0.5 * PxPorMm);
    constexpr int radio = 2;
    const QList<uchar> enPagina = Oscuros(pagina, qRound(x * PxPorMm), qRound(y * PxPorMm), lado, umbral);
    const QList<uchar> enSolo = Oscuros(solo, 0, 0, lado, umbral);
    const QList<uchar> cercaPagina = Crecer(enPagina, lado, radio);
    const QList<uchar> cercaSolo = Crecer(enSolo, lado, radio);
    int ajenos = 0;
    int tinta = 0;
    for (int j = borde; j < lado - borde; ++j)
        for (int i = borde; i < lado - borde; ++i) {
            if (std::abs(i - medio) <= banda || std::abs(j - medio) <= banda)
                continue;
            const qsizetype k = qsizetype(j) * lado + i;
            tinta += enSolo[k];
            ajenos += (enPagina[k] && !cercaSolo[k]) + (enSolo[k] && !cercaPagina[k]);
        }
    return tinta ? double(ajenos) / tinta : ajenos;
}

// Where the ink of the box at (x, y) mm lies, on average, from the box's corner, in mm:
// the pixels darker than mid grey, which the grid's grey dashes are not; the border left
// out.
QPointF CentroDeTinta(const QImage& imagen, double x, double y, QSize caja)
{
    const int x0 = qRound(x * PxPorMm);
    const int y0 = qRound(y * PxPorMm);
    const int borde = qRound(0.5 * PxPorMm);
    double sx = 0;
    double sy = 0;
    double n = 0;
    for (int j = borde; j < caja.height() - borde; ++j)
        for (int i = borde; i < caja.width() - borde; ++i)
            if (Gris(imagen, x0 + i, y0 + j) < 128) {
                sx += i + 0.5;
                sy += j + 0.5;
                ++n;
            }
    return n > 0 ? QPointF(sx / n / PxPorMm, sy / n / PxPorMm) : QPointF();
}

// The kana of a syllable string in order, each with the romaji of its glyph on the
// glyph's first kana.
QList<std::pair<QChar, QString>> KanaEnOrden(const QString& silabas)
{
    QList<std::pair<QChar, QString>> kana;
    for (const QString& s : silabas.split(modSeparador::Separador, Qt::SkipEmptyParts)) {
        const QString k = modKatakana::KatakanaDe(s);
        for (qsizetype i = 0; i < k.size(); ++i)
            kana.append({k.at(i), i == 0 ? s : QString()});
    }
    return kana;
}

// What one document is checked against while its pages are read.
struct Lectura {
    QString nombre;
    QString silabas;
    Disposicion disposicion;
    QString ruta;
    QList<QList<Palabra>> palabras;
    QList<std::pair<QChar, QString>> esperados;  // the kana rows to come, in order
    qsizetype siguiente = 0;
    QList<QStringList> repaso;  // the whole name's rows to trace
    int escritura = 0;          // and to write
    QImage blanca;
    QHash<QChar, QImage> grises;

    QString Visible() const { return nombre.simplified(); }  // no blank runs but the words'
    QImage Gris(QChar kana)
    {
        if (!grises.contains(kana))
            grises.insert(kana, KanaSolo(kana, QColor(0xB8, 0xB8, 0xB8)));
        return grises.value(kana);
    }
};

// A4 pages, the name as the title, no picture; two fonts, both embedded, both with the
// map back to their characters.
void ComprobarDocumento(const Lectura& l, int paginas, const QString& carpeta)
{
    const QString info = Ejecutar(QStringLiteral("pdfinfo"), {l.ruta});
    static const QRegularExpression a4(QStringLiteral("Page size:.*\\(A4\\)"));
    QCOMPARE(PaginasPdf(l.ruta), paginas);
    QVERIFY2(info.contains(a4), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Title:           ") + NombreVisible(l.nombre) + u'\n'), qPrintable(info));
    QCOMPARE(ImagenesPdf(l.ruta, carpeta).size(), 0);
    const QStringList fuentes = Ejecutar(QStringLiteral("pdffonts"), {l.ruta}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(fuentes.size(), 2);
    for (const QString& f : fuentes) {
        const QStringList c = f.simplified().split(u' ');
        QVERIFY2(c.size() >= 7 && c[c.size() - 5] == QLatin1String("yes") && c[c.size() - 3] == QLatin1String("yes"),
                 qPrintable(f));
        QVERIFY2(c[0] == QLatin1String("KanjiStrokeOrdersKana") || c[0] == QLatin1String("DejaVuSansTirobel"),
                 qPrintable(f));
    }
}

// The heading's text: the name, its katakana (the middle dot U+30FB), its romaji.
void ComprobarCabecera(const Lectura& l)
{
    QString latina;
    QString katakana;
    for (const Palabra& p : l.palabras.value(0))
        if (p.caja.bottom() <= l.disposicion.cabecera.fin) {
            if (EsKatakana(p.texto.at(0)))
                katakana += p.texto;
            else
                latina += p.texto + u' ';
        }
    QCOMPARE(katakana, modKatakana::TextoKatakana(l.silabas));
    QVERIFY(katakana.contains(u'\u30FB') == l.Visible().contains(u' '));
    QVERIFY2(latina.startsWith(l.Visible() + u' ' + modKatakana::TextoRomaji(l.silabas) + u' '), qPrintable(latina));
}

// Nothing outside the margins, but for the side bearing of a letter (J's hook); the foot
// with the name and the page's number right-aligned on the margin, on the baseline.
void ComprobarMargenesYPie(const Lectura& l, const QImage& pagina, int k)
{
    const QRect tinta = Tinta(pagina);
    const QRectF mm(tinta.left() / PxPorMm, tinta.top() / PxPorMm, (tinta.width() + 1) / PxPorMm,
                    (tinta.height() + 1) / PxPorMm);
    QVERIFY2(mm.left() >= MargenLateral - 0.5 && mm.right() <= AnchoPagina - MargenLateral + 0.3
                 && mm.top() >= MargenSuperior - 0.3 && mm.bottom() <= BasePie + 3,
             qPrintable(QStringLiteral("page %1: ink from %2, %3 to %4, %5 mm")
                            .arg(k + 1)
                            .arg(mm.left())
                            .arg(mm.top())
                            .arg(mm.right())
                            .arg(mm.bottom())));
    const qsizetype paginas = l.disposicion.paginas.size();
    const QString pie = TextoPagina(k + 1, paginas);
    const QList<Palabra>& texto = l.palabras[k];
    const auto ultima = std::find_if(texto.crbegin(), texto.crend(), [&](const Palabra& p) {
        return p.texto == QString::number(paginas) && p.caja.top() < BasePie && p.caja.bottom() > BasePie;
    });
    QVERIFY2(ultima != texto.crend(), qPrintable(pie));
    QVERIFY2(std::abs(ultima->caja.right() - (AnchoPagina - MargenLateral)) < 0.5,
             qPrintable(QString::number(ultima->caja.right())));
    QString enElPie;
    for (const Palabra& p : texto)
        if (p.caja.top() < BasePie && p.caja.bottom() > BasePie)
            enElPie += p.texto + u' ';
    QVERIFY2(enElPie.contains(pie), qPrintable(enElPie));
    QVERIFY2(enElPie.startsWith(l.Visible().left(20)), qPrintable(enElPie));
}

// A row's boxes: each border solid, square, 20 mm, where the layout puts it; the last
// box's cross on its middle lines, in dashes.
void ComprobarCasillas(const QImage& pagina, const Fila& f, const QString& fila)
{
    for (int i = 0; i < CasillasPorFila; ++i) {
        const double x = IzquierdaCasilla(i);
        const double bordes[4] = {
            Centro(pagina, true, x, f.arriba + 2, f.arriba + 8, 128),
            Centro(pagina, true, x + LadoCasilla, f.arriba + 2, f.arriba + 8, 128),
            Centro(pagina, false, f.arriba, x + 2, x + 8, 128),
            Centro(pagina, false, f.arriba + LadoCasilla, x + 2, x + 8, 128),
        };
        const double esperado[4] = {x, x + LadoCasilla, f.arriba, f.arriba + LadoCasilla};
        for (int b = 0; b < 4; ++b)
            QVERIFY2(std::abs(bordes[b] - esperado[b]) <= 0.2,
                     qPrintable(QStringLiteral("%1, box %2, edge %3 at %4 mm, not %5")
                                    .arg(fila)
                                    .arg(i)
                                    .arg(b)
                                    .arg(bordes[b])
                                    .arg(esperado[b])));
    }
    const double x = IzquierdaCasilla(CasillasPorFila - 1);
    const double cruz[2] = {Centro(pagina, true, x + LadoCasilla / 2, f.arriba + 1, f.arriba + 9, 230),
                            Centro(pagina, false, f.arriba + LadoCasilla / 2, x + 1, x + 9, 230)};
    QVERIFY2(std::abs(cruz[0] - (x + LadoCasilla / 2)) <= 0.2, qPrintable(fila));
    QVERIFY2(std::abs(cruz[1] - (f.arriba + LadoCasilla / 2)) <= 0.2, qPrintable(fila));
    int trazos = 0;
    bool enTrazo = false;
    const int columna = qRound((x + LadoCasilla / 2) * PxPorMm);
    for (int y = qRound((f.arriba + 0.5) * PxPorMm); y < qRound((f.arriba + 19.5) * PxPorMm); ++y) {
        const bool oscuro = Gris(pagina, columna, y) < 230 || Gris(pagina, columna - 1, y) < 230;
        trazos += oscuro && !enTrazo;
        enTrazo = oscuro;
    }
    QVERIFY2(trazos >= 8 && trazos <= 11, qPrintable(fila + QStringLiteral(": %1 dashes").arg(trazos)));
}

// A kana's row: the next kana of the name; its model, black, the font drawn alone and in
// its place (the ink's centre where the font's lies, within 0.2 mm); three grey copies,
// then empty boxes; and as text the model and its copies, with the romaji beside them.
void ComprobarFilaDeKana(Lectura& l, const QImage& pagina, const QList<Palabra>& texto, const Fila& f, QString fila)
{
    QVERIFY2(l.siguiente < l.esperados.size(), qPrintable(fila));
    const auto [kana, romaji] = l.esperados[l.siguiente++];
    QCOMPARE(f.kana, QStringList{QString(kana)});
    QCOMPARE(f.romaji, romaji);
    fila += QStringLiteral(", ") + kana;
    const QImage negro = KanaSolo(kana, Qt::black);
    const double ajenos = Ajenos(pagina, IzquierdaCasilla(0), f.arriba, negro, 128);
    QVERIFY2(ajenos < 0.01, qPrintable(fila + QStringLiteral(": the model differs, %1").arg(ajenos)));
    const QPointF medido = CentroDeTinta(pagina, IzquierdaCasilla(0), f.arriba, negro.size());
    const QPointF esperado = CentroDeTinta(negro, 0, 0, negro.size());
    QVERIFY2(QLineF(medido, esperado).length() <= 0.2,
             qPrintable(fila
                        + QStringLiteral(": the model's ink centred at (%1, %2) mm, not (%3, %4)")
                              .arg(medido.x())
                              .arg(medido.y())
                              .arg(esperado.x())
                              .arg(esperado.y())));
    for (int c = 1; c < CasillasPorFila; ++c) {
        const double copia =
            Ajenos(pagina, IzquierdaCasilla(c), f.arriba, c <= CopiasGrises ? l.Gris(kana) : l.blanca, UmbralGris);
        QVERIFY2(copia < 0.01, qPrintable(fila + QStringLiteral(", box %1 differs, %2").arg(c).arg(copia)));
    }
    QString enLaFila;
    bool conRomaji = false;
    for (const Palabra& p : texto) {
        if (p.caja.center().y() < f.arriba || p.caja.center().y() > f.arriba + LadoCasilla)
            continue;
        if (p.caja.left() > IzquierdaCasilla(0) - 1)
            enLaFila += p.texto;
        else
            conRomaji =
                conRomaji
                || (p.texto == romaji && p.caja.left() >= MargenLateral - 0.5 && p.caja.right() < IzquierdaCasilla(0));
    }
    QCOMPARE(enLaFila, QString(CopiasGrises + 1, kana));
    QVERIFY2(conRomaji == !romaji.isEmpty(), qPrintable(fila));
}

// A row of the whole name: in grey, a kana a box; or empty boxes to write it in.
void ComprobarFilaDelNombre(Lectura& l, const QImage& pagina, const Fila& f, const QString& fila)
{
    if (f.tipo == Fila::Tipo::Repaso)
        l.repaso << f.kana;
    else
        ++l.escritura;
    for (int c = 0; c < CasillasPorFila; ++c) {
        const QString kana = f.tipo == Fila::Tipo::Repaso ? f.kana.value(c) : QString();
        const double copia =
            Ajenos(pagina, IzquierdaCasilla(c), f.arriba, kana.isEmpty() ? l.blanca : l.Gris(kana.at(0)), UmbralGris);
        QVERIFY2(copia < 0.01, qPrintable(fila + QStringLiteral(", box %1 differs, %2").arg(c).arg(copia)));
    }
}

// Every row of page k: never split across pages, never over another, each as its kind.
void ComprobarFilas(Lectura& l, const QImage& pagina, int k)
{
    double anterior = -1;
    for (const Fila& f : l.disposicion.paginas[k].filas) {
        const double alto = f.tipo == Fila::Tipo::Rotulo ? AltoRotulo : LadoCasilla;
        QVERIFY(f.arriba >= (k == 0 ? l.disposicion.cabecera.fin : MargenSuperior) - 1e-9);
        QVERIFY(f.arriba + alto <= FinFilas + 1e-9);
        QVERIFY(f.arriba >= anterior - 1e-9);
        anterior = f.arriba + alto;
        if (f.tipo == Fila::Tipo::Rotulo)
            continue;
        const QString fila = QStringLiteral("page %1, row at %2 mm").arg(k + 1).arg(f.arriba);
        ComprobarCasillas(pagina, f, fila);
        if (f.tipo == Fila::Tipo::Kana)
            ComprobarFilaDeKana(l, pagina, l.palabras[k], f, fila);
        else
            ComprobarFilaDelNombre(l, pagina, f, fila);
        if (QTest::currentTestFailed())
            return;
    }
}

// Every kana had its row, and at the end the whole name to trace, words a box apart (or
// at a row's end), then as many rows to write it in.
void ComprobarFinal(const Lectura& l)
{
    QCOMPARE(l.siguiente, l.esperados.size());
    QCOMPARE(l.escritura, int(l.repaso.size()));
    QStringList seguido;
    for (const QStringList& r : l.repaso) {
        if (!seguido.isEmpty() && !seguido.last().isEmpty() && !r.value(0).isEmpty())
            seguido << QString();
        seguido << r;
    }
    while (!seguido.isEmpty() && seguido.last().isEmpty())
        seguido.removeLast();
    QStringList palabras;
    for (const QString& palabra : modKatakana::TextoKatakana(l.silabas).split(u'\u30FB')) {
        QStringList kana;
        for (const QChar c : palabra)
            kana << QString(c);
        palabras << kana.join(u'|');
    }
    QCOMPARE(seguido.join(u'|'), palabras.join(QStringLiteral("||")));
}

}  // namespace

class PruebaPractica : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        QVERIFY(FuenteOrden(LadoCasilla));
    }

    // The sheet's own texts are all in the font they are written in.
    void textosFijos()
    {
        QFile archivo(QStringLiteral(":/fuentes/DejaVuSansTirobel.ttf"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QRawFont latina(archivo.readAll(), 20);
        for (const QChar c : strIndicacion + strRotuloNombre + TextoPagina(1234567890, 2))
            QVERIFY2(latina.supportsCharacter(c), qPrintable(QString(c)));
    }

    void paginas_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("paginas");
        QTest::newRow("one word: Juan") << "Juan" << 1;
        QTest::newRow("several words: Juan Carlos") << "Juan Carlos" << 2;
        QTest::newRow("ñ and accents: Íñigo Muñoz") << "Íñigo Muñoz" << 2;
        QTest::newRow("blanks around and between: '  José   María '") << "  José   María " << 1;
        QTest::newRow("the seven small kana: Chucho Chencha Fonfi Fefa Fofi") << "Chucho Chencha Fonfi Fefa Fofi" << 4;
        QTest::newRow("the longest name, eight pages") << strNombreLargo << 8;
    }

    // The document read back: A4 pages, the name as its title, the two fonts of the
    // program embedded with their text, no picture; the heading, each row's romaji and
    // kana and each foot as text where they are drawn; and on the pages drawn at 300 dpi
    // every box, its grid, its model kana and its grey copies where the layout puts
    // them, within 0.2 mm, and nothing outside the margins.
    void paginas()
    {
        QFETCH(QString, nombre);
        QFETCH(int, paginas);
        if (!HayPoppler() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
            QSKIP("the poppler tools (Debian's poppler-utils) are needed to read the pages back");
        if (!QFile::exists(strFuenteSistema))
            QSKIP("the stroke-order font (Debian's fonts-kanjistrokeorders) is needed to draw the kana alone");
        const Transcripcion t = Transcribir(nombre);
        QCOMPARE(int(t.rechazo), int(Rechazo::Ninguno));
        const Nombre n{nombre, t.silabas};
        const std::optional<Disposicion> d = Disponer(n);
        QVERIFY(d);
        QCOMPARE(int(d->paginas.size()), paginas);
        Lectura l;
        l.nombre = nombre;
        l.silabas = t.silabas;
        l.disposicion = *d;
        l.ruta = carpeta.filePath(QStringLiteral("practica.pdf"));
        {
            QFile archivo(l.ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            QVERIFY(EscribirPdf(archivo, {n}, Titulo({n})));
        }
        QTemporaryDir imagenes;
        ComprobarDocumento(l, paginas, imagenes.path());
        if (QTest::currentTestFailed())
            return;
        l.palabras = Palabras(l.ruta);
        QCOMPARE(int(l.palabras.size()), paginas);
        ComprobarCabecera(l);
        if (QTest::currentTestFailed())
            return;
        l.esperados = KanaEnOrden(t.silabas);
        l.blanca = QImage(qRound(LadoCasilla * PxPorMm), qRound(LadoCasilla * PxPorMm), QImage::Format_Grayscale8);
        l.blanca.fill(255);
        for (int k = 0; k < paginas; ++k) {
            const QImage pagina = PaginaEnGris(l.ruta, k + 1, imagenes.path());
            QVERIFY(!pagina.isNull());
            QCOMPARE(pagina.size(), QSize(int(std::ceil(595 / 72.0 * Ppp)), int(std::ceil(842 / 72.0 * Ppp))));
            ComprobarMargenesYPie(l, pagina, k);
            if (QTest::currentTestFailed())
                return;
            ComprobarFilas(l, pagina, k);
            if (QTest::currentTestFailed())
                return;
        }
        ComprobarFinal(l);
    }
};

QTEST_MAIN(PruebaPractica)
#include "tst_practica.moc"
