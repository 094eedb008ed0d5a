# The core's test sources, relative to tests/: the native build (tests/CMakeLists.txt) and the
# browser build (web/CMakeLists.txt) compile the same list.
set(kravalon_testy_hry
  game/bomba_test.cpp
  game/cteni_test.cpp
  game/daruj_test.cpp
  game/denik_test.cpp
  game/mluv_test.cpp
  game/otevri_test.cpp
  game/popisy_test.cpp
  game/pracovni_slozka_test.cpp
  game/pravidla_test.cpp
  game/seber_test.cpp
  game/soubory_hry_test.cpp
  game/spine_test.cpp
  game/text_test.cpp
  game/ulozeni_test.cpp
  game/zkoumej_test.cpp
)
set(kravalon_testy_zakladu base/soubor_test.cpp base/text_test.cpp)
set(kravalon_testy_ulozeni saves/soubory_test.cpp)
set(kravalon_testy_napovedy help/rtf_test.cpp)
