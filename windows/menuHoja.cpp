#include "windows/menuHoja.h"
#include "windows/exportar.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

MenuHoja::MenuHoja(frmPrincipal* ventana) : QObject(ventana), v(ventana)
{
    menu = new QMenu(ventana);
    menu->setObjectName(QStringLiteral("menuHoja"));
    accTexto = menu->addAction(QStringLiteral("Copiar como texto"));
    accRomaji = menu->addAction(QStringLiteral("Copiar romaji"));
    accGuardar = menu->addAction(QStringLiteral("Guardar imagen…"));
    menu->addSeparator();
    accPractica = menu->addAction(QStringLiteral("Hoja de práctica…"));
    accLista = menu->addAction(QStringLiteral("Hojas de práctica de una lista…"));
    connect(accTexto, &QAction::triggered, this, [] { modExportar::CopiarTexto(); });
    connect(accRomaji, &QAction::triggered, this, [] { modExportar::CopiarRomaji(); });
    connect(accGuardar, &QAction::triggered, this, [this] { modExportar::GuardarImagen(v); });
    connect(accPractica, &QAction::triggered, this, [this] {
        if (const modKatakana::HojaDibujada* hoja = modExportar::HojaActual())
            frmPractica::Mostrar({{hoja->nombre, hoja->lamina.Silabas()}}, v);
    });
    connect(accLista, &QAction::triggered, this, [this] { frmLista::Mostrar(v); });
    connect(menu, &QMenu::aboutToShow, this, &MenuHoja::Actualizar);
    // The viewport's inner area lies over it where the sheet does not reach.
    for (QObject* control :
         {static_cast<QObject*>(v->picContenedor), static_cast<QObject*>(v->picContenedor->Interior()),
          static_cast<QObject*>(v->picDondeDibujar)})
        control->installEventFilter(this);
}

void MenuHoja::Actualizar()
{
    const bool hoja = modExportar::HojaActual() != nullptr;
    for (QAction* a : {accTexto, accRomaji, accGuardar, accPractica})
        a->setEnabled(hoja);
}

void MenuHoja::Mostrar(const QPoint& global)
{
    if (!menu->isVisible())
        menu->popup(global);
}

// Near the viewport's top-left corner, where the sheet's visible part starts.
QPoint MenuHoja::PuntoDeTeclado() const { return v->picContenedor->mapToGlobal(QPoint(8, 8)); }

bool MenuHoja::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu) {
        auto* c = static_cast<QContextMenuEvent*>(e);
        Mostrar(c->reason() == QContextMenuEvent::Mouse ? c->globalPos() : PuntoDeTeclado());
        c->accept();
        return true;
    }
    // The toolkit turns the Menu key into a context menu event only on some platforms, and
    // Shift+F10 on none: both are taken here (an event that also comes finds the menu open).
    if (e->type() == QEvent::KeyPress && (objeto == v->picContenedor || objeto == v->picDondeDibujar)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Menu && mods == Qt::NoModifier)
            || (k->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
            Mostrar(PuntoDeTeclado());
            return true;
        }
    }
    return false;
}
