<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BandEntry</name>
    <message>
        <source>A band for the tuning capacitor to cover, to solve the coil for: two frequencies joined by a dash, each a number, then m for milli, k or K for kilo, M for mega or G for giga, or none for hertz, as in 530k-1700k. Return solves, Escape keeps the field as it was.</source>
        <translation>Une bande que le condensateur variable doit couvrir, à partir de laquelle résoudre la bobine&#xa0;: deux fréquences reliées par un tiret, chacune un nombre, puis m pour milli, k ou K pour kilo, M pour méga ou G pour giga, ou rien pour des hertz, comme dans 530k-1700k. Entrée résout, Échap laisse le champ tel qu’il était.</translation>
    </message>
    <message>
        <source>Band to cover, such as 530k-1700k: m milli, k or K kilo, M mega, G giga</source>
        <translation>Bande à couvrir, p. ex. 530k-1700k&#xa0;: m milli, k ou K kilo, M méga, G giga</translation>
    </message>
    <message>
        <source>Band to cover with L; Return solves</source>
        <translation>Bande à couvrir avec L&#xa0;; Entrée résout</translation>
    </message>
    <message>
        <source>Enter the tuning capacitor first: Ctrl+B in C</source>
        <translation>Entrez d’abord le condensateur variable&#xa0;: Ctrl+B dans C</translation>
    </message>
    <message>
        <source>No coil gives that band with this capacitor</source>
        <translation>Aucune bobine ne donne cette bande avec ce condensateur</translation>
    </message>
    <message>
        <source>e.g. 530k-1700k</source>
        <translation>p. ex. 530k-1700k</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The windowing platform: xcb, wayland, offscreen, ...</source>
        <translation>La plateforme de fenêtrage : xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Où chercher les greffons de plateforme.</translation>
    </message>
    <message>
        <source>The desktop theme to follow.</source>
        <translation>Le thème du bureau à suivre.</translation>
    </message>
    <message>
        <source>An extra input plugin to load.</source>
        <translation>Un greffon de saisie supplémentaire à charger.</translation>
    </message>
    <message>
        <source>The window&apos;s place, as for X11&apos;s -geometry.</source>
        <translation>La place de la fenêtre, comme pour -geometry de X11.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>L’icône de la fenêtre.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La session à restaurer.</translation>
    </message>
    <message>
        <source>The X display to open, :0 for instance.</source>
        <translation>L’affichage X à ouvrir, par exemple :0.</translation>
    </message>
    <message>
        <source>The widget style.</source>
        <translation>Le style des widgets.</translation>
    </message>
    <message>
        <source>A Qt style sheet to apply.</source>
        <translation>Une feuille de style Qt à appliquer.</translation>
    </message>
    <message>
        <source>Lay out from right to left.</source>
        <translation>Disposer de droite à gauche.</translation>
    </message>
    <message>
        <source>Count the widgets at exit.</source>
        <translation>Compter les widgets à la sortie.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard.</source>
        <translation>Ne jamais capturer la souris ni le clavier.</translation>
    </message>
    <message>
        <source>Grab even under a debugger.</source>
        <translation>Capturer même sous un débogueur.</translation>
    </message>
    <message>
        <source>Run X11 synchronously, for debugging.</source>
        <translation>Faire tourner X11 en mode synchrone, pour le débogage.</translation>
    </message>
    <message>
        <source>The resonant frequency of an LC circuit, in one small window.
Type the inductance ended by u or m, the capacitance ended by p, n, u or m,
and press Return. See mirvane(1) for the keys.</source>
        <translation>La fréquence de résonance d’un circuit LC, dans une petite fenêtre.
Tapez l’inductance suivie de u ou m, la capacité suivie de p, n, u ou m,
puis appuyez sur Entrée. Les touches sont décrites dans mirvane(1).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show this help with the toolkit&apos;s options and exit.</source>
        <translation>Afficher cette aide avec les options de Qt et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; see mirvane --help</source>
        <translation>%1&#xa0;; voir mirvane --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Mirvane needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>Mirvane a besoin d’une session graphique, mais ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
