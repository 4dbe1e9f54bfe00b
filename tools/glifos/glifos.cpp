// Renders the 81 katakana glyphs of the sheet from Noto Sans CJK JP Bold
// (Debian package fonts-noto-cjk, SIL Open Font Licence 1.1) and draws a
// contact sheet of them at twice their size, with each name under its glyph.
// Beside the pictures it keeps, for paper and dense screens, each glyph's outline
// as placed in its picture (trazos.txt) and the glyph drawn at four times the
// size (x4/<name>.png).
//
//   glifos <glyph folder> [<contact sheet.png>]
//
// The glyphs are filled from the font's outlines, without hinting, so the same
// font file and Qt give the same files byte for byte.

#include "tools/ruta_svg.h"

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSaveFile>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace {

const char* const rutaFuente = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
const char* const familiaFuente = "Noto Sans CJK JP";

// Em size in pixels: the tallest kana then fills 36 of the 40 rows.
const qreal tamanoEm = 37.0;
const int alto = 40;
const int anchoEstrecho = 40;
const int anchoAncho = 60;
// The large kana of a wide glyph is the narrow glyph's first 32 columns.
const int columnasGrande = 32;
// Widest ink, in pixels, of a large kana that must survive that cut.
const qreal anchoMaximoGrande = 26.0;
// The font's small kana are nearly as wide as that narrowed large kana; shrunk
// a little more they read as small and leave a gap after the large one.
const qreal escalaPequena = 0.8;
const quint32 ppmEstrecho = 2880;
const quint32 ppmAncho = 3780;
// The large pictures: four times the pixels, at four times 96 dpi, so that they
// keep the glyphs' size on paper.
const int escalaGrande = 4;
const int ppmGrande = 4 * 3780;

struct Glifo {
    const char* nombre;
    const char* kana;
};

const Glifo tabla[] = {
    {"A", "ア"},     {"BA", "バ"},    {"BE", "ベ"},    {"BI", "ビ"},    {"BO", "ボ"},    {"BU", "ブ"},
    {"CHA", "チャ"}, {"CHE", "チェ"}, {"CHI", "チ"},   {"CHO", "チョ"}, {"CHU", "チュ"}, {"DA", "ダ"},
    {"DE", "デ"},    {"DI", "ヂ"},    {"DO", "ド"},    {"DU", "デュ"},  {"E", "エ"},     {"FA", "ファ"},
    {"FE", "フェ"},  {"FI", "フィ"},  {"FO", "フォ"},  {"FU", "フ"},    {"GA", "ガ"},    {"GE", "ゲ"},
    {"GI", "ギ"},    {"GO", "ゴ"},    {"GU", "グ"},    {"HA", "ハ"},    {"HE", "ヘ"},    {"HI", "ヒ"},
    {"HO", "ホ"},    {"HU", "ヒュ"},  {"I", "イ"},     {"JA", "ジャ"},  {"JE", "ジェ"},  {"JI", "ジ"},
    {"JO", "ジョ"},  {"JU", "ジュ"},  {"KA", "カ"},    {"KE", "ケ"},    {"KI", "キ"},    {"KO", "コ"},
    {"KU", "ク"},    {"MA", "マ"},    {"ME", "メ"},    {"MI", "ミ"},    {"MO", "モ"},    {"MU", "ム"},
    {"N", "ン"},     {"NA", "ナ"},    {"NE", "ネ"},    {"NI", "ニ"},    {"NO", "ノ"},    {"NU", "ヌ"},
    {"NYA", "ニャ"}, {"NYE", "ニェ"}, {"NYI", "ニィ"}, {"NYO", "ニョ"}, {"NYU", "ニュ"}, {"O", "オ"},
    {"PA", "パ"},    {"PE", "ペ"},    {"PI", "ピ"},    {"PO", "ポ"},    {"PU", "プ"},    {"RA", "ラ"},
    {"RE", "レ"},    {"RI", "リ"},    {"RO", "ロ"},    {"RU", "ル"},    {"SA", "サ"},    {"SE", "セ"},
    {"SHI", "シ"},   {"SO", "ソ"},    {"SU", "ス"},    {"TA", "タ"},    {"TE", "テ"},    {"TI", "ティ"},
    {"TO", "ト"},    {"TU", "テュ"},  {"U", "ウ"},
};

[[noreturn]] void Fallar(const QString& mensaje) { throw std::runtime_error(mensaje.toStdString()); }

QPainterPath Trazo(const QRawFont& fuente, QChar kana)
{
    const QList<quint32> indices = fuente.glyphIndexesForString(QString(kana));
    if (indices.size() != 1 || indices.first() == 0)
        Fallar(QStringLiteral("the font has no glyph for U+%1").arg(kana.unicode(), 4, 16, QChar('0')));
    return fuente.pathForGlyph(indices.first());
}

// Nearest of the four grey levels the glyphs are made of.
uchar Cuantizar(int gris)
{
    if (gris < 26)
        return 0;
    if (gris < 102)
        return 51;
    if (gris < 204)
        return 153;
    return 255;
}

// Fills the outline in black, anti-aliased, onto a white grey-level picture of
// `escala` times the glyph's pixels; the glyph pictures keep four grey levels only.
QImage Pintar(const QPainterPath& trazo, const QTransform& colocacion, int ancho, int escala = 1)
{
    QImage capa(ancho * escala, alto * escala, QImage::Format_ARGB32_Premultiplied);
    capa.fill(Qt::white);
    {
        QPainter pintor(&capa);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setTransform(colocacion * QTransform::fromScale(escala, escala));
        pintor.fillPath(trazo, Qt::black);
    }
    QImage grises(capa.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < capa.height(); ++y)
        for (int x = 0; x < capa.width(); ++x) {
            const int gris = qRed(capa.pixel(x, y));
            grises.scanLine(y)[x] = escala == 1 ? Cuantizar(gris) : uchar(gris);
        }
    return grises;
}

// A glyph's picture and its outline in that picture's pixels.
struct Dibujo {
    QImage grises;
    QPainterPath contorno;
};

// Large kana whose narrow glyph is also the left part of wide glyphs.
bool EsKanaGrande(QChar kana)
{
    for (const Glifo& g : tabla) {
        const QString k = QString::fromUtf8(g.kana);
        if (k.size() == 2 && k.at(0) == kana)
            return true;
    }
    return false;
}

// One kana centred in the 40 x 40 box. The large kana of the wide glyphs are
// narrowed if needed and pushed left so that all their ink lies in the first
// 32 columns; the wide glyph then shows them whole.
Dibujo GlifoEstrecho(const QRawFont& fuente, QChar kana)
{
    const QPainterPath trazo = Trazo(fuente, kana);
    const QRectF tinta = trazo.boundingRect();
    QTransform colocacion;
    if (EsKanaGrande(kana)) {
        const qreal escala = qMin<qreal>(1.0, anchoMaximoGrande / tinta.width());
        const qreal derecha = columnasGrande - 1.0;
        colocacion.translate(derecha - tinta.width() * escala, alto / 2.0 - tinta.center().y());
        colocacion.scale(escala, 1.0);
        colocacion.translate(-tinta.left(), 0);
    } else {
        colocacion.translate(anchoEstrecho / 2.0 - tinta.center().x(), alto / 2.0 - tinta.center().y());
    }
    return {Pintar(trazo, colocacion, anchoEstrecho), colocacion.map(trazo)};
}

int UltimaFilaConTinta(const QImage& grises)
{
    for (int y = grises.height() - 1; y >= 0; --y)
        for (int x = 0; x < grises.width(); ++x)
            if (grises.scanLine(y)[x] != 255)
                return y;
    return -1;
}

// The large kana's narrow glyph cut at column 32, and the small kana centred
// in the columns after it, its ink ending on the large kana's bottom row.
Dibujo GlifoAncho(const QRawFont& fuente, const Dibujo& grande, QChar pequena)
{
    QImage ancho(anchoAncho, alto, QImage::Format_Grayscale8);
    ancho.fill(255);
    for (int y = 0; y < alto; ++y)
        std::copy_n(grande.grises.constScanLine(y), columnasGrande, ancho.scanLine(y));

    const QPainterPath trazo = Trazo(fuente, pequena);
    const QRectF tinta = trazo.boundingRect();
    const qreal centro = (columnasGrande + anchoAncho - 1) / 2.0;
    const qreal fondo = UltimaFilaConTinta(grande.grises) + 1.0;
    QTransform colocacion;
    colocacion.translate(centro, fondo);
    colocacion.scale(escalaPequena, escalaPequena);
    colocacion.translate(-tinta.center().x(), -tinta.bottom());
    const QImage capa = Pintar(trazo, colocacion, anchoAncho);
    for (int y = 0; y < alto; ++y)
        for (int x = columnasGrande; x < anchoAncho; ++x)
            ancho.scanLine(y)[x] = capa.constScanLine(y)[x];

    // The outline is both kana as placed: the cut drops nothing of either.
    const QPainterPath contornoPequena = colocacion.map(trazo);
    if (grande.contorno.boundingRect().right() > columnasGrande
        || contornoPequena.boundingRect().left() < columnasGrande)
        Fallar(QStringLiteral("U+%1 crosses column %2").arg(pequena.unicode(), 4, 16, QChar('0')).arg(columnasGrande));
    QPainterPath contorno = grande.contorno;
    contorno.addPath(contornoPequena);
    return {ancho, contorno};
}

// Uncompressed 8-bit BMP with a grey ramp for palette, so that each pixel's
// index is its own grey level. Written by hand: Qt's writer picks the depth
// and palette size itself.
void GuardarBmp(const QImage& grises, quint32 pixelesPorMetro, const QString& ruta)
{
    const int ancho = grises.width();
    const int fila = (ancho + 3) & ~3;
    const quint32 inicioPixeles = 14 + 40 + 256 * 4;
    const quint32 tamanoPixeles = quint32(fila) * quint32(grises.height());

    QByteArray bytes;
    QDataStream datos(&bytes, QIODevice::WriteOnly);
    datos.setByteOrder(QDataStream::LittleEndian);
    datos << quint8('B') << quint8('M') << quint32(inicioPixeles + tamanoPixeles) << quint16(0) << quint16(0)
          << inicioPixeles;
    datos << quint32(40) << qint32(ancho) << qint32(grises.height()) << quint16(1) << quint16(8) << quint32(0)
          << tamanoPixeles << pixelesPorMetro << pixelesPorMetro << quint32(256) << quint32(0);
    for (int i = 0; i < 256; ++i)
        datos << quint8(i) << quint8(i) << quint8(i) << quint8(0);
    for (int y = grises.height() - 1; y >= 0; --y) {
        datos.writeRawData(reinterpret_cast<const char*>(grises.constScanLine(y)), ancho);
        for (int relleno = ancho; relleno < fila; ++relleno)
            datos << quint8(0);
    }

    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() || !archivo.commit())
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
}

