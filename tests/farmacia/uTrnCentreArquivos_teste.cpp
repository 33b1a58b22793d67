#include "apoio/FonteDeTeste.h"
#include "farmacia/uTrnCentreArquivos.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using namespace farmacia;
using Linhas = std::vector<std::string>;

Currency Valor(const char* s)
{
    return Currency::Ler(s);
}

const TTrnCentreEnvio cEnvio{"12.345.678/0001-90", EncodeDate(2026, 3, 4) + EncodeTime(9, 5, 7)};

// The pre-authorisation whole, and where the cashier's entry goes: a valid CPF or a card number (more than 12
// characters) to 953-000, anything else of up to 12 characters to 012-000.
TEST(TrnCentreRequisicao, PreAutorizacaoComAEntradaNoCampoCerto)
{
    EXPECT_EQ(TrnCentre_Req0100(cEnvio, 57, "FARMACIA POPULAR", " 52998224725 "),
              (Linhas{"000-000 = 0100", "011-000 = 800500", "001-000 = 57", "040-000 = FARMACIA POPULAR",
                      "012-000 = ", "940-000 = 003", "942-000 = 12345678000190", "941-000 = ", "023-000 = 090507",
                      "022-000 = 0304", "953-000 = 52998224725", "004-000 = REA", "949-000 = ", "900-000 = 0"}));
    const struct {
        const char* entrada;
        const char* c012;
        const char* c953;
    } casos[] = {
        {"52998224725", "", "52998224725"},        // valid CPF
        {"52998224724", "52998224724", ""},        // 11 digits, wrong check digit
        {"11111111111", "11111111111", ""},        // equal digits are no CPF
        {"123456789012", "123456789012", ""},      // 12 characters: an NSU
        {"6037123412341234", "", "6037123412341234"},  // a card
        {"1234567890123", "", "1234567890123"},    // 13 characters
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        const Linhas r = TrnCentre_Req0100(cEnvio, 1, "X", c.entrada);
        EXPECT_EQ(r[4], std::string("012-000 = ") + c.c012);
        EXPECT_EQ(r[10], std::string("953-000 = ") + c.c953);
    }
}

// A batch of the sale: the query's identifiers, the document of ten digits, the continuation, the items numbered
// from 000 with their amounts in whole cents of seven digits (the fraction of a cent dropped).
TEST(TrnCentreRequisicao, VendaConfirmacaoEAnulacao)
{
    const TTrnCentreTransacao t{4711, "000987654", "VMS01", "6037123412341234"};
    const Linhas venda = TrnCentre_Req0200(cEnvio, t, " 123 ", true,
                                           {{"7891000000106", 2, Valor("12,345"), Valor("10")},
                                            {"7891000000205", 1, Valor("249,9"), Valor("0,009")}});
    EXPECT_EQ(venda, (Linhas{"000-000 = 0200", "011-000 = 800300", "001-000 = 4711", "040-000 = VMS01",
                             "012-000 = 000987654", "940-000 = 003", "942-000 = 12345678000190", "941-000 = ",
                             "023-000 = 090507", "022-000 = 0304", "953-000 = 6037123412341234",
                             "002-000 = 0000000123", "900-000 = 1", "901-000 = 2", "902-000 = 7891000000106",
                             "906-000 = U", "905-000 = 2", "910-000 = 0001234", "911-000 = 0001000", "914-000 = ",
                             "902-001 = 7891000000205", "906-001 = U", "905-001 = 1", "910-001 = 0024990",
                             "911-001 = 0000000", "914-001 = "}));
    // A short entry (an NSU) is not sent again as a card.
    EXPECT_EQ(TrnCentre_Req0200(cEnvio, {1, "", "", "123"}, "9", false, {})[10], "953-000 = ");

    const Linhas cabecalho(venda.begin() + 1, venda.begin() + 10);
    Linhas confirmacao = TrnCentre_Req0202(cEnvio, t);
    EXPECT_EQ(confirmacao[0], "000-000 = 0202");
    EXPECT_EQ(Linhas(confirmacao.begin() + 1, confirmacao.end()), cabecalho);
    Linhas anulacao = TrnCentre_Req0420(cEnvio, t, "555");
    EXPECT_EQ(anulacao[0], "000-000 = 0420");
    EXPECT_EQ(anulacao[4], "012-000 = 555");  // the administrator NSU of the last answer read
    EXPECT_EQ(anulacao.size(), 10u);
}

