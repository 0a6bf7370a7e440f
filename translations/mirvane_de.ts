<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>Mirvane</name>
    <message>
        <source>target frequency, e.g. 455k</source>
        <translation type="vanished">Zielfrequenz, z. B. 455k</translation>
    </message>
    <message>
        <source>Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga</source>
        <translation type="vanished">Zielfrequenz, z. B. 455k: m Milli, k oder K Kilo, M Mega, G Giga</translation>
    </message>
    <message>
        <source>A number ended by u for microhenries or m for millihenries.</source>
        <translation type="vanished">Eine Zahl, die mit u für Mikrohenry oder m für Millihenry endet.</translation>
    </message>
    <message>
        <source>A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.</source>
        <translation type="vanished">Eine Zahl, die mit p, n, u oder m für Piko-, Nano-, Mikro- oder Millifarad endet.</translation>
    </message>
    <message>
        <source> Return computes the resonant frequency, Ctrl+C copies it, Ctrl+T switches always on top and Ctrl+Q closes the window. Ctrl+F solves the field from a target frequency; Up and Down step through standard values, Page Up and Page Down by a decade. </source>
        <translation type="vanished"> Die Eingabetaste berechnet die Resonanzfrequenz, Strg+C kopiert sie, Strg+T schaltet „immer im Vordergrund“ um und Strg+Q schließt das Fenster. Strg+F bestimmt das Feld aus einer Zielfrequenz; Auf und Ab gehen durch die Werte der Normreihe, Bild auf und Bild ab um eine Dekade. </translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation type="vanished">Induktivität</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation type="vanished">Kapazität</translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation type="vanished">Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Press Return in a field to compute it</source>
        <translation type="vanished">In einem Feld die Eingabetaste drücken, um sie zu berechnen</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="vanished">Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Shows Top while the window stays above the others</source>
        <translation type="vanished">Zeigt Top, solange das Fenster über den anderen bleibt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Saves the window&apos;s place and closes it</source>
        <translation type="vanished">Speichert die Lage des Fensters und schließt es</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="vanished">Berechnen</translation>
    </message>
    <message>
        <source>Computes the resonant frequency of the two entries</source>
        <translation type="vanished">Berechnet die Resonanzfrequenz aus den beiden Eingaben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Kopieren</translation>
    </message>
    <message>
        <source>Copy in hertz</source>
        <translation type="vanished">In Hertz kopieren</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation type="vanished">Details kopieren</translation>
    </message>
    <message>
        <source>Solve from a frequency…</source>
        <translation type="vanished">Aus einer Frequenz bestimmen…</translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation type="vanished">Normreihe</translation>
    </message>
    <message>
        <source>Type a frequency such as 455k</source>
        <translation type="vanished">Geben Sie eine Frequenz wie 455k ein</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation type="vanished">Zuerst C eingeben</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation type="vanished">Zuerst L eingeben</translation>
    </message>
    <message>
        <source>Always on top on</source>
        <translation type="vanished">Immer im Vordergrund an</translation>
    </message>
    <message>
        <source>Always on top off</source>
        <translation type="vanished">Immer im Vordergrund aus</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation type="vanished">%1 kopiert</translation>
    </message>
    <message>
        <source>Copied </source>
        <translation type="vanished">Kopiert: </translation>
    </message>
    <message>
        <source>%1 standard values</source>
        <translation type="vanished">Normreihe %1</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation type="vanished">Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation type="vanished">Güte</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="vanished">Bandbreite</translation>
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
</context>
</TS>
