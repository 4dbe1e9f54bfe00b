#include "sheet/catalogo.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <iterator>

namespace modKatakana {

GlifoInexistente::GlifoInexistente(const QString& nombre)
    : std::runtime_error(QStringLiteral("No hay glifo para la sílaba \"%1\"").arg(nombre).toStdString())
{ }

namespace {

// Glyph names are capital letters only. Anything else could reach another
// picture: the resource system tidies "X/../KA" into "KA" before looking.
bool EsNombreDeGlifo(const QString& nombre)
{
    if (nombre.isEmpty())
        return false;
    for (const QChar letra : nombre) {
        if (letra < QLatin1Char('A') || letra > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// What each glyph shows, as Unicode text.
// clang-format off
const std::pair<const char16_t*, const char16_t*> katakana[] = {
    {u"A", u"ア"}, {u"BA", u"バ"}, {u"BE", u"ベ"}, {u"BI", u"ビ"}, {u"BO", u"ボ"}, {u"BU", u"ブ"},
    {u"CHA", u"チャ"}, {u"CHE", u"チェ"}, {u"CHI", u"チ"}, {u"CHO", u"チョ"}, {u"CHU", u"チュ"}, {u"DA", u"ダ"},
    {u"DE", u"デ"}, {u"DI", u"ヂ"}, {u"DO", u"ド"}, {u"DU", u"デュ"}, {u"E", u"エ"}, {u"FA", u"ファ"},
    {u"FE", u"フェ"}, {u"FI", u"フィ"}, {u"FO", u"フォ"}, {u"FU", u"フ"}, {u"GA", u"ガ"}, {u"GE", u"ゲ"},
    {u"GI", u"ギ"}, {u"GO", u"ゴ"}, {u"GU", u"グ"}, {u"HA", u"ハ"}, {u"HE", u"ヘ"}, {u"HI", u"ヒ"},
    {u"HO", u"ホ"}, {u"HU", u"ヒュ"}, {u"I", u"イ"}, {u"JA", u"ジャ"}, {u"JE", u"ジェ"}, {u"JI", u"ジ"},
    {u"JO", u"ジョ"}, {u"JU", u"ジュ"}, {u"KA", u"カ"}, {u"KE", u"ケ"}, {u"KI", u"キ"}, {u"KO", u"コ"},
    {u"KU", u"ク"}, {u"MA", u"マ"}, {u"ME", u"メ"}, {u"MI", u"ミ"}, {u"MO", u"モ"}, {u"MU", u"ム"},
    {u"N", u"ン"}, {u"NA", u"ナ"}, {u"NE", u"ネ"}, {u"NI", u"ニ"}, {u"NO", u"ノ"}, {u"NU", u"ヌ"},
    {u"NYA", u"ニャ"}, {u"NYE", u"ニェ"}, {u"NYI", u"ニィ"}, {u"NYO", u"ニョ"}, {u"NYU", u"ニュ"}, {u"O", u"オ"},
    {u"PA", u"パ"}, {u"PE", u"ペ"}, {u"PI", u"ピ"}, {u"PO", u"ポ"}, {u"PU", u"プ"}, {u"RA", u"ラ"},
    {u"RE", u"レ"}, {u"RI", u"リ"}, {u"RO", u"ロ"}, {u"RU", u"ル"}, {u"SA", u"サ"}, {u"SE", u"セ"},
    {u"SHI", u"シ"}, {u"SO", u"ソ"}, {u"SU", u"ス"}, {u"TA", u"タ"}, {u"TE", u"テ"}, {u"TI", u"ティ"},
    {u"TO", u"ト"}, {u"TU", u"テュ"}, {u"U", u"ウ"},
};
// clang-format on

const QChar Separador(u'\0');
const QChar PuntoMedio(u'\u30FB');  // katakana middle dot, between words

// Walks the syllables of a syllable string and joins what `texto` gives for each,
// putting `entre` once between words for any run of line breaks, none at the ends.
template <class F>
QString Unir(const QString& silabas, QChar entre, F texto)
{
    QString resultado;
    bool palabraNueva = false;
    for (const QStringView silaba : QStringView(silabas).split(Separador)) {
        if (silaba == u" ") {
            palabraNueva = !resultado.isEmpty();
            continue;
        }
        const QString parte = texto(silaba);
        if (parte.isEmpty())
            continue;
        if (palabraNueva)
            resultado += entre;
        palabraNueva = false;
        resultado += parte;
    }
    return resultado;
}

// Reads the path of one outline line: M and L take a point, C three; numbers are
// separated by a blank or by the next command. False when anything else is there.
bool LeerTrazo(const QByteArray& texto, QPainterPath& trazo)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    auto numero = [&](double& v) {
        while (i < n && texto[i] == ' ')
            ++i;
        const qsizetype inicio = i;
        while (i < n && (texto[i] == '-' || texto[i] == '.' || (texto[i] >= '0' && texto[i] <= '9')))
            ++i;
        bool ok = false;
        v = texto.mid(inicio, i - inicio).toDouble(&ok);  // C locale, whatever the user's
        return ok;
    };
    double p[6];
    while (i < n) {
        const char orden = texto[i++];
        const int cuantos = orden == 'C' ? 6 : 2;
        if ((orden != 'M' && orden != 'L' && orden != 'C') || (orden != 'M' && trazo.elementCount() == 0))
            return false;
        for (int k = 0; k < cuantos; ++k)
            if (!numero(p[k]))
                return false;
        if (orden == 'M')
            trazo.moveTo(p[0], p[1]);
        else if (orden == 'L')
            trazo.lineTo(p[0], p[1]);
        else
            trazo.cubicTo(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    return trazo.elementCount() > 0;
}

// The outlines file, read once: "NAME WIDTH PATH" a line, # for comments. A line that
// does not read leaves its glyph out, and loading it then fails.
QHash<QString, Contorno> LeerContornos()
{
    QHash<QString, Contorno> contornos;
    QFile archivo(QStringLiteral(":/glifos-alta/trazos.txt"));
    if (!archivo.open(QIODevice::ReadOnly))
        return contornos;
    while (!archivo.atEnd()) {
        const QByteArray linea = archivo.readLine().trimmed();
        if (linea.isEmpty() || linea.startsWith('#'))
            continue;
        const qsizetype primero = linea.indexOf(' ');
        const qsizetype segundo = linea.indexOf(' ', primero + 1);
        if (primero <= 0 || segundo < 0)
            continue;
        const QString nombre = QString::fromLatin1(linea.left(primero));
        const int ancho = linea.mid(primero + 1, segundo - primero - 1).toInt();
        Contorno c{QSize(ancho, 40), QPainterPath()};
        c.trazo.setFillRule(Qt::OddEvenFill);
        if (EsNombreDeGlifo(nombre) && (ancho == 40 || ancho == 60) && LeerTrazo(linea.mid(segundo + 1), c.trazo))
            contornos.insert(nombre, c);
    }
    return contornos;
}

}  // namespace

QString KatakanaDe(QStringView silaba)
{
    for (const auto& [nombre, kana] : katakana)
        if (silaba == QStringView(nombre))
            return QString::fromUtf16(kana);
    return QString();
}

QString TextoKatakana(const QString& silabas) { return Unir(silabas, PuntoMedio, KatakanaDe); }

QString TextoRomaji(const QString& silabas)
{
    return Unir(silabas, QChar(u' '), [](QStringView silaba) { return silaba.toString(); });
}

namespace {

// A stored bitmap with its header read and checked: 8 bits a pixel, a palette of BGRX
// entries, rows bottom-up padded to 4 bytes.
struct Bitmap {
    QByteArray datos;
    qint64 inicio = 0, cabecera = 0, colores = 0, filas = 0, paso = 0;
    qint32 ancho = 0, alto = 0;
};

Bitmap LeerBitmap(const QString& nombre)
{
    if (!EsNombreDeGlifo(nombre))
        throw GlifoInexistente(nombre);
    QString ruta = QStringLiteral(":/glifos/");
    ruta.reserve(ruta.size() + nombre.size() + 4);
    ruta += nombre;
    ruta += QLatin1String(".bmp");
    const QResource recurso(ruta);
    if (!recurso.isValid())
        throw GlifoInexistente(nombre);
    Bitmap m;
    m.datos = recurso.compressionAlgorithm() == QResource::NoCompression
                  ? QByteArray::fromRawData(reinterpret_cast<const char*>(recurso.data()), recurso.size())
                  : recurso.uncompressedData();
    const auto* b = reinterpret_cast<const uchar*>(m.datos.constData());
    const qint64 n = m.datos.size();
    const auto leer16 = [b](qint64 i) { return quint32(b[i]) | quint32(b[i + 1]) << 8; };
    const auto leer32 = [leer16](qint64 i) { return leer16(i) | leer16(i + 2) << 16; };
    if (n < 54 || b[0] != 'B' || b[1] != 'M')
        throw GlifoInexistente(nombre);
    m.inicio = leer32(10);
    m.cabecera = leer32(14);
    m.colores = leer32(46) ? leer32(46) : 256;
    m.ancho = qint32(leer32(18));
    m.alto = qint32(leer32(22));
    m.filas = m.alto < 0 ? -qint64(m.alto) : m.alto;
    m.paso = (qint64(m.ancho) + 3) / 4 * 4;
    if (m.cabecera < 40 || leer16(26) != 1 || leer16(28) != 8 || leer32(30) != 0 || m.ancho <= 0 || m.ancho > 1024
        || m.filas == 0 || m.filas > 1024 || m.colores > 256 || 14 + m.cabecera + 4 * m.colores > m.inicio
        || m.inicio + m.paso * m.filas > n)
        throw GlifoInexistente(nombre);
    return m;
}

// Every glyph's size, read once from the headers of the stored bitmaps.
QHash<QString, QSize> LeerTamanos()
{
    QHash<QString, QSize> tamanos;
    for (const auto& par : katakana) {
        const QString nombre = QString::fromUtf16(par.first);
        try {
            const Bitmap m = LeerBitmap(nombre);
            tamanos.insert(nombre, QSize(m.ancho, int(m.filas)));
        } catch (const GlifoInexistente&) {
            // left out: loading it fails as well
        }
    }
    return tamanos;
}

}  // namespace

QSize TamanoGlifo(const QString& nombre)
{
    static const QHash<QString, QSize> tamanos = LeerTamanos();
    const auto t = tamanos.constFind(nombre);
    if (t == tamanos.cend())
        throw GlifoInexistente(nombre);
    return *t;
}

namespace {

// The stored bitmaps are read here, straight into the format the sheet paints:
// Qt's generic reader takes ten times as long over the same bytes (it sets the 256
// palette entries one call at a time, and the painter converts its result again).
QImage LeerGlifo(const QString& nombre)
{
    const Bitmap m = LeerBitmap(nombre);
    const auto* b = reinterpret_cast<const uchar*>(m.datos.constData());
    QRgb paleta[256];
    std::fill(std::begin(paleta), std::end(paleta), qRgb(0, 0, 0));
    for (qint64 i = 0; i < m.colores; ++i) {
        const uchar* c = b + 14 + m.cabecera + 4 * i;
        paleta[i] = qRgb(c[2], c[1], c[0]);
    }
    QImage glifo(m.ancho, int(m.filas), QImage::Format_RGB32);
    if (glifo.isNull())
        throw GlifoInexistente(nombre);
    uchar* const bits = glifo.bits();
    const qsizetype porFila = glifo.bytesPerLine();
    for (qint64 y = 0; y < m.filas; ++y) {
        const uchar* origen = b + m.inicio + m.paso * (m.alto > 0 ? m.filas - 1 - y : y);
        auto* destino = reinterpret_cast<QRgb*>(bits + porFila * y);
        for (qint32 x = 0; x < m.ancho; ++x)
            destino[x] = paleta[origen[x]];
    }
    return glifo;
}

}  // namespace

QImage CargarGlifo(const QString& nombre)
{
    // Each glyph is read once: a sheet loads one for every syllable it draws, and so
    // does every sheet after it. Only the 81 names that read are kept.
    static QHash<QString, QImage> leidos;
    const auto g = leidos.constFind(nombre);
    if (g != leidos.cend())
        return *g;
    QImage glifo = LeerGlifo(nombre);
    leidos.insert(nombre, glifo);
    return glifo;
}

Contorno CargarContorno(const QString& nombre)
{
    static const QHash<QString, Contorno> contornos = LeerContornos();
    const auto c = EsNombreDeGlifo(nombre) ? contornos.constFind(nombre) : contornos.cend();
    if (c == contornos.cend())
        throw GlifoInexistente(nombre);
    return *c;
}

QImage CargarGlifoGrande(const QString& nombre)
{
    if (!EsNombreDeGlifo(nombre))
        throw GlifoInexistente(nombre);
    QImage glifo(QStringLiteral(":/glifos-alta/x4/%1.png").arg(nombre), "PNG");
    if (glifo.isNull())
        throw GlifoInexistente(nombre);
    return glifo;
}

QImage CargarGlifoNitido(const QString& nombre, qreal escala)
{
    if (escala <= 1)
        return CargarGlifo(nombre);
    const Contorno c = CargarContorno(nombre);
    const QSize fisico(qRound(c.tamano.width() * escala), qRound(c.tamano.height() * escala));
    QImage glifo;
    if (escala <= EscalaGlifoGrande) {
        glifo = CargarGlifoGrande(nombre)
                    .scaled(fisico, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    } else {
        glifo = QImage(fisico, QImage::Format_RGB32);
        glifo.fill(Qt::white);
        QPainter p(&glifo);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(qreal(fisico.width()) / c.tamano.width(), qreal(fisico.height()) / c.tamano.height());
        p.fillPath(c.trazo, Qt::black);
    }
    glifo.setDevicePixelRatio(escala);
    return glifo;
}

}  // namespace modKatakana
