// What the program is started with changes nothing: extra arguments and foreign
// environment variables leave its window, its layout and its drawing as they are; only
// the toolkit's own scaling does, and then the windows grow whole and the sheet is drawn
// at the screen's resolution.
#include "sheet/catalogo.h"
#include "tests/common/imagenes.h"
#include "tests/x11/banco_x11.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace modEscritorio;
using Principal::Interior;
using Principal::Nombre;
using Principal::Publicidad;

namespace {
// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
const QString Titulo = QStringLiteral("Tirobel -  Transcribe tu nombre a japonés");
constexpr int AltoLinea = 73;  // 1095 twips
constexpr int AltoGlifo = 40;

QRect Escalado(const QRect& r, int escala) { return QRect(r.topLeft() * escala, r.size() * escala); }

// The main window seen from outside: before and after transcribing Juan Carlos.
struct Vista {
    QString titulo;
    QString geometria;
    QImage inicio;
    QImage hoja;
};

// The glyphs of Juan Carlos on its sheet, and the top-left corners of their boxes in twips.
struct Colocado {
    const char* silaba;
    int x, y;
};
const Colocado glifosJuanCarlos[] = {{"HU", 0, 0},      {"A", 960, 0},      {"N", 1620, 0},    {"KA", 0, 1095},
                                     {"RU", 660, 1095}, {"RO", 1320, 1095}, {"SU", 1980, 1095}};

// The glyphs of that sheet as a screen of twice the density should show them: each one's
// large picture brought to twice its pixels, in its box, on white.
QImage GlifosNitidos(QSize tamano)
{
    QImage nitida(tamano, QImage::Format_RGB32);
    nitida.fill(Qt::white);
    QPainter p(&nitida);
    for (const Colocado& g : glifosJuanCarlos) {
        QImage glifo = modKatakana::CargarGlifoNitido(QString::fromLatin1(g.silaba), 2);
        glifo.setDevicePixelRatio(1);
        p.drawImage(QPoint(2 * g.x / 15, 2 * g.y / 15), glifo);
    }
    return nitida;
}

// How the sheet of Juan Carlos drawn at twice the scale compares with what it should be.
// In the bands of the katakana: the pixels that are not the glyphs of twice the density,
// and the inked 2 x 2 squares that are not one colour (an enlarged 96-dpi picture has
// none). In the subtitles' bands: the inked 2 x 2 squares that are not one colour.
struct Nitidez {
    qint64 glifos = 0, distintos = 0, tintaGlifos = 0, finosGlifos = 0, conTinta = 0, finos = 0;
};

Nitidez Medir(const QImage& hoja, const QImage& nitida)
{
    Nitidez n;
    for (int y = 0; y < hoja.height() / 2; ++y)
        for (int x = 0; x < hoja.width() / 2; ++x) {
            const QRgb b[4] = {hoja.pixel(2 * x, 2 * y), hoja.pixel(2 * x + 1, 2 * y), hoja.pixel(2 * x, 2 * y + 1),
                               hoja.pixel(2 * x + 1, 2 * y + 1)};
            const bool tinta = qGray(b[0]) < 200 || qGray(b[1]) < 200 || qGray(b[2]) < 200 || qGray(b[3]) < 200;
            const bool fino = !(b[0] == b[1] && b[1] == b[2] && b[2] == b[3]);
            if (y % AltoLinea < AltoGlifo) {
                n.glifos += 4;
                for (int k = 0; k < 4; ++k)
                    n.distintos += std::abs(qGray(b[k]) - qGray(nitida.pixel(2 * x + k % 2, 2 * y + k / 2))) > 8;
                n.tintaGlifos += tinta;
                n.finosGlifos += tinta && fino;
            } else if (tinta) {
                ++n.conTinta;
                n.finos += fino;
            }
        }
    return n;
}

}  // namespace

