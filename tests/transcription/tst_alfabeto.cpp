// Name alphabet: key filter, whole-text check, beeps and the Windows-1252 code page.
#include "transcription/alfabeto.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace modVarios;

namespace {

// Goes back to 0 before each row, so tests compare its absolute value. The module's own lngPitidos
// runs on from row to row, and only differences of it mean anything.
int sonidos = 0;

// Installed as the beep, so that a refusal shows up in two places: here when the sound is really
// called, and in lngPitidos even when no sound is installed.
void Sonar() { ++sonidos; }

// The letters the name alphabet accepts besides A-Z, a-z, blank and backspace.
const char* const Acentuadas = "ÁÀÉÈÍÌÓÒÚÙÜáàéèíìóòúùüÑñ";

// Looks only at the first UTF-16 unit of a UTF-8 literal. The literal must not be empty, since
// at(0) needs a character.
qint16 Codigo(const char* caracter) { return CodigoWindows1252(QString::fromUtf8(caracter).at(0)); }

}  // namespace

// Checks the module from the single key up to the whole text, then the code table beneath both.
// Each _data function fills the rows for the test of the same name. The table is tested twice: by
// hand-picked rows, and by running through all codes and all 16-bit characters against Qt's own
// converters.
class PruebaAlfabeto : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filtrarLetra_data();
    void filtrarLetra();
    void alfabetoCompleto();
    void validarNombre_data();
    void validarNombre();
    void caracterWindows1252_data();
    void caracterWindows1252();
    void idaYVuelta();
    void sinCodigo_data();
    void sinCodigo();
    void todosLosCaracteres();
    void sinSonidoInstalado();
};

void PruebaAlfabeto::init()
{
    sonidos = 0;
    // The sound is module state, and the framework calls init before every row, so each row starts
    // with the counting sound in place, even after sinSonidoInstalado has removed it.
    EstablecerPitido(Sonar);
}

void PruebaAlfabeto::cleanup() { EstablecerPitido(nullptr); }

void PruebaAlfabeto::filtrarLetra_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("aceptado");

    // The codes are widened to int because a value streamed into a row must have exactly the type
    // its column was declared with.
    for (const char* c :
         {"a", "z", "A", "Z", "m", "ñ", "Ñ", "á", "Á", "ü", "Ü", "à", "è", "ì", "ò", "ù", "É", "Ó", "Ú"})
        QTest::newRow(c) << int(Codigo(c)) << true;
    QTest::newRow("blank") << 32 << true;
    QTest::newRow("backspace") << 8 << true;

    // These characters all have a code in Windows-1252, so a refusal here comes from the alphabet
    // and not from a missing code.
    for (const char* c :
         {"1", "0", "-", "'", ".", ",", "ç", "Ç", "â", "Â", "ä", "ë", "ï", "ö", "Û", "ÿ", "µ", "ß", "š", "Š", "€", "·"})
        QTest::newRow(c) << int(Codigo(c)) << false;
    // A refused key becomes 0, so for this row the key looks the same whether it was refused or
    // accepted. Only the expected beep tells the two apart.
    QTest::newRow("code 0") << 0 << false;
    QTest::newRow("tab") << 9 << false;
    QTest::newRow("enter") << 13 << false;
    QTest::newRow("delete") << 127 << false;
    QTest::newRow("no-break space") << 160 << false;
    QTest::newRow("above 255") << 256 << false;
    // 321 has 65, the code of A, in its low byte. A filter that looked at 8 bits only would let it
    // through.
    QTest::newRow("A plus 256") << 65 + 256 << false;
    QTest::newRow("largest") << 32767 << false;
    QTest::newRow("minus one") << -1 << false;
    QTest::newRow("smallest") << -32768 << false;
}

// A refused key is swallowed with one beep, or none when asked to be quiet.
void PruebaAlfabeto::filtrarLetra()
{
    QFETCH(int, codigo);
    QFETCH(bool, aceptado);

    const long antes = lngPitidos;
    auto tecla = qint16(codigo);
    FiltrarLetra(tecla, false);
    // FiltrarLetra answers through its argument: an accepted code stays as it was, a refused one
    // turns into 0.
    QCOMPARE(int(tecla), aceptado ? codigo : 0);
    QCOMPARE(lngPitidos - antes, aceptado ? 0L : 1L);
    QCOMPARE(sonidos, aceptado ? 0 : 1);

    // The key is loaded again because the first call may have set it to 0. The counts are still
    // taken from the same starting point, so a refused row must stay at 1 beep and not reach 2.
    tecla = qint16(codigo);
    FiltrarLetra(tecla, true);
    QCOMPARE(int(tecla), aceptado ? codigo : 0);
    QCOMPARE(lngPitidos - antes, aceptado ? 0L : 1L);
    QCOMPARE(sonidos, aceptado ? 0 : 1);
}

