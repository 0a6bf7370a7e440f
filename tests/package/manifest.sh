# Sourced by the package tests, whose cmake --install and cpack write the
# build folder's install_manifest.txt anew. That file is the list that the
# user's own `cmake --install` left there and that uninstalling reads:
# save_manifest BUILD-DIR keeps it aside, and restore_manifest puts it back,
# or removes the tests' list where there was none.

save_manifest() {
    MANIFEST=$1/install_manifest.txt
    MANIFEST_KEPT=$(mktemp -d "${TMPDIR:-/tmp}/mirvane-manifest.XXXXXX")
    [ ! -f "$MANIFEST" ] || cp -p "$MANIFEST" "$MANIFEST_KEPT/"
}

restore_manifest() {
    if [ -f "$MANIFEST_KEPT/install_manifest.txt" ]; then
        mv "$MANIFEST_KEPT/install_manifest.txt" "$MANIFEST"
    else
        rm -f "$MANIFEST"
    fi
    rm -rf "$MANIFEST_KEPT"
}
