// A throw-away data folder: every description file holds one line naming its file,
// so a test can tell exactly which file a room loaded, and can remove or empty one.
#pragma once
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <stdlib.h>

#include "game/mapa.h"

namespace kravalon::test {

struct DocasnaData {
    std::filesystem::path dir;

    DocasnaData() {
        // mkdtemp: a folder left behind by a test process that died must not be reused.
        std::string vzor = (std::filesystem::temp_directory_path() / "kravalon-data-XXXXXX").string();
        if (!::mkdtemp(vzor.data())) throw std::runtime_error("mkdtemp " + vzor);
        dir = vzor;
        for (const Mistnost& m : mistnosti) {
            zapis(m.soubor, std::string(m.soubor) + "\r\n");
            if (!m.jiny.empty()) zapis(m.jiny, std::string(m.jiny) + "\r\n");
        }
    }
    ~DocasnaData() { std::filesystem::remove_all(dir); }
    DocasnaData(const DocasnaData&) = delete;
    DocasnaData& operator=(const DocasnaData&) = delete;

    std::string cesta() const { return dir.string() + "/"; }
    void zapis(std::string_view soubor, std::string_view obsah) const {
        std::ofstream(dir / (std::string(soubor) + ".dat"), std::ios::binary) << obsah;
    }
    void smaz(std::string_view soubor) const {
        std::filesystem::remove(dir / (std::string(soubor) + ".dat"));
    }
};

}  // namespace kravalon::test
