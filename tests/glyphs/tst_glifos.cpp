// The compiled-in glyph pictures: their look, how the wide ones are built, and
// the bytes of the stored files.
#include "sheet/catalogo.h"
#include "tests/glyphs/glifos_esperados.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// Only pure white is blank; the lightest grey of an anti-aliased edge already counts as ink. The
// position must lie inside the picture.
bool EsBlanco(const QImage& glifo, int x, int y) { return glifo.pixel(x, y) == qRgb(255, 255, 255); }

// Counts the columns from `desde` up to but not including `hasta`, over the full height. Greys are
// left out, so the result is the solid core of the strokes and not all of the ink.
int NegrosEnColumnas(const QImage& glifo, int desde, int hasta)
{
    int negros = 0;
    for (int y = 0; y < glifo.height(); ++y)
        for (int x = desde; x < hasta; ++x)
            negros += glifo.pixel(x, y) == qRgb(0, 0, 0);
    return negros;
}

// Grows a box by one 1 x 1 rectangle for each inked pixel. Uniting with a null rectangle returns
// the other one, so the first pixel starts the box and a blank picture gives a null result. Ink at
// (5, 6) and (10, 8) alone gives a box at (5, 6) of 6 x 3.
QRect Tinta(const QImage& glifo)
{
    QRect tinta;
    for (int y = 0; y < glifo.height(); ++y)
        for (int x = 0; x < glifo.width(); ++x)
            if (!EsBlanco(glifo, x, y))
                tinta |= QRect(x, y, 1, 1);
    return tinta;
}

// Shared by the tests that need nothing but a syllable name; each row is labelled with it, so a
// failure tells which glyph is wrong.
void FilasPorGlifo()
{
    QTest::addColumn<QString>("nombre");
    for (const GlifoEsperado& g : glifosEsperados)
        QTest::newRow(g.nombre) << QString::fromLatin1(g.nombre);
}

// BMP numbers are little-endian whatever the machine, and the position need not be aligned.
// Nothing checks the bounds here: the caller must make sure that four bytes exist from `posicion`
// on.
quint32 Leer32(const QByteArray& bytes, int posicion)
{
    return qFromLittleEndian<quint32>(bytes.constData() + posicion);
}

quint16 Leer16(const QByteArray& bytes, int posicion)
{
    return qFromLittleEndian<quint16>(bytes.constData() + posicion);
}

}  // namespace

// Most slots look at the picture that `CargarGlifo` returns; the last two go straight to the
// compiled-in resources, so that they see the stored bytes and file names themselves.
class PruebaGlifos : public QObject {
    Q_OBJECT

private slots:
    void soloCuatroGrises_data() { FilasPorGlifo(); }
    void soloCuatroGrises();
    void margenBlanco_data() { FilasPorGlifo(); }
    void margenBlanco();
    void tintaDeUnCaracterCentrada_data() { FilasPorGlifo(); }
    void tintaDeUnCaracterCentrada();
    void distintoDeLosDemas_data() { FilasPorGlifo(); }
    void distintoDeLosDemas();
    void anchoEmpiezaPorSuKanaGrande_data();
    void anchoEmpiezaPorSuKanaGrande();
    void archivoBmpSinComprimir_data();
    void archivoBmpSinComprimir();
    void soloHayGlifos();
};

void PruebaGlifos::soloCuatroGrises()
{
    QFETCH(QString, nombre);
    const QImage glifo = modKatakana::CargarGlifo(nombre);
    for (int y = 0; y < glifo.height(); ++y) {
        for (int x = 0; x < glifo.width(); ++x) {
            const QRgb p = glifo.pixel(x, y);
            const int gris = qRed(p);
            // The three channels must be equal and the pixel opaque, so a tinted or translucent
            // pixel fails even when its red is one of the four levels. The message shows alpha
            // first: opaque red would read #ffff0000.
            if (qAlpha(p) != 255 || qGreen(p) != gris || qBlue(p) != gris
                || (gris != 0 && gris != 51 && gris != 153 && gris != 255))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3").arg(x).arg(y).arg(p, 8, 16, QChar('0'))));
        }
    }
}

