<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BandEntry</name>
    <message>
        <source>A band for the tuning capacitor to cover, to solve the coil for: two frequencies joined by a dash, each a number, then m for milli, k or K for kilo, M for mega or G for giga, or none for hertz, as in 530k-1700k. Return solves, Escape keeps the field as it was.</source>
        <translation>Ein Band, das der Drehkondensator überstreichen soll und aus dem die Spule bestimmt wird: zwei Frequenzen, durch einen Bindestrich verbunden, jede eine Zahl, dann m für Milli, k oder K für Kilo, M für Mega oder G für Giga, oder nichts für Hertz, wie in 530k-1700k. Die Eingabetaste bestimmt die Spule, die Esc-Taste lässt das Feld, wie es war.</translation>
    </message>
    <message>
        <source>Band to cover, such as 530k-1700k: m milli, k or K kilo, M mega, G giga</source>
        <translation>Zu überstreichendes Band, z. B. 530k-1700k: m Milli, k oder K Kilo, M Mega, G Giga</translation>
    </message>
    <message>
        <source>Band to cover with L; Return solves</source>
        <translation>Mit L zu überstreichendes Band; die Eingabetaste bestimmt die Spule</translation>
    </message>
    <message>
        <source>Enter the tuning capacitor first: Ctrl+B in C</source>
        <translation>Zuerst den Drehkondensator eingeben: Strg+B in C</translation>
    </message>
    <message>
        <source>No coil gives that band with this capacitor</source>
        <translation>Keine Spule ergibt dieses Band mit diesem Kondensator</translation>
    </message>
    <message>
        <source>e.g. 530k-1700k</source>
        <translation>z. B. 530k-1700k</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The windowing platform: xcb, wayland, offscreen, ...</source>
        <translation>Die Fensterplattform: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Wo nach Plattform-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>The desktop theme to follow.</source>
        <translation>Das Desktop-Thema, dem gefolgt wird.</translation>
    </message>
    <message>
        <source>An extra input plugin to load.</source>
        <translation>Ein zusätzliches Eingabe-Plugin, das geladen wird.</translation>
    </message>
    <message>
        <source>The window&apos;s place, as for X11&apos;s -geometry.</source>
        <translation>Die Lage des Fensters, wie bei -geometry von X11.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Das Symbol des Fensters.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Der Titel des Fensters.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Die Sitzung, die wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>The X display to open, :0 for instance.</source>
        <translation>Die X-Anzeige, die geöffnet wird, zum Beispiel :0.</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>Der Stil der Bedienelemente.</translation>
    </message>
    <message>
        <source>A Qt style sheet to apply.</source>
        <translation>Ein Qt-Stylesheet, das angewandt wird.</translation>
    </message>
    <message>
        <source>Lay out from right to left.</source>
        <translation>Von rechts nach links anordnen.</translation>
    </message>
    <message>
        <source>Count the widgets at exit.</source>
        <translation>Die Bedienelemente beim Beenden zählen.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard.</source>
        <translation>Maus und Tastatur nie exklusiv belegen.</translation>
    </message>
    <message>
        <source>Grab even under a debugger.</source>
        <translation>Auch unter einem Debugger exklusiv belegen.</translation>
    </message>
    <message>
        <source>Run X11 synchronously, for debugging.</source>
        <translation>X11 synchron betreiben, zur Fehlersuche.</translation>
    </message>
    <message>
        <source>The resonant frequency of an LC circuit, in one small window.
Type the inductance ended by u or m, the capacitance ended by p, n, u or m,
and press Return. See mirvane(1) for the keys.</source>
        <translation>Die Resonanzfrequenz eines LC-Schwingkreises, in einem kleinen Fenster.
Geben Sie die Induktivität mit u oder m am Ende ein, die Kapazität mit p, n, u
oder m, und drücken Sie die Eingabetaste. Die Tasten beschreibt mirvane(1).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show this help with the toolkit&apos;s options and exit.</source>
        <translation>Diese Hilfe mit den Optionen von Qt zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>%1; see mirvane --help</source>
        <translation>%1; siehe mirvane --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Mirvane needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Mirvane braucht eine grafische Sitzung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>Verbindung zur X-Anzeige %1 nicht möglich</translation>
    </message>
    <message>
        <source>no windowing platform could be started</source>
        <translation>es konnte keine Fensterplattform gestartet werden</translation>
    </message>
