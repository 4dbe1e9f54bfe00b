#include "windows/teclado.h"
#include "platform/apariencia.h"
#include "windows/frmPrincipal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

using namespace modPlataforma;

namespace modTeclado {

namespace {

using Accion = QAbstractSlider::SliderAction;

// Lies over the viewport's inside and draws the focus frame: around the inside when the
// viewport has the focus, around the part of the sheet in view when the sheet has it.
// It takes no mouse input and shows nothing otherwise.
class MarcoFoco : public QWidget {
    Q_OBJECT
public:
    explicit MarcoFoco(frmPrincipal* ventana) : QWidget(ventana->picContenedor->Interior()), v(ventana)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parentWidget()->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QRect caja;
        if (v->picContenedor->hasFocus())
            caja = rect();
        else if (v->picDondeDibujar->hasFocus())
            caja = v->picDondeDibujar->geometry() & rect();
        else
            return;
        if (caja.width() < 2 || caja.height() < 2)
            caja = rect();  // an empty sheet is framed as the viewport is
        QPainter p(this);
        DibujarFoco(p, caja);
    }

private:
    frmPrincipal* v;
};

class Navegacion : public QObject {
    Q_OBJECT
public:
    explicit Navegacion(frmPrincipal* ventana) : QObject(ventana), v(ventana), marco(new MarcoFoco(ventana))
    {
        for (QScrollBar* barra : {v->bdhPicContenedor, v->bdvPicContenedor}) {
            // In the tab order when enabled; a click on a bar leaves the focus where it was.
            barra->setFocusPolicy(Qt::TabFocus);
            barra->installEventFilter(this);
        }
        // The order of the design; Qt takes none for a widget that cannot take the focus.
        QWidget::setTabOrder(v->txtNombre, v->picContenedor);
        QWidget::setTabOrder(v->picContenedor, v->picDondeDibujar);
        QWidget::setTabOrder(v->picDondeDibujar, v->bdhPicContenedor);
        QWidget::setTabOrder(v->bdhPicContenedor, v->bdvPicContenedor);
        QWidget::setTabOrder(v->bdvPicContenedor, v->chkSubtítulos);
        v->picContenedor->installEventFilter(this);
        v->picDondeDibujar->installEventFilter(this);
        v->picContenedor->Interior()->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, marco, qOverload<>(&QWidget::update));
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            auto* tecla = static_cast<QKeyEvent*>(e);
            const bool hecho =
                objeto == v->bdhPicContenedor || objeto == v->bdvPicContenedor
                    ? TeclaEnBarra(static_cast<QScrollBar*>(objeto), tecla, e->type())
                    : (objeto == v->picContenedor || objeto == v->picDondeDibujar) && TeclaEnHoja(tecla, e->type());
            if (hecho && e->type() == QEvent::ShortcutOverride)
                e->accept();  // the key is ours, not a shortcut's
            return hecho && e->type() == QEvent::KeyPress;
        }
        case QEvent::Wheel:
            return objeto == v->picContenedor && Rueda(static_cast<QWheelEvent*>(e));
        case QEvent::Move:
        case QEvent::Resize:
            if (objeto == v->picDondeDibujar || objeto == v->picContenedor->Interior()) {
                marco->setGeometry(marco->parentWidget()->rect());
                // Only a frame that is drawn follows the sheet: repainting it means
                // repainting the whole view under it, at every glyph of a drawing.
                if (v->picContenedor->hasFocus() || v->picDondeDibujar->hasFocus())
                    marco->update();
            }
            return false;
        default:
            return false;
        }
    }

private:
    static bool SinModificadores(const QKeyEvent* tecla)
    {
        return !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    // The action a key asks of a scroll bar, as a scroll bar's own keys are on the
    // desktop the program was designed for: Left and Up back, Right and Down forward.
    static bool AccionDeTecla(int tecla, Accion* accion)
    {
        switch (tecla) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            *accion = QAbstractSlider::SliderSingleStepSub;
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            *accion = QAbstractSlider::SliderSingleStepAdd;
            return true;
        case Qt::Key_PageUp:
            *accion = QAbstractSlider::SliderPageStepSub;
            return true;
        case Qt::Key_PageDown:
            *accion = QAbstractSlider::SliderPageStepAdd;
            return true;
        case Qt::Key_Home:
            *accion = QAbstractSlider::SliderToMinimum;
            return true;
        case Qt::Key_End:
            *accion = QAbstractSlider::SliderToMaximum;
            return true;
        default:
            return false;
        }
    }

    static void Mover(QScrollBar* barra, Accion accion)
    {
        if (barra->isEnabled())
            barra->triggerAction(accion);
    }

    // A focused horizontal bar would take Left for Right (its controls are inverted).
    static bool TeclaEnBarra(QScrollBar* barra, const QKeyEvent* tecla, QEvent::Type tipo)
    {
        Accion accion;
        if (!SinModificadores(tecla) || !AccionDeTecla(tecla->key(), &accion))
            return false;
        if (tipo == QEvent::KeyPress)
            Mover(barra, accion);
        return true;
    }

    bool TeclaEnHoja(const QKeyEvent* tecla, QEvent::Type tipo)
    {
        Accion accion;
        if (!SinModificadores(tecla) || !AccionDeTecla(tecla->key(), &accion))
            return false;
        if (tipo != QEvent::KeyPress)
            return true;
        QScrollBar* h = v->bdhPicContenedor;
        QScrollBar* vert = v->bdvPicContenedor;
        switch (tecla->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            Mover(h, accion);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            Mover(vert, accion);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            Mover(vert->isEnabled() ? vert : h, accion);
            break;
        default:  // Home, End
            Mover(vert, accion);
            Mover(h, accion);
            break;
        }
        return true;
    }

    // The wheel over the viewport or the sheet does what it does over the bar of its axis.
    bool Rueda(QWheelEvent* e)
    {
        QPoint delta = e->angleDelta();
        const bool horizontal = (e->modifiers() & Qt::ShiftModifier) || qAbs(delta.x()) > qAbs(delta.y());
        QScrollBar* barra = horizontal ? v->bdhPicContenedor : v->bdvPicContenedor;
        if (e->modifiers() & Qt::ShiftModifier)
            delta = QPoint(0, delta.y() ? delta.y() : delta.x());
        if (barra->isEnabled()) {
            QWheelEvent paraBarra(QPointF(barra->width() / 2.0, barra->height() / 2.0), e->globalPosition(), QPoint(),
                                  delta, e->buttons(), Qt::NoModifier, e->phase(), e->inverted(), e->source());
            QCoreApplication::sendEvent(barra, &paraBarra);
        }
        e->accept();
        return true;
    }

    frmPrincipal* v;
    MarcoFoco* marco;
};

}  // namespace

void Instalar(frmPrincipal* ventana) { new Navegacion(ventana); }

bool EsMarcoFoco(const QWidget* w) { return qobject_cast<const MarcoFoco*>(w); }

}  // namespace modTeclado

#include "teclado.moc"
