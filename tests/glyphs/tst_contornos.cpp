// The glyphs for paper and dense screens: each outline and each picture at four times
// the size lies where its 96-dpi picture lies, and the generator writes what is stored.
#include "sheet/catalogo.h"
#include "tests/glyphs/glifos_esperados.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The glyph pictures' four grey levels, as the generator rounds to them.
int Cuantizar(int gris) { return gris < 26 ? 0 : gris < 102 ? 51 : gris < 204 ? 153 : 255; }

QImage Grises(const QImage& imagen) { return imagen.convertToFormat(QImage::Format_Grayscale8); }

// The outline filled black on white at one unit a pixel.
QImage Rellenar(const modKatakana::Contorno& c)
{
    QImage capa(c.tamano, QImage::Format_RGB32);
    capa.fill(Qt::white);
    QPainter p(&capa);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(c.trazo, Qt::black);
    p.end();
    return Grises(capa);
}

// Each square of escala x escala pixels as its mean grey.
QImage Reducir(const QImage& grises, int escala)
{
    QImage r(grises.size() / escala, QImage::Format_Grayscale8);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            int suma = 0;
            for (int j = 0; j < escala; ++j)
                for (int i = 0; i < escala; ++i)
                    suma += grises.constScanLine(y * escala + j)[x * escala + i];
            r.scanLine(y)[x] = uchar((suma + escala * escala / 2) / (escala * escala));
        }
    return r;
}

}  // namespace

class PruebaContornos : public QObject {
    Q_OBJECT

private slots:
    void comoSuDibujo_data();
    void comoSuDibujo();
    void generadorReproduceLoGuardado();
};

void PruebaContornos::comoSuDibujo_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("grande");  // the 4x picture scaled down; else the outline at 40 px
    for (const GlifoEsperado& g : glifosEsperados) {
        QTest::newRow(qPrintable(QStringLiteral("%1, outline").arg(g.nombre)))
            << QString::fromLatin1(g.nombre) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, 4x picture").arg(g.nombre)))
            << QString::fromLatin1(g.nombre) << true;
    }
}

// Back at 96 dpi and rounded to the four grey levels, it is the stored picture but for a
// few edge pixels one level off; nothing has moved by as much as a pixel.
void PruebaContornos::comoSuDibujo()
{
    QFETCH(QString, nombre);
    QFETCH(bool, grande);
    const QImage dibujo = Grises(modKatakana::CargarGlifo(nombre));
    QImage reducido;
    if (grande) {
        const QImage x4 = modKatakana::CargarGlifoGrande(nombre);
        QCOMPARE(x4.size(), dibujo.size() * modKatakana::EscalaGlifoGrande);
        QCOMPARE(x4.format(), QImage::Format_Grayscale8);
        reducido = Reducir(x4, modKatakana::EscalaGlifoGrande);
    } else {
        const modKatakana::Contorno c = modKatakana::CargarContorno(nombre);
        QCOMPARE(c.tamano, dibujo.size());
        QCOMPARE(c.trazo.fillRule(), Qt::OddEvenFill);
        reducido = Rellenar(c);
    }
    int otroNivel = 0;
    int peor = 0;
    for (int y = 0; y < dibujo.height(); ++y)
        for (int x = 0; x < dibujo.width(); ++x) {
            const int gris = reducido.constScanLine(y)[x];
            const int guardado = dibujo.constScanLine(y)[x];
            otroNivel += Cuantizar(gris) != guardado;
            peor = std::max(peor, std::abs(gris - guardado));
        }
    const QString medido = QStringLiteral("%1 pixels at another level, worst by %2").arg(otroNivel).arg(peor);
    // Rounding to four levels alone leaves up to 51, and the anti-aliasing of a 40-pixel
    // fill a little more (66 measured); half a pixel's shift would leave about 128.
    QVERIFY2(peor <= 80, qPrintable(medido));
    QVERIFY2(otroNivel <= dibujo.width() * dibujo.height() / 40, qPrintable(medido));
}

// Run on the font here, the generator writes the stored files again byte for byte:
// nothing under sheet/glyphs was edited by hand, and the pictures did not change.
void PruebaContornos::generadorReproduceLoGuardado()
{
#ifndef GENERADOR_GLIFOS
    QSKIP("the artwork generators are not built (TIROBEL_TOOLS=OFF)");
#else
    if (!QFile::exists(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")))
        QSKIP("the generator's font is not installed (Debian package fonts-noto-cjk)");
    QTemporaryDir salida;
    QVERIFY(salida.isValid());
    QProcess generador;
    generador.start(QStringLiteral(GENERADOR_GLIFOS), {salida.path()});
    QVERIFY(generador.waitForFinished(120000));
    QVERIFY2(generador.exitStatus() == QProcess::NormalExit && generador.exitCode() == 0,
             generador.readAllStandardError().constData());

    QStringList escritos;
    QDirIterator it(salida.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        escritos << QDir(salida.path()).relativeFilePath(it.next());
    escritos.sort();
    QCOMPARE(escritos.size(), 81 + 81 + 1);
    for (const QString& archivo : escritos) {
        QFile nuevo(QDir(salida.path()).filePath(archivo));
        QFile guardado(QStringLiteral(GLIFOS_DIR "/") + archivo);
        QVERIFY2(guardado.open(QIODevice::ReadOnly), qPrintable(archivo + QStringLiteral(" is not stored")));
        QVERIFY(nuevo.open(QIODevice::ReadOnly));
        QVERIFY2(nuevo.readAll() == guardado.readAll(), qPrintable(archivo + QStringLiteral(" differs")));
    }
#endif
}

QTEST_GUILESS_MAIN(PruebaContornos)
#include "tst_contornos.moc"
