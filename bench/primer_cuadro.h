#pragma once
// For the whole-process measurements: tells the moment the first window's first frame
// has been painted and handed to the screen, on stdout, as
// "cuadro <nanoseconds of CLOCK_MONOTONIC>", then runs what comes next (by default,
// quitting).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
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
            QTimer::singleShot(0, this, [this] {
                Informar("cuadro", Ahora());
                despues();
            });
        }
        return false;
    }

private:
    std::function<void()> despues;
    bool visto = false;
};

// Watches the whole application: call it once the QApplication exists.
inline void AlPrimerCuadro(std::function<void()> luego = [] { QCoreApplication::exit(0); })
{
    qApp->installEventFilter(new PrimerCuadro(std::move(luego)));
}
