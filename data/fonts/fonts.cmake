# The five fonts the game registers: file in dist/system/, the face name it must show, the free
# font it is made from (a path under the fonts folder of its Debian package) and remapped
# characters. See data/CONTENT.md, "Fonts", for why each one was chosen.
zorvath_add_font(merlinn.ttf "Merlin" fonts-klaudia-berenika truetype/klaudia-berenika/Berenika-Bold.ttf)
zorvath_add_font(tt0604m_.ttf "DomCasual BT" fonts-kaushanscript opentype/kaushanscript/KaushanScript-Regular.otf)
# The rough-estimate problems end in "^": in this face it is drawn as the sign "about equal".
zorvath_add_font(head.ttf "Head" fonts-sil-andika truetype/andika/Andika-Bold.ttf 5E=2248)
zorvath_add_font(comic.ttf "Comic Sans MS" fonts-comic-neue opentype/comic-neue/ComicNeue-Regular.otf)
zorvath_add_font(comicbd.ttf "Comic Sans MS" fonts-comic-neue opentype/comic-neue/ComicNeue-Bold.otf)