class PruebaEntorno : public BancoX11 {
    Q_OBJECT

public:
    PruebaEntorno() : BancoX11({}, Arranque::PorLaPrueba) { }

private:
    Vista base;
    std::unique_ptr<QTemporaryDir> temas;  // a desktop theme's settings: {temas} in a variable's value

    // The program started with these arguments and variables, seen before and after
    // transcribing Juan Carlos, then stopped; empty, or what went wrong.
    QString Mirar(const QStringList& argumentos, const QStringList& variables, int escala, Vista* v)
    {
        QProcessEnvironment entorno = escritorio->Entorno();
        for (const QString& variable : variables)
            entorno.insert(variable.section(u'=', 0, 0),
                           variable.section(u'=', 1).replace(QStringLiteral("{temas}"), temas->path()));
        if (!Arrancar(entorno, argumentos))
            return Informe("the main window did not come up");
        v->titulo = Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), ventana});
        v->geometria =
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), ventana}).section(u'\n', 1);
        v->inicio = CapturaQuieta(ventana, {Escalado(Nombre, escala)});
        if (v->inicio.isNull())
            return Informe("the window never settled");
        v->hoja = TranscribirYEsperar(QStringLiteral("Juan Carlos"), escala);
        if (v->hoja.isNull() || !programa->Corriendo())
            return Informe("the sheet was not drawn");
        programa->Parar();
        return QString();
    }

