// The sheet painted again from its syllables: the layout of the drawing, its failures, and
// the same picture as the canvas at one pixel a pixel and at four, from each glyph source.
#include "platform/apariencia.h"
#include "sheet/catalogo.h"
#include "sheet/lamina.h"
#include "sheet/modKatakana.h"
#include "tests/common/banco_hoja.h"
#include "tests/common/contestador.h"
#include "tests/common/imagenes.h"
#include "tests/common/silabas.h"

#include <QTest>
#include <memory>

using modLamina::Glifos;
using modLamina::Lamina;

namespace {

struct Colocado {
    QString silaba;
    int x, y;
};

// The box of the pixels that are not white.
QRect CajaTinta(const QImage& imagen)
{
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if ((imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                caja |= QRect(x, y, 1, 1);
    return caja;
}

}  // namespace
Q_DECLARE_METATYPE(QList<Colocado>)

class PruebaLamina : public QObject {
    Q_OBJECT

    // The canvas and the controls the drawing works on, bound as the main window binds them.
    std::unique_ptr<BancoHoja> banco;
    CajaImagen* lienzo = nullptr;
    QCheckBox* chk = nullptr;

    // The canvas after drawing; null if the drawing failed.
    QImage Dibujar(const QString& silabas, bool subtitulos)
    {
        chk->setChecked(subtitulos);
        Contestador contestador;
        modKatakana::DibujarNombre(silabas);
        return contestador.cajas.isEmpty() ? lienzo->Image().convertToFormat(QImage::Format_RGB32) : QImage();
    }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoHoja>();
        lienzo = banco->picDondeDibujar;
        chk = banco->chkSubtítulos;
    }

    void cleanupTestCase() { banco.reset(); }

    void disposicion_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<QList<Colocado>>("glifos");  // twips
        QTest::addColumn<QSizeF>("hoja");

        QTest::newRow("ANA MARIA: two lines")
            << S("A·NA·␣·MA·RI·A·")
            << QList<Colocado>{{"A", 0, 0}, {"NA", 660, 0}, {"MA", 0, 1095}, {"RI", 660, 1095}, {"A", 1320, 1095}}
            << QSizeF(1980, 2190);
        QTest::newRow("CHA: one wide glyph") << S("CHA·") << QList<Colocado>{{"CHA", 0, 0}} << QSizeF(960, 1095);
        QTest::newRow("HUAN: wide then narrow")
            << S("HU·A·N·") << QList<Colocado>{{"HU", 0, 0}, {"A", 960, 0}, {"N", 1620, 0}} << QSizeF(2280, 1095);
        QTest::newRow("empty string") << QString() << QList<Colocado>{} << QSizeF(0, 1095);
        QTest::newRow("an empty syllable draws nothing")
            << S("SA·RA··") << QList<Colocado>{{"SA", 0, 0}, {"RA", 660, 0}} << QSizeF(1320, 1095);
        QTest::newRow("an empty line") << S("A·␣·␣·BE·") << QList<Colocado>{{"A", 0, 0}, {"BE", 0, 2190}}
                                       << QSizeF(660, 3285);
        QTest::newRow("the longest line sets the width")
            << S("KA·␣·BO·HU·") << QList<Colocado>{{"KA", 0, 0}, {"BO", 0, 1095}, {"HU", 660, 1095}}
            << QSizeF(1620, 2190);
        QList<Colocado> columna;
        for (int linea = 0; linea < 30; ++linea)
            columna.append({"A", 0, linea * 1095});
        QTest::newRow("30 lines") << S("A·" + QString("␣·A·").repeated(29)) << columna << QSizeF(660, 30 * 1095);
    }

    void disposicion()
    {
        QFETCH(QString, silabas);
        QFETCH(QList<Colocado>, glifos);
        QFETCH(QSizeF, hoja);
        const std::optional<Lamina> l = Lamina::Disponer(silabas, true);
        QVERIFY(l);
        QCOMPARE(QSizeF(l->Ancho(), l->Alto()), hoja);
        QCOMPARE(l->Pixeles(), (hoja / 15).toSize());
        QCOMPARE(l->Glifos().size(), glifos.size());
        for (int i = 0; i < glifos.size(); ++i) {
            const modLamina::GlifoColocado& g = l->Glifos().at(i);
            QCOMPARE(g.silaba, glifos[i].silaba);
            QCOMPARE(QPoint(g.x, g.y), QPoint(glifos[i].x, glifos[i].y));
            QCOMPARE(g.avance, modKatakana::KatakanaDe(g.silaba).size() == 1 ? 660 : 960);
        }
    }

