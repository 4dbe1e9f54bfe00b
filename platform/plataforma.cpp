#include "platform/plataforma.h"
#include "platform/wayland.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace modPlataforma {

namespace {

int intBombeos = 0;  // pumps and modal boxes now running
Avisador avisadorPuesto = nullptr;
// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
QList<QPointer<QWidget>> descargadas;  // unloaded windows waiting to be deleted

void Purgar()
{
    if (intBombeos > 0)
        return;  // the last pump to end schedules it again
    const auto ventanas = std::exchange(descargadas, {});
    for (const QPointer<QWidget>& v : ventanas)
        delete v.data();
}

// A window's outer size as the window system has it now: the widget learns of the
// frame only later.
QSize Exterior(QWidget* ventana)
{
    const QWindow* w = ventana->windowHandle();
    return ventana->size().grownBy(w ? w->frameMargins() : QMargins());
}

// Centres a window again once the window manager has framed it, or framed it anew:
// until then its outer size is its client size, and the place went by the wrong one.
class Recentrado : public QObject {
    Q_OBJECT
public:
    explicit Recentrado(QWidget* ventana) : QObject(ventana), ventana(ventana) { }
    void Vigilar(QSize usado)
    {
        exterior = usado;
        QWindow* w = ventana->windowHandle();
        if (w && w != vigilada) {
            w->installEventFilter(this);
            vigilada = w;
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override
    {
        const auto tipo = e->type();
        if ((tipo == QEvent::Expose || tipo == QEvent::Move || tipo == QEvent::Resize) && ventana->isVisible()
            && !ventana->isMinimized() && Exterior(ventana) != exterior)
            Centrar(ventana);
        return false;
    }

private:
    QWidget* ventana;
    QPointer<QWindow> vigilada;
    QSize exterior;  // the outer size the last centring went by
};

// Counts a pump or a modal box for as long as it runs.
struct Bombeo {
    Bombeo() { ++intBombeos; }
    ~Bombeo()
    {
        if (--intBombeos == 0 && !descargadas.isEmpty())
            QTimer::singleShot(0, qApp, &Purgar);
    }
};

}  // namespace

void Colocar(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(APixeles(left), APixeles(top), APixeles(width), APixeles(height));
}

QString Lineas(const QString& texto)
{
    QString t = texto;
    return t.replace(QChar(u'\r'), QChar(u'\n'));
}

void PonerAvisador(Avisador avisador) { avisadorPuesto = avisador; }

void Aviso(QWidget* padre, const QString& titulo, const QString& texto)
{
    if (avisadorPuesto) {
        avisadorPuesto(padre, titulo, Lineas(texto));
        return;
    }
    QMessageBox caja(QMessageBox::Warning, titulo, Lineas(texto), QMessageBox::Ok, padre);
    Bombeo bombeo;
    caja.exec();
}

bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto)
{
    QMessageBox caja(QMessageBox::NoIcon, titulo, Lineas(texto), QMessageBox::Yes | QMessageBox::No, padre);
    Bombeo bombeo;
    return caja.exec() == QMessageBox::Yes;
}

void Centrar(QWidget* ventana)
{
    if (!PuedeColocarVentanas())
        return;  // the compositor has placed it
    const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->geometry();
    const QWindow* w = ventana->windowHandle();
    const QMargins marco = w ? w->frameMargins() : QMargins();
    const QSize exterior = ventana->size().grownBy(marco);
    const double left = (ATwips(area.width()) - ATwips(exterior.width())) / 2;
    const double top = (ATwips(area.height()) - ATwips(exterior.height())) / 4;
    // The client area goes inside the frame as the window system has it now.
    const QPoint esquina(area.x() + APixeles(left) + marco.left(), area.y() + APixeles(top) + marco.top());
    ventana->setGeometry(QRect(esquina, ventana->size()));
    Recentrado* recentrado = nullptr;
    for (QObject* hijo : ventana->children())
        if (!recentrado)
            recentrado = qobject_cast<Recentrado*>(hijo);
    if (!recentrado)
        recentrado = new Recentrado(ventana);
    recentrado->Vigilar(exterior);
}

void ProcesarEventos()
{
    Bombeo bombeo;
    QCoreApplication::processEvents();
}

void Descargar(QWidget* ventana)
{
    ventana->hide();
    descargadas.append(ventana);
    if (intBombeos == 0)
        QTimer::singleShot(0, qApp, &Purgar);
}

}  // namespace modPlataforma

#include "plataforma.moc"
