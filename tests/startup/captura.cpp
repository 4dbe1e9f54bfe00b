// Loaded into the real program with LD_PRELOAD, with TIROBEL_PRIMER_CUADRO naming a
// file: once the first window's first frame has been painted and handed to the screen,
// takes that window's pixels as the screen shows them, saves them there as a PNG and
// ends the program. The program itself is the one that is built and installed.
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

class Captura : public QObject {
    Q_OBJECT
public:
    explicit Captura(QString archivo) : QObject(qApp), ruta(std::move(archivo)) { }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window's own paint event opens its first frame; its children are painted and
        // the frame is flushed in the same pass, so a zero timer fires after that.
        if (e->type() == QEvent::Paint && !visto && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            visto = true;
            QPointer<QWidget> ventana(static_cast<QWidget*>(o));
            QTimer::singleShot(0, this, [this, ventana] { Guardar(ventana); });
        }
        return false;
    }

private:
    void Guardar(QWidget* ventana) const
    {
        QWindow* w = ventana ? ventana->windowHandle() : nullptr;
        const QPixmap cuadro = w ? w->screen()->grabWindow(w->winId()) : QPixmap();
        QCoreApplication::exit(!cuadro.isNull() && cuadro.save(ruta, "PNG") ? 0 : 3);
    }

    QString ruta;
    bool visto = false;
};

void Vigilar()
{
    const QString ruta = qEnvironmentVariable("TIROBEL_PRIMER_CUADRO");
    if (!ruta.isEmpty())
        qApp->installEventFilter(new Captura(ruta));
}

}  // namespace

// Runs as soon as the program has made its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Vigilar)

#include "captura.moc"
