// The pronunciation notes window as a user meets it from the main window: the rules
// chosen for a name, the window's size and place, opening it twice, hiding it from
// the name box, unloading it with VOLVER or the close box.
#include "platform/apariencia.h"
#include "resources/recursos.h"
#include "tests/common/contestador.h"
#include "tests/common/durante_dibujo.h"
#include "tests/common/tinta.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmFonetica.h"
#include "windows/frmPrincipal.h"
#include "windows/reglas.h"

#include <QClipboard>
#include <QScreen>
#include <QTest>

using namespace modVarios;
using modPlataforma::APixeles;

namespace {

// Rule numbers of a rules text in the order shown; {-1} when the text is not made of
// blocks "CR, ten blanks, rule text, CR".
QList<int> ReglasDelTexto(const QString& texto)
{
    QList<int> numeros;
    qsizetype pos = 0;
    while (pos < texto.size()) {
        int hallada = -1;
        for (int n = 1; n <= 6 && hallada < 0; ++n) {
            const QString bloque = u'\r' + QString(10, u' ') + modRecursos::CargarTexto(n) + u'\r';
            if (texto.mid(pos, bloque.size()) == bloque) {
                hallada = n;
                pos += bloque.size();
            }
        }
        if (hallada < 0)
            return {-1};
        numeros << hallada;
    }
    return numeros;
}

QList<int> Marcadas(const Reglas& r)
{
    QList<int> numeros;
    for (int n = 0; n < int(r.size()); ++n)
        if (r[n])
            numeros << n;
    return numeros;
}

// What a second look at the window would have to find unchanged.
struct Vista {
    QString titulo, romaji, reglas;
    float g, marco, volver;
    QRect lugar;
    bool operator==(const Vista& o) const
    {
        return titulo == o.titulo && romaji == o.romaji && reglas == o.reglas && g == o.g && marco == o.marco
               && volver == o.volver && lugar == o.lugar;
    }
};

Vista Mirar(const frmFonética* v)
{
    return {v->fraReglas->title(),  v->lblNombreJap->Caption(), v->lblReglas->Caption(), v->lblReglas->Height(),
            v->fraReglas->Height(), v->shpBotón.at(5)->Top(),   v->frameGeometry()};
}

}  // namespace