// Checks the outermost ring, one pixel wide, on all four sides; the corners are tested twice,
// which does no harm. A single grey pixel there is enough to fail.
void PruebaGlifos::margenBlanco()
{
    QFETCH(QString, nombre);
    const QImage glifo = modKatakana::CargarGlifo(nombre);
    const int derecha = glifo.width() - 1;
    const int abajo = glifo.height() - 1;
    for (int x = 0; x <= derecha; ++x) {
        QVERIFY2(EsBlanco(glifo, x, 0), qPrintable(QStringLiteral("top, column %1").arg(x)));
        QVERIFY2(EsBlanco(glifo, x, abajo), qPrintable(QStringLiteral("bottom, column %1").arg(x)));
    }
    for (int y = 0; y <= abajo; ++y) {
        QVERIFY2(EsBlanco(glifo, 0, y), qPrintable(QStringLiteral("left, row %1").arg(y)));
        QVERIFY2(EsBlanco(glifo, derecha, y), qPrintable(QStringLiteral("right, row %1").arg(y)));
    }
}

// Enough solid black to read as a character, spread over most of the box and
// about centred in it.
void PruebaGlifos::tintaDeUnCaracterCentrada()
{
    QFETCH(QString, nombre);
    const QImage glifo = modKatakana::CargarGlifo(nombre);
    const int negros = NegrosEnColumnas(glifo, 0, glifo.width());
    QVERIFY2(negros >= 120, qPrintable(QStringLiteral("only %1 black pixels").arg(negros)));

    const QRect tinta = Tinta(glifo);
    // The box must span at least 21 pixels each way, which a dot or a lone stroke with enough
    // black in it would not.
    QVERIFY2(tinta.width() > 20 && tinta.height() > 20,
             qPrintable(QStringLiteral("ink only %1 x %2").arg(tinta.width()).arg(tinta.height())));
    // The centres are taken in QRectF because the centre of a QRect is rounded to a whole pixel.
    // Ink in columns 5 to 34 of a 40-pixel glyph is 30 wide, its centre is 20 and the offset 0;
    // the integer centre would be 19.
    const QPointF desvio = QRectF(tinta).center() - QRectF(glifo.rect()).center();
    QVERIFY2(qAbs(desvio.x()) <= 3 && qAbs(desvio.y()) <= 3,
             qPrintable(QStringLiteral("ink centre off by (%1, %2)").arg(desvio.x()).arg(desvio.y())));
}

// Catches a glyph stored under two names (DI drawn as JI, TI as CHI...).
void PruebaGlifos::distintoDeLosDemas()
{
    QFETCH(QString, nombre);
    const QImage glifo = modKatakana::CargarGlifo(nombre);
    for (const GlifoEsperado& otro : glifosEsperados) {
        const QString otroNombre = QString::fromLatin1(otro.nombre);
        // The glyph itself is skipped, since it would always match. Pictures of different sizes
        // are never equal, so in effect narrow glyphs are told from narrow ones and wide from
        // wide.
        if (otroNombre != nombre)
            QVERIFY2(modKatakana::CargarGlifo(otroNombre) != glifo,
                     qPrintable(QStringLiteral("same picture as %1").arg(otroNombre)));
    }
}

void PruebaGlifos::anchoEmpiezaPorSuKanaGrande_data()
{
    QTest::addColumn<QString>("ancho");
    QTest::addColumn<QString>("grande");
    for (const GlifoEsperado& g : glifosEsperados)
        if (g.grande)
            QTest::newRow(qPrintable(QStringLiteral("%1 starts with %2").arg(g.nombre, g.grande)))
                << QString::fromLatin1(g.nombre) << QString::fromLatin1(g.grande);
}

