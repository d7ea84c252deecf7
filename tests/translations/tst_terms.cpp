// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One of the game's terms: wherever the English says it, the language says
// it with its one word for it.
struct Term {
    const char *english;
    const char *word;
};

// How each language addresses the player and names the game's terms, in
// the window, the About window, --help, the menu entry and the metainfo
// alike. All are patterns, matched case-blind unless they say (?-i); the
// other address is the form the language does not use.
struct LanguageTerms {
    const char *language;
    const char *address;
    const char *otherAddress;
    QList<Term> terms;
};

// The creatures' plurals as the texts write them, English first: the
// results, the About lines and the metainfo.
QList<Term> plurals(const char *grunos, const char *dovos, const char *pelas, const char *vorlas,
                    const char *tuppets)
{
    return {{"\\bGrunos\\b", grunos},
            {"\\bDovos\\b", dovos},
            {"\\bPelas\\b", pelas},
            {"\\bVorlas\\b", vorlas},
            {"\\bTuppets\\b", tuppets}};
}

// The game's name, "The Quorvels Slot Machine", stays a name.
constexpr const char *SlotMachine = "(?<!Quorvels )\\bslot machine";
constexpr const char *PayTable = "\\bpay table\\b";
// The About window, its title and the icon that opens it.
constexpr const char *About = "\\bAbout\\b";
constexpr const char *Reel = "\\breels?\\b";
constexpr const char *Creature = "\\bcreatures?\\b";
constexpr const char *Jackpot = "\\bjackpot\\b";
constexpr const char *CreditBet = "\\bcredit bet\\b";

