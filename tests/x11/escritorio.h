#pragma once
// The X server tests drive the real program from outside: it runs in its own process on
// a fresh Xvfb display, gets its keys and clicks from xdotool, and is watched through
// screenshots, the clipboard (xclip) and the addresses a scratch desktop handler records.
#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

namespace modEscritorio {

// Exit code that CTest counts as a skip (SKIP_RETURN_CODE).
constexpr int CodigoOmitida = 77;

// Path of the program under test (given by the build).
QString RutaPrograma();

// Outside an X server of our own: runs this same program again under xvfb-run and gives
// its exit code (CodigoOmitida when no server could start). Inside: prepares this
// process to watch the display at its own pixels and returns -1. Asked only for its
// list of test functions or data tags (-functions, -datatags), it needs no X server:
// it prepares this process for the offscreen platform and returns -1.
int BajoXvfb(int argc, char** argv);

// main() of a test program of this group.
#define TIROBEL_PRUEBA_X11(Clase)                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        const int codigo = modEscritorio::BajoXvfb(argc, argv);                                                        \
        if (codigo >= 0)                                                                                               \
            return codigo;                                                                                             \
        QGuiApplication app(argc, argv);                                                                               \
        Clase prueba;                                                                                                  \
        return QTest::qExec(&prueba, argc, argv);                                                                      \
    }

// Runs a helper program to its end; its standard output, trimmed. *ok tells whether it
// ran and exited with 0.
QString Ejecutar(const QString& programa, const QStringList& argumentos, bool* ok = nullptr, int ms = 10000);

// The first window whose title matches `titulo` (a regular expression), waiting for it
// to be mapped; empty after `ms` without one.
QString EsperarVentana(const QString& titulo, int ms = 10000);

// What a person does: click at a pixel of a window, type text, press a key.
void Clic(const QString& ventana, QPoint punto, int veces = 1);
void Escribir(const QString& ventana, const QString& texto);
void Tecla(const QString& ventana, const QString& tecla);
// A double click at a point of the screen, with the pointer's own timing: each press
// held 80 ms, the second press 180 ms after the first (within Qt's 400 ms).
void DobleClicEnPantalla(QPoint punto);
// Puts the pointer where it covers nothing, so that no tooltip lies over a screenshot.
void ApartarPuntero();

// Where a window's client area lies on the screen (empty if it is not there), as the X
// server has it.
QRect Geometria(const QString& ventana);
// Moves a window's client area to a point of the screen.
void Mover(const QString& ventana, QPoint punto);
// Whether the X server shows the window now (mapped and viewable).
bool Visible(const QString& ventana);
// The frame the window manager has put around a window (_NET_FRAME_EXTENTS); false
// while it has put none.
bool Marco(const QString& ventana, QMargins* marco);

// The window's pixels as the X server shows them, taken by this process.
QImage Captura(const QString& ventana);
// Keeps a picture next to the test's output, to look at when a comparison fails.
void Guardar(const QImage& imagen, const QString& nombre);
// A screenshot once the window has stopped changing for a moment (outside `ignorar`,
// areas that change by themselves, like the caret); null if it never settles.
QImage CapturaQuieta(const QString& ventana, const QList<QRect>& ignorar = {}, int ms = 10000);

// The first screenshot in which `zona` no longer looks as in `antes`; null if none.
QImage EsperarCambio(const QString& ventana, const QRect& zona, const QImage& antes, int ms = 10000);

// Pixels whose colour differs by more than `umbral` in some channel, outside `ignorar`;
// pictures of different sizes differ everywhere.
qint64 PixelesDistintos(const QImage& a, const QImage& b, int umbral, const QList<QRect>& ignorar = {});
// Pixels of `oro` not found at its place in `captura` from (x, y) on, within `umbral`.
qint64 PixelesDistintosEn(const QImage& captura, QPoint desde, const QImage& oro, int umbral);

// The clipboard's contents of the given type, read by xclip in its own process.
QByteArray Portapapeles(const QString& tipo);

// A text that another program (xclip, in its own process) holds on an X selection,
// "clipboard" or "primary", until another owner takes the selection or this object goes.
class TextoAjeno {
public:
    TextoAjeno(const QString& seleccion, const QString& texto);
    ~TextoAjeno();
    // The selection has been taken and serves the text.
    bool Valido() const { return valido; }

private:
    QProcess xclip;
    bool valido = false;
};

// A desktop of our own: home, data and configuration folders in a scratch folder, with
// a handler for mailto:, https: and http: links that records each address it is given.
class Escritorio {
public:
    Escritorio();
    bool Valido() const { return valido; }
    // The environment the program runs in: only the X display and these folders, so that
    // nothing of the session that runs the tests reaches it.
    QProcessEnvironment Entorno() const;
    // Addresses the handler has been given so far, in order.
    QStringList Registradas() const;
    // Waits until the handler has recorded `n` addresses.
    QStringList EsperarRegistradas(int n, int ms = 10000) const;

private:
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
    bool valido = false;
};

// A window manager on the X server of the test (openbox, Debian package openbox), with
// a home of its own and no session bus; stopped when this object goes.
class GestorVentanas {
public:
    GestorVentanas();
    ~GestorVentanas();
    // Managing the screen: it has announced itself on the root window.
    bool Valido() const { return valido; }
    QString Error() const { return error; }

private:
    QTemporaryDir dir;
    QProcess proceso;
    bool valido = false;
    QString error;
};

// A program under test in its own process, with its standard error kept in a file (a
// pipe nobody reads while the test waits could fill up and stop it); stopped when this
// object goes. Informe() tells a failure message how it is doing.
class Proceso {
public:
    Proceso() = default;
    ~Proceso();
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    // Starts `ejecutable` (stopping the one started before, if any); false if it could
    // not be started.
    bool Arrancar(const QString& ejecutable, const QStringList& argumentos, const QProcessEnvironment& entorno);
    // Whether it is running now: its end is noticed here, with no event loop running.
    bool Corriendo();
    // Whether it ended by itself: it was started, it is not running and it was not
    // stopped by Parar().
    bool Acabado();
    qint64 Pid() const { return pid; }
    // Waits up to `ms` for it to end by itself; its exit code, or -1 if it did not end
    // or a signal ended it.
    int EsperarFin(int ms = 5000);
    QString Salida() const;  // what it wrote on standard error so far
    // For a failure message: whether it is still running, or how it ended (its exit code,
    // or the signal that killed it), and what it wrote on standard error.
    QString Informe();
    void Parar();

private:
    QTemporaryDir salida;
    QProcess proceso;
    qint64 pid = 0;
    bool parado = false;
};

// The program under test on the X server; stopped when this object goes.
class Programa : public Proceso {
public:
    // Starts the program (or `ejecutable`, e.g. a shell that runs it) and waits for its
    // main window; false if it did not come up (Informe() tells why).
    bool Iniciar(const QProcessEnvironment& entorno, const QStringList& argumentos = {},
                 const QString& ejecutable = RutaPrograma());
    QString Ventana() const { return ventana; }

private:
    QString ventana;
};

// Places of the program's controls, given in twips as the windows are laid out, in the
// pixels of a window at 15 twips per pixel.
inline QRect EnPixeles(double l, double t, double w, double h)
{
    return QRect(qRound(l / 15), qRound(t / 15), qRound(w / 15), qRound(h / 15));
}
inline QPoint Centro(double l, double t, double w, double h)
{
    return QPoint(qRound((l + w / 2) / 15), qRound((t + h / 2) / 15));
}

}  // namespace modEscritorio
