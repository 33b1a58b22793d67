#include "apoio/GravadorMensagens.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uEPharmaTabelaDePrecos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uSessao.h"
#include "ArquivoDeTeste.h"
#include "EPharmaDeTeste.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace epharma_tabela_teste {

using namespace farmacia;
namespace fs = std::filesystem;

Currency R(const char* s)
{
    return Currency::Ler(s);
}

// The 40 columns of a description.
std::string D(const std::string& s)
{
    return s + std::string(40 - Utf8ParaCp1252(s).size(), ' ');
}

// Each row as the plug-in must get it, or not at all: the barcode's 13-digit form, the description's 40 columns in
// the code page, the prices in whole cents (the fraction of a cent dropped), the day price falling back on the
// list price when the promotion has none.
TEST(EPharmaTabela, LinhaDe75ColunasSoParaCodigoDeBarrasValido)
{
    const struct {
        const char* caso;
        const char* ean;
        std::string descr;
        const char* bruto;
        const char* liquido;
        std::string esperada;  // UTF-8 before the code page; empty when the row is not written
    } casos[] = {
        {"EAN-13", "7898000000013", "DIPIRONA 500MG", "12,3456", "12,3456",
         "7898000000013" + D("DIPIRONA 500MG") + "0001234" "0001234" "00000000"},
        {"EAN-8 padded", "78912342", "AAS 100MG", "3,00", "2,999",
         "0000078912342" + D("AAS 100MG") + "0000300" "0000299" "00000000"},
        {"blanks around", " 7898000000020 ", "X", "1", "1", "7898000000020" + D("X") + "0000100" "0000100" "00000000"},
        {"cut to 40", "7898000000037", "DIPIRONA SÓDICA 500MG COM 10 COMPRIMIDOS E MAIS TEXTO", "5", "4,5",
         "7898000000037DIPIRONA SÓDICA 500MG COM 10 COMPRIMIDOS" "0000500" "0000450" "00000000"},
        {"line breaks as blanks", "7898000000044", "XAROPE\r\nINFANTIL\t1", "9,9", "9,9",
         "7898000000044" + D("XAROPE  INFANTIL 1") + "0000990" "0000990" "00000000"},
        {"promotion without price", "7898000000051", "A", "9,90", "0", "7898000000051" + D("A") + "0000990" "0000990"
                                                                          "00000000"},
        {"day price below 0", "7898000000051", "A", "9,90", "-1", "7898000000051" + D("A") + "0000990" "0000990"
                                                                         "00000000"},
        {"largest price", "7898000000051", "A", "99999,99", "99999,99",
         "7898000000051" + D("A") + "9999999" "9999999" "00000000"},
        {"list price zero", "7898000000051", "A", "0", "0", "7898000000051" + D("A") + "0000000" "0000000"
                                                               "00000000"},
        {"wrong check digit", "7898000000052", "A", "1", "1", ""},
        {"EAN-8 wrong check digit", "78912343", "A", "1", "1", ""},
        {"zeros", "0000000000000", "A", "1", "1", ""},
        {"EAN-8 zeros", "00000000", "A", "1", "1", ""},
        {"letters", "789800000001X", "A", "1", "1", ""},
        {"GTIN-14", "17898000000010", "A", "1", "1", ""},
        {"empty", "", "A", "1", "1", ""},
        {"price of 8 digits", "7898000000013", "A", "100000", "1", ""},
        {"day price of 8 digits", "7898000000013", "A", "1", "100000", ""},
        {"negative list price", "7898000000013", "A", "-1", "1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string linha = "old";
        const bool escrita = EPharma_TabelaLinha(c.ean, c.descr, R(c.bruto), R(c.liquido), linha);
        EXPECT_EQ(escrita, !c.esperada.empty());
        EXPECT_EQ(linha, Utf8ParaCp1252(c.esperada));
        if (escrita) {
            EXPECT_EQ(linha.size(), cEPharmaTabelaLargura);
        }
        std::string texto = "A\r\n";
        EXPECT_EQ(EPharma_TabelaAcrescentar(texto, c.ean, c.descr, R(c.bruto), R(c.liquido)), escrita);
        EXPECT_EQ(texto, escrita ? "A\r\n" + linha + "\r\n" : "A\r\n");
    }
    // One byte a character in the code page, and the character the code page lacks kept to one column.
    std::string linha;
    ASSERT_TRUE(EPharma_TabelaLinha("7898000000013", "SÓDICA ✓", R("1"), R("1"), linha));
    EXPECT_EQ(linha.substr(13, 9), "S\xD3" "DICA ?\x20");
}

// A fresh database with the medicines of the list and the products that stay out of it, the plug-in's folder on
// the work root, on the business date 14.03.2026.
class TabelaEPharma : public EPharmaDeTeste {
protected:
    void SetUp() override
    {
        EPharmaDeTeste::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        for (const char* sql : {
                 "insert into Prod01 (CodProd, Descr, Venda, Promocao, IniProm, FimProm, Cod_Artigo) values "
                 "('90001', 'DIPIRONA SÓDICA 500MG COM 10 COMPRIMIDOS E MAIS', 12.3456, null, null, null, 1)",
                 "insert into Prod01 (CodProd, Descr, Venda, Promocao, IniProm, FimProm, Cod_Artigo) values "
                 "('90002', 'PARACETAMOL 750MG', 20, 15.5, '2026-03-01', '2026-03-14', 11)",
                 "insert into Prod01 (CodProd, Descr, Venda, Promocao, IniProm, FimProm, Cod_Artigo) values "
                 "('90003', 'XAROPE PROMOÇÃO SEM PREÇO', 9.9, 0, '2026-03-14', '2026-03-20', 1)",
                 "insert into Prod01 (CodProd, Descr, Venda, Promocao, IniProm, FimProm, Cod_Artigo) values "
                 "('90004', 'PROMOÇÃO ENCERRADA', 30, 10, '2026-02-01', '2026-03-13', 1)",
                 "insert into Prod01 (CodProd, Descr, Venda, Cod_Artigo) values ('90005', 'CAMISETA', 50, 2)",
                 "insert into Prod01 (CodProd, Descr, Venda, Cod_Artigo) values ('90006', 'DÍGITO ERRADO', 5, 1)",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90001', '001', '7898000000013')",
                 "insert into Devi01 (CodProd, CodClie, Defeito, QtEmb) values ('90001', '001', '78912342', 1)",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90002', '001', '7898000000020')",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90003', '001', '7898000000037')",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90004', '001', '7898000000044')",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90005', '001', '7898000000051')",
                 "insert into Qtda01 (CodProd, Numero, CodBarra) values ('90006', '001', '7898000000052')",
                 // Another length than 8 or 13: left to the plug-in's own lookups.
                 "insert into Devi01 (CodProd, CodClie, Defeito, QtEmb) values ('90006', '001', '789800000002', 1)",
                 "insert into Devi01 (CodProd, CodClie, Defeito, QtEmb) values ('90002', '001', '17898000000010', 1)",
             })
            mestre->Escrever(sql);
        fs::create_directories(CaminhoReal(TDmEPharmaWeb::Pasta()));
    }

    static std::string Lista() { return TDmEPharmaWeb::Pasta() + "\\" + cEPharmaTabelaArquivo; }
    // The names in the plug-in's folder, as the file system keeps them.
    static std::vector<std::string> NaPasta()
    {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(CaminhoReal(TDmEPharmaWeb::Pasta())))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    bool Gerar(bool pUmaVezPorDia = false) { return epharma.TabelaDePrecos_Gerar(&dono, pUmaVezPorDia); }

    TForm dono{nullptr};
};