</context>
<context>
    <name>EntryEcho</name>
    <message>
        <source>microhertz</source>
        <translation>Mikrohertz</translation>
    </message>
    <message>
        <source>millihertz</source>
        <translation>Millihertz</translation>
    </message>
    <message>
        <source>kilohertz</source>
        <translation>Kilohertz</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>Megahertz</translation>
    </message>
    <message>
        <source>gigahertz</source>
        <translation>Gigahertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>Hertz</translation>
    </message>
    <message>
        <source>microhm</source>
        <translation>Mikroohm</translation>
    </message>
    <message>
        <source>microhms</source>
        <translation>Mikroohm</translation>
    </message>
    <message>
        <source>milliohm</source>
        <translation>Milliohm</translation>
    </message>
    <message>
        <source>milliohms</source>
        <translation>Milliohm</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>kilohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Solve from a frequency…</source>
        <translation>Aus einer Frequenz bestimmen…</translation>
    </message>
    <message>
        <source>Tuning range…</source>
        <translation>Abstimmbereich…</translation>
    </message>
    <message>
        <source>Open the field&apos;s menu</source>
        <translation>Menü des Feldes öffnen</translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation>Normreihe</translation>
    </message>
</context>
<context>
    <name>FrequencyEntry</name>
    <message>
        <source>Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga</source>
        <translation>Zielfrequenz, z. B. 455k: m Milli, k oder K Kilo, M Mega, G Giga</translation>
    </message>
    <message>
        <source>Type a frequency such as 455k</source>
        <translation>Geben Sie eine Frequenz wie 455k ein</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation>Zuerst C eingeben</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation>Zuerst L eingeben</translation>
    </message>
    <message>
        <source>Target frequency for C; Return solves</source>
        <translation>Zielfrequenz für C; die Eingabetaste bestimmt das Feld</translation>
    </message>
    <message>
        <source>Target frequency for L; Return solves</source>
        <translation>Zielfrequenz für L; die Eingabetaste bestimmt das Feld</translation>
    </message>
    <message>
        <source>A target frequency to solve this field for: a number, then µ for micro, m for milli, k or K for kilo, M for mega or G for giga, or none for hertz, and Hz if you like. Ctrl+I tells how it is read, Return solves, Escape keeps the field as it was.</source>
        <translation>Eine Zielfrequenz, aus der dieses Feld bestimmt wird: eine Zahl, dann µ für Mikro, m für Milli, k oder K für Kilo, M für Mega oder G für Giga, oder nichts für Hertz, auf Wunsch gefolgt von Hz. Strg+I sagt, wie sie gelesen wird, die Eingabetaste bestimmt das Feld, die Esc-Taste lässt es, wie es war.</translation>
    </message>
    <message>
        <source>hertz, e.g. 455k</source>
        <translation>Hertz, z. B. 455k</translation>
    </message>
</context>
<context>
    <name>Mirvane</name>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Tell the keys</source>
        <translation>Die Tasten ansagen</translation>
    </message>
</context>
<context>
    <name>Plural</name>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, such as de or fr, which chooses the plural rule for the unit words.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>picofarad</source>
        <translation>Pikofarad</translation>
    </message>
    <message>
        <source>picofarads</source>
        <translation>Pikofarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>Nanofarad</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>Mikrofarad</translation>
    </message>
    <message>
        <source>millifarad</source>
        <translation>Millifarad</translation>
    </message>
    <message>
        <source>millifarads</source>
        <translation>Millifarad</translation>
    </message>
    <message>
        <source>microhenry</source>
        <translation>Mikrohenry</translation>
    </message>
    <message>
        <source>microhenries</source>
        <translation>Mikrohenry</translation>
    </message>
    <message>
        <source>millihenry</source>
        <translation>Millihenry</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>Millihenry</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>Verwendet: %1</translation>
    </message>
    <message>
        <source>Nothing in use yet: end the number with u or m</source>
        <translation>Noch kein Wert: die Zahl mit u oder m abschließen</translation>
    </message>
    <message>
        <source>Nothing in use yet: end the number with p, n, u or m</source>
        <translation>Noch kein Wert: die Zahl mit p, n, u oder m abschließen</translation>
    </message>
    <message>
        <source>Computed from %1 and %2</source>
        <translation>Berechnet aus %1 und %2</translation>
    </message>
