// Syllable splitting: vowel classes, grouping, group conversion and the module state.
#include "transcription/modSeparador.h"

#include <QTest>

using namespace modSeparador;

namespace {

// Rows write the separator as · and a blank as ␣ so that they read like syllable tables.
QString T(const char* texto)
{
    // The separator is the character with code 0, which a C string literal cannot hold in its
    // middle, hence the visible mark. A real · or ␣ cannot be written in a row through this
    // function.
    return QString::fromUtf8(texto).replace(QChar(u'·'), QChar(0)).replace(QChar(u'␣'), QChar(u' '));
}

// clazy:excludeall=non-pod-global-static (what the group hook saw, for the whole test run)
QStringList gruposVistos;

// Keeps the groups in the order SepararSilabas hands them over, as they are before conversion. It
// only appends, so a test that splits twice must clear the list in between.
void AnotarGrupo(const QString& grupo) { gruposVistos << grupo; }

// "JU· → HU· / A· → A·": the groups handed over and what each becomes.
QList<QPair<QString, QString>> Conversiones(const char* tabla)
{
    QList<QPair<QString, QString>> pares;
    // The marks are replaced before splitting, so a group such as ␣· starts with a plain blank
    // next to the blank of the divider. The split still works: the divider is matched from the
    // left, and each side ends in a separator, so it leaves the group's own blank alone.
    for (const QString& par : T(tabla).split(QStringLiteral(" / "))) {
        const QStringList lados = par.split(QStringLiteral(" → "));
        // value() gives an empty string when a side is missing, where an index would be out of
        // range.
        pares.append({lados.value(0), lados.value(1)});
    }
    return pares;
}

}  // namespace

// Tests the splitter in its layers: EsVocal classifies and folds a vowel, ConvertirGrupo rewrites
// one group, and SepararSilabas cuts a name into groups and joins their conversions. Results are
// read from module variables: strSilabas, strGrupo for a group still open, strNombre for the name
// as given, and bytPos for where the walk ended. The next call overwrites them, so a test must
// read or copy them before it splits again.
class PruebaSeparador : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void esVocal_data();
    void esVocal();
    void separar_data();
    void separar();
    void convertir_data();
    void convertir();
    void minusculas_data();
    void minusculas();
    void textoPreparado_data();
    void textoPreparado();
    void llamadaSiguiente_data();
    void llamadaSiguiente();
    void fueraDeContrato_data();
    void fueraDeContrato();
    void gruposLargos_data();
    void gruposLargos();
};

void PruebaSeparador::init()
{
    gruposVistos.clear();
    // The hook is a module variable. It is set before every row and taken away after it, so that
    // groups are recorded only while a row runs.
    fnGrupoObservado = AnotarGrupo;
}

void PruebaSeparador::cleanup() { fnGrupoObservado = nullptr; }

void PruebaSeparador::esVocal_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("vocal");
    QTest::addColumn<QString>("queda");

    // Each pair holds the accepted forms of a vowel and the plain letter they are folded to.
    // Acute, grave and, for U, the dieresis are lost here, so later steps need to know five vowels
    // only.
    const char* clases[][2] = {{"AÁÀ", "A"}, {"EÉÈ", "E"}, {"IÍÌ", "I"}, {"OÓÒ", "O"}, {"UÚÙÜ", "U"}};
    for (const auto& clase : clases) {
        const QString miembros = QString::fromUtf8(clase[0]);
        for (const QChar miembro : miembros) {
            const QByteArray fila = QString(miembro).toUtf8();
            QTest::newRow(fila.constData()) << QString(miembro) << true << T(clase[1]);
        }
    }
    // Only the first character decides, and on success the argument is cut down to that one plain
    // vowel: ÁRBOL becomes A.
    QTest::newRow("ÜE drops the rest") << T("ÜE") << true << T("U");
    QTest::newRow("ÁRBOL drops the rest") << T("ÁRBOL") << true << T("A");
    QTest::newRow("E· drops the separator") << T("E·") << true << T("E");

    // Small vowels are refused because SepararSilabas upper-cases the name first. Y is not a vowel
    // here, nor are letters with a circumflex, and a refused text must come back untouched. The
    // empty text gets a row name of its own, since its tag would be blank.
    for (const char* no :
         {"á", "a", "ü", "Y", "␣", "", "·", "B", "N", "Â", "Ä", "Ê", "Ë", "Î", "Ï", "Ô", "Ö", "Û", "BA", "␣A"})
        QTest::newRow(no[0] ? no : "(empty)") << T(no) << false << T(no);
}

