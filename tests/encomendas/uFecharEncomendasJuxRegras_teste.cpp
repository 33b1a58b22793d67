// The order closing's rules: gross with daily rates, net total and discount label, the condition's increase, the
// checks before the save in their order, the rental's daily count, marketing channels, payment documents and the
// lookups of seller and customer on the demo database (every typed value bound).
#include "encomendas/uFecharEncomendasJuxRegras.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

// Amounts are given as text with a decimal comma, so "2,125" reaches Currency as that decimal and
// the half-cent cases below don't depend on how a double would hold it.
Currency Rs(const char* texto) { return Currency::Ler(texto); }

TEST(FecharEncomendasJuxRegras, BrutoComDiariasETaxas)
{
    // Worked rows: the reservation gives 50 x 3 + 20 = 170, the return leaves the fee out and
    // gives 50 x 3 = 150, and the counter order ignores both daily count and fee and stays at 50.
    const struct {
        const char* caso;
        const char* tipo;
        const char *bruto, *bcDesc, *diarias, *taxa;
        // Chooses the base on which a discount may be given. When true it is built from bcDesc, so
        // the reservation gives 30 x 3 + 20 = 110; when false it equals the full gross, 170, and
        // bcDesc has no effect.
        bool naoPermitir;
        const char *com, *bcDescCom;
    } casos[] = {
        // 3 daily rates over 50.00 with a fee of 20.00 (10 km at 2.00).
        {"reserva", "LocacaoReserva", "50", "30", "3", "20", false, "170", "170"},
        {"reserva sem desconto em promoção", "LocacaoReserva", "50", "30", "3", "20", true, "170", "110"},
        {"devolução: sem taxa", "LocacaoDevolucao", "50", "30", "3", "20", true, "150", "90"},
        {"balcão: só o bruto", "Encomenda", "50", "30", "3", "20", true, "50", "30"},
        {"balcão sem a chave", "Encomenda", "50", "30", "3", "20", false, "50", "50"},
        // The daily count goes to 2 decimals, an exact half to even.
        {"diárias 2,125", "LocacaoDevolucao", "100", "100", "2,125", "0", false, "212", "212"},
        {"diárias 2,135", "LocacaoDevolucao", "100", "100", "2,135", "0", false, "214", "214"},
    };
    // The two half-cent rows work as a pair: 2,125 becomes 2,12 and gives 212, while 2,135 becomes
    // 2,14 and gives 214. Rounding halves up would give 213 in the first, and cutting would give
    // 213 in the second.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto b = FecharEncomendasJux_BrutoComDiaria(c.tipo, Rs(c.bruto), Rs(c.bcDesc), Rs(c.diarias), Rs(c.taxa),
                                                          c.naoPermitir);
        EXPECT_EQ(b.ComDiariaMaisTaxas, Rs(c.com));
        EXPECT_EQ(b.BcDescComDiariaMaisTaxas, Rs(c.bcDescCom));
    }
}

// The arguments are freight, gross, discount and marketing discount. In the first case they become
// 5,00 + 100 - 10,00 - 2 = 93: the 10,005 is an exact half and goes to the even cent, 10,00, where
// rounding up would give 92,99.
TEST(FecharEncomendasJuxRegras, TotalLiquidoEPercentual)
{
    // Freight as its absolute value, freight and discount to cents.
    EXPECT_EQ(FecharEncomendasJux_TotalLiquido(Rs("-5,004"), Rs("100"), Rs("10,005"), Rs("2")), Rs("93"));
    // The discount keeps its sign, unlike the freight: -5 is an increase and raises the total to
    // 105.
    EXPECT_EQ(FecharEncomendasJux_TotalLiquido(Rs("0"), Rs("100"), Rs("-5"), Rs("0")), Rs("105"));

    // The percentage is already rounded to 2 decimals when it is returned: 1 of 3 is compared with
    // 33,33 and not 33,3333. A zero percentage leaves the number out of the label and fills with
    // spaces, which are part of the expected text.
    const struct {
        const char *desconto, *bruto, *percentual, *rotulo;
    } casos[] = {
        {"5", "100", "5", "Desconto (5,00%)"},
        {"1", "3", "33,33", "Desconto (33,33%)"},
        {"-5", "100", "-5", "Desconto (-5,00%)"},
        {"5", "0", "0", "Desconto      "},  // no gross, no percentage
        {"0", "100", "0", "Desconto      "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desconto) + " de " + c.bruto);
        // The label takes the percentage just calculated, not the amounts, so a gross of zero has
        // to come back as 0 here, without a division, for the plain label to appear.
        const Currency p = FecharEncomendasJux_DescontoPercentual(Rs(c.desconto), Rs(c.bruto));
        EXPECT_EQ(p, Rs(c.percentual));
        EXPECT_EQ(FecharEncomendasJux_DescontoRotulo("Desconto", p), c.rotulo);
    }
}