const QList<LanguageTerms> Languages{
    {"de", "\\b(du|dich|dir|dein\\w*)\\b", "(?-i)\\b(Sie|Ihnen|Ihr\\w*)\\b",
     QList<Term>{{SlotMachine, "\\bSpielautomat"},
                 {PayTable, "\\bGewinntabelle\\b"},
                 {About, "\\bÜber\\b"},
                 {Reel, "\\bWalze"},
                 {Creature, "\\bKreatur"},
                 {Jackpot, "\\bJackpot"},
                 {CreditBet, "\\bje gesetzten Credit\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"es", "\\b(tú|tu|te|ti|tienes|has)\\b", "\\b(usted|ustedes|apueste|tire|alinee|gire|pulse)\\b",
     QList<Term>{{SlotMachine, "\\btragaperras\\b"},
                 {PayTable, "\\btabla de premios\\b"},
                 {About, "\\bAcerca de\\b"},
                 {Reel, "\\brodillo"},
                 {Creature, "\\bcriatura"},
                 {Jackpot, "\\bbote\\b"},
                 {CreditBet, "\\bcrédito apostado\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"fr", "\\b(vous|votre|vos)\\b", "\\b(tu|te|toi|ton|ta|tes)\\b|\\bt['’]",
     QList<Term>{{SlotMachine, "\\bmachine à sous\\b"},
                 // "la table des gains", "une table de gains"
                 {PayTable, "\\btable des? gains\\b"},
                 {About, "\\bÀ propos\\b"},
                 {Reel, "\\brouleau"},
                 {Creature, "\\bcréature"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcrédit misé\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"it", "\\b(hai|tu|ti|tuo|tua|tuoi)\\b", "(?-i)\\b(Lei|Sua|Suo|Suoi)\\b",
     QList<Term>{{SlotMachine, "\\bslot machine\\b"},
                 {PayTable, "\\btabella delle vincite\\b"},
                 {About, "\\bInformazioni\\b"},
                 {Reel, "\\brull[oi]\\b"},
                 {Creature, "\\bcreatur[ae]\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcredito puntato\\b"}}
         // Italian leaves a name as it is in the plural.
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"nl", "\\b(je|jij|jou|jouw)\\b", "\\b(u|uw)\\b",
     QList<Term>{{SlotMachine, "\\bgokkast\\b"},
                 {PayTable, "\\buitbetalingstabel\\b"},
                 {About, "\\bOver\\b"},
                 {Reel, "\\brol(len)?\\b"},
                 {Creature, "\\bwezens?\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bingezette credit\\b"}}
         // A name ending in a vowel takes an apostrophe in the plural.
         + plurals("\\bGruno’s\\b", "\\bDovo’s\\b", "\\bPela’s\\b", "\\bVorla’s\\b", "\\bTuppets\\b")},
    {"pl", "\\b(masz|ty|cię|ci|twój|twoj\\w*)\\b", "\\b(pan|pani|państwo)\\b",
     QList<Term>{{SlotMachine, "\\bautomat do gier\\b"},
                 {PayTable, "\\btabel\\w* wygranych\\b"},
                 {About, "\\bO programie\\b"},
                 {Reel, "\\bbęb(en|n\\w*)\\b"},
                 {Creature, "\\bstwor"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bpostawiony kredyt\\b"}}
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPel", "\\bVorl", "\\bTuppet")},
    {"pt_BR", "\\b(você|seu|sua)\\b", "\\b(tu|te|teu|tua|ti|contigo)\\b",
     QList<Term>{{SlotMachine, "\\bcaça-níqueis\\b"},
                 {PayTable, "\\btabela de prêmios\\b"},
                 {About, "\\bSobre\\b"},
                 {Reel, "\\brolos?\\b"},
                 {Creature, "\\bcriatura"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcrédito apostado\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"ru", "\\b(вы|вас|вам|ваш\\w*)\\b", "\\b(ты|тебя|тебе|тобой|твой|твоя|твоё|твои)\\b",
     QList<Term>{{SlotMachine, "\\bигровой автомат"},
                 {PayTable, "\\bтаблиц\\w* выплат\\b"},
                 {About, "\\bО программе\\b"},
                 {Reel, "\\bбарабан"},
                 {Creature, "\\bсуществ"},
                 {Jackpot, "\\bджекпот"},
                 {CreditBet, "\\bкредит ставки\\b"}}
         // Russian writes the names in its own letters, and declines them.
         + plurals("\\bГруно\\b", "\\bДово\\b", "\\bПел", "\\bВорл", "\\bТуппет")},
    // Masculine singular address, as Arabic games use it; a credit is نقطة, and the caption under an amount is بالنقاط, which fits any number.
    {"ar", "\\b(رصيدك|رهانك|ضع|اسحب|راهن|أدِر|تضغط|خسرت|لخيبتك)\\b",
     "\\b(أنتم|لكم|لديكم|رصيدكم|رهانكم|خسرتم|ضعوا|اسحبوا|راهنوا|أديروا|تضغطون|\\w+كم)\\b",
     QList<Term>{{SlotMachine, "آلة (ال)?حظ\\b"},
                 // "جدول الجوائز", and "جدول جوائز ثابت" where Arabic needs the indefinite
                 {PayTable, "\\bجدول (ال)?جوائز\\b"},
                 {About, "\\bحول\\b"},
                 {Reel, "\\b(ال)?بكر(ة|ات)\\b"},
                 {Creature, "\\b(ال)?مخلوق(ات)?\\b"},
                 {Jackpot, "الجائزة الكبرى\\b"},
                 {CreditBet, "\\bنقطة رهان\\b"}}
         // A name stays as it is: "ثلاثية غرونو", "زوج غرونو".
         + plurals("\\bغرونو\\b", "\\bدوفو\\b", "\\bبيلا\\b", "\\bفورلا\\b", "\\bتوبيت\\b")},
    {"bg", "\\b(вие|вас|ви|ваш\\w*)\\b",
     "\\b(ти|теб|тебе|твой|твоя|твоят|твое|твоето|твои|твоите)\\b",
     QList<Term>{{SlotMachine, "\\bротативк"},
                 {PayTable, "\\bтаблица\\w* на печалбите\\b"},
                 {About, "\\bОтносно\\b"},
                 {Reel, "\\bбарабан"},
                 {Creature, "\\bсъществ"},
                 {Jackpot, "\\bджакпот"},
                 {CreditBet, "\\bзаложен кредит\\b"}}
         // "вие" and "ротативка"; the names in Bulgarian letters, with the count form after a number.
         + plurals("\\bГруно\\b", "\\bДово\\b", "\\bПели\\b", "\\bВорли\\b", "\\bТупета\\b")},
    {"ca", "\\b(tu|et|teu|teva|teus|teves|has|prems|estires|comences)\\b", "\\b(vós|vostè|vostès|vosaltres|vostr[ea]s?|us)\\b",
     QList<Term>{{SlotMachine, "\\bmàquina escurabutxaques\\b"},
                 {PayTable, "\\btaula de premis\\b"},
                 {About, "\\bQuant a\\b"},
                 {Reel, "\\brodets?\\b"},
                 {Creature, "\\bcriatur"},
                 {Jackpot, "\\bpot\\b"},
                 {CreditBet, "\\bcrèdit apostat\\b"}}
         // Catalan games say tu; the jackpot is "el pot", and a name in -a makes its plural in -es.
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPeles\\b", "\\bVorles\\b", "\\bTuppets\\b")},
    {"cs", "\\b(ty|tě|tebe|ti|tobě|tvůj|tvoj\\w*|tvé|máš|vsaď|zatáhni|roztoč|srovnej|stiskneš)\\b",
     "\\b(vy|vás|vám|vámi|váš|vaš\\w*|máte|vsaďte|zatáhněte|roztočte|srovnejte|stisknete)\\b",
     QList<Term>{{SlotMachine, "\\bhrac\\w* automat"},
                 {PayTable, "\\btabul\\w* výher\\b"},
                 {About, "\\bO hře\\b"},
                 {Reel, "\\bvál(ec|c\\w*)\\b"},
                 {Creature, "\\bpříšer"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bvsazený kredit\\b"}}
         // The player is "ty", as Czech games say; the creatures are animate (Grunové, Tuppeti), Pela and Vorla feminine.
         + plurals("\\bGrunové\\b", "\\bDovové\\b", "\\bPely\\b", "\\bVorly\\b", "\\bTuppeti\\b")},
    {"da", "\\b(du|dig|din|dit|dine)\\b", "(?-i)\\b(De|Dem|Deres|I|jer|jeres)\\b",
     QList<Term>{{SlotMachine, "\\bspilleautomat"},
                 {PayTable, "\\bgevinsttabel"},
                 {About, "(?-i)\\bOm\\b"},
                 {Reel, "\\bhjul"},
                 {Creature, "\\bvæsen"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bsatset kredit\\b"}}
         // Danish games say du (the other address is the polite De and the plural I); a made-up name stays as it is after a number: "tre Gruno".
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"el", "\\b(σας|εσείς|χάσατε|ποντάρετε|τραβήξτε|πατήσετε)\\b",
     "\\b(σου|εσύ|έχεις|χάνεις|έχασες|πόνταρε|τράβα|τράβηξε|πάτα|πάτησε)\\b",
     QList<Term>{{SlotMachine, "\\bκουλοχέρη"},
                 // Capitals drop the accent (ΠΙΝΑΚΑΣ ΚΕΡΔΩΝ, ΤΖΑΚΠΟΤ); it moves in κυλίνδρους.
                 {PayTable, "\\bπ[ίι]νακα\\w* κερδ[ώω]ν\\b"},
                 {About, "\\bΣχετικά\\b"},
                 {Reel, "\\bκ[ύυ]λ[ίι]νδρ"},
                 {Creature, "\\bπλάσμα"},
                 {Jackpot, "\\bτζ[άα]κποτ"},
                 {CreditBet, "\\bπονταρισμένη πίστωση\\b"}}
         // "εσείς", as Greek software says; the names in Greek letters, the same in the plural.
         + plurals("\\bΓκρούνο\\b", "\\bΝτόβο\\b", "\\bΠέλα\\b", "\\bΒόρλα\\b", "\\bΤάπετ\\b")},
    {"fi", "\\b(sinä|sinulla|sinun|sinua|sinulle|saldosi|hävisit|voitit|painat|vedä|pyöräytä|kokoa|aloitat)\\b",
     "\\b(te|teillä|teidän|teitä|teille|saldonne|hävisitte|voititte|painatte|vetäkää|panostakaa|pyöräyttäkää|kootkaa|aloitatte)\\b",
     QList<Term>{{SlotMachine, "\\bkolikkopel"},
                 {PayTable, "\\bvoittotaulu"},
                 {About, "\\bTietoja\\b"},
                 {Reel, "\\brull"},
                 {Creature, "\\botu(s|ks)"},
                 {Jackpot, "\\bjättipot"},
                 {CreditBet, "\\bpanostettua krediittiä\\b"}}
         // The player is "sinä", as Finnish games say; after a number the partitive: kolme Grunoa, 3 krediittiä.
         + plurals("\\bGrunoa\\b", "\\bDovoa\\b", "\\bPelaa\\b", "\\bVorlaa\\b", "\\bTuppetia\\b")},
    // Singular address in forms written alike for either gender (לך, שלך, הפסדת); Hebrew prefixes join their words, so no pattern starts with \b.
    {"he", "\\b(לך|שלך|הפסדת)\\b", "\\b(אתם|אתן|לכם|לכן|שלכם|שלכן|הפסדתם|אכלתם|זכיתם|הימרו|לחצו|סובבו|משכו)\\b",
     QList<Term>{{SlotMachine, "מכונ(ת|ות) (ה)?מזל\\b"},
                 {PayTable, "טבלת (ה)?זכיות\\b"},
                 {About, "אודות\\b"},
                 {Reel, "גליל(ים|י)?\\b"},
                 {Creature, "יצור(ים|י)?\\b"},
                 {Jackpot, "ג׳קפוט\\b"},
                 {CreditBet, "קרדיט בהימור\\b"}}
         // A name stays as it is: "שלישיית גרונו", "זוג גרונו".
         + plurals("\\bגרונו\\b", "\\bדובו\\b", "\\bפלה\\b", "\\bוורלה\\b", "\\bטאפט\\b")},
    // आप, as Hindi games and software address the player; words are bounded by letters and marks, as \w may leave out Devanagari's vowel signs.
    {"hi", "(?<![\\p{L}\\p{M}])(आप|आपके|आपका|आपकी)(?![\\p{L}\\p{M}])",
     "(?<![\\p{L}\\p{M}])(तुम|तुम्हें|तुम्हारा|तुम्हारे|तुम्हारी|तू|तुझे|तेरा|तेरे|तेरी)(?![\\p{L}\\p{M}])",
     QList<Term>{{SlotMachine, "(?<![\\p{L}\\p{M}])स्लॉट मशीन(?![\\p{L}\\p{M}])"},
                 {PayTable, "(?<![\\p{L}\\p{M}])इनाम तालिका(?![\\p{L}\\p{M}])"},
                 {About, "(?<![\\p{L}\\p{M}])परिचय(?![\\p{L}\\p{M}])"},
                 // "रील", "रीलें", "रीलों"
                 {Reel, "(?<![\\p{L}\\p{M}])रील(ें|ों)?(?![\\p{L}\\p{M}])"},
                 {Creature, "(?<![\\p{L}\\p{M}])जीव(ों)?(?![\\p{L}\\p{M}])"},
                 {Jackpot, "(?<![\\p{L}\\p{M}])जैकपॉट(?![\\p{L}\\p{M}])"},
                 {CreditBet, "(?<![\\p{L}\\p{M}])दांव के हर क्रेडिट(?![\\p{L}\\p{M}])"}}
         // A name stays as it is: "तीन ग्रूनो", "दो ग्रूनो".
         + plurals("(?<![\\p{L}\\p{M}])ग्रूनो(?![\\p{L}\\p{M}])", "(?<![\\p{L}\\p{M}])डोवो(?![\\p{L}\\p{M}])",
                   "(?<![\\p{L}\\p{M}])पेला(?![\\p{L}\\p{M}])", "(?<![\\p{L}\\p{M}])वोर्ला(?![\\p{L}\\p{M}])",
                   "(?<![\\p{L}\\p{M}])टपेट(?![\\p{L}\\p{M}])")},
    {"hu", "\\b(te|téged|neked|egyenleged|vesztettél|megnyomod|tegyél|húzd|állíts|pörgesd|tehetsz|kezdesz)\\b",
     "\\b(ön|önt|önnek|öné|önök|önöknek|tegyen|húzza|állítson|pörgesse|nyomja meg)\\b",
     QList<Term>{{SlotMachine, "\\bnyerőgép"},
                 {PayTable, "\\bnyereménytábl[aá]"},
                 {About, "\\bnévjegy"},
                 {Reel, "\\btárcs[aá]"},
                 {Creature, "\\blén{1,2}y"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bfeltett kredit"}}
         // The player is "te", as Hungarian games say; after a number a noun stays singular: három Gruno.
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    // "kamu" (and "-mu"), the friendly register of Indonesian games; "Anda" belongs to forms and office software.
    {"id", "\\b(kamu|kreditmu)\\b", "\\b(anda|engkau|kau|dikau)\\b",
     QList<Term>{{SlotMachine, "\\bmesin slot\\b"},
                 {PayTable, "\\btabel hadiah\\b"},
                 {About, "\\bTentang\\b"},
                 {Reel, "\\bgulungan\\b"},
                 {Creature, "\\bmakhluk\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bkredit taruhan\\b"}}
         // Indonesian leaves a noun as it is after a number: "Tiga Gruno", "Dua Gruno".
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    // Japanese: the polite です/ます of game UIs, never a plain ending or お前; a credit is counted in 枚, as on a pachislot.
    {"ja", "(です|でし|ます|まし|ませ|ください)", "(だ|である|だろう|だよ|(?<!まし|でし)た|ない|る)[。！？]|お前|おまえ",
     QList<Term>{{SlotMachine, "スロットマシン"},
                 {PayTable, "配当表"},
                 {About, "について"},
                 {Reel, "リール"},
                 {Creature, "クリーチャー"},
                 {Jackpot, "大当たり"},
                 {CreditBet, "1枚ベットあたり"}}
         + plurals("グルーノ", "ドーヴォ", "ペラ", "ヴォーラ", "タペット")},
    // Korean: the polite 합니다/하세요 of game UIs, never a plain 한다/해라 ending or 너; creatures are counted with 마리.
    {"ko", "(니다|세요|십시오|습니까)", "(?<!니)다[.!?]|(?<!\\p{Hangul})(너|너는|너를|너의|네가|니가)(?!\\p{Hangul})|(해라|해봐|하자)[.!?]",
     QList<Term>{{SlotMachine, "슬롯머신"},
                 {PayTable, "배당표"},
                 {About, "정보"},
                 {Reel, "릴(?!리스)"},
                 {Creature, "크리처"},
                 {Jackpot, "잭팟"},
                 {CreditBet, "베팅 1크레딧당"}}
         + plurals("그루노", "도보", "페라", "보를라", "터펫")},
    {"nb", "\\b(du|deg|din|ditt|dine)\\b", "(?-i)\\b(De|Dem|Deres|dere)\\b",
     QList<Term>{{SlotMachine, "\\bspilleautomat"},
                 {PayTable, "\\bgevinsttabell"},
                 {About, "(?-i)\\bOm\\b"},
                 {Reel, "\\bhjul"},
                 {Creature, "\\bvesen"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bsatset kreditt\\b"}}
         // Norwegian games say du (the other address is the polite De and the plural dere); a made-up name stays as it is after a number: "tre Gruno".
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"pt", "\\b(tu|te|ti|teu|tua|teus|tuas|contigo|perdeste|premes|puxas|começas)\\b", "\\b(você|vocês|vós)\\b",
     // Portugal's games say tu, and Portugal says "uma slot machine" (Brazil: "caça-níqueis") and "prémios" with its acute.
     QList<Term>{{SlotMachine, "\\bslot machine\\b"},
                 {PayTable, "\\btabela de prémios\\b"},
                 {About, "\\bAcerca de\\b"},
                 {Reel, "\\brolos?\\b"},
                 {Creature, "\\bcriatura"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bcrédito apostado\\b"}}
         + plurals("\\bGrunos\\b", "\\bDovos\\b", "\\bPelas\\b", "\\bVorlas\\b", "\\bTuppets\\b")},
    {"ro", "\\b(tu|te|ți|tău|ta|tale|ai|apeși|ești)\\b",
     "\\b(dumneavoastră|dvs|vă|voastră|vostru|aveți|apăsați|mizați|trageți|rotiți)\\b",
     QList<Term>{{SlotMachine, "\\bpăcănele\\b"},
                 {PayTable, "\\btabel\\w* de câștiguri\\b"},
                 {About, "\\bDespre\\b"},
                 {Reel, "\\brol(a|ă|e|ele|elor|ei)\\b"},
                 {Creature, "\\bcreatur"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bcredit mizat\\b"}}
         // "tu", as Romanian games say; a name takes the plural a Romanian word would (Pele, Tuppeți).
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPele\\b", "\\bVorle\\b", "\\bTuppeți\\b")},
    {"sk", "\\b(ty|teba|ťa|tebe|ti|tvoj\\w*|máš|vsaď|potiahni|roztoč|zoraď|stlačíš)\\b",
     "\\b(vy|vás|vám|vami|váš|vaš\\w*|máte|vsaďte|potiahnite|roztočte|zoraďte|stlačíte)\\b",
     QList<Term>{{SlotMachine, "\\bhrac\\w* automat"},
                 {PayTable, "\\btabuľ\\w* výhier\\b"},
                 {About, "\\bO hre\\b"},
                 {Reel, "\\bval(ec|c\\w*)\\b"},
                 {Creature, "\\bpríšer"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\bvsadený kredit\\b"}}
         // The player is "ty", as Slovak games say; the creatures are animate (traja Grunovia, Tuppeti), Pela and Vorla feminine.
         + plurals("\\bGrunovia\\b", "\\bDovovia\\b", "\\bPely\\b", "\\bVorly\\b", "\\bTuppeti\\b")},
    {"sv", "\\b(du|dig|din|ditt|dina)\\b", "\\b(ni|er|ert|era|eder)\\b",
     QList<Term>{{SlotMachine, "\\bspelautomat"},
                 {PayTable, "\\bvinsttabell"},
                 {About, "(?-i)\\bOm\\b"},
                 {Reel, "\\bhjul"},
                 {Creature, "\\bvarelse"},
                 {Jackpot, "\\bjackpott"},
                 {CreditBet, "\\bsatsad kredit\\b"}}
         // Swedish games say du and Swedish spells "jackpott"; a made-up name stays as it is after a number: "tre Gruno".
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"tr", "\\b(sen|seni|sana|senin|bakiyen|kredin|kaybettin|bastığında|başlarsın)\\b",
     "\\b(siz|sizi|size|sizin|yatırın|çekin|getirin|döndürün)\\b|\\w(ınız|iniz|unuz|ünüz)\\b",
     QList<Term>{{SlotMachine, "\\bslot makine"},
                 {PayTable, "\\bödeme tablo"},
                 {About, "\\bHakkında\\b"},
                 {Reel, "\\bmakara"},
                 // k softens to ğ before a vowel: yaratık, yaratığı.
                 {Creature, "\\byaratı[kğ]"},
                 {Jackpot, "\\bjackpot"},
                 {CreditBet, "\\byatırılan kredi başına\\b"}}
         // "sen", as Turkish games say; a name stays as it is after a number, a suffix after an apostrophe.
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    {"uk", "\\b(ви|вас|вам|ваш\\w*)\\b",
     "\\b(ти|тебе|тобі|тобою|твій|твоя|твоє|твої|твого|твоїх)\\b",
     QList<Term>{{SlotMachine, "\\bігровий автомат"},
                 {PayTable, "\\bтаблиц\\w* виплат\\b"},
                 {About, "\\bПро програму\\b"},
                 {Reel, "\\bбарабан"},
                 {Creature, "\\bістот"},
                 {Jackpot, "\\bджекпот"},
                 {CreditBet, "\\bкредит ставки\\b"}}
         // "ви", as Ukrainian software says; the names in Ukrainian letters, declined.
         + plurals("\\bГруно\\b", "\\bДово\\b", "\\bПел", "\\bВорл", "\\bТуппет")},
    // "bạn", as Vietnamese games address the player; a credit is "xu", the game coin, and the slot machine the everyday "máy xèng".
    {"vi", "\\bbạn\\b", "\\b(mày|cậu|ngươi|quý khách|quý vị|anh|chị)\\b",
     QList<Term>{{SlotMachine, "\\bmáy xèng\\b"},
                 {PayTable, "\\bbảng trả thưởng\\b"},
                 {About, "\\bGiới thiệu\\b"},
                 {Reel, "\\bcuộn\\b"},
                 {Creature, "\\bsinh vật\\b"},
                 {Jackpot, "\\bjackpot\\b"},
                 {CreditBet, "\\bxu cược\\b"}}
         // Vietnamese nouns have no plural: "Ba Gruno", "Hai Gruno".
         + plurals("\\bGruno\\b", "\\bDovo\\b", "\\bPela\\b", "\\bVorla\\b", "\\bTuppet\\b")},
    // Chinese games speak to the player as 你 (never 您); the creatures' names are written by their sound.
    {"zh_CN", "你", "您",
     QList<Term>{{SlotMachine, "老虎机"},
                 {PayTable, "赔付表"},
                 {About, "关于"},
                 {Reel, "卷轴"},
                 {Creature, "生物"},
                 {Jackpot, "大奖"},
                 {CreditBet, "每下注1积分"}}
         + plurals("格鲁诺", "多沃", "佩拉", "沃尔拉", "塔佩特")},
    // Taiwan's games speak to the player as 你 (never 您); the names are zh_CN's in traditional forms; a credit is 點 (點數 as a noun).
    {"zh_TW", "你", "您",
     QList<Term>{{SlotMachine, "拉霸機"},
                 {PayTable, "賠率表"},
                 {About, "關於"},
                 {Reel, "滾輪"},
                 {Creature, "生物"},
                 {Jackpot, "大獎"},
                 {CreditBet, "每下注1點"}}
         + plurals("格魯諾", "多沃", "佩拉", "沃爾拉", "塔佩特")},
};

QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromUtf8(text), QRegularExpression::CaseInsensitiveOption
                                                           | QRegularExpression::UseUnicodePropertiesOption);
}

// A text of the game in English and in the language, and where it stands.
struct Translated {
    QString where;
    QString english;
    QString translation;
};

// The program's texts, each plural form as a text of its own.
QList<Translated> programTexts(const QString &language)
{
    QList<Translated> texts;
    QFile file(QStringLiteral(QUORVELS_SOURCE_DIR "/translations/quorvels_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader ts(&file);
    QString source;
    bool plural = false;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("message"))
            plural = ts.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
        else if (ts.name() == QLatin1String("source"))
            source = ts.readElementText();
        else if (ts.name() == (plural ? QLatin1String("numerusform") : QLatin1String("translation")))
            texts << Translated{file.fileName(), source, ts.readElementText()};
    }
    return texts;
}

// A quoted line of a catalogue, as the text it stands for.
QString unquoted(QStringView line)
{
    QString text;
    line = line.mid(line.indexOf(u'"') + 1);
    line.chop(1);
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == u'\\' && at + 1 < line.size()) {
            ++at;
            text += line[at] == u'n' ? QChar(u'\n') : line[at];
        } else {
            text += line[at];
        }
    }
    return text;
}

// The desktop entry's and the metainfo's texts, from the language's catalogue.
QList<Translated> desktopTexts(const QString &language)
{
    QList<Translated> texts;
    QFile file(QStringLiteral(QUORVELS_SOURCE_DIR "/packaging/po/%1.po").arg(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    QString *reading = nullptr;
    Translated entry{file.fileName(), {}, {}};
    const auto keep = [&] {
        if (!entry.english.isEmpty())
            texts << entry;
        entry.english.clear();
        entry.translation.clear();
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("msgid "))) {
            keep();
            reading = &entry.english;
        } else if (line.startsWith(QLatin1String("msgstr "))) {
            reading = &entry.translation;
        } else if (!line.startsWith(u'"')) {
            reading = nullptr;
            continue;
        }
        if (reading)
            *reading += unquoted(line);
    }
    keep();
    return texts;
}

} // namespace

class TermsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsTerms();
    void eachLanguageSaysEachTermOneWay_data();
    void eachLanguageSaysEachTermOneWay();
};

// A new language is held to its terms as soon as its translation comes in.
void TermsTest::everyLanguageHasItsTerms()
{
    const QStringList files = QDir(QStringLiteral(QUORVELS_SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("quorvels_*.ts")}, QDir::Files);
    QVERIFY(files.size() > 1);
    for (const QString &file : files) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        if (language == QLatin1String("en"))
            continue;
        bool listed = false;
        for (const LanguageTerms &terms : Languages)
            listed = listed || language == QLatin1String(terms.language);
        QVERIFY2(listed, qPrintable(language + QStringLiteral(" has no terms here")));
    }
}

void TermsTest::eachLanguageSaysEachTermOneWay_data()
{
    QTest::addColumn<int>("row");
    for (qsizetype row = 0; row < Languages.size(); ++row)
        QTest::newRow(Languages[row].language) << int(row);
}

// One form of address for the player and one word for each term, across
// every text a player reads of the game: a slip is named with its text.
void TermsTest::eachLanguageSaysEachTermOneWay()
{
    QFETCH(int, row);
    const LanguageTerms &language = Languages[row];
    const QString code = QString::fromLatin1(language.language);
    const QList<Translated> texts = programTexts(code) + desktopTexts(code);
    QVERIFY2(texts.size() > 40, qPrintable(QStringLiteral("%1 texts of %2").arg(texts.size()).arg(code)));

    QStringList slips;
    bool addressed = false;
    const QRegularExpression address = pattern(language.address);
    const QRegularExpression otherAddress = pattern(language.otherAddress);
    for (const Translated &text : texts) {
        addressed = addressed || address.match(text.translation).hasMatch();
        const QRegularExpressionMatch other = otherAddress.match(text.translation);
        if (other.hasMatch())
            slips << QStringLiteral("the other address \"%1\" in \"%2\"").arg(other.captured(), text.translation);
        for (const Term &term : language.terms) {
            if (pattern(term.english).match(text.english).hasMatch()
                && !pattern(term.word).match(text.translation).hasMatch())
                slips << QStringLiteral("/%1/ for /%2/ is not in \"%3\"")
                             .arg(QString::fromUtf8(term.word), QString::fromUtf8(term.english), text.translation);
        }
    }
    QVERIFY2(addressed, qPrintable(code + QStringLiteral(" never addresses the player as /")
                                   + QString::fromUtf8(language.address) + u'/'));
    for (const QString &slip : std::as_const(slips))
        qWarning("%s", qPrintable(slip));
    QVERIFY2(slips.isEmpty(), qPrintable(QStringLiteral("%1 slips in %2").arg(slips.size()).arg(code)));
}

QTEST_GUILESS_MAIN(TermsTest)
#include "tst_terms.moc"