// A glyph that touches its edge would run into its neighbour on the sheet.
void ComprobarMargen(const QImage& grises, const char* nombre)
{
    for (int y = 0; y < grises.height(); ++y)
        for (int x = 0; x < grises.width(); ++x)
            if ((x == 0 || y == 0 || x == grises.width() - 1 || y == grises.height() - 1)
                && grises.constScanLine(y)[x] != 255)
                Fallar(QStringLiteral("%1 touches its edge at (%2, %3)").arg(nombre).arg(x).arg(y));
}

void PintarTexto(QPainter& pintor, const QRawFont& letra, const QString& texto, qreal centroX, qreal base)
{
    const QList<quint32> indices = letra.glyphIndexesForString(texto);
    const QList<QPointF> avances = letra.advancesForGlyphIndexes(indices);
    qreal ancho = 0;
    for (const QPointF& a : avances)
        ancho += a.x();
    qreal x = centroX - ancho / 2;
    for (int i = 0; i < indices.size(); ++i) {
        pintor.fillPath(letra.pathForGlyph(indices[i]).translated(x, base), Qt::black);
        x += avances[i].x();
    }
}

// Nine glyphs a row at twice their size, pixels kept square, on grey so that
// each glyph's white box shows.
void GuardarMuestrario(const QRawFont& fuente, const QHash<QString, QImage>& glifos, const QString& ruta)
{
    const int columnas = 9;
    const int celdaAncho = 136;
    const int celdaAlto = 116;
    const int filas = (int(std::size(tabla)) + columnas - 1) / columnas;
    QImage hoja(columnas * celdaAncho, filas * celdaAlto, QImage::Format_RGB32);
    hoja.fill(QColor(200, 200, 200));

    QRawFont letra = fuente;
    letra.setPixelSize(18);
    QPainter pintor(&hoja);
    pintor.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(std::size(tabla)); ++i) {
        const QString nombre = QString::fromLatin1(tabla[i].nombre);
        const QImage glifo = glifos.value(nombre);
        const int x = (i % columnas) * celdaAncho;
        const int y = (i / columnas) * celdaAlto;
        const QImage doble = glifo.scaled(glifo.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        pintor.drawImage((celdaAncho - doble.width()) / 2 + x, y + 8, doble);
        PintarTexto(pintor, letra, nombre, x + celdaAncho / 2.0, y + 8 + doble.height() + 22);
    }
    pintor.end();
    if (!hoja.save(ruta, "PNG"))
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
}

