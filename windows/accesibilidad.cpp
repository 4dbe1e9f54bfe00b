#include "windows/accesibilidad.h"
#include "sheet/catalogo.h"
#include "sheet/modKatakana.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/teclado.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace modAccesibilidad {

namespace {

// The program's four windows, whatever their class's name says to Qt: the widgets with
// drawn buttons.
bool EsVentanaDelPrograma(QWidget* w) { return modVarios::BotoneraDe(w) != nullptr; }

// Parts that only draw: the shapes and lines of the buttons and frames, the focus
// frame, the hidden box that measures the glyphs.
bool EsDecorado(const QWidget* w)
{
    if (qobject_cast<const Forma*>(w) || qobject_cast<const Linea*>(w) || modTeclado::EsMarcoFoco(w))
        return true;
    const frmPrincipal* p = frmPrincipal::Instancia();
    return p && w == p->picParaMedir;
}

// Where a drawn button's caption belongs: its window's buttons and its index, read from
// them each time (the caption is made before it is filed as one).
struct Boton {
    modVarios::Botonera* botonera = nullptr;
    int indice = -1;
};

Boton BotonDe(const Etiqueta* lbl)
{
    modVarios::Botonera* v = modVarios::BotoneraDe(lbl->window());
    if (v)
        for (const auto& [i, l] : v->lblBotón)
            if (l == lbl)
                return {v, i};
    return {};
}

// A press in the middle of the caption and its release, as a click on it goes.
void Pulsar(const Boton& b)
{
    const Etiqueta* lbl = b.botonera->lblBotón.at(b.indice);
    const QPointer<QWidget> ventana(lbl->window());
    modVarios::PulsarBoton(b.botonera, lbl->Left() + lbl->Width() / 2, lbl->Top() + lbl->Height() / 2);
    if (ventana)
        modVarios::SoltarBoton(b.botonera, modVarios::bytBotonPulsado);
}

// The windows and the frame of the rules: their children less the parts that only draw.
class Contenedor : public QAccessibleWidget {
public:
    Contenedor(QWidget* w, QAccessible::Role rol) : QAccessibleWidget(w, rol) { }

    int childCount() const override { return int(Hijos().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const QList<QWidget*> hijos = Hijos();
        return i >= 0 && i < hijos.size() ? QAccessible::queryAccessibleInterface(hijos.at(i)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        return hijo ? int(Hijos().indexOf(qobject_cast<QWidget*>(hijo->object()))) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            if (auto* grupo = qobject_cast<QGroupBox*>(widget()))
                return grupo->title();
        return QAccessibleWidget::text(t);
    }

private:
    QList<QWidget*> Hijos() const
    {
        QList<QWidget*> hijos;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !EsDecorado(w))
                hijos << w;
        }
        return hijos;
    }
};

// A label, or a drawn button's caption: then a button that presses like a click.
class EtiquetaAccesible : public QAccessibleWidget {
public:
    explicit EtiquetaAccesible(Etiqueta* lbl) : QAccessibleWidget(lbl, QAccessible::StaticText) { }

    QAccessible::Role role() const override
    {
        if (BotonDe(lbl()).botonera)
            return QAccessible::Button;
        return lbl()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!lbl()->accessibleName().isEmpty())
                return lbl()->accessibleName();
            if (!lbl()->pixmap().isNull())
                return lbl()->toolTip();
            // "      COPIAR       AL PORTAPAPELES" reads as the label shows it.
            return lbl()->Caption().simplified();
        case QAccessible::Description:
            return lbl()->toolTip();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const Boton b = BotonDe(lbl());
        if (b.botonera) {
            // Disabled is the grey fill: the caption itself is never disabled.
            s.disabled = modVarios::EstaDesactivado(b.botonera, b.indice);
            s.pressed = modVarios::EstaHundido(b.botonera, b.indice);
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // A disabled button still takes a press, and answers it with a beep.
        if (BotonDe(lbl()).botonera)
            return {QAccessibleActionInterface::pressAction()};
        return {};
    }

    void doAction(const QString& accion) override
    {
        if (accion != QAccessibleActionInterface::pressAction() || !BotonDe(lbl()).botonera)
            return;
        // Later, from the event loop as a click comes: the command may open a modal window,
        // and the screen reader that asked must have its answer first.
        QPointer<Etiqueta> l(lbl());
        QTimer::singleShot(0, l, [l] {
            const Boton b = BotonDe(l);
            if (b.botonera)
                Pulsar(b);
        });
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    Etiqueta* lbl() const { return static_cast<Etiqueta*>(widget()); }
};

// What the sheet in view shows; empty when there is none.
QString TextoHoja(bool romaji)
{
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    if (!hoja)
        return QString();
    const QString& silabas = hoja->lamina.Silabas();
    return romaji ? modKatakana::TextoRomaji(silabas) : modKatakana::TextoKatakana(silabas);
}

// The viewport, and the sheet in it: the sheet's text is its katakana, its
// description the romaji. The viewport's inside is no object of its own.
class CajaAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CajaAccesible(CajaImagen* c) : QAccessibleWidget(c, QAccessible::Pane) { }

