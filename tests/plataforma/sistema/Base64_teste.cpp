/*
 * Checks the Base64 encoder against known pairs, with and without padding, then hands each
 * unpadded form to the decoder, which must give back the original bytes or, when it refuses,
 * answer false and leave its output argument as it was.
 */
#include "plataforma/sistema/Base64.h"
#include <gtest/gtest.h>

TEST(Base64, VetoresComESemPreenchimento)
{
    struct Caso {
        std::string dados, comPreenchimento;
    };
    // RFC 4648, section 10, and bytes that use the two last letters of the alphabet.
    const Caso casos[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xEF\xFF\x00", 4), "++//AA=="},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comPreenchimento);
        EXPECT_EQ(Base64Codificar(c.dados), c.comPreenchimento);
        std::string sem = c.comPreenchimento;
        while (!sem.empty() && sem.back() == '=')
            sem.pop_back();
        EXPECT_EQ(Base64CodificarSemPreenchimento(c.dados), sem);
        std::string lidos = "antes";
        // Empty text is refused like malformed text, although the encoder yields it for empty
        // data.
        if (sem.empty()) {
            EXPECT_FALSE(Base64DecodificarSemPreenchimento(sem, lidos));
            EXPECT_EQ(lidos, "antes");
        } else {
            ASSERT_TRUE(Base64DecodificarSemPreenchimento(sem, lidos));
            EXPECT_EQ(lidos, c.dados);
        }
    }
    // A long input stays on one line.
    EXPECT_EQ(Base64Codificar(std::string(300, 'x')).find_first_of("\r\n"), std::string::npos);
}

TEST(Base64, LeituraEstritaRecusaOutrasGrafias)
{
    // "Zh" differs from the accepted "Zg" only in the four low bits left over after one byte,
    // which must be zero. "Z" and "Zm9vY" end in a lone letter, six bits, too few for a byte.
    for (const char* ruim : {"Zg==", "Zm8=", "Z", "Zm9vY", "Zh", "Zm9=", "Zm 9v", "Zm9v\n", "Zm-_", "Zm9v!"}) {
        SCOPED_TRACE(ruim);
        std::string lidos = "antes";
        EXPECT_FALSE(Base64DecodificarSemPreenchimento(ruim, lidos));
        EXPECT_EQ(lidos, "antes");
    }
}
