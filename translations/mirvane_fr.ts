<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>Mirvane</name>
    <message>
        <source>target frequency, e.g. 455k</source>
        <translation type="vanished">fréquence cible, p. ex. 455k</translation>
    </message>
    <message>
        <source>Target frequency, e.g. 455k: m milli, k or K kilo, M mega, G giga</source>
        <translation type="vanished">Fréquence cible, p. ex. 455k&#xa0;: m milli, k ou K kilo, M méga, G giga</translation>
    </message>
    <message>
        <source>A number ended by u for microhenries or m for millihenries.</source>
        <translation type="vanished">Un nombre suivi de u pour les microhenrys ou de m pour les millihenrys.</translation>
    </message>
    <message>
        <source>A number ended by p, n, u or m for pico-, nano-, micro- or millifarads.</source>
        <translation type="vanished">Un nombre suivi de p, n, u ou m pour les pico-, nano-, micro- ou millifarads.</translation>
    </message>
    <message>
        <source> Return computes the resonant frequency, Ctrl+C copies it, Ctrl+T switches always on top and Ctrl+Q closes the window. Ctrl+F solves the field from a target frequency; Up and Down step through standard values, Page Up and Page Down by a decade. </source>
        <translation type="vanished"> Entrée calcule la fréquence de résonance, Ctrl+C la copie, Ctrl+T bascule «&#xa0;toujours au premier plan&#xa0;» et Ctrl+Q ferme la fenêtre. Ctrl+F résout le champ à partir d’une fréquence cible&#xa0;; Haut et Bas parcourent les valeurs de la série normalisée, Page précédente et Page suivante d’une décade. </translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation type="vanished">Inductance</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation type="vanished">Capacité</translation>
    </message>
    <message>
        <source>Resonant frequency</source>
        <translation type="vanished">Fréquence de résonance</translation>
    </message>
    <message>
        <source>Press Return in a field to compute it</source>
        <translation type="vanished">Appuyez sur Entrée dans un champ pour la calculer</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="vanished">Toujours au premier plan</translation>
    </message>
    <message>
        <source>Shows Top while the window stays above the others</source>
        <translation type="vanished">Affiche Top tant que la fenêtre reste au-dessus des autres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>Saves the window&apos;s place and closes it</source>
        <translation type="vanished">Enregistre la place de la fenêtre et la ferme</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="vanished">Calculer</translation>
    </message>
    <message>
        <source>Computes the resonant frequency of the two entries</source>
        <translation type="vanished">Calcule la fréquence de résonance des deux entrées</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="vanished">Copier</translation>
    </message>
    <message>
        <source>Copy in hertz</source>
        <translation type="vanished">Copier en hertz</translation>
    </message>
    <message>
        <source>Copy details</source>
        <translation type="vanished">Copier les détails</translation>
    </message>
    <message>
        <source>Solve from a frequency…</source>
        <translation type="vanished">Résoudre à partir d’une fréquence…</translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation type="vanished">Série normalisée</translation>
    </message>
    <message>
        <source>Type a frequency such as 455k</source>
        <translation type="vanished">Tapez une fréquence comme 455k</translation>
    </message>
    <message>
        <source>Enter C first</source>
        <translation type="vanished">Entrez d’abord C</translation>
    </message>
    <message>
        <source>Enter L first</source>
        <translation type="vanished">Entrez d’abord L</translation>
    </message>
    <message>
        <source>Always on top on</source>
        <translation type="vanished">Toujours au premier plan activé</translation>
    </message>
    <message>
        <source>Always on top off</source>
        <translation type="vanished">Toujours au premier plan désactivé</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation type="vanished">%1 copié</translation>
    </message>
    <message>
        <source>Copied </source>
        <translation type="vanished">Copié&#xa0;: </translation>
    </message>
    <message>
        <source>%1 standard values</source>
        <translation type="vanished">Série normalisée %1</translation>
    </message>
    <message>
        <source>Resonance frequency</source>
        <translation type="vanished">Fréquence de résonance</translation>
    </message>
    <message>
        <source>Quality factor</source>
        <translation type="vanished">Facteur de qualité</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="vanished">Bande passante</translation>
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
</context>
</TS>
