#pragma once
// What the X server tests of the program share: the tools they drive it with checked
// once, a scratch desktop of its own for each test function, the program started there
// and stopped after it, and the name typed and its sheet awaited. A failure message
// says, with Informe(), how the program is doing: a program that has ended tells its
// exit code or the signal that killed it, and what it wrote on standard error.
#include "tests/x11/escritorio.h"

#include <QObject>
#include <memory>

namespace modEscritorio {

// The main window's areas, in its pixels at one pixel a pixel.
namespace Principal {
inline const QRect Vista = EnPixeles(240, 2280, 4620, 3285);       // the sheet's viewport
inline const QRect Interior = Vista.adjusted(1, 1, -1, -1);        // within its border
inline const QRect Nombre = EnPixeles(240, 480, 4620, 300);        // the caret blinks here
inline const QRect Publicidad = EnPixeles(5520, 270, 1485, 1695);  // the banner changes frames
}  // namespace Principal

class BancoX11 : public QObject {
    Q_OBJECT

protected:
    // Whether init() starts the program on the fresh desktop, or the test function
    // starts it (Arrancar) where and how it needs it.
    enum class Arranque { EnCadaPrueba, PorLaPrueba };

    // `herramientas`: the programs the test runs besides xdotool, each as "name" or
    // "name:Debian package" when the package is named otherwise.
    explicit BancoX11(const QStringList& herramientas = {}, Arranque arranque = Arranque::EnCadaPrueba);

    // Starts the program afresh on the desktop (in `entorno`, by default the desktop's
    // own) and waits for its main window; false if it did not come up.
    bool Arrancar(const QStringList& argumentos = {});
    bool Arrancar(const QProcessEnvironment& entorno, const QStringList& argumentos = {},
                  const QString& ejecutable = RutaPrograma());
    // Stops the program; if it ended by itself and the test has failed with no message
    // saying so, says how first.
    void Parar();

    // Types a name into the name box and presses Enter.
    void Transcribir(const QString& nombre);
    // Transcribes a name and waits for its sheet to be drawn and settle, on a window at
    // `escala` pixels a pixel: the window then, null if it never was.
    QImage TranscribirYEsperar(const QString& nombre, int escala = 1);

    // For a failure message: `que`, then how the program is doing and what it wrote on
    // standard error.
    QString Informe(const char* que = nullptr) const;

    std::unique_ptr<Escritorio> escritorio;  // one for the test case, a fresh one for each function
    std::unique_ptr<Programa> programa;
    QString ventana;  // the main window of the program started last

protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QStringList herramientas;
    Arranque arranque;
    mutable bool informado = false;  // a failure message has said how the program ended
};

}  // namespace modEscritorio
