// Feeds arbitrary syllable strings, and the syllables of arbitrary names, to the real
// sheet drawing on an offscreen window. Each one must either draw exactly the sheet
// it asks for, or take the failure path at the syllable where it goes wrong: one
// beep, one warning over what was drawn so far, the reset. Never anything else.
#include "fuzz/exigir.h"
#include "platform/aspecto.h"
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

using namespace modPlataforma;

namespace {

// The glyph names and, for the rest, what a malformed string can hold.
const char* const Glifos[] = {
    "A",  "BA", "BE", "BI",  "BO",  "BU",  "CHA", "CHE", "CHI", "CHO", "CHU", "DA", "DE", "DI", "DO", "DU", "E",
    "FA", "FE", "FI", "FO",  "FU",  "GA",  "GE",  "GI",  "GO",  "GU",  "HA",  "HE", "HI", "HO", "HU", "I",  "JA",
    "JE", "JI", "JO", "JU",  "KA",  "KE",  "KI",  "KO",  "KU",  "MA",  "ME",  "MI", "MO", "MU", "N",  "NA", "NE",
    "NI", "NO", "NU", "NYA", "NYE", "NYI", "NYO", "NYU", "O",   "PA",  "PE",  "PI", "PO", "PU", "RA", "RE", "RI",
    "RO", "RU", "SA", "SE",  "SHI", "SO",  "SU",  "TA",  "TE",  "TI",  "TO",  "TU", "U"};
constexpr int NumGlifos = int(std::size(Glifos));
const char* const Ajenas[] = {"SI", "GUE",      "X",   "ka",   "KA ", " KA",        "YA",        "TSU",  "NN",
                              "  ", "\xc3\x81", "A B", "../A", "A/",  ":/glifos/A", "glifos/KA", "HU\t", "Ñ"};
// Letters for the names, as the transcription's fuzzer picks them.
const char16_t Letras[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÜÑáéíóúüñaeglnoqru     -'1ç";
constexpr int NumLetras = int(std::size(Letras)) - 1;

int intReinicios = 0;

// clazy:excludeall=non-pod-global-static (what the program's hooks saw, for the whole run)
// What the warning box found when it came up, and how many came up.
struct Advertencia {
    int veces = 0;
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

// The sheet's controls as the main window lays them out, for the whole run.
BancoHoja& Banco()
{
    static auto* banco = new BancoHoja(&ApagarBotones);
    return *banco;
}

// Answers OK to every box, as soon as its loop runs.
class Contestador : public QObject {
    Q_OBJECT

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
                ++aviso.veces;
                aviso.titulo = caja->windowTitle();
                aviso.texto = caja->text();
                aviso.ancho = Banco().picDondeDibujar->Width();
                aviso.alto = Banco().picDondeDibujar->Height();
                aviso.x = modKatakana::lngX;
                aviso.linea = modKatakana::bytLinea;
                aviso.imagen = Banco().picDondeDibujar->Image();
                QTimer::singleShot(0, caja, [caja] { caja->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

QString Silabas(const uint8_t* datos, size_t tamano)
{
    QString s;
    for (size_t i = 0; i < tamano; ++i) {
        const uint8_t c = datos[i];
        if (c < 0xC0) {
            s += QLatin1String(Glifos[c % NumGlifos]) + modSeparador::Separador;
        } else if (c < 0xD0) {
            s += QStringLiteral(" ") + modSeparador::Separador;  // a new line
        } else if (c < 0xD8) {
            s += modSeparador::Separador;  // an empty syllable
        } else if (c < 0xE0) {
            s += QString::fromUtf8(Ajenas[c % std::size(Ajenas)]) + modSeparador::Separador;
        } else if (c < 0xF0) {
            s += QLatin1String(Glifos[c % NumGlifos]);  // its separator left out
        } else if (i + 2 < tamano) {
            s += QChar(char16_t(datos[i + 1] | (datos[i + 2] << 8)));
            i += 2;
        }
    }
    return s;
}

QString Nombre(const uint8_t* datos, size_t tamano)
{
    QString nombre;
    for (size_t i = 0; i < tamano; ++i)
        nombre += QChar(Letras[datos[i] % NumLetras]);
    return nombre;
}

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

// Every glyph drawn sits at its place at its natural size, white background included;
// with subtitles off nothing else is on the sheet.
void ComprobarDibujo(const QImage& imagen, const modeloHoja::Hoja& m, bool subtitulos)
{
    const QImage hoja = imagen.convertToFormat(QImage::Format_RGB32);
    QImage esperada(hoja.size(), QImage::Format_RGB32);
    esperada.fill(Color(ColorVentana));
    QPainter p(&esperada);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const modeloHoja::Glifo& g : m.glifos) {
        const QImage glifo = modKatakana::CargarGlifo(g.silaba).convertToFormat(QImage::Format_RGB32);
        EXIGIR((glifo.width() + 4) * 15 == g.avance && glifo.height() == 40);
        EXIGIR(MismaRegion(hoja, glifo, g.x / 15, g.y / 15));
        p.drawImage(g.x / 15, g.y / 15, glifo);
    }
    p.end();
    if (!subtitulos)
        EXIGIR(hoja == esperada);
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
    // One sheet with a subtitle and one failure first, so that the caches they fill
    // are not taken for leaks of the first inputs.
    Banco().chkSubtítulos->setChecked(true);
    modKatakana::DibujarNombre(QStringLiteral("KA") + modSeparador::Separador);
    modKatakana::DibujarNombre(QStringLiteral("SI") + modSeparador::Separador);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano == 0)
        return 0;
    const bool subtitulos = datos[0] & 1;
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
        EXIGIR(aviso.titulo == modKatakana::strTituloError && aviso.texto == Lineas(modKatakana::strTextoErrorDibujo));
        // The message comes up over what was drawn up to the faulty syllable, no further.
        EXIGIR(aviso.ancho == m.ancho && aviso.alto == m.alto && aviso.x == m.x && aviso.linea == m.linea);
        if (m.ancho > 0)
            ComprobarDibujo(aviso.imagen, m, subtitulos);
        EXIGIR(W == 0 && H == 0);
        EXIGIR(!Banco().bdvPicContenedor->isEnabled() && !Banco().bdhPicContenedor->isEnabled()
               && !Banco().chkSubtítulos->isEnabled());
    }
    return 0;
}

#include "fuzz_hoja.moc"