// The answer's fields into the variables and slots; amounts are whole cents; unknown codes and a non-numeric
// establishment NSU are no failure.
TEST(TrnCentreResposta, CamposESlots)
{
    TTrnCentreResposta r;
    r.vVlTransacaoPagamento = Valor("5");
    r.vEan[3] = "velho";
    std::string erro;
    ASSERT_TRUE(TrnCentre_RespostaLer({"000-000 = 0110", "001-000 = abc", "040-000 = VMS01", "012-000 = 000987654",
                                       "009-000 = 00", "030-000 = Apresente a receita", "901-000 = 2",
                                       "902-000 = 7891000000106", "906-000 = UN", "905-000 = 3", "910-000 = 1234",
                                       "911-000 = 999", "912-000 = 400", "909-000 = 10", "919-000 = 00",
                                       "902-001 = 7891000000205", "919-001 = 41", "028-000 = 2",
                                       "029-000 = TRANSACTIONCENTRE", "029-001 = Nº 1 ação", "777-000 = x",
                                       "900-000 = 1"},
                                      r, erro));
    EXPECT_EQ(erro, "");
    EXPECT_EQ(r.vCodigoMensagem, "0110");
    EXPECT_EQ(r.vNsuEstabelecimento, 0);
    EXPECT_EQ(r.vVMS, "VMS01");
    EXPECT_EQ(r.vNsuAdministradora, "000987654");
    EXPECT_EQ(r.vInstrucaoParaAtendente, "Apresente a receita");
    EXPECT_EQ(r.vItensQtAprovados, 2);
    EXPECT_EQ(r.vEan[0], "7891000000106");
    EXPECT_EQ(r.vU[0], "U");
    EXPECT_EQ(r.vQt[0], 3);
    EXPECT_EQ(r.vPrecoBruto[0], Valor("12,34"));
    EXPECT_EQ(r.vPrecoLiquido[0], Valor("9,99"));
    EXPECT_EQ(r.vValorRecolherAVista[0], Valor("4"));
    EXPECT_EQ(r.vDesconto[0], Valor("0,1"));
    EXPECT_EQ(r.vStatus[1], "41");
    EXPECT_EQ(r.vEan[3], "");  // cleared before the reading
    EXPECT_EQ(r.vComprovanteQtLn, 2);
    EXPECT_EQ(r.vComprovanteTexto[1], "Nº 1 ação");
    EXPECT_EQ(r.vIndicadorDeContinuacao, "1");
    EXPECT_EQ(r.vVlTransacaoPagamento, Valor("5"));  // kept from the last answer
}

// A number field that is not a number fails the answer with the field named, never its value.
TEST(TrnCentreResposta, CampoNumericoInvalidoFalhaComMensagem)
{
    const struct {
        const char* linha;
        const char* chave;
    } casos[] = {{"028-000 = dois", "028-000"}, {"901-000 = 1x", "901-000"},   {"014-000 = L1", "014-000"},
                 {"013-000 = A9", "013-000"},   {"905-0x1 = 2", "905-0x1"},    {"902-012 = 789", "902-012"},
                 {"029-abc = linha", "029-abc"}, {"910-000 = 12,3,4", "910-000"}, {"901-000 = 13", "901-000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        TTrnCentreResposta r;
        std::string erro;
        EXPECT_FALSE(TrnCentre_RespostaLer({"009-000 = 00", c.linha}, r, erro));
        EXPECT_EQ(erro, std::string("A resposta do TransactionCentre tem um valor inválido no campo ") + c.chave +
                            ",\r\nverifique!");
    }
}

TEST(TrnCentreResposta, RegraDoStatus)
{
    const struct {
        const char* linha;
        int status;
        TTrnCentreStatus regra;
    } casos[] = {{"", -1, TTrnCentreStatus::Aceita},
                 {"009-000 = 00", 0, TTrnCentreStatus::Aceita},
                 {"009-000 =  40 ", 40, TTrnCentreStatus::Aceita},
                 {"009-000 = 41", 41, TTrnCentreStatus::Recusada},
                 {"009-000 = 98", 98, TTrnCentreStatus::Recusada},
                 {"009-000 = 99", 99, TTrnCentreStatus::NaoEfetivada},
                 {"009-000 = ok", -1, TTrnCentreStatus::Aceita}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        TTrnCentreResposta r;
        std::string erro;
        ASSERT_TRUE(TrnCentre_RespostaLer({c.linha}, r, erro));
        EXPECT_EQ(TrnCentre_Status(r), c.status);
        EXPECT_EQ(TrnCentre_StatusRegra(c.status), c.regra);
    }
}

// The store's promotion wins only above zero and below both the list price and the program's net price (or a net
// price that is not positive); the list price below the net price next; a tie takes the program's price.
TEST(TrnCentrePreco, EscolhaEntrePromocaoTabelaEPrograma)
{
    const struct {
        const char *p, *v, *l, *preco;
        bool zeraPromocao, zeraDesconto;
    } casos[] = {
        {"8", "10", "9", "8", false, true},    // promotion below both
        {"8", "10", "0", "8", false, true},    // no net price
        {"9", "10", "9", "9", true, true},     // promotion equal to the net price: the program's
        {"11", "10", "12", "10", false, false}, // promotion above the list price: the list price
        {"0", "10", "12", "10", false, false},  // list price below the net price
        {"0", "10", "10", "10", true, true},    // tie: the program's price
        {"0", "10", "7", "7", true, true},      // the program's price is lower
        {"0", "0", "7", "7", true, true},       // no list price
        {"0", "10", "-1", "10", false, false},  // a negative net price counts as none
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.p) + "/" + c.v + "/" + c.l);
        bool zp = false, zd = false;
        EXPECT_EQ(TrnCentre_PrecoEscolher(Valor(c.p), Valor(c.v), Valor(c.l), zp, zd), Valor(c.preco));
        EXPECT_EQ(zp, c.zeraPromocao);
        EXPECT_EQ(zd, c.zeraDesconto);
    }
}