TEST(FecharEncomendasJuxRegras, AumentoDaCondicao)
{
    // A positive percentage is an increase: a negative discount, cut to cents.
    EXPECT_EQ(FecharEncomendasJux_AumentoCondicao(Rs("100"), Rs("5")), Rs("-5"));
    // 100,01 x 3,333% is 3,3333..., kept as 3,33 with the sign turned.
    EXPECT_EQ(FecharEncomendasJux_AumentoCondicao(Rs("100,01"), Rs("3,333")), Rs("-3,33"));
    EXPECT_EQ(FecharEncomendasJux_AumentoCondicao(Rs("100"), Rs("0")), Rs("0"));
    // The sign turns the other way too: a condition with -2,5% is a real discount and comes back
    // as a positive 2,5.
    EXPECT_EQ(FecharEncomendasJux_AumentoCondicao(Rs("100"), Rs("-2,5")), Rs("2,5"));

    // The first flag says whether the condition was found. The second refuses a condition that
    // carries a percentage: with it set, 0 passes and 5 is refused; with it clear, 5 passes. The
    // message is compared after the refusals alone, so nothing is promised about its content after
    // an acceptance.
    std::string msg;
    EXPECT_TRUE(FecharEncomendasJux_CondicaoAceitar(true, false, Rs("5"), msg));
    EXPECT_TRUE(FecharEncomendasJux_CondicaoAceitar(true, true, Rs("0"), msg));
    EXPECT_FALSE(FecharEncomendasJux_CondicaoAceitar(true, true, Rs("5"), msg));
    EXPECT_EQ(msg, "Condição indisponível!");
    EXPECT_FALSE(FecharEncomendasJux_CondicaoAceitar(false, false, Rs("0"), msg));
    EXPECT_EQ(msg, "Condição não encontrada!");
}

TEST(FecharEncomendasJuxRegras, DiariasDoPeriodo)
{
    // The period is the difference between the dates, not a count of the days touched: 1 to 3
    // March gives 2, not 3.
    const TDateTime dia1 = EncodeDate(2026, 3, 1), dia3 = EncodeDate(2026, 3, 3);
    EXPECT_EQ(FecharEncomendasJux_DiariasPeriodo(dia1, dia3), 2);  // a count of 4 is refused, 2 passes
    // Adding 0.75 to a TDateTime is 18 hours on the same day. The difference in whole days would
    // be 0, and the result is raised to 1 so that a rental within one day is still charged.
    EXPECT_EQ(FecharEncomendasJux_DiariasPeriodo(dia1, dia1 + 0.75), 1);  // one day counts 1
    EXPECT_EQ(FecharEncomendasJux_TaxaEntrega(Rs("2"), Rs("10")), Rs("20"));
    // The product is rounded, not the rate: 1,333 x 3 = 3,999 becomes 4,00, while rounding the
    // rate first would give 3,99.
    EXPECT_EQ(FecharEncomendasJux_TaxaEntrega(Rs("1,333"), Rs("3")), Rs("4"));
}