class PruebaFonetica : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;  // answers any stray box, so that no test hangs on one

    static void Pulsar(QWidget* w, QPoint p)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }

    // One key per character, also for those outside ASCII such as Ñ.
    void Teclear(const QString& texto)
    {
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, f->txtNombre, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void Transcribir(const QString& nombre)
    {
        f->txtNombre->clear();
        Teclear(nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QCOMPARE(f->txtNombre->text(), nombre);
        QVERIFY(!EstaDesactivado(f, 1));
    }

    // Command 2 through the PRONUNCIACIÓN button.
    frmFonética* Abrir()
    {
        Pulsar(f->lblBotón.at(1), QPoint(4, 4));
        frmFonética* v = frmFonética::Instancia();
        if (v && !v->isVisible())
            return nullptr;
        return v;
    }

    // Every height and vertical place that follows the rules, from g; X never moves.
    static void ComprobarDisposicion(const frmFonética* v)
    {
        const float g = v->lblReglas->Height();
        QVERIFY(g > 0);
        QCOMPARE(v->width(), APixeles(7125));
        QCOMPARE(v->height(), APixeles(g + 2160));
        QCOMPARE(v->fraReglas->Height(), g + 600);
        QCOMPARE(v->fraReglas->height(), APixeles(g + 600));
        QCOMPARE(v->shpFondo->Height(), g);
        QCOMPARE(v->lblReglas->height(), APixeles(g));
        const Forma* shp = v->shpBotón.at(5);
        QCOMPARE(shp->Top(), g + 1665);
        QCOMPARE(shp->Top(), v->fraReglas->Top() + v->fraReglas->Height() + 225);
        QCOMPARE(shp->Left(), 2760.f);
        QCOMPARE(v->lblBotón.at(5)->Top(), g + 1755);
        QCOMPARE(v->lblBotón.at(5)->Left(), 2760.f);
        const Linea* top = v->lneTopBotón.at(5);
        QCOMPARE(QList<float>({top->X1(), top->Y1(), top->X2(), top->Y2()}),
                 QList<float>({2805, g + 1665, 4395, g + 1665}));
        const Linea* esq = v->lneEsqBotón.at(5);
        QCOMPARE(QList<float>({esq->X1(), esq->Y1(), esq->X2(), esq->Y2()}),
                 QList<float>({2760, g + 1705, 2800, g + 1665}));
        const Linea* izq = v->lneIzqBotón.at(5);
        QCOMPARE(QList<float>({izq->X1(), izq->Y1(), izq->X2(), izq->Y2()}),
                 QList<float>({2760, g + 1705, 2760, g + 1985}));
        // The label shows its lines, and every line with text on it fits in the height
        // reckoned for them (the closing line break is an empty line).
        const QString mostrado = v->lblReglas->text();
        QCOMPARE(mostrado, modPlataforma::Lineas(v->lblReglas->Caption()));
        QVERIFY(!mostrado.contains(u'\r'));
        QVERIFY(mostrado.endsWith(u'\n'));
        QLabel muestra;
        muestra.setFont(v->lblReglas->font());
        muestra.setTextFormat(Qt::PlainText);
        muestra.setWordWrap(true);
        muestra.setText(mostrado.chopped(1));
        const int necesaria = muestra.heightForWidth(v->lblReglas->width());
        QVERIFY2(necesaria <= v->lblReglas->height(),
                 qPrintable(QStringLiteral("%1 px needed, %2 px given").arg(necesaria).arg(v->lblReglas->height())));
    }

private slots:
    void initTestCase()
    {
        for (int n = 1; n <= 6; ++n)
            QVERIFY2(!modRecursos::CargarTexto(n).isEmpty(), "a rule text is missing");
    }

    void init()
    {
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        modSeparador::strNombre.clear();
        modSeparador::strSilabas.clear();
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;  // takes the notes window with it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmFonética::Instancia());
        delete contestador;
    }

    void reglasDeUnTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("reglas");

        QTest::newRow("no hint") << "AKIKO MATSUMOTO" << QList<int>{1};
        QTest::newRow("empty") << "" << QList<int>{1};
        QTest::newRow("lower case does not count") << "gihajinyaro" << QList<int>{1};
        QTest::newRow("GI without GE") << "GINKO" << QList<int>{1, 2};
        QTest::newRow("GE") << "MEGE" << QList<int>{1, 2};
        QTest::newRow("G without E or I") << "GAGOGU" << QList<int>{1};
        QTest::newRow("H as the first letter") << "HANAKO" << QList<int>{1, 3};
        QTest::newRow("first H after S, another H after I") << "SHIHO" << QList<int>{1};
        QTest::newRow("first H after C, another H after O") << "CHOHEI" << QList<int>{1};
        QTest::newRow("first H after another letter") << "KOHANA" << QList<int>{1, 3};
        QTest::newRow("first H after a blank") << "ANA HANA" << QList<int>{1, 3};
        QTest::newRow("H after another letter, then SH") << "KOHASHI" << QList<int>{1, 3};
        QTest::newRow("J") << "JOSE" << QList<int>{1, 4};
        QTest::newRow("NY") << "INYAKI" << QList<int>{1, 5};
        QTest::newRow("N and Y apart") << "MAN YO" << QList<int>{1};
        QTest::newRow("R") << "RUSA" << QList<int>{1, 6};
        QTest::newRow("GE, J and R") << "JORUGE" << QList<int>{1, 2, 4, 6};
        QTest::newRow("all six") << "RONYAJIGEHA" << QList<int>{1, 2, 3, 4, 5, 6};
    }

    void reglasDeUnTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QList<int>, reglas);
        MostrarReglas(texto);  // loads the window, without showing it
        const frmFonética* v = frmFonética::Instancia();
        QVERIFY(v);
        QVERIFY(!v->isVisible());
        QCOMPARE(Marcadas(ElegirReglas(texto)), reglas);
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), reglas);
        ComprobarDisposicion(v);
    }

    void nombreTranscrito_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("romaji");
        QTest::addColumn<QList<int>>("reglas");

        QTest::newRow("Juan: J gives H") << "Juan"
                                         << "HUAN" << QList<int>{1, 3};
        QTest::newRow("Miguel: GUE gives GE") << "Miguel"
                                              << "MIGERU" << QList<int>{1, 2, 6};
        QTest::newRow("Yolanda: Y gives J") << "Yolanda"
                                            << "JORANDA" << QList<int>{1, 4, 6};
        QTest::newRow("Iñaki: Ñ gives NY") << "Iñaki"
                                           << "INYAKI" << QList<int>{1, 5};
        QTest::newRow("Chema: the H of CH") << "Chema"
                                            << "CHEMA" << QList<int>{1};
        QTest::newRow("several words, the user's capitals and blanks") << "  juan  CARLOS "
                                                                       << "HUAN  KARUROSU" << QList<int>{1, 3, 6};
        // Wider than its box in the stand-in font: narrower letters, on one line.
        QTest::newRow("romaji wider than its box")
            << "Guillermo Maximiliano Constantino Llorente Martorell"
            << "GIJERUMO MAKUSHIMIRIANO KONSUTANTINO JORENTE MARUTOREJU" << QList<int>{1, 2, 4, 6};
    }

    void nombreTranscrito()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, romaji);
        QFETCH(QList<int>, reglas);
        Transcribir(nombre);
        frmFonética* v = Abrir();
        QVERIFY(v);
        QCOMPARE(v->fraReglas->title(), nombre);
        QCOMPARE(v->lblNombreJap->Caption(), romaji);
        QCOMPARE(v->lblNombreJap->text(), romaji);
        // Every letter shows whole above the rules' background, which starts where the
        // romaji's box ends.
        const QString ocultas =
            LetrasOcultas(v->lblNombreJap, v->lblNombreJap->palette().color(QPalette::Window), v->shpFondo);
        QVERIFY2(ocultas.isEmpty(), qPrintable(ocultas));
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), reglas);
        ComprobarDisposicion(v);
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    // A romaji too long even for the narrowest letters is broken at a blank, as a plain
    // label would break it: the line in view holds whole letters, none cut at the frame.
    void romajiDemasiadoLargo()
    {
        Transcribir(QStringLiteral("Constantino Constantino Constantino Constantino Constantino Constantino Ana"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        Etiqueta* lbl = v->lblNombreJap;
        const QRect zona = ZonaVisible(lbl, v->shpFondo);
        const TintaMedida vista = TintaEnLaVentana(lbl, zona);
        const QRect dentro = EnDispositivo(zona, lbl->devicePixelRatioF());
        QVERIFY(vista.pixeles > 0);
        QVERIFY2(vista.caja.left() > dentro.left() && vista.caja.right() < dentro.right(),
                 qPrintable(QStringLiteral("ink from %1 to %2, the box from %3 to %4")
                                .arg(vista.caja.left())
                                .arg(vista.caja.right())
                                .arg(dentro.left())
                                .arg(dentro.right())));
        ComprobarDisposicion(v);
    }

    void alturaCreceConLasReglas()
    {
        // Each text adds one rule to the one before.
        float anterior = 0;
        for (const char* texto : {"KA", "HA", "HAJI", "GEHAJI", "GEHANYAJI", "GEHANYAJIRO"}) {
            MostrarReglas(QString::fromLatin1(texto));
            const frmFonética* v = frmFonética::Instancia();
            QVERIFY2(v->lblReglas->Height() > anterior, texto);
            anterior = v->lblReglas->Height();
            ComprobarDisposicion(v);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void alturaCreceAlEstrecharLasReglas()
    {
        MostrarReglas(QStringLiteral("HARU"));
        frmFonética* v = frmFonética::Instancia();
        const float ancha = v->lblReglas->Height();
        v->lblReglas->setWidth(3000);
        MostrarReglas(QStringLiteral("HARU"));
        QVERIFY(v->lblReglas->Height() > ancha);
        ComprobarDisposicion(v);
    }

    void limitesDeLosTipos()
    {
        // A one-twip label would need thousands of lines per rule: a byte holds 255 and
        // the heights stop at the 16-bit ceiling instead of wrapping round.
        MostrarReglas(QString());
        frmFonética* v = frmFonética::Instancia();
        v->lblReglas->setWidth(1);
        MostrarReglas(QStringLiteral("RONYAJIGEHA"));
        QCOMPARE(v->lblReglas->Height(), 32767.f);
        QCOMPARE(v->fraReglas->Height(), 32767.f);
        QCOMPARE(v->shpBotón.at(5)->Top(), 32767.f);
        QCOMPARE(v->height(), APixeles(32767));
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), QList<int>({1, 2, 3, 4, 5, 6}));
    }

    void lineasDeUnaRegla_data()
    {
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("etiqueta");
        QTest::addColumn<int>("lineas");
        QTest::newRow("just fits") << 6015.0 << 6015.0 << 1;
        QTest::newRow("one twip too many") << 6016.0 << 6015.0 << 2;
        QTest::newRow("empty text") << 0.0 << 6015.0 << 0;
        QTest::newRow("255 lines") << 255.0 << 1.0 << 255;
        QTest::newRow("256 stay at 255") << 256.0 << 1.0 << 255;
        QTest::newRow("millions stay at 255") << 1e9 << 1.0 << 255;
        QTest::newRow("label without width") << 100.0 << 0.0 << 255;
    }

    void lineasDeUnaRegla()
    {
        QFETCH(double, ancho);
        QFETCH(double, etiqueta);
        QFETCH(int, lineas);
        QCOMPARE(int(LineasDeRegla(ancho, etiqueta)), lineas);
    }

    void sumaDe16Bits_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("suma");
        QTest::newRow("whole") << 1000 << 665.0 << 1665;
        QTest::newRow("half to even, down") << 10 << 0.5 << 10;
        QTest::newRow("half to even, up") << 11 << 0.5 << 12;
        QTest::newRow("fraction") << 0 << 224.6 << 225;
        QTest::newRow("exactly the limit") << 32000 << 767.0 << 32767;
        QTest::newRow("above the limit") << 32767 << 2160.0 << 32767;
        QTest::newRow("below the minimum") << -32768 << -1.0 << -32768;
    }

    void sumaDe16Bits()
    {
        QFETCH(int, a);
        QFETCH(double, b);
        QFETCH(int, suma);
        QCOMPARE(int(Sumar16(qint16(a), b)), suma);
    }

    void aspectoDeLaVentana()
    {
        Transcribir(QStringLiteral("Juan"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Consideraciones de la fonética japonesa"));
        QCOMPARE(v->parentWidget(), f);  // stays above the main window
        const Qt::WindowFlags banderas = v->windowFlags();
        QCOMPARE(banderas & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(banderas & Qt::WindowCloseButtonHint);
        QVERIFY(!(banderas & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(v->minimumSize(), v->maximumSize());
        QCOMPARE(v->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xFF));
        QCOMPARE(v->font().families(), modPlataforma::Fuente(QStringLiteral("Times New Roman"), 9.75).families());
        QCOMPARE(v->font().pixelSize(), 13);

        QCOMPARE(v->lblInfoReglas->geometry(), QRect(16, 8, 449, 41));
        QCOMPARE(v->lblInfoReglas->Caption(),
                 QStringLiteral("Al pronunciar tu nombre en japonés, debes tener en cuenta "
                                "algunas reglas de la fonética japonesa:"));
        QVERIFY(v->lblInfoReglas->font().bold());
        QCOMPARE(v->lblInfoReglas->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xE1));

        QCOMPARE(v->fraReglas->pos(), QPoint(16, 56));
        QCOMPARE(v->fraReglas->width(), 449);
        QCOMPARE(v->fraReglas->toolTip(), QStringLiteral("El nombre que introdujiste"));
        QVERIFY(v->fraReglas->testAttribute(Qt::WA_NoMousePropagation));

        QCOMPARE(v->lblNombreJap->parentWidget(), v->fraReglas);
        QCOMPARE(v->lblNombreJap->geometry(), QRect(8, 16, 433, 17));
        QCOMPARE(v->lblNombreJap->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x80));
        QVERIFY(v->lblNombreJap->alignment() & Qt::AlignHCenter);
        QCOMPARE(v->lblNombreJap->toolTip(), QStringLiteral("Tu nombre, pasado a japonés romanizado"));

        QCOMPARE(v->shpFondo->parentWidget(), v->fraReglas);
        QCOMPARE(v->shpFondo->pos(), QPoint(8, 32));
        QCOMPARE(v->lblReglas->parentWidget(), v->fraReglas);
        QCOMPARE(v->lblReglas->pos(), QPoint(24, 32));
        QCOMPARE(v->lblReglas->width(), 401);
        QVERIFY(v->fraReglas->children().indexOf(v->lblReglas) > v->fraReglas->children().indexOf(v->shpFondo));
        QCOMPARE(v->lblReglas->font(), v->font());
        QCOMPARE(v->lblReglas->toolTip(),
                 QStringLiteral("Reglas que debes tener en cuenta expresamente con tu nombre"));

        QCOMPARE(v->lblBotón.size(), std::size_t(1));
        QCOMPARE(v->lblBotón.at(5)->Caption(), QStringLiteral("VOLVER"));
        QCOMPARE(v->lblBotón.at(5)->toolTip(), QStringLiteral("Vuelve a la ventana principal"));
        QVERIFY(!EstaDesactivado(v, 5));
        QVERIFY(!EstaHundido(v, 5));
    }

    void centrada()
    {
        Transcribir(QStringLiteral("Miguel"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QRect pantalla = v->screen()->geometry();
        const QRect marco = v->frameGeometry();
        // Across the middle, and a quarter of the free height down (to a pixel).
        QVERIFY(qAbs(2 * (marco.left() - pantalla.left()) - (pantalla.width() - marco.width())) <= 2);
        QVERIFY(qAbs(4 * (marco.top() - pantalla.top()) - (pantalla.height() - marco.height())) <= 4);
    }

    void abrirDosVeces()
    {
        Transcribir(QStringLiteral("Yolanda"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        const Vista primera = Mirar(v);
        QCOMPARE(Abrir(), v);
        QVERIFY(Mirar(v) == primera);
        int ventanas = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            // No Q_OBJECT in this class (its name stops moc): a plain cast.
            ventanas += dynamic_cast<frmFonética*>(w) != nullptr;
        QCOMPARE(ventanas, 1);

        // A new transcription is shown by the next command 2, in the same window.
        Transcribir(QStringLiteral("Iñaki"));
        QCOMPARE(Abrir(), v);
        QCOMPARE(v->lblNombreJap->Caption(), QStringLiteral("INYAKI"));
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), QList<int>({1, 5}));
        ComprobarDisposicion(v);
    }

    void teclaOculta_data()
    {
        QTest::addColumn<QString>("tecla");  // "\r" for Enter
        QTest::addColumn<QString>("caja");   // the name box afterwards
        QTest::addColumn<long>("pitidos");
        QTest::newRow("letter") << "a"
                                << "Miguela" << 0L;
        QTest::newRow("blank") << " "
                               << "Miguel " << 0L;
        QTest::newRow("Enter") << "\r"
                               << "Miguel" << 0L;
        QTest::newRow("refused") << "1"
                                 << "Miguel" << 1L;
        // The editing shortcuts are keys typed in the box too.
        QTest::newRow("Ctrl+V pastes") << "ctrl+V"
                                       << "Miguelito" << 0L;
        QTest::newRow("Ctrl+A selects") << "ctrl+A"
                                        << "Miguel" << 0L;
    }

    void teclaOculta()
    {
        QFETCH(QString, tecla);
        QFETCH(QString, caja);
        QFETCH(long, pitidos);
        Transcribir(QStringLiteral("Miguel"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        const Vista antes = Mirar(v);
        lngPitidos = 0;
        QGuiApplication::clipboard()->setText(QStringLiteral("ito"));
        if (tecla == QStringLiteral("\r"))
            QTest::keyClick(f->txtNombre, Qt::Key_Return);
        else if (tecla.startsWith(QLatin1String("ctrl+")))
            QTest::keySequence(f->txtNombre, QKeySequence(tecla));
        else
            Teclear(tecla);
        QCOMPARE(f->txtNombre->text(), caja);
        QCOMPARE(lngPitidos, pitidos);
        QVERIFY(!v->isVisible());
        QCOMPARE(frmFonética::Instancia(), v);  // hidden, still loaded, content kept
        QCOMPARE(Mirar(v).reglas, antes.reglas);
        QCOMPARE(Mirar(v).titulo, QStringLiteral("Miguel"));
    }

    void ocultarSinCargarLaCarga()
    {
        // The very first key loads the window for the transcription there is: none yet.
        QVERIFY(!frmFonética::Instancia());
        Teclear(QStringLiteral("J"));
        frmFonética* v = frmFonética::Instancia();
        QVERIFY(v);
        QVERIFY(!v->isVisible());
        QCOMPARE(v->fraReglas->title(), QString());
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), QList<int>{1});

        // Unloaded after a transcription, the next key loads it again with that one.
        Teclear(QStringLiteral("uan"));
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QCOMPARE(Abrir(), v);
        Pulsar(v->lblBotón.at(5), QPoint(4, 4));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmFonética::Instancia());
        QTest::keyClick(f->txtNombre, Qt::Key_Backspace);
        v = frmFonética::Instancia();
        QVERIFY(v);
        QVERIFY(!v->isVisible());
        QCOMPARE(v->fraReglas->title(), QStringLiteral("Juan"));
        QCOMPARE(v->lblNombreJap->Caption(), QStringLiteral("HUAN"));
        QCOMPARE(ReglasDelTexto(v->lblReglas->Caption()), QList<int>({1, 3}));
        ComprobarDisposicion(v);
    }

    void descargar_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("VOLVER, on its caption") << 0;
        QTest::newRow("VOLVER, in the window over the shape") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("Escape") << 3;
        QTest::newRow("Escape with VOLVER held down") << 4;
    }

    void dobleClicEnVolverDuranteUnDibujo()
    {
        // The first click unloads the window; the second press reaches it while a
        // drawing lets events through. It must not be deleted under its own handler.
        Transcribir(QStringLiteral("Juan"));
        QPointer<frmFonética> v = Abrir();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        f->txtNombre->setText(QStringLiteral("Guillermo Llorente Martorell"));
        DuranteElDibujo(f, [v] {
            // Through the window system, as a real double click comes: press, release,
            // double click (standing for the second press), release.
            if (v)
                QTest::mouseDClick(v->windowHandle(), Qt::LeftButton, {},
                                   v->lblBotón.at(5)->geometry().topLeft() + QPoint(4, 4));
        });
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QTRY_VERIFY(!v);
        QVERIFY(!frmFonética::Instancia()->isVisible());  // Enter loaded a fresh one, hidden
        QCOMPARE(f->picDondeDibujar->Height(), 3.f * 1095);
    }

    void descargar()
    {
        QFETCH(int, como);
        Transcribir(QStringLiteral("Chema"));
        QPointer<frmFonética> v = Abrir();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        if (como == 0) {
            Pulsar(v->lblBotón.at(5), QPoint(4, 4));
        } else if (como == 1) {
            // Above the caption, inside the shape.
            const Forma* shp = v->shpBotón.at(5);
            const QPoint p(APixeles(shp->Left() + shp->Width() / 2), APixeles(shp->Top() + 45));
            QVERIFY(p.y() < v->lblBotón.at(5)->y());
            Pulsar(v, p);
        } else if (como == 2) {
            v->windowHandle()->close();
        } else {
            if (como == 4) {
                // The release never comes to the closed window: Escape completes the press.
                QTest::mousePress(v->lblBotón.at(5), Qt::LeftButton, {}, QPoint(4, 4));
                QCOMPARE(int(bytBotonPulsado), 6);
            }
            lngPitidos = 0;
            QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
            QCOMPARE(lngPitidos, 0L);
        }
        // A key through the window system may have let the deletion run already.
        QVERIFY(v || como >= 3);
        if (v) {
            QVERIFY(!v->isVisible());
            QVERIFY(!EstaHundido(v, 5));
        }
        QCOMPARE(int(bytBotonPulsado), 0);
        QTRY_VERIFY(!v);  // deleted as soon as no handler is pumping events
        QVERIFY(!frmFonética::Instancia());

        // The next command 2 loads a fresh window.
        Transcribir(QStringLiteral("Juan"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmFonética* nueva = Abrir();
        QVERIFY(nueva);
        QVERIFY(!EstaHundido(nueva, 5));
        QCOMPARE(nueva->lblNombreJap->Caption(), QStringLiteral("HUAN"));
        ComprobarDisposicion(nueva);
    }

    void noEsModal()
    {
        Transcribir(QStringLiteral("Juan"));
        frmFonética* v = Abrir();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QCOMPARE(v->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        // A click on the main window goes through the window system, as a user's would.
        const bool marcada = f->chkSubtítulos->isChecked();
        const QPoint p = f->chkSubtítulos->mapTo(f, QPoint(6, f->chkSubtítulos->height() / 2));
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
        QTRY_COMPARE(f->chkSubtítulos->isChecked(), !marcada);
        QVERIFY(v->isVisible());
    }
};

QTEST_MAIN(PruebaFonetica)
#include "tst_fonetica.moc"
