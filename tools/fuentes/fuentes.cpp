// Cuts the two fonts the practice sheets are drawn with out of fonts of the system, and
// writes them into the given folder:
//   KanjiStrokeOrdersKana.ttf   the katakana block (U+30A1 to U+30FC: every kana, the
//       small ones, the middle dot and the long vowel mark) of KanjiStrokeOrders 4.003
//       (Debian package fonts-kanjistrokeorders, BSD-3-clause), whose glyphs carry each
//       stroke's number;
//   DejaVuSansTirobel.ttf   printable ASCII, Latin-1 and the ellipsis of DejaVu Sans
//       (fonts-dejavu-core, Bitstream Vera licence, DejaVu changes in the public domain),
//       every letter a name may hold.
//
//   fuentes <folder>
//
// The glyphs' outlines and metrics are copied as they are, without their hinting
// instructions (the sheets are drawn unhinted, and at large sizes) and without kerning;
// each new font keeps its source's copyright, trademark and licence notices and has a
// name of its own, so that it is never taken for the whole font. The same source fonts
// give the same files byte for byte.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QRawFont>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// One font to cut: where from, which code points, and its new names.
struct Corte {
    // An absolute path; Cortar throws when the file there cannot be read.
    const char* fuente;
    // Ranges include both ends and must ascend without overlapping, because Cmap writes its
    // segments in the order given and Recortar takes the first and last code points for OS/2. They
    // must also end below U+FFFF, where the char16_t counter in Recortar would wrap.
    std::vector<std::pair<char16_t, char16_t>> tramos;  // first and last code point of each
    const char16_t* familia;
    const char16_t* postScript;
    const char16_t* descripcion;
    const char* archivo;
};

// The first cut asks for 92 code points (0x30A1 to 0x30FC), the second for 95 + 96 + 1 = 192. Each
// must have a glyph in its source, or the cut fails.
const Corte cortes[] = {
    {"/usr/share/fonts/truetype/kanjistrokeorders/KanjiStrokeOrders_v4.003.ttf",
     {{0x30A1, 0x30FC}},
     u"KanjiStrokeOrders Kana",
     u"KanjiStrokeOrdersKana",
     u"The katakana block of KanjiStrokeOrders 4.003, each glyph with its strokes numbered.",
     "KanjiStrokeOrdersKana.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2026, 0x2026}},
     u"DejaVu Sans Tirobel",
     u"DejaVuSansTirobel",
     u"Printable ASCII, Latin-1 and the ellipsis of DejaVu Sans 2.37, without hinting.",
     "DejaVuSansTirobel.ttf"},
};

// Throws, so an error at any depth unwinds to main, which prints it. Being noreturn, it lets Nuevo
// end without a return value.
[[noreturn]] void Fallar(const QString& mensaje) { throw std::runtime_error(mensaje.toStdString()); }

// Font files are big-endian: bytes 0x12 0x34 read as 0x1234. The quint8 casts keep a byte above
// 0x7F from being sign-extended. A read past either end throws, so the parsing code relies on this
// check.
quint16 Leer16(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 2 > b.size())
        Fallar(QStringLiteral("the font is cut short"));
    return quint16(quint8(b[i]) << 8 | quint8(b[i + 1]));
}
quint32 Leer32(const QByteArray& b, qsizetype i) { return quint32(Leer16(b, i)) << 16 | Leer16(b, i + 2); }

// Overwrites in place, high byte first. The two bytes at i must already exist; use Anadir16 to
// grow the array.
void Poner16(QByteArray& b, qsizetype i, quint16 v)
{
    b[i] = char(v >> 8);
    b[i + 1] = char(v & 0xFF);
}
void Poner32(QByteArray& b, qsizetype i, quint32 v)
{
    Poner16(b, i, quint16(v >> 16));
    Poner16(b, i + 2, quint16(v & 0xFFFF));
}
void Anadir16(QByteArray& b, quint16 v)
{
    b.append(char(v >> 8));
    b.append(char(v & 0xFF));
}
void Anadir32(QByteArray& b, quint32 v)
{
    Anadir16(b, quint16(v >> 16));
    Anadir16(b, quint16(v & 0xFFFF));
}

