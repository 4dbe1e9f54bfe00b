#include "platform/wayland.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace modPlataforma {

namespace {

// Qt's Wayland plugins are all named so (wayland, wayland-egl...).
bool EnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Qt 6.4 draws a maximise button on every title bar it draws, and the compositor then
// configures a window of fixed size maximised, to which Qt answers with the window's own
// size: weston ends the connection for it. The request has gone out before the program
// hears of it, and Qt takes it back only once granted. So the size lock is let go until
// then, the window shows one frame at the compositor's size, and is put back at once.
class SinMaximizar : public QObject {
    Q_OBJECT
public:
    explicit SinMaximizar(QWindow* ventana) : QObject(ventana), ventana(ventana)
    {
        connect(ventana, &QWindow::windowStateChanged, this, &SinMaximizar::Pedido);
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override
    {
        // The window system's own word on the state comes as an event; the program's
        // requests only as the signal.
        if (e->type() == QEvent::WindowStateChange && !maximo.isEmpty()
            && (ventana->windowStates() & Qt::WindowMaximized)) {
            // Queued after the frame at the compositor's size has gone out: only a
            // window known to be maximised can be taken out of it.
            QTimer::singleShot(0, this,
                               [this] { ventana->setWindowStates(ventana->windowStates() & ~Qt::WindowMaximized); });
        } else if (e->type() == QEvent::WindowStateChange || e->type() == QEvent::Resize) {
            Reponer();
        }
        return false;
    }

private:
    void Pedido(Qt::WindowState estado)
    {
        if (estado != Qt::WindowMaximized || !maximo.isEmpty() || ventana->minimumSize() != ventana->maximumSize())
            return;  // a window that can grow is maximised as asked
        maximo = ventana->maximumSize();
        ventana->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    // The size lock back once the window is out of the maximised state at its own size.
    void Reponer()
    {
        if (maximo.isEmpty() || (ventana->windowStates() & Qt::WindowMaximized) || ventana->width() > maximo.width()
            || ventana->height() > maximo.height())
            return;
        ventana->setMaximumSize(std::exchange(maximo, QSize()));
    }

    QWindow* ventana;
    QSize maximo;  // the lock let go while a request to maximise is under way
};

// Gives every top-level window its SinMaximizar as the window system makes it.
class Vigia : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::PlatformSurface
            || static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
            return false;
        auto* ventana = qobject_cast<QWindow*>(o);
        if (ventana && ventana->isTopLevel()
            && !ventana->findChild<SinMaximizar*>(QString(), Qt::FindDirectChildrenOnly))
            new SinMaximizar(ventana);
        return false;
    }
};

}  // namespace

bool PuedeColocarVentanas() { return !EnWayland(); }

void InstalarSinMaximizar()
{
    static Vigia* vigia = nullptr;
    if (vigia || !EnWayland())
        return;
    vigia = new Vigia(qApp);
    qApp->installEventFilter(vigia);
}

}  // namespace modPlataforma

#include "wayland.moc"
