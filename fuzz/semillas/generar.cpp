// Writes the fuzzers' seed corpora: fuzz/semillas/<fuzzer>/, one small file an input,
// in the code each fuzzer reads (fuzz/entradas.h). Built with the fuzzers; run by hand
// when that code or the names change:
//   <build>/fuzz/generar_semillas fuzz/semillas
// The names, split by the real splitter, cover every glyph of the table; beside them go
// blanks, refused characters, the longest sheets (30 lines, and the 31st that fails)
// and names past the 254 characters the splitter reads.
#include "fuzz/entradas.h"
#include "transcription/modSeparador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <vector>

using namespace modEntradas;

namespace {

using Bytes = std::vector<uint8_t>;

// Names whose syllables, between them, use every glyph.
const char16_t* const Nombres[] = {
    u"Juan Carlos",
    u"María José",
    u"Íñigo Núñez",
    u"Begoña Ibáñez",
    u"Chema Chicharro",
    u"Chus Chopo",
    u"Dulce Duque",
    u"Fátima Fernández",
    u"Felipe Fofó",
    u"Gabriel Guerra",
    u"Guillermo Gómez",
    u"Hugo Hidalgo",
    u"Jesús Jiménez",
    u"Jorge Jurado",
    u"Javier Ojeda",
    u"Kevin Kuka",
    u"Lucía Luque",
    u"Mónica Muñoz",
    u"Nerea Nieto",
    u"Noemí Nuño",
    u"Ñeque Ñiñi",
    u"Óscar Ortega",
    u"Pablo Pizarro",
    u"Paula Puente",
    u"Quique Quintero",
    u"Raquel Rubio",
    u"Sergio Sosa",
    u"Susana Saiz",
    u"Tadeo Tudela",
    u"Tiziano Tío",
    u"Úrsula Ugarte",
    u"Vicente Villa",
    u"Xavier Xirau",
    u"Yolanda Yuste",
    u"Zoe Zubiri",
    u"Wenceslao",
    u"Agustín Duero",
    u"Hernán Hoyos",
    u"Bea Beti Boyo Bubu",
    u"Dimas Dios Doña",
    u"Gema Gil",
    u"Maite Mendo Moma",
    u"Tomás Tena",
    u"Amaya Amoedo",
    u"Filomena Fuster",
    u"Jimena Corral",
    u"Ñuño",
    u"Yiyo",
};

// Names with what the name box refuses, and with blanks.
const char16_t* const Rechazados[] = {u"Ana3", u"Ana@Luz",         u"Niño\tLuis", u"Franç", u"Ελένη",
                                      u"李",   u"  Ana   María  ", u" ",          u"",      u"Pe'dro-Luis"};

void Guardar(const QString& carpeta, const QString& nombre, const Bytes& datos)
{
    QFile f(carpeta + QLatin1Char('/') + nombre);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(reinterpret_cast<const char*>(datos.data()), qint64(datos.size())) != qint64(datos.size())) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// A file name from a name: lower-case ASCII letters and hyphens.
QString Archivo(const QString& prefijo, const QString& nombre)
{
    QString s = nombre.normalized(QString::NormalizationForm_D).toLower();
    QString r;
    for (const QChar c : s) {
        if (c >= u'a' && c <= u'z')
            r += c;
        else if ((c == u' ' || c == u'-') && !r.endsWith(u'-'))
            r += u'-';
    }
    while (r.endsWith(u'-'))
        r.chop(1);
    while (r.startsWith(u'-'))
        r.remove(0, 1);
    if (r.isEmpty() && !nombre.trimmed().isEmpty())
        r = QStringLiteral("u%1").arg(nombre.trimmed().at(0).unicode(), 4, 16, QLatin1Char('0'));
    else if (r.isEmpty())
        r = nombre.isEmpty() ? QStringLiteral("vacio") : QStringLiteral("blanco");
    return prefijo + r.left(40);
}

// A text as the transcription's fuzzer reads it.
Bytes CodigoTexto(const QString& texto)
{
    Bytes b;
    for (const QChar c : texto) {
        const int i = int(std::u16string_view(LetrasTexto).find(c.unicode()));
        if (i >= 0 && i < NumLetrasTexto && i < CodigoCeroTexto) {
            b.push_back(uint8_t(i));
        } else {
            b.push_back(CodigoCrudoTexto);
            b.push_back(uint8_t(c.unicode() & 0xFF));
            b.push_back(uint8_t(c.unicode() >> 8));
        }
    }
    return b;
}

// A name as the sheet's fuzzers read it, when all its letters are in their table.
std::optional<Bytes> CodigoNombre(const QString& nombre)
{
    Bytes b;
    for (const QChar c : nombre) {
        const int i = int(std::u16string_view(Letras).find(c.unicode()));
        if (i < 0 || i >= NumLetras)
            return std::nullopt;
        b.push_back(uint8_t(i));
    }
    return b;
}

// A syllable string as the sheet's fuzzers read it: a glyph or a blank by its code, an
// empty syllable as such, anything else as raw codes and an empty syllable after them
// (which puts the separator).
Bytes CodigoSilabas(const QString& silabas)
{
    Bytes b;
    QStringList partes = silabas.split(modSeparador::Separador);
    const bool sinFin = !partes.isEmpty() && !partes.last().isEmpty();
    if (!sinFin)
        partes.removeLast();
    for (qsizetype k = 0; k < partes.size(); ++k) {
        const QString& s = partes[k];
        const bool ultima = k == partes.size() - 1 && sinFin;
        int glifo = -1;
        for (int i = 0; i < NumGlifos; ++i)
            if (s == QLatin1String(Glifos[i]))
                glifo = i;
        if (glifo >= 0 && !ultima) {
            b.push_back(uint8_t(glifo));
        } else if (s == u" " && !ultima) {
            b.push_back(CodigoLinea);
        } else {
            for (const QChar c : s) {
                b.push_back(CodigoCrudo);
                b.push_back(uint8_t(c.unicode() & 0xFF));
                b.push_back(uint8_t(c.unicode() >> 8));
            }
            if (!ultima)
                b.push_back(CodigoVacia);
        }
    }
    return b;
}

QString Silabas(const QString& nombre)
{
    QString n = nombre;
    modSeparador::SepararSilabas(n);
    return modSeparador::strSilabas;
}

Bytes Con(std::initializer_list<uint8_t> cabecera, const Bytes& resto)
{
    Bytes b(cabecera);
    b.insert(b.end(), resto.begin(), resto.end());
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: generar_semillas CARPETA\n");
        return 2;
    }
    const QString raiz = QString::fromLocal8Bit(argv[1]);
    const QString transcripcion = raiz + QStringLiteral("/fuzz_transcripcion");
    const QString hoja = raiz + QStringLiteral("/fuzz_hoja");
    const QString lamina = raiz + QStringLiteral("/fuzz_lamina");
    for (const QString& c : {transcripcion, hoja, lamina}) {
        QDir d(c);
        if (d.exists())
            for (const QString& f : d.entryList(QDir::Files))
                d.remove(f);
        if (!QDir().mkpath(c))
            return 1;
    }