void GuardarTexto(const QString& texto, const QString& ruta)
{
    const QByteArray bytes = texto.toUtf8();
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() || !archivo.commit())
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
}

void GuardarContornos(const QHash<QString, Dibujo>& glifos, const QString& ruta)
{
    QString texto =
        QStringLiteral("# Outlines of the katakana glyphs, written by tools/glifos from Noto Sans CJK JP Bold\n"
                       "# with the placement of the pictures beside this file. One glyph a line:\n"
                       "#   NAME WIDTH PATH\n"
                       "# WIDTH is the picture's width in pixels (its height is 40). PATH is in that picture's\n"
                       "# pixels, y down: M x y starts a closed shape, L x y draws a line to a point and\n"
                       "# C x1 y1 x2 y2 x y a cubic curve; the shapes are filled by the even-odd rule.\n");
    for (const Glifo& g : tabla) {
        const Dibujo& d = glifos[QString::fromLatin1(g.nombre)];
        if (d.contorno.fillRule() != Qt::OddEvenFill)
            Fallar(QStringLiteral("the outline of %1 is not filled even-odd").arg(g.nombre));
        texto += QStringLiteral("%1 %2 %3\n")
                     .arg(QString::fromLatin1(g.nombre))
                     .arg(d.grises.width())
                     .arg(RutaSvg(d.contorno));
    }
    GuardarTexto(texto, ruta);
}

