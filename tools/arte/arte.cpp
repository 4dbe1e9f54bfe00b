// Draws Tirobel's stored pictures: the five banner frames, the pointing hand,
// the program's icon (PNG sizes, SVG, about-window picture) and a review sheet.
//   tirobel_arte <resources folder> [review picture]
// Everything is drawn from the font files named below, so a second run
// with the same fonts gives the same bytes.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QUrl>
#include <QtMath>

#include <cstdio>
#include <vector>

#include "resources/ajustes.h"
#include "tools/ruta_svg.h"

namespace {

// Both paths are absolute and both files must be present: main ends with code 1 if either font
// cannot be loaded, before any picture is drawn.
const char* const strFuenteLetras = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";  // fonts-dejavu-core
const char* const strFuenteKana = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";     // fonts-noto-cjk

// clazy:excludeall=non-pod-global-static (the generator's settings, for the whole run)
QString strFamiliaLetras;
// Both names stay empty until CargarFuente fills them in main. TrazoTexto and DibujarRotulo build
// their fonts from them, so no lettering can be drawn before that.
QString strFamiliaKana;

// FondoMarco's sun position and orbit sizes are plain pixel numbers chosen within this side, so a
// change here does not move them.
constexpr int intLadoMarco = 97;
constexpr int intLadoCursor = 32;
// Ascending order matters: HojaRevision enlarges the first two entries as the smallest icons, and
// the width of its lower row depends on the sum of all of them.
constexpr int intTamanosIcono[] = {16, 32, 48, 64, 128, 256};
constexpr int intAnchoAcerca = 79;
constexpr int intAltoAcerca = 84;
// The quoted BackColor value holds its bytes as blue, green, red, so FF F0 F0 there becomes F0,
// F0, FF here.
const QColor colFondoAcerca(0xF0, 0xF0, 0xFF);  // the about window's BackColor &H00FFF0F0&
const QChar chrKana(0x30AB);                    // katakana KA
const QColor colSol(0xD7, 0x1A, 0x28);
const QColor colKana(0x10, 0x10, 0x10);
const QColor colBordeHoja(0x70, 0x70, 0x78);

// Registers the font file with Qt and checks that it really provides the family asked for, since
// Qt would otherwise quietly substitute another font and the pictures would change. familia is
// written only on success. It needs a live QGuiApplication.
bool CargarFuente(const char* ruta, const QString& familiaBuscada, QString& familia)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(ruta));
    if (id < 0) {
        std::fprintf(stderr, "tirobel_arte: cannot load font %s\n", ruta);
        return false;
    }
    const QStringList familias = QFontDatabase::applicationFontFamilies(id);
    if (!familias.contains(familiaBuscada)) {
        std::fprintf(stderr, "tirobel_arte: %s has no family %s\n", ruta, qPrintable(familiaBuscada));
        return false;
    }
    familia = familiaBuscada;
    return true;
}

// ---------------------------------------------------------------- files