    // Every glyph must be reached by the names.
    QSet<QString> vistos;
    int n = 0;
    for (const char16_t* nombre : Nombres) {
        const QString texto = QString::fromUtf16(nombre);
        const QString silabas = Silabas(texto);
        for (const QString& s : silabas.split(modSeparador::Separador))
            vistos.insert(s);
        Guardar(transcripcion, Archivo(QString(), texto), CodigoTexto(texto));
        // The sheet's fuzzers get half of them as names, half as their syllables, with
        // and without subtitles, at scales across the range.
        const uint8_t subtitulos = n % 3 == 0 ? 0 : 1;
        const auto codigo = CodigoNombre(texto.toUpper());
        const auto escala = uint8_t((n * 37) % 256);
        if (n % 2 == 0 && codigo) {
            Guardar(hoja, Archivo(QString(), texto), Con({uint8_t(2 | subtitulos)}, *codigo));
            Guardar(lamina, Archivo(QString(), texto), Con({uint8_t(2 | subtitulos), escala}, *codigo));
        } else {
            Guardar(hoja, Archivo(QString(), texto), Con({subtitulos}, CodigoSilabas(silabas)));
            Guardar(lamina, Archivo(QString(), texto), Con({subtitulos, escala}, CodigoSilabas(silabas)));
        }
        ++n;
    }
    QStringList faltan;
    for (const char* g : Glifos)
        if (!vistos.contains(QLatin1String(g)))
            faltan.append(QLatin1String(g));
    if (!faltan.isEmpty()) {
        std::fprintf(stderr, "glifos que ningún nombre usa: %s\n", qPrintable(faltan.join(u' ')));
        return 1;
    }

    for (const char16_t* nombre : Rechazados) {
        const QString texto = QString::fromUtf16(nombre);
        Guardar(transcripcion, Archivo(QStringLiteral("rechazado-"), texto), CodigoTexto(texto));
        Guardar(hoja, Archivo(QStringLiteral("rechazado-"), texto), Con({1}, CodigoSilabas(Silabas(texto))));
        Guardar(lamina, Archivo(QStringLiteral("rechazado-"), texto), Con({1, 200}, CodigoSilabas(Silabas(texto))));
    }

    // The longest sheets: 30 lines, and the 31st the drawing fails on; every glyph on one
    // line; past the 254 characters the splitter reads.
    Bytes treinta;
    for (int linea = 0; linea < 30; ++linea) {
        if (linea > 0)
            treinta.push_back(CodigoLinea);
        treinta.push_back(uint8_t(linea % NumGlifos));
    }
    Bytes treintaYUna = treinta;
    treintaYUna.push_back(CodigoLinea);
    treintaYUna.push_back(0);
    Bytes todos;
    for (int i = 0; i < NumGlifos; ++i)
        todos.push_back(uint8_t(i));
    Guardar(hoja, QStringLiteral("largo-30-lineas"), Con({1}, treinta));
    Guardar(hoja, QStringLiteral("largo-31-lineas"), Con({0}, treintaYUna));
    Guardar(hoja, QStringLiteral("largo-todos-los-glifos"), Con({1}, todos));
    Guardar(lamina, QStringLiteral("largo-30-lineas"), Con({1, 255}, treinta));
    Guardar(lamina, QStringLiteral("largo-31-lineas"), Con({0, 0}, treintaYUna));
    Guardar(lamina, QStringLiteral("largo-todos-los-glifos"), Con({1, 169}, todos));
    Guardar(lamina, QStringLiteral("largo-todos-los-glifos-pequeno"), Con({0, 0}, todos));
    const QString largo = QStringLiteral("Maria ").repeated(43);  // 258 characters
    Guardar(transcripcion, QStringLiteral("largo-258-letras"), CodigoTexto(largo));
    Guardar(transcripcion, QStringLiteral("largo-254-letras"), CodigoTexto(largo.left(254)));
    if (const auto codigo = CodigoNombre(largo.left(255).toUpper()))
        Guardar(hoja, QStringLiteral("largo-255-letras"), Con({3}, *codigo));
    std::printf("semillas escritas en %s\n", qPrintable(raiz));
    return 0;
}
