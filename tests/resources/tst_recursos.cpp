// The stored pictures, texts and settings, loaded the way the program loads them.
#include <QTest>

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QXmlStreamReader>

#include "resources/ajustes.h"
#include "resources/recursos.h"

namespace {

// Builds the value from the highest byte down, because BMP stores numbers low byte first: the
// bytes 28 00 00 00 (hex) at pos give 40. It does no bounds check of its own, so the caller must
// already know that pos + 3 lies inside the array.
quint32 LeerU32(const QByteArray& b, int pos)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b.at(pos + i));
    return v;
}

// Both bytes pass through quint8 before they are joined, since a plain char may be signed and a
// byte of 0x80 or more would otherwise spread ones over the high half. The bytes 18 00 (hex) give
// 24.
quint16 LeerU16(const QByteArray& b, int pos) { return quint16(quint8(b.at(pos)) | (quint8(b.at(pos + 1)) << 8)); }

// A file that can't be opened gives the same empty array as an empty file, so callers notice it
// through their own checks on the size or on the first bytes.
QByteArray LeerArchivo(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// On example.org itself or on one of its subdomains.
bool EnExampleOrg(const QString& anfitrion)
{
    // Host names ignore case but the comparisons below don't, hence the lowering first.
    const QString a = anfitrion.toLower();
    // The suffix is tested with its leading dot, so a longer name that merely ends in the same
    // letters is not taken for a subdomain.
    return a == u"example.org" || a.endsWith(u".example.org");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table for the slot of the same name without the suffix, which then
// runs once per row and picks up its values with QFETCH. The column names and types in the two
// must match.
class PruebaRecursos : public QObject {
    Q_OBJECT

private slots:
    void mapasDeBits24_data();
    void mapasDeBits24();
    void marcos_data();
    void marcos();
    void nombresQueNoSonMarcos_data();
    void nombresQueNoSonMarcos();
    void imagenesPng_data();
    void imagenesPng();
    void iconoPrograma_data();
    void iconoPrograma();
    void iconoComoElDeSusArchivos_data();
    void iconoComoElDeSusArchivos();
    void imagenIcono();
    void iconoSvg();
    void puntoActivoDelCursor();
    void coloresDelCursor();
    void textosDeReglas_data();
    void textosDeReglas();
    void ajustesNoVacios_data();
    void ajustesNoVacios();
    void direccionesWeb_data();
    void direccionesWeb();
    void correoDeContacto();
};

// ---------------------------------------------------------------- stored BMP files

void PruebaRecursos::mapasDeBits24_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("alto");
    for (int i = 0; i <= 4; ++i)
        QTest::addRow("frame +PUBLI%d", i) << QStringLiteral(":/marcos/+PUBLI%1").arg(i) << 97 << 97;
    // The one picture here that isn't square, so a swap of width and height would show up.
    QTest::newRow("the icon's picture") << QStringLiteral(":/icono/acerca.bmp") << 79 << 84;
}

// The file itself must be a plain 24-bit BI_RGB bitmap, not merely something Qt can read.
void PruebaRecursos::mapasDeBits24()
{
    QFETCH(QString, ruta);
    QFETCH(int, ancho);
    QFETCH(int, alto);
    const QByteArray b = LeerArchivo(ruta);
    // 54 bytes are the 14-byte file header plus the 40-byte info header. Every fixed offset read
    // below lies inside them, and a failed check leaves the function, so this has to come before
    // the first LeerU32.
    QVERIFY2(b.size() >= 54, qPrintable(ruta));
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(LeerU32(b, 2), quint32(b.size()));
    QCOMPARE(LeerU32(b, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(qint32(LeerU32(b, 18)), ancho);
    // A BMP may store its height as a negative number to say that its rows run from top to bottom.
    // Either sign is accepted, which is why the value is made signed before qAbs.
    QCOMPARE(qAbs(qint32(LeerU32(b, 22))), alto);
    QCOMPARE(LeerU16(b, 26), quint16(1));   // planes
    QCOMPARE(LeerU16(b, 28), quint16(24));  // bits per pixel
    QCOMPARE(LeerU32(b, 30), 0u);           // BI_RGB: uncompressed
    // Rows are padded to a multiple of four bytes. A frame 97 pixels wide has 291 bytes of colour
    // and takes (291 + 3) & ~3 = 292; the icon's picture, 79 wide, goes from 237 to 240.
    const quint32 fila = (quint32(ancho) * 3 + 3) & ~3u;
    // Offset 10 holds where the pixels start. They must end exactly where the file does, with
    // nothing cut off and nothing after them: if they start at 54, a frame measures 54 + 292 * 97
    // = 28378 bytes.
    QCOMPARE(LeerU32(b, 10) + fila * quint32(alto), quint32(b.size()));
}

// ---------------------------------------------------------------- banner frames

void PruebaRecursos::marcos_data()
{
    QTest::addColumn<int>("numero");
    for (int i = 0; i <= 4; ++i)
        QTest::addRow("+PUBLI%d", i) << i;
}

void PruebaRecursos::marcos()
{
    QFETCH(int, numero);
    const QImage marco = modRecursos::CargarMarco(QStringLiteral("+PUBLI%1").arg(numero));
    QVERIFY(!marco.isNull());
    QCOMPARE(marco.size(), QSize(97, 97));
    QVERIFY(!marco.hasAlphaChannel());
    // Each frame carries its own message over the shared background.
    for (int otro = 0; otro <= 4; ++otro) {
        // A frame is always equal to itself and would fail the difference check.
        if (otro == numero)
            continue;
        const QImage distinto = modRecursos::CargarMarco(QStringLiteral("+PUBLI%1").arg(otro));
        // A frame that didn't load would count as different here, but the row for its own number
        // reports it through the isNull check above.
        QVERIFY2(marco != distinto, qPrintable(QStringLiteral("same as +PUBLI%1").arg(otro)));
        // The top left pixel stands for the background: only that one is compared.
        QCOMPARE(marco.pixel(0, 0), distinto.pixel(0, 0));
    }
}

void PruebaRecursos::nombresQueNoSonMarcos_data()
{
    QTest::addColumn<QString>("nombre");
    // Apart from the empty name and the last one, each row departs from a valid name in a single
    // detail. "+PUBLI01" would pass for frame 1 if the digits were simply read as a number.
    QTest::newRow("empty") << QString();
    QTest::newRow("without the + sign") << QStringLiteral("PUBLI0");
    QTest::newRow("lower case") << QStringLiteral("+publi0");
    QTest::newRow("frame 5") << QStringLiteral("+PUBLI5");
    QTest::newRow("two digits") << QStringLiteral("+PUBLI01");
    QTest::newRow("no digit") << QStringLiteral("+PUBLI");
    // Climbs out of the frames' folder to a picture that mapasDeBits24 shows to exist, so a null
    // result can't be put down to a missing file.
    QTest::newRow("another resource") << QStringLiteral("../icono/acerca.bmp");
}

void PruebaRecursos::nombresQueNoSonMarcos()
{
    QFETCH(QString, nombre);
    QVERIFY(modRecursos::CargarMarco(nombre).isNull());
}

// ---------------------------------------------------------------- PNG pictures and icon

void PruebaRecursos::imagenesPng_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("lado");
    QTest::newRow("cursor") << QStringLiteral(":/cursor/mano.png") << 32;
    // The same four sizes that iconoPrograma and iconoComoElDeSusArchivos expect in the program's
    // icon; a size added or dropped has to change in all of them.
    for (int lado : {16, 32, 48, 64})
        QTest::addRow("icon %d", lado) << QStringLiteral(":/icono/tirobel-%1.png").arg(lado) << lado;
    // The larger ones only go to the desktop's icon theme.
    for (int lado : {128, 256})
        QTest::addRow("theme icon %d", lado)
            << QStringLiteral(TIROBEL_CARPETA_RECURSOS "/icono/tirobel-%1.png").arg(lado) << lado;
}

void PruebaRecursos::imagenesPng()
{
    QFETCH(QString, ruta);
    QFETCH(int, lado);
    // The eight bytes every PNG file begins with. A missing file gives an empty array and stops
    // here, before the picture is decoded.
    QCOMPARE(LeerArchivo(ruta).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    const QImage imagen(ruta, "PNG");
    QCOMPARE(imagen.size(), QSize(lado, lado));
    QVERIFY(imagen.hasAlphaChannel());
    // The rounded corner lets the desktop through; the middle is drawn.
    QVERIFY(qAlpha(imagen.pixel(lado - 1, 0)) < 128);
    // With a side of 32 the corner read above is pixel (31, 0) and the middle is (16, 16). The
    // cursor goes through the same checks, so its hand must cover the centre of its square too.
    QCOMPARE(qAlpha(imagen.pixel(lado / 2, lado / 2)), 255);
}

void PruebaRecursos::iconoPrograma_data()
{
    QTest::addColumn<int>("lado");
    for (int lado : {16, 32, 48, 64})
        QTest::addRow("%d px", lado) << lado;
}

// Every size is the drawing made for it, not a scaled neighbour.
void PruebaRecursos::iconoPrograma()
{
    QFETCH(int, lado);
    const QIcon icono = modRecursos::IconoPrograma();
    QVERIFY(icono.availableSizes().contains(QSize(lado, lado)));
    // QImage's comparison gives false for two different pixel formats, so both pictures are
    // brought to the same one first.
    const QImage esperada =
        QImage(QStringLiteral(":/icono/tirobel-%1.png").arg(lado)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The scale is fixed at 1.0 so that the picture has lado pixels a side whatever the screen of
    // the machine running the test.
    const QImage obtenida =
        icono.pixmap(QSize(lado, lado), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(obtenida.size(), QSize(lado, lado));
    QVERIFY(obtenida == esperada);
}

void PruebaRecursos::iconoComoElDeSusArchivos_data()
{
    QTest::addColumn<QSize>("tam");
    QTest::addColumn<qreal>("escala");
    QTest::addColumn<int>("modo");
    // Sizes below the smallest file, equal to one, between two, not square, and above the largest.
    // With three scales and four modes they make 8 * 3 * 4 = 96 rows.
    const QList<QSize> tamanos = {{1, 1}, {16, 16}, {20, 20}, {24, 40}, {47, 47}, {100, 60}, {256, 256}, {300, 300}};
    for (const QSize& t : tamanos)
        for (qreal escala : {1.0, 1.5, 2.0})
            for (int modo : {int(QIcon::Normal), int(QIcon::Disabled), int(QIcon::Active), int(QIcon::Selected)})
                QTest::addRow("%dx%d at %.1f, mode %d", t.width(), t.height(), escala, modo) << t << escala << modo;
}

// The icon decodes its sizes only when asked for, but gives what a QIcon given its
// files gives, whatever the size, screen scale and mode asked for.
void PruebaRecursos::iconoComoElDeSusArchivos()
{
    QFETCH(QSize, tam);
    QFETCH(qreal, escala);
    QFETCH(int, modo);
    // The reference: an ordinary QIcon fed the same four files, so the expected values come from
    // Qt itself and not from a table kept here.
    QIcon todos;
    for (int lado : {16, 32, 48, 64})
        todos.addFile(QStringLiteral(":/icono/tirobel-%1.png").arg(lado), QSize(lado, lado));
    const QIcon icono = modRecursos::IconoPrograma();
    const auto m = QIcon::Mode(modo);
    for (auto estado : {QIcon::Off, QIcon::On}) {
        QCOMPARE(icono.availableSizes(m, estado), todos.availableSizes(m, estado));
        QCOMPARE(icono.actualSize(tam, m, estado), todos.actualSize(tam, m, estado));
        const QPixmap esperada = todos.pixmap(tam, escala, m, estado);
        const QPixmap obtenida = icono.pixmap(tam, escala, m, estado);
        QCOMPARE(obtenida.size(), esperada.size());
        // Pictures with equal pixels can still be drawn at different sizes if their ratios differ,
        // so the ratio is compared as well.
        QCOMPARE(obtenida.devicePixelRatio(), esperada.devicePixelRatio());
        QVERIFY(obtenida.toImage().convertToFormat(QImage::Format_ARGB32)
                == esperada.toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // Painted into a box of a screen at that scale, too.
    const auto pintar = [&](const QIcon& i) {
        // The box is 64 units a side and its pixels follow the scale: 96 at 1.5. The ratio is set
        // before the painter opens, so that the painter works in units and not in pixels.
        QImage caja(QSize(64, 64) * escala, QImage::Format_ARGB32);
        caja.setDevicePixelRatio(escala);
        caja.fill(Qt::transparent);
        QPainter p(&caja);
        // Limiting the size to 60 by 60 keeps the rectangle inside the box even from the corner
        // (2, 3): a request of 300x300 ends at 62 across and 63 down. No state is passed, so this
        // covers Off only.
        i.paint(&p, QRect(QPoint(2, 3), tam.boundedTo(QSize(60, 60))), Qt::AlignCenter, m);
        return caja;
    };
    QVERIFY(pintar(icono) == pintar(todos));
}

void PruebaRecursos::imagenIcono()
{
    const QImage imagen = modRecursos::ImagenIcono();
    QCOMPARE(imagen.size(), QSize(79, 84));
    QVERIFY(!imagen.hasAlphaChannel());
}

void PruebaRecursos::iconoSvg()
{
    QFile f(QStringLiteral(TIROBEL_CARPETA_RECURSOS "/icono/tirobel.svg"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    int caminos = 0;
    // Malformed XML also makes atEnd true, so the loop ends on a broken file, and the hasError
    // check after it tells that case from a normal end.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"path")
            ++caminos;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(caminos > 0);  // the katakana is drawn as an outline, not as text in a font
}

// ---------------------------------------------------------------- pointing hand

void PruebaRecursos::puntoActivoDelCursor()
{
    const QCursor cursor = modRecursos::CursorMano();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(5, 0));
    const QImage mano = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(mano.size(), QSize(32, 32));
    // The hot spot is on the fingertip's outline, the only part of the hand in row 0.
    QCOMPARE(mano.pixel(5, 0), qRgba(0, 0, 0, 255));
    // Opaque or half-transparent pixels may appear only in columns 2 to 8 of the top row.
    for (int x = 0; x < 32; ++x)
        if (qAlpha(mano.pixel(x, 0)) != 0)
            QVERIFY2(qAbs(x - 5) <= 3, qPrintable(QStringLiteral("column %1 of row 0").arg(x)));
}

// Two colours and transparency only, and the black outline closes the white hand.
void PruebaRecursos::coloresDelCursor()
{
    const QImage mano = modRecursos::CursorMano().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int blancos = 0;
    int negros = 0;
    // The bounds are tested before the pixel is read, and a place outside the picture counts as
    // not opaque. A white pixel on the very edge therefore fails, having no outline on that side.
    auto opaco = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mano.width() && y < mano.height() && qAlpha(mano.pixel(x, y)) == 255;
    };
    for (int y = 0; y < mano.height(); ++y)
        for (int x = 0; x < mano.width(); ++x) {
            const QRgb c = mano.pixel(x, y);
            const QString donde = QStringLiteral("pixel %1, %2").arg(x).arg(y);
            if (qAlpha(c) == 0)
                continue;
            // Partly transparent pixels are refused, so the edges can't be smoothed.
            QVERIFY2(qAlpha(c) == 255, qPrintable(donde));
            if (c == qRgba(0, 0, 0, 255)) {
                ++negros;
            } else {
                QVERIFY2(c == qRgba(255, 255, 255, 255), qPrintable(donde));
                ++blancos;
                // Looks at the four direct neighbours and not the diagonals, so white may touch a
                // transparent pixel at a corner but never along a side.
                QVERIFY2(opaco(x - 1, y) && opaco(x + 1, y) && opaco(x, y - 1) && opaco(x, y + 1), qPrintable(donde));
            }
        }
    // A wholly transparent picture would get through the loop with both counts at zero; it fails
    // here because 0 > 0 is false.
    QVERIFY(blancos > negros);
    QVERIFY(negros > 0);
}

// ---------------------------------------------------------------- rule texts

void PruebaRecursos::textosDeReglas_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    QTest::newRow("rule 1, vowels") << 1
                                    << QStringLiteral(
                                           "Las vocales japonesas se pronuncian de manera muy similar a las españolas, "
                                           "pudiendo acortar la duración de la ' i ' y de la ' u '.");
    QTest::newRow("rule 2, ge and gi") << 2
                                       << QStringLiteral(
                                              "La ' ge ' y la ' gi ' japonesas se pronuncian como ' gue ' y ' gui '.");
    QTest::newRow("rule 3, h with quotes")
        << 3
        << QStringLiteral("La ' h ' japonesa es una ' h ' aspirada idéntica a la inglesa (es \"suave\", "
                          "en contraposición a la ' j ' \"agresiva\" española).");
    QTest::newRow("rule 4, j")
        << 4
        << QStringLiteral("La ' j ' es equivalente a nuestra ' y ' (cuando funciona como consonante, no como vocal).");
    QTest::newRow("rule 5, ny") << 5 << QStringLiteral("La combinación ' ny ' + vocal se traduce por ' ñ ' + vocal.");
    QTest::newRow("rule 6, r") << 6
                               << QStringLiteral(
                                      "La ' r ' tiene dos pronunciaciones posibles y totalmente intercambiables: "
                                      "similar a la ' r ' suave + vocal; o como una ' l ' + vocal.");
    // Numbers just outside 1 to 6, and a negative one, must give an empty text.
    QTest::newRow("number 0") << 0 << QString();
    QTest::newRow("number 7") << 7 << QString();
    QTest::newRow("negative number") << -1 << QString();
}

void PruebaRecursos::textosDeReglas()
{
    QFETCH(int, numero);
    QFETCH(QString, texto);
    // The whole text is compared, so a changed space, quote or accent fails. Null and empty
    // strings compare equal, so either will do for the numbers without a rule.
    QCOMPARE(modRecursos::CargarTexto(numero), texto);
}

// ---------------------------------------------------------------- settings

void PruebaRecursos::ajustesNoVacios_data()
{
    QTest::addColumn<QString>("valor");
    QTest::newRow("strNombreAutor") << modAjustes::strNombreAutor;
    QTest::newRow("strCorreoContacto") << modAjustes::strCorreoContacto;
    QTest::newRow("strDireccionDescarga") << modAjustes::strDireccionDescarga;
    QTest::newRow("strNombreIcono") << modAjustes::strNombreIcono;
    QTest::newRow("strDireccionPublicidad") << modAjustes::strDireccionPublicidad;
    QTest::newRow("strProgramaPublicidad") << modAjustes::strProgramaPublicidad;
}

void PruebaRecursos::ajustesNoVacios()
{
    QFETCH(QString, valor);
    // Trimmed first, so that a value made only of spaces counts as empty.
    QVERIFY(!valor.trimmed().isEmpty());
    // Qt's decoder puts this character in place of bytes that aren't valid UTF-8, so finding it
    // means the text was stored or read in another encoding.
    QVERIFY2(!valor.contains(QChar::ReplacementCharacter), qPrintable(valor));  // UTF-8 kept
}

void PruebaRecursos::direccionesWeb_data()
{
    QTest::addColumn<QString>("direccion");
    QTest::newRow("strDireccionDescarga") << modAjustes::strDireccionDescarga;
    QTest::newRow("strDireccionPublicidad") << modAjustes::strDireccionPublicidad;
}

void PruebaRecursos::direccionesWeb()
{
    QFETCH(QString, direccion);
    // Strict mode refuses a malformed address, where the default mode would try to mend it and
    // hide the mistake.
    const QUrl url(direccion, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(direccion));
    QVERIFY(url.scheme() == u"https" || url.scheme() == u"http");
    // Only the host is examined, so the expected domain appearing in the path or the query isn't
    // enough.
    QVERIFY2(EnExampleOrg(url.host()), qPrintable(url.host()));
}

void PruebaRecursos::correoDeContacto()
{
    const QString correo = modAjustes::strCorreoContacto;
    const qsizetype arroba = correo.indexOf(u'@');
    // indexOf gives -1 when there is no @ and 0 when nothing precedes it, and both fail the first
    // half. The second half searches on from the next character to rule out another @.
    QVERIFY2(arroba > 0 && correo.indexOf(u'@', arroba + 1) < 0, qPrintable(correo));
    QVERIFY(!correo.contains(u' '));
    // With nothing after the @ the host is empty, and EnExampleOrg turns that down too.
    QVERIFY2(EnExampleOrg(correo.mid(arroba + 1)), qPrintable(correo));
}

// Creates the application object before running the slots, which QPixmap and QCursor need. The moc
// file included after it is required because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(PruebaRecursos)
#include "tst_recursos.moc"
