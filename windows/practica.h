#pragma once
// Stroke-order practice sheets: for each kana of a name, in order, a model box with the
// kana's strokes numbered, grey copies to trace over and empty boxes to write in; then
// the whole name to trace and to write. Laid out on portrait A4 pages and painted on any
// paged device (a PDF document, a picture of a page), with QtGui only; and the
// transcription of a list of names, one practice sheet each.
#include <QFont>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace modPractica {

// The page and its parts, in millimetres from the paper's top-left corner.
constexpr double AnchoPagina = 210;
constexpr double AltoPagina = 297;
constexpr double MargenLateral = 18;
constexpr double MargenSuperior = 15;
constexpr double AnchoRomaji = 14;  // the column of the romaji, left of the boxes
constexpr double LadoCasilla = 20;
constexpr int CasillasPorFila = 8;
constexpr int CopiasGrises = 3;   // after the model box
constexpr double Separacion = 4;  // between two rows
constexpr double FinFilas = 276;  // no row reaches lower
constexpr double BasePie = 285;   // baseline of the foot
constexpr double AltoKatakanaCabecera = 10;
// A small kana is its em square shrunk to this towards the box's bottom-left corner, as
// it is written in a square in horizontal writing.
constexpr double EscalaPequena = 0.75;
constexpr double GrosorBorde = 0.3;
constexpr double GrosorCruz = 0.15;
constexpr double TrazoCruz = 1;  // length of each dash of the cross, and of each gap

// x of the left edge of box `i` (0 is the model box).
constexpr double IzquierdaCasilla(int i) { return MargenLateral + AnchoRomaji + i * LadoCasilla; }

// A name for a practice sheet: as it was typed, and its syllable string.
struct Nombre {
    QString nombre;
    QString silabas;
};

// One row of a page.
struct Fila {
    enum class Tipo {
        Kana,       // one kana: model, grey copies, empty boxes
        Rotulo,     // the heading of the whole name's rows
        Repaso,     // the whole name in grey, a box each kana, an empty box between words
        Escritura,  // empty boxes
    };
    Tipo tipo = Tipo::Kana;
    double arriba = 0;  // top edge
    QString romaji;     // Kana: its glyph's romaji, on the glyph's first row only
    QStringList kana;   // Kana: the one kana; Repaso: each box's, empty for a blank box
};
constexpr double AltoRotulo = 8;

struct Pagina {
    QList<Fila> filas;
};

// The heading of a sheet's first page, laid out: each line and its baseline.
struct LineaTexto {
    QString texto;
    double base = 0;
};
struct LineaKatakana {
    QStringList silabas;  // glyph names, and a blank syllable between words
    double arriba = 0;
    double escala = 1;  // below 1 for a word wider than the page
};
struct Cabecera {
    QList<LineaTexto> nombre;
    QList<LineaKatakana> katakana;
    QList<LineaTexto> romaji;
    QList<LineaTexto> indicacion;
    double fin = 0;  // below its last line
};

struct Disposicion {
    Cabecera cabecera;
    QList<Pagina> paginas;
};

// The sheet of a name; nothing when the syllable string holds no kana.
std::optional<Disposicion> Disponer(const Nombre& nombre);

// The name as the sheet shows it: without the blanks around it.
QString NombreVisible(const QString& nombre);

// The instruction under the heading, and the heading of the whole name's rows.
extern const QString strIndicacion;
extern const QString strRotuloNombre;
// The foot's page number: "página n de m".
QString TextoPagina(qsizetype n, qsizetype de);

// Sets a device's page to portrait A4, its margins to none.
void PrepararPagina(QPagedPaintDevice& dispositivo);

// Paints page `pagina` of a sheet on a painter open on a device whose page is portrait
// A4 measured from the paper's edge, at the device's resolution: white ground, the glyphs
// as text in the stroke-order font, the heading's katakana as the program's glyph
// outlines with the same text invisible over them. False when the stroke-order font
// cannot be had.
bool PintarPagina(QPainter& p, const Nombre& nombre, const Disposicion& disposicion, qsizetype pagina);

// The page as a picture for the screen, `pixelesPorMm` pixels a millimetre (times the
// device pixel ratio it is given), anti-aliased; null when it cannot be painted.
QImage ImagenPagina(const Nombre& nombre, const Disposicion& disposicion, qsizetype pagina, double pixelesPorMm,
                    qreal proporcion = 1);

// Told how many sheets are done; false stops the work.
using Progreso = std::function<bool(qsizetype hechas)>;

// Every name's sheet, each from a new page, as one PDF document titled `titulo` written
// on `destino`. False when it could not be made or `progreso` stopped it; what was
// written is then of no use.
bool EscribirPdf(QIODevice& destino, const QList<Nombre>& nombres, const QString& titulo,
                 const Progreso& progreso = {});
// The same in memory; empty when it failed or was stopped.
QByteArray Pdf(const QList<Nombre>& nombres, const QString& titulo, const Progreso& progreso = {});
// The document's title: the name alone, or for several a count of them.
QString Titulo(const QList<Nombre>& nombres);

// The stroke-order font (the katakana of KanjiStrokeOrders, stored with the program) at
// an em of `milimetros`; nothing when it cannot be loaded.
std::optional<QFont> FuenteOrden(double milimetros);
// Where the font's em square lies: its top, as a fraction of the em above the baseline.
double ArribaDelEm();

// Why a name gives no sheet.
enum class Rechazo {
    Ninguno,
    Largo,        // longer than the name box takes
    Caracteres,   // a character the name box refuses
    Dibujo,       // the sheet would fail to draw: a syllable without glyph, a 31st line
    SinKatakana,  // the sheet would hold no glyph
};
constexpr int LargoMaximo = 100;  // the name box's MaxLength

struct Transcripcion {
    QString silabas;
    Rechazo rechazo = Rechazo::Ninguno;
};
// What typing `nombre` in the name box and pressing Enter does: its syllable string when
// that draws a whole sheet, else why not. The transcription's state that the main window
// reads (the last name, its syllables) is left as it was.
Transcripcion Transcribir(const QString& nombre);

// A list of names, one a line, transcribed a few lines at a time.
struct LineaRechazada {
    qsizetype numero;  // from 1
    QString texto;
    Rechazo motivo;
};
class Lista {
public:
    explicit Lista(const QString& texto);
    // Transcribes up to `cuantas` more lines; false once every line is done.
    bool Avanzar(qsizetype cuantas);
    qsizetype Lineas() const { return lineas.size(); }
    qsizetype Hechas() const { return hechas; }
    const QList<Nombre>& Nombres() const { return nombres; }
    const QList<LineaRechazada>& Rechazadas() const { return rechazadas; }

private:
    QStringList lineas;
    qsizetype hechas = 0;
    QList<Nombre> nombres;
    QList<LineaRechazada> rechazadas;
};

// The most names one list may make sheets of, and the list's text: the most characters.
constexpr qsizetype NombresMaximos = 500;
constexpr qsizetype CaracteresMaximos = 1 << 18;

}  // namespace modPractica
