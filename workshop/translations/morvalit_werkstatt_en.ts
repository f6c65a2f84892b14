<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>workshop::BreakPanel</name>
    <message>
        <source>im Uhrzeigersinn</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>gegen den Uhrzeigersinn</source>
        <translation>counter-clockwise</translation>
    </message>
    <message>
        <source>Geheimtext zum Knacken</source>
        <translation>Ciphertext to break</translation>
    </message>
    <message>
        <source>&amp;Knacken</source>
        <translation>Bre&amp;ak</translation>
    </message>
    <message>
        <source>Ab&amp;brechen</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>Kandidaten</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>&amp;Geheimtext:</source>
        <translation>Cip&amp;hertext:</translation>
    </message>
    <message>
        <source>K&amp;andidaten (weniger Bit je Zeichen ist wahrscheinlicher):</source>
        <translation>Ca&amp;ndidates (fewer bits per character is likelier):</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>ein Wort, das im Klartext steht</source>
        <translation>a word that stands in the plaintext</translation>
    </message>
    <message>
        <source>S&amp;prache:</source>
        <translation>Lan&amp;guage:</translation>
    </message>
    <message>
        <source>Sei&amp;te:</source>
        <translation>Si&amp;de:</translation>
    </message>
    <message>
        <source>Drehr&amp;ichtung:</source>
        <translation>Dire&amp;ction:</translation>
    </message>
    <message>
        <source>Bekanntes W&amp;ort:</source>
        <translation>Known &amp;word:</translation>
    </message>
    <message>
        <source>Knacken läuft …</source>
        <translation>Breaking …</translation>
    </message>
    <message>
        <source>%1 Bit/Zeichen, Seite %2, %3</source>
        <translation>%1 bits/char, side %2, %3</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1 nach %2 s und %3 Schlüsseln: %4.</source>
        <translation>%1 after %2 s and %3 keys: %4.</translation>
    </message>
    <message>
        <source>1 Kandidat</source>
        <translation>1 candidate</translation>
    </message>
    <message numerus="yes">
        <source>%n Kandidaten</source>
        <translation><numerusform>%n candidate</numerusform><numerusform>%n candidates</numerusform></translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Use</translation>
    </message>
    <message>
        <source>Schablone und Texte des gewählten Kandidaten in „Ver- und Entschlüsseln“ laden.</source>
        <translation>Load the chosen candidate’s grille and texts into “Encrypt and decrypt”.</translation>
    </message>
    <message>
        <source>Knacken nicht möglich: %1</source>
        <translation>Cannot break: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Leerzeichen</source>
        <translation><numerusform>%n space</numerusform><numerusform>%n spaces</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n Zeilenwechsel</source>
        <translation><numerusform>%n line break</numerusform><numerusform>%n line breaks</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Wie gedruckt gelesen, ohne %1: %n Zeichen.</source>
        <translation><numerusform>Read as printed, without %1: %n character.</numerusform><numerusform>Read as printed, without %1: %n characters.</numerusform></translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italienisch</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Portugiesisch</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Polnisch</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Tschechisch</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Sprache automatisch gewählt: %1.</source>
        <translation>Language chosen automatically: %1.</translation>
    </message>
    <message>
        <source>&amp;Quadrate nebeneinander gedruckt</source>
        <translation>S&amp;quares printed side by side</translation>
    </message>
    <message>
        <source>Jede Zeile hält eine Zeile jedes Quadrats, jede Gruppe eine Zeile; die Quadrate werden zusammen geknackt.</source>
        <translation>Each line holds a row of each square, each group a row; the squares are broken together.</translation>
    </message>
    <message>
        <source>Auch rück&amp;wärts geschrieben versuchen</source>
        <translation>Also tr&amp;y written backwards</translation>
    </message>
    <message>
        <source>Knacken nicht möglich: Die Gruppen sind nicht die Zeilen nebeneinander gedruckter Quadrate (alle gleich lang, je Quadrat so viele Zeilen, wie eine Gruppe Zeichen hat).</source>
        <translation>Cannot break: the groups are not the rows of squares printed side by side (all of one length, as many rows to a square as a group has characters).</translation>
    </message>
    <message>
        <source>, rückwärts geschrieben</source>
        <translation>, written backwards</translation>
    </message>
    <message numerus="yes">
        <source>Als nebeneinander gedruckte Quadrate gelesen: %n.</source>
        <translation><numerusform>Read as squares printed side by side: %n.</numerusform><numerusform>Read as squares printed side by side: %n.</numerusform></translation>
    </message>