// Exactly the codes of the alphabet pass, among all 256.
void PruebaAlfabeto::alfabetoCompleto()
{
    QSet<int> esperados = {8, 32};
    for (int c = 'A'; c <= 'Z'; ++c)
        esperados << c << c + 32;
    const QString acentuadas = QString::fromUtf8(Acentuadas);
    for (const QChar c : acentuadas)
        esperados << CodigoWindows1252(c);
    // 2 for backspace and blank, 52 plain letters and 24 accented ones. Two letters falling on one
    // code, such as -1 for several unknown ones, would make the set smaller.
    QCOMPARE(esperados.size(), 78);

    QSet<int> aceptados;
    for (int c = 0; c <= 255; ++c) {
        auto tecla = qint16(c);
        FiltrarLetra(tecla, true);
        if (tecla != 0)
            aceptados << c;
    }
    QCOMPARE(aceptados, esperados);
    QCOMPARE(sonidos, 0);
}

void PruebaAlfabeto::validarNombre_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");

    QTest::newRow("José María") << QStringLiteral("José María") << true;
    // With no character to refuse, the check passes. An empty or blank name is therefore not
    // caught by ValidarNombre.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("blanks only") << QStringLiteral("   ") << true;
    QTest::newRow("Ñandú Güemes") << QStringLiteral("Ñandú Güemes") << true;
    QTest::newRow("backspace inside") << QStringLiteral("Ju\ban") << true;
    QTest::newRow("every accepted letter") << QString::fromUtf8(Acentuadas) + QStringLiteral("AZaz") << true;
    QTest::newRow("300 letters") << QStringLiteral("a").repeated(300) << true;

    QTest::newRow("Jean-Luc") << QStringLiteral("Jean-Luc") << false;
    QTest::newRow("O'Neill") << QStringLiteral("O'Neill") << false;
    QTest::newRow("digit") << QStringLiteral("Juan 2") << false;
    QTest::newRow("tab") << QStringLiteral("Juan\tCarlos") << false;
    QTest::newRow("line feed") << QStringLiteral("Juan\nCarlos") << false;
    QTest::newRow("Zoë") << QStringLiteral("Zoë") << false;
    QTest::newRow("François") << QStringLiteral("François") << false;
    QTest::newRow("€ is in the code page, not the alphabet") << QStringLiteral("€uro") << false;
    QTest::newRow("Łukasz, not in the code page") << QStringLiteral("Łukasz") << false;
    QTest::newRow("kana") << QStringLiteral("あい") << false;
    QTest::newRow("emoji") << QStringLiteral("Ana 😀") << false;
    QTest::newRow("lone surrogate") << QStringLiteral("Ana") + QChar(0xDC00) << false;
    QTest::newRow("code 0") << QStringLiteral("Ana") + QChar(0) + QStringLiteral("Luz") << false;
    // U+0081 does have a code, 0x81, as caracterWindows1252 shows, so it is the alphabet that
    // refuses it.
    QTest::newRow("C1 control of the code page") << QStringLiteral("Ana") + QChar(0x81) << false;
    QTest::newRow("no-break space") << QStringLiteral("Ana\u00A0Luz") << false;
    QTest::newRow("fullwidth A") << QStringLiteral("\uFF21na") << false;
    // The digit stands at position 281, so a check that counted in 8 bits or stopped early would
    // accept this text.
    QTest::newRow("digit after position 254") << QStringLiteral("a").repeated(280) + QStringLiteral("1") << false;
    QTest::newRow("many refusals") << QStringLiteral("1-2-3-4-5-6-7-8-9") << false;
}

// The whole-text check never beeps, however many characters it refuses.
void PruebaAlfabeto::validarNombre()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);

    const long antes = lngPitidos;
    QCOMPARE(ValidarNombre(texto), valido);
    QCOMPARE(lngPitidos, antes);
    QCOMPARE(sonidos, 0);
}

