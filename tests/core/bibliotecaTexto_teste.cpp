#include "core/bibliotecaTexto.h"
#include <gtest/gtest.h>

using namespace core;

TEST(CompletaEspacos, CortaADireitaNuncaAEsquerda)
{
    const struct { const char* texto; const char* lado; int largura; const char* esperado; } casos[] = {
        {"ABCDEF", "D", 4, "ABCD"},
        {"ABCDEF", "E", 4, "ABCDEF"},   // the left side never cuts
        {"AB", "e", 4, "  AB"},          // side in either case
        {"AB", "d", 4, "AB  "},
        {"AB", "X", 4, "AB"},            // unknown side: unchanged
        {"Ação", "D", 6, "Ação  "},      // counts characters, not bytes
        {"Ação", "E", 6, "  Ação"},
        {"Ação", "D", 2, "Aç"},
        {"", "D", 3, "   "},
        {"AB", "D", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "/" + c.lado);
        EXPECT_EQ(CompletaEspacos(c.texto, c.lado, c.largura), c.esperado);
    }
    EXPECT_EQ(CompletaEspacosDireita("é", 3), "é  ");
    EXPECT_EQ(CompletaEspacosEsquerda("é", 3), "  é");
}

TEST(CompletaCaractere, EsquerdaGuardaOsUltimos)
{
    const struct { const char* texto; const char* lado; const char* car; int largura; const char* esperado; } casos[] = {
        {"98765", "E", "0", 3, "765"},
        {"98", "E", "0", 5, "00098"},
        {"98", "D", "*", 4, "98**"},
        {"98765", "D", "*", 3, "987"},
        {"98", "x", "0", 5, "98"},
        {"çã", "E", "·", 4, "··çã"},     // fill and text counted in characters
        {"ãçé", "E", "0", 2, "çé"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(CompletaCaractere(c.texto, c.lado, c.car, c.largura), c.esperado);
    }
}

TEST(LarguraFixa, CentralizaRepeteZeros)
{
    EXPECT_EQ(CentralizaTexto("AB", 5), "  AB ");
    EXPECT_EQ(CentralizaTexto("ÃB", 5), "  ÃB ");
    EXPECT_EQ(CentralizaTexto("ABCDEF", 3), "ABCDEF");
    EXPECT_EQ(RepeteTexto("-", 3), "---");
    EXPECT_EQ(RepeteTexto("ab", 5), "ababab");
    EXPECT_EQ(RepeteTexto("é", 2), "éé");
    EXPECT_EQ(RepeteTexto("", 5), "");
    EXPECT_EQ(RepeteTexto("ab", 0), "");
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(-1), "");
    EXPECT_EQ(ZerosEsquerda("123456", 4), "123456");
    EXPECT_EQ(ZerosEsquerda("Nº", 4), "00Nº");
    EXPECT_EQ(IntParaStrZeros(42, 5), "00042");
}

TEST(TiraZerosEsquerda, ZerosEComFlagoNaoDigitos)
{
    const struct { const char* texto; bool flag; const char* esperado; } casos[] = {
        {"  000120  ", false, "120"},
        {"000", false, ""},
        {"000", true, ""},
        {"A0B12", true, "12"},
        {"A0B12", false, "A0B12"},
        {"0 1", false, " 1"},      // a blank inside is not a zero
        {"0 1", true, "1"},
        {"ç01", true, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TiraZerosEsquerda(c.texto, c.flag), c.esperado);
    }
}

TEST(SubstituiTexto, DaEsquerdaSemSobrepor)
{
    EXPECT_EQ(SubstituiTexto("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "a"), "aa");   // the result is not searched again
    EXPECT_EQ(SubstituiTexto("Aa", "a", "x"), "Ax");     // case-sensitive
    EXPECT_EQ(SubstituiTexto("ação", "ã", "a"), "açao");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituiLista("a.b-c/d", {".", "-", "/"}, ""), "abcd");
    EXPECT_EQ(SubstituiLista("ab", {"a", "xb"}, "x"), "x");  // applied in order, each on the last result
}

TEST(ContaOcorrencias, NaoSobrepostasEVazios)
{
    const struct { const char* parte; const char* texto; int n; } casos[] = {
        {"aa", "aaaa", 2}, {"aa", "aaa", 1}, {" ", "a b", 1}, {"", "abc", 0}, {"a", "", 0}, {"ç", "çaçaç", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.parte) + "|" + c.texto);
        EXPECT_EQ(ContaOcorrencias(c.parte, c.texto), c.n);
    }
    EXPECT_FALSE(ContemTexto("abc", ""));
    EXPECT_TRUE(ContemTexto("abc", "bc"));
    EXPECT_FALSE(ContemTexto("abc", "BC"));
}

TEST(RemoveAcentos, LetrasPortuguesasEBrancos)
{
    EXPECT_EQ(RemoveAcentos("Ação"), "Acao");
    EXPECT_EQ(RemoveAcentos("Ñandu ñ"), "Ñandu ñ");
    EXPECT_EQ(RemoveAcentos("ÁÀÃÂÄ ÉÈÊË ÍÌÎÏ ÓÒÕÔÖ ÚÙÛÜ Ç áàãâä éèêë íìîï óòõôö úùûü ç"),
              "AAAAA EEEE IIII OOOOO UUUU C aaaaa eeee iiii ooooo uuuu c");
    EXPECT_EQ(RemoveAcentos("a   b  c"), "a   b  c");
    EXPECT_EQ(RemoveAcentos("a   b  c", true), "a b c");
}

