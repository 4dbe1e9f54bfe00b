#pragma once
// For the whole-process measurements: tells the moment the first window's first frame
// has been painted and handed to the screen, on stdout, as
// "cuadro <nanoseconds of CLOCK_MONOTONIC>", then runs what comes next (by default,
// ending the process there, so that an instruction count stops at the frame). With
// TIROBEL_BENCH_CUADRO naming a file, that frame's pixels, as the screen shows them, are
// written there first (a binary PPM), for the floors to be compared with the program.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

inline long long Ahora()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

inline void Informar(const char* clave, long long valor)
{
    std::printf("%s %lld\n", clave, valor);
    std::fflush(stdout);
}

class PrimerCuadro : public QObject {
    Q_OBJECT

public:
    explicit PrimerCuadro(std::function<void()> luego) : QObject(qApp), despues(std::move(luego)) { }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window's own paint event opens its first frame; its children are painted and
        // the frame is flushed in the same pass, so a zero timer fires after that.
        if (e->type() == QEvent::Paint && !visto && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            visto = true;
            QWindow* ventana = static_cast<QWidget*>(o)->windowHandle();
            QTimer::singleShot(0, this, [this, ventana] {
                const long long ahora = Ahora();
                Guardar(ventana);
                Informar("cuadro", ahora);
                despues();
            });
        }
        return false;
    }

private:
    static void Guardar(QWindow* ventana)
    {
        const QByteArray ruta = qgetenv("TIROBEL_BENCH_CUADRO");
        if (ruta.isEmpty())
            return;
        const QImage cuadro =
            ventana->screen()->grabWindow(ventana->winId()).toImage().convertToFormat(QImage::Format_RGB888);
        if (!cuadro.save(QString::fromLocal8Bit(ruta), "PPM"))
            std::exit(3);
    }

    std::function<void()> despues;
    bool visto = false;
};

// Watches the whole application: call it once the QApplication exists.
inline void AlPrimerCuadro(std::function<void()> luego = [] { std::_Exit(0); })
{
    qApp->installEventFilter(new PrimerCuadro(std::move(luego)));
}
