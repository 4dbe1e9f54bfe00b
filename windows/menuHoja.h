#pragma once
// The sheet's context menu: copy the name as katakana text or as romaji, save the sheet
// as a file, or make the name's stroke-order practice sheet; and practice sheets for a
// list of names. It opens on a right click on the viewport or the sheet, and with the
// Menu key or Shift+F10 while either has the focus; its commands but the list's are
// enabled only while a sheet is drawn.
#include <QAction>
#include <QMenu>
#include <QObject>

class frmPrincipal;

class MenuHoja : public QObject {
    Q_OBJECT

public:
    explicit MenuHoja(frmPrincipal* ventana);

    QMenu* Menu() const { return menu; }
    // Opens the menu at a point of the screen, unless it is open already.
    void Mostrar(const QPoint& global);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Actualizar();
    QPoint PuntoDeTeclado() const;

    frmPrincipal* v;
    QMenu* menu;
    QAction* accTexto;
    QAction* accRomaji;
    QAction* accGuardar;
    QAction* accPractica;
    QAction* accLista;
};
