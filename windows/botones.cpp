#include "windows/botones.h"
#include "windows/frmPrincipal.h"

namespace modVarios {

quint8 bytBotonPulsado = 0;

namespace {

// Buttons 1 to 3 of the main window and those of the other windows all start with the
// looks below; button 4 keeps colours of its own for ever.
constexpr quint32 Gris = ColorEtiquetaInactiva, FondoGris = ColorFondoInactivo;
constexpr quint32 Amarillo = ColorEtiquetaActiva, FondoRosa = ColorFondoActivo;

// One button to a row, as the layout tables have them.
// clang-format off
const std::vector<DatosBoton> botonesPrincipal = {
    {0, {2640, 1035, 1695, 375}, {2640, 1095, 1695, 255}, {2685, 1035, 4275, 1035}, {2640, 1080, 2640, 1360},
     {2640, 1075, 2680, 1035}, 9.75, Gris, FondoGris, u"TRANSCRIBIR", u"Transcribir tu nombre"},
    {1, {5280, 2400, 1695, 375}, {5280, 2490, 1695, 255}, {5325, 2400, 6915, 2400}, {5280, 2445, 5280, 2725},
     {5280, 2440, 5320, 2400}, 8.25, Gris, FondoGris, u"PRONUNCIACIÓN",
     u"Revisa las normas para una pronunciación correcta"},
    {2, {5280, 3120, 1695, 375}, {5280, 3190, 1695, 255}, {5325, 3120, 6915, 3120}, {5280, 3165, 5280, 3445},
     {5280, 3160, 5320, 3120}, 9.75, Gris, FondoGris, u"IMPRIMIR", u"Imprime los caracteres en una hoja"},
    {3, {5280, 3840, 1695, 765}, {5280, 3930, 1695, 615}, {5325, 3840, 6915, 3840}, {5280, 3885, 5280, 4550},
     {5280, 3880, 5320, 3840}, 8.25, Gris, FondoGris, u"      COPIAR       AL PORTAPAPELES",
     u"Copia la imagen de los caracteres al portapapeles", u"COPIAR\nAL PORTAPAPELES"},
    {4, {5280, 5520, 1695, 375}, {5280, 5590, 1695, 255}, {5325, 5520, 6915, 5520}, {5280, 5565, 5280, 5845},
     {5280, 5560, 5320, 5520}, 9.75, 0x0014FFFD, FondoRosa, u"ACERCA DE",
     u"Si tienes curiosidad por saber quién es el autor"},
};

const std::vector<DatosBoton> botonesFonetica = {
    {5, {2760, 3600, 1695, 375}, {2760, 3670, 1695, 255}, {2805, 3600, 4395, 3600}, {2760, 3645, 2760, 3925},
     {2760, 3640, 2800, 3600}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
};

const std::vector<DatosBoton> botonesImprimir = {
    {5, {2160, 2280, 1695, 375}, {2160, 2350, 1695, 255}, {2205, 2280, 3795, 2280}, {2160, 2325, 2160, 2605},
     {2160, 2320, 2200, 2280}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
    {6, {240, 2280, 1695, 375}, {240, 2350, 1695, 255}, {285, 2280, 1875, 2280}, {240, 2325, 240, 2605},
     {240, 2320, 280, 2280}, 9.75, Amarillo, FondoRosa, u"IMPRIMIR", u"Imprímelo y presume delante de tus amigos"},
};

const std::vector<DatosBoton> botonesAcerca = {
    {5, {1380, 5425, 1695, 375}, {1380, 5500, 1695, 255}, {1425, 5425, 3015, 5425}, {1380, 5470, 1380, 5750},
     {1380, 5465, 1420, 5425}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
};
// clang-format on

}  // namespace

const std::vector<DatosBoton>& DatosBotones(Ventana ventana)
{
    switch (ventana) {
    case Ventana::Principal:
        return botonesPrincipal;
    case Ventana::Fonetica:
        return botonesFonetica;
    case Ventana::Imprimir:
        return botonesImprimir;
    case Ventana::Acerca:
        break;
    }
    return botonesAcerca;
}

Forma* CrearHalo(QWidget* v, float left, float top)
{
    auto* halo = new Forma(v, Forma::Tipo::Redondeado);
    halo->Move(left, top, 1800, 480);
    halo->setBackColor(0x00C0FFC0);
    halo->setBorderColor(modPlataforma::ColorTextoVentana);
    halo->setBorderWidth(1);
    return halo;
}

void ActivarBotones(bool activar)
{
    frmPrincipal* v = frmPrincipal::Instancia();
    if (!v)
        return;
    const int ultimo = v->lblBotón.rbegin()->first - 1;
    for (int i = 1; i <= ultimo; ++i) {
        if (activar)
            ActivarBoton(v, i);
        else
            DesactivarBoton(v, i);
    }
}

}  // namespace modVarios