// The medicines' barcodes of 8 and 13 digits in the order of their 13-digit form, each with the price of the
// business date, in the code page; written first in the work root, then copied over the plug-in's old list.
TEST_F(TabelaEPharma, ListaDosMedicamentosGravadaECopiadaParaOPlugin)
{
    Arquivo_Gravar(Lista(), "a lista de ontem\r\n");
    ASSERT_TRUE(Gerar());
    const std::string esperada = Utf8ParaCp1252(
        "0000078912342DIPIRONA SÓDICA 500MG COM 10 COMPRIMIDOS" "0001234" "0001234" "00000000\r\n"
        "7898000000013DIPIRONA SÓDICA 500MG COM 10 COMPRIMIDOS" "0001234" "0001234" "00000000\r\n"
        "7898000000020" + D("PARACETAMOL 750MG") + "0002000" "0001550" "00000000\r\n"
        "7898000000037" + D("XAROPE PROMOÇÃO SEM PREÇO") + "0000990" "0000990" "00000000\r\n"
        "7898000000044" + D("PROMOÇÃO ENCERRADA") + "0003000" "0003000" "00000000\r\n");
    EXPECT_EQ(Arquivo_Ler(Lista()), esperada);
    EXPECT_NE(esperada.find("S\xD3" "DICA"), std::string::npos);
    EXPECT_EQ(Arquivo_Ler(cEPharmaTabelaTemporario), esperada);
    EXPECT_EQ(NaPasta(), std::vector<std::string>{"TabelaPreços.txt"});
    EXPECT_TRUE(gravador.Textos().empty());
}