</context>
<context>
    <name>ResistanceEntry</name>
    <message>
        <source>Series resistance in ohms, such as 2.2 or 150m: m milli, k or K kilo, M mega; 0 for none</source>
        <translation>Serienwiderstand in Ohm, z. B. 2,2 oder 150m: m Milli, k oder K Kilo, M Mega; 0 für keinen</translation>
    </message>
    <message>
        <source>Series resistance; Return takes it</source>
        <translation>Serienwiderstand; die Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>The tank&apos;s whole series resistance, for its Q and bandwidth: a number of ohms, then µ for micro, m for milli, k or K for kilo or M for mega, and Ω or ohm if you like, or a code such as 4k7; 0 for none. Ctrl+I tells how it is read, Return takes it, Escape keeps the field as it was.</source>
        <translation>Der gesamte Serienwiderstand des Schwingkreises, für Güte und Bandbreite: eine Zahl in Ohm, dann µ für Mikro, m für Milli, k oder K für Kilo oder M für Mega, auf Wunsch gefolgt von Ω oder ohm, oder ein Code wie 4k7; 0 für keinen. Strg+I sagt, wie er gelesen wird, die Eingabetaste übernimmt ihn, die Esc-Taste lässt das Feld, wie es war.</translation>
    </message>
    <message>
        <source>ohms, e.g. 2.2</source>
        <translation>Ohm, z. B. 2,2</translation>
    </message>