void PruebaSeparador::esVocal()
{
    QFETCH(QString, texto);
    QFETCH(bool, vocal);
    QFETCH(QString, queda);

    // The call has to come before the comparison below, because it changes texto in place.
    QCOMPARE(EsVocal(texto), vocal);
    QCOMPARE(texto, queda);
}

void PruebaSeparador::separar_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("grupos");  // "group → conversion / ..."
    QTest::addColumn<QString>("silabas");
    QTest::addColumn<QString>("pendiente");  // group left open after the call

    struct Fila {
        const char* nombre;
        const char* grupos;
        const char* silabas;
        // Only SAQU fills this field: QU waits for a vowel that does not come, so the group is
        // neither converted nor added to the syllables.
        const char* pendiente;
    };
    // A group gathers consonants until a vowel closes it. In CARLOS, A closes CA, then R and L
    // wait for O and give RLO, and the end closes S. An N closes by itself unless a vowel follows:
    // JUAN ends in N·, while NURIA starts with NU·. A blank after a consonant joins its group, as
    // in N·␣·, and after a vowel it stands alone. GUE, GUI, QUE and QUI stay whole, but GUADALUPE
    // gives GU· and A·, and so does a U with accent or dieresis: GÜEMES gives GU· and E·.
    const Fila filas[] = {
        // Names whose grouping is shown step by step.
        {"CARLOS", "CA· → KA· / RLO· → RU·RO· / S· → SU·", "KA·RU·RO·SU·", ""},
        {"JUAN", "JU· → HU· / A· → A· / N· → N·", "HU·A·N·", ""},
        {"JUAN␣CARLOS", "JU· → HU· / A· → A· / N·␣· → N·␣· / CA· → KA· / RLO· → RU·RO· / S· → SU·",
         "HU·A·N·␣·KA·RU·RO·SU·", ""},
        {"ANDRÉS", "A· → A· / N· → N· / DRE· → DO·RE· / S· → SU·", "A·N·DO·RE·SU·", ""},
        {"MIGUEL", "MI· → MI· / GUE· → GE· / L· → RU·", "MI·GE·RU·", ""},
        {"GUILLERMO", "GUI· → GI· / LLE· → JE· / RMO· → RU·MO·", "GI·JE·RU·MO·", ""},
        {"GÜEMES", "GU· → GU· / E· → E· / ME· → ME· / S· → SU·", "GU·E·ME·SU·", ""},
        {"GUADALUPE", "GU· → GU· / A· → A· / DA· → DA· / LU· → RU· / PE· → PE·", "GU·A·DA·RU·PE·", ""},
        {"RAQUEL", "RA· → RA· / QUE· → KE· / L· → RU·", "RA·KE·RU·", ""},
        {"MARÍA␣JOSÉ", "MA· → MA· / RI· → RI· / A· → A· / ␣· → ␣· / JO· → HO· / SE· → SE·", "MA·RI·A·␣·HO·SE·", ""},
        {"␣␣maría␣␣josé␣", "MA· → MA· / RI· → RI· / A· → A· / ␣· → ␣· / ␣· → ␣· / JO· → HO· / SE· → SE·",
         "MA·RI·A·␣·␣·HO·SE·", ""},
        {"", "· → ·", "·", ""},

        // Names whose conversion is shown group by group.
        {"JOSÉ", "JO· → HO· / SE· → SE·", "HO·SE·", ""},
        {"CRISTINA", "CRI· → KU·RI· / STI· → SU·TI· / NA· → NA·", "KU·RI·SU·TI·NA·", ""},
        {"ÁLVARO", "A· → A· / LVA· → RU·BA· / RO· → RO·", "A·RU·BA·RO·", ""},
        {"LUIS", "LU· → RU· / I· → I· / S· → SU·", "RU·I·SU·", ""},
        {"XAVIER", "XA· → KU·SA· / VI· → BI· / E· → E· / R· → RU·", "KU·SA·BI·E·RU·", ""},
        {"YOLANDA", "YO· → JO· / LA· → RA· / N· → N· / DA· → DA·", "JO·RA·N·DA·", ""},
        {"QUIQUE", "QUI· → KI· / QUE· → KE·", "KI·KE·", ""},
        {"GONZÁLEZ", "GO· → GO· / N· → N· / ZA· → SA· / LE· → RE· / Z· → SU·", "GO·N·SA·RE·SU·", ""},
        {"LLORENTE", "LLO· → JO· / RE· → RE· / N· → N· / TE· → TE·", "JO·RE·N·TE·", ""},
        {"CHEMA", "CHE· → CHE· / MA· → MA·", "CHE·MA·", ""},
        {"WENCESLAO", "WE· → BE· / N· → N· / CE· → SE· / SLA· → SU·RA· / O· → O·", "BE·N·SE·SU·RA·O·", ""},
        {"ZOE", "ZO· → SO· / E· → E·", "SO·E·", ""},
        {"ALEJANDRO", "A· → A· / LE· → RE· / JA· → HA· / N· → N· / DRO· → DO·RO·", "A·RE·HA·N·DO·RO·", ""},
        {"HUGO", "HU· → U· / GO· → GO·", "U·GO·", ""},
        {"IÑAKI", "I· → I· / ÑA· → NYA· / KI· → KI·", "I·NYA·KI·", ""},
        {"ROSA", "RO· → RO· / SA· → SA·", "RO·SA·", ""},
        {"ARTURO", "A· → A· / RTU· → RU·TU· / RO· → RO·", "A·RU·TU·RO·", ""},
        {"NURIA", "NU· → NU· / RI· → RI· / A· → A·", "NU·RI·A·", ""},
        {"DIEGO", "DI· → DI· / E· → E· / GO· → GO·", "DI·E·GO·", ""},
        {"IGNACIO", "I· → I· / GNA· → GU·NA· / CI· → SHI· / O· → O·", "I·GU·NA·SHI·O·", ""},
        {"JORGE", "JO· → HO· / RGE· → RU·HE·", "HO·RU·HE·", ""},
        {"FÉLIX", "FE· → FE· / LI· → RI· / X· → KU·SU·", "FE·RI·KU·SU·", ""},
        {"DAVID", "DA· → DA· / VI· → BI· / D· → DO·", "DA·BI·DO·", ""},
        {"PERRO", "PE· → PE· / RRO· → RO·", "PE·RO·", ""},
        {"REY", "RE· → RE· / Y· → I·", "RE·I·", ""},
        {"ZITA", "ZI· → SHI· / TA· → TA·", "SHI·TA·", ""},
        {"MÁRQUEZ", "MA· → MA· / RQUE· → RU·KE· / Z· → SU·", "MA·RU·KE·SU·", ""},
        {"MARTORELL", "MA· → MA· / RTO· → RU·TO· / RE· → RE· / LL· → JU·", "MA·RU·TO·RE·JU·", ""},
        {"TXEMA", "TXE· → TO·KU·SE· / MA· → MA·", "TO·KU·SE·MA·", ""},
        {"BEGOÑA", "BE· → BE· / GO· → GO· / ÑA· → NYA·", "BE·GO·NYA·", ""},

        // Unusual spellings and blanks.
        {"UE", "U· → U· / E· → E·", "U·E·", ""},  // no G or Q before the first letter
        {"juan", "JU· → HU· / A· → A· / N· → N·", "HU·A·N·", ""},
        {"JUAN␣␣CARLOS", "JU· → HU· / A· → A· / N·␣· → N·␣· / ␣· → ␣· / CA· → KA· / RLO· → RU·RO· / S· → SU·",
         "HU·A·N·␣·␣·KA·RU·RO·SU·", ""},
        {"␣␣␣", "· → ·", "·", ""},
        {"GUÍA", "GU· → GU· / I· → I· / A· → A·", "GU·I·A·", ""},
        {"SAQU", "SA· → SA·", "SA·", "QU"},
        {"SALGUERO", "SA· → SA· / LGUE· → RU·GUE· / RO· → RO·", "SA·RU·GUE·RO·", ""},
        {"ROSELL␣PEREZ", "RO· → RO· / SE· → SE· / LL␣· → JU␣· / PE· → PE· / RE· → RE· / Z· → SU·",
         "RO·SE·JU␣·PE·RE·SU·", ""},
        {"ROSELL", "RO· → RO· / SE· → SE· / LL· → JU·", "RO·SE·JU·", ""},
        {"BOJ␣PEREZ", "BO· → BO· / J␣· → HU·· / PE· → PE· / RE· → RE· / Z· → SU·", "BO·HU··PE·RE·SU·", ""},
        {"SANDWICH␣PEREZ", "SA· → SA· / N· → N· / DWI· → DO·BI· / CH␣· → CHU· / PE· → PE· / RE· → RE· / Z· → SU·",
         "SA·N·DO·BI·CHU·PE·RE·SU·", ""},
        {"CHRISTIAN", "CHRI· → CHUI· / STI· → SU·TI· / A· → A· / N· → N·", "CHUI·SU·TI·A·N·", ""},
        {"RRB", "RRB· → RBU·", "RBU·", ""},
        {"QAT", "QAT· → KU·ATO·", "KU·ATO·", ""},
        {"QUB", "QUB· → KBU·", "KBU·", ""},
        {"CARLOS␣S", "CA· → KA· / RLO· → RU·RO· / S␣· → SU·␣· / S· → SU·", "KA·RU·RO·SU·␣·SU·", ""},
    };
    for (const Fila& f : filas) {
        // The groups column keeps its visible marks and is translated later, in Conversiones. That
        // function takes a C string, which would end at the first code 0 if the separators were
        // already real.
        QTest::newRow(f.nombre[0] ? f.nombre : "(empty)")
            << T(f.nombre) << QString::fromUtf8(f.grupos) << T(f.silabas) << T(f.pendiente);
    }
}