TEST(FecharEncomendasJuxRegras, ValidarNaOrdem)
{
    // A closing that passes all the checks. The cases below start from a copy of it, so a value
    // that stops being valid here would make them fail with the wrong message.
    TFecharEncomendasJuxCampos ok;
    ok.TipoTela = "LocacaoReserva";
    ok.RespTecnicoObrigatorio = true;
    ok.RespTecnico = "0005";
    ok.CondicaoDescricao = "À VISTA";
    ok.CodClie = "000002";
    ok.VendedorNome = "VENDEDOR";
    ok.FormaDePagto = "DINHEIRO";
    ok.Frete = Rs("5");
    ok.BrutoComDiariaMaisTaxas = Rs("100");
    ok.Desconto = Rs("10");
    ok.DescontoMarketing = Rs("2");
    // Must agree with the amounts above: 5 + 100 - 10 - 2 = 93. Changing one of them without this
    // total triggers the divergence message.
    ok.TotalLiquido = Rs("93");
    // Today is a field of the input, not the clock, so the comparisons with the event dates give
    // the same result whenever the test runs.
    ok.DataHoje = EncodeDate(2026, 3, 14);
    // Each event date is held twice: the text tells whether the field was filled in, the date
    // value serves the comparisons. A case that blanks a date changes the text and leaves the
    // value alone.
    ok.DataEventoIniTexto = "20/03/2026";
    ok.DataEventoFimTexto = "22/03/2026";
    ok.DataEventoIni = EncodeDate(2026, 3, 20);
    ok.DataEventoFim = EncodeDate(2026, 3, 22);
    ok.QtDiaria = Rs("2");
    // Zero kilometres is accepted, as only a negative value is refused; the daily count above must
    // be greater than zero.
    ok.Km = Rs("0");
    EXPECT_EQ(FecharEncomendasJux_Validar(ok).Campo, TFecharCampo::Nenhum);

    // Each step breaks its own field and every later one: the step's message is the one given.
    using Quebra = std::function<void(TFecharEncomendasJuxCampos&)>;
    // The order of the rows is the order of the checks in Validar, and the test depends on it. A
    // new check needs its row at the same position, not at the end.
    const struct {
        Quebra quebrar;
        TFecharCampo campo;
        const char* mensagem;
        // Tells the two kinds of refusal apart: false for the fields still to be filled in or
        // selected, from the technical responsible to the payment form, and true from the
        // divergence in the total onwards.
        bool erro;
    } passos[] = {
        {[](auto& c) { c.RespTecnico = " "; }, TFecharCampo::RespTecnico, "O \"Responsável técnico\" deve preenchido!",
         false},
        {[](auto& c) { c.CondicaoDescricao = ""; }, TFecharCampo::Condicao,
         "Você deve informar a condição de pagamento!", false},
        {[](auto& c) { c.CodClie = ""; }, TFecharCampo::Cliente, "Selecione o cliente!", false},
        {[](auto& c) { c.VendedorNome = ""; }, TFecharCampo::Vendedor, "Você deve informar o vendedor!", false},
        {[](auto& c) { c.FormaDePagto = ""; }, TFecharCampo::FormaDePagto, "Selecione uma forma de pagamento!", false},
        {[](auto& c) { c.TotalLiquido = Rs("93,01"); }, TFecharCampo::Desconto,
         "Existe divergência entre no valor liquido!!", true},
        {[](auto& c) { c.DataEventoIniTexto = "  /  /    "; }, TFecharCampo::DataEventoIni,
         "Selecione a data de inicio do evento!", true},
        {[](auto& c) { c.DataEventoFimTexto = "//"; }, TFecharCampo::DataEventoFim,
         "Selecione a data de final do evento!", true},
        {[](auto& c) { c.DataEventoIni = EncodeDate(2026, 3, 13); }, TFecharCampo::DataEventoIni,
         "Data de inicio do evento não pode ser inferior a data atual!", true},
        {[](auto& c) { c.DataEventoFim = EncodeDate(2026, 3, 13); }, TFecharCampo::DataEventoFim,
         "Data de final do evento não pode ser inferior a data atual!", true},
        {[](auto& c) { c.DataEventoFim = EncodeDate(2026, 3, 19); }, TFecharCampo::DataEventoIni,
         "A data inicial não pode ser superior a data final!", true},
        {[](auto& c) { c.QtDiaria = Rs("0"); }, TFecharCampo::EntrQtDiaria,
         "O campo Qt.Dias não pode ser menor ou igual a zero!", true},
        {[](auto& c) { c.Km = Rs("-1"); }, TFecharCampo::EntrKm, "O campo km não pode ser negativo!", true},
    };
    const size_t n = std::size(passos);
    // Because the breaks run from the last row back to row i, row i writes last and wins where
    // rows share a field. For the end date before today, the later row first puts 19 March and
    // this one then puts 13 March, so the date is before today, 14 March, and that message comes
    // first.
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(passos[i].mensagem);
        // A fresh copy for each step, so that the fields broken in one pass don't carry over to
        // the next.
        TFecharEncomendasJuxCampos c = ok;
        // Later dates first, so that the earlier ones still make sense.
        for (size_t j = n; j-- > i;)
            passos[j].quebrar(c);
        if (i >= 8 && i <= 10) {  // a blank date breaks nothing of the date checks after it
            c.DataEventoIniTexto = ok.DataEventoIniTexto;
            c.DataEventoFimTexto = ok.DataEventoFimTexto;
        }
        const TFecharFalha f = FecharEncomendasJux_Validar(c);
        EXPECT_EQ(f.Campo, passos[i].campo);
        EXPECT_EQ(f.Mensagem, passos[i].mensagem);
        EXPECT_EQ(f.Erro, passos[i].erro);
    }

    // Without the obligation the technical responsible is not asked; a counter order has no event checks.
    TFecharEncomendasJuxCampos balcao = ok;
    balcao.RespTecnicoObrigatorio = false;
    balcao.RespTecnico.clear();
    // The screen type alone turns the event checks off: the blank start date and the zero daily
    // count set below are both refused for a rental in the table above. The total still has to
    // agree, and does.
    balcao.TipoTela = "Encomenda";
    balcao.DataEventoIniTexto.clear();
    balcao.QtDiaria = Rs("0");
    EXPECT_EQ(FecharEncomendasJux_Validar(balcao).Campo, TFecharCampo::Nenhum);
}