// Nothing the plug-in could read half-written, the old list kept, and the reason told where the station can mend
// it: no plug-in folder, a list that cannot be replaced, a work root that takes no file, no medicine to list.
TEST_F(TabelaEPharma, FalhaDeixaAListaAntigaEDizPorque)
{
    const std::string antiga = "a lista de ontem\r\n";
    const struct {
        const char* caso;
        std::function<void()> preparar;
        std::string mensagem;
        std::vector<std::string> naPasta;  // empty: no folder
    } casos[] = {
        {"no plug-in folder", [] { fs::remove_all(CaminhoReal(TDmEPharmaWeb::Pasta())); },
         "A pasta do ePharma não foi encontrada,\r\n\"C:\\e-PharmaPlugin\", verifique!", {}},
        {"list not replaceable",
         [] {
             fs::remove(CaminhoReal(Lista()));
             fs::create_directories(CaminhoReal(Lista()));
         },
         "Não foi possível gravar a tabela de preços na pasta do ePharma,\r\n\"C:\\e-PharmaPlugin\\TabelaPreços.txt\""
         ", verifique!",
         {"TabelaPreços.txt"}},
        {"work root takes no file", [] { Arquivo_Gravar("C:\\Mervan\\ePharma", "um arquivo no lugar da pasta"); },
         "Não foi possível gravar a tabela de preços em\r\n\"C:\\Mervan\\ePharma\\TabelaPreços.tmp\", verifique!",
         {"TabelaPreços.txt"}},
        {"no medicine", [this] { mestre->Escrever("update Prod01 set Cod_Artigo = 2"); }, "", {"TabelaPreços.txt"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        fs::remove_all(CaminhoReal("C:\\Mervan\\ePharma"));
        fs::remove_all(CaminhoReal(TDmEPharmaWeb::Pasta()));
        Arquivo_Gravar(Lista(), antiga);
        c.preparar();
        gravador.Esquecer();
        EXPECT_FALSE(Gerar());
        EXPECT_EQ(gravador.Textos(), c.mensagem.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.mensagem});
        if (c.naPasta.empty()) {
            EXPECT_FALSE(DirectoryExists(TDmEPharmaWeb::Pasta()));
            continue;
        }
        EXPECT_EQ(NaPasta(), c.naPasta);
        if (FileExists(Lista())) {
            EXPECT_EQ(Arquivo_Ler(Lista()), antiga);
        }
    }
}

// Asked for once a day, an existing list is rebuilt at the first call and then at every tenth; a missing one,
// or the flag off, at every call.
TEST_F(TabelaEPharma, UmaVezPorDiaRefazALista)
{
    std::string feitas;
    for (int i = 0; i < 12; ++i)
        feitas += Gerar(true) ? "1" : "0";
    EXPECT_EQ(feitas, "100000000010");
    fs::remove(CaminhoReal(Lista()));
    EXPECT_TRUE(Gerar(true));
    EXPECT_TRUE(Gerar(false));
    EXPECT_TRUE(FileExists(Lista()));
    // A refused call leaves no temporary file behind from the one before.
    EXPECT_FALSE(Gerar(true));
    EXPECT_FALSE(FileExists(cEPharmaTabelaTemporario));
}

} // namespace epharma_tabela_teste
