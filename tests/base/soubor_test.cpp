// The common file reader: regular files whole or by a bound, everything else refused at once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "base/soubor.h"

namespace kravalon {
namespace {

namespace fs = std::filesystem;

struct Slozka {
    fs::path dir;
    Slozka() {
        std::string vzor = (fs::temp_directory_path() / "kravalon-soubor-XXXXXX").string();
        if (!::mkdtemp(vzor.data())) throw std::runtime_error("mkdtemp");
        dir = vzor;
    }
    ~Slozka() { fs::remove_all(dir); }
    std::string operator()(const char* jmeno) const { return (dir / jmeno).string(); }
    void zapis(const char* jmeno, std::string_view obsah) const {
        std::ofstream(dir / jmeno, std::ios::binary) << obsah;
    }
};

TEST(SpolecneCteni, RegularFilesWholeOrTheirBeginning) {
    Slozka s;
    const std::string bajty("a\0b\r\n\x1A\xFF", 7);
    s.zapis("plny", bajty);
    s.zapis("prazdny", "");
    struct Pripad {
        const char* soubor;
        std::size_t nejvic;
        std::string cekano;
    };
    const Pripad pripady[] = {
        {"plny", celySoubor, bajty}, {"plny", 7, bajty},  {"plny", 8, bajty},
        {"plny", 3, bajty.substr(0, 3)}, {"plny", 0, ""}, {"prazdny", celySoubor, ""},
        {"prazdny", 5, ""},
    };
    for (const Pripad& p : pripady) {
        std::string obsah = "zbytek z minula";
        EXPECT_EQ(ctiSoubor(s(p.soubor), obsah, p.nejvic), 0) << p.soubor << ' ' << p.nejvic;
        EXPECT_EQ(obsah, p.cekano) << p.soubor << ' ' << p.nejvic;
    }
}

// Files whose size says nothing of their contents still read whole.
TEST(SpolecneCteni, AFileThatReportsNoSizeReadsWhole) {
    std::string obsah;
    ASSERT_EQ(ctiSoubor("/proc/self/status", obsah), 0);
    EXPECT_NE(obsah.find("Name:"), std::string::npos);
    EXPECT_EQ(obsah.back(), '\n');
}

// A sparse file far bigger than what is asked for: only the bound is read and kept.
TEST(SpolecneCteni, ABoundedReadOfAHugeFileKeepsOnlyTheBound) {
    Slozka s;
    s.zapis("velky", "kr1");
    fs::resize_file(s("velky"), std::uintmax_t{1} << 34);  // 16 GiB, holes only
    std::string obsah;
    ASSERT_EQ(ctiSoubor(s("velky"), obsah, 72), 0);
    EXPECT_EQ(obsah, std::string("kr1") + std::string(69, '\0'));
    EXPECT_LT(obsah.capacity(), 4096u);
}

TEST(SpolecneCteni, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    Slozka s;
    fs::create_directory(s("slozka"));
    ASSERT_EQ(::mkfifo(s("fronta").c_str(), 0600), 0);  // no writer: a blocking open would wait for ever
    fs::create_symlink("/dev/zero", s("nuly"));
    fs::create_symlink(s("neni"), s("mrtvy"));
    struct Pripad {
        std::string cesta;
        int chyba;
    };
    const Pripad pripady[] = {
        {s("neni"), ENOENT},    {s("mrtvy"), ENOENT}, {s("slozka"), EISDIR},
        {s("fronta"), EINVAL},  {s("nuly"), EINVAL},  {"/dev/null", EINVAL},
    };
    for (const Pripad& p : pripady) {
        for (const std::size_t nejvic : {celySoubor, std::size_t{72}}) {
            std::string obsah = "zbytek";
            EXPECT_EQ(ctiSoubor(p.cesta, obsah, nejvic), p.chyba) << p.cesta;
            EXPECT_EQ(otevriSoubor(p.cesta.c_str()), -p.chyba) << p.cesta;
        }
    }
}

// The two steps apart, for a reader that does something between them.
TEST(SpolecneCteni, OpenAndReadApart) {
    Slozka s;
    s.zapis("kod", "ch21\r\n");
    const int fd = otevriSoubor(s("kod").c_str());
    ASSERT_GE(fd, 0);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    std::string obsah;
    EXPECT_EQ(ctiZ(fd, obsah, 4), 0);
    EXPECT_EQ(obsah, "ch21");
    EXPECT_EQ(ctiZ(fd, obsah), 0);  // goes on where the first read stopped
    EXPECT_EQ(obsah, "\r\n");
    ::close(fd);
}

}  // namespace
}  // namespace kravalon