TEST(FecharEncomendasJuxRegras, CampanhaDesconto)
{
    // The third argument is the minimum sale and the fourth the sale's value: 100,00 doesn't reach
    // 100,01, so the discount is 0, not the 3 passed last.
    EXPECT_EQ(FecharEncomendasJux_CampanhaDesconto("%", Rs("10"), Rs("100,01"), Rs("100"), Rs("3")), Rs("0"));
    // With no minimum, 10% of 55,55 is 5,555, rounded to 5,56.
    EXPECT_EQ(FecharEncomendasJux_CampanhaDesconto("%", Rs("10"), Rs("0"), Rs("55,55"), Rs("3")), Rs("5,56"));
    EXPECT_EQ(FecharEncomendasJux_CampanhaDesconto("$", Rs("7,5"), Rs("50"), Rs("100"), Rs("3")), Rs("7,5"));
    // A campaign without a type leaves the discount that was already there, the 3 of the last
    // argument, and ignores its own 7,5.
    EXPECT_EQ(FecharEncomendasJux_CampanhaDesconto("", Rs("7,5"), Rs("0"), Rs("100"), Rs("3")), Rs("3"));
    EXPECT_EQ(FecharEncomendasJux_CampanhaDescontoTexto("%", Rs("10")), "10,00 %");
    EXPECT_EQ(FecharEncomendasJux_CampanhaDescontoTexto("$", Rs("1234,5")), "R$ 1.234,50");
}