</context>
<context>
    <name>workshop::BreakProgress</name>
    <message>
        <source>%1 s, %2 Schlüssel probiert, %3</source>
        <translation>%1 s, %2 keys tried, %3</translation>
    </message>
    <message>
        <source>; bisher am besten (%1 Bit je Zeichen): %2</source>
        <translation>; best so far (%1 bits per character): %2</translation>
    </message>
    <message>
        <source>, im Uhrzeigersinn</source>
        <translation>, clockwise</translation>
    </message>
    <message>
        <source>, gegen den Uhrzeigersinn</source>
        <translation>, counter-clockwise</translation>
    </message>
    <message>
        <source>, Mitte offen</source>
        <translation>, centre open</translation>
    </message>
    <message>
        <source>, Mitte geschlossen</source>
        <translation>, centre closed</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>side %1</translation>
    </message>
    <message>
        <source>Seiten %1</source>
        <translation>sides %1</translation>
    </message>
    <message>
        <source>Anordnung %1, %2%3%4: Schlüssel %5</source>
        <translation>layout %1, %2%3%4: keys %5</translation>
    </message>
    <message>
        <source>Anordnungen %1, %2%3, simuliertes Abkühlen: Neustarts %4</source>
        <translation>layouts %1, %2%3, simulated annealing: restarts %4</translation>
    </message>
    <message>
        <source>die besten Schlüssel bewertet: %1</source>
        <translation>judging the best keys: %1</translation>
    </message>
</context>
<context>
    <name>workshop::BreakRunner</name>
    <message>
        <source>Der Geheimtext ist leer.</source>
        <translation>The ciphertext is empty.</translation>
    </message>
    <message>
        <source>Die Sprachdaten sind beschädigt oder nicht lesbar (%1). Eine neue Installation von Morvalit stellt sie wieder her.</source>
        <translation>The language data is damaged or unreadable (%1). Installing Morvalit again restores it.</translation>
    </message>
    <message>
        <source>Die Sprachdaten fehlen (%1). Eine neue Installation von Morvalit stellt sie wieder her.</source>
        <translation>The language data is missing (%1). Installing Morvalit again restores it.</translation>
    </message>
    <message>
        <source>Die Sprachdaten werden noch gebaut (%1). In ein paar Minuten sind sie fertig; dann bitte noch einmal „Knacken“.</source>
        <translation>The language data is still being built (%1). It will be ready in a few minutes; then please press “Break” again.</translation>
    </message>
    <message numerus="yes">
        <source>Keine Seite passt zu %n Zeichen: Die Länge muss ein Vielfaches von Seite × Seite sein.</source>
        <translation><numerusform>No grille side fits %n character: the length must be a multiple of side × side.</numerusform><numerusform>No grille side fits %n characters: the length must be a multiple of side × side.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Die gewählte Seite passt nicht zu %n Zeichen: Die Länge muss ein Vielfaches von Seite × Seite sein.</source>
        <translation><numerusform>The side chosen does not fit %n character: the length must be a multiple of side × side.</numerusform><numerusform>The side chosen does not fit %n characters: the length must be a multiple of side × side.</numerusform></translation>
    </message>
    <message>
        <source>Das bekannte Wort kann nicht im Geheimtext stehen: Ihm fehlen Buchstaben des Wortes.</source>
        <translation>The known word cannot stand in the ciphertext: it lacks letters of the word.</translation>
    </message>
