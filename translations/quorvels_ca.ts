<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AboutText</name>
    <message>
        <source>The Quorvels Slots by Zandor</source>
        <extracomment>The About window&apos;s credits line; Zandor is the maker&apos;s name.</extracomment>
        <translation>The Quorvels Slots, de Zandor</translation>
    </message>
    <message>
        <source>Odds-</source>
        <extracomment>The heading of the odds the machine advertises, with its dash.</extracomment>
        <translation>Probabilitats-</translation>
    </message>
    <message>
        <source>Triple Tuppets 1:52</source>
        <extracomment>One in 52 spins, as the machine has always advertised; keep the odds as they are.</extracomment>
        <translation>Tres Tuppets 1:52</translation>
    </message>
    <message>
        <source>Triple Pelas 1:52</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tres Peles 1:52</translation>
    </message>
    <message>
        <source>Triple Vorlas 1:125</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tres Vorles 1:125</translation>
    </message>
    <message>
        <source>Triple Dovos 1:421</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tres Dovos 1:421</translation>
    </message>
    <message>
        <source>Triple Grunos 1:3325</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Tres Grunos 1:3325</translation>
    </message>
    <message>
        <source>Two Grunos 1:75</source>
        <extracomment>Keep the odds as they are.</extracomment>
        <translation>Dos Grunos 1:75</translation>
    </message>
    <message>
        <source>Good Luck!</source>
        <extracomment>The About window&apos;s last line.</extracomment>
        <translation>Bona sort!</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>About : The Quorvel Slots</source>
        <extracomment>The About window&apos;s title, as the machine has always had it.</extracomment>
        <translation>Quant a: The Quorvel Slots</translation>
    </message>
    <message>
        <source>Okay</source>
        <extracomment>The button that closes the About window: 65 px wide, 8.25 pt.</extracomment>
        <translation>D&apos;acord</translation>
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
        <translation>Una màquina escurabutxaques de tres rodets amb sis criatures, per a un jugador.
Fa servir la llengua de l&apos;escriptori; amb LANGUAGE=fr quorvels es juga en francès.</translation>
    </message>
</context>
<context>
    <name>MachineWindow</name>
    <message>
        <source>You Have</source>
        <extracomment>A caption over the credits, 193 px wide, 9.75 pt.</extracomment>
        <translation>El teu saldo</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>The caption under the player&apos;s credits and under the jackpot&apos;s amount, 193 px wide, 9.75 pt.</extracomment>
        <translation>Crèdits</translation>
    </message>
    <message>
        <source>JACKPOT</source>
        <extracomment>The caption over the jackpot&apos;s amount, in capitals, 201 px wide, heavy 14.25 pt.</extracomment>
        <translation>POT</translation>
    </message>
    <message>
        <source>Place Your Bets:</source>
        <extracomment>Left of the three bet buttons 1, 2 and 3: only 105 px wide, 9.75 pt; choose a short word.</extracomment>
        <translation>Aposta:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>The check box that switches the sounds on and off: 89 px wide with its box, 9.75 pt.</extracomment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Credits: %1</source>
        <extracomment>What a screen reader says of the credits display; %1 is the number.</extracomment>
        <translation>Crèdits: %1</translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <extracomment>What a screen reader says of the jackpot display; %1 is the number.</extracomment>
        <translation>Pot: %1</translation>
    </message>
    <message>
        <source>Pull</source>
        <extracomment>What a screen reader calls the PULL! button.</extracomment>
        <translation>Estira</translation>
    </message>
    <message>
        <source>Spins the reels for the chosen bet</source>
        <extracomment>What a screen reader says the PULL! button does.</extracomment>
        <translation>Fa girar els rodets amb l&apos;aposta triada</translation>
    </message>
    <message>
        <source>About The Quorvels Slot Machine</source>
        <extracomment>What a screen reader calls the icon that opens the About window.</extracomment>
        <translation>Quant a The Quorvels Slot Machine</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <extracomment>What a screen reader calls a bet button; %1 is 1, 2 or 3.</extracomment>
        <translation>Aposta %1</translation>
    </message>
</context>
<context>
    <name>PayTableArt</name>
    <message>
        <source>credits</source>
        <extracomment>The pay table in the window&apos;s art, small beside each amount (10, 20, 25, 30, 40): about 55 px wide.</extracomment>
        <translation>crèdits</translation>
    </message>
    <message>
        <source>JACKPOT!</source>
        <extracomment>The pay table in the window&apos;s art: what three Grunos pay, in capitals, bold, about 95 px wide.</extracomment>
        <translation>POT!</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <extracomment>The heading of the pay table in the window&apos;s art, in capitals: the card is about 220 px wide.</extracomment>
        <translation>TAULA DE PREMIS</translation>
    </message>
    <message>
        <source>credits for each credit bet</source>
        <extracomment>Under the pay table&apos;s heading in the window&apos;s art, small: the card is about 220 px wide.</extracomment>
        <translation>crèdits per crèdit apostat</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>The picture &quot;%1&quot; could not be loaded from the folder %2: %3.