// The fixture of the fake client: columns count the file's bytes, so an accented name stays whole.
TEST(TrnCentreOperadoras, ColunasDoArquivoNoCodigoDePagina)
{
    std::ifstream f(Teste_PastaDoFonte() + "/tests/fakes/trncentre/TCTB_OPR.TXT", std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(f, l);)
        linhas.push_back(l.substr(0, l.find('\r')));
    linhas.push_back("   ");
    linhas.push_back("CURTA");
    TClientDataSet cds;
    TrnCentre_CriarOperadoras(cds);
    TrnCentre_OperadorasCarregar(linhas, cds);
    ASSERT_EQ(cds.RecordCount(), 4);
    ASSERT_TRUE(cds.Locate("Operadora", {TValor(std::string("DUAS INFORMAÇÕES"))}));
    EXPECT_EQ(cds.FieldByName("Administradora").AsString(), "00000003");
    EXPECT_EQ(cds.FieldByName("Tipo1CampoPortador").AsString(), "A");
    EXPECT_EQ(cds.FieldByName("Minimo1CampoPortador").AsInteger(), 2);
    EXPECT_EQ(cds.FieldByName("Maximo1CampoPortador").AsInteger(), 6);
    EXPECT_EQ(cds.FieldByName("Nome1CampoPortador").AsString(), "Código da Empresa");
    EXPECT_EQ(cds.FieldByName("Nome2CampoPortador").AsString(), "Ano de Nascimento");
    EXPECT_EQ(cds.FieldByName("ModuloDigControleCartao").AsString(), "11");
    ASSERT_TRUE(cds.Locate("Operadora", {TValor(std::string("CURTA"))}));
    EXPECT_EQ(cds.FieldByName("Tipo1CampoPortador").AsString(), "");
    EXPECT_EQ(cds.FieldByName("Maximo1CampoPortador").AsInteger(), 0);
}

// The holder's entries: a blank extra field first takes the focus without a word, then operator and card, then the
// extra fields' lengths (counted in characters).
TEST(TrnCentrePortador, ConferenciaDosCampos)
{
    using F = TTrnCentrePortadorFalta;
    const TTrnCentreCampoExtra oculto{};
    const auto campo = [](const char* texto) { return TTrnCentreCampoExtra{true, "Matrícula", 3, 8, texto}; };
    const struct {
        const char *operadora, *cartao;
        TTrnCentreCampoExtra c1, c2;
        F falta;
        int campo;
        const char* mensagem;
    } casos[] = {
        {"A", "1", oculto, oculto, F::Nenhuma, 0, ""},
        {"", "1", campo(" "), oculto, F::CampoExtraVazio, 1, ""},
        {"", "1", oculto, oculto, F::Operadora, 0, "A Operadora deverá ser informada!"},
        {"A", " ", oculto, oculto, F::Cartao, 0, "O Cartão deverá ser informado!"},
        {"A", "1", campo("12"), oculto, F::CampoExtraTamanho, 1,
         "O Campo \"Matrícula\" deverá ser preenchido corretamente!"},
        {"A", "1", oculto, campo("123456789"), F::CampoExtraTamanho, 2,
         "O Campo \"Matrícula\" deverá ser preenchido corretamente!"},
        {"A", "1", campo("çã@"), campo("12345678"), F::Nenhuma, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const TTrnCentrePortadorConferencia r = TrnCentre_PortadorConferir(c.operadora, c.cartao, c.c1, c.c2);
        EXPECT_EQ(r.Falta, c.falta);
        EXPECT_EQ(r.Campo, c.campo);
        EXPECT_EQ(r.Mensagem, c.mensagem);
    }
}

} // namespace
