// The sheet's context menu of the real program on a real X server: opened with the mouse,
// the Menu key and Shift+F10 as the X server delivers them, the text it copies read by
// another program (xclip), a picture saved through its dialog, and a practice sheet
// saved from its preview; and the user's home and configuration folders as they were
// before the program ran.
#include "tests/common/instantanea.h"
#include "tests/common/nombres.h"
#include "tests/x11/banco_x11.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace modEscritorio;
using Principal::Interior;

namespace {

// Waits for the clipboard to hold text of the given type other than `antes`.
QString TextoNuevo(const QString& tipo, const QString& antes)
{
    const QDeadlineTimer plazo(5000);
    QString texto;
    do {
        texto = QString::fromUtf8(Portapapeles(tipo));
        if (texto != antes && !texto.isEmpty())
            break;
        QThread::msleep(100);
    } while (!plazo.hasExpired());
    return texto;
}

}  // namespace

class PruebaMenu : public BancoX11 {
    Q_OBJECT

public:
    PruebaMenu() : BancoX11({QStringLiteral("xclip")}, Arranque::PorLaPrueba) { }

private:
    QMap<QString, QString> casaAntes;
    QImage hoja;  // the window with the sheet drawn, before any menu

    bool Transcribir(const QString& nombre)
    {
        hoja = TranscribirYEsperar(nombre);
        return !hoja.isNull();
    }

    // The keys, one at a time, each once the menu or the window has had time for it.
    void Teclas(const QStringList& teclas)
    {
        for (const QString& t : teclas) {
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("key"), t});
            QThread::msleep(150);
        }
    }

    // The program's windows on the screen: the main window, and the menu while it is up
    // (a window of its own, of the program's class).
    int Ventanas()
    {
        const QString ids =
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--classname"), QStringLiteral("^tirobel$")});
        return int(ids.split(u'\n', Qt::SkipEmptyParts).size());
    }

    bool EsperarVentanas(int n)
    {
        const QDeadlineTimer plazo(5000);
        do {
            if (Ventanas() == n)
                return true;
            QThread::msleep(50);
        } while (!plazo.hasExpired());
        return false;
    }

    // Waits for the menu, and for it to be drawn; false if it never showed.
    bool EsperarMenu()
    {
        const bool abierto = EsperarVentanas(2);
        QThread::msleep(150);
        return abierto;
    }

    bool SinMenu() { return EsperarVentanas(1); }

    // What the user's own folders hold: the home and the configuration, data and cache
    // folders, which a desktop keeps in it.
    QMap<QString, QString> Casa() const
    {
        QMap<QString, QString> todo;
        const QProcessEnvironment e = escritorio->Entorno();
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QMap<QString, QString> carpeta = Instantanea(e.value(QString::fromLatin1(v)));
            for (auto c = carpeta.cbegin(); c != carpeta.cend(); ++c)
                todo.insert(QStringLiteral("$%1/%2").arg(QString::fromLatin1(v), c.key()), c.value());
        }
        return todo;
    }

    // Types `archivo` into the save dialog `dialogo`, accepts it and waits for the file.
    void GuardarComo(const QString& dialogo, const QString& archivo)
    {
        Tecla(dialogo, QStringLiteral("ctrl+a"));
        Escribir(dialogo, archivo);
        Tecla(dialogo, QStringLiteral("Return"));
        const QDeadlineTimer plazo(10000);
        while (!QFile::exists(archivo) && !plazo.hasExpired())
            QThread::msleep(100);
        QThread::msleep(200);
    }