void PruebaSeparador::separar()
{
    QFETCH(QString, nombre);
    QFETCH(QString, grupos);
    QFETCH(QString, silabas);
    QFETCH(QString, pendiente);

    const auto pares = Conversiones(grupos.toUtf8().constData());
    QStringList esperados;
    for (const auto& par : pares)
        esperados << par.first;

    // SepararSilabas rewrites its argument, and nombre is needed unchanged for the last
    // comparison.
    QString copia = nombre;
    SepararSilabas(copia);

    // Grouping is compared before conversion, so a failure shows which of the two stages went
    // wrong.
    QCOMPARE(gruposVistos, esperados);
    for (const auto& par : pares) {
        QString grupo = par.first;
        // Each group is converted again by itself, apart from the run above. The syllables are
        // compared after this loop, so the row would also fail if ConvertirGrupo changed
        // strSilabas.
        ConvertirGrupo(grupo);
        QCOMPARE(grupo, par.second);
    }
    QCOMPARE(strSilabas, silabas);
    QCOMPARE(strGrupo, pendiente);
    // The name is kept as it was given, with its small letters, accents and outer blanks, although
    // the argument has been trimmed and upper-cased.
    QCOMPARE(strNombre, nombre);
}

void PruebaSeparador::convertir_data()
{
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QString>("convertido");

    // Conversion goes through a group from left to right, and a consonant without a vowel gets one
    // of its own. TXE· shows it: T before a consonant gives TO·, X gives KU· and S, and E closes
    // SE·, in all TO·KU·SE·. Some letters also swallow what follows: J without a vowel jumps over
    // the next character, so JRA· loses its R and gives HU·A·, and CHRI· gives CHUI·. GUE drops
    // its U only at the start of a group, so LGUE· keeps it.
    const char* filas[][3] = {
        {"separator only", "·", "·"},
        {"blank", "␣·", "␣·"},
        {"N before blank", "N·␣·", "N·␣·"},
        {"consonant before blank", "S␣·", "SU·␣·"},
        {"C before E", "CE·", "SE·"},
        {"C before I", "CI·", "SHI·"},
        {"C before other vowel", "CO·", "KO·"},
        {"CH before vowel", "CHE·", "CHE·"},
        {"CH before consonant", "CHRI·", "CHUI·"},
        {"CH at the end", "CH·", "CHU·"},
        {"C before consonant", "CRA·", "KU·RA·"},
        {"C at the end", "C·", "KU·"},
        {"D before vowel", "DO·", "DO·"},
        {"D before consonant", "DRA·", "DO·RA·"},
        {"B F K M P before vowel", "BA·", "BA·"},
        {"B before consonant", "BLA·", "BU·RA·"},
        {"F before consonant", "FRE·", "FU·RE·"},
        {"K before consonant", "KRI·", "KU·RI·"},
        {"M before consonant", "MBO·", "MU·BO·"},
        {"P before consonant", "PSI·", "PU·SHI·"},
        {"G before consonant", "GNA·", "GU·NA·"},
        {"G before E", "GE·", "HE·"},
        {"G before I", "GI·", "HI·"},
        {"G before other vowel", "GA·", "GA·"},
        {"GUE alone", "GUE·", "GE·"},
        {"GUI alone", "GUI·", "GI·"},
        {"GU alone keeps U", "GU·", "GU·"},
        {"GUE after a consonant keeps U", "LGUE·", "RU·GUE·"},
        {"H is silent", "HA·", "A·"},
        {"H at the end", "H·", "·"},
        {"J before vowel", "JA·", "HA·"},
        {"J at the end", "J·", "HU·"},
        {"J jumps over a blank", "J␣·", "HU··"},
        {"J jumps over a consonant", "JRA·", "HU·A·"},
        {"LL before vowel", "LLA·", "JA·"},
        {"LL at the end", "LL·", "JU·"},
        {"LL before blank", "LL␣·", "JU␣·"},
        {"L before vowel", "LA·", "RA·"},
        {"L before consonant", "LVA·", "RU·BA·"},
        {"Ñ before vowel", "ÑO·", "NYO·"},
        {"Ñ at the end", "Ñ·", "NYU·"},
        {"QU", "QUE·", "KE·"},
        {"QU before consonant", "QUB·", "KBU·"},
        {"Q before other letter", "QAT·", "KU·ATO·"},
        {"RR before vowel", "RRO·", "RO·"},
        {"RR before consonant", "RRB·", "RBU·"},
        {"R before vowel", "RA·", "RA·"},
        {"R before consonant", "RTU·", "RU·TU·"},
        {"S before I", "SI·", "SHI·"},
        {"S before other vowel", "SA·", "SA·"},
        {"S at the end", "S·", "SU·"},
        {"T before vowel", "TA·", "TA·"},
        {"T before consonant", "TXE·", "TO·KU·SE·"},
        {"T at the end", "T·", "TO·"},
        {"V before vowel", "VI·", "BI·"},
        {"W before vowel", "WE·", "BE·"},
        {"V before consonant", "VLA·", "BU·RA·"},
        {"W at the end", "W·", "BU·"},
        {"X before I", "XI·", "KU·SHI·"},
        {"X before other vowel", "XA·", "KU·SA·"},
        {"X at the end", "X·", "KU·SU·"},
        {"Y before vowel", "YO·", "JO·"},
        {"Y at the end", "Y·", "I·"},
        {"Z before I", "ZI·", "SHI·"},
        {"Z before other vowel", "ZO·", "SO·"},
        {"Z at the end", "Z·", "SU·"},
        {"vowel", "A·", "A·"},
        {"N at the end", "N·", "N·"},
    };
    // The first column is the row's name and is used as it stands. Only the other two hold marks
    // to translate.
    for (const auto& f : filas)
        QTest::newRow(f[0]) << T(f[1]) << T(f[2]);
}

