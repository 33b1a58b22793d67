#include "apoio/FonteDeTeste.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/EtiquetasArgox.h"
#include "etiquetas/EtiquetasAntigas.h"
#include "etiquetas/EtiquetasEPL.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDmMasterFireDAC.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace etiquetas;

// The product of the expected streams: the description has "Ã" to cut by characters, the reference and the
// group trailing blanks to tell trimmed from untrimmed fields.
TEtiquetaAntigaDados Camiseta(TEtiquetaAntigaPreco pEscolha = TEtiquetaAntigaPreco::Venda)
{
    TEtiquetaAntigaDados d;
    d.CodigoEGrade = "00042038";
    d.Numero = "038";
    d.Descricao = "CAMISETA ALGODÃO GOLA V AZUL MARINHO MANGA CURTA";
    d.Referencia = "RF-77 ";
    d.Grupo = "CAMISARIA  ";
    d.Cor = "AZUL";
    d.CodBarras = "7891234567895";
    d.PrecoVenda = Currency::DeBruto(12345000);
    d.PrecoPromocao = Currency::DeBruto(999000);
    d.Preco = pEscolha;
    d.Quantidade = 3;
    d.DataHoje = EncodeDate(2026, 3, 14);
    return d;
}

// An expected stream: lines written by hand from the layouts' tables, "<STX>" for the byte 2, ended by CR LF.
std::string Esperado(const std::string& pNome)
{
    std::ifstream f(Teste_PastaDoFonte() + "/tests/etiquetas/dados/antiga/" + pNome + ".txt", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string r;
    for (char c : ss.str())
        r += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (size_t i; (i = r.find("<STX>")) != std::string::npos;)
        r.replace(i, 5, "\x02");
    return r;
}

class EtiquetasEPLPerfil : public testing::Test {
protected:
    void Perfil(const std::string& pEmpresa, const std::string& pIni)
    {
        estado::empresa.vEmpresa = pEmpresa;
        estado::empresa.vEmpresaIni = pIni;
    }
};

TEST_F(EtiquetasEPLPerfil, CadaLayoutEscreveAsLinhasDaSuaTabela)
{
    const struct {
        const char* arquivo;
        std::function<std::string()> montar;
    } casos[] = {
        {"geral-venda", [] { return EtiquetaEPL_Geral(Camiseta()); }},
        // Interleaved 2 of 5 bars with code-and-grade, the 5-character code under them; no price lines.
        {"geral-semcodbarras-gradeunica-sempreco",
         [] {
             TEtiquetaAntigaDados d = Camiseta(TEtiquetaAntigaPreco::NaoImprime);
             d.CodBarras = "   ";
             d.GradeUnica = true;
             return EtiquetaEPL_Geral(d);
         }},
        {"geral-semcodbarras-promocao",
         [] {
             TEtiquetaAntigaDados d = Camiseta(TEtiquetaAntigaPreco::Promocao);
             d.CodBarras.clear();
             return EtiquetaEPL_Geral(d);
         }},
        {"gkq", [] { return EtiquetaEPL_GKQ(Camiseta(TEtiquetaAntigaPreco::Promocao)); }},
        {"xhq", [] { return EtiquetaEPL_XHQ(Camiseta()); }},
        {"lista-a", [] { return EtiquetaEPL_ListaA(Camiseta(TEtiquetaAntigaPreco::NaoImprime)); }},
        {"zgq", [] { return EtiquetaEPL_ZGQ(Camiseta()); }},
        {"tres-colunas-promocao", [] { return EtiquetaEPL_TresColunas(Camiseta(TEtiquetaAntigaPreco::Promocao)); }},
        {"tres-colunas-sempreco", [] { return EtiquetaEPL_TresColunas(Camiseta(TEtiquetaAntigaPreco::NaoImprime)); }},
        {"lista-c", [] { return EtiquetaEPL_ListaC(Camiseta()); }},
        // The promotional price without a thousands separator.
        {"qez-promocao", [] { return EtiquetaEPL_QEZ(Camiseta(TEtiquetaAntigaPreco::Promocao), " AZUL ", 5); }},
        {"xw-ponto", [] { return EtiquetaEPL_XWPonto(Camiseta()); }},
        {"quvi", [] { return EtiquetaEPL_Quvi(Camiseta(), 4); }},
        // A quarter of 1.234,50 is 308,625: the shown price rounds up.
        {"zofre-folha", [] { return EtiquetaEPL_ZofreFolha(Camiseta()); }},
        {"zwj", [] { return EtiquetaArgox_ZWJ(Camiseta(TEtiquetaAntigaPreco::NaoImprime)); }},
        // Under "Não Imprime Preço" the promotional price, as the layout always printed it.
        {"xw-zpl-sempreco",
         [] { return EtiquetaZPL_XW(Camiseta(TEtiquetaAntigaPreco::NaoImprime), " CONFECÇÕES SUL"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_EQ(c.montar(), Esperado(c.arquivo));
    }
}

TEST_F(EtiquetasEPLPerfil, ArgoxEscolheOLayoutPelaEmpresaEContaOsFormatos)
{
    const struct {
        const char* empresa;
        const char* ini;
        TEtiquetaAntigaPreco escolha;
        int quantidade;
        const char* arquivo;
    } casos[] = {
        {"ZGQ MODAS", "ZGQ", TEtiquetaAntigaPreco::Promocao, 3, "argox-geral"},
        // Three across: a quantity of 4 gives two formats.
        {"ZIVRA CALCADOS", "ZIV", TEtiquetaAntigaPreco::Venda, 4, "zivra-venda"},
        {"LOJA VQZ", "VQZ", TEtiquetaAntigaPreco::NaoImprime, 4, "zivra-sempreco"},
        // The 5-character code in the bars and the prices under every choice.
        {"KWQ LTDA", "KWQ", TEtiquetaAntigaPreco::Promocao, 3, "kwq-promocao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Perfil(c.empresa, c.ini);
        TEtiquetaAntigaDados d = Camiseta(c.escolha);
        d.Quantidade = c.quantidade;
        EXPECT_EQ(EtiquetaArgox_Imprime(d), Esperado(c.arquivo));
    }
}

TEST(EtiquetaEPL_GKQ, ODaSegundaImpressaoEIgualAoDaPrimeira)
{
    const TEtiquetaAntigaDados d = Camiseta();
    const std::string primeira = EtiquetaEPL_GKQ(d);
    EXPECT_EQ(EtiquetaEPL_GKQ(d), primeira);
    EXPECT_EQ(d.Descricao, "CAMISETA ALGODÃO GOLA V AZUL MARINHO MANGA CURTA");
}

TEST(EtiquetaEPL_Texto, ODadoNaoFechaOCampoNemAbreComando)
{
    EXPECT_EQ(EtiquetaEPL_Texto("1,2,0,2,1,1,N", "POLO \"G\" C:\\X\r\nP999"),
              "A1,2,0,2,1,1,N,\"POLO \\\"G\\\" C:\\\\X  P999\"\r\n");
    EXPECT_EQ(EtiquetaArgox_Registro("121100000450025", "RF\r\nQ9999"), "121100000450025RF  Q9999\r\n");
    TEtiquetaAntigaDados d = Camiseta();
    d.Grupo = "A^XZ~JA";
    EXPECT_NE(EtiquetaZPL_XW(d, "").find("^FDGRUPO : A XZ JA^FS\r\n"), std::string::npos);
}

TEST(EtiquetaQZX_Linhas, GradeCompletaComOsFatores)
{
    const auto linhas = EtiquetaQZX_Linhas("00042038", 2, true);
    std::string r;
    for (const auto& l : linhas)
        r += l.CodProd + l.Numero + "x" + std::to_string(l.Qt) + " ";
    EXPECT_EQ(r, "00042026x2 00042027x2 00042028x4 00042029x4 00042030x4 00042031x4 00042032x4 00042033x4 "
                 "00042034x4 00042035x12 00042036x16 00042037x12 00042038x8 00042039x4 ");
    ASSERT_EQ(EtiquetaQZX_Linhas("00042038", 3, false).size(), 1u);
    EXPECT_EQ(EtiquetaQZX_Linhas("00042038", 3, false)[0].Numero, "038");
    EXPECT_TRUE(EtiquetaQZX_Linhas("00042038", 0, true).empty());
    EXPECT_TRUE(EtiquetaQZX_Linhas("00042038", -1, false).empty());
}

// The colour, the stock rows and the supplier are read from the database.
class EtiquetasEPLBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        for (const char* sql : {
                 "insert into PROD01_COR (COD_COR, NOME_COR) values (4, 'AZUL MARINHO ')",
                 "insert into FORN01 (CODFORN, NOME) values ('010001', 'CONFECÇÕES SUL')",
                 "insert into PROD01 (CODPROD, DESCR, REFE, UN, VENDA, COD_COR, CODFORN) values "
                 "('00042', 'CAMISETA', 'RF-77', '0', 10, 4, '010001')",
                 "insert into PROD01 (CODPROD, DESCR, UN, VENDA) values ('00043', 'SEM COR', '0', 10)",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00042', '026', '')",
                 "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00042', '036', '7890000000361')",
                 "insert into QTDA01 (CODPROD, NUMERO) values ('00043', '026')",
             })
            mestre->Escrever(sql);
    }
    TFDConnection& Conexao() { return shell::DmMasterFireDAC->ConexaoPrincipal; }
};

TEST_F(EtiquetasEPLBanco, CorEFornecedorDoProduto)
{
    EXPECT_EQ(EtiquetaEPL_CorQEZ(Conexao(), "00042038"), "AZUL MARINHO ");
    EXPECT_EQ(EtiquetaEPL_CorQEZ(Conexao(), "00043026"), "");
    EXPECT_EQ(EtiquetaZPL_Fornecedor(Conexao(), "00042038"), "CONFECÇÕES SUL");
    // Without a supplier the reference line ends with the separator.
    const std::string semFornecedor = EtiquetaZPL_XW(Camiseta(), EtiquetaZPL_Fornecedor(Conexao(), "00043026"));
    EXPECT_NE(semFornecedor.find("^FDREF.: RF-77     --     ^FS\r\n"), std::string::npos);
}

TEST_F(EtiquetasEPLBanco, QZXImprimeSoAsGradesQueExistem)
{
    auto linhas = EtiquetaQZX_Linhas("00042038", 2, true);
    EtiquetaQZX_LerEstoque(Conexao(), linhas);
    EXPECT_EQ(EtiquetaEPL_QZX(Camiseta(), linhas), Esperado("qzx-grade-completa"));

    auto nenhuma = EtiquetaQZX_Linhas("00099038", 2, false);
    EtiquetaQZX_LerEstoque(Conexao(), nenhuma);
    EXPECT_EQ(EtiquetaEPL_QZX(Camiseta(), nenhuma), "");
}

TEST_F(EtiquetasEPLBanco, OGanchoDaTelaMontaOsBytesComAsRepeticoes)
{
    using L = TEtiquetaAntigaLayout;
    TEtiquetaAntigaDados d = Camiseta();
    d.CodProd = "00042";
    d.Descricao = "CALÇA";
    auto montar = [&](L l) { return EtiquetasAntigas_Montar(Conexao(), l, d); };
    auto vezes = [](const std::string& s, const std::string& parte) {
        int n = 0;
        for (size_t i = 0; (i = s.find(parte, i)) != std::string::npos; i += parte.size())
            ++n;
        return n;
    };

    // Windows-1252 on the way out: "Ç" is one byte, STX is byte 2.
    const std::string zwj = montar(L::ZWJ);
    EXPECT_EQ(zwj.substr(0, 4), std::string("\x02L\r\n"));
    EXPECT_EQ(vezes(zwj, "121100001100025CAL\xC7" "A\r\n"), 3);
    EXPECT_EQ(vezes(zwj, "\r\nE\r\n"), 3);
    EXPECT_EQ(vezes(montar(L::XWPonto), "P1\r\n"), 3);
    EXPECT_EQ(vezes(montar(L::XWEspaco), "CON^FS\r\n"), 3);
    EXPECT_NE(montar(L::QEZ).find("\"Cor: AZUL MARINHO\"\r\nA260"), std::string::npos);
    EXPECT_NE(montar(L::Quvi).find("\r\nP3\r\nN\r\n"), std::string::npos);

    // ZOFRE prints sheets of three: 7 labels take three sheets, 6 two; code-and-grade from the code and number.
    for (auto [q, folhas] : {std::pair{7, 3}, {6, 2}, {1, 1}}) {
        d.Quantidade = q;
        d.CodigoEGrade.clear();
        const std::string zofre = montar(L::Zofre);
        EXPECT_EQ(vezes(zofre, "P1\r\nN\r\n"), folhas) << q;
        EXPECT_EQ(vezes(zofre, "\"00042038\""), 6 * folhas) << q;
    }
    // A layout written once per label refuses a count no printer takes, rather than fill the memory.
    d.Quantidade = 2000000000;
    for (L l : {L::ZWJ, L::XWPonto, L::XWEspaco, L::Zofre})
        EXPECT_THROW(montar(l), Exception) << int(l);
    d.Quantidade = 9999;
    EXPECT_EQ(vezes(montar(L::XWPonto), "P1\r\n"), 9999);
    d.Quantidade = 3;
    // No stock row for the one grade asked: nothing to print.
    d.CodigoEGrade = "00042099";
    EXPECT_EQ(montar(L::QZX), "");
}

} // namespace