void PruebaAlfabeto::caracterWindows1252_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("unicode");

    QTest::newRow("€") << 0x80 << 0x20AC;
    QTest::newRow("‚") << 0x82 << 0x201A;
    QTest::newRow("Š") << 0x8A << 0x0160;
    QTest::newRow("Ž") << 0x8E << 0x017D;
    QTest::newRow("“") << 0x93 << 0x201C;
    QTest::newRow("š") << 0x9A << 0x0161;
    QTest::newRow("Ÿ") << 0x9F << 0x0178;
    // The five codes that Windows-1252 leaves undefined map to the control character of the same
    // number. This lets all 256 codes make the round trip in idaYVuelta.
    QTest::newRow("undefined 0x81") << 0x81 << 0x81;
    QTest::newRow("undefined 0x8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 0x8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 0x90") << 0x90 << 0x90;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x9D;
    QTest::newRow("code 0") << 0 << 0;
    QTest::newRow("A") << 65 << 65;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("Ñ") << 0xD1 << 0xD1;
    QTest::newRow("ÿ") << 0xFF << 0xFF;
    // Outside 0 to 255 the result is U+0000, the same as for code 0, so the character alone does
    // not tell a bad code from a real 0.
    QTest::newRow("minus one") << -1 << 0;
    QTest::newRow("256") << 256 << 0;
    QTest::newRow("smallest") << -32768 << 0;
}

void PruebaAlfabeto::caracterWindows1252()
{
    QFETCH(int, codigo);
    QFETCH(int, unicode);

    QCOMPARE(int(CaracterWindows1252(qint16(codigo)).unicode()), unicode);
}

// Every code agrees with the system's own windows-1252 decoder and comes back.
void PruebaAlfabeto::idaYVuelta()
{
    QStringDecoder decodificador("windows-1252");
    // Which converters Qt has depends on how it was built, so the test stops here instead of
    // comparing with an invalid decoder.
    QVERIFY(decodificador.isValid());
    for (int c = 0; c <= 255; ++c) {
        const char byte = char(c);
        const QString sistema = decodificador.decode(QByteArrayView(&byte, 1));
        const QChar caracter = CaracterWindows1252(qint16(c));
        QVERIFY2(sistema == QString(caracter), qPrintable(QString::number(c, 16)));
        QCOMPARE(int(CodigoWindows1252(caracter)), c);
    }
}

void PruebaAlfabeto::sinCodigo_data()
{
    QTest::addColumn<int>("unicode");

    // The number 0x80 is a valid code, but it belongs to €. The character U+0080 itself has none,
    // and the same goes for 0x9F, which is Ÿ.
    QTest::newRow("C1 control 0x80") << 0x80;
    QTest::newRow("C1 control 0x9F") << 0x9F;
    QTest::newRow("Ā") << 0x100;
    QTest::newRow("Ł") << 0x141;
    QTest::newRow("Ÿ's neighbour") << 0x179;
    QTest::newRow("€'s neighbour") << 0x20AD;
    QTest::newRow("あ") << 0x3042;
    QTest::newRow("high surrogate") << 0xD800;
    QTest::newRow("low surrogate") << 0xDFFF;
    QTest::newRow("U+FFFF") << 0xFFFF;
}

// Characters the code page lacks have no code, and the alphabet refuses them.
void PruebaAlfabeto::sinCodigo()
{
    QFETCH(int, unicode);

    const QChar caracter{char16_t(unicode)};
    QCOMPARE(int(CodigoWindows1252(caracter)), -1);
    QVERIFY(!ValidarNombre(QString(caracter)));
}

// Every 16-bit character gets the code the system's encoder gives it, or none.
void PruebaAlfabeto::todosLosCaracteres()
{
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // not end.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar caracter{char16_t(u)};
        // A new encoder for each character: an error, or a high surrogate waiting for its other
        // half, would otherwise carry over into the next one.
        QStringEncoder codificador("windows-1252");
        const QByteArray bytes = codificador.encode(QString(caracter));
        // A lone surrogate may come back as nothing at all rather than as an error.
        const int sistema = codificador.hasError() || bytes.size() != 1 ? -1 : quint8(bytes.at(0));
        QVERIFY2(CodigoWindows1252(caracter) == sistema, qPrintable(QString::number(u, 16)));
    }
}

void PruebaAlfabeto::sinSonidoInstalado()
{
    EstablecerPitido(nullptr);
    const long antes = lngPitidos;
    auto tecla = qint16('1');
    FiltrarLetra(tecla, false);
    Pitido();
    // One beep from the refused key and one from the direct call. Both are counted although
    // nothing can sound.
    QCOMPARE(lngPitidos - antes, 2L);
    QCOMPARE(sonidos, 0);
}

QTEST_GUILESS_MAIN(PruebaAlfabeto)
#include "tst_alfabeto.moc"