</context>
<context>
    <name>Resonance</name>
    <message>
        <source>Nothing in use for L yet</source>
        <translation>Für L wird noch nichts verwendet</translation>
    </message>
    <message>
        <source>Nothing in use for C yet</source>
        <translation>Für C wird noch nichts verwendet</translation>
    </message>
    <message>
        <source>L × C is 0</source>
        <translation>L × C ist 0</translation>
    </message>
    <message>
        <source>L and C in use differ in sign</source>
        <translation>Die verwendeten L und C haben verschiedene Vorzeichen</translation>
    </message>
    <message>
        <source>L × C is too small to compute</source>
        <translation>L × C ist zu klein, um damit zu rechnen</translation>
    </message>
    <message>
        <source>L × C is too large to compute</source>
        <translation>L × C ist zu groß, um damit zu rechnen</translation>
    </message>
    <message>
        <source>Computed from %1, %2 and %3</source>
        <translation>Berechnet aus %1, %2 und %3</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>Tell the tank&apos;s figures</source>
        <translation>Kenngrößen des Schwingkreises ansagen</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy in &amp;hertz</source>
        <translation>In &amp;Hertz kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>&amp;Details kopieren</translation>
    </message>
    <message>
        <source>Series &amp;resistance…</source>
        <translation>Serien&amp;widerstand…</translation>
    </message>
    <message>
        <source>Open the result&apos;s menu</source>
        <translation>Menü des Ergebnisses öffnen</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Noch kein Ergebnis</translation>
    </message>
    <message>
        <source>Copy &amp;table</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <source>No table for these values</source>
        <translation>Keine Tabelle für diese Werte</translation>
    </message>
    <message>
        <source>Copied the tuning table</source>
        <translation>Abstimmtabelle kopiert</translation>
    </message>
    <message>
        <source>Copied the table of standard values</source>
        <translation>Tabelle der Normwerte kopiert</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Inductance</source>
        <translation>Induktivität</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation>Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Press Return in a field to compute it</source>
        <translation>In einem Feld die Eingabetaste drücken, um sie zu berechnen</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Shows Top while the window stays above the others</source>
        <translation>Zeigt Top, solange das Fenster über den anderen bleibt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Saves the window&apos;s place and closes it</source>
        <translation>Speichert die Lage des Fensters und schließt es</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Computes the resonant frequency of the two entries</source>
        <translation>Berechnet die Resonanzfrequenz aus den beiden Eingaben</translation>
    </message>
    <message>
        <source>A number ended by u for microhenries or m for millihenries.</source>
        <translation>Eine Zahl, die mit u für Mikrohenry oder m für Millihenry endet.</translation>
    </message>
    <message>
        <source>A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.</source>
        <translation>Eine Zahl, die mit p, n, u oder m für Piko-, Nano-, Mikro- oder Millifarad endet.</translation>
    </message>
    <message>
        <source>Always on top on</source>
        <translation>Immer im Vordergrund an</translation>
    </message>
    <message>
        <source>Always on top off</source>
        <translation>Immer im Vordergrund aus</translation>
    </message>
    <message>
        <source>Back to an empty field</source>
        <translation>Wieder ein leeres Feld</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Wieder %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 standard values</source>
        <translation>Normreihe %1</translation>
    </message>
    <message>
        <source>%1, Escape leaves the field empty</source>
        <translation>%1, die Esc-Taste lässt es leer</translation>
    </message>
    <message>
        <source>%1, Escape gives back %2</source>
        <translation>%1, die Esc-Taste gibt %2 zurück</translation>
    </message>
    <message>
        <source>No series resistance</source>
        <translation>Kein Serienwiderstand</translation>
    </message>
    <message>
        <source>Series resistance %1</source>
        <translation>Serienwiderstand %1</translation>
    </message>
    <message>
        <source>%1. F1 tells the keys</source>
        <translation>%1. F1 sagt die Tasten an</translation>
    </message>
    <message>
        <source>%1 Return computes the resonant frequency and Ctrl+I tells it with the figures of the tank. Ctrl+C copies it, Ctrl+Shift+H in hertz, Ctrl+Shift+D with the figures. Ctrl+F solves the field from a target frequency, Ctrl+R takes the tank&apos;s series resistance, Ctrl+B a tuning capacitor in C or a band to cover in L, and Ctrl+Shift+T copies a table. Up and Down step through standard values, Page Up and Page Down by a decade. Shift+F10 opens the field&apos;s menu, Ctrl+Shift+F10 the result&apos;s. Ctrl+T switches always on top, Ctrl+Q closes the window.</source>
        <translation>%1 Die Eingabetaste berechnet die Resonanzfrequenz und Strg+I sagt sie mit den Kenngrößen des Schwingkreises an. Strg+C kopiert sie, Strg+Umschalt+H in Hertz, Strg+Umschalt+D mit den Kenngrößen. Strg+F bestimmt das Feld aus einer Zielfrequenz, Strg+R übernimmt den Serienwiderstand des Schwingkreises, Strg+B einen Drehkondensator in C oder ein zu überstreichendes Band in L, und Strg+Umschalt+T kopiert eine Tabelle. Auf und Ab gehen durch die Werte der Normreihe, Bild auf und Bild ab um eine Dekade. Umschalt+F10 öffnet das Menü des Feldes, Strg+Umschalt+F10 das des Ergebnisses. Strg+T schaltet „immer im Vordergrund“ um, Strg+Q schließt das Fenster.</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation>Zuerst L eingeben</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation>Zuerst C eingeben</translation>
    </message>
    <message>
        <source>No value yet: end the number with u or m</source>
        <translation>Noch kein Wert: die Zahl mit u oder m abschließen</translation>
    </message>
    <message>
        <source>No value yet: end the number with p, n, u or m</source>
        <translation>Noch kein Wert: die Zahl mit p, n, u oder m abschließen</translation>
    </message>
