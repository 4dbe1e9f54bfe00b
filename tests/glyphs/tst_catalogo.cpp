// Loading glyphs by syllable name: every syllable of the table, and nothing else.
#include "sheet/catalogo.h"
#include "tests/glyphs/glifos_esperados.h"

#include <QtTest>

class PruebaCatalogo : public QObject {
    Q_OBJECT

private slots:
    void cargaCadaSilabaConSuTamano_data();
    void cargaCadaSilabaConSuTamano();
    void rechazaLoQueNoEsUnaSilaba_data();
    void rechazaLoQueNoEsUnaSilaba();
};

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
    QVERIFY_THROWS_EXCEPTION(modKatakana::GlifoInexistente, modKatakana::CargarGlifo(nombre));
}

QTEST_GUILESS_MAIN(PruebaCatalogo)
#include "tst_catalogo.moc"