TEST(FecharEncomendasJuxRegras, ClienteBuscaECadastro)
{
    // Length alone doesn't decide: a mobile number with area code has 11 digits like a CPF, and
    // 11988887777 goes to the phone search because its check digits don't fit. The value returned
    // has lost the punctuation, ready to be compared with the stored digits.
    const struct {
        const char* texto;
        TFecharClienteBusca busca;
        const char* valor;
    } buscas[] = {
        {"000012", TFecharClienteBusca::Codigo, "000012"},
        {"12345678909", TFecharClienteBusca::Cpf, "12345678909"},
        {"44555666000181", TFecharClienteBusca::Cnpj, "44555666000181"},
        {"44555666000199", TFecharClienteBusca::Telefone, "44555666000199"},  // no valid CNPJ
        {"1198887777", TFecharClienteBusca::Telefone, "1198887777"},
        {"(11) 98888-7777", TFecharClienteBusca::Telefone, "11988887777"},
    };
    for (const auto& b : buscas) {
        SCOPED_TRACE(b.texto);
        std::string valor;
        EXPECT_EQ(FecharEncomendasJux_ClienteBuscaTipo(b.texto, valor), b.busca);
        EXPECT_EQ(valor, b.valor);
    }

    // Differs from the search above: 14 digits that are no valid CNPJ are refused here, not tried
    // as a phone, and 15 digits are too long. Type and argument are filled in even on a refusal.
    // An empty text gives the code -1, and a short one is padded with zeros, "12" to "000012".
    const struct {
        const char* texto;
        TFecharCadastroBusca resultado;
        const char *tipo, *argumento;
    } cadastros[] = {
        {"", TFecharCadastroBusca::Pronta, "CODCLIE", "-1"},
        {"12", TFecharCadastroBusca::Pronta, "CODCLIE", "000012"},
        {"12345678909", TFecharCadastroBusca::Pronta, "CPF", "12345678909"},
        {"1198887777", TFecharCadastroBusca::Pronta, "TELE", "1198887777"},
        {"44555666000181", TFecharCadastroBusca::Pronta, "CNPJ", "44555666000181"},
        {"44555666000199", TFecharCadastroBusca::CnpjInvalido, "CNPJ", "44555666000199"},
        {"445556660001990", TFecharCadastroBusca::CampoGrande, "CNPJ", "445556660001990"},
    };
    for (const auto& c : cadastros) {
        SCOPED_TRACE(c.texto);
        std::string tipo, argumento;
        EXPECT_EQ(FecharEncomendasJux_CadastroBusca(c.texto, tipo, argumento), c.resultado);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(argumento, c.argumento);
    }

    // A code typed without its leading zeros names the same customer, so the two can't be compared
    // as plain strings.
    EXPECT_TRUE(FecharEncomendasJux_MesmoCliente("000012", "12"));
    EXPECT_FALSE(FecharEncomendasJux_MesmoCliente("000012", "000013"));
}

TEST(FecharEncomendasJuxRegras, FormasDePagtoNaOrdemDaConsulta)
{
    // The filter has to go in before the "order by", since SQL doesn't accept a where after it.
    // The original line break stays, which is why a blank line appears in the expected text.
    EXPECT_EQ(FecharEncomendasJux_SqlTipoDocVenda("select * from Tipo_Doc t\r\norder by 1, t.Codigo"),
              "select * from Tipo_Doc t\r\n\r\n where ativo='A' and VER_VENDA = 'S' \r\norder by 1, t.Codigo");
    EXPECT_EQ(FecharEncomendasJux_SqlTipoDocVenda("select * from Tipo_Doc"),
              "select * from Tipo_Doc\r\n where ativo='A' and VER_VENDA = 'S' \r\n");
    const std::vector<TFecharFormaDePagto> lista{{"1", "DINHEIRO"}, {"6", "PIX"}};
    // An unknown or empty code falls back to the first entry, 0, so a 0 doesn't prove that the
    // code was found. An empty list gives -1, which must not be used as an index.
    EXPECT_EQ(FecharEncomendasJux_FormaDePagtoIndice(lista, "6"), 1);
    EXPECT_EQ(FecharEncomendasJux_FormaDePagtoIndice(lista, "9"), 0);
    EXPECT_EQ(FecharEncomendasJux_FormaDePagtoIndice(lista, ""), 0);
    EXPECT_EQ(FecharEncomendasJux_FormaDePagtoIndice({}, "1"), -1);
}

class FecharEncomendasJuxBanco : public ComOsMestresDaDemo {
protected:
    // The functions under test receive the data module's own connection, while the rows are
    // prepared through mestre.
    TIBCConnection& Banco() { return shell::DMMaster->IBServer; }
};

