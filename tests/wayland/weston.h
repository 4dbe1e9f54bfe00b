#pragma once
// The Wayland tests run the real program natively on a real compositor: weston on its
// X11 back-end inside the test's own Xvfb (that back-end has a seat: keyboard, pointer
// and clipboard, and it takes xdotool's input into its window). The test watches from
// outside: where weston shows each window and what it is (its scene graph, through its
// debug interface), screenshots of weston's window, and the clipboard read by wl-paste.
#include "tests/x11/escritorio.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace modWeston {

// A surface weston shows, as its scene graph describes it.
struct Vista {
    QString rol;     // xdg_toplevel, xdg_popup...
    qint64 pid = 0;  // of its client
    QString titulo;  // of a top-level window
    QString appId;   // of a top-level window, empty if it gave none
    QRect marco;     // the whole surface on the output, title bar included
    QRect cliente;   // the part the client says is opaque: its window without the title bar
};

// Weston on the X server of the test, with a runtime folder and home of its own and no
// session bus; stopped, with everything it started, when this object goes.
class Compositor {
public:
    Compositor();
    ~Compositor();
    bool Valido() const { return valido; }
    QString Error() const { return error; }

    // What a client of this compositor runs with: its socket and runtime folder, a home
    // and configuration of its own, no X display and no session bus.
    QProcessEnvironment Entorno() const;
    // The private runtime folder: every process started for the test has it in its
    // environment.
    QString Runtime() const { return dir.filePath(QStringLiteral("run")); }

    // Everything weston shows now, top first; empty if it did not answer.
    QList<Vista> Escena() const;
    // The first top-level window whose title starts with `titulo`, waiting up to `ms`
    // for it to be shown (or, with `mostrada` false, to be gone); a null Vista (empty
    // rol) otherwise.
    Vista Esperar(const QString& titulo, int ms = 10000, bool mostrada = true) const;

    // Weston's output as its window on the X server shows it, at one pixel a pixel.
    QImage Captura() const;

    // A person's hand on weston's window, in the output's coordinates: a left (or
    // right) click held for a moment, the pointer put on the panel where it covers no
    // window, keys and text.
    void Clic(QPoint punto, int boton = 1) const;
    void ApartarPuntero() const;
    void Teclas(const QStringList& teclas) const;
    void Escribir(const QString& texto) const;
    // Super+Tab, weston's window switcher: brings back a minimised top-level window.
    void Conmutar() const;

    // How many times clients have made this request of an xdg_toplevel so far
    // (set_maximized, unset_maximized...), as weston's protocol log has it; and waiting
    // for at least `n` of them.
    int Peticiones(const QString& peticion) const;
    bool EsperarPeticiones(const QString& peticion, int n, int ms = 5000) const;

    // The clipboard's contents of a type, read by wl-paste in its own process.
    QByteArray Portapapeles(const QString& tipo) const;

    void Parar();

private:
    QTemporaryDir dir;
    QProcess proceso;
    QString ventanaX;  // weston's window on the X server
    bool valido = false;
    QString error;
};

// The program under test, native on the compositor; stopped when this object goes.
class Programa : public modEscritorio::Proceso {
public:
    // Starts the program and waits for its main window; false if it did not come up
    // (Informe() tells why).
    bool Iniciar(const Compositor& compositor);
};

// The processes still running with `runtime` in their environment (pid and command
// line): those started for a test that are left over.
QStringList Restos(const QString& runtime);

// The buttons a title bar drawn on the client's side shows, measured in a screenshot:
// the small marks at its right end, evenly spaced, each named by its shape (a cross,
// a square or a low line). Positions are their centres on the output.
struct Boton {
    QString tipo;  // "cerrar", "maximizar", "minimizar" or "?"
    QPoint centro;
};
QList<Boton> BotonesDeLaBarra(const QImage& captura, const Vista& ventana);

}  // namespace modWeston
