# Embedded fonts are copied from Debian font packages into a Qt resource at build time.
set(LUMAVO_FONT_RESOURCE "")
