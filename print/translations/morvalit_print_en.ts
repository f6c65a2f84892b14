<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>print::ClassSet</name>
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
        <source>Die Mitte nur in Stellung 1.</source>
        <translation>The centre in position 1 only.</translation>
    </message>
    <message>
        <source>Die grauen Zellen der Karte ausschneiden. Die Karte mit der 1 oben auf das Quadrat legen und die Buchstaben in den Löchern Zeile für Zeile abschreiben; dann eine Vierteldrehung %1 bis zur nächsten Zahl, und so fort bis 4.</source>
        <translation>Cut out the grey cells of the card. Lay the card on the square with the 1 at the top and copy the letters in the holes row by row; then give it a quarter turn %1 to the next number, and so on to 4.</translation>
    </message>
    <message>
        <source>Die grauen Zellen ausschneiden. Die Karte mit der 1 oben auf das leere Quadrat legen und die Nachricht Zeile für Zeile in die Löcher schreiben; dann eine Vierteldrehung %1, und so fort bis 4. Freie Zellen mit beliebigen Buchstaben füllen.</source>
        <translation>Cut out the grey cells. Lay the card on the empty square with the 1 at the top and write the message into the holes row by row; then give it a quarter turn %1, and so on to 4. Fill the cells left free with any letters.</translation>
    </message>
    <message>
        <source>Ihr habt beide dieselbe Karte. Die grauen Zellen ausschneiden, die eigene Nachricht ins leere Quadrat verschlüsseln (Vierteldrehung %1), die Quadrate tauschen und die Nachricht des anderen entschlüsseln.</source>
        <translation>You both have the same card. Cut out the grey cells, encrypt your own message into the empty square (quarter turn %1), swap squares and decrypt your partner's message.</translation>
    </message>
    <message>
        <source>Ohne Karte: Welche Schablone der Seite %1 entschlüsselt dieses Quadrat? Ein Wort der Nachricht ist bekannt; gedreht wird %2.</source>
        <translation>Without the card: which grille of side %1 decrypts this square? One word of the message is known; the grille turns %2.</translation>
    </message>
    <message>
        <source>Nachricht: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Zu schreiben: %1</source>
        <translation>To write: %1</translation>
    </message>
    <message>
        <source>Geheimtext:</source>
        <translation>Ciphertext:</translation>
    </message>
    <message>
        <source>Geheimtext, Zeile für Zeile:</source>
        <translation>Ciphertext, row by row:</translation>
    </message>
    <message>
        <source>Nachricht des Partners:</source>
        <translation>Your partner's message:</translation>
    </message>
    <message>
        <source>Klartext:</source>
        <translation>Plaintext:</translation>
    </message>
    <message>
        <source>Klartext und Schlüssel:</source>
        <translation>Plaintext and key:</translation>
    </message>
    <message>
        <source>%1 – Karte Nr. %2</source>
        <translation>%1 – Card no. %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Bekanntes Wort: %1</source>
        <translation>Known word: %1</translation>
    </message>
    <message>
        <source>Karte Nr. %1</source>
        <translation>Card no. %1</translation>
    </message>
    <message>
        <source>%1 × %1 Zellen zu %2 mm</source>
        <translation>%1 × %1 cells of %2 mm</translation>
    </message>
    <message>
        <source>Drehen: %1</source>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>%1 Karten · Seite %2 · %3 gedreht · %4 · Nachrichten %5, %6 · %7 · Startwert %8</source>
        <translation>%1 cards · side %2 · turned %3 · %4 · messages %5, %6 · %7 · seed %8</translation>
    </message>
    <message>
        <source>deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>built in</translation>
    </message>
    <message>
        <source>eigene Liste</source>
        <translation>own list</translation>
    </message>
    <message>
        <source>nur Buchstaben</source>
        <translation>letters only</translation>
    </message>
    <message>
        <source>mit Wortabständen</source>
        <translation>with word spaces</translation>
    </message>
    <message>
        <source>--messages LISTE</source>
        <translation>--messages LIST</translation>
    </message>
    <message>
        <source>Lösungsblatt für die Lehrkraft, Seite %1 von %2</source>
        <translation>Answer sheet for the teacher, page %1 of %2</translation>
    </message>
    <message>
        <source>Derselbe Satz: %1</source>
        <translation>The same set: %1</translation>
    </message>
    <message>
        <source>Schlüssel: %1</source>
        <translation>Key: %1</translation>
    </message>