</context>
<context>
    <name>DisplayFailure</name>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>impossible de se connecter à l’affichage X %1</translation>
    </message>
    <message>
        <source>no windowing platform could be started</source>
        <translation>aucune plateforme de fenêtrage n’a pu être démarrée</translation>
    </message>
</context>
<context>
    <name>EntryEcho</name>
    <message>
        <source>microhertz</source>
        <translation>microhertz</translation>
    </message>
    <message>
        <source>millihertz</source>
        <translation>millihertz</translation>
    </message>
    <message>
        <source>kilohertz</source>
        <translation>kilohertz</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>mégahertz</translation>
    </message>
    <message>
        <source>gigahertz</source>
        <translation>gigahertz</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>microhm</source>
        <translation>microhm</translation>
    </message>
    <message>
        <source>microhms</source>
        <translation>microhms</translation>
    </message>
    <message>
        <source>milliohm</source>
        <translation>milliohm</translation>
    </message>
    <message>
        <source>milliohms</source>
        <translation>milliohms</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>kilohm</translation>
    </message>
    <message>
        <source>kilohms</source>
        <translation>kilohms</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>mégohm</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>mégohms</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
</context>
<context>
    <name>FieldMenu</name>
    <message>
        <source>Solve from a frequency…</source>
        <translation>Résoudre à partir d’une fréquence…</translation>
    </message>
    <message>
        <source>Tuning range…</source>
        <translation>Plage d’accord…</translation>
    </message>
    <message>
        <source>Open the field&apos;s menu</source>
        <translation>Ouvrir le menu du champ</translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation>Série normalisée</translation>
    </message>
</context>
<context>
    <name>FrequencyEntry</name>
    <message>
        <source>Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga</source>
        <translation>Fréquence cible, p. ex. 455k&#xa0;: m milli, k ou K kilo, M méga, G giga</translation>
    </message>
    <message>
        <source>Type a frequency such as 455k</source>
        <translation>Tapez une fréquence comme 455k</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation>Entrez d’abord C</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation>Entrez d’abord L</translation>
    </message>
    <message>
        <source>Target frequency for C; Return solves</source>
        <translation>Fréquence cible pour C&#xa0;; Entrée résout</translation>
    </message>
    <message>
        <source>Target frequency for L; Return solves</source>
        <translation>Fréquence cible pour L&#xa0;; Entrée résout</translation>
    </message>
    <message>
        <source>A target frequency to solve this field for: a number, then µ for micro, m for milli, k or K for kilo, M for mega or G for giga, or none for hertz, and Hz if you like. Ctrl+I tells how it is read, Return solves, Escape keeps the field as it was.</source>
        <translation>Une fréquence cible à partir de laquelle résoudre ce champ&#xa0;: un nombre, puis µ pour micro, m pour milli, k ou K pour kilo, M pour méga ou G pour giga, ou rien pour des hertz, suivi de Hz si vous le souhaitez. Ctrl+I dit comment elle est lue, Entrée résout, Échap laisse le champ tel qu’il était.</translation>
    </message>
    <message>
        <source>hertz, e.g. 455k</source>
        <translation>hertz, p. ex. 455k</translation>
    </message>
</context>
<context>
    <name>Mirvane</name>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Tell the keys</source>
        <translation>Annoncer les touches</translation>
    </message>
</context>
<context>
    <name>Plural</name>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language, such as de or fr, which chooses the plural rule for the unit words.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>picofarad</source>
        <translation>picofarad</translation>
    </message>
    <message>
        <source>picofarads</source>
        <translation>picofarads</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>nanofarads</source>
        <translation>nanofarads</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>microfarad</translation>
    </message>
    <message>
        <source>microfarads</source>
        <translation>microfarads</translation>
    </message>
    <message>
        <source>millifarad</source>
        <translation>millifarad</translation>
    </message>
    <message>
        <source>millifarads</source>
        <translation>millifarads</translation>
    </message>
    <message>
        <source>microhenry</source>
        <translation>microhenry</translation>
    </message>
    <message>
        <source>microhenries</source>
        <translation>microhenrys</translation>
    </message>
    <message>
        <source>millihenry</source>
        <translation>millihenry</translation>
    </message>
    <message>
        <source>millihenries</source>
        <translation>millihenrys</translation>
    </message>
    <message>
        <source>In use: %1</source>
        <translation>Valeur utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing in use yet: end the number with u or m</source>
        <translation>Aucune valeur encore&#xa0;: terminez le nombre par u ou m</translation>
    </message>
    <message>
        <source>Nothing in use yet: end the number with p, n, u or m</source>
        <translation>Aucune valeur encore&#xa0;: terminez le nombre par p, n, u ou m</translation>
    </message>
    <message>
        <source>Computed from %1 and %2</source>
        <translation>Calculée à partir de %1 et %2</translation>
    </message>