// Adds the table up as big-endian 32-bit words, letting the sum wrap modulo 2^32. A short last
// word is filled with zeros in a copy, so a 54-byte table is summed as 56 bytes while the caller's
// data keeps its length.
quint32 SumaDeControl(const QByteArray& datos)
{
    QByteArray relleno = datos;
    while (relleno.size() % 4)
        relleno.append('\0');
    quint32 suma = 0;
    for (qsizetype i = 0; i < relleno.size(); i += 4)
        suma += Leer32(relleno, i);
    return suma;
}

// The font's tables by tag.
QMap<QByteArray, QByteArray> LeerTablas(const QByteArray& fuente)
{
    QMap<QByteArray, QByteArray> tablas;
    const quint16 n = Leer16(fuente, 4);
    for (quint16 k = 0; k < n; ++k) {
        // The table directory follows a 12-byte header, with 16 bytes an entry: tag, checksum,
        // offset, length. Entry 2 thus starts at byte 44.
        const qsizetype entrada = 12 + 16 * qsizetype(k);
        const quint32 desde = Leer32(fuente, entrada + 8);
        const quint32 largo = Leer32(fuente, entrada + 12);
        // Checked here because QByteArray::mid would silently return a shorter table.
        if (qsizetype(desde) + qsizetype(largo) > fuente.size())
            Fallar(QStringLiteral("a table lies outside the font"));
        tablas.insert(fuente.mid(entrada, 4), fuente.mid(desde, largo));
    }
    // The tables that later steps read or copy. The source's cmap is not needed: QRawFont looks
    // the characters up, and Cmap writes a new map.
    for (const char* t : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "OS/2", "name", "post"})
        if (!tablas.contains(t))
            Fallar(QStringLiteral("the font has no %1 table").arg(QLatin1String(t)));
    return tablas;
}

// Collects the glyphs to keep and renumbers them in the order taken. Every Tomar call must come
// before Glyf, Hmtx and Cuantos, since those work from the finished list and a later glyph would
// leave the tables disagreeing.
class Recorte {
public:
    explicit Recorte(const QMap<QByteArray, QByteArray>& tablas) : t(tablas)
    {
        // The format field of head: 1 means loca holds 4-byte offsets, otherwise 2-byte offsets
        // stored halved.
        largoLoca = Leer16(t["head"], 50) == 1 ? 4 : 2;
        glifosOriginales = Leer16(t["maxp"], 4);
        // How many glyphs have a full advance and bearing record in hmtx; those after them store
        // only a bearing.
        metricas = Leer16(t["hhea"], 34);
    }

    // A glyph of the source font, with the glyphs it is made of; its new number.
    // NOLINTNEXTLINE(misc-no-recursion): a composite's parts are taken once each, a level or two deep.
    quint16 Tomar(quint32 original)
    {
        if (original >= glifosOriginales)
            Fallar(QStringLiteral("glyph %1 is not in the font").arg(original));
        // A glyph already taken keeps its number, so a part shared by several composites, or a
        // glyph used by two characters, is stored once.
        for (qsizetype k = 0; k < qsizetype(orden.size()); ++k)
            if (orden[k] == original)
                return quint16(k);
        const auto nuevo = quint16(orden.size());
        // Added before its parts are visited, so its position is the number returned and a
        // composite that refers back to itself finds itself here and stops.
        orden.push_back(original);
        const QByteArray datos = Datos(original);
        // A negative contour count marks a composite glyph. A blank glyph such as the space can
        // have no data at all, hence the size test before reading the 10-byte header.
        if (datos.size() >= 10 && qint16(Leer16(datos, 0)) < 0)
            for (const qsizetype i : Componentes(datos))
                Tomar(Leer16(datos, i));
        return nuevo;
    }