</context>
<context>
    <name>workshop::CipherPanel</name>
    <message>
        <source>Klartext</source>
        <translation>Plaintext</translation>
    </message>
    <message>
        <source>Geheimtext</source>
        <translation>Ciphertext</translation>
    </message>
    <message>
        <source>Versch&amp;lüsseln ↓</source>
        <translation>E&amp;ncrypt ↓</translation>
    </message>
    <message>
        <source>En&amp;tschlüsseln ↑</source>
        <translation>&amp;Decrypt ↑</translation>
    </message>
    <message>
        <source>Geheimtext &amp;kopieren</source>
        <translation>Cop&amp;y ciphertext</translation>
    </message>
    <message>
        <source>Kl&amp;artext:</source>
        <translation>Pl&amp;aintext:</translation>
    </message>
    <message>
        <source>&amp;Geheimtext:</source>
        <translation>&amp;Ciphertext:</translation>
    </message>
    <message>
        <source>Nur &amp;Buchstaben (Ä als AE, ß als SS)</source>
        <translation>&amp;Letters only (Ä as AE, ß as SS)</translation>
    </message>
    <message>
        <source>Zufallsbuchstaben</source>
        <translation>random letters</translation>
    </message>
    <message>
        <source>Füllzeichen:</source>
        <translation>the character:</translation>
    </message>
    <message>
        <source>Auffüllen mit</source>
        <translation>Pad with</translation>
    </message>
    <message>
        <source>Füllzeichen</source>
        <translation>Padding character</translation>
    </message>
    <message>
        <source>Au&amp;ffüllen mit:</source>
        <translation>Pad &amp;with:</translation>
    </message>
    <message>
        <source>Die Schablone hat kein Loch, sie kann nichts schreiben.</source>
        <translation>The grille has no hole, so it cannot write anything.</translation>
    </message>
    <message>
        <source>Das Füllzeichen ist genau ein Zeichen.</source>
        <translation>The padding is exactly one character.</translation>
    </message>
    <message>
        <source>Die Schablone hat kein Loch, sie kann nichts lesen.</source>
        <translation>The grille has no hole, so it cannot read anything.</translation>
    </message>
    <message>
        <source>Der Geheimtext hat %1 Zeichen; er muss ganze Quadrate zu %2 Zellen füllen.</source>
        <translation>The ciphertext has %1 characters; it must fill whole squares of %2 cells.</translation>
    </message>
    <message>
        <source>Buchstabenquadrat %1</source>
        <translation>Letter square %1</translation>
    </message>
    <message>
        <source>Knacken …</source>
        <translation>Break …</translation>
    </message>
    <message>
        <source>Den Geheimtext der letzten Verschlüsselung zum Knacken bringen.</source>
        <translation>Take the ciphertext of the last encryption to breaking.</translation>
    </message>
    <message>
        <source>Ein Text nur aus Buchstaben wird nur mit einem der Buchstaben A bis Z aufgefüllt, nicht mit „%1“.</source>
        <translation>A letters-only text is padded only with one of the letters A to Z, not with “%1”.</translation>
    </message>
    <message>
        <source>Der Klartext ist leer; es gibt nichts zu verschlüsseln.</source>
        <translation>The plaintext is empty; there is nothing to encrypt.</translation>
    </message>
    <message>
        <source>Der Klartext hat keinen Buchstaben; nur Buchstaben bleibt nichts zu verschlüsseln.</source>
        <translation>The plaintext has no letter, so letters only leaves nothing to encrypt.</translation>
    </message>
    <message>
        <source>Der Geheimtext ist leer; es gibt nichts zu entschlüsseln.</source>
        <translation>The ciphertext is empty; there is nothing to decrypt.</translation>
    </message>
    <message>
        <source>Erst muss die laufende Ver- oder Entschlüsselung fertig sein.</source>
        <translation>The encryption or decryption under way must finish first.</translation>
    </message>
    <message>
        <source>… und 1 weiteres Quadrat (im Schritt für Schritt)</source>
        <translation>… and 1 more square (in Step by step)</translation>
    </message>
    <message numerus="yes">
        <source>… und %n weitere Quadrate (im Schritt für Schritt)</source>
        <translation><numerusform>… and %n more square (in Step by step)</numerusform><numerusform>… and %n more squares (in Step by step)</numerusform></translation>
    </message>
