<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AboutText</name>
    <message>
        <source>The Quorvels Slots by Zandor</source>
        <extracomment>The About window&apos;s credits line; Zandor is the maker&apos;s name.</extracomment>
        <translation>The Quorvels Slots karya Zandor</translation>
    </message>
    <message>
        <source>Odds-</source>
        <extracomment>The heading of the odds the machine advertises, with its dash.</extracomment>
        <translation>Peluang-</translation>
    </message>
    <message>
        <source>Triple Tuppets 1:52</source>
        <extracomment>One in 52 spins, as the machine has always advertised; keep the odds as they are.</extracomment>
        <translation>Tiga Tuppet 1:52</translation>
    </message>
    <message>
        <source>Triple Pelas 1:52</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tiga Pela 1:52</translation>
    </message>
    <message>
        <source>Triple Vorlas 1:125</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tiga Vorla 1:125</translation>
    </message>
    <message>
        <source>Triple Dovos 1:421</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tiga Dovo 1:421</translation>
    </message>
    <message>
        <source>Triple Grunos 1:3325</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tiga Gruno 1:3325</translation>
    </message>
    <message>
        <source>Two Grunos 1:75</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Dua Gruno 1:75</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <extracomment>The About window&apos;s last line.</extracomment>
        <translation>Semoga beruntung!</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About : The Quorvel Slots</source>
        <extracomment>The About window&apos;s title, as the machine has always had it.</extracomment>
        <translation>Tentang: The Quorvel Slots</translation>
    </message>
    <message>
        <source>Okay</source>
        <extracomment>The button that closes the About window: 65 px wide, 8.25 pt.</extracomment>
        <translation>Oke</translation>
    </message>
</context>
<context>
    <name>Creature</name>
    <message>
        <source>Gruno</source>
        <extracomment>A creature&apos;s name, as a screen reader says it after &quot;Reel 1: &quot;. A name: keep it as it is, in your language&apos;s letters (Russian: Груно).</extracomment>
        <translation>Gruno</translation>
    </message>
    <message>
        <source>Dovo</source>
        <extracomment>A creature&apos;s name, like Gruno&apos;s.</extracomment>
        <translation>Dovo</translation>
    </message>
    <message>
        <source>Pela</source>
        <extracomment>A creature&apos;s name, like Gruno&apos;s.</extracomment>
        <translation>Pela</translation>
    </message>
    <message>
        <source>Vorla</source>
        <extracomment>A creature&apos;s name, like Gruno&apos;s.</extracomment>
        <translation>Vorla</translation>
    </message>
    <message>
        <source>Tuppet</source>
        <extracomment>A creature&apos;s name, like Gruno&apos;s.</extracomment>
        <translation>Tuppet</translation>
    </message>
    <message>
        <source>Ogglesby</source>
        <extracomment>A creature&apos;s name, like Gruno&apos;s.</extracomment>
        <translation>Ogglesby</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>A slot machine with three reels of six creatures, for one player.
Plays in the desktop&apos;s language; LANGUAGE=fr quorvels plays in French.</source>
        <extracomment>The first lines of `quorvels --help`, under Qt&apos;s own &quot;Usage:&quot; line.</extracomment>
        <translation>Mesin slot dengan tiga gulungan berisi enam makhluk, untuk satu pemain.
Permainan ini memakai bahasa desktop; LANGUAGE=fr quorvels menjalankannya dalam bahasa Prancis.</translation>
    </message>
</context>
<context>
    <name>MachineWindow</name>
    <message>
        <source>You Have</source>
        <extracomment>A caption over the credits, 193 px wide, 9.75 pt.</extracomment>
        <translation>Kamu punya</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>The caption under the player&apos;s credits and under the jackpot&apos;s amount, 193 px wide, 9.75 pt.</extracomment>
        <translation>kredit</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <extracomment>The caption over the jackpot&apos;s amount, in capitals, 201 px wide, heavy 14.25 pt.</extracomment>
        <translation>JACKPOT</translation>
    </message>
    <message>
        <source>Place Your Bets:</source>
        <extracomment>Left of the three bet buttons 1, 2 and 3: only 105 px wide, 9.75 pt; choose a short word.</extracomment>
        <translation>Taruhan:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>The check box that switches the sounds on and off: 89 px wide with its box, 9.75 pt.</extracomment>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <extracomment>What a screen reader says of the credits display; %1 is the number.</extracomment>
        <translation>Kredit: %1</translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <extracomment>What a screen reader says of the jackpot display; %1 is the number.</extracomment>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Pull</source>
        <extracomment>What a screen reader calls the PULL! button.</extracomment>
        <translation>Tarik</translation>
    </message>
    <message>
        <source>Spins the reels for the chosen bet</source>
        <extracomment>What a screen reader says the PULL! button does.</extracomment>
        <translation>Memutar gulungan dengan taruhan yang dipilih</translation>
    </message>
    <message>
        <source>About The Quorvels Slot Machine</source>
        <extracomment>What a screen reader calls the icon that opens the About window.</extracomment>
        <translation>Tentang The Quorvels Slot Machine</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <extracomment>What a screen reader calls a bet button; %1 is 1, 2 or 3.</extracomment>
        <translation>Taruhan %1</translation>
    </message>
