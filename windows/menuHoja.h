#pragma once
// The sheet's context menu: copy the name as katakana text or as romaji, or save the
// sheet as a file. It opens on a right click on the viewport or the sheet, and with the
// Menu key or Shift+F10 while either has the focus; its commands are enabled only while
// a sheet is drawn.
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
};