TEST_F(FecharEncomendasJuxBanco, PercentualDaCondicao)
{
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, PERCENTUAL) values ('001', '05', "
                     "'ACRÉSCIMO', 1, 5)");
    // PERCENTUAL is left out so that the column is null, the case read below with code 06.
    mestre->Escrever("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('001', '06', 'SEM', 1)");
    Currency p;
    // The code is typed without its zero and still finds '05'.
    EXPECT_EQ(FecharEncomendasJux_CondicaoPercentualLer(Banco(), "5", p), TFecharLeitura::Lida);
    EXPECT_EQ(p, Rs("5"));
    // p still holds the 5 of the previous read, so the 0 expected next shows that a null replaces
    // the old value and doesn't leave it there.
    EXPECT_EQ(FecharEncomendasJux_CondicaoPercentualLer(Banco(), "06", p), TFecharLeitura::Lida);
    EXPECT_EQ(p, Rs("0"));  // a null percentage
    EXPECT_EQ(FecharEncomendasJux_CondicaoPercentualLer(Banco(), "77", p), TFecharLeitura::NaoEncontrada);
    // Joined into the SQL text this would match all the conditions; as a bound value it is just a
    // code that doesn't exist.
    EXPECT_EQ(FecharEncomendasJux_CondicaoPercentualLer(Banco(), "0' or '1'='1", p), TFecharLeitura::NaoEncontrada);
    EXPECT_EQ(Banco_Ler(mestre->Arquivo(), "select count(*) from COND01"), "6");
    // A code comes back when the table holds a single condition; with several the result is empty
    // and the choice stays with the user. After the delete below only '02' is left, and it is
    // returned.
    EXPECT_EQ(FecharEncomendasJux_CondicaoUnica(Banco()), "");  // the demo has several

    mestre->Escrever("delete from COND01 where CONDICAO <> '02'");
    EXPECT_EQ(FecharEncomendasJux_CondicaoUnica(Banco()), "02");
}

