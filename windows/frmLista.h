#pragma once
// Practice sheets for a list of names: a text box for the names, one a line, that a
// UTF-8 text file can be loaded into; each line transcribed as the name box would, the
// lines that cannot be told to the user, and the sheets of the others shown in the
// preview, each from a new page. Modal; Escape closes it.
#include "windows/practica.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

// The list's box: it takes no more text than a list may hold.
class CajaLista : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CajaLista(QWidget* padre = nullptr);

protected:
    void insertFromMimeData(const QMimeData* origen) override;
};

class frmLista : public QDialog {
    Q_OBJECT
public:
    explicit frmLista(QWidget* padre = nullptr);

    // Shows the window over `padre` and returns once it has closed.
    static void Mostrar(QWidget* padre);

    QLabel* lblNombres;
    CajaLista* txtNombres;
    QPushButton* cmdAbrir;
    QPushButton* cmdVer;
    QPushButton* cmdCerrar;

    void Abrir();  // 'Abrir archivo…'
    // Puts a text file in the box; false, with the reason told, when it cannot be read.
    bool Cargar(const QString& archivo);
    void Ver();  // the sheets of the box's names

    // The box's names transcribed, a few lines at a time behind a progress bar when the
    // list is long; nothing when the user stopped it.
    std::optional<modPractica::Lista> Transcribir(const QString& texto);

    static const QString strTitulo;
    static const QString strTituloAbrir;
    static const QString strTituloError;
    static QString TextoRechazadas(const modPractica::Lista& lista);
    static QString TextoMotivo(modPractica::Rechazo motivo);
    static const QString strTextoVacia;
    static const QString strTextoDemasiados;
    static const QString strTextoLarga;
    static QString TextoGrande(const QString& archivo);
    static QString TextoIlegible(const QString& archivo);
    static QString TextoNoUtf8(const QString& archivo);
    static QString TextoNulos(const QString& archivo);
};