private slots:
    void initTestCase()
    {
        BancoX11::initTestCase();
        if (QTest::currentTestFailed())
            return;
        // qt6ct with its dark colour scheme, the Windows style, a style sheet for the
        // scroll bars and a font of its own.
        temas = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(temas->path()).mkpath(QStringLiteral("qt6ct")));
        QFile conf(temas->filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Appearance]\n"
                   "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\n"
                   "style=Windows\n"
                   "[Fonts]\n"
                   "general=\"DejaVu Serif,13,-1,5,50,0,0,0,0,0\"\n"
                   "[Interface]\n"
                   "stylesheets=/usr/share/qt6ct/qss/scrollbar-simple.qss\n");
        conf.close();
        const QString fallo = Mirar({}, {}, 1, &base);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        QCOMPARE(base.titulo, Titulo);
        QCOMPARE(base.inicio.size(), QSize(480, 422));
        // What every run is held against shows the sheet that was checked by eye.
        const QImage oro(QStringLiteral(ORO_DIR "/juan_carlos.png"));
        QVERIFY(!oro.isNull());
        QVERIFY(PixelesDistintosEn(base.hoja, Interior.topLeft(), oro, 48) <= qint64(oro.width()) * oro.height() / 200);
    }

    void lineaDeOrdenes_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("variables");  // NAME=value, added to the program's environment

        const QString fichero = QStringLiteral(ORO_DIR "/juan_carlos.png");
        QTest::newRow("-reverse") << QStringList{"-reverse"} << QStringList{};
        QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << QStringList{};
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{};
        QTest::newRow("-display") << QStringList{"-display", ":4242"} << QStringList{};
        QTest::newRow("--style=Windows") << QStringList{"--style=Windows"} << QStringList{};
        QTest::newRow("-style Windows") << QStringList{"-style", "Windows"} << QStringList{};
        QTest::newRow("-geometry") << QStringList{"-geometry", "10x10+0+0"} << QStringList{};
        QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "10x10+0+0"} << QStringList{};
        QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Otro"} << QStringList{};
        QTest::newRow("a file") << QStringList{fichero} << QStringList{};
        QTest::newRow("all together") << QStringList{"-reverse",  "--style=Windows", "-geometry",
                                                     "10x10+0+0", fichero,           "--"}
                                      << QStringList{};
        QTest::newRow("TIROBEL=1") << QStringList{} << QStringList{"TIROBEL=1"};
        QTest::newRow("LANG=C") << QStringList{} << QStringList{"LANG=C", "LC_ALL=C"};
        // A dark desktop, its style or its theme change none of the design's colours.
        QTest::newRow("QT_STYLE_OVERRIDE=Windows") << QStringList{} << QStringList{"QT_STYLE_OVERRIDE=Windows"};
        QTest::newRow("qt6ct dark") << QStringList{}
                                    << QStringList{"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME={temas}"};
        QTest::newRow("arguments and variables")
            << QStringList{"-reverse", fichero} << QStringList{"TIROBEL=1", "LANG=C", "LANGUAGE=ja"};
    }

    void lineaDeOrdenes()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, variables);
        Vista v;
        const QString fallo = Mirar(argumentos, variables, 1, &v);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        QCOMPARE(v.titulo, Titulo);
        QCOMPARE(v.geometria, base.geometria);
        // The same window to the pixel, laid out left to right, before and after drawing.
        QCOMPARE(PixelesDistintos(v.inicio, base.inicio, 0, {Nombre}), 0);
        const qint64 distintos = PixelesDistintos(v.hoja, base.hoja, 0, {Nombre, Publicidad});
        if (distintos)
            Guardar(v.hoja, QStringLiteral("x11-entorno"));
        QCOMPARE(distintos, 0);
    }

    void altaDensidad()
    {
        Vista doble;
        const QString fallo = Mirar({}, {QStringLiteral("QT_SCALE_FACTOR=2")}, 2, &doble);
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        QCOMPARE(doble.titulo, Titulo);
        QCOMPARE(doble.hoja.size(), base.hoja.size() * 2);
        // Halved, the window is the one drawn at one pixel a pixel: nothing has moved and
        // nothing has changed size. Compared at half that size again, so that text drawn
        // at twice the resolution counts only where it is out of place.
        const QImage mitad = Reducir(doble.hoja, 4);
        const QImage uno = Reducir(base.hoja, 2);
        const QList<QRect> cambiantes = {QRect(Nombre.topLeft() / 2, Nombre.size() / 2),
                                         QRect(Publicidad.topLeft() / 2, Publicidad.size() / 2)};
        const qint64 fuera = PixelesDistintos(mitad, uno, 64, cambiantes);
        const qint64 tolerados = qint64(uno.width()) * uno.height() / 200;
        if (fuera > tolerados)
            Guardar(doble.hoja, QStringLiteral("x11-doble"));
        QVERIFY2(fuera <= tolerados, qPrintable(QStringLiteral("%1 pixels out of place").arg(fuera)));

        // Sharp: the katakana are drawn at the screen's own resolution, from their large
        // pictures, not enlarged from the small ones, and so are the subtitles.
        const QImage oro = QImage(QStringLiteral(ORO_DIR "/juan_carlos.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!oro.isNull());
        const QImage hoja = doble.hoja.copy(QRect(Interior.topLeft() * 2, oro.size() * 2));
        const Nitidez n = Medir(hoja, GlifosNitidos(hoja.size()));
        if (n.distintos > n.glifos / 200 || n.finosGlifos * 5 < n.tintaGlifos || n.finos * 2 < n.conTinta)
            Guardar(doble.hoja, QStringLiteral("x11-doble"));
        QVERIFY2(n.distintos <= n.glifos / 200,
                 qPrintable(QStringLiteral("%1 glyph pixels are not the fine glyphs'").arg(n.distintos)));
        QVERIFY2(n.finosGlifos * 5 >= n.tintaGlifos,
                 qPrintable(QStringLiteral("glyphs: only %1 of %2 inked squares drawn finer than a doubled pixel")
                                .arg(n.finosGlifos)
                                .arg(n.tintaGlifos)));
        QVERIFY(n.conTinta > 0);
        QVERIFY2(n.finos * 2 >= n.conTinta,
                 qPrintable(QStringLiteral("subtitles: only %1 of %2 inked squares drawn finer "
                                           "than a doubled pixel")
                                .arg(n.finos)
                                .arg(n.conTinta)));
    }
};

TIROBEL_PRUEBA_X11(PruebaEntorno)
#include "tst_entorno.moc"
