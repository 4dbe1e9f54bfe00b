#pragma once
// Drives the real windows with a seeded random sequence of user events and checks,
// after every step, what must hold whatever the user did.
//
// The events are synthesised with QTest through the windows' platform windows, so that
// Qt delivers them as it delivers a user's: to the widget under the pointer, with the
// implicit grab of a press, focus, propagation to the parent, and nothing at all to a
// window that a modal one blocks. A zero-interval timer per nesting level runs the
// steps, so the sequence goes on inside the event processing of a drawing, inside a
// modal window's loop and inside a popup menu's, and unwinds them all at the end.
//
// After every step, at whatever depth it ran, the program must pass the checks of
// invariantes.h; a step aimed at the main window while a modal window blocks it must
// change nothing. The steps themselves never run inside the event processing of a
// press: only inside a drawing, a modal window or a popup that the step under way
// started.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <map>
#include <vector>

class frmPrincipal;
class frmImprimir;
class frmPractica;
class frmLista;
class frmAcerca;
class frmFonética;
class QMessageBox;

class Conductor : public QObject {
    Q_OBJECT
public:
    Conductor(quint32 semilla, long eventos);
    ~Conductor() override;

    // Runs the whole sequence, restarting the program when a step closed it; returns
    // the first broken check, or an empty text.
    QString Ejecutar();

    long Eventos() const { return lngEventos; }
    long Pasos() const { return lngPasos; }
    int Arranques() const { return intArranques; }
    // How often each kind of step ran and each message box came up.
    const std::map<QString, long>& Cuentas() const { return cuentas; }

    Q_INVOKABLE void abrir(const QUrl& url);  // the desktop's browser and mail program

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    struct Marco {
        qint64 serie = 0;  // the last window shown when the step began
        bool dibujando = false;
        int comando = 0;  // command that a release of this step is running
    };

    void Tic(int nivel);
    void UnPaso(int nivel);
    bool PuedeAnidar(const Marco& m) const;
    void Paso();
    void PasoCierre();
    void Comprobar();
    void Fallar(const QString& que);
    void Anotar(const QString& que);

    // Steps, by the window they are aimed at.
    void PasoPrincipal();
    void PasoFonetica(frmFonética* v);
    void PasoImprimir(frmImprimir* v);
    void PasoAcerca(frmAcerca* v);
    void PasoPractica(frmPractica* v);
    void PasoLista(frmLista* v);
    void PasoBloqueado();
    void Contestar(QMessageBox* caja);
    void CerrarPopup(QWidget* popup);

    // Deliveries; each one counts as the user events it makes.
    void Clic(QWidget* control, QPoint punto, Qt::MouseButton boton, bool doble = false);
    void ClicAzar(QWidget* ventana);
    void ClicEnBoton(QWidget* ventana, QWidget* forma);
    void ClicEnEtiqueta(QWidget* ventana);
    void Tecla(QWidget* ventana, int tecla, const QString& texto, Qt::KeyboardModifiers mod = {});
    void Escape(QWidget* ventana);  // on a window with VOLVER
    void Escribir(QWidget* ventana, const QString& texto);
    void EnfocarNombre();
    void TeclaNombre();
    void NombreEntero();
    void Pegar();
    void ClicCasilla(QWidget* casilla);
    void Desplazar();
    void Cerrar(QWidget* ventana);

    static Qt::Key TeclaDe(QChar c);
    Qt::MouseButton BotonAzar();
    QString NombreAzar(int maximo, int blancos);
    QString TextoAzar();
    int Azar(qsizetype n) { return int(rng.bounded(quint32(n))); }
    bool Prob(double p) { return rng.generateDouble() < p; }
    void Contar(const QString& que, long eventos = 0);

    QRandomGenerator rng;
    const quint32 semilla;
    const long lngLimite;
    long lngEventos = 0;
    long lngPasos = 0;
    int intArranques = 0;
    bool bolCerrando = false;   // the budget is spent, or a check failed: unwind and stop
    bool bolTerminado = false;  // the main window has closed: the program has ended
    bool bolHaTranscrito = false;
    long lngTicsCierre = 0;
    qint64 lngVentanasVistas = 0;
    QString strFallo;
    frmPrincipal* f = nullptr;
    std::vector<Marco> pila;
    std::vector<QTimer*> relojes;
    std::deque<QString> registro;  // the last steps, for the failure message
    bool bolTraza = false;
    std::map<QString, long> cuentas;
    QTemporaryDir carpeta;
};