    // Builds the outlines and appends their offsets to loca, which must come in empty. The offsets
    // are 4 bytes wide, so Recortar has to mark head accordingly.
    QByteArray Glyf(QByteArray& loca) const
    {
        QByteArray glyf;
        for (const quint32 original : orden) {
            Anadir32(loca, quint32(glyf.size()));
            QByteArray datos = SinInstrucciones(Datos(original));
            // Composites name their parts by the source's numbers, which mean other glyphs in the
            // new font, so each is rewritten to its new number.
            if (datos.size() >= 10 && qint16(Leer16(datos, 0)) < 0)
                for (const qsizetype i : Componentes(datos))
                    Poner16(datos, i, Nuevo(Leer16(datos, i)));
            glyf += datos;
            while (glyf.size() % 4)
                glyf.append('\0');
        }
        // One offset more than there are glyphs: a glyph's length is the next offset minus its
        // own, and the last glyph needs an end too.
        Anadir32(loca, quint32(glyf.size()));
        return glyf;
    }

    QByteArray Hmtx() const
    {
        const QByteArray& hmtx = t["hmtx"];
        QByteArray nueva;
        for (const quint32 original : orden) {
            // Glyphs past the full records share the last advance. With 100 records, glyph 150
            // takes its advance from record 99 (byte 396) and its bearing from byte 400 + 2 * 50 =
            // 500. The new table gives every glyph a full record.
            const quint32 m = qMin<quint32>(original, metricas - 1U);
            Anadir16(nueva, Leer16(hmtx, 4 * qsizetype(m)));
            const qsizetype lsb = original < metricas ? 4 * qsizetype(original) + 2
                                                      : 4 * qsizetype(metricas) + 2 * qsizetype(original - metricas);
            Anadir16(nueva, Leer16(hmtx, lsb));
        }
        return nueva;
    }

    quint16 Cuantos() const { return quint16(orden.size()); }

private:
    // The source bytes of one glyph, from its loca entry up to the next one; equal entries give an
    // empty array, meaning a glyph without outline.
    QByteArray Datos(quint32 original) const
    {
        const QByteArray& loca = t["loca"];
        const quint32 desde =
            largoLoca == 4 ? Leer32(loca, 4 * qsizetype(original)) : 2U * Leer16(loca, 2 * qsizetype(original));
        const quint32 hasta =
            largoLoca == 4 ? Leer32(loca, 4 * qsizetype(original) + 4) : 2U * Leer16(loca, 2 * qsizetype(original) + 2);
        if (hasta < desde || qsizetype(hasta) > t["glyf"].size())
            Fallar(QStringLiteral("glyph %1 lies outside its table").arg(original));
        return t["glyf"].mid(desde, hasta - desde);
    }

    // Where each component of a composite glyph names its glyph (its flags are the two
    // bytes before), and where the components end.
    static std::vector<qsizetype> Componentes(const QByteArray& datos, qsizetype* fin = nullptr)
    {
        std::vector<qsizetype> indices;
        qsizetype i = 10;
        quint16 banderas = 0;
        do {
            banderas = Leer16(datos, i);
            indices.push_back(i + 2);
            // Past the flags and glyph number come two arguments, as words if bit 0x1 is set or as
            // bytes if not, then an optional scale of one, two or four 2-byte values. With flags
            // 0x21 a record at byte 10 names its glyph at 12, and the next record starts at 18.
            i += 4 + ((banderas & 0x1) ? 4 : 2);
            if (banderas & 0x8)
                i += 2;
            else if (banderas & 0x40)
                i += 4;
            else if (banderas & 0x80)
                i += 8;
        } while (banderas & 0x20);
        if (fin)
            *fin = i;
        return indices;
    }

    // The glyph without its hinting instructions: the outline is the same, and the font
    // engines have no program to run for it at every size.
    static QByteArray SinInstrucciones(QByteArray datos)
    {
        if (datos.size() < 10)
            return datos;
        const auto contornos = qint16(Leer16(datos, 0));
        if (contornos >= 0) {
            // In a simple glyph the end points of the contours, 2 bytes each, follow the header,
            // then the instruction length. With two contours the length is at byte 14 and the
            // instructions start at 16. They are removed before the length is zeroed, since the
            // length says how much to remove.
            const qsizetype largo = 10 + 2 * qsizetype(contornos);
            datos.remove(largo + 2, Leer16(datos, largo));
            Poner16(datos, largo, 0);
            return datos;
        }
        qsizetype fin = 0;
        const std::vector<qsizetype> indices = Componentes(datos, &fin);
        // Bit 0x100 announces instructions after the last component. It has to be cleared along
        // with cutting them off, or a reader would look for a length beyond the glyph's end.
        const qsizetype ultima = indices.back() - 2;
        Poner16(datos, ultima, Leer16(datos, ultima) & ~0x100);
        datos.truncate(fin);
        return datos;
    }

