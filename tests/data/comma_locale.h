#pragma once
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define TIPTOE_LSAN_PAUSE 1
#endif

// Runs a test under a locale whose decimal separator is ",", the setting that
// breaks naive number reading on many phones. Skips when none is installed.
class CommaLocale {
public:
    // False when no such locale exists; the test should then skip.
    static bool Enter() {
        LeakCheckPause pause;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
            if (!std::setlocale(LC_ALL, name)) continue;
            if (std::string(std::localeconv()->decimal_point) != ",") continue;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            return true;
        }
        Leave();
        return false;
    }

    static void Leave() {
        LeakCheckPause pause;
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

private:
    // glibc keeps a few bytes of every named global locale for good; not ours to report.
    struct LeakCheckPause {
#ifdef TIPTOE_LSAN_PAUSE
        LeakCheckPause() { __lsan_disable(); }
        ~LeakCheckPause() { __lsan_enable(); }
#else
        LeakCheckPause() {}
        ~LeakCheckPause() {}
#endif
    };

public:
    static constexpr const char* MISSING =
        "no locale with a decimal comma (de_DE.UTF-8 or fr_FR.UTF-8) is installed; the Debian package locales-all "
        "provides them";
};

// Parameter false: the default "C" locale; true: the comma locale.
class LocaleTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !CommaLocale::Enter()) GTEST_SKIP() << CommaLocale::MISSING;
    }
    void TearDown() override { CommaLocale::Leave(); }
};

inline std::string LocaleName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "CommaLocale" : "CLocale";
}
