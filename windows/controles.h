#pragma once
// The plain graphical controls the windows are built from, placed in twips.
#include "platform/apariencia.h"
#include "platform/plataforma.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <functional>

// A text box's KeyPress: hands the Windows-1252 code of each character that a key press
// or an input method types (Enter as 13) to `alPulsar`, which may set it to 0 to refuse
// it. Keys that type nothing (arrows, Tab, Delete) and the standard shortcuts for paste,
// copy, cut, select all, undo and redo are left to the box. True when a character was
// refused, so that the event is swallowed.
bool FiltrarTecleo(QEvent* e, const std::function<void(qint16&)>& alPulsar);
// The editing shortcuts every text box has (paste, copy, cut, select all, undo, redo).
// Ctrl with a letter also types a control character, which a box would refuse as one.
bool EsAtajoDeEdicion(const QKeyEvent* tecla);

// Colours every window of the program shares.
constexpr quint32 ColorFondoVentana = 0x00FFF0F0;  // pale lavender of the window surfaces
constexpr quint32 ColorRotulo = 0x00E10000;        // blue of the headings

// A label keeps its own mouse events, as a label does on every window of the program;
// a left press and release over it make a Click.
class Etiqueta : public modPlataforma::EnTwips<QLabel> {
    Q_OBJECT
public:
    explicit Etiqueta(QWidget* padre = nullptr);
    void setForeColor(quint32 codigo);
    void setBackColor(quint32 codigo, bool opaca);
    void setBordeSimple(bool activo);
    // Sized to its text: the left edge stays, width and height follow the caption.
    void setAutoSize(bool activo);
    // Keeps the box it is given, as the layout's own font filled it (a label the layout
    // sized to its text, a button's caption, the romaji of a name): where the stand-in
    // font is wider the letters are narrowed until every line fits, `holgura` pixels
    // clear of either side (of a button's relief edges). The lines are not wrapped; only
    // a text too long even for the narrowest letters is, at its blanks.
    void setEncajar(bool activo, int holgura = 0);
    // The caption is the stored text; where the toolkit would break its lines
    // differently, the text shown can be given apart.
    void setCaption(const QString& texto, const QString& mostrado = QString());
    QString Caption() const { return caption; }

signals:
    void clic();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ajustarTamano();
    void encajar();
    // How many times its box the widest line of the caption is in this font.
    qreal exceso(const QFont& fuente) const;
    QString caption;
    bool autoSize = false;
    bool pulsada = false;
    bool bolEncajar = false;
    int intHolgura = 0;
    bool encajando = false;
    bool encajePendiente = false;  // hidden when it was to be fitted
    QFont fuentePedida;            // the font as set, before any narrowing
    // What the last fit was worked out for, and the font it gave.
    int anchoEncajado = -1;
    QString textoEncajado;
    QFont fuenteEncajada;
    QFont fuenteAplicada;
};

// A rectangle or rounded rectangle; presses pass through it to the window beneath.
class Forma : public modPlataforma::EnTwips<QWidget> {
    Q_OBJECT
public:
    enum class Tipo { Rectangulo = 0, Redondeado = 4 };
    explicit Forma(QWidget* padre = nullptr, Tipo tipo = Tipo::Redondeado);
    quint32 BackColor() const { return colorFondo; }
    quint32 BorderColor() const { return colorBorde; }
    void setBackColor(quint32 codigo);
    void setBorderColor(quint32 codigo);
    void setBorderWidth(int pixeles);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Tipo tipo;
    quint32 colorFondo = modPlataforma::ColorVentana;
    quint32 colorBorde = modPlataforma::ColorTextoVentana;
    int anchoBorde = 1;
};

// A line between two points in twips; presses pass through it.
class Linea : public QWidget {
    Q_OBJECT
public:
    explicit Linea(QWidget* padre = nullptr);
    float X1() const { return x1; }
    float Y1() const { return y1; }
    float X2() const { return x2; }
    float Y2() const { return y2; }
    void setPuntos(float nx1, float ny1, float nx2, float ny2);
    quint32 BorderColor() const { return colorBorde; }
    void setBorderColor(quint32 codigo);
    void setBorderWidth(int pixeles);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void aplicar();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    quint32 colorBorde = modPlataforma::ColorTextoVentana;
    int anchoBorde = 1;
};