</context>
<context>
    <name>workshop::GrillePanel</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>im Uhrzeigersinn</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>gegen den Uhrzeigersinn</source>
        <translation>counter-clockwise</translation>
    </message>
    <message>
        <source>&amp;Standardschablone</source>
        <translation>S&amp;tandard grille</translation>
    </message>
    <message>
        <source>&amp;Zufallsschablone</source>
        <translation>&amp;Random grille</translation>
    </message>
    <message>
        <source>S&amp;eite:</source>
        <translation>S&amp;ide:</translation>
    </message>
    <message>
        <source>Dreh&amp;richtung:</source>
        <translation>Directi&amp;on:</translation>
    </message>
    <message>
        <source>S&amp;chlüssel:</source>
        <translation>&amp;Key:</translation>
    </message>
    <message>
        <source>&amp;Muster:</source>
        <translation>&amp;Pattern:</translation>
    </message>
    <message>
        <source>%1 von %2 Löchern – %3</source>
        <translation>%1 of %2 holes – %3</translation>
    </message>
    <message>
        <source>vollständig</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>unvollständig</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>Zufallsschablone mit Startwert %1; wieder zu erzeugen mit „morvalit-cli random %2 --seed %1“</source>
        <translation>Random grille from seed %1; make it again with “morvalit-cli random %2 --seed %1”</translation>
    </message>
    <message>
        <source>Ein Schlüssel hat 4, 9, 16 … (gerade Seite) oder 3, 7, 13 … Zeichen (ungerade Seite), dieser hat %1.</source>
        <translation>A key has 4, 9, 16 … (even side) or 3, 7, 13 … characters (odd side); this one has %1.</translation>
    </message>
    <message>
        <source>Zeichen %1 ist „%2“, erlaubt sind die Ziffern 0 bis 3 und „-“.</source>
        <translation>Character %1 is “%2”; a key holds the digits 0 to 3 and “-”.</translation>
    </message>
    <message>
        <source>Das letzte Zeichen steht für die Mitte und ist „%1“, erlaubt sind „0“ (offen) und „-“ (geschlossen).</source>
        <translation>The last character stands for the centre and is “%1”; it is “0” (open) or “-” (closed).</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: „%3“ ist weder „O“ (Loch) noch „#“ (geschlossen).</source>
        <translation>Line %1, column %2: “%3” is neither “O” (hole) nor “#” (closed).</translation>
    </message>
    <message>
        <source>Zeile %1 hat %2 Zellen, Zeile 1 aber %3.</source>
        <translation>Line %1 has %2 cells, but line 1 has %3.</translation>
    </message>
    <message>
        <source>Zeile %1 ist leer.</source>
        <translation>Line %1 is empty.</translation>
    </message>
    <message>
        <source>Zeile %1 ist zu viel: die Zeilen sind %2 Zellen breit, also hat das Muster %2 Zeilen.</source>
        <translation>Line %1 is one too many: the rows are %2 cells wide, so the pattern has %2 lines.</translation>
    </message>
    <message>
        <source>Das Muster endet in Zeile %1, braucht bei %2 Zellen Breite aber %2 Zeilen.</source>
        <translation>The pattern ends in line %1, but rows %2 cells wide need %2 lines.</translation>
    </message>
    <message>
        <source>Die Seite %1 liegt nicht zwischen 2 und 100.</source>
        <translation>The side %1 is not between 2 and 100.</translation>
    </message>
    <message>
        <source>Die Löcher in %1 und %2 fallen beim Drehen auf dieselben Zellen.</source>
        <translation>The holes at %1 and %2 fall on the same cells when the grille turns.</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source> Ein Loch ist der Buchstabe O, nicht die Ziffer 0.</source>
        <translation> A hole is the letter O, not the digit 0.</translation>
    </message>
</context>
<context>
    <name>workshop::GrilleView</name>
    <message>
        <source>Schablone</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Loch</source>
        <translation>hole</translation>
    </message>
    <message>
        <source>geschlossen</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>blocked</translation>
    </message>
</context>
<context>
    <name>workshop::LetterSquareView</name>
    <message>
        <source>Buchstaben</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>covered</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>space</translation>
    </message>
    <message>
        <source>%1, Füllzeichen</source>
        <translation>%1, padding</translation>
    </message>
    <message>
        <source>%1, Durchgang %2</source>
        <translation>%1, pass %2</translation>
    </message>
    <message>
        <source>, Schritt %1</source>
        <translation>, step %1</translation>
    </message>
</context>
<context>
    <name>workshop::SquareTable</name>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>workshop::StepPanel</name>
    <message>
        <source>◀ Z&amp;urück</source>
        <translation>◀ B&amp;ack</translation>
    </message>
    <message>
        <source>&amp;Weiter ▶</source>
        <translation>&amp;Next ▶</translation>
    </message>
    <message>
        <source>&amp;Abspielen</source>
        <translation>P&amp;lay</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>Spee&amp;d:</translation>
    </message>
    <message>
        <source>Erst verschlüsseln oder entschlüsseln, dann hier Schritt für Schritt ansehen.</source>
        <translation>Encrypt or decrypt first, then watch it here step by step.</translation>
    </message>
    <message numerus="yes">
        <source>schreibt %n Zeichen</source>
        <translation><numerusform>writes %n character</numerusform><numerusform>writes %n characters</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>liest %n Zeichen</source>
        <translation><numerusform>reads %n character</numerusform><numerusform>reads %n characters</numerusform></translation>
    </message>
    <message>
        <source>Quadrat %1 von %2, Stellung %3 von 4: %4</source>
        <translation>Square %1 of %2, position %3 of 4: %4</translation>
    </message>
    <message>
        <source>&amp;Anhalten</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>&amp;Quadrat:</source>
        <translation>S&amp;quare:</translation>
    </message>
