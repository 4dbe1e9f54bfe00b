// Loading glyphs by syllable name, as pictures, outlines and large pictures: every
// syllable of the table, and nothing else.
#include "sheet/catalogo.h"
#include "tests/glyphs/glifos_esperados.h"

#include <QTest>

// Qt Test runs the private slots as tests, and a slot with a `_data` partner runs once for each
// row that partner adds. The `QFETCH` names and types must match the columns declared there, or
// the test aborts.
class PruebaCatalogo : public QObject {
    Q_OBJECT

private slots:
    void cargaCadaSilabaConSuTamano_data();
    void cargaCadaSilabaConSuTamano();
    void rechazaLoQueNoEsUnaSilaba_data();
    void rechazaLoQueNoEsUnaSilaba();
    void katakanaDeCadaGlifo_data();
    void katakanaDeCadaGlifo();
    void textoDeUnaHoja_data();
    void textoDeUnaHoja();
};

// The expected size follows from `grande`: CHA names CHI as its large kana, so it must measure 60
// x 40, while CHI has none and must measure 40 x 40.
void PruebaCatalogo::cargaCadaSilabaConSuTamano_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QSize>("tamano");
    for (const GlifoEsperado& g : glifosEsperados)
        QTest::newRow(g.nombre) << QString::fromLatin1(g.nombre) << (g.grande ? QSize(60, 40) : QSize(40, 40));
}

void PruebaCatalogo::cargaCadaSilabaConSuTamano()
{
    QFETCH(QString, nombre);
    QFETCH(QSize, tamano);
    const QImage glifo = modKatakana::CargarGlifo(nombre);
    QVERIFY(!glifo.isNull());
    QCOMPARE(glifo.size(), tamano);
    // The catalogue reads its bitmaps itself: pixel for pixel what Qt's reader reads.
    const QImage leida(QStringLiteral(":/glifos/%1.bmp").arg(nombre), "BMP");
    // Image equality also takes the pixel format into account, so both sides are brought to RGB32
    // and only the colours decide.
    QVERIFY(glifo.convertToFormat(QImage::Format_RGB32) == leida.convertToFormat(QImage::Format_RGB32));
    // What a caller paints on its copy never reaches the next load of the glyph.
    QImage pintado = modKatakana::CargarGlifo(nombre);
    // The fill goes to this copy alone; the load after it is compared with `leida`, which was read
    // separately and so cannot have been reddened too.
    pintado.fill(Qt::red);
    QVERIFY(modKatakana::CargarGlifo(nombre).convertToFormat(QImage::Format_RGB32)
            == leida.convertToFormat(QImage::Format_RGB32));
    // Its outline and its large picture come with it, at the same size and four times it.
    const modKatakana::Contorno contorno = modKatakana::CargarContorno(nombre);
    QCOMPARE(contorno.tamano, tamano);
    // An outline without any elements has a null bounding rectangle, which `contains` refuses, so
    // an empty outline fails here as well as one that leaves its box.
    QVERIFY(QRectF(QPointF(0, 0), tamano).contains(contorno.trazo.boundingRect()));
    QCOMPARE(modKatakana::CargarGlifoGrande(nombre).size(), tamano * modKatakana::EscalaGlifoGrande);
}

void PruebaCatalogo::rechazaLoQueNoEsUnaSilaba_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("SI: the S row has SHI") << QStringLiteral("SI");
    QTest::newRow("GUE: a Spanish spelling") << QStringLiteral("GUE");
    QTest::newRow("JU with a trailing blank") << QStringLiteral("JU ");
    QTest::newRow("KA with a leading blank") << QStringLiteral(" KA");
    QTest::newRow("the blank (line break)") << QStringLiteral(" ");
    QTest::newRow("empty") << QString();
    QTest::newRow("lower-case ka") << QStringLiteral("ka");
    QTest::newRow("mixed-case Ka") << QStringLiteral("Ka");
    QTest::newRow("CHUI: two syllables") << QStringLiteral("CHUI");
    // A QString keeps an embedded null character, so this name is three characters long and
    // differs from KA.
    QTest::newRow("KA with its separator") << QStringLiteral("KA") + QChar(0);
    QTest::newRow("KA.bmp: the file name") << QStringLiteral("KA.bmp");
    QTest::newRow("path X/../KA") << QStringLiteral("X/../KA");
    QTest::newRow("path /KA") << QStringLiteral("/KA");
    QTest::newRow("path ../glifos/KA") << QStringLiteral("../glifos/KA");
    QTest::newRow("capital with tilde NA") << QStringLiteral("ÑA");
    QTest::newRow("capital with accent A") << QStringLiteral("Á");
    QTest::newRow("full-width KA") << QStringLiteral("ＫＡ");
    QTest::newRow("TSU: no TS row") << QStringLiteral("TSU");
    QTest::newRow("YA: no Y row") << QStringLiteral("YA");
}