    // Looks a number up without adding to the list, unlike Tomar, so writing the tables cannot
    // change the numbering.
    quint16 Nuevo(quint32 original) const
    {
        for (qsizetype k = 0; k < qsizetype(orden.size()); ++k)
            if (orden[k] == original)
                return quint16(k);
        Fallar(QStringLiteral("component %1 was not taken").arg(original));
    }

    // A reference, not a copy: the map passed to the constructor must outlive this object.
    const QMap<QByteArray, QByteArray>& t;
    int largoLoca = 4;
    quint32 glifosOriginales = 0;
    quint32 metricas = 0;
    // Source glyph numbers; the position of each is its new number.
    std::vector<quint32> orden;
};

// A format 4 map of the code points, whose glyphs are numbered in their order.
QByteArray Cmap(const std::vector<std::pair<char16_t, quint16>>& codigos)
{
    struct Tramo {
        quint16 inicio, fin;
        qint16 delta;
    };
    std::vector<Tramo> tramos;
    for (const auto& [codigo, glifo] : codigos) {
        // The reader adds delta to the code modulo 65536 to get the glyph. If U+30A1 is glyph 1
        // and U+30A2 glyph 2, both give -12448 and share a segment. Parts of a composite taken in
        // between shift the numbers and start a new segment.
        const auto delta = qint16(glifo - codigo);
        if (!tramos.empty() && tramos.back().fin + 1 == codigo && tramos.back().delta == delta)
            tramos.back().fin = codigo;
        else
            tramos.push_back({codigo, codigo, delta});
    }
    // Format 4 requires a last segment ending at 0xFFFF; with delta 1 it wraps to glyph 0.
    tramos.push_back({0xFFFF, 0xFFFF, 1});
    const auto segmentos = quint16(tramos.size());
    // The header holds values for a binary search, based on the largest power of two not above the
    // segment count. Five segments give busqueda 4 and entrada 2, written as 10, 8, 2 and 2.
    quint16 busqueda = 1;
    quint16 entrada = 0;
    while (busqueda * 2 <= segmentos) {
        busqueda *= 2;
        ++entrada;
    }
    QByteArray sub;
    Anadir16(sub, 4);
    Anadir16(sub, quint16(16 + 8 * segmentos));
    Anadir16(sub, 0);
    Anadir16(sub, quint16(2 * segmentos));
    Anadir16(sub, quint16(2 * busqueda));
    Anadir16(sub, entrada);
    Anadir16(sub, quint16(2 * segmentos - 2 * busqueda));
    for (const Tramo& s : tramos)
        Anadir16(sub, s.fin);
    Anadir16(sub, 0);
    for (const Tramo& s : tramos)
        Anadir16(sub, s.inicio);
    for (const Tramo& s : tramos)
        Anadir16(sub, quint16(s.delta));
    // Zero range offsets tell the reader to use the delta alone, so no glyph array follows.
    for (qsizetype k = 0; k < segmentos; ++k)
        Anadir16(sub, 0);
    QByteArray cmap;
    Anadir16(cmap, 0);
    Anadir16(cmap, 2);
    for (const quint16 plataforma : {0, 3}) {  // Unicode BMP, and Windows Unicode BMP
        Anadir16(cmap, plataforma);
        Anadir16(cmap, plataforma == 0 ? 3 : 1);
        // Both records point to the same subtable, at byte 20, right after the 4-byte header and
        // two 8-byte records.
        Anadir32(cmap, 4 + 2 * 8);
    }
    return cmap + sub;
}

