// The sheet drawn from syllable strings: glyph places, subtitles, canvas size, the
// failure path and the scroll bars, on real widgets bound the way the main window binds them.
#include "platform/apariencia.h"
#include "sheet/catalogo.h"
#include "sheet/modKatakana.h"
#include "tests/common/banco_hoja.h"
#include "tests/common/contestador.h"
#include "tests/common/repintado.h"
#include "tests/common/silabas.h"
#include "transcription/alfabeto.h"

#include <QTest>
#include <memory>

using namespace modKatakana;

namespace {

// A glyph expected at a place on the sheet, given by its top-left corner. There are 15 twips to a
// pixel, so x = 660 is pixel column 44.
struct Colocado {
    QString silaba;
    int x, y;  // twips
};

// What the callback below records. init clears this flag but not ActivarValor, so the value has
// meaning only once the flag has been found true.
bool ActivarLlamado = false;
int ActivarValor = -1;
// Handed to the bench as a plain function pointer, which cannot capture, so it reports through the
// two globals. The bool is stored as 0 or 1, apart from the initial -1.
void ActivarBotonesPrueba(bool activar)
{
    ActivarLlamado = true;
    ActivarValor = activar;
}

}  // namespace
// Lets the list travel in a QVariant, which addColumn and QFETCH rely on. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Colocado>)
using ListaDibujos = QList<QPair<QString, bool>>;

// Each test feeds syllable strings to DibujarNombre and reads the result back from the bench's
// widgets. The slots ending in _data supply the rows for the slot of the same name, and every row
// starts on a new bench.
class PruebaHoja : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoHoja> banco;
    // These pointers are borrowed from the bench, which owns the widgets. They are valid from init
    // until cleanup destroys it.
    CajaImagen* picContenedor = nullptr;
    CajaImagen* picDondeDibujar = nullptr;
    QScrollBar* bdh = nullptr;
    QScrollBar* bdv = nullptr;
    QCheckBox* chk = nullptr;

    // The glyph is on the canvas, opaque, with its top-left corner at (x, y) twips.
    bool GlifoEn(const QImage& hoja, const QString& silaba, int x, int y)
    {
        // QImage equality needs equal formats, and RGB32 leaves alpha out of the comparison, so
        // both sides are converted.
        const QImage glifo = CargarGlifo(silaba).convertToFormat(QImage::Format_RGB32);
        // A copy that runs past the edge of the sheet is padded, not cut. The sizes still match
        // and a glyph that is partly off the canvas fails on its pixels.
        const QImage parte =
            hoja.copy(x / 15, y / 15, glifo.width(), glifo.height()).convertToFormat(QImage::Format_RGB32);
        return parte == glifo;
    }

    // Centre of the ink in a box of the canvas, in twips.
    QPointF CentroTinta(const QImage& hoja, const QRect& caja)
    {
        // The bottom left pixel is taken as the ground colour, so no ink may reach it. The sheet
        // must not be empty either; the empty row of geometria has no glyphs and does not get
        // here.
        const QRgb fondo = hoja.pixel(0, hoja.height() - 1) | 0xFF000000;
        // The limits start inverted, so the first ink pixel sets all four, and maxX still at -1
        // after the loops means that no ink was found.
        int minX = INT_MAX;
        int maxX = -1;
        int minY = INT_MAX;
        int maxY = -1;
        for (int y = caja.top(); y <= caja.bottom() && y < hoja.height(); ++y)
            for (int x = caja.left(); x <= caja.right() && x < hoja.width(); ++x)
                if ((hoja.pixel(x, y) | 0xFF000000) != fondo) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (maxX < 0)
            return {-1, -1};
        // The last column and row are inclusive, hence the + 1 to reach their far edge. Ink in
        // columns 10 to 33 gives (10 + 33 + 1) * 15 / 2 = 330, the centre of a narrow cell.
        return {(minX + maxX + 1) * 15 / 2.0, (minY + maxY + 1) * 15 / 2.0};
    }