</context>
<context>
    <name>SeriesResistance</name>
    <message>
        <source>Type the resistance in ohms, or 0 for none</source>
        <translation>Geben Sie den Widerstand in Ohm ein, oder 0 für keinen</translation>
    </message>
    <message>
        <source>A resistance begins with a number of ohms</source>
        <translation>Ein Widerstand beginnt mit einer Zahl in Ohm</translation>
    </message>
    <message>
        <source>A resistance cannot be negative; 0 takes it away</source>
        <translation>Ein Widerstand kann nicht negativ sein; 0 entfernt ihn</translation>
    </message>
    <message>
        <source>That resistance is too large to compute with</source>
        <translation>Dieser Widerstand ist zu groß, um damit zu rechnen</translation>
    </message>
    <message>
        <source>Only µ, m, k or M and then Ω or ohm may follow the number, or write a code such as 4k7</source>
        <translation>Auf die Zahl dürfen nur µ, m, k oder M und dann Ω oder Ohm folgen, oder ein Code wie 4k7</translation>
    </message>
    <message>
        <source>That resistance is too small to compute with</source>
        <translation>Dieser Widerstand ist zu klein, um damit zu rechnen</translation>
    </message>
</context>
<context>
    <name>TankFigures</name>
    <message>
        <source>Reactance of L and of C: %1</source>
        <translation>Blindwiderstand von L und von C: %1</translation>
    </message>
    <message>
        <source>Angular frequency: %1</source>
        <translation>Kreisfrequenz: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Periodendauer: %1</translation>
    </message>
    <message>
        <source>Q under %1: too damped to ring, no bandwidth</source>
        <translation>Güte unter %1: zu stark gedämpft zum Schwingen, keine Bandbreite</translation>
    </message>
    <message>
        <source>Q %1, bandwidth %2</source>
        <translation>Güte %1, Bandbreite %2</translation>
    </message>
    <message>
        <source>Nearest %1 part, %2: %3</source>
        <translation>Nächstes Bauteil der Normreihe %1, %2: %3</translation>
    </message>
    <message>
        <source>With %1 parts (±%2 %): %3 to %4</source>
        <translation>Mit Bauteilen der Normreihe %1 (±%2 %): %3 bis %4</translation>
    </message>
    <message>
        <source>Wavelength: %1, a quarter %2</source>
        <translation>Wellenlänge: %1, ein Viertel %2</translation>
    </message>
    <message>
        <source>%1 and %2 in parallel: %3</source>
        <translation>%1 und %2 parallel: %3</translation>
    </message>
    <message>
        <source>%1 and %2 in series: %3</source>
        <translation>%1 und %2 in Reihe: %3</translation>
    </message>
    <message>
        <source>No standard part: %1 is beyond %2</source>
        <translation>Kein Normteil: %1 liegt über %2</translation>
    </message>
    <message>
        <source>No standard part: %1 is below %2</source>
        <translation>Kein Normteil: %1 liegt unter %2</translation>
    </message>
</context>
<context>
    <name>TargetFrequency</name>
    <message>
        <source>No part gives that frequency with %1</source>
        <translation>Kein Bauteil ergibt diese Frequenz mit %1</translation>
    </message>
</context>
<context>
    <name>TuningEntry</name>
    <message>
        <source>A variable capacitor&apos;s range for the tuning range: its minimum, a dash and its maximum, ended by p, n, u or m, then + and the stray capacitance if you like, as in 10-365p+15p; 0 for none. Return takes it, Escape keeps the field as it was.</source>
        <translation>Der Bereich eines Drehkondensators für den Abstimmbereich: sein Minimum, ein Bindestrich und sein Maximum, beendet mit p, n, u oder m, auf Wunsch gefolgt von + und der Streukapazität, wie in 10-365p+15p; 0 für keinen. Die Eingabetaste übernimmt ihn, die Esc-Taste lässt das Feld, wie es war.</translation>
    </message>
    <message>
        <source>Tuning capacitor, such as 10-365p or 4-20p+2p: minimum-maximum, then + stray; 0 for none</source>
        <translation>Drehkondensator, z. B. 10-365p oder 4-20p+2p: Minimum-Maximum, dann + Streukapazität; 0 für keinen</translation>
    </message>
    <message>
        <source>Tuning capacitor; Return takes it</source>
        <translation>Drehkondensator; die Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>e.g. 10-365p+15p</source>
        <translation>z.B. 10-365p+15p</translation>
    </message>