void PruebaCatalogo::rechazaLoQueNoEsUnaSilaba()
{
    QFETCH(QString, nombre);
    // Each loader has to reject the name by itself. The macro fails when nothing is thrown or when
    // the exception is of another type, and a failure leaves the slot before the next loader is
    // tried.
    QVERIFY_THROWS_EXCEPTION(modKatakana::GlifoInexistente, modKatakana::CargarGlifo(nombre));
    QVERIFY_THROWS_EXCEPTION(modKatakana::GlifoInexistente, modKatakana::CargarContorno(nombre));
    QVERIFY_THROWS_EXCEPTION(modKatakana::GlifoInexistente, modKatakana::CargarGlifoGrande(nombre));
}

void PruebaCatalogo::katakanaDeCadaGlifo_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("grande");
    // `fromLatin1` turns the nullptr of a narrow glyph into a null string, which is what the
    // test's `isEmpty` branch relies on.
    for (const GlifoEsperado& g : glifosEsperados)
        QTest::newRow(g.nombre) << QString::fromLatin1(g.nombre) << QString::fromLatin1(g.grande);
}

// A wide glyph shows two kana, the first of them its narrow glyph's; a narrow one shows one.
void PruebaCatalogo::katakanaDeCadaGlifo()
{
    QFETCH(QString, nombre);
    QFETCH(QString, grande);
    const QString kana = modKatakana::KatakanaDe(nombre);
    if (grande.isEmpty()) {
        QCOMPARE(kana.size(), 1);
    } else {
        QCOMPARE(kana.size(), 2);
        QCOMPARE(kana.left(1), modKatakana::KatakanaDe(grande));
    }
    // The range runs over the katakana letters and stops just before U+30FB, the middle dot, so a
    // word separator returned as part of a syllable would fail.
    for (QChar c : kana)
        QVERIFY2(c >= u'\u30A1' && c <= u'\u30FA', qPrintable(kana));
}

void PruebaCatalogo::textoDeUnaHoja_data()
{
    // "·" stands for the separator, "␣" for the line break.
    QTest::addColumn<QString>("silabas");
    QTest::addColumn<QString>("katakana");
    QTest::addColumn<QString>("romaji");
    // Here the blank becomes a middle dot in katakana and a space in romaji, and HU, a wide glyph,
    // gives two kana from one syllable.
    QTest::newRow("JUAN CARLOS") << u8"HU·A·N·␣·KA·RU·RO·SU·" << u8"ヒュアン・カルロス" << "HUAN KARUROSU";
    QTest::newRow("names as the table has them: HU TU DU TI DI")
        << u8"HU·␣·TU·␣·DU·␣·TI·␣·DI·" << u8"ヒュ・テュ・デュ・ティ・ヂ" << "HU TU DU TI DI";
    QTest::newRow("two blanks give one dot") << u8"MA·RI·A·␣·␣·HO·SE·" << u8"マリア・ホセ" << "MARIA HOSE";
    QTest::newRow("empty syllables join words on one line") << u8"BO·HU··PE·RE·SU·" << u8"ボヒュペレス" << "BOHUPERESU";
    QTest::newRow("line breaks at the ends add nothing") << u8"␣·A·␣·" << u8"ア" << "A";
    QTest::newRow("empty name") << u8"·" << ""
                                << "";
    QTest::newRow("IÑAKI") << u8"I·NYA·KI·" << u8"イニャキ" << "INYAKI";
    // GUE has no glyph: the katakana skips it and joins its neighbours, while the romaji still
    // spells it out.
    QTest::newRow("a syllable without glyph has no katakana") << u8"SA·RU·GUE·RO·" << u8"サルロ" << "SARUGUERO";
}

void PruebaCatalogo::textoDeUnaHoja()
{
    QFETCH(QString, silabas);
    QFETCH(QString, katakana);
    QFETCH(QString, romaji);
    // The rows are typed with visible marks, so the real separators and blanks must be put in
    // before either conversion. `QFETCH` made a local copy, so the row itself is untouched.
    silabas.replace(u'·', QChar(0)).replace(u'␣', u' ');
    QCOMPARE(modKatakana::TextoKatakana(silabas), katakana);
    QCOMPARE(modKatakana::TextoRomaji(silabas), romaji);
}

// Only a QCoreApplication exists in this program, so whatever these tests call has to work without
// a GUI application, as QImage and QPainterPath do.
QTEST_GUILESS_MAIN(PruebaCatalogo)
#include "tst_catalogo.moc"