void PruebaSeparador::convertir()
{
    QFETCH(QString, grupo);
    QFETCH(QString, convertido);

    ConvertirGrupo(grupo);
    QCOMPARE(grupo, convertido);
}

void PruebaSeparador::minusculas_data()
{
    QTest::addColumn<QString>("nombre");

    for (const char* n :
         {"juan carlos", "güemes", "iñaki", "maría josé", "raquel", "guillermo", "ñandú", "álvaro núñez"})
        QTest::newRow(n) << QString::fromUtf8(n);
}

void PruebaSeparador::minusculas()
{
    QFETCH(QString, nombre);

    QString mayusculas;
    // Upper-casing goes character by character, so the reference text has the same length as the
    // name.
    for (const QChar c : nombre)
        mayusculas += c.toUpper();
    QString copia = mayusculas;
    SepararSilabas(copia);
    // Copies are needed, since the second call replaces strSilabas and the list of groups is
    // cleared before it.
    const QString esperadas = strSilabas;
    const QStringList gruposEsperados = gruposVistos;

    // Without this the groups of the second call would be added after those of the first, and the
    // lists could not match.
    gruposVistos.clear();
    copia = nombre;
    SepararSilabas(copia);
    QCOMPARE(strSilabas, esperadas);
    QCOMPARE(gruposVistos, gruposEsperados);
    QCOMPARE(strNombre, nombre);
}

