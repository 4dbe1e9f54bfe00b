#pragma once
// The main window: the name box, its drawn buttons, the sheet in its viewport with its
// scroll bars, the subtitles check box and the banner.
#include "sheet/cajaimagen.h"
#include "windows/botones.h"
#include "windows/controles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

class frmPrincipal : public QWidget, public modVarios::Botonera {
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* padre = nullptr);
    ~frmPrincipal() override;
    static frmPrincipal* Instancia();

    Etiqueta* lblIntroducir;
    QLineEdit* txtNombre;
    Etiqueta* lblPulsar;
    Forma* shpFondoBotón;
    Etiqueta* lblEscribir;
    Linea* lneMarcoSup;
    Linea* lneMarcoInf;
    Linea* lneMarcoIzq;
    Linea* lneMarcoDer;
    CajaImagen* picContenedor;
    CajaImagen* picDondeDibujar;
    QScrollBar* bdvPicContenedor;
    QScrollBar* bdhPicContenedor;
    QCheckBox* chkSubtítulos;
    CajaImagen* picParaMedir;
    Etiqueta* lblPublicidad;
    Etiqueta* lblCerrarPublicidad;
    Etiqueta* imgPublicidad;
    QTimer* tmrPublicidad;

    qint16 intAnchoVentana = 0;
    qint16 intAltoVentana = 0;
    bool bolPublicidadDesactivada = false;
    quint8 bytPublicidad = 0;

    void Transcribir();           // command 1
    void CopiarAlPortapapeles();  // command 4
    void txtNombre_Change();
    void txtNombre_KeyPress(qint16& codigo);
    void chkSubtítulos_Click();
    void IniciarPublicidad();
    void tmrPublicidad_Timer();
    void CerrarPublicidad();
    void imgPublicidad_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void Form_Resize();
    void Dibujar(const QString& silabas);
    bool bolRedibujoPendiente = false;
    QString strNombrePendiente;  // null: none
    bool bolCerrando = false;
};

namespace modVarios {
// A transcription's splitting and drawing are under way.
extern bool bolTranscribiendo;
}  // namespace modVarios
