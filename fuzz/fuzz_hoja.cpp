// Feeds arbitrary syllable strings, and the syllables of arbitrary names, to the real
// sheet drawing on an offscreen window. Each one must either draw exactly the sheet
// it asks for, or take the failure path at the syllable where it goes wrong: one
// beep, one warning over what was drawn so far, the reset. Never anything else.
//
// The window is laid out and sized as on screen but never painted (nothing looks at
// it), and the warning comes up as its real box for one input in 32: the others
// take it where the box would come up, so that the box's layout, which the window
// tests cover, does not cost more than the drawing.
#include "fuzz/entradas.h"
#include "fuzz/exigir.h"
#include "platform/apariencia.h"
#include "sheet/catalogo.h"
#include "sheet/modKatakana.h"
#include "tests/common/banco_hoja.h"
#include "tests/stress/modelo_hoja.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace modPlataforma;

namespace {

using namespace modEntradas;

int intReinicios = 0;

// clazy:excludeall=non-pod-global-static (what the program's hooks saw, for the whole run)
// What the warning found when it came up, and how many came up.
struct Advertencia {
    int veces = 0;
    QWidget* padre = nullptr;
    QString titulo, texto;
    float ancho = 0, alto = 0;
    qint32 x = 0;
    quint8 linea = 0;
    QImage imagen;
};
Advertencia aviso;

void ApagarBotones(bool activar)
{
    if (!activar)
        ++intReinicios;
}

// The sheet's controls as the main window lays them out, for the whole run: shown, so
// that they get their resize events, but never painted.
BancoHoja& Banco()
{
    static BancoHoja* banco = [] {
        auto* b = new BancoHoja(&ApagarBotones);
        b->ventana->setUpdatesEnabled(false);
        return b;
    }();
    return *banco;
}

void Apuntar(QWidget* padre, const QString& titulo, const QString& texto)
{
    ++aviso.veces;
    aviso.padre = padre;
    aviso.titulo = titulo;
    aviso.texto = texto;
    aviso.ancho = Banco().picDondeDibujar->Width();
    aviso.alto = Banco().picDondeDibujar->Height();
    aviso.x = modKatakana::lngX;
    aviso.linea = modKatakana::bytLinea;
    aviso.imagen = Banco().picDondeDibujar->Image();
}

// Answers OK to every box, as soon as its loop runs.
class Contestador : public QObject {
    Q_OBJECT

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
                Apuntar(caja->parentWidget(), caja->windowTitle(), caja->text());
                QTimer::singleShot(0, caja, [caja] { caja->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

bool MismaRegion(const QImage& hoja, const QImage& glifo, int x, int y)
{
    if (x < 0 || y < 0 || x + glifo.width() > hoja.width() || y + glifo.height() > hoja.height())
        return false;
    for (int j = 0; j < glifo.height(); ++j)
        if (std::memcmp(hoja.constScanLine(y + j) + 4 * ptrdiff_t(x), glifo.constScanLine(j), 4 * size_t(glifo.width()))
            != 0)
            return false;
    return true;
}

// A run of pixels of the background colour (compared as memory: a loop here would be
// traced pixel by pixel by the coverage instrumentation).
bool Blanco(const QRgb* desde, int cuantos)
{
    static std::vector<QRgb> blancos;
    if (cuantos <= 0)
        return cuantos == 0;
    if (blancos.size() < size_t(cuantos))
        blancos.assign(size_t(cuantos), Color(ColorVentana).rgb());
    return std::memcmp(desde, blancos.data(), sizeof(QRgb) * size_t(cuantos)) == 0;
}

// Every glyph drawn sits at its place at its natural size, white background included;
// with subtitles off nothing else is on the sheet: row by row, each run between two
// glyph boxes is white.
void ComprobarDibujo(const QImage& imagen, const modeloHoja::Hoja& m, bool subtitulos)
{
    const QImage hoja = imagen.convertToFormat(QImage::Format_RGB32);
    for (const modeloHoja::Glifo& g : m.glifos) {
        const QImage glifo = modKatakana::CargarGlifo(g.silaba).convertToFormat(QImage::Format_RGB32);
        EXIGIR((glifo.width() + 4) * 15 == g.avance && glifo.height() == 40);
        EXIGIR(MismaRegion(hoja, glifo, g.x / 15, g.y / 15));
    }
    if (subtitulos)
        return;
    const int altoLinea = modeloHoja::AltoLinea / 15;
    size_t primero = 0;  // the first glyph of the row's line
    for (int y = 0; y < hoja.height(); ++y) {
        const int linea = y / altoLinea;
        while (primero < m.glifos.size() && m.glifos[primero].y / modeloHoja::AltoLinea < linea)
            ++primero;
        const auto* fila = reinterpret_cast<const QRgb*>(hoja.constScanLine(y));
        int x = 0;
        for (size_t i = primero; i < m.glifos.size() && m.glifos[i].y / modeloHoja::AltoLinea == linea; ++i) {
            const modeloHoja::Glifo& g = m.glifos[i];
            if (y >= g.y / 15 + 40)
                break;  // below the glyphs of its line
            EXIGIR(Blanco(fila + x, g.x / 15 - x));
            x = g.x / 15 + g.avance / 15 - 4;
        }
        EXIGIR(Blanco(fila + x, hoja.width() - x));
    }
}

}  // namespace

// Fontconfig keeps what it allocates for the first text it lays out for good.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer looks for
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// NOLINTNEXTLINE(readability-non-const-parameter): the signature libFuzzer calls
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Banco();
    qApp->installEventFilter(new Contestador);
    // Every glyph loaded once, and the warning both ways.
    // One sheet with a subtitle and one failure first, so that the caches they fill
    // are not taken for leaks of the first inputs.
    Banco().chkSubtítulos->setChecked(true);
    modKatakana::DibujarNombre(QStringLiteral("KA") + modSeparador::Separador);
    for (const char* g : Glifos)
        modKatakana::CargarGlifo(QLatin1String(g));
    modKatakana::DibujarNombre(QStringLiteral("SI") + modSeparador::Separador);
    modPlataforma::PonerAvisador(&Apuntar);
    modKatakana::DibujarNombre(QStringLiteral("SI") + modSeparador::Separador);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano == 0)
        return 0;
    const bool subtitulos = datos[0] & 1;
    // The real box for one input in 32.
    modPlataforma::PonerAvisador((datos[0] & 0x7C) == 0x7C ? nullptr : &Apuntar);
    QString silabas;
    if (datos[0] & 2) {
        QString nombre = Nombre(datos + 1, tamano - 1);
        modSeparador::SepararSilabas(nombre);
        silabas = modSeparador::strSilabas;
    } else {
        silabas = Silabas(datos + 1, tamano - 1);
    }
    Banco().chkSubtítulos->setEnabled(true);
    Banco().chkSubtítulos->setChecked(subtitulos);
    const modeloHoja::Hoja m = modeloHoja::Calcular(silabas);
    const QString copia = silabas;
    aviso = Advertencia();
    const long pitidos = modVarios::lngPitidos;
    const int reinicios = intReinicios;