</context>
<context>
    <name>print::ClassSetPlan</name>
    <message>
        <source>Die Nachricht in Zeile %1 hat keinen Buchstaben</source>
        <translation>The message on line %1 has no letter</translation>
    </message>
    <message>
        <source>Die Nachricht in Zeile %1 ist mit %2 Zeichen länger, als die Schablone mit %3 Zellen hält</source>
        <translation>The message on line %1 has %2 characters, more than the grille's %3 cells hold</translation>
    </message>
    <message>
        <source>Kein Satz der eingebauten Liste passt in die %1 Zellen einer Schablone der Seite %2; eine größere Seite oder eine eigene Liste wählen</source>
        <translation>No sentence of the built-in list fits into the %1 cells of a grille of side %2; choose a larger side or a list of your own</translation>
    </message>
    <message>
        <source>Die Anzahl %1 liegt nicht zwischen %2 und %3</source>
        <translation>The count %1 is not between %2 and %3</translation>
    </message>
    <message>
        <source>Die Seite %1 liegt nicht zwischen %2 und %3</source>
        <translation>The side %1 is not between %2 and %3</translation>
    </message>
</context>
<context>
    <name>print::GrilleCard</name>
    <message>
        <source>Die Zellengröße muss eine positive Zahl in mm sein</source>
        <translation>The cell size must be a positive number of mm</translation>
    </message>
    <message>
        <source>Eine Karte mit %1 × %1 Zellen zu %2 mm passt nicht auf A3; höchstens %3 mm je Zelle</source>
        <translation>A card of %1 × %1 cells of %2 mm does not fit on A3; at most %3 mm per cell</translation>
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
        <source>Die grauen Zellen ausschneiden. Die Karte mit der 1 oben auf Kästchenpapier legen und die Löcher Zeile für Zeile von links nach rechts beschreiben; dann eine Vierteldrehung %1, bis die nächste Zahl oben steht, und so fort bis 4.</source>
        <translation>Cut out the grey cells. Lay the card on squared paper with the 1 at the top and write into the holes row by row, left to right; then give it a quarter turn %1 until the next number is at the top, and so on to 4.</translation>
    </message>
    <message>
        <source>Die Mitte nur in Stellung 1 beschreiben.</source>
        <translation>Write into the centre in position 1 only.</translation>
    </message>
    <message>
        <source>Drehschablone %1 × %1 Zellen zu %2 mm, %3 gedreht, Schlüssel:</source>
        <translation>Turning grille of %1 × %1 cells of %2 mm, turned %3, key:</translation>
    </message>
</context>
<context>
    <name>print::MessageList</name>
    <message>
        <source>Die Nachrichtenliste %1 lässt sich nicht lesen: %2</source>
        <translation>The message list %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Nachrichtenliste %1 ist kein UTF-8-Text</source>
        <translation>The message list %1 is not UTF-8 text</translation>
    </message>
    <message>
        <source>Die Nachrichtenliste %1 enthält keine Nachricht</source>
        <translation>The message list %1 holds no message</translation>
    </message>
</context>
<context>
    <name>print::PrintDocument</name>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Inhalt fehlt</source>
        <translation>content missing</translation>
    </message>
    <message>
        <source>Zeichnen misslungen</source>
        <translation>drawing failed</translation>
    </message>
    <message>
        <source>Seitenformat abgelehnt</source>
        <translation>page size refused</translation>
    </message>
    <message>
        <source>PDF lässt sich nicht beginnen</source>
        <translation>cannot start the PDF</translation>
    </message>
    <message>
        <source>neue Seite misslungen</source>
        <translation>cannot start a new page</translation>
    </message>
    <message>
        <source>%1: SVG hält nur eine Seite, hier sind es %2</source>
        <translation>%1: an SVG holds one page only, here there are %2</translation>
    </message>
    <message>
        <source>SVG lässt sich nicht beginnen</source>
        <translation>cannot start the SVG</translation>
    </message>
</context>
<context>
    <name>print::ScaleBar</name>
    <message>
        <source>Mit 100 % drucken, nicht angepasst:</source>
        <translation>Print at 100 %, not fitted to the page:</translation>
    </message>
    <message>
        <source>Dieser Balken misst %1 mm.</source>
        <translation>This bar measures %1 mm.</translation>
    </message>
</context>
<context>
    <name>print::SquareSheet</name>
    <message>
        <source>%1 Zeichen füllen keine ganzen Quadrate zu %2 Zellen</source>
        <translation>%1 characters do not fill whole squares of %2 cells</translation>
    </message>
    <message>
        <source>Der Geheimtext hat keinen Platz für %1 Zeichen Text</source>
        <translation>The ciphertext has no room for %1 characters of text</translation>
    </message>
    <message>
        <source>Quadrat %1 von %2</source>
        <translation>Square %1 of %2</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>Stellung %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>schwarz: Füllzeichen</source>
        <translation>black: padding</translation>
    </message>
</context>
</TS>