// The left 32 columns repeat the large kana's narrow glyph, which has nothing
// beyond them to lose; the small kana stands in the columns after.
void PruebaGlifos::anchoEmpiezaPorSuKanaGrande()
{
    QFETCH(QString, ancho);
    QFETCH(QString, grande);
    const QImage compuesto = modKatakana::CargarGlifo(ancho);
    const QImage estrecho = modKatakana::CargarGlifo(grande);
    // Compares columns 0 to 31 in all 40 rows, exact colours included, so a wide glyph whose large
    // kana was drawn or smoothed anew would fail.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 32; ++x)
            QVERIFY2(compuesto.pixel(x, y) == estrecho.pixel(x, y),
                     qPrintable(QStringLiteral("differs at (%1, %2)").arg(x).arg(y)));
    // The copy holds columns 32 to 39 of the narrow glyph, the ones the loop left out. A null box
    // means they are blank, so the 32 columns compared above hold the whole large kana.
    QVERIFY2(Tinta(estrecho.copy(32, 0, 8, 40)).isNull(), "the cut drops ink of the large kana");
    // Without this, a wide glyph that only repeated its large kana and left the rest white would
    // pass the checks above.
    QVERIFY2(NegrosEnColumnas(compuesto, 32, 60) >= 40, "no small kana after column 32");
}

// The resolution expected in the header depends on the width: CHA must be 60 wide with 3780 pixels
// a metre, CHI 40 wide with 2880.
void PruebaGlifos::archivoBmpSinComprimir_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<quint32>("pixelesPorMetro");
    for (const GlifoEsperado& g : glifosEsperados)
        QTest::newRow(g.nombre) << QString::fromLatin1(g.nombre) << (g.grande ? 60 : 40)
                                << quint32(g.grande ? 3780 : 2880);
}

// The header bytes of the compiled-in file itself, not what a reader makes of it.
void PruebaGlifos::archivoBmpSinComprimir()
{
    QFETCH(QString, nombre);
    QFETCH(int, ancho);
    QFETCH(quint32, pixelesPorMetro);
    QFile archivo(QStringLiteral(":/glifos/%1.bmp").arg(nombre));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // The file header takes 14 bytes and the information header 40. This must come before the
    // reads below, which go as far as byte 49 and do not check the length.
    QVERIFY(bytes.size() >= 54);

    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(Leer32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(Leer32(bytes, 14), quint32(40));  // BITMAPINFOHEADER
    QCOMPARE(qint32(Leer32(bytes, 18)), ancho);
    // The height is signed: a negative one means that the rows are stored from the top down.
    // Either order is accepted, but the value has to be read as signed before `qAbs`.
    QCOMPARE(qAbs(qint32(Leer32(bytes, 22))), 40);
    QCOMPARE(Leer16(bytes, 26), quint16(1));
    QCOMPARE(Leer16(bytes, 28), quint16(8));
    QCOMPARE(Leer32(bytes, 30), quint32(0));  // BI_RGB
    QCOMPARE(Leer32(bytes, 38), pixelesPorMetro);
    QCOMPARE(Leer32(bytes, 42), pixelesPorMetro);
    const quint32 coloresUsados = Leer32(bytes, 46);
    // With 8 bits a pixel, zero stands for the full palette of 256 colours, so both values say the
    // same.
    QVERIFY2(coloresUsados == 0 || coloresUsados == 256,
             qPrintable(QStringLiteral("%1 colours used").arg(coloresUsados)));

    // The palette fills the gap between the header and the pixels.
    const quint32 inicioPixeles = Leer32(bytes, 10);
    QCOMPARE(inicioPixeles, quint32(14 + 40 + 256 * 4));
    // BMP rows are padded to a multiple of four bytes. Widths 40 and 60 already are multiples, so
    // the pixels take 1600 or 2400 bytes and, after the 1078 bytes before them, the file must be
    // 2678 or 3478 long. Trailing bytes would fail.
    const quint32 fila = (quint32(ancho) + 3) & ~3u;
    QCOMPARE(quint32(bytes.size()) - inicioPixeles, fila * 40);
}

// The catalogue is the pictures and nothing else: no index, no spare picture.
void PruebaGlifos::soloHayGlifos()
{
    QStringList esperados;
    for (const GlifoEsperado& g : glifosEsperados)
        esperados << QString::fromLatin1(g.nombre) + QLatin1String(".bmp");
    esperados.sort();
    // No name filter is given, so a folder or a file of another type would be listed too and break
    // the comparison. Both lists are sorted the same way, because the table's order need not be
    // the directory's.
    QStringList guardados = QDir(QStringLiteral(":/glifos")).entryList(QDir::AllEntries);
    guardados.sort();
    QCOMPARE(guardados, esperados);
}

QTEST_GUILESS_MAIN(PruebaGlifos)
#include "tst_glifos.moc"