TEST_F(FecharEncomendasJuxBanco, VendedorEResponsavelTecnico)
{
    shell::vPar_VendedorTrabQualquerFilial = false;
    // The same code changes its answer with the flags: 0003 is found once other stores are
    // allowed, and 0001, an ordinary seller, is not accepted as technical responsible. The hostile
    // code runs with all stores allowed, the wider search, and still finds nobody.
    const struct {
        const char* codigo;
        bool rt, qualquerFilial;
        const char* nome;  // "" when not found
    } casos[] = {
        {"1", false, false, "VENDEDOR"},
        {"0003", false, false, ""},  // of store 02
        {"0003", false, true, "FERNANDA COSTA"},
        {"5", true, false, "DR. PAULO FARMACÊUTICO"},
        {"0001", true, false, ""},  // no 'RT'
        {"1' or '1'='1", false, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The lookup takes the store rule from this global and not from an argument, so it has to
        // be set before the call in each pass.
        shell::vPar_VendedorTrabQualquerFilial = c.qualquerFilial;
        std::string nome;
        // The row expects a match when its name isn't empty: *c.nome is the first character, and
        // it is 0 for "".
        EXPECT_EQ(FecharEncomendasJux_VendedorLocalizar(Banco(), c.codigo, c.rt, nome), *c.nome != 0);
        EXPECT_EQ(nome, c.nome);
    }
}

TEST_F(FecharEncomendasJuxBanco, ClientePorCodigoDocumentoETelefone)
{
    // SIGLA decides the result of the search: 'I' gives Inativo, 'B' gives Bloqueado and 'A' gives
    // Ativo. The first row has its number in TELE2, so that the search by the second phone is
    // covered, and the third has a valid CNPJ.
    for (const char* sql :
         {"insert into CLIE01 (CODCLIE, NOME, SIGLA, TELE2, FRETEPORCONTA) values ('000090', 'INATIVO', 'I', "
          "'1133334444', 'E')",
          "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000091', 'BLOQUEADO', 'B', 'E')",
          "insert into CLIE01 (CODCLIE, NOME, SIGLA, CGC, FRETEPORCONTA) values ('000092', 'EMPRESA', 'A', "
          "'44555666000181', 'E')"})
        mestre->Escrever(sql);
    // An inactive or blocked customer still comes back with its code, so a filled CodClie doesn't
    // mean that the sale may go on. The blank text is the opposite: Ativo with no code, and it is
    // Validar that later asks for the customer.
    const struct {
        const char* texto;
        TFecharClienteResultado resultado;
        const char* codigo;
    } casos[] = {
        {"2", TFecharClienteResultado::Ativo, "000002"},
        // The final consumer has no state or city of the tables and is still found.
        {"000001", TFecharClienteResultado::Ativo, "000001"},
        {"12345678909", TFecharClienteResultado::Ativo, "000002"},
        {"44555666000181", TFecharClienteResultado::Ativo, "000092"},
        {"(11) 98888-7777", TFecharClienteResultado::Ativo, "000002"},
        {"1133334444", TFecharClienteResultado::Inativo, "000090"},  // by its second phone
        {"91", TFecharClienteResultado::Bloqueado, "000091"},
        {"99", TFecharClienteResultado::CodigoNaoEncontrado, ""},
        {"52998224725", TFecharClienteResultado::Ativo, "000006"},
        {"39053344705", TFecharClienteResultado::DocumentoNaoEncontrado, ""},  // a valid CPF of nobody
        // Hostile text reaches the database only as a value.
        {"0' --", TFecharClienteResultado::CodigoNaoEncontrado, ""},
        {"1' or '1'='1", TFecharClienteResultado::DocumentoNaoEncontrado, ""},
        {"11988887777' or ''='", TFecharClienteResultado::DocumentoNaoEncontrado, ""},
        {"x') or (1=1", TFecharClienteResultado::DocumentoNaoEncontrado, ""},
        {"   ", TFecharClienteResultado::Ativo, ""},  // a blank field is accepted as it is
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Declared inside the loop so that the code found by one row can't be taken for the result
        // of the next, above all where "" is expected.
        TFecharCliente cliente;
        EXPECT_EQ(FecharEncomendasJux_ClienteBuscar(Banco(), c.texto, cliente), c.resultado);
        EXPECT_EQ(cliente.CodClie, c.codigo);
    }
    // The rows are still there after the hostile texts of the table.
    EXPECT_EQ(Banco_Ler(mestre->Arquivo(), "select count(*) from CLIE01 where CODCLIE in ('000090', '000091')"),
              "2");

    TFecharCliente maria;
    FecharEncomendasJux_ClienteBuscar(Banco(), "2", maria);
    EXPECT_EQ(maria.Uf, "SP");
    EXPECT_EQ(maria.Cida, "São Paulo");
    EXPECT_EQ(FecharEncomendasJux_ClienteDocumento(maria), "123.456.789-09");
    // This customer has no matching state in the tables, so the UF comes from its own record, and
    // having no document it gives an empty text rather than an empty mask.
    TFecharCliente consumidor;
    FecharEncomendasJux_ClienteBuscar(Banco(), "1", consumidor);
    EXPECT_EQ(consumidor.Uf, "SP");  // its own UF
    EXPECT_EQ(FecharEncomendasJux_ClienteDocumento(consumidor), "");
    TFecharCliente empresa;
    FecharEncomendasJux_ClienteBuscar(Banco(), "92", empresa);
    EXPECT_EQ(FecharEncomendasJux_ClienteDocumento(empresa), "44.555.666/0001-81");

    EXPECT_EQ(FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado::CodigoNaoEncontrado),
              "\"Código\" do cliente não encontrado !");
    EXPECT_EQ(FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado::Inativo),
              "Cliente Inativo - Venda bloqueada !!!");
    // The text for a blocked customer also says "não encontrado", although the search did find the
    // row; code that must tell the cases apart has to use the enum, not the message.
    EXPECT_EQ(FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado::Bloqueado),
              "Cliente não encontrado - Venda bloqueada !!!");
    EXPECT_EQ(FecharEncomendasJux_ClienteMensagem(TFecharClienteResultado::DocumentoNaoEncontrado),
              "Cliente não encontrado!");
}

