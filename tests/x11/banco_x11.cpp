/*
 * Each test function gets a fresh desktop and program object. init() builds both and, unless the
 * test does its own starting, launches the program; cleanup() stops it before destroying either.
 * Starting records the main window's id, which the typing and screenshot helpers then act on, so a
 * start has to come before them. Informe() builds the failure text and notes when it has told of
 * the program's end, so that Parar() does not tell it again.
 */
#include "tests/x11/banco_x11.h"

#include <QStandardPaths>
#include <QTest>

namespace modEscritorio {

namespace {

QRect Escalado(const QRect& r, int escala) { return QRect(r.topLeft() * escala, r.size() * escala); }

}  // namespace

BancoX11::BancoX11(const QStringList& herramientas, Arranque arranque)
    : herramientas(QStringList{QStringLiteral("xdotool")} + herramientas), arranque(arranque)
{ }

void BancoX11::initTestCase()
{
    for (const QString& h : std::as_const(herramientas)) {
        // Splits at the first colon; a plain "xdotool" serves as both command and package name.
        const QString nombre = h.section(u':', 0, 0);
        const QString paquete = h.contains(u':') ? h.section(u':', 1) : nombre;
        QVERIFY2(!QStandardPaths::findExecutable(nombre).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: install the Debian package %2").arg(nombre, paquete)));
    }
    escritorio = std::make_unique<Escritorio>();
    QVERIFY(escritorio->Valido());
    programa = std::make_unique<Programa>();
}

void BancoX11::init()
{
    escritorio = std::make_unique<Escritorio>();
    programa = std::make_unique<Programa>();
    ventana.clear();
    informado = false;
    QVERIFY(escritorio->Valido());
    if (arranque == Arranque::EnCadaPrueba)
        QVERIFY2(Arrancar(), qPrintable(Informe("the main window did not come up")));
}

void BancoX11::cleanup()
{
    Parar();
    // The program goes first, because its environment points into the desktop's directories.
    programa.reset();
    escritorio.reset();
}

bool BancoX11::Arrancar(const QStringList& argumentos) { return Arrancar(escritorio->Entorno(), argumentos); }

bool BancoX11::Arrancar(const QProcessEnvironment& entorno, const QStringList& argumentos, const QString& ejecutable)
{
    ApartarPuntero();
    const bool arrancado = programa->Iniciar(entorno, argumentos, ejecutable);
    ventana = programa->Ventana();
    return arrancado;
}

void BancoX11::Parar()
{
    // The check that failed may not have looked at the program, which ended meanwhile.
    if (programa && QTest::currentTestFailed() && programa->Acabado() && !informado)
        qWarning("%s", qPrintable(programa->Informe()));
    if (programa)
        programa->Parar();
}

void BancoX11::Transcribir(const QString& nombre)
{
    Escribir(ventana, nombre);
    Tecla(ventana, QStringLiteral("Return"));
}

QImage BancoX11::TranscribirYEsperar(const QString& nombre, int escala)
{
    // Taken before typing, so that a sheet drawn at once still counts as a change.
    const QImage antes = Captura(ventana);
    Transcribir(nombre);
    if (EsperarCambio(ventana, Escalado(Principal::Interior, escala), antes).isNull())
        return QImage();
    // The caret and the banner never stop changing, so with them compared the window might never
    // count as still.
    return CapturaQuieta(ventana, {Escalado(Principal::Nombre, escala), Escalado(Principal::Publicidad, escala)});
}

QString BancoX11::Informe(const char* que) const
{
    const QString estado = programa ? programa->Informe() : QStringLiteral("no program was started");
    informado = informado || (programa && programa->Acabado());
    return que ? QString::fromUtf8(que) + QStringLiteral("; ") + estado : estado;
}

}  // namespace modEscritorio