    modKatakana::DibujarNombre(silabas);

    EXIGIR(!modKatakana::Dibujando());
    EXIGIR(silabas == copia);
    const float W = Banco().picDondeDibujar->Width();
    const float H = Banco().picDondeDibujar->Height();
    if (m.dibuja) {
        EXIGIR(aviso.veces == 0 && modVarios::lngPitidos == pitidos && intReinicios == reinicios);
        EXIGIR(W == m.ancho && H == m.alto);
        EXIGIR(Banco().picDondeDibujar->Left() == 0 && Banco().picDondeDibujar->Top() == 0);
        EXIGIR(modKatakana::lngX == m.x && modKatakana::bytLinea == m.linea
               && modKatakana::lngY == m.linea * modeloHoja::AltoLinea);
        const modeloHoja::Barra v = modeloHoja::Vertical(H);
        const modeloHoja::Barra h = modeloHoja::Horizontal(W);
        EXIGIR(Banco().bdvPicContenedor->isEnabled() == v.activa && Banco().bdhPicContenedor->isEnabled() == h.activa);
        EXIGIR(!v.activa
               || (Banco().bdvPicContenedor->maximum() == v.maximo && Banco().bdvPicContenedor->value() == 0));
        EXIGIR(!h.activa
               || (Banco().bdhPicContenedor->maximum() == h.maximo && Banco().bdhPicContenedor->value() == 0));
        if (m.ancho > 0) {
            const QImage imagen = Banco().picDondeDibujar->Image();
            EXIGIR(imagen.size() == QSize(m.ancho / 15, m.alto / 15));
            ComprobarDibujo(imagen, m, subtitulos);
        }
        EXIGIR(Banco().chkSubtítulos->isEnabled());
    } else {
        EXIGIR(aviso.veces == 1 && modVarios::lngPitidos == pitidos + 1 && intReinicios == reinicios + 1);
        EXIGIR(aviso.padre == Banco().ventana && aviso.titulo == modKatakana::strTituloError
               && aviso.texto == Lineas(modKatakana::strTextoErrorDibujo));
        // The message comes up over what was drawn up to the faulty syllable, no further.
        EXIGIR(aviso.ancho == m.ancho && aviso.alto == m.alto && aviso.x == m.x && aviso.linea == m.linea);
        if (m.ancho > 0)
            ComprobarDibujo(aviso.imagen, m, subtitulos);
        EXIGIR(W == 0 && H == 0);
        EXIGIR(!Banco().bdvPicContenedor->isEnabled() && !Banco().bdhPicContenedor->isEnabled()
               && !Banco().chkSubtítulos->isEnabled());
    }
    // Nothing of this input is kept for the next, so that libFuzzer, which counts the
    // allocations of each input, does not run it again looking for a leak.
    aviso = Advertencia();
    return 0;
}

#include "fuzz_hoja.moc"
