#pragma once
// The preview of practice sheets: their pages as they print, with zoom and page
// navigation, and three actions: print (the system's print dialog, then the chosen
// queue), save as a PDF document (written whole or not at all) and close. Modal;
// Escape closes it. The pages are painted when they come into view, so that a long
// list costs no more to show than a short one.
#include "windows/practica.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

// The pages one under the other, on a grey ground.
class VistaPaginas : public QAbstractScrollArea {
    Q_OBJECT
public:
    VistaPaginas(const QList<modPractica::Nombre>& nombres, QWidget* padre);

    qsizetype Paginas() const { return paginas.size(); }
    // The page at the top of the view, from 0.
    qsizetype Actual() const;
    void IrA(qsizetype pagina);

    // Pixels a millimetre; its percentage of the paper's size at 96 dpi.
    double Zoom() const { return zoom; }
    int Porcentaje() const;
    void Acercar();
    void Alejar();
    void PaginaEntera();
    void AnchoDePagina();
    // Where page `pagina` lies in the view, in its pixels.
    QRect Rectangulo(qsizetype pagina) const;

    const QList<modPractica::Nombre>& Nombres() const { return nombres; }

signals:
    void Cambio();  // of the page at the top, or of the zoom

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Ajuste { Ninguno, Pagina, Ancho };
    void PonerZoom(double nuevo, Ajuste modo);
    void Medir();
    QSize TamanoPagina() const;
    QImage Imagen(qsizetype pagina);

    struct Hoja {
        qsizetype nombre;
        qsizetype pagina;
    };
    QList<modPractica::Nombre> nombres;
    QList<modPractica::Disposicion> disposiciones;
    QList<Hoja> paginas;
    double zoom;
    Ajuste ajuste = Ajuste::Pagina;
    QHash<qsizetype, QImage> dibujadas;  // the pages last painted at this zoom
};

class frmPractica : public QDialog {
    Q_OBJECT
public:
    frmPractica(const QList<modPractica::Nombre>& nombres, QWidget* padre = nullptr);

    // Shows the preview of `nombres` over `padre` and returns once it has closed; nothing
    // for an empty list.
    static void Mostrar(const QList<modPractica::Nombre>& nombres, QWidget* padre);

    VistaPaginas* vista;
    QToolButton* cmdAlejar;
    QToolButton* cmdAcercar;
    QLabel* lblZoom;
    QToolButton* cmdPaginaEntera;
    QToolButton* cmdAnchoPagina;
    QToolButton* cmdPrimera;
    QToolButton* cmdAnterior;
    QLabel* lblPagina;
    QSpinBox* spnPagina;
    QLabel* lblDe;
    QToolButton* cmdSiguiente;
    QToolButton* cmdUltima;
    QPushButton* cmdImprimir;
    QPushButton* cmdGuardar;
    QPushButton* cmdCerrar;

    void Imprimir();
    void GuardarPdf();

    // The document as the file and the printer get it; nothing when the user stopped it
    // (a long list shows its progress, with a button to stop).
    std::optional<QByteArray> Documento();

    // Texts of the save dialog, the window's title and the progress.
    QString Titulo() const;
    static const QString strTituloGuardar;
    static const QString strFiltroPdf;
    static const QString strProgreso;

private:
    void Actualizar();
    // The PDF document on `destino`; false when it failed or the user stopped it.
    bool Escribir(QIODevice& destino, bool& detenido);
};