// The argument comes back upper-cased, trimmed and ended; bytPos is one past its length.
void PruebaSeparador::textoPreparado_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("preparado");
    QTest::addColumn<int>("posicion");

    // A name that ends in a vowel or N needs no separator, because that letter closes its group
    // itself: JUAN has 4 characters and the walk ends at 5. Other endings get one, so Carlos
    // becomes 7 characters and ends at 8.
    QTest::newRow("ends in N") << T("juan") << T("JUAN") << 5;
    QTest::newRow("ends in vowel") << T("José") << T("JOSÉ") << 5;
    QTest::newRow("ends in consonant") << T("Carlos") << T("CARLOS·") << 8;
    QTest::newRow("blanks around") << T("␣␣ana␣maría␣␣") << T("ANA␣MARÍA") << 10;
    // An empty name still receives the separator, which makes one character and position 2. A name
    // of blanks is trimmed to the same case.
    QTest::newRow("empty") << T("") << T("·") << 2;
    QTest::newRow("blanks only") << T("␣␣") << T("·") << 2;
    // Full upper-casing would turn ß into SS and shift the positions after it. Here it stays one
    // character: four letters and the separator, so position 6.
    QTest::newRow("ß keeps its length") << T("weiß") << T("WEIß·") << 6;
}

void PruebaSeparador::textoPreparado()
{
    QFETCH(QString, nombre);
    QFETCH(QString, preparado);
    QFETCH(int, posicion);

    QString argumento = nombre;
    SepararSilabas(argumento);
    QCOMPARE(argumento, preparado);
    QCOMPARE(int(bytPos), posicion);
    QCOMPARE(strNombre, nombre);
}

// A call starts afresh whatever the one before it left behind.
void PruebaSeparador::llamadaSiguiente_data()
{
    QTest::addColumn<QString>("primero");
    QTest::addColumn<QString>("segundo");
    QTest::addColumn<QString>("silabas");

    // If the open QU were carried over, the next name would begin as QUJU. The expected syllables
    // are those of JUAN alone.
    QTest::newRow("open QU, then JUAN") << T("SAQU") << T("JUAN") << T("HU·A·N·");
    QTest::newRow("open QU, then E") << T("SAQU") << T("E") << T("E·");
    QTest::newRow("open QU, then empty") << T("SAQU") << T("") << T("·");
    QTest::newRow("JUAN␣CARLOS, then ANA") << T("JUAN␣CARLOS") << T("ANA") << T("A·NA·");
}

void PruebaSeparador::llamadaSiguiente()
{
    QFETCH(QString, primero);
    QFETCH(QString, segundo);
    QFETCH(QString, silabas);

    QString copia = primero;
    SepararSilabas(copia);
    copia = segundo;
    SepararSilabas(copia);
    QCOMPARE(strSilabas, silabas);
    // QString compares a null string and an empty one as equal, so this accepts either.
    QCOMPARE(strGrupo, QString());
    QCOMPARE(strNombre, segundo);
}

// Texts the name box never lets through: they must still give a defined result.
void PruebaSeparador::fueraDeContrato_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("silabas");
    QTest::addColumn<QString>("pendiente");
    QTest::addColumn<int>("posicion");

    QTest::newRow("ß is not widened") << T("ßa") << T("ßA·") << QString() << 3;
    QTest::newRow("ÿ upper-cases to Ÿ") << T("ÿa") << T("ŸA·") << QString() << 3;
    // The emoji takes two UTF-16 units and the splitter works by unit. With the vowel that makes 3
    // characters and position 4, and both halves come out side by side.
    QTest::newRow("surrogate pair as two consonants") << T("😀a") << T("😀A·") << QString() << 4;
    // The surrogate is followed by the added separator, so the text has 2 characters and the walk
    // ends at 3. Only the separator is left after conversion.
    QTest::newRow("lone surrogate at the end is dropped") << (QString(QChar(0xD800))) << T("·") << QString() << 3;
    // The embedded code 0 closes a group of its own between A· and B·, which is why two separators
    // stand together in the result.
    QTest::newRow("code 0 ends a group") << T("A·B") << T("A··BU·") << QString() << 5;
    QTest::newRow("tab is not trimmed") << T("\tA") << T("\tA·") << QString() << 3;
    QTest::newRow("254 vowels, all walked") << T("A").repeated(254) << T("A·").repeated(254) << QString() << 255;
    // The walk stops when the position reaches 255, so only 254 characters are read and the last
    // 46 vowels are dropped. strNombre must still hold all 300.
    QTest::newRow("300 vowels, 254 walked") << T("A").repeated(300) << T("A·").repeated(254) << QString() << 255;
    // With the added separator the text has exactly 254 characters, so the separator is still read
    // and closes the group.
    QTest::newRow("253 consonants, end separator walked")
        << T("B").repeated(253) << T("BU·").repeated(253) << QString() << 255;
    // One consonant more puts the separator at position 255, where the walk has already stopped.
    // Nothing closes the group, so there are no syllables and all 254 letters stay in strGrupo.
    QTest::newRow("254 consonants, group left open")
        << T("B").repeated(254) << QString() << T("B").repeated(254) << 255;
    // N is character 253 and the blank 254, so the final A is not reached. The group handed over
    // is 252 letters plus N·␣·, 256 characters, one more than a group's own walk covers, and it
    // must still come out complete.
    QTest::newRow("group of 256 characters")
        << T("B").repeated(252) + T("N␣A") << T("BU·").repeated(252) + T("N·␣·") << QString() << 255;
}

void PruebaSeparador::fueraDeContrato()
{
    QFETCH(QString, nombre);
    QFETCH(QString, silabas);
    QFETCH(QString, pendiente);
    QFETCH(int, posicion);

    QString copia = nombre;
    SepararSilabas(copia);
    QCOMPARE(strSilabas, silabas);
    QCOMPARE(strGrupo, pendiente);
    QCOMPARE(int(bytPos), posicion);
    QCOMPARE(strNombre, nombre);
}

// A group position is 8-bit too: the walk of a group ends at position 255.
void PruebaSeparador::gruposLargos_data()
{
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<QString>("convertido");

    // In the first row the 255th B meets the separator, so the closing one completes its BU·. In
    // the second it meets another B and has already ended its syllable, so the closing separator
    // comes as an extra one after it.
    QTest::newRow("255 consonants fully walked") << T("B").repeated(255) + T("·") << T("BU·").repeated(255);
    QTest::newRow("300 consonants, 255 walked") << T("B").repeated(300) + T("·") << T("BU·").repeated(255) + T("·");
    // J stands at 255 and jumps over B to 257. Held in 8 bits that would be 1 and the walk would
    // start over, so it must end there instead: A is lost and only the closing separator follows
    // HU·.
    QTest::newRow("jump past 255 ends the walk")
        << T("B").repeated(254) + T("JBA·") << T("BU·").repeated(254) + T("HU··");
    // C is at 254, and the jump over H and B also lands on 257, so A is dropped here too.
    QTest::newRow("CH jump past 255 ends the walk")
        << T("B").repeated(253) + T("CHBA·") << T("BU·").repeated(253) + T("CHU·");
    // Even with nothing to convert, the result is a single separator and not an empty text.
    QTest::newRow("empty group") << QString() << T("·");
}

void PruebaSeparador::gruposLargos()
{
    QFETCH(QString, grupo);
    QFETCH(QString, convertido);

    ConvertirGrupo(grupo);
    QCOMPARE(grupo, convertido);
}

QTEST_GUILESS_MAIN(PruebaSeparador)
#include "tst_separador.moc"
