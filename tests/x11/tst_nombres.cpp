// The installed program by each name it can be started with: installed into a scratch
// prefix as the package installs it, started from a shell as a terminal or the menu
// starts it, and seen from outside on the X server. The about window names the file
// that runs (links followed), and every window has the class the desktop entry gives
// docks, whatever name started the program.
#include "tests/x11/banco_x11.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

using namespace modEscritorio;

namespace {

const QPoint AcercaDe = Centro(5280, 5520, 1695, 375);

QString ClaseDeVentana(const QString& ventana)
{
    return Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), ventana, QStringLiteral("WM_CLASS")});
}

// A key of the desktop entry's main group, field codes (%U, %f...) left out.
QString Valor(const QString& entrada, const QString& clave)
{
    QFile f(entrada);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QRegularExpression linea(u'^' + QRegularExpression::escape(clave) + QStringLiteral("=(.*)$"),
                                   QRegularExpression::MultilineOption);
    const QString valor = linea.match(QString::fromUtf8(f.readAll())).captured(1);
    return valor.split(u' ').filter(QRegularExpression(QStringLiteral("^(?!%[a-zA-Z]$)"))).join(u' ');
}

}  // namespace

class PruebaNombres : public BancoX11 {
    Q_OBJECT

public:
    PruebaNombres() : BancoX11({QStringLiteral("xprop:x11-utils")}, Arranque::PorLaPrueba) { }

private:
    std::unique_ptr<QTemporaryDir> prefijo;
    QString bin;
    QString exec;           // Exec of the installed desktop entry
    QString claseEsperada;  // its StartupWMClass

private slots:
    void initTestCase()
    {
        BancoX11::initTestCase();
        if (QTest::currentTestFailed())
            return;
        prefijo = std::make_unique<QTemporaryDir>();
        QVERIFY(prefijo->isValid());
        bool ok = false;
        const QString salida = Ejecutar(
            QStringLiteral(TIROBEL_CMAKE),
            {QStringLiteral("--install"), QStringLiteral(TIROBEL_BUILD), QStringLiteral("--prefix"), prefijo->path()},
            &ok, 60000);
        QVERIFY2(ok, qPrintable(salida));
        bin = prefijo->filePath(QStringLiteral("bin"));
        QVERIFY(QFileInfo(bin + QStringLiteral("/Tirobel")).isExecutable());

        const QString entrada = prefijo->filePath(QStringLiteral("share/applications/org.example.tirobel.desktop"));
        exec = Valor(entrada, QStringLiteral("Exec"));
        claseEsperada = Valor(entrada, QStringLiteral("StartupWMClass"));
        QVERIFY(!exec.isEmpty());
        QVERIFY(!claseEsperada.isEmpty());
    }

    void nombres_data()
    {
        QTest::addColumn<QString>("orden");   // the shell line, with bin/ on the PATH
        QTest::addColumn<QString>("copia");   // a copy of the program made first, if any
        QTest::addColumn<QString>("enlace");  // a link to it made first, if any
        QTest::addColumn<QString>("nombre");  // the name the about window shows

        QTest::newRow("Tirobel") << "Tirobel"
                                 << ""
                                 << ""
                                 << "Tirobel";
        QTest::newRow("tirobel typed in a terminal") << "tirobel"
                                                     << ""
                                                     << ""
                                                     << "Tirobel";
        QTest::newRow("the menu entry") << exec << ""
                                        << ""
                                        << "Tirobel";
        QTest::newRow("a link of another name") << "kana"
                                                << ""
                                                << "kana"
                                                << "Tirobel";
        QTest::newRow("a renamed copy") << "MiKana"
                                        << "MiKana"
                                        << ""
                                        << "MiKana";
    }

    void nombres()
    {
        QFETCH(QString, orden);
        QFETCH(QString, copia);
        QFETCH(QString, enlace);
        QFETCH(QString, nombre);

        QTemporaryDir otros;
        QVERIFY(otros.isValid());
        if (!copia.isEmpty())
            QVERIFY(QFile::copy(bin + QStringLiteral("/Tirobel"), otros.filePath(copia)));
        if (!enlace.isEmpty())
            QVERIFY(QFile::link(bin + QStringLiteral("/tirobel"), otros.filePath(enlace)));

        QProcessEnvironment entorno = escritorio->Entorno();
        entorno.insert(QStringLiteral("PATH"),
                       otros.path() + u':' + bin + u':' + entorno.value(QStringLiteral("PATH")));
        // exec: the program takes the shell's place, with the name as typed in argv[0].
        QVERIFY2(Arrancar(entorno, {QStringLiteral("-c"), QStringLiteral("exec ") + orden}, QStringLiteral("/bin/sh")),
                 qPrintable(Informe("the main window did not come up")));

        const QString clase = QStringLiteral("WM_CLASS(STRING) = \"%1\", \"%1\"").arg(claseEsperada);
        QCOMPARE(ClaseDeVentana(ventana), clase);

        Clic(ventana, AcercaDe);
        const QString acerca = EsperarVentana(QStringLiteral("^Acerca de "));
        QVERIFY2(!acerca.isEmpty(), qPrintable(Informe("the about window did not come up")));
        QCOMPARE(Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), acerca}),
                 QStringLiteral("Acerca de ") + nombre);
        QCOMPARE(ClaseDeVentana(acerca), clase);
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
        Parar();  // before its copy or link goes
    }
};

TIROBEL_PRUEBA_X11(PruebaNombres)
#include "tst_nombres.moc"