The game cannot go on without it and will close.</source>
        <extracomment>The fatal error&apos;s message box: %1 is a picture&apos;s file name, %2 the folder, %3 why it failed.</extracomment>
        <translation>No s&apos;ha pogut carregar la imatge «%1» de la carpeta %2: %3.
El joc no pot continuar sense aquesta imatge i es tancarà.</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels instead of %3 x %4</source>
        <extracomment>Why a picture could not be loaded, within the fatal error&apos;s message.</extracomment>
        <translation>fa %1 x %2 píxels en lloc de %3 x %4</translation>
    </message>
    <message>
        <source>it is not a whole GIF picture</source>
        <extracomment>Why a picture could not be loaded, within the fatal error&apos;s message.</extracomment>
        <translation>no és una imatge GIF completa</translation>
    </message>
</context>
<context>
    <name>ReelPictures</name>
    <message>
        <source>Reel %1: %2</source>
        <extracomment>What a screen reader calls a reel: %1 is 1, 2 or 3, %2 the creature&apos;s name or &quot;spinning&quot;.</extracomment>
        <translation>Rodet %1: %2</translation>
    </message>
    <message>
        <source>spinning</source>
        <extracomment>A reel while it turns, as a screen reader says it after &quot;Reel 1: &quot;.</extracomment>
        <translation>girant</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message numerus="yes">
        <source>Two Grunos! %n credits!</source>
        <extracomment>Two of the three reels show Gruno. The message line: 217 px wide, bold.</extracomment>
        <translation>
            <numerusform>Dos Grunos! %n crèdit!</numerusform>
            <numerusform>Dos Grunos! %n crèdits!</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose!</source>
        <extracomment>Nothing pays, the bet is lost. The message line: 217 px wide, bold.</extracomment>
        <translation>Has perdut!</translation>
    </message>
    <message>
        <source>Triple Grunos! Jackpot!</source>
        <extracomment>Three Grunos pay the whole jackpot. The message line: 217 px wide, bold.</extracomment>
        <translation>Tres Grunos! El pot!</translation>
    </message>
    <message numerus="yes">
        <source>Triple Dovos! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 120.</extracomment>
        <translation>
            <numerusform>Tres Dovos! %n crèdit!</numerusform>
            <numerusform>Tres Dovos! %n crèdits!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Pelas! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 60.</extracomment>
        <translation>
            <numerusform>Tres Peles! %n crèdit!</numerusform>
            <numerusform>Tres Peles! %n crèdits!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Vorlas! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 90.</extracomment>
        <translation>
            <numerusform>Tres Vorles! %n crèdit!</numerusform>
            <numerusform>Tres Vorles! %n crèdits!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Triple Tuppets! %n credits!</source>
        <extracomment>The message line: 217 px wide, bold; %n is up to 30.</extracomment>
        <translation>
            <numerusform>Tres Tuppets! %n crèdit!</numerusform>
            <numerusform>Tres Tuppets! %n crèdits!</numerusform>
        </translation>
    </message>
    <message>
        <source>Triple Ogglesby! You Suck!</source>
        <extracomment>Three Ogglesby neither pay nor cost; a cheeky jeer. The message line: 217 px wide, bold.</extracomment>
        <translation>Tres Ogglesby! Paquetàs!</translation>
    </message>
</context>
<context>
    <name>SpinControl</name>
    <message numerus="yes">
        <source>%1 %2 credits</source>
        <extracomment>Said by the screen reader after each stop: %1 is the result&apos;s message, %2 the credits left.</extracomment>
        <translation>
            <numerusform>%1 %2 crèdit</numerusform>
            <numerusform>%1 %2 crèdits</numerusform>
        </translation>
    </message>
    <message>
        <source>Spinning</source>
        <extracomment>The message line while the reels turn: 217 px wide, bold.</extracomment>
        <translation>Girant</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The Quorvels Slot Machine needs a graphical desktop to show its window, and none could be reached.
(%1)</source>
        <extracomment>Printed when the game is started where no graphical desktop can be reached; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>The Quorvels Slot Machine necessita un escriptori gràfic per mostrar la finestra, i no se n&apos;ha pogut trobar cap.
(%1)</translation>
    </message>
</context>
</TS>