// The glyph drawn from its outline at four times its size, with all of its grey levels.
void GuardarGrande(const Dibujo& d, const QString& ruta)
{
    QImage grande = Pintar(d.contorno, QTransform(), d.grises.width(), escalaGrande);
    grande.setDotsPerMeterX(ppmGrande);
    grande.setDotsPerMeterY(ppmGrande);
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || !grande.save(&archivo, "PNG", 0) || !archivo.commit())
        Fallar(QStringLiteral("cannot write %1").arg(ruta));
}

void Generar(const QString& carpetaGlifos, const QString& muestrario)
{
    const QRawFont fuente(QString::fromLatin1(rutaFuente), tamanoEm, QFont::PreferNoHinting);
    if (!fuente.isValid() || fuente.familyName() != QLatin1String(familiaFuente))
        Fallar(QStringLiteral("%1 is not %2 (install fonts-noto-cjk)").arg(rutaFuente, familiaFuente));

    const QDir carpeta(carpetaGlifos);
    if (!carpeta.exists())
        Fallar(QStringLiteral("no folder %1").arg(carpetaGlifos));
    if (!carpeta.mkpath(QStringLiteral("x4")))
        Fallar(QStringLiteral("cannot make %1").arg(carpeta.filePath(QStringLiteral("x4"))));

    // Narrow glyphs first: each wide one starts with its large kana's.
    QHash<QString, Dibujo> glifos;
    QHash<QChar, Dibujo> estrechos;
    for (const Glifo& g : tabla) {
        const QString kana = QString::fromUtf8(g.kana);
        if (kana.size() == 1) {
            estrechos.insert(kana.at(0), GlifoEstrecho(fuente, kana.at(0)));
            glifos.insert(QString::fromLatin1(g.nombre), estrechos.value(kana.at(0)));
        }
    }
    for (const Glifo& g : tabla) {
        const QString kana = QString::fromUtf8(g.kana);
        if (kana.size() == 2) {
            if (!estrechos.contains(kana.at(0)))
                Fallar(QStringLiteral("%1 has no narrow glyph for its large kana").arg(g.nombre));
            glifos.insert(QString::fromLatin1(g.nombre), GlifoAncho(fuente, estrechos.value(kana.at(0)), kana.at(1)));
        }
    }
    QHash<QString, QImage> imagenes;
    for (const Glifo& g : tabla) {
        const QString nombre = QString::fromLatin1(g.nombre);
        const Dibujo& d = glifos[nombre];
        ComprobarMargen(d.grises, g.nombre);
        GuardarBmp(d.grises, d.grises.width() == anchoEstrecho ? ppmEstrecho : ppmAncho,
                   carpeta.filePath(nombre + QLatin1String(".bmp")));
        GuardarGrande(d, carpeta.filePath(QStringLiteral("x4/%1.png").arg(nombre)));
        imagenes.insert(nombre, d.grises);
    }
    GuardarContornos(glifos, carpeta.filePath(QStringLiteral("trazos.txt")));
    if (!muestrario.isEmpty())
        GuardarMuestrario(fuente, imagenes, muestrario);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown: the fonts are reached without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments();
    if (argumentos.size() < 2 || argumentos.size() > 3) {
        std::fprintf(stderr, "usage: glifos <glyph folder> [<contact sheet.png>]\n");
        return 2;
    }
    try {
        Generar(argumentos.at(1), argumentos.value(2));
    } catch (const std::runtime_error& fallo) {
        std::fprintf(stderr, "glifos: %s\n", fallo.what());
        return 1;
    }
    return 0;
}