</context>
<context>
    <name>ResistanceEntry</name>
    <message>
        <source>Series resistance in ohms, such as 2.2 or 150m: m milli, k or K kilo, M mega; 0 for none</source>
        <translation>Résistance série en ohms, p. ex. 2,2 ou 150m&#xa0;: m milli, k ou K kilo, M méga&#xa0;; 0 pour aucune</translation>
    </message>
    <message>
        <source>Series resistance; Return takes it</source>
        <translation>Résistance série&#xa0;; Entrée la prend</translation>
    </message>
    <message>
        <source>The tank&apos;s whole series resistance, for its Q and bandwidth: a number of ohms, then µ for micro, m for milli, k or K for kilo or M for mega, and Ω or ohm if you like, or a code such as 4k7; 0 for none. Ctrl+I tells how it is read, Return takes it, Escape keeps the field as it was.</source>
        <translation>La résistance série totale du circuit oscillant, pour son facteur de qualité et sa bande passante&#xa0;: un nombre d’ohms, puis µ pour micro, m pour milli, k ou K pour kilo ou M pour méga, suivi de Ω ou ohm si vous le souhaitez, ou un code tel que 4k7&#xa0;; 0 pour aucune. Ctrl+I dit comment elle est lue, Entrée la prend, Échap laisse le champ tel qu’il était.</translation>
    </message>
    <message>
        <source>ohms, e.g. 2.2</source>
        <translation>ohms, p. ex. 2,2</translation>
    </message>
</context>
<context>
    <name>Resonance</name>
    <message>
        <source>Nothing in use for L yet</source>
        <translation>Rien n’est encore utilisé pour L</translation>
    </message>
    <message>
        <source>Nothing in use for C yet</source>
        <translation>Rien n’est encore utilisé pour C</translation>
    </message>
    <message>
        <source>L × C is 0</source>
        <translation>L × C vaut 0</translation>
    </message>
    <message>
        <source>L and C in use differ in sign</source>
        <translation>L et C utilisés sont de signes contraires</translation>
    </message>
    <message>
        <source>L × C is too small to compute</source>
        <translation>L × C est trop petit pour le calcul</translation>
    </message>
    <message>
        <source>L × C is too large to compute</source>
        <translation>L × C est trop grand pour le calcul</translation>
    </message>
    <message>
        <source>Computed from %1, %2 and %3</source>
        <translation>Calculée à partir de %1, %2 et %3</translation>
    </message>
