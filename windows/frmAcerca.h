#pragma once
// The about window: the program's name, version and author, and two links that open a
// new message in the user's mail program. Modal; loaded when it is shown and unloaded
// when it closes.
#include "windows/botones.h"
#include "windows/controles.h"

#include <QDialog>
#include <QUrl>

class frmAcerca : public QDialog, public modVarios::Botonera {
    Q_OBJECT
public:
    explicit frmAcerca(QWidget* padre = nullptr);
    ~frmAcerca() override;

    static void MostrarModal();  // command 5
    // The loaded window; null when it is not loaded.
    static frmAcerca* Instancia();

    // Major number, a point and the minor number with at least two digits: 1.0 is "1.00".
    static QString TextoVersion(int mayor, int menor);
    // The mail link with its fields inserted as they are.
    static QString TextoCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo);
    // The same link as the desktop gets it: each field percent-encoded in UTF-8.
    static QUrl UrlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo);

    Etiqueta* lblNombre;
    Etiqueta* lblDescripción;
    Etiqueta* lblAdvertencia;
    Etiqueta* lblVersión;
    Etiqueta* lblFecha;
    Etiqueta* imgIcono;
    Etiqueta* lblAutor;
    Etiqueta* lblCorreo;
    Etiqueta* lblGracias;
    Etiqueta* lblRecomendar;

    void Form_Load();
    void lblCorreo_Click();
    void lblRecomendar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void EnviarCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo);
};