private slots:
    void init()
    {
        banco = std::make_unique<BancoHoja>(&ActivarBotonesPrueba);
        picContenedor = banco->picContenedor;
        picDondeDibujar = banco->picDondeDibujar;
        bdh = banco->bdhPicContenedor;
        bdv = banco->bdvPicContenedor;
        chk = banco->chkSubtítulos;
        // This counter lives outside the bench, so a new bench does not clear it. Without the
        // reset a failure in one row would be counted in the next.
        modVarios::lngPitidos = 0;
        ActivarLlamado = false;
    }

    void cleanup() { banco.reset(); }

    // All measures are in twips. In the strings the dot ends a syllable and ␣ is the blank that
    // starts a new line; subtitulos holds the expected centre of each subtitle, in the order of
    // glifos.
    void geometria_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<QList<Colocado>>("glifos");
        QTest::addColumn<QSize>("hoja");
        QTest::addColumn<QList<QPoint>>("subtitulos");

        // A narrow glyph advances 660 and a line is 1095 high. The blank takes x back to 0 and y
        // to 1095; the longer line gives the width, 3 * 660 = 1980. A subtitle centre is half an
        // advance to the right of its glyph's corner and 800 below it.
        QTest::newRow("two words: A NA, MA RI A")
            << S("A·NA·␣·MA·RI·A·")
            << QList<Colocado>{{"A", 0, 0}, {"NA", 660, 0}, {"MA", 0, 1095}, {"RI", 660, 1095}, {"A", 1320, 1095}}
            << QSize(1980, 2190) << QList<QPoint>{{330, 800}, {990, 800}, {330, 1895}, {990, 1895}, {1650, 1895}};
        QTest::newRow("one wide glyph: CHA")
            << S("CHA·") << QList<Colocado>{{"CHA", 0, 0}} << QSize(960, 1095) << QList<QPoint>{{480, 800}};
        // Each advance depends on the glyph just placed: A starts at 960 after the wide HU, N at
        // 960 + 660 = 1620, and the sheet ends at 2280.
        QTest::newRow("HU A N: wide then narrow")
            << S("HU·A·N·") << QList<Colocado>{{"HU", 0, 0}, {"A", 960, 0}, {"N", 1620, 0}} << QSize(2280, 1095)
            << QList<QPoint>{{480, 800}, {1290, 800}, {1950, 800}};
        // With no syllables the sheet still counts as one line high, but its width is 0.
        QTest::newRow("empty string") << QString() << QList<Colocado>{} << QSize(0, 1095) << QList<QPoint>{};
        QTest::newRow("an empty syllable moves nothing")
            << S("SA·RA··") << QList<Colocado>{{"SA", 0, 0}, {"RA", 660, 0}} << QSize(1320, 1095)
            << QList<QPoint>{{330, 800}, {990, 800}};
        // Each blank moves down a line even when nothing was drawn on it, so BE lands at 2 * 1095
        // = 2190 and the sheet is three lines high.
        QTest::newRow("two blanks: an empty line") << S("A·␣·␣·BE·") << QList<Colocado>{{"A", 0, 0}, {"BE", 0, 2190}}
                                                   << QSize(660, 3285) << QList<QPoint>{{330, 800}, {330, 2990}};
    }

    void geometria()
    {
        QFETCH(QString, silabas);
        QFETCH(QList<Colocado>, glifos);
        QFETCH(QSize, hoja);
        QFETCH(QList<QPoint>, subtitulos);

        // Both passes share one bench, with subtitles first, so the second pass also shows that
        // the earlier subtitles were wiped.
        for (bool conSubtitulos : {true, false}) {
            chk->setChecked(conSubtitulos);
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the name as it went in
            const QString copia = silabas;
            DibujarNombre(silabas);
            // SacarSilaba cuts its argument as it reads, so this checks that the cutting does not
            // reach the caller's string.
            QCOMPARE(silabas, copia);
            QCOMPARE(picDondeDibujar->Width(), float(hoja.width()));
            QCOMPARE(picDondeDibujar->Height(), float(hoja.height()));
            QCOMPARE(picDondeDibujar->Left(), 0.f);
            QCOMPARE(picDondeDibujar->Top(), 0.f);
            const QImage imagen = picDondeDibujar->Image();
            // A sheet of width 0 has a picture of 0 by 0 although its height is 1095 twips.
            // Otherwise the picture is the sheet at 15 twips a pixel: 1980 x 2190 becomes 132 x
            // 146.
            QCOMPARE(imagen.size(), hoja.width() > 0 ? hoja / 15 : QSize(0, 0));
            for (const Colocado& g : glifos)
                QVERIFY2(GlifoEn(imagen, g.silaba, g.x, g.y), qPrintable(g.silaba));
            for (int k = 0; k < glifos.size(); ++k) {
                // The subtitle sits under its glyph, centred on the advance cell.
                const int ancho = CargarGlifo(glifos[k].silaba).width() * 15 + 60;
                // The strip starts 600 twips, 40 rows, below the top of the glyph and takes the
                // remaining 33 rows of the 73 in a line. Without subtitles it has to be bare
                // ground, so it must stay clear of the glyph's own ink.
                const QRect celda(glifos[k].x / 15, (glifos[k].y + 600) / 15, ancho / 15, 495 / 15);
                const QPointF centro = CentroTinta(imagen, celda);
                if (!conSubtitulos) {
                    QCOMPARE(centro, QPointF(-1, -1));
                    continue;
                }
                // The horizontal slack is about a pixel and a half. The vertical one is four
                // pixels, because the height of the ink changes with the letters of the subtitle.
                QVERIFY2(std::abs(centro.x() - subtitulos[k].x()) <= 22, qPrintable(glifos[k].silaba));
                QVERIFY2(std::abs(centro.y() - subtitulos[k].y()) <= 60, qPrintable(glifos[k].silaba));
            }
        }
        QCOMPARE(modVarios::lngPitidos, 0L);
        QVERIFY(!ActivarLlamado);
    }

    // visiblesDetras lists the glyphs that must still be on the canvas while the error message is
    // open. fallos looks for them 660 apart on the first line, so a row can list narrow glyphs of
    // that line and no others.
    void fallos_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<QStringList>("visiblesDetras");

        QTest::newRow("a syllable without glyph in the middle") << S("KA·SI·MA·") << QStringList{"KA"};
        QTest::newRow("the last separator missing") << S("A·KA") << QStringList{"A"};
        // Thirty breaks would need a 31st line. veintinueveSaltosCaben covers the other side of
        // the limit.
        QTest::newRow("the 30th line break") << S("A·") + S("␣·").repeated(30) << QStringList{"A"};
        QTest::newRow("a syllable of a blank and a letter") << S("JU␣·") << QStringList{};
    }

    void fallos()
    {
        QFETCH(QString, silabas);
        QFETCH(QStringList, visiblesDetras);

        // A large sheet first, so that both bars are enabled when the failure comes.
        DibujarNombre(S("CHA·").repeated(8) + S("␣·A·").repeated(5));
        // Without this check the later one, that the failure disables the bars, could pass on bars
        // that had been disabled all along.
        QVERIFY(bdh->isEnabled() && bdv->isEnabled());
        chk->setEnabled(true);

        bool glifosVisibles = false;
        // The canvas has lost its size by the time DibujarNombre returns, so what stood behind the
        // message can be looked at only from this callback. It has to be in place before the
        // drawing starts.
        Contestador contestador(QMessageBox::Ok, [&](QMessageBox*) {
            const QImage imagen = picDondeDibujar->Image();
            // A row that lists no glyphs asks nothing of the canvas. The others need it to have
            // kept its width.
            glifosVisibles = visiblesDetras.isEmpty() || picDondeDibujar->Width() > 0;
            for (int k = 0; k < visiblesDetras.size(); ++k)
                glifosVisibles = glifosVisibles && GlifoEn(imagen, visiblesDetras[k], k * 660, 0);
        });
        DibujarNombre(silabas);

        QCOMPARE(contestador.cajas.size(), 1);
        const CajaVista caja = contestador.cajas.first();
        QCOMPARE(caja.titulo, QStringLiteral("Error al transcribir"));
        QCOMPARE(caja.icono, QMessageBox::Warning);
        QCOMPARE(caja.botones, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(caja.texto.split(u'\n'),
                 QStringList({"Ha ocurrido un error.", "Revisa si tu nombre está bien escrito",
                              "En el caso de ser extranjero, éste debe respetar la fonética española."}));
        QVERIFY(glifosVisibles);
        QCOMPARE(modVarios::lngPitidos, 1L);
        QCOMPARE(picDondeDibujar->Width(), 0.f);
        QCOMPARE(picDondeDibujar->Height(), 0.f);
        QVERIFY(!bdh->isEnabled());
        QVERIFY(!bdv->isEnabled());
        QVERIFY(ActivarLlamado);
        // 0 means that the callback was called with false. The check of ActivarLlamado has to come
        // first, since an earlier row may have left the same value.
        QCOMPARE(ActivarValor, 0);
        QVERIFY(!chk->isEnabled());
    }

    void veintinueveSaltosCaben()
    {
        Contestador contestador;
        // A is on the first line and the 29 breaks put E on the 30th, with its top at 29 * 1095 =
        // 31755.
        DibujarNombre(S("A·") + S("␣·").repeated(29) + S("E·"));
        QVERIFY(contestador.cajas.isEmpty());
        QCOMPARE(picDondeDibujar->Height(), 30.f * 1095);
        QCOMPARE(lngY, 29 * 1095);
        QVERIFY(GlifoEn(picDondeDibujar->Image(), "E", 0, 29 * 1095));
        // The bar has four steps to a line and three lines, 12 steps, fit in the view: 120 - 12 =
        // 108.
        QCOMPARE(bdv->maximum(), 4 * 30 - 12);
    }

    // The last two columns give the sheet's position with the bar at its maximum. It is negative
    // because the sheet moves up or left under a fixed view.
    void barras_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<int>("maxV");  // -1: disabled
        QTest::addColumn<int>("maxH");
        QTest::addColumn<float>("topAlMaximo");
        QTest::addColumn<float>("leftAlMaximo");

        QTest::newRow("3 lines, as high as the view") << S("A·␣·A·␣·A·") << -1 << -1 << 0.f << 0.f;
        // One line is out of view, which takes four steps of 1095 / 4 = 273.75 twips.
        QTest::newRow("4 lines") << S("A·␣·A·␣·A·␣·A·") << 4 << -1 << -1095.f << 0.f;
        QTest::newRow("7 narrow glyphs, as wide as the view") << S("KA·").repeated(7) << -1 << -1 << 0.f << 0.f;
        // The view is 7 * 660 = 4620 wide. Eight glyphs take 5280, 660 too many, or two steps of
        // 330.
        QTest::newRow("8 narrow glyphs") << S("KA·").repeated(8) << -1 << 2 << 0.f << -660.f;
        // 5 * 960 = 4800 is 180 over the view. Part of a step counts as a whole one, so the sheet
        // can move 330, beyond its own edge.
        QTest::newRow("5 wide glyphs") << S("CHA·").repeated(5) << -1 << 1 << 0.f << -330.f;
        QTest::newRow("empty sheet") << QString() << -1 << -1 << 0.f << 0.f;
    }

    void barras()
    {
        QFETCH(QString, silabas);
        QFETCH(int, maxV);
        QFETCH(int, maxH);
        QFETCH(float, topAlMaximo);
        QFETCH(float, leftAlMaximo);

        // Scrolled beforehand: a new drawing puts both bars back to 0.
        DibujarNombre(S("CHA·").repeated(9) + S("␣·A·").repeated(5));
        bdh->setValue(3);
        bdv->setValue(5);
        // Three steps of 330 and five of 273.75. This shows that the sheet really was scrolled,
        // without which the zeros checked after the next drawing would prove nothing.
        QCOMPARE(picDondeDibujar->Left(), -990.f);
        QCOMPARE(picDondeDibujar->Top(), -1368.75f);

        DibujarNombre(silabas);
        QCOMPARE(bdv->isEnabled(), maxV >= 0);
        QCOMPARE(bdh->isEnabled(), maxH >= 0);
        if (maxV >= 0) {
            QCOMPARE(bdv->maximum(), maxV);
            QCOMPARE(bdv->value(), 0);
            QCOMPARE(picDondeDibujar->Top(), 0.f);
            // Moving the bar moves the sheet at once through the bench's connections, so the
            // position at rest has to be checked before this.
            bdv->setValue(maxV);
            QCOMPARE(picDondeDibujar->Top(), topAlMaximo);
        }
        if (maxH >= 0) {
            QCOMPARE(bdh->maximum(), maxH);
            QCOMPARE(bdh->value(), 0);
            QCOMPARE(picDondeDibujar->Left(), 0.f);
            bdh->setValue(maxH);
            QCOMPARE(picDondeDibujar->Left(), leftAlMaximo);
        }
    }

    void clicEnLaBarra()
    {
        // Ten lines: the trough pages by a line, an arrow by a quarter line.
        DibujarNombre(S("A·␣·").repeated(9) + S("A·"));
        QCOMPARE(bdv->maximum(), 28);
        // The slider is at the top, so a point 40 pixels above the lower end falls in the trough
        // below it and pages down four steps.
        QTest::mouseClick(bdv, Qt::LeftButton, {}, QPoint(bdv->width() / 2, bdv->height() - 40));
        QCOMPARE(bdv->value(), 4);
        QCOMPARE(picDondeDibujar->Top(), -1095.f);
        // Four pixels above the end is the arrow. It adds one step to where the first click left
        // the bar, so 4 becomes 5 and the order of the clicks matters.
        QTest::mouseClick(bdv, Qt::LeftButton, {}, QPoint(bdv->width() / 2, bdv->height() - 4));
        QCOMPARE(bdv->value(), 5);
        QCOMPARE(picDondeDibujar->Top(), -1368.75f);
    }

    void sacarSilaba_data()
    {
        QTest::addColumn<QString>("cadena");
        QTest::addColumn<QString>("silaba");
        QTest::addColumn<QString>("resto");
        QTest::newRow("the first of several") << S("HU·A·N·") << "HU" << S("A·N·");
        QTest::newRow("blank") << S("␣·KA·") << " " << S("KA·");
        // A lone separator gives an empty syllable and is itself consumed, so a loop that takes
        // syllables out still advances.
        QTest::newRow("empty") << S("·") << ""
                               << "";
    }

    void sacarSilaba()
    {
        QFETCH(QString, cadena);
        QFETCH(QString, silaba);
        QFETCH(QString, resto);
        // The call returns the first syllable and cuts it, with its separator, from cadena. The
        // next check reads what is left, so it must follow.
        QCOMPARE(SacarSilaba(cadena), silaba);
        QCOMPARE(cadena, resto);
    }

    // Until something is drawn the box holds no picture of its own (the start does not pay
    // for one); copied, it gives its background at its size, as it shows.
    void antesDeDibujar()
    {
        QVERIFY(picDondeDibujar->TamanoImagen().isEmpty());
        QImage fondo(QSize(265, 145), QImage::Format_RGB32);
        fondo.fill(Qt::white);
        QCOMPARE(picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32), fondo);
        QCOMPARE(picDondeDibujar->grab().toImage().convertToFormat(QImage::Format_RGB32), fondo);
    }

    // Sizes follow from 44 pixels a narrow glyph and 73 a line. durante is the size while drawing
    // and despues the size once DibujarNombre has returned.
    void memoriaDeLaHoja_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<QSize>("durante");  // the picture at every pump, device pixels
        QTest::addColumn<QSize>("despues");

        const QString grande = (S("KA·").repeated(20) + S("␣·")).repeated(4) + S("KA·").repeated(20);  // 880 x 365
        const QString enorme = (S("KA·").repeated(70) + S("␣·")).repeated(4) + S("KA·").repeated(70);  // 3080 x 365
        QTest::newRow("the first sets the size, not doubled")
            << QStringList{} << grande << QSize(880, 365) << QSize(880, 365);
        // The new sheet needs 660 x 219, which fits in the 880 x 365 already held, so the picture
        // stays as it is.
        QTest::newRow("a smaller one fits in the last")
            << QStringList{grande} << (S("KA·").repeated(15) + S("␣·")).repeated(2) + S("KA·").repeated(15)
            << QSize(880, 365) << QSize(880, 365);
        // 40 * 44 = 1760 does not fit in 880. The new picture takes both measures from the new
        // sheet, so its height drops from 365 to 73.
        QTest::newRow("a wider one: the width grows, nothing doubles")
            << QStringList{grande} << S("KA·").repeated(40) << QSize(1760, 73) << QSize(1760, 73);
        // The old picture serves for the whole drawing and is exchanged for one of 44 x 73 at the
        // end, not before.
        QTest::newRow("a much smaller one gives the memory back at the end")
            << QStringList{enorme} << S("A·") << QSize(3080, 365) << QSize(44, 73);
        QTest::newRow("a failure gives it back too")
            << QStringList{enorme} << S("KA·SI·") << QSize(3080, 365) << QSize(1, 1);
    }

    // The sheet's picture is sized once for a drawing, from what it will draw, keeps its
    // memory while the next sheet fits, and gives it back only after a drawing that left
    // it much larger than the sheet.
    void memoriaDeLaHoja()
    {
        QFETCH(QStringList, antes);
        QFETCH(QString, silabas);
        QFETCH(QSize, durante);
        QFETCH(QSize, despues);

        // Answers the message box of the failing row. It has to outlive every drawing below.
        Contestador contestador;
        for (const QString& a : antes)
            DibujarNombre(a);
        QList<QSize> vistos;
        QTimer reloj;
        // A timer of interval 0 fires whenever events are processed, so it samples the picture
        // each time the drawing lets the event loop run.
        reloj.setInterval(0);
        connect(&reloj, &QTimer::timeout, &reloj, [&] {
            if (Dibujando())
                vistos << picDondeDibujar->TamanoImagen();
        });
        reloj.start();
        DibujarNombre(silabas);
        reloj.stop();
        QVERIFY(!vistos.isEmpty());
        // The set folds equal samples into one, so a single change of size during the drawing
        // would add a second element and fail.
        QCOMPARE(QSet<QSize>(vistos.begin(), vistos.end()), QSet<QSize>{durante});
        QCOMPARE(picDondeDibujar->TamanoImagen(), despues);
    }

    void sinRestos_data()
    {
        QTest::addColumn<ListaDibujos>("antes");  // syllables, subtitles
        QTest::addColumn<QString>("silabas");
        QTest::addColumn<bool>("subtitulos");

        const QString grande = (S("CHA·").repeated(12) + S("␣·")).repeated(5) + S("CHA·").repeated(12);
        QTest::newRow("after a larger one") << ListaDibujos{{grande, true}} << S("A·NA·␣·MA·RI·A·") << true;
        QTest::newRow("after a wider one with subtitles, now without")
            << ListaDibujos{{S("NYU·").repeated(30), true}} << S("A·␣·A·␣·A·␣·A·") << false;
        // Joining the two copies runs the last line of one into the first of the other. The sheet
        // has 11 lines, not 12, and the sixth holds 24 glyphs.
        QTest::newRow("after a much larger one, which gives the memory back")
            << ListaDibujos{{grande.repeated(2), true}} << S("HU·A·N·") << true;
        QTest::newRow("after a failure on a small sheet, which crops without giving the memory back")
            << ListaDibujos{{S("KA·NA·MA·␣·A·SI·"), true}} << S("KA·NA·␣·RI·") << true;
        QTest::newRow("after a failure halfway through the sheet")
            << ListaDibujos{{grande, true}, {S("KA·").repeated(12) + S("SI·"), true}} << S("KA·NA·␣·RI·") << true;
    }

    // What earlier sheets drew is gone: the picture is the one a fresh canvas gets.
    void sinRestos()
    {
        QFETCH(ListaDibujos, antes);
        QFETCH(QString, silabas);
        QFETCH(bool, subtitulos);

        chk->setChecked(subtitulos);
        // The reference has to be drawn first, while the bench is new and no earlier sheet can
        // have left anything on the canvas.
        DibujarNombre(silabas);
        const QImage nueva = picDondeDibujar->Image();
        Contestador contestador;
        for (const auto& [a, conSubtitulos] : antes) {
            chk->setChecked(conSubtitulos);
            DibujarNombre(a);
        }
        // The loop leaves the box as the last earlier sheet wanted it, so the setting is put back
        // before the same sheet is drawn again.
        chk->setChecked(subtitulos);
        DibujarNombre(silabas);
        QCOMPARE(picDondeDibujar->Image(), nueva);
        QCoreApplication::processEvents();
        QCOMPARE(picContenedor->grab().toImage(), [&] {
            DibujarNombre(silabas);
            return picContenedor->grab().toImage();
        }());
    }

    void soloSeRepintaLoNuevo_data()
    {
        QTest::addColumn<QString>("silabas");
        QTest::newRow("one line") << S("KA·NA·MA·RI·SA·");
        QTest::newRow("the second one shorter") << S("KA·NA·MA·RI·␣·HU·A·");
        QTest::newRow("the second one longer and wider") << S("A·␣·KA·CHA·MA·NYU·");
    }

    // Between two glyphs the window shows the new glyph and its subtitle: nothing else
    // of the sheet is painted again, and nothing under it.
    void soloSeRepintaLoNuevo()
    {
        QFETCH(QString, silabas);

        DibujarNombre(S("KA·").repeated(9) + S("␣·A·").repeated(3));  // a sheet to clear first
        // Lets the first sheet finish painting before the watcher exists. Its paints would
        // otherwise be taken for those of the drawing under test.
        QCoreApplication::processEvents();
        SoloLoNuevo vigia(picContenedor, picDondeDibujar);
        DibujarNombre(silabas);
        // With no paints seen, the list of stray ones would be empty too and the next check would
        // pass without testing anything.
        QVERIFY(vigia.primeros > 0);
        QVERIFY2(vigia.fuera.isEmpty(), qPrintable(vigia.fuera.join(u'\n')));
    }

    void persisteAlRepintar()
    {
        DibujarNombre(S("KA·NA·"));
        const QImage antes = picDondeDibujar->Image();
        // repaint paints at once, where update would wait for the event loop, so the comparison
        // below comes after a real paint.
        picDondeDibujar->repaint();
        picContenedor->repaint();
        QCOMPARE(picDondeDibujar->Image(), antes);
        // What is on screen is the persistent picture.
        QCOMPARE(picDondeDibujar->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 antes.convertToFormat(QImage::Format_RGB32));
    }
};

// Creates the application object that the widgets need before init builds them. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PruebaHoja)
#include "tst_hoja.moc"