</context>
<context>
    <name>ResultLine</name>
    <message>
        <source>Tell the tank&apos;s figures</source>
        <translation>Annoncer les grandeurs du circuit oscillant</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 copié</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy in &amp;hertz</source>
        <translation>Copier en &amp;hertz</translation>
    </message>
    <message>
        <source>Copy &amp;details</source>
        <translation>Copier les &amp;détails</translation>
    </message>
    <message>
        <source>Series &amp;resistance…</source>
        <translation>&amp;Résistance série…</translation>
    </message>
    <message>
        <source>Open the result&apos;s menu</source>
        <translation>Ouvrir le menu du résultat</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Aucun résultat encore</translation>
    </message>
    <message>
        <source>Copy &amp;table</source>
        <translation>Copier le &amp;tableau</translation>
    </message>
    <message>
        <source>No table for these values</source>
        <translation>Pas de tableau pour ces valeurs</translation>
    </message>
    <message>
        <source>Copied the tuning table</source>
        <translation>Tableau d’accord copié</translation>
    </message>
    <message>
        <source>Copied the table of standard values</source>
        <translation>Tableau des valeurs normalisées copié</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Inductance</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation>Fréquence de résonance</translation>
    </message>
    <message>
        <source>Press Return in a field to compute it</source>
        <translation>Appuyez sur Entrée dans un champ pour la calculer</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Shows Top while the window stays above the others</source>
        <translation>Affiche Top tant que la fenêtre reste au-dessus des autres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saves the window&apos;s place and closes it</source>
        <translation>Enregistre la place de la fenêtre et la ferme</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Computes the resonant frequency of the two entries</source>
        <translation>Calcule la fréquence de résonance des deux entrées</translation>
    </message>
    <message>
        <source>A number ended by u for microhenries or m for millihenries.</source>
        <translation>Un nombre suivi de u pour les microhenrys ou de m pour les millihenrys.</translation>
    </message>
    <message>
        <source>A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.</source>
        <translation>Un nombre suivi de p, n, u ou m pour les pico-, nano-, micro- ou millifarads.</translation>
    </message>
    <message>
        <source>Always on top on</source>
        <translation>Toujours au premier plan activé</translation>
    </message>
    <message>
        <source>Always on top off</source>
        <translation>Toujours au premier plan désactivé</translation>
    </message>
    <message>
        <source>Back to an empty field</source>
        <translation>Retour à un champ vide</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Retour à %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 standard values</source>
        <translation>Série normalisée %1</translation>
    </message>
    <message>
        <source>%1, Escape leaves the field empty</source>
        <translation>%1, Échap laisse le champ vide</translation>
    </message>
    <message>
        <source>%1, Escape gives back %2</source>
        <translation>%1, Échap rend %2</translation>
    </message>
    <message>
        <source>No series resistance</source>
        <translation>Aucune résistance série</translation>
    </message>
    <message>
        <source>Series resistance %1</source>
        <translation>Résistance série %1</translation>
    </message>
    <message>
        <source>%1. F1 tells the keys</source>
        <translation>%1. F1 annonce les touches</translation>
    </message>
    <message>
        <source>%1 Return computes the resonant frequency and Ctrl+I tells it with the figures of the tank. Ctrl+C copies it, Ctrl+Shift+H in hertz, Ctrl+Shift+D with the figures. Ctrl+F solves the field from a target frequency, Ctrl+R takes the tank&apos;s series resistance, Ctrl+B a tuning capacitor in C or a band to cover in L, and Ctrl+Shift+T copies a table. Up and Down step through standard values, Page Up and Page Down by a decade. Shift+F10 opens the field&apos;s menu, Ctrl+Shift+F10 the result&apos;s. Ctrl+T switches always on top, Ctrl+Q closes the window.</source>
        <translation>%1 Entrée calcule la fréquence de résonance et Ctrl+I l’annonce avec les grandeurs du circuit oscillant. Ctrl+C la copie, Ctrl+Maj+H en hertz, Ctrl+Maj+D avec les grandeurs. Ctrl+F résout le champ à partir d’une fréquence cible, Ctrl+R prend la résistance série du circuit oscillant, Ctrl+B un condensateur variable dans C ou une bande à couvrir dans L, et Ctrl+Maj+T copie un tableau. Haut et Bas parcourent les valeurs de la série normalisée, Page précédente et Page suivante d’une décade. Maj+F10 ouvre le menu du champ, Ctrl+Maj+F10 celui du résultat. Ctrl+T bascule «&#xa0;toujours au premier plan&#xa0;», Ctrl+Q ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation>Entrez d’abord L</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation>Entrez d’abord C</translation>
    </message>
    <message>
        <source>No value yet: end the number with u or m</source>
        <translation>Aucune valeur encore&#xa0;: terminez le nombre par u ou m</translation>
    </message>
    <message>
        <source>No value yet: end the number with p, n, u or m</source>
        <translation>Aucune valeur encore&#xa0;: terminez le nombre par p, n, u ou m</translation>
    </message>