void PonerU16(QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
// Lowest byte first, as BMP headers require, whatever the byte order of the machine: 54 is stored
// as 36 00 00 00 in hexadecimal.
void PonerU32(QByteArray& b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// Written by hand so the files are always 24-bit, uncompressed, bottom-up,
// whatever the BMP writer of the Qt at hand prefers.
bool GuardarBmp24(const QImage& imagen, const QString& ruta)
{
    // The conversion guarantees 32-bit pixels, which the cast of each scan line to QRgb below
    // relies on.
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // BMP rows end on a multiple of four bytes. A banner frame 97 pixels wide has 291 bytes of
    // colour, so (291 + 3) & ~3 gives rows of 292; the about picture's 79 pixels make 237 bytes
    // and rows of 240.
    const int fila = (w * 3 + 3) & ~3;
    const quint32 datos = quint32(fila) * quint32(h);
    QByteArray b;
    b.append("BM");
    // Size of the whole file: a 14-byte file header, a 40-byte picture header and the pixels. For
    // a 97 x 97 frame that is 54 + 292 * 97 = 28378.
    PonerU32(b, 14 + 40 + datos);
    PonerU32(b, 0);
    // Offset of the first pixel. The pixels follow the two headers directly because a 24-bit
    // picture has no palette.
    PonerU32(b, 14 + 40);
    PonerU32(b, 40);
    PonerU32(b, quint32(w));
    // A positive height declares the rows bottom-up, so it must go together with the loop below,
    // which starts at the last row.
    PonerU32(b, quint32(h));
    PonerU16(b, 1);
    PonerU16(b, 24);
    PonerU32(b, 0);  // BI_RGB
    PonerU32(b, datos);
    PonerU32(b, 3780);  // 96 dpi
    PonerU32(b, 3780);
    // Colours used and colours important, both zero as there is no palette. These two fields
    // complete the 40 bytes announced above.
    PonerU32(b, 0);
    PonerU32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            b.append(char(qBlue(p[x]))).append(char(qGreen(p[x]))).append(char(qRed(p[x])));
        // Zero bytes fill the row up to fila: one for a banner frame, three for the about picture.
        for (int r = w * 3; r < fila; ++r)
            b.append('\0');
    }
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// PNG loses nothing at any quality value; a low one such as 9 only asks Qt for stronger
// compression, so the pixels stay the same and the file gets smaller.
bool GuardarPng(const QImage& imagen, const QString& ruta) { return imagen.save(ruta, "PNG", 9); }

// The text goes out as UTF-8, which is the encoding IconoSvg declares in its XML header. The file
// is opened without text mode, so line ends stay as written.
bool GuardarTexto(const QString& texto, const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray b = texto.toUtf8();
    return f.write(b) == b.size();
}

// ---------------------------------------------------------------- text as outlines

QPainterPath TrazoTexto(const QString& familia, const QString& texto, int pixeles)
{
    // The baseline of the result is at y = 0, so capitals lie at negative y; DibujarRotulo counts
    // on this when it moves a line down to its baseline. Hinting is off because callers scale the
    // outline afterwards, and shapes fitted to the pixels of one size would be distorted at
    // another.
    QFont fuente(familia);
    fuente.setPixelSize(pixeles);
    fuente.setBold(true);
    fuente.setHintingPreference(QFont::PreferNoHinting);
    fuente.setKerning(true);
    QPainterPath trazo;
    trazo.addText(0, 0, fuente, texto);
    return trazo;
}

// ---------------------------------------------------------------- banner frames

void DibujarEsfera(QPainter& p, QPointF centro, qreal radio, QColor color)
{
    // The bright spot lies up and to the left of the centre, as if lit from there. The farthest
    // edge of the ball is about 1.57 radii from that spot, so a gradient of 1.6 radii reaches
    // nearly its darkest tone there without running out inside the ball.
    QRadialGradient brillo(centro + QPointF(-radio * 0.4, -radio * 0.4), radio * 1.6);
    brillo.setColorAt(0.0, color.lighter(185));
    brillo.setColorAt(0.45, color);
    brillo.setColorAt(1.0, color.darker(210));
    p.setPen(Qt::NoPen);
    p.setBrush(brillo);
    p.drawEllipse(centro, radio, radio);
}

// Point on an orbit: an ellipse around the sun, turned by the orbit plane's tilt.
QPointF PuntoOrbita(QPointF sol, qreal a, qreal b, qreal inclinacion, qreal angulo)
{
    // QTransform applies the last call first: the point is turned about the origin and then moved
    // to the sun. With a = 20, b = 11, a tilt of -38 and an angle of 45, the point (14.1, 7.8)
    // turns to (15.9, -2.6), and a sun at (12, 86) puts it at about (27.9, 83.4).
    QTransform t;
    t.translate(sol.x(), sol.y());
    t.rotate(inclinacion);
    const qreal r = qDegreesToRadians(angulo);
    return t.map(QPointF(a * qCos(r), b * qSin(r)));
}

// Background shared by all the banner frames. The sky is painted first over the whole rectangle,
// because a new QImage has undefined pixels; whatever passes the frame's edges, such as the larger
// orbits, is clipped by the painter.
QImage FondoMarco()
{
    QImage fondo(intLadoMarco, intLadoMarco, QImage::Format_RGB32);
    QPainter p(&fondo);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient cielo(0, 0, 0, intLadoMarco);
    cielo.setColorAt(0.0, QColor(0xF4, 0xFB, 0xFF));
    cielo.setColorAt(1.0, QColor(0xB4, 0xDC, 0xF5));
    p.fillRect(fondo.rect(), cielo);

    // The sun sits in the lower left corner, so the planets fall near the edges
    // and leave the middle to the lettering.
    const QPointF sol(12, 86);
    // Degrees, negative to lift the right-hand side, as y grows downwards. The orbits and
    // PuntoOrbita must use the same tilt or the planets would leave their lines.
    const qreal inclinacion = -38;
    struct Planeta {
        qreal a, b, angulo, radio;
        QColor color;
    };
    // Half axes of the orbit in pixels, position along it in degrees, radius of the ball and its
    // colour.
    const Planeta planetas[] = {
        {20, 11, 45, 3.0, QColor(0xC0, 0x60, 0x30)},   {40, 21, 75, 4.0, QColor(0x30, 0x70, 0xE0)},
        {62, 33, 65, 4.0, QColor(0xD0, 0x30, 0x30)},   {88, 46, 60, 5.5, QColor(0x9A, 0x50, 0xC8)},
        {114, 60, 345, 5.0, QColor(0x2E, 0xA0, 0x5A)},
    };
    // Orbits behind everything, then the sun, then the planets.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 220), 1.2));
    for (const Planeta& pl : planetas) {
        // The transform must be undone after each orbit: PuntoOrbita already returns frame
        // coordinates, and a transform left on the painter would move the balls a second time.
        p.save();
        p.translate(sol);
        p.rotate(inclinacion);
        p.drawEllipse(QPointF(0, 0), pl.a, pl.b);
        p.restore();
    }
    // The glow fades to nothing at 16 pixels from the sun's centre. The ball of radius 9 is drawn
    // over it, so only the ring outside the ball stays in view.
    QRadialGradient corona(sol, 16);
    corona.setColorAt(0.0, QColor(0xFF, 0xE0, 0x60, 200));
    corona.setColorAt(1.0, QColor(0xFF, 0xE0, 0x60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(corona);
    p.drawEllipse(sol, 16, 16);
    DibujarEsfera(p, sol, 9, QColor(0xFF, 0xA8, 0x10));
    for (const Planeta& pl : planetas)
        DibujarEsfera(p, PuntoOrbita(sol, pl.a, pl.b, inclinacion, pl.angulo), pl.radio, pl.color);
    return fondo;
}

// One line of a frame's lettering; the order in the vector is the order from top to bottom.
struct Renglon {
    QString texto;
    qreal tamano;  // relative to the frame's common size
    QColor color;
};

const QColor colTinta(0x10, 0x2C, 0x80);
const QColor colRealce(0xC0, 0x10, 0x28);

// Capital lettering as large as the frame allows, one block centred on it.
void DibujarRotulo(QPainter& p, const std::vector<Renglon>& renglones)
{
    // Works in two passes: the first measures every line at intBase to find the largest common
    // scale at which the whole block fits, the second places the scaled outlines. Only then is
    // anything painted, since the halos need all the lines in place.
    constexpr int intBase = 100;         // outlines are made at this size and scaled down
    constexpr qreal dblEstrecho = 0.86;  // a slightly condensed letter fits longer words
    constexpr qreal dblMargen = 3;
    constexpr qreal dblFranjaPlanetas = 6;
    constexpr qreal dblMaximo = 21;  // pixels per unit of tamano at most
    QFont base(strFamiliaLetras);
    base.setPixelSize(intBase);
    base.setBold(true);
    const qreal alturaMayuscula = QFontMetricsF(base).capHeight() / intBase;  // per pixel of size
    const qreal interlinea = 0.36;                                            // gap, in sizes

    std::vector<QPainterPath> trazos;
    qreal anchoMayor = 0;
    qreal alto = 0;
    for (std::size_t i = 0; i < renglones.size(); ++i) {
        QPainterPath t = TrazoTexto(strFamiliaLetras, renglones[i].texto, intBase);
        // Width per unit of scale. The condensing factor must be the same one used in the
        // transform of the second pass, or the lines would not fit the width worked out here.
        const qreal ancho = t.boundingRect().width() * dblEstrecho / intBase * renglones[i].tamano;
        anchoMayor = qMax(anchoMayor, ancho);
        // Only the height of the capitals counts, plus a gap before each line but the first.
        // Accents as in GRÁFICOS rise into the space above their line.
        alto += alturaMayuscula * renglones[i].tamano;
        if (i > 0)
            alto += interlinea * renglones[i].tamano;
        trazos.push_back(t);
    }
    // The lowest strip is left to the planets.
    const qreal util = intLadoMarco - 2 * dblMargen;
    const qreal utilAlto = util - dblFranjaPlanetas;
    // The tightest of three limits wins. The room is 97 - 6 = 91 pixels across and 85 down. With a
    // capital height of 0.73, four lines of tamano 1 make alto = 4 * 0.73 + 3 * 0.36 = 4.0, and 85
    // / 4.0 = 21.25 exceeds dblMaximo, so the scale is 21 unless the widest line asks for less.
    const qreal escala = qMin(dblMaximo, qMin(util / anchoMayor, utilAlto / alto));

    // Place each line: centred across, the block centred down.
    std::vector<QPainterPath> colocados;
    // Top of the block. It must advance by the same gaps and capital heights that were added into
    // alto, or the block would no longer be centred.
    qreal y = dblMargen + (utilAlto - alto * escala) / 2;
    for (std::size_t i = 0; i < renglones.size(); ++i) {
        const qreal px = escala * renglones[i].tamano;
        if (i > 0)
            y += interlinea * px;
        y += alturaMayuscula * px;
        QTransform t;
        t.scale(px / intBase * dblEstrecho, px / intBase);
        QPainterPath trazo = t.map(trazos[i]);
        const QRectF caja = trazo.boundingRect();
        // Subtracting caja.left() removes the blank the font leaves before the first letter, so
        // the visible shape is centred. Vertically y is the baseline, so accents and the comma's
        // tail do not shift a line.
        trazo.translate((intLadoMarco - caja.width()) / 2 - caja.left(), y);
        colocados.push_back(trazo);
    }

    p.setRenderHint(QPainter::Antialiasing);
    // A white halo under every line first, so no halo covers a neighbour's letters.
    p.setBrush(Qt::NoBrush);
    // Half of the pen's width falls outside the letters, a halo of 1.6 pixels that fits in the
    // side margin of 3. The inner half is covered when the letters are filled.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 235), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& t : colocados)
        p.drawPath(t);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < colocados.size(); ++i) {
        p.setBrush(renglones[i].color);
        p.drawPath(colocados[i]);
    }
}

// The web address broken after its first label, to fit the frame's width.
std::vector<QString> PartirDireccion(const QString& direccion)
{
    QString anfitrion = QUrl(direccion).host();
    if (anfitrion.isEmpty())
        anfitrion = direccion;
    anfitrion = anfitrion.toUpper();
    const qsizetype punto = anfitrion.indexOf(u'.');
    if (punto < 0)
        return {anfitrion};
    return {anfitrion.left(punto + 1), anfitrion.mid(punto + 1)};
}

// The position in rotulos is the number in the file name that main gives the frame, publi0.bmp to
// publi4.bmp. The address is added to entry 4, the one that announces the web site, so reordering
// the entries means changing that index too.
std::vector<QImage> Marcos()
{
    const QString programa = modAjustes::strProgramaPublicidad.toUpper();
    std::vector<std::vector<Renglon>> rotulos = {
        {{QStringLiteral("OTRO"), 1, colTinta},
         {QStringLiteral("PROGRAMA"), 1, colTinta},
         {QStringLiteral("DEL MISMO"), 1, colTinta},
         {QStringLiteral("AUTOR"), 1, colTinta}},
        {{QStringLiteral("¿TE"), 1, colTinta},
         {QStringLiteral("GUSTA LA"), 1, colTinta},
         {QStringLiteral("ASTRONOMÍA?"), 1, colRealce}},
        {{QStringLiteral("DATOS,"), 1, colTinta},
         {QStringLiteral("TABLAS Y"), 1, colTinta},
         {QStringLiteral("GRÁFICOS"), 1, colTinta}},
        {{QStringLiteral("¡DESCÁRGATE"), 1, colTinta}, {programa + u'!', 1.3, colRealce}},
        {{QStringLiteral("VISITA"), 1, colTinta}, {QStringLiteral("SU WEB:"), 1, colTinta}},
    };
    for (const QString& trozo : PartirDireccion(modAjustes::strDireccionPublicidad))
        rotulos[4].push_back({trozo, 0.8, colRealce});

    const QImage fondo = FondoMarco();
    std::vector<QImage> marcos;
    for (const auto& rotulo : rotulos) {
        // Each frame gets its own deep copy, so the lettering of one never shows in the next and
        // the background is drawn just once.
        QImage marco = fondo.copy();
        QPainter p(&marco);
        DibujarRotulo(p, rotulo);
        p.end();
        marcos.push_back(marco);
    }
    return marcos;
}

// ---------------------------------------------------------------- pointing hand

// Drawn pixel by pixel: '#' black outline, 'o' white, '.' transparent.
// The fingertip's outline starts at column 5 of row 0, the pointer's hot spot.
QImage Mano()
{
    // Each string must hold at least intLadoCursor characters, since the loop below reads that
    // many from each row without looking for its end.
    static const char* const filas[intLadoCursor] = {
        "....####........................", "...#oooo#.......................", "...#oooo#.......................",
        "...#oooo#.......................", "...#oooo#.......................", "...#oooo#.......................",
        "...#oooo#.......................", "...#oooo#####...................", "...#oooo#oooo#####..............",
        "...#oooo#oooo#oooo#.............", "...#oooo#oooo#oooo####..........", "...#oooo#oooo#oooo#ooo#.........",
        "...#oooo#oooo#oooo#ooo#.........", "####oooo#oooo#oooo#ooo#.........", "#ooo#ooo#oooo#oooo#ooo#.........",
        "#oooo#oooooooooooooooo#.........", "#ooooo#ooooooooooooooo#.........", ".#oooooooooooooooooooo#.........",
        "..#ooooooooooooooooooo#.........", "...#oooooooooooooooooo#.........", "...#oooooooooooooooooo#.........",
        "...#oooooooooooooooooo#.........", "....#ooooooooooooooooo#.........", ".....#ooooooooooooooo#..........",
        "......#ooooooooooooo#...........", "......###############...........", "......#ooooooooooooo#...........",
        "......#ooooooooooooo#...........", "......###############...........", "................................",
        "................................", "................................",
    };
    QImage cursor(intLadoCursor, intLadoCursor, QImage::Format_ARGB32);
    for (int y = 0; y < intLadoCursor; ++y)
        for (int x = 0; x < intLadoCursor; ++x) {
            const char c = filas[y][x];
            // Full or zero opacity only, so the hand has hard edges. Any character other than '#'
            // and 'o' comes out transparent.
            cursor.setPixel(x, y,
                            c == '#'   ? qRgba(0, 0, 0, 255)
                            : c == 'o' ? qRgba(255, 255, 255, 255)
                                       : qRgba(0, 0, 0, 0));
        }
    return cursor;
}

// ---------------------------------------------------------------- icon

// Units: the icon is designed on a 256-unit square. The sun stays clear of the
// upper right, where it would read as a handakuten on the katakana.
struct Diseno {
    // DisenoPara fills the fields by position, so their order here must match its two lists.
    // Lengths are in design units, and the border is a stroke centred on the edge of hoja.
    QRectF hoja;
    qreal radioHoja;
    qreal borde;
    QPointF sol;
    qreal radioSol;
    QRectF caja;  // the katakana's box
    bool sombra;
};

// At the smallest size the sheet fills the square and the character grows.
Diseno DisenoPara(int lado)
{
    // A design unit is 1/16 of a pixel here, so the border of 16 units is one pixel wide; the 4
    // units of the larger design would make a quarter of a pixel. The shadow is left out as there
    // is no room for it.
    if (lado <= 16)
        return {QRectF(10, 4, 236, 248), 24, 16, QPointF(66, 56), 34, QRectF(38, 60, 196, 180), false};
    // The shadow, moved by 6 and 8, ends at 40 + 176 + 6 = 222 across and 14 + 228 + 8 = 250 down,
    // still inside the 256-unit square.
    return {QRectF(40, 14, 176, 228), 14, 4, QPointF(80, 54), 22, QRectF(52, 70, 152, 152), true};
}

// Fits the visible outline of the character, not its font cell, into caja without changing its
// proportions. The size of 1000 cancels out in the scale: an outline of 800 x 900 in a box of 152
// x 152 gets s = min(0.19, 0.169) and ends up about 135 x 152. The steps apply from the last to
// the first: centre on the origin, scale, move to the box.
QPainterPath TrazoKana(const QRectF& caja)
{
    QPainterPath t = TrazoTexto(strFamiliaKana, QString(chrKana), 1000);
    const QRectF b = t.boundingRect();
    const qreal s = qMin(caja.width() / b.width(), caja.height() / b.height());
    QTransform m;
    m.translate(caja.center().x(), caja.center().y());
    m.scale(s, s);
    m.translate(-b.center().x(), -b.center().y());
    return m.map(t);
}

// The same drawing for every size, mapped from design units to pixels.
void DibujarIcono(QPainter& p, const Diseno& d, const QTransform& aPixeles)
{
    p.setRenderHint(QPainter::Antialiasing);
    // This replaces any transform already on the painter, so callers must pass the complete
    // mapping. The border's pen is scaled by it as well.
    p.setTransform(aPixeles);
    p.setPen(Qt::NoPen);
    if (d.sombra) {
        // A soft shadow keeps the white sheet visible on a white desktop.
        p.setBrush(QColor(0, 0, 0, 55));
        // The offset of 6 and 8 is repeated in ImagenAcerca, which makes room for the shadow, and
        // in IconoSvg; the three must change together.
        p.drawRoundedRect(d.hoja.translated(6, 8), d.radioHoja, d.radioHoja);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(colBordeHoja, d.borde));
    p.drawRoundedRect(d.hoja, d.radioHoja, d.radioHoja);
    p.setPen(Qt::NoPen);
    p.setBrush(colSol);
    p.drawEllipse(d.sol, d.radioSol, d.radioSol);
    p.setBrush(colKana);
    p.drawPath(TrazoKana(d.caja));
}

QImage Icono(int lado)
{
    QImage icono(lado, lado, QImage::Format_ARGB32);
    // A new image has undefined pixels, and the drawing does not cover the corners, so they have
    // to be cleared first.
    icono.fill(Qt::transparent);
    QPainter p(&icono);
    QTransform t;
    t.scale(lado / 256.0, lado / 256.0);
    DibujarIcono(p, DisenoPara(lado), t);
    return icono;
}

// The about window's picture: the sheet drawn to fill 79 x 84 over the window's colour.
QImage ImagenAcerca()
{
    QImage imagen(intAnchoAcerca, intAltoAcerca, QImage::Format_RGB32);
    imagen.fill(colFondoAcerca);
    QPainter p(&imagen);
    const Diseno d = DisenoPara(256);
    const QRectF marco(1, 1, intAnchoAcerca - 2, intAltoAcerca - 2);
    // The area to fit includes the shadow: 182 x 236 units. In a frame of 77 x 82 pixels the
    // height decides, with s = 82 / 236 = 0.347, so the picture is about 63 pixels wide and
    // centred. Half of the border, 2 units or 0.7 pixels, falls within the one-pixel margin of
    // marco.
    const QRectF conSombra = d.hoja.adjusted(0, 0, 6, 8);
    const qreal s = qMin(marco.width() / conSombra.width(), marco.height() / conSombra.height());
    QTransform t;
    t.translate(marco.center().x(), marco.center().y());
    t.scale(s, s);
    t.translate(-conSombra.center().x(), -conSombra.center().y());
    DibujarIcono(p, d, t);
    return imagen;
}

// Repeats DibujarIcono's shapes in the same stacking order, so a change to one needs the same
// change in the other. The viewBox equals the design square, so the numbers go in unscaled. The
// character is written as a path, which lets the file show without the font installed. The opacity
// 0.215 stands for the painter's alpha of 55 out of 255.
QString IconoSvg()
{
    const Diseno d = DisenoPara(256);
    QString s;
    QTextStream o(&s);
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      << "  <title>" << modAjustes::strNombreIcono.toHtmlEscaped() << "</title>\n"
      << "  <rect x=\"" << d.hoja.x() + 6 << "\" y=\"" << d.hoja.y() + 8 << "\" width=\"" << d.hoja.width()
      << "\" height=\"" << d.hoja.height() << "\" rx=\"" << d.radioHoja
      << "\" fill=\"#000000\" fill-opacity=\"0.215\"/>\n"
      << "  <rect x=\"" << d.hoja.x() << "\" y=\"" << d.hoja.y() << "\" width=\"" << d.hoja.width() << "\" height=\""
      << d.hoja.height() << "\" rx=\"" << d.radioHoja << R"(" fill="#ffffff" stroke=")" << colBordeHoja.name()
      << "\" stroke-width=\"" << d.borde << "\"/>\n"
      << "  <circle cx=\"" << d.sol.x() << "\" cy=\"" << d.sol.y() << "\" r=\"" << d.radioSol << "\" fill=\""
      << colSol.name() << "\"/>\n"
      << "  <path fill=\"" << colKana.name() << "\" d=\"" << RutaSvg(TrazoKana(d.caja)) + u'Z' << "\"/>\n"
      << "</svg>\n";
    return s;
}

// ---------------------------------------------------------------- review sheet

QImage Damero(int ancho, int alto)
{
    QImage d(ancho, alto, QImage::Format_RGB32);
    // Squares of 8 pixels, white at the top left corner, which let the transparent parts of the
    // pointer show.
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            d.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(0xCC, 0xCC, 0xCC) : qRgb(0xFF, 0xFF, 0xFF));
    return d;
}

QImage HojaRevision(const std::vector<QImage>& marcos, const QImage& mano, const std::vector<QImage>& iconos,
                    const QImage& acerca)
{
    constexpr int hueco = 12;
    // The width comes from the banner row alone: 5 * (194 + 12) + 12 = 1042 for five frames. The
    // lower row has to fit in it; with the present sizes the about picture starts at 940 and ends
    // at 1019. More or larger icons would be cut off at the right.
    const int anchoMarcos = int(marcos.size()) * (2 * intLadoMarco + hueco) + hueco;
    QImage hoja(anchoMarcos, 2 * intLadoMarco + 2 * hueco + 320, QImage::Format_RGB32);
    hoja.fill(QColor(0x9A, 0xA4, 0xB0));
    QPainter p(&hoja);
    int x = hueco;
    for (const QImage& m : marcos) {
        p.drawImage(QRect(x, hueco, 2 * intLadoMarco, 2 * intLadoMarco), m);
        x += 2 * intLadoMarco + hueco;
    }
    const int y = 2 * intLadoMarco + 2 * hueco;
    // The pointer at its size and enlarged 8 times, over a checkerboard.
    x = hueco;
    p.drawImage(x, y, Damero(intLadoCursor, intLadoCursor));
    p.drawImage(x, y, mano);
    x += intLadoCursor + hueco;
    p.drawImage(x, y, Damero(8 * intLadoCursor, 8 * intLadoCursor));
    p.drawImage(QRect(x, y, 8 * intLadoCursor, 8 * intLadoCursor), mano);
    x += 8 * intLadoCursor + hueco;
    for (const QImage& i : iconos) {
        p.drawImage(x, y, i);
        x += i.width() + hueco;
    }
    p.drawImage(x, y, acerca);
    // The two smallest icons enlarged, to judge their pixels.
    x = 2 * hueco + intLadoCursor + 8 * intLadoCursor + hueco;
    // Both are enlarged four times, 16 to 64 and 32 to 128, so iconos must hold at least two
    // pictures, smallest first. Starting 80 pixels down they clear the icons up to 64 pixels, and
    // the second ends at 528, just before the 128-pixel icon at 532.
    p.drawImage(QRect(x, y + 80, 64, 64), iconos[0]);
    p.drawImage(QRect(x + 64 + hueco, y + 80, 128, 128), iconos[1]);
    return hoja;
}

}  // namespace

// Ends with 0 when every file was written, 1 when a font or a file failed and 2 for a wrong number
// of arguments.
int main(int argc, char* argv[])
{
    // Qt reads this variable when the application object is built, so it has to be set before
    // that. The default lets the tool run without a display; a value already set by the user is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The arguments are counted after this line because Qt takes its own options, such as
    // -platform, out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tirobel_arte <resources folder> [review picture]\n");
        return 2;
    }
    if (!CargarFuente(strFuenteLetras, QStringLiteral("DejaVu Sans"), strFamiliaLetras)
        || !CargarFuente(strFuenteKana, QStringLiteral("Noto Sans CJK JP"), strFamiliaKana))
        return 1;

    const QDir salida(QString::fromLocal8Bit(argv[1]));
    // mkpath makes missing parent folders too and accepts those that exist. If a folder cannot be
    // made, the writes into it fail and are counted in bien.
    for (const char* carpeta : {"marcos", "cursor", "icono"})
        salida.mkpath(QString::fromLatin1(carpeta));

    // The &= form always evaluates its right side, so one failed write does not stop the others;
    // the failure is reported once at the end.
    bool bien = true;
    const std::vector<QImage> marcos = Marcos();
    for (std::size_t i = 0; i < marcos.size(); ++i)
        bien &= GuardarBmp24(marcos[i], salida.filePath(QStringLiteral("marcos/publi%1.bmp").arg(i)));
    const QImage mano = Mano();
    bien &= GuardarPng(mano, salida.filePath(QStringLiteral("cursor/mano.png")));
    std::vector<QImage> iconos;
    for (int lado : intTamanosIcono) {
        iconos.push_back(Icono(lado));
        bien &= GuardarPng(iconos.back(), salida.filePath(QStringLiteral("icono/tirobel-%1.png").arg(lado)));
    }
    bien &= GuardarTexto(IconoSvg(), salida.filePath(QStringLiteral("icono/tirobel.svg")));
    const QImage acerca = ImagenAcerca();
    bien &= GuardarBmp24(acerca, salida.filePath(QStringLiteral("icono/acerca.bmp")));
    // The review sheet is built from the pictures already in memory, not from the saved files, and
    // its path is taken as given, outside the resources folder unless the caller says so.
    if (argc == 3)
        bien &= GuardarPng(HojaRevision(marcos, mano, iconos, acerca), QString::fromLocal8Bit(argv[2]));
    if (!bien) {
        std::fprintf(stderr, "tirobel_arte: could not write every file\n");
        return 1;
    }
    return 0;
}