// The source's notices (copyright, trademark, maker, licence), and the new names, for
// Windows in US English.
QByteArray Name(const QByteArray& original, const Corte& corte)
{
    std::vector<std::pair<quint16, QString>> nombres;
    const quint16 n = Leer16(original, 2);
    const quint16 textos = Leer16(original, 4);
    for (const quint16 id : {0, 7, 8, 11, 13, 14}) {
        for (quint16 k = 0; k < n; ++k) {
            const qsizetype r = 6 + 12 * qsizetype(k);
            if (Leer16(original, r) != 3 || Leer16(original, r + 2) != 1 || Leer16(original, r + 4) != 0x409
                || Leer16(original, r + 6) != id)
                continue;
            const QByteArray utf16 = original.mid(textos + Leer16(original, r + 10), Leer16(original, r + 8));
            QString texto;
            for (qsizetype i = 0; i + 1 < utf16.size(); i += 2)
                texto += QChar(char16_t(Leer16(utf16, i)));
            nombres.emplace_back(id, texto);
            break;
        }
    }
    if (nombres.empty() || nombres.front().first != 0)
        Fallar(QStringLiteral("the font has no copyright notice"));
    const QString familia = QString::fromUtf16(corte.familia);
    const QString postScript = QString::fromUtf16(corte.postScript);
    nombres.emplace_back(1, familia);
    nombres.emplace_back(2, QStringLiteral("Regular"));
    nombres.emplace_back(3, postScript + QStringLiteral(" Tirobel"));
    nombres.emplace_back(4, familia);
    nombres.emplace_back(5, QStringLiteral("Version 1.0"));
    nombres.emplace_back(6, postScript);
    nombres.emplace_back(10, QString::fromUtf16(corte.descripcion));
    // Name records must be in ascending order of identifier; platform, encoding and language are
    // the same for all of them.
    std::sort(nombres.begin(), nombres.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray registros;
    QByteArray cadenas;
    for (const auto& [id, texto] : nombres) {
        QByteArray utf16;
        for (const QChar c : texto)
            Anadir16(utf16, c.unicode());
        // The string's offset is the size of cadenas before this text is added, so the append has
        // to come after the record.
        for (const quint16 v :
             {quint16(3), quint16(1), quint16(0x409), id, quint16(utf16.size()), quint16(cadenas.size())})
            Anadir16(registros, v);
        cadenas += utf16;
    }
    QByteArray name;
    Anadir16(name, 0);
    Anadir16(name, quint16(nombres.size()));
    Anadir16(name, quint16(6 + registros.size()));
    return name + registros + cadenas;
}

// Takes its own copy of the tables because it alters head. QMap walks the tags in byte order,
// which is the order the directory must have. Ten tables give search values 128, 3 and 32, and the
// first table starts at 12 + 160 = 172.
QByteArray Ensamblar(QMap<QByteArray, QByteArray> tablas)
{
    const auto n = quint16(tablas.size());
    quint16 busqueda = 1;
    quint16 entrada = 0;
    while (busqueda * 2 <= n) {
        busqueda *= 2;
        ++entrada;
    }
    tablas["head"].replace(8, 4, QByteArray(4, '\0'));  // checkSumAdjustment, set below
    QByteArray fuente;
    Anadir32(fuente, 0x00010000);
    Anadir16(fuente, n);
    Anadir16(fuente, quint16(busqueda * 16));
    Anadir16(fuente, entrada);
    Anadir16(fuente, quint16(n * 16 - busqueda * 16));
    qsizetype desde = 12 + 16 * qsizetype(n);
    QByteArray cuerpo;
    qsizetype posicionHead = 0;
    for (auto it = tablas.cbegin(); it != tablas.cend(); ++it) {
        fuente += it.key();
        Anadir32(fuente, SumaDeControl(it.value()));
        Anadir32(fuente, quint32(desde + cuerpo.size()));
        // The directory records the true length; the zeros added below only bring the next table
        // to a multiple of 4.
        Anadir32(fuente, quint32(it.value().size()));
        if (it.key() == "head")
            posicionHead = desde + cuerpo.size();
        cuerpo += it.value();
        while (cuerpo.size() % 4)
            cuerpo.append('\0');
    }
    fuente += cuerpo;
    // Must be the last change: it makes the whole file sum to 0xB1B0AFBA, so any later edit would
    // break that total. The head checksum in the directory stays the one taken with this field at
    // zero.
    Poner32(fuente, posicionHead + 8, 0xB1B0AFBAU - SumaDeControl(fuente));
    return fuente;
}

QByteArray Recortar(const QByteArray& original, const QRawFont& raw, const Corte& corte)
{
    const QMap<QByteArray, QByteArray> tablas = LeerTablas(original);
    Recorte recorte(tablas);
    recorte.Tomar(0);  // .notdef
    std::vector<std::pair<char16_t, quint16>> codigos;
    for (const auto& [desde, hasta] : corte.tramos)
        for (char16_t c = desde; c <= hasta; ++c) {
            // These numbers index the tables of the original, so raw must be loaded from the same
            // bytes. Glyph 0 means the character is absent.
            const QList<quint32> indices = raw.glyphIndexesForString(QString(QChar(c)));
            if (indices.size() != 1 || indices.first() == 0)
                Fallar(QStringLiteral("the font has no glyph for U+%1").arg(int(c), 4, 16, QLatin1Char('0')));
            codigos.emplace_back(c, recorte.Tomar(indices.first()));
        }

    // Only the tables inserted here reach the new font; kerning and the font-wide hinting programs
    // are left behind.
    QMap<QByteArray, QByteArray> nuevas;
    QByteArray loca;
    // Glyf fills loca as it goes, so it must run before loca is inserted.
    nuevas.insert("glyf", recorte.Glyf(loca));
    nuevas.insert("loca", loca);
    nuevas.insert("hmtx", recorte.Hmtx());
    nuevas.insert("cmap", Cmap(codigos));
    nuevas.insert("name", Name(tablas["name"], corte));
    QByteArray head = tablas["head"];
    Poner16(head, 50, 1);  // long offsets in loca
    nuevas.insert("head", head);
    QByteArray hhea = tablas["hhea"];
    // Equal to the glyph count because Hmtx writes a full record for every glyph.
    Poner16(hhea, 34, recorte.Cuantos());
    nuevas.insert("hhea", hhea);
    QByteArray maxp = tablas["maxp"];
    Poner16(maxp, 4, recorte.Cuantos());
    nuevas.insert("maxp", maxp);
    QByteArray os2 = tablas["OS/2"];
    Poner16(os2, 64, codigos.front().first);
    Poner16(os2, 66, codigos.back().first);
    nuevas.insert("OS/2", os2);
    // Just the 32-byte header: the names after it would follow the source's glyph numbering.
    QByteArray post = tablas["post"].left(32);
    Poner32(post, 0, 0x00030000);  // no glyph names
    nuevas.insert("post", post);
    return Ensamblar(nuevas);
}

void Cortar(const Corte& corte, const QString& carpeta)
{
    QFile archivo(QString::fromLatin1(corte.fuente));
    if (!archivo.open(QIODevice::ReadOnly))
        Fallar(QStringLiteral("cannot read %1").arg(QLatin1String(corte.fuente)));
    const QByteArray original = archivo.readAll();
    const QRawFont raw(original, 100);
    if (!raw.isValid())
        Fallar(QStringLiteral("%1 is not a font").arg(QLatin1String(corte.fuente)));
    const QByteArray recortada = Recortar(original, raw, corte);
    // The result is loaded back before anything is written, so a cut Qt cannot read never replaces
    // an existing file.
    if (!QRawFont(recortada, 100).isValid())
        Fallar(QStringLiteral("the cut of %1 does not load").arg(QLatin1String(corte.fuente)));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // previous font untouched.
    QSaveFile salida(carpeta + QLatin1Char('/') + QLatin1String(corte.archivo));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(recortada) != recortada.size() || !salida.commit())
        Fallar(QStringLiteral("cannot write %1").arg(salida.fileName()));
}

}  // namespace

int main(int argc, char** argv)
{
    // QRawFont needs the application object. It also takes Qt's own options out of argv, which is
    // why the arguments are counted after it.
    QGuiApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: fuentes <carpeta>\n");
        return 2;
    }
    // The first failure ends the run with status 1; a font already cut before it stays written.
    try {
        for (const Corte& c : cortes)
            Cortar(c, QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuentes: %s\n", e.what());
        return 1;
    }
    return 0;
}