</context>
<context>
    <name>SeriesResistance</name>
    <message>
        <source>Type the resistance in ohms, or 0 for none</source>
        <translation>Saisissez la résistance en ohms, ou 0 pour aucune</translation>
    </message>
    <message>
        <source>A resistance begins with a number of ohms</source>
        <translation>Une résistance commence par un nombre d’ohms</translation>
    </message>
    <message>
        <source>A resistance cannot be negative; 0 takes it away</source>
        <translation>Une résistance ne peut pas être négative&#xa0;; 0 la supprime</translation>
    </message>
    <message>
        <source>That resistance is too large to compute with</source>
        <translation>Cette résistance est trop grande pour le calcul</translation>
    </message>
    <message>
        <source>Only µ, m, k or M and then Ω or ohm may follow the number, or write a code such as 4k7</source>
        <translation>Seuls µ, m, k ou M puis Ω ou ohm peuvent suivre le nombre, ou un code tel que 4k7</translation>
    </message>
    <message>
        <source>That resistance is too small to compute with</source>
        <translation>Cette résistance est trop petite pour le calcul</translation>
    </message>
</context>
<context>
    <name>TankFigures</name>
    <message>
        <source>Reactance of L and of C: %1</source>
        <translation>Réactance de L et de C&#xa0;: %1</translation>
    </message>
    <message>
        <source>Angular frequency: %1</source>
        <translation>Pulsation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Période&#xa0;: %1</translation>
    </message>
    <message>
        <source>Q under %1: too damped to ring, no bandwidth</source>
        <translation>Facteur de qualité inférieur à %1&#xa0;: trop amorti pour osciller, pas de bande passante</translation>
    </message>
    <message>
        <source>Q %1, bandwidth %2</source>
        <translation>Facteur de qualité %1, bande passante %2</translation>
    </message>
    <message>
        <source>Nearest %1 part, %2: %3</source>
        <translation>Composant le plus proche de la série %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>With %1 parts (±%2 %): %3 to %4</source>
        <translation>Avec des composants de la série %1 (±%2&#xa0;%)&#xa0;: %3 à %4</translation>
    </message>
    <message>
        <source>Wavelength: %1, a quarter %2</source>
        <translation>Longueur d’onde&#xa0;: %1, un quart %2</translation>
    </message>
    <message>
        <source>%1 and %2 in parallel: %3</source>
        <translation>%1 et %2 en parallèle&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 and %2 in series: %3</source>
        <translation>%1 et %2 en série&#xa0;: %3</translation>
    </message>
    <message>
        <source>No standard part: %1 is beyond %2</source>
        <translation>Aucun composant normalisé&#xa0;: %1 dépasse %2</translation>
    </message>
    <message>
        <source>No standard part: %1 is below %2</source>
        <translation>Aucun composant normalisé&#xa0;: %1 est inférieur à %2</translation>
    </message>
</context>
<context>
    <name>TargetFrequency</name>
    <message>
        <source>No part gives that frequency with %1</source>
        <translation>Aucun composant ne donne cette fréquence avec %1</translation>
    </message>
</context>
<context>
    <name>TuningEntry</name>
    <message>
        <source>A variable capacitor&apos;s range for the tuning range: its minimum, a dash and its maximum, ended by p, n, u or m, then + and the stray capacitance if you like, as in 10-365p+15p; 0 for none. Return takes it, Escape keeps the field as it was.</source>
        <translation>La plage d’un condensateur variable pour la plage d’accord&#xa0;: son minimum, un tiret et son maximum, terminés par p, n, u ou m, puis + et la capacité parasite si vous le souhaitez, comme dans 10-365p+15p&#xa0;; 0 pour aucun. Entrée le prend, Échap laisse le champ tel qu’il était.</translation>
    </message>
    <message>
        <source>Tuning capacitor, such as 10-365p or 4-20p+2p: minimum-maximum, then + stray; 0 for none</source>
        <translation>Condensateur variable, p. ex. 10-365p ou 4-20p+2p&#xa0;: minimum-maximum, puis + capacité parasite&#xa0;; 0 pour aucun</translation>
    </message>
    <message>
        <source>Tuning capacitor; Return takes it</source>
        <translation>Condensateur variable&#xa0;; Entrée le prend</translation>
    </message>
    <message>
        <source>e.g. 10-365p+15p</source>
        <translation>ex. 10-365p+15p</translation>
    </message>
</context>
<context>
    <name>TuningRange</name>
    <message>
        <source>Type the tuning capacitor&apos;s range, such as 10-365p, or 0 for none</source>
        <translation>Saisissez la plage du condensateur variable, p. ex. 10-365p, ou 0 pour aucun</translation>
    </message>
    <message>
        <source>The range begins with the capacitor&apos;s minimum</source>
        <translation>La plage commence par le minimum du condensateur</translation>
    </message>
    <message>
        <source>Write the range as minimum-maximum, such as 10-365p</source>
        <translation>Écrivez la plage sous la forme minimum-maximum, p. ex. 10-365p</translation>
    </message>
    <message>
        <source>The capacitor&apos;s maximum follows the dash</source>
        <translation>Le maximum du condensateur suit le tiret</translation>
    </message>
    <message>
        <source>End the maximum with p, n, u or m</source>
        <translation>Terminez le maximum par p, n, u ou m</translation>
    </message>
    <message>
        <source>The stray capacitance follows the +</source>
        <translation>La capacité parasite suit le +</translation>
    </message>
    <message>
        <source>Only + and the stray capacitance may follow the range</source>
        <translation>Seuls + et la capacité parasite peuvent suivre la plage</translation>
    </message>
    <message>
        <source>Every capacitance must be above 0</source>
        <translation>Chaque capacité doit être supérieure à 0</translation>
    </message>
    <message>
        <source>The minimum must be below the maximum</source>
        <translation>Le minimum doit être inférieur au maximum</translation>
    </message>
    <message>
        <source>No tuning capacitor</source>
        <translation>Aucun condensateur variable</translation>
    </message>
    <message>
        <source>Tuning capacitor %1 with %2 stray</source>
        <translation>Condensateur variable %1 avec %2 de capacité parasite</translation>
    </message>
    <message>
        <source>Tuning capacitor %1</source>
        <translation>Condensateur variable %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Tuning %1 with %2 stray: %3</source>
        <translation>Accord %1 avec %2 de capacité parasite&#xa0;: %3</translation>
    </message>
    <message>
        <source>Tuning %1: %3</source>
        <translation>Accord %1&#xa0;: %3</translation>
    </message>
    <message>
        <source>With %1 coils (±%2 %): %3 to %4</source>
        <translation>Avec des bobines de la série %1 (±%2&#xa0;%)&#xa0;: %3 à %4</translation>
    </message>
    <message>
        <source>Type the band as bottom-top, such as 530k-1700k</source>
        <translation>Saisissez la bande sous la forme bas-haut, p. ex. 530k-1700k</translation>
    </message>
    <message>
        <source>The band&apos;s bottom must be below its top</source>
        <translation>Le bas de la bande doit être inférieur à son haut</translation>
    </message>
    <message>
        <source>%1 tunes %2 to %3</source>
        <translation>%1 accorde de %2 à %3</translation>
    </message>
    <message>
        <source>%1: it covers %2 to %3</source>
        <translation>%1&#xa0;: elle couvre %2 à %3</translation>
    </message>
    <message>
        <source>%1: the capacitor&apos;s ratio covers only up to %2: at most %3 stray would cover %4</source>
        <translation>%1&#xa0;: le rapport du condensateur ne couvre que jusqu’à %2&#xa0;: au plus %3 de capacité parasite couvrirait %4</translation>
    </message>
    <message>
        <source>%1: the capacitor&apos;s ratio covers only up to %2: even without stray it would not reach %3</source>
        <translation>%1&#xa0;: le rapport du condensateur ne couvre que jusqu’à %2&#xa0;: même sans capacité parasite, il n’atteindrait pas %3</translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>C (%1)	C with stray (%1)	f (%2)</source>
        <translation>C (%1)	C avec capacité parasite (%1)	f (%2)</translation>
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