    void fallaComoElDibujo_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::newRow("SI has no glyph") << S("SA·SI·");
        QTest::newRow("a 31st line") << S("A·" + QString("␣·").repeated(30));
        QTest::newRow("KA without its separator") << QStringLiteral("KA");
        QTest::newRow("the last syllable without separator") << S("A·NA·") + QStringLiteral("KA");
    }

    void fallaComoElDibujo()
    {
        QFETCH(QString, silabas);
        QVERIFY(!Lamina::Disponer(silabas, true));
        // The drawing fails on the same strings: the canvas is taken away.
        Contestador contestador;
        modKatakana::DibujarNombre(silabas);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(lienzo->Width(), 0.f);
    }

    void comoElLienzo_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<bool>("subtitulos");
        const QString juanCarlos = S("HU·A·N·␣·KA·RU·RO·SU·");
        const QString larga = S("GI·JE·RU·MO·␣·KO·N·SU·TA·N·TI·NO·␣·JO·RE·N·TE·␣·MA·RU·TO·RE·RU·");
        QTest::newRow("Juan Carlos, subtitles") << juanCarlos << true;
        QTest::newRow("Juan Carlos, no subtitles") << juanCarlos << false;
        QTest::newRow("every wide glyph") << S("CHA·CHE·CHO·CHU·DU·␣·FA·FE·FI·FO·HU·␣·JA·JE·JO·JU·␣·NYA·NYE·NYI·"
                                               "NYO·NYU·TI·TU·")
                                          << true;
        QTest::newRow("four lines, wider than the view") << larga << true;
        QTest::newRow("empty line and empty syllable") << S("BO··␣·␣·PE·") << true;
    }

    // At its own pixels with the stored pictures it is the canvas pixel for pixel; at four
    // times, from the large pictures or the outlines, it comes back to the canvas when
    // scaled down, but for the shades of anti-aliasing.
    void comoElLienzo()
    {
        QFETCH(QString, silabas);
        QFETCH(bool, subtitulos);
        const QImage lienzo = Dibujar(silabas, subtitulos);
        QVERIFY(!lienzo.isNull());
        const std::optional<Lamina> l = Lamina::Disponer(silabas, subtitulos);
        QVERIFY(l);
        QCOMPARE(l->Pixeles(), lienzo.size());

        QCOMPARE(l->Imagen(1, Glifos::Dibujos), lienzo);

        const qint64 tolerados = qint64(lienzo.width()) * lienzo.height() / 100;
        for (Glifos fuente : {Glifos::Grandes, Glifos::Contornos}) {
            const QImage x4 = l->Imagen(4, fuente);
            QCOMPARE(x4.size(), lienzo.size() * 4);
            const qint64 distintos = Distintos(Reducir(x4, 4), lienzo, 64);
            QVERIFY2(distintos <= tolerados, qPrintable(QStringLiteral("%1 pixels differ, %2 allowed, glyphs from %3")
                                                            .arg(distintos)
                                                            .arg(tolerados)
                                                            .arg(int(fuente))));
        }
    }

    void aCualquierEscala_data()
    {
        QTest::addColumn<double>("escala");
        QTest::newRow("half") << 0.5;
        QTest::newRow("three quarters") << 0.75;
        QTest::newRow("1.25, a dense screen") << 1.25;
        QTest::newRow("2.8196: the width rounds up a column") << 0.5 + 3.5 * 169 / 255;
        QTest::newRow("four") << 4.0;
    }

    // At any scale the picture is the sheet at that size, from the outlines: its ink where
    // the ink of the sheet at its own pixels is, scaled, and white to its last column and
    // row (its size rounded to whole pixels can go past the ground at that scale).
    void aCualquierEscala()
    {
        QFETCH(double, escala);
        const std::optional<Lamina> l = Lamina::Disponer(S("I·BA·A·A·A·A·A·KU·␣·MA·RI·"), true);
        QVERIFY(l);
        const QImage imagen = l->Imagen(escala, Glifos::Contornos);
        QCOMPARE(imagen.size(), l->Pixeles() * escala);
        for (int x = 0; x < imagen.width(); ++x)
            QCOMPARE(imagen.pixel(x, imagen.height() - 1) | 0xFF000000, qRgb(255, 255, 255));
        for (int y = 0; y < imagen.height(); ++y)
            QCOMPARE(imagen.pixel(imagen.width() - 1, y) | 0xFF000000, qRgb(255, 255, 255));
        const QRect uno = CajaTinta(l->Imagen(1, Glifos::Contornos));
        const QRectF esperada(QPointF(uno.topLeft()) * escala, QSizeF(uno.size()) * escala);
        const QRect caja = CajaTinta(imagen);
        QVERIFY2(
            std::abs(caja.left() - esperada.left()) <= 2 && std::abs(caja.top() - esperada.top()) <= 2
                && std::abs(caja.right() + 1 - esperada.right()) <= 2
                && std::abs(caja.bottom() + 1 - esperada.bottom()) <= 2,
            qPrintable(
                QStringLiteral("ink at %1,%2 %3x%4").arg(caja.x()).arg(caja.y()).arg(caja.width()).arg(caja.height())));
    }
};

QTEST_MAIN(PruebaLamina)
#include "tst_lamina.moc"