</context>
<context>
    <name>TuningRange</name>
    <message>
        <source>Type the tuning capacitor&apos;s range, such as 10-365p, or 0 for none</source>
        <translation>Geben Sie den Bereich des Drehkondensators ein, z. B. 10-365p, oder 0 für keinen</translation>
    </message>
    <message>
        <source>The range begins with the capacitor&apos;s minimum</source>
        <translation>Der Bereich beginnt mit dem Minimum des Kondensators</translation>
    </message>
    <message>
        <source>Write the range as minimum-maximum, such as 10-365p</source>
        <translation>Schreiben Sie den Bereich als Minimum-Maximum, z. B. 10-365p</translation>
    </message>
    <message>
        <source>The capacitor&apos;s maximum follows the dash</source>
        <translation>Auf den Bindestrich folgt das Maximum des Kondensators</translation>
    </message>
    <message>
        <source>End the maximum with p, n, u or m</source>
        <translation>Beenden Sie das Maximum mit p, n, u oder m</translation>
    </message>
    <message>
        <source>The stray capacitance follows the +</source>
        <translation>Auf das + folgt die Streukapazität</translation>
    </message>
    <message>
        <source>Only + and the stray capacitance may follow the range</source>
        <translation>Auf den Bereich dürfen nur + und die Streukapazität folgen</translation>
    </message>
    <message>
        <source>Every capacitance must be above 0</source>
        <translation>Jede Kapazität muss größer als 0 sein</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum</source>
        <translation>Das Minimum muss unter dem Maximum liegen</translation>
    </message>
    <message>
        <source>No tuning capacitor</source>
        <translation>Kein Drehkondensator</translation>
    </message>
    <message>
        <source>Tuning capacitor %1 with %2 stray</source>
        <translation>Drehkondensator %1 mit %2 Streukapazität</translation>
    </message>
    <message>
        <source>Tuning capacitor %1</source>
        <translation>Drehkondensator %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Tuning %1 with %2 stray: %3</source>
        <translation>Abstimmung %1 mit %2 Streukapazität: %3</translation>
    </message>
    <message>
        <source>Tuning %1: %3</source>
        <translation>Abstimmung %1: %3</translation>
    </message>
    <message>
        <source>With %1 coils (±%2 %): %3 to %4</source>
        <translation>Mit Spulen der Normreihe %1 (±%2 %): %3 bis %4</translation>
    </message>
    <message>
        <source>Type the band as bottom-top, such as 530k-1700k</source>
        <translation>Geben Sie das Band als Untergrenze-Obergrenze ein, z. B. 530k-1700k</translation>
    </message>
    <message>
        <source>The band&apos;s bottom must be below its top</source>
        <translation>Die Untergrenze des Bandes muss unter seiner Obergrenze liegen</translation>
    </message>
    <message>
        <source>%1 tunes %2 to %3</source>
        <translation>%1 stimmt %2 bis %3 ab</translation>
    </message>
    <message>
        <source>%1: it covers %2 to %3</source>
        <translation>%1: das überstreicht %2 bis %3</translation>
    </message>
    <message>
        <source>%1: the capacitor&apos;s ratio covers only up to %2: at most %3 stray would cover %4</source>
        <translation>%1: das Verhältnis des Kondensators reicht nur bis %2: höchstens %3 Streukapazität würden %4 erreichen</translation>
    </message>
    <message>
        <source>%1: the capacitor&apos;s ratio covers only up to %2: even without stray it would not reach %3</source>
        <translation>%1: das Verhältnis des Kondensators reicht nur bis %2: selbst ohne Streukapazität würde es %3 nicht erreichen</translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>C (%1)	C with stray (%1)	f (%2)</source>
        <translation>C (%1)	C mit Streukapazität (%1)	f (%2)</translation>
    </message>
    <message>
        <source>L (%1)	f (%2)</source>
        <translation>L (%1)	f (%2)</translation>
    </message>
    <message>
        <source>C (%1)	f (%2)</source>
        <translation>C (%1)	f (%2)</translation>
    </message>
</context>
</TS>
