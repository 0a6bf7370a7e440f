# The Debian package.
include(CPack)
