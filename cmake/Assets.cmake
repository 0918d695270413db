# The programs look for assets/ and fonts/ beside themselves, whatever the working directory.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

find_file(ASTRION_FONT LeagueSpartan-Bold.otf
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/league-spartan truetype/league-spartan
  REQUIRED)
configure_file(${ASTRION_FONT} ${PROJECT_BINARY_DIR}/fonts/interface.otf COPYONLY)
