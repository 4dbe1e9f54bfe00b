#pragma once
// The print window: the top and left margins in whole centimetres, each with a check
// box that keeps it centred, and the drawn buttons IMPRIMIR and VOLVER.
#include "windows/botones.h"
#include "windows/controles.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

class frmImprimir : public QDialog, public modVarios::Botonera {
    Q_OBJECT
public:
    explicit frmImprimir(QWidget* padre = nullptr);
    ~frmImprimir() override;

    static void MostrarModal();  // command 3
    void Imprimir();             // command 7
    // The loaded window; null when it is not loaded.
    static frmImprimir* Instancia();

    Etiqueta* lblIndicar;
    Etiqueta* lblInfoSup;
    QLineEdit* txtTop;
    QCheckBox* chkCentrarTop;
    Etiqueta* lblInfoIzq;
    QLineEdit* txtLeft;
    QCheckBox* chkCentrarLeft;
    Etiqueta* lblAsterico;
    Etiqueta* lblMarcadas;
    Forma* shpFondoBotón;

    void Form_Load();
    void chkCentrarTop_Click();
    void chkCentrarLeft_Click();
    void txtTop_Change();
    void txtLeft_Change();
    void txtTop_KeyPress(qint16& codigo);
    void txtLeft_KeyPress(qint16& codigo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    static qint16 MargenSuperiorCentrado();
    // A print is being handed over: a second IMPRIMIR meanwhile is refused.
    bool bolImprimiendo = false;
    static qint16 MargenIzquierdoCentrado();
};