TEST_F(FecharEncomendasJuxBanco, CanaisDeMarketing)
{
    // The rows surround 14 March 2026, the day vDataHoje must hold. 901 ends and 903 starts on
    // that day, and both count; 904 ended the day before and 905 starts the day after, and both
    // stay out. A null date sets no limit. 906 is inactive and 907 isn't of an 'M' type.
    for (const char* sql : {
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO, DESCONTO, VLVENDAMIN, DATAINI, DATAFIM) values "
             "(901, 'RÁDIO', 'M%', 'A', 10, 50, '2026-03-01', '2026-03-14')",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO, DESCONTO) values (902, 'INSTAGRAM', 'M$', 'A', 5)",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO, DESCONTO, DATAINI) values "
             "(903, 'JORNAL', 'M', 'A', 0, '2026-03-14')",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO, DATAFIM) values (904, 'ANTIGA', 'M%', 'A', '2026-03-13')",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO, DATAINI) values (905, 'FUTURA', 'M%', 'A', '2026-03-15')",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO) values (906, 'INATIVA', 'M%', 'I')",
             "insert into CLIE01_PROMO (ID, NOME, TIPO, ATIVO) values (907, 'OUTRA', 'P', 'A')",
         })
        mestre->Escrever(sql);
    TVirtualTable t;
    FecharEncomendasJux_CampanhasCarregar(Banco(), t, shell::vDataHoje);
    std::vector<std::string> linhas;
    // The rows are read in the order of the table, as that order is part of the result: the entry
    // for no campaign, with Id -1, comes first and the others follow by name, not by Id. A plain
    // 'M', as in 903, is shown as a percentage.
    for (t.First(); !t.Eof(); t.Next())
        linhas.push_back(t.FieldByName("Id").AsString() + " " + t.FieldByName("Nome").AsString() + " " +
                         t.FieldByName("lkTipoDesc").AsString() + " " + t.FieldByName("lkDesconto").AsString());
    // The demo's own campaigns are of other kinds.
    EXPECT_EQ(linhas, (std::vector<std::string>{"-1 Nenhuma campanha % 0,00 %", "902 INSTAGRAM $ R$ 5,00",
                                                "903 JORNAL % 0,00 %", "901 RÁDIO % 10,00 %"}));
    // Loaded again: the same rows, not twice.
    FecharEncomendasJux_CampanhasCarregar(Banco(), t, shell::vDataHoje);
    // Three campaigns plus the entry for none. The load has to empty the table before filling it,
    // or the second call would leave 8.
    EXPECT_EQ(t.RecordCount(), 4);
}

TEST_F(FecharEncomendasJuxBanco, FormasDePagtoDaVenda)
{
    // Takes one active document out of the sale, so that the VER_VENDA filter has something to
    // leave out of the lists below.
    mestre->Escrever("update TIPO_DOC set VER_VENDA = 'N' where CODIGO = '2'");
    mestre->Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA) values ('9', 'POS', 3, "
                     "'A', 'S')");
    shell::TDMMaster& dm = *shell::DMMaster;
    // The query belongs to the shared data module. It is kept here, replaced by the filtered one
    // just for the opening, and put back afterwards; the rows already loaded in cdsTipo_Doc stay
    // and serve the two lists.
    const std::string inicial = dm.TIPO_DOC.SQL();
    dm.TIPO_DOC.SQL(FecharEncomendasJux_SqlTipoDocVenda(inicial));
    // An assertion that ends the test, as the lists below read this data set and would say nothing
    // if it hadn't opened.
    ASSERT_TRUE(dm.cdsTipo_DocAbrir());
    dm.TIPO_DOC.SQL(inicial);
    // Called twice over the same open data set, so FormasDePagto has to start from its first row
    // each time; otherwise the second list would come out empty.
    auto descricoes = [&](bool pos) {
        std::vector<std::string> r;
        for (const auto& f : FecharEncomendasJux_FormasDePagto(dm.cdsTipo_Doc, pos))
            r.push_back(f.Descricao);
        return r;
    };
    // (the demo store's benefit program has a sale document of its own: an active sale document like the others)
    EXPECT_EQ(descricoes(false), (std::vector<std::string>{"DINHEIRO", "CARTÃO DÉBITO", "CARTÃO CRÉDITO", "EPHARMA",
                                                           "CREDIÁRIO", "PIX", "PIX INSTANTANEO"}));
    // With the flag set the POS document joins the list at its place in the query's order, not at
    // the end; the other entries keep their order.
    EXPECT_EQ(descricoes(true), (std::vector<std::string>{"DINHEIRO", "CARTÃO DÉBITO", "CARTÃO CRÉDITO", "POS",
                                                          "EPHARMA", "CREDIÁRIO", "PIX", "PIX INSTANTANEO"}));
}

} // namespace