</context>
<context>
    <name>PayTableArt</name>
    <message>
        <source>credits</source>
        <extracomment>The pay table in the window&apos;s art, small beside each amount (10, 20, 25, 30, 40): about 55 px wide.</extracomment>
        <translation>kredit</translation>
    </message>
    <message>
        <source>JACKPOT!</source>
        <extracomment>The pay table in the window&apos;s art: what three Grunos pay, in capitals, bold, about 95 px wide.</extracomment>
        <translation>JACKPOT!</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <extracomment>The heading of the pay table in the window&apos;s art, in capitals: the card is about 220 px wide.</extracomment>
        <translation>TABEL HADIAH</translation>
    </message>
    <message>
        <source>credits for each credit bet</source>
        <extracomment>Under the pay table&apos;s heading in the window&apos;s art, small: the card is about 220 px wide.</extracomment>
        <translation>hadiah per kredit taruhan</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded from the folder %2: %3.
The game cannot go on without it and will close.</source>
        <extracomment>The fatal error&apos;s message box: %1 is a picture&apos;s file name, %2 the folder, %3 why it failed.</extracomment>
        <translation>Gambar “%1” tidak bisa dimuat dari folder %2: %3.
Permainan tidak bisa berlanjut tanpa gambar itu dan akan ditutup.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels instead of %3 x %4</source>
        <extracomment>Why a picture could not be loaded, within the fatal error&apos;s message.</extracomment>
        <translation>ukurannya %1 x %2 piksel, bukan %3 x %4</translation>
    </message>
    <message>
        <source>it is not a whole GIF picture</source>
        <extracomment>Why a picture could not be loaded, within the fatal error&apos;s message.</extracomment>
        <translation>berkasnya bukan gambar GIF yang utuh</translation>
    </message>
</context>
<context>
    <name>ReelPictures</name>
    <message>
        <source>Reel %1: %2</source>
        <extracomment>What a screen reader calls a reel: %1 is 1, 2 or 3, %2 the creature&apos;s name or &quot;spinning&quot;.</extracomment>
        <translation>Gulungan %1: %2</translation>
    </message>
    <message>
        <source>spinning</source>
        <extracomment>A reel while it turns, as a screen reader says it after &quot;Reel 1: &quot;.</extracomment>
        <translation>berputar</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message numerus="yes">
        <source>Two Grunos! %n credits!</source>
        <extracomment>Two of the three reels show Gruno. The message line: 217 px wide, bold.</extracomment>
        <translation>
            <numerusform>Dua Gruno! %n kredit!</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose!</source>
        <extracomment>Nothing pays, the bet is lost. The message line: 217 px wide, bold.</extracomment>
        <translation>Kamu kalah!</translation>
    </message>
    <message>
        <source>Triple Grunos! Jackpot!</source>
        <extracomment>Three Grunos pay the whole jackpot. The message line: 217 px wide, bold.</extracomment>
        <translation>Tiga Gruno! Jackpot!</translation>
    </message>
    <message numerus="yes">
        <source>Triple Dovos! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 120.</extracomment>
        <translation>
            <numerusform>Tiga Dovo! %n kredit!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Pelas! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 60.</extracomment>
        <translation>
            <numerusform>Tiga Pela! %n kredit!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Vorlas! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 90.</extracomment>
        <translation>
            <numerusform>Tiga Vorla! %n kredit!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Tuppets! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 30.</extracomment>
        <translation>
            <numerusform>Tiga Tuppet! %n kredit!</numerusform>
        </translation>
    </message>
    <message>
        <source>Triple Ogglesby! You Suck!</source>
        <extracomment>Three Ogglesby neither pay nor cost; a cheeky jeer. The message line: 217 px wide, bold.</extracomment>
        <translation>Tiga Ogglesby! Payah!</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message numerus="yes">
        <source>%1 %2 credits</source>
        <extracomment>Said by the screen reader after each stop: %1 is the result&apos;s message, %2 the credits left.</extracomment>
        <translation>
            <numerusform>%1 Sisa kreditmu %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Spinning</source>
        <extracomment>The message line while the reels turn: 217 px wide, bold.</extracomment>
        <translation>Berputar…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The Quorvels Slot Machine needs a graphical desktop to show its window, and none could be reached.
(%1)</source>
        <extracomment>Printed when the game is started where no graphical desktop can be reached; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>The Quorvels Slot Machine butuh desktop grafis untuk menampilkan jendelanya, tetapi tidak ada yang bisa diakses.
(%1)</translation>
    </message>
</context>
</TS>