private slots:
    // The user's folders as they are before the program starts.
    void init()
    {
        BancoX11::init();
        if (QTest::currentTestFailed())
            return;
        casaAntes = Casa();
        QVERIFY2(Arrancar(), qPrintable(Informe("the main window did not come up")));
    }

    // The program keeps nothing: its run left the user's folders as they were.
    void cleanup()
    {
        Parar();
        const QStringList cambios = Cambios(casaAntes, Casa());
        BancoX11::cleanup();
        QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
    }

    void conElRaton_data() { modNombres::AnadirFilas(modNombres::Filas::ServidorX); }

    // Right click on the sheet, then the command picked with the arrow keys and Enter.
    void conElRaton()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, katakana);
        QFETCH(QString, romaji);
        QVERIFY2(Transcribir(nombre), qPrintable(Informe("the sheet was not drawn")));
        const QPoint sobreLaHoja = Interior.topLeft() + QPoint(20, 20);
        QString antes;
        const QStringList esperados = {katakana, romaji};
        for (int i = 0; i < 2; ++i) {
            Ejecutar(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--window"), ventana,
                      QString::number(sobreLaHoja.x()), QString::number(sobreLaHoja.y()), QStringLiteral("mousedown"),
                      QStringLiteral("3"), QStringLiteral("sleep"), QStringLiteral("0.08"), QStringLiteral("mouseup"),
                      QStringLiteral("3")});
            QVERIFY2(EsperarMenu(), qPrintable(Informe("no menu came up")));
            Teclas(i == 0 ? QStringList{"Down", "Return"} : QStringList{"Down", "Down", "Return"});
            ApartarPuntero();
            QVERIFY(SinMenu());
            // Another program reads the text, as UTF-8 and as plain text.
            const QString leido = TextoNuevo(QStringLiteral("UTF8_STRING"), antes);
            QCOMPARE(leido, esperados[i]);
            QCOMPARE(QString::fromUtf8(Portapapeles(QStringLiteral("text/plain"))), esperados[i]);
            // The text alone: no picture is offered with it.
            const QString tipos = QString::fromUtf8(Portapapeles(QStringLiteral("TARGETS")));
            QVERIFY2(tipos.contains(QLatin1String("UTF8_STRING")) && !tipos.contains(QLatin1String("image/")),
                     qPrintable(tipos));
            antes = leido;
        }
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

    void conElTeclado_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::newRow("Menu key") << "Menu";
        QTest::newRow("Shift+F10") << "shift+F10";
    }

    // The viewport reached with Tab; the key opens one menu only (the X server also makes
    // a context menu event of the Menu key), and Escape closes it.
    void conElTeclado()
    {
        QFETCH(QString, tecla);
        QVERIFY2(Transcribir(QStringLiteral("Juan Carlos")), qPrintable(Informe("the sheet was not drawn")));
        Tecla(ventana, QStringLiteral("Tab"));
        QThread::msleep(150);
        Teclas({tecla});
        QVERIFY2(EsperarMenu(), qPrintable(Informe("no menu came up")));
        Teclas({QStringLiteral("Escape")});
        QVERIFY2(SinMenu(), "a menu is still up after Escape");

        Teclas({tecla, QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
        QCOMPARE(TextoNuevo(QStringLiteral("UTF8_STRING"), QString()), QStringLiteral("HUAN KARUROSU"));
        QVERIFY(SinMenu());
    }

    // "Guardar imagen…": the dialog takes a name typed into it, and the file holds the
    // sheet seen on the screen. It goes outside the home, which the dialog leaves as it
    // was once closed, while the program still runs.
    void guardarImagen()
    {
        QVERIFY2(Transcribir(QStringLiteral("Juan Carlos")), qPrintable(Informe("the sheet was not drawn")));
        QTemporaryDir fuera;
        QVERIFY(fuera.isValid());
        const QString archivo = fuera.filePath(QStringLiteral("hoja.png"));
        Tecla(ventana, QStringLiteral("Tab"));
        QThread::msleep(150);
        // Up from the top: the last command, the list's practice sheets, then the sheet's.
        Teclas({QStringLiteral("shift+F10"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
                QStringLiteral("Return")});
        const QString dialogo = EsperarVentana(QStringLiteral("^Guardar imagen$"));
        QVERIFY2(!dialogo.isEmpty(), qPrintable(Informe("the save dialog did not come up")));
        GuardarComo(dialogo, archivo);
        const QImage guardada(archivo);
        QVERIFY2(!guardada.isNull(), "no picture was saved");
        QCOMPARE(guardada.size(), QSize(176, 146));  // Juan Carlos: 2640 x 2190 twips
        QCOMPARE(PixelesDistintosEn(hoja, Interior.topLeft(), guardada, 0), 0);
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
        const QStringList cambios = Cambios(casaAntes, Casa());
        QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
    }

    // 'Hoja de práctica…': the preview comes up titled with the name, its 'Guardar PDF…'
    // (Ctrl+S) dialog takes a name typed into it, the document holds the sheet, and
    // Escape closes the preview.
    void hojaDePractica()
    {
        QVERIFY2(Transcribir(QStringLiteral("Juan Carlos")), qPrintable(Informe("the sheet was not drawn")));
        QTemporaryDir fuera;
        QVERIFY(fuera.isValid());
        const QString archivo = fuera.filePath(QStringLiteral("practica.pdf"));
        Tecla(ventana, QStringLiteral("Tab"));
        QThread::msleep(150);
        Teclas({QStringLiteral("shift+F10"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
        const QString vista = EsperarVentana(QStringLiteral("^Juan Carlos$"));
        QVERIFY2(!vista.isEmpty(), qPrintable(Informe("the preview did not come up")));
        QThread::msleep(300);
        Tecla(vista, QStringLiteral("ctrl+s"));
        const QString dialogo = EsperarVentana(QStringLiteral("^Guardar la hoja de práctica$"));
        QVERIFY2(!dialogo.isEmpty(), qPrintable(Informe("the save dialog did not come up")));
        GuardarComo(dialogo, archivo);
        bool ok = false;
        const QString info = Ejecutar(QStringLiteral("pdfinfo"), {archivo}, &ok);
        QVERIFY2(ok && info.contains(QStringLiteral("Title:           Juan Carlos")), qPrintable(info));
        static const QRegularExpression dosPaginas(QStringLiteral("Pages:\\s+2\\n"));
        QVERIFY2(info.contains(dosPaginas), qPrintable(info));
        const QString texto = Ejecutar(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")}, &ok);
        QVERIFY2(ok && texto.contains(QStringLiteral("ヒュアン・カルロス")), qPrintable(texto));
        Tecla(vista, QStringLiteral("Escape"));
        const QDeadlineTimer cierre(5000);
        while (Visible(vista) && !cierre.hasExpired())
            QThread::msleep(50);
        QVERIFY(!Visible(vista));
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
        const QStringList cambios = Cambios(casaAntes, Casa());
        QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
    }
};

TIROBEL_PRUEBA_X11(PruebaMenu)
#include "tst_menu.moc"
