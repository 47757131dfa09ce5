# The five fonts the game registers: file in dist/system/, the free font it is (a path under the
# fonts folder of its Debian package) and, for a font we change, the family it then carries and
# the remapped characters. Unchanged fonts keep their own family names; the program maps the face
# names the screens ask for onto them. See data/CONTENT.md, "Fonts", for why each one was chosen.
zorvath_add_font(merlinn.ttf fonts-klaudia-berenika truetype/klaudia-berenika/Berenika-Bold.ttf)
zorvath_add_font(tt0604m_.ttf fonts-kaushanscript opentype/kaushanscript/KaushanScript-Regular.otf)
# The rough-estimate problems end in "^": in this face it is drawn as the sign "about equal". A
# changed font may not keep its reserved name, so it carries a family of our own.
zorvath_add_font(head.ttf fonts-sil-andika truetype/andika/Andika-Bold.ttf
  FAMILY "Zorvath Head" REMAP 5E=2248)
zorvath_add_font(comic.ttf fonts-comic-neue opentype/comic-neue/ComicNeue-Regular.otf)
zorvath_add_font(comicbd.ttf fonts-comic-neue opentype/comic-neue/ComicNeue-Bold.otf)