</context>
<context>
    <name>workshop::Werkstatt</name>
    <message>
        <source>Morvalit Werkstatt</source>
        <translation>Morvalit Workshop</translation>
    </message>
    <message>
        <source>&amp;Ver- und Entschlüsseln</source>
        <translation>&amp;Encrypt and decrypt</translation>
    </message>
    <message>
        <source>Sc&amp;hritt für Schritt</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>K&amp;nacken</source>
        <translation>&amp;Break</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Drucken nach</source>
        <translation>Print to</translation>
    </message>
    <message>
        <source>&amp;Klassensatz drucken …</source>
        <translation>Print a &amp;class set …</translation>
    </message>
    <message>
        <source>Klassensatz drucken nach</source>
        <translation>Print the class set to</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>Es gibt noch keine Buchstabenquadrate; erst ver- oder entschlüsseln.</source>
        <translation>There are no letter squares yet; encrypt or decrypt first.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Größer</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Kleiner</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Normale Größe</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>Werkstatt schließen</source>
        <translation>Close the workshop</translation>
    </message>
    <message>
        <source>Die Werkstatt schließen? Die Texte gehen verloren, und ein laufendes Knacken wird abgebrochen.</source>
        <translation>Close the workshop? The texts will be lost, and a running break will be cancelled.</translation>
    </message>
</context>
<context>
    <name>workshop::PrintDialog</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Die &amp;Schablone als Karte zum Ausschneiden (PDF oder SVG)</source>
        <translation>The &amp;grille as a card to cut out (PDF or SVG)</translation>
    </message>
    <message>
        <source>Die &amp;Buchstabenquadrate (PDF)</source>
        <translation>The &amp;letter squares (PDF)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Zellengröße</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>&amp;Zellengröße:</source>
        <translation>&amp;Cell size:</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>workshop::ClassSetDialog</name>
    <message>
        <source>Klassensatz drucken</source>
        <translation>Print a class set</translation>
    </message>
    <message>
        <source>&amp;Anzahl der Karten:</source>
        <translation>&amp;Number of cards:</translation>
    </message>
    <message>
        <source>&amp;Seite der Schablonen:</source>
        <translation>&amp;Side of the grilles:</translation>
    </message>
    <message>
        <source>Dreh&amp;richtung:</source>
        <translation>Di&amp;rection:</translation>
    </message>
    <message>
        <source>Auf&amp;gabe:</source>
        <translation>E&amp;xercise:</translation>
    </message>
    <message>
        <source>Sprache der &amp;Nachrichten:</source>
        <translation>&amp;Language of the messages:</translation>
    </message>
    <message>
        <source>Star&amp;twert:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>P&amp;aper:</translation>
    </message>
    <message>
        <source>Vorschau der ersten Seite</source>
        <translation>Preview of the first page</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>im Uhrzeigersinn</source>
        <translation>clockwise</translation>
    </message>
    <message>
        <source>gegen den Uhrzeigersinn</source>
        <translation>counter-clockwise</translation>
    </message>
    <message>
        <source>Entschlüsseln</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Verschlüsseln</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Knacken ohne Schablone</source>
        <translation>Break without the card</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Nur &amp;Buchstaben, ohne Wortabstände</source>
        <translation>Letters &amp;only, without word spaces</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Eigene Liste (eine Nachricht je Zeile):</source>
        <translation>Your o&amp;wn list (one message per line):</translation>
    </message>
    <message>
        <source>Datei der eigenen Liste</source>
        <translation>File of your own list</translation>
    </message>
    <message>
        <source>Aus&amp;wählen …</source>
        <translation>&amp;Browse …</translation>
    </message>
    <message>
        <source>Nachrichtenliste öffnen</source>
        <translation>Open a message list</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
</TS>