/*
 * Builds the guide's texts and lists from constant UTF-8 tables and answers keyword requests. A
 * request goes to hledej(), which lower-cases it, walks klicovaSlova() in order and passes the
 * number of the first match to textTematu(). That number is a position in kTemata, and so is a row
 * of temata(), so the table and the keyword numbers must change together. Nothing is remembered
 * between calls: the one static list is filled on first use and stays constant.
 */
#include "Pruvodce.h"

namespace Pruvodce {

namespace {

// One help topic, known everywhere by its place in kTemata. Inserting or moving an entry shifts
// the ones after it, so kPocetTemat, kTemaManual and the numbers in klicovaSlova() have to follow.
// Too many entries fail to compile, but too few compile and leave empty topics at the end.
struct Tema
{
    const char* nazev;   // as the list shows it
    const char* titulek; // the first line of its text
    const char* telo;    // nullptr: the keyword list
};

// clang-format off
const Tema kTemata[kPocetTemat] = {
    {"Jak zobrazit podrobnou nápovědu.", "Podrobná nápověda",
     "Pro podrobnější nápovědu stačí kliknout na požadovanou funkci nebo zadat klíčové slovo a stisknout tlačítko "
     "Vyhledat. Pokud se budete chtít kdykoliv vrátit do této obrazovky, napište slovo Zpět."},
    {"Klíčová slova nápovědy", "Klíčová slova nápovědy", nullptr},
    {"Ovládání programu", "Ovládání programu",
     "Na úvodní straně klikněte na název modulu, se kterým chcete pracovat. Panely na levé straně stránky modulu "
     "slouží k práci se záznamy, ke statistikám, k tiskovým sestavám a k přechodu do jiného modulu. Klávesové "
     "zkratky jsou popsány v manuálu každého modulu."},
    {"Modul Automobil", "Automobil",
     "Modul, jehož pomocí můžete sledovat náklady na provoz libovolného rodinného automobilu. Máte možnost evidovat "
     "počet ujetých km, počet natankovaných litrů, cenu za tankování, ostatní výdaje a mnoho dalšího."},
    {"Modul Energie", "Energie",
     "Modul, jehož pomocí můžete sledovat spotřebu energií. Máte možnost evidovat stavy elektroměrů, plynoměrů, "
     "vodoměrů a dalších měřících zařízení v domácnosti."},
    {"Modul Peněženka", "Peněženka",
     "Modul, jehož pomocí můžete sledovat pohyb financí v rodinné peněžence. Máte možnost evidovat datum, druh a "
     "částku finanční operace."},
    {"Modul Rodina", "Rodina",
     "Modul, jehož pomocí můžete definovat všechny členy domácnosti. Máte možnost evidovat jméno, datum svátku a "
     "datum narození jednotlivých členů. Modul také sleduje, kdo z rodiny má v aktuální měsíc narozeniny."},
    {"Modul Účty", "Účty",
     "Modul, jehož pomocí můžete sledovat pohyb financí na všech rodinných účtech. Máte možnost evidovat datum, druh "
     "a částku finanční operace."},
    {"Modul Záruky", "Záruky",
     "Modul, jehož pomocí můžete evidovat domácí spotřebiče a jejich záruční opravy. Máte možnost evidovat datum "
     "zakoupení, pořizovací cenu, datum a cenu záruční opravy, do kdy je na přístroj poskytována záruka a mnoho "
     "dalších věcí."},
    {"Pohyb v databázi", "Pohyb v databázi",
     "Mezi záznamy se pohybujete tlačítky panelu Nástroje, klávesami F5 (první záznam), F6 (předchozí záznam), "
     "F7 (následující záznam) a F8 (poslední záznam) nebo z nabídky, kterou otevřete pravým tlačítkem myši nad "
     "tabulkou."},
    {"Nový záznam do databáze", "Nový záznam",
     "Nový záznam přidáte tlačítkem Nový záznam v panelu Nástroje, klávesou Insert, z nabídky pravého tlačítka myši "
     "nebo dvojklikem do prázdné tabulky. Vyplňte povinné údaje a stiskněte tlačítko Přidat."},
    {"Editace záznamu v databázi", "Editace záznamu",
     "Záznam upravíte tlačítkem Editovat záznam v panelu Nástroje, klávesami Ctrl+Insert, z nabídky pravého "
     "tlačítka myši nebo dvojklikem na záznam. Změny uložíte tlačítkem Editovat."},
    {"Odstranění záznamu z databáze", "Odstranění záznamu",
     "Záznam odstraníte tlačítkem Odstranit záznam v panelu Nástroje, klávesami Ctrl+Delete nebo z nabídky pravého "
     "tlačítka myši. Odstranění potvrdíte tlačítkem Odstranit. Propojený finanční záznam v jiném modulu odstraníte "
     "zároveň, když zaškrtnete příslušný modul."},
    {"Řazení databáze", "Řazení databáze",
     "Záznamy seřadíte tlačítky panelu Řazení a výběry nebo z nabídky pravého tlačítka myši. Použité řazení je "
     "uvedeno vedle nápisu Řazení."},
    {"Výběr záznamu v databázi", "Výběr záznamu",
     "Výběr záznamů zahájíte tlačítkem Provést výběr. Zaškrtněte položky, podle kterých chcete vybírat, zadejte "
     "hodnoty, zvolte větší, menší nebo rovno a stiskněte tlačítko Vybrat. Použitý výběr je uveden vedle nápisu "
     "Použitý výběr."},
    {"Statistické informace", "Statistické informace",
     "Některé moduly mají možost zobrazení statistických informací. tyto informace zobrazíte vybránímpříslušné "
     "nabídky z panelu Statistika."},
    {"Tiskové sestavy", "Tiskové sestavy",
     "Tiskové sestavy otevřete v panelu Tisk tlačítkem Tisk nebo Náhled, případně z nabídky pravého tlačítka myši. "
     "V náhledu si sestavu prohlédnete a můžete ji vytisknout."},
    {"Záloha databází", "Záloha databází",
     "Zadejte název do pole Název archivu a stiskněte tlačítko Zálohovat. Potom vyberte, kam se má soubor archivu "
     "uložit, a uložte jej."},
    {"Obnovení databází", "Obnovení databází",
     "Vyhledejte složku (nebo jednotku), ve které je archiv uložen, vyberte soubor archivu a stiskněte tlačítko "
     "Obnovit."},
    {"Výběr pomocníka", "Výběr pomocníka",
     "V seznamu jsou všichni dostupní pomocníci. Kliknutím na pomocníka si jej prohlédnete, tlačítkem Vybrat jej "
     "zvolíte."},
    {"Manuál", "Manuál",
     "Pomocí tohoto příkazu spustíte Elektronický manuál modulu, ve kterém se právě nacházíte. Naleznete zde popis "
     "obsluhy programu a odpovědi na některé dotazy ohledně práce s programem."},
    {"Zobrazení nápovědy", "Zobrazení nápovědy",
     "Pokud budete kdykoliv během práce s programem potřebovat nápovědu, stačí stisknout klávesu F1."},
};

// The keyword list names these two to a line.
const char* const kSlovaVSeznamu[] = {
    "Automobil", "Energie", "Peněženka", "Rodina", "Účty", "Záruky", "Pohyb", "Nový", "Editace", "Odstranit",
    "Řazení", "Výběr", "Statistika", "Tisk", "Záloha", "Obnovit", "Manuál", "Pomocník", "Pomoc", "Ovládání", "Zpět",
};

// The array takes its size from its contents, so a tip can be added or removed here without a
// change in tipy().
const char* const kTipy[] = {
    "Je možné vést evidenci neomezeného počtu účtů a automobilů.",
    "Moduly účty, peněženka, automobil a rodina jsou navzájem propojeny.",
    "Máte možnost zobrazení měsíčních a ročních statistik ve všech modulech.",
    "Modul rodina Vás upozorní, když bude mít některá zadaná osoba narozeniny.",
    "V modulu automobil můžete sledovat průměrnou spotřebu jednotlivých automobilů.",
    "Modul energie dokáže zobrazit měsíční spotřebu jednotlivých energií.",
    "Moduly účty a peněženka zobrazují celkové měsíční příjmy a výdaje.",
};
// clang-format on

constexpr int kTemaManual = 20;
// Separates lines in topic texts and in the keyword list. PruvodceBublina::nastavPopis() turns it
// into a line feed for display.
const QChar kRadek = QLatin1Char('\r');

QString seznamKlicovychSlov()
{
    QString text;
    const int n = int(std::size(kSlovaVSeznamu));
    // Steps by two, with a tab inside a pair and a line break before every pair but the first. The
    // 21 words make 11 lines, and the last, "Zpět", stands alone; the i + 1 < n test keeps that
    // odd word from reading past the array.
    for (int i = 0; i < n; i += 2) {
        if (i > 0)
            text += kRadek;
        text += QString::fromUtf8(kSlovaVSeznamu[i]);
        if (i + 1 < n)
            text += QLatin1Char('\t') + QString::fromUtf8(kSlovaVSeznamu[i + 1]);
    }
    return text;
}

} // namespace

// Entry n is topic n, so the row clicked in this list can go straight to textTematu().
QStringList temata()
{
    QStringList seznam;
    for (const Tema& t : kTemata)
        seznam << QString::fromUtf8(t.nazev);
    return seznam;
}

// Keeps the order and length of temata(), so rows still equal topic indexes; only the spelling
// differs. Compare entries by row, not by text, as the two lists don't match letter for letter.
QStringList temataPoHledani()
{
    QStringList seznam;
    for (int i = 0; i < kPocetTemat; ++i) {
        QString nazev = QString::fromUtf8(kTemata[i].nazev);
        // Only the first topic ends with a full stop: "Jak zobrazit podrobnou nápovědu." loses it
        // here and gets a blank in its place below.
        if (nazev.endsWith(QLatin1Char('.')))
            nazev.chop(1);
        // The list after a search has always spelled the manual entry this way.
        if (i == kTemaManual)
            nazev = QStringLiteral("Manuá");
        seznam << nazev + QLatin1Char(' ');
    }
    return seznam;
}

// These are topics 0 and 1 in that order, so a row number still works as a topic index in the
// short list. Putting another topic here would break that. Unlike in temataPoHledani(), the full
// stop stays before the blank.
QStringList temataNalezena()
{
    return {QStringLiteral("Jak zobrazit podrobnou nápovědu. "), QStringLiteral("Klíčová slova nápovědy. ")};
}

QString textTematu(int index)
{
    if (index < 0 || index >= kPocetTemat)
        return {};
    const Tema& t = kTemata[index];
    // A null body marks the keyword list, which is put together at each call from kSlovaVSeznamu.
    // For index 3 the result is "Automobil", two carriage returns and the body.
    const QString telo = t.telo ? QString::fromUtf8(t.telo) : seznamKlicovychSlov();
    return QString::fromUtf8(t.titulek) + kRadek + kRadek + telo;
}

QStringList tipy()
{
    QStringList seznam;
    for (const char* t : kTipy)
        seznam << QString::fromUtf8(t);
    return seznam;
}

QString maleCeske(const QString& text)
{
    // Unicode lower case: Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž become á č ď é ě í ň ó ř š ť ú ů ý ž.
    return text.toLower();
}

// Each number is an index into kTemata, or -1 for going back to the start. Topics 0 and 1 have no
// keyword. The words must be in lower case, since they are compared with a lower-cased request,
// and a word that contains another must stand before it: with "pomoc" first, "pomocník" would open
// topic 21 instead of 19.
const QList<KlicoveSlovo>& klicovaSlova()
{
    // "výběr" before "pomocník" and "pomocník" before "pomoc": the first hit wins.
    static const QList<KlicoveSlovo> slova{
        {"ovládání", 2},  {"automobil", 3},   {"energie", 4}, {"peněženka", 5}, {"rodina", 6},     {"účty", 7},
        {"záruky", 8},    {"pohyb", 9},       {"nový", 10},   {"editace", 11},  {"odstranit", 12}, {"řazení", 13},
        {"výběr", 14},    {"statistika", 15}, {"tisk", 16},   {"záloha", 17},   {"obnovit", 18},   {"manuál", 20},
        {"pomocník", 19}, {"pomoc", 21},      {"zpět", -1},
    };
    return slova;
}

// Finds a keyword anywhere in the request, even inside a longer word: "Tiskové sestavy" and
// "stisknout" both contain "tisk" and give topic 16. Accents count, so "zaloha" doesn't find
// "záloha". The order of the table decides, not the order in the request: "zpět na manuál" gives
// the manual, because "zpět" is tested last.
Vysledek hledej(const QString& pozadavek)
{
    const QString male = maleCeske(pozadavek);
    Vysledek v;
    for (const KlicoveSlovo& k : klicovaSlova()) {
        if (!male.contains(QString::fromUtf8(k.slovo)))
            continue;
        // Going back restores the opening description and the full list. v.tema keeps its -1, so
        // callers must look at druh before using it as an index.
        if (k.tema < 0) {
            v.druh = Vysledek::Druh::Zpet;
            v.popis = kPopis;
            v.seznam = temataPoHledani();
        } else {
            v.druh = Vysledek::Druh::Tema;
            v.tema = k.tema;
            v.popis = textTematu(k.tema);
            v.seznam = temataNalezena();
        }
        // Going back counts as found too and plays the same group as a topic.
        v.skupina = 6;
        return v;
    }
    v.popis = kNenalezeno;
    v.seznam = temataPoHledani();
    // Here druh and tema keep their defaults. The request isn't trimmed, so one made of blanks
    // isn't empty and gets 5, not 7.
    v.skupina = pozadavek.isEmpty() ? 7 : 5;
    return v;
}

} // namespace Pruvodce