TEST(CapitalizaPalavras, SoAZMudaDeCaixa)
{
    EXPECT_EQ(CapitalizaPalavras("  JOÃO DA SILVA  "), "JoÃo Da Silva");  // the accented capital stays
    EXPECT_EQ(CapitalizaPalavras("maria  ÉLIDA"), "Maria  Élida");
    EXPECT_EQ(CapitalizaPalavras("àlvaro"), "àlvaro");                  // an accented first letter keeps its case
    EXPECT_EQ(CapitalizaPalavras(""), "");
}

TEST(TextoDiversos, InverteESomenteNumeros)
{
    EXPECT_EQ(InverteTexto("Ação"), "oãçA");
    EXPECT_FALSE(SomenteNumeros(""));
    EXPECT_TRUE(SomenteNumeros("0123"));
    EXPECT_FALSE(SomenteNumeros("12 3"));
    EXPECT_FALSE(SomenteNumeros("١٢"));  // other scripts' digits are not 0-9
}

TEST(QuebraTextoJustificado, LinhasJustificadasMenosAUltima)
{
    const struct { const char* texto; int largura; const char* esperado; } casos[] = {
        {"abcd efgh ij kl", 10, "abcd  efgh\r\nij kl\r\n"},
        {"abcdefghijklmnopqrstuvwxy", 10, "abcdefghij\r\nklmnopqrst\r\nuvwxy\r\n"},  // no letter lost
        {"  ab cd ef", 8, "  ab  cd\r\nef\r\n"},       // leading blanks indent the first line
        {"ação é boa", 6, "ação é\r\nboa\r\n"},         // counted in characters
        {"a b c d e f", 7, "a b c d\r\ne f\r\n"},      // a line already as wide stays
        {"ab cd   ", 3, "ab\r\ncd \r\n"},              // the break falls before the last blank of the window
        {"", 10, ""},
        {"abc", 0, "a\r\nb\r\nc\r\n"},                 // a width below one still ends
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(QuebraTextoJustificado(c.texto, c.largura), c.esperado);
    }
}

TEST(JustificaLinha, BrancosDaEsquerdaParaADireita)
{
    const struct { const char* linha; int largura; const char* esperado; } casos[] = {
        {"a b c", 7, "a  b  c"},
        {"a b c", 8, "a   b  c"},      // the leftmost gap takes the extra blank
        {"a b c d", 10, "a  b  c  d"},
        {"a  b c", 8, "a   b  c"},     // an existing double blank still gets one on the first round
        {"  ab cd", 8, "  ab  cd"},    // leading blanks kept and counted in the width
        {"abc", 8, "abc"},             // no gap: unchanged
        {"ab cd ef", 5, "ab cd"},      // already too long: cut
        {"é ã", 5, "é   ã"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(JustificaLinha(c.linha, c.largura), c.esperado);
    }
}

TEST(VariantPara, SoNullTomaOPadrao)
{
    EXPECT_EQ(VariantParaInteiro(TValor::Null(), 7), 7);
    EXPECT_EQ(VariantParaInteiro(TValor(0), 7), 0);
    EXPECT_EQ(VariantParaInteiro(TValor("12"), 7), 12);
    EXPECT_EQ(VariantParaTexto(TValor::Null(), "x"), "x");
    EXPECT_EQ(VariantParaTexto(TValor(""), "x"), "");
    EXPECT_EQ(VariantParaCurrency(TValor::Null(), Currency::Ler("1,50")), Currency::Ler("1,50"));
    EXPECT_EQ(VariantParaCurrency(TValor(Currency::Ler("2,25")), Currency()), Currency::Ler("2,25"));
    EXPECT_EQ(VariantParaValor(TValor::Null(), TValor(3)).AsInteger(), 3);
    EXPECT_TRUE(VariantParaValor(TValor::Null(), TValor::Null()).IsNull());
}

TEST(TextoCaracteres, ContaCaracteresNaoBytes)
{
    // A stray byte counts as one character and comes back unchanged.
    const std::string solto("a\xE9z");
    EXPECT_EQ(TextoTamanho(solto), 3);
    EXPECT_EQ(CompletaEspacos(solto, "D", 4), solto + " ");
    EXPECT_EQ(InverteTexto(solto), "z\xE9" "a");
    EXPECT_EQ(TextoCopia("Ação", 2, 2), "çã");
    EXPECT_EQ(TextoCopia("Ação", 4, 9), "o");
    EXPECT_EQ(TextoCopia("Ação", 5, 1), "");
}

TEST(TextoParaStream, BytesDaPaginaDeCodigoNoFim)
{
    auto s = TextoParaStream("pão");
    EXPECT_EQ(s->str(), std::string("p\xE3o"));
    EXPECT_EQ(s->tellp(), 3);
    EXPECT_EQ(s->tellg(), 3);
    s->seekg(0);
    std::string lido;
    *s >> lido;
    EXPECT_EQ(lido, std::string("p\xE3o"));
}