    QAccessible::Role role() const override
    {
        return EsHoja() ? QAccessible::Graphic : EsVista() ? QAccessible::Pane : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        const frmPrincipal* p = frmPrincipal::Instancia();
        if (EsHoja() && t == QAccessible::Name)
            return TextoHoja(false);
        if (EsHoja() && t == QAccessible::Description)
            return TextoHoja(true);
        if (EsVista() && t == QAccessible::Name) {
            QString rotulo = p->lblEscribir->Caption();
            return rotulo.remove(u':').trimmed();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessibleInterface* parent() const override
    {
        if (EsHoja())
            return QAccessible::queryAccessibleInterface(frmPrincipal::Instancia()->picContenedor);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(Hijos().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const QList<QWidget*> hijos = Hijos();
        return i >= 0 && i < hijos.size() ? QAccessible::queryAccessibleInterface(hijos.at(i)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        return hijo ? int(Hijos().indexOf(qobject_cast<QWidget*>(hijo->object()))) : -1;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && EsHoja())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The sheet's text: read only, nothing to select.
    void selection(int /*selectionIndex*/, int* inicio, int* fin) const override { *inicio = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override { }
    void removeSelection(int /*selectionIndex*/) override { }
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override { }
    QString text(int inicio, int fin) const override { return TextoHoja(false).mid(inicio, fin - inicio); }
    int characterCount() const override { return int(TextoHoja(false).size()); }
    QRect characterRect(int /*offset*/) const override { return QRect(); }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override { }
    QString attributes(int posicion, int* inicio, int* fin) const override
    {
        *inicio = *fin = posicion;
        return QString();
    }

private:
    bool EsHoja() const
    {
        const frmPrincipal* p = frmPrincipal::Instancia();
        return p && widget() == p->picDondeDibujar;
    }
    bool EsVista() const
    {
        const frmPrincipal* p = frmPrincipal::Instancia();
        return p && widget() == p->picContenedor;
    }
    QList<QWidget*> Hijos() const
    {
        QList<QWidget*> hijos;
        auto* caja = static_cast<CajaImagen*>(widget());
        for (QObject* o : caja->Interior()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != caja && !w->isWindow() && !EsDecorado(w))
                hijos << w;
        }
        return caja->Interior() == caja ? QList<QWidget*>() : hijos;
    }
};

QAccessibleInterface* Fabrica(const QString& clase, QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("Etiqueta"))
        return new EtiquetaAccesible(static_cast<Etiqueta*>(w));
    if (clase == QLatin1String("QWidget") || clase == QLatin1String("QDialog")) {
        if (auto* caja = qobject_cast<CajaImagen*>(w))
            return new CajaAccesible(caja);
        if (EsVentanaDelPrograma(w))
            return new Contenedor(w, clase == QLatin1String("QDialog") ? QAccessible::Dialog : QAccessible::Window);
    }
    if (clase == QLatin1String("QGroupBox") && EsVentanaDelPrograma(w->window()))
        return new Contenedor(w, QAccessible::Grouping);
    return nullptr;
}

// Names the text boxes and check boxes of a window after what they are for before it
// is first shown, and tells the screen reader when the sheet's text changes: whenever
// the sheet in view comes or goes.
class Observador : public QObject {
    Q_OBJECT
public:
    explicit Observador(QObject* padre) : QObject(padre)
    {
        connect(modKatakana::Avisador(), &modKatakana::AvisoHoja::Cambiada, this,
                [this] { QTimer::singleShot(0, this, &Observador::AvisarHoja); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish && qobject_cast<QWidget*>(o) && static_cast<QWidget*>(o)->isWindow()) {
            if (auto* p = qobject_cast<frmPrincipal*>(o)) {
                Nombrar(p->txtNombre, p->lblIntroducir);
                p->bdhPicContenedor->setAccessibleName(QStringLiteral("Desplazamiento horizontal de la hoja"));
                p->bdvPicContenedor->setAccessibleName(QStringLiteral("Desplazamiento vertical de la hoja"));
            } else if (auto* i = qobject_cast<frmImprimir*>(o)) {
                Nombrar(i->txtTop, i->lblInfoSup);
                Nombrar(i->txtLeft, i->lblInfoIzq);
                // The star says nothing: each box centres the margin its tooltip names.
                i->chkCentrarTop->setAccessibleName(i->chkCentrarTop->toolTip());
                i->chkCentrarLeft->setAccessibleName(i->chkCentrarLeft->toolTip());
            }
        }
        return false;
    }

private:
    static void Nombrar(QLineEdit* caja, Etiqueta* rotulo)
    {
        QString nombre = rotulo->Caption();
        caja->setAccessibleName(nombre.remove(u':').trimmed());
        rotulo->setBuddy(caja);
    }

    // Once the change under way is over: a redraw takes the record away and gives it
    // back within one call, and only what the reader would see differently is told.
    void AvisarHoja()
    {
        frmPrincipal* p = frmPrincipal::Instancia();
        const QString ahora = TextoHoja(false);
        if (!p || ahora == anunciado)
            return;
        QAccessibleTextUpdateEvent cambio(p->picDondeDibujar, 0, anunciado, ahora);
        anunciado = ahora;
        QAccessibleEvent nombre(p->picDondeDibujar, QAccessible::NameChanged);
        QAccessibleEvent descripcion(p->picDondeDibujar, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&nombre);
        QAccessible::updateAccessibility(&descripcion);
        QAccessible::updateAccessibility(&cambio);
    }

    QString anunciado;
};

}  // namespace

void Instalar()
{
    static bool instalado = false;
    if (instalado)
        return;
    instalado = true;
    QAccessible::installFactory(&Fabrica);
    qApp->installEventFilter(new Observador(qApp));
}

}  // namespace modAccesibilidad

#include "accesibilidad.moc"
