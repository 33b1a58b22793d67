/*
 * Tests the customer part of the closing in two layers. The first tests work on plain values: how
 * the typed text is classified, when leaving the field looks up again, what a credit sale lacks,
 * and how campaigns and credits turn into discounts, questions and notices. The ClienteBanco tests
 * then run the lookup, the automatic registration and the campaign and credit readings against a
 * database whose customers and campaigns are inserted once for the suite. They all start from the
 * rules given by Regras and change one field where a case needs it.
 */
#include "fechamento/uFecharVendaCliente.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaCliente_teste {

using B = TFecharVendaClienteBusca;

TEST(Cliente_Preparar, CodigoCpfCnpjOuTelefone)
{
    // Up to six digits are a code, trimmed and padded, so "12" gives 000012. Longer texts stay as
    // typed in Texto and leave Codigo empty; eleven and fourteen digits with fitting check digits
    // are a CPF or a CNPJ, and seven digits fall to the phone.
    const struct { const char* digitado; B::TTipo tipo; const char* codigo, *texto; } casos[] = {
        {"12", B::PorCodigo, "000012", ""},
        {" 000123 ", B::PorCodigo, "000123", ""},
        {"1234567", B::PorTelefone, "", "1234567"},            // 7 characters, not a CPF
        {"52998224725", B::PorCnpjCpf, "", "52998224725"},
        {"11222333000181", B::PorCnpjCpf, "", "11222333000181"},
        {"", B::Vazio, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const B b = Cliente_Preparar(c.digitado);
        EXPECT_EQ(b.Tipo, c.tipo);
        EXPECT_EQ(b.Codigo, c.codigo);
        EXPECT_EQ(b.Texto, c.texto);
    }
    EXPECT_FALSE(Cliente_TeclaAceita('a'));
    EXPECT_FALSE(Cliente_TeclaAceita('Z'));
    EXPECT_TRUE(Cliente_TeclaAceita('7'));
    EXPECT_TRUE(Cliente_TeclaAceita('-'));
}

// Leaving the field unchanged with the name shown looks nothing up again; blanks around the code do not make it
// another customer.
TEST(Cliente_CodigoSaida, SoOMesmoComNomeNaoProcura)
{
    // The lookup runs when the code changed or when no name is shown. The last row shows the
    // second reason alone: empty before and after is not new, but with no name it is still looked
    // up. The row before it is an emptied field, which counts as a new code.
    const struct { const char* texto, *anterior, *nome; bool vazio, novo, procurar; } casos[] = {
        {"000012", "000012", "JOSE", false, false, false},
        {" 000012 ", "000012", "JOSE", false, false, false},
        {"000012", "000012", "", false, false, true},  // the name went: looked up again
        {"000013", "000012", "JOSE", false, true, true},
        {"", "000012", "JOSE", true, true, true},
        {"", "", "", true, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "|" + c.anterior + "|" + c.nome);
        const TClienteCodigoSaida r = Cliente_CodigoSaida(c.texto, c.anterior, c.nome);
        EXPECT_EQ(r.Vazio, c.vazio);
        EXPECT_EQ(r.Novo, c.novo);
        EXPECT_EQ(r.Procurar, c.procurar);
    }
}

TEST(Clie01PreenchidoCrediario, FaltasEmOrdemUmaPorLinha)
{
    TFecharVendaCliente c;
    c.CodClie = "000123";
    c.Nome = "JOSE";
    c.Cpf = "52998224725";
    c.Fone = "119";  // incomplete
    c.Cidade = "SANTOS";
    c.UF = "SP";
    std::string lista;
    EXPECT_FALSE(Clie01PreenchidoCrediario(c, lista));
    // The missing items come in a fixed order, joined by a comma and a line break, with nothing
    // after the last. City and state are filled in, so they are not listed. The phone has only
    // three digits and is reported as incomplete, not as missing.
    EXPECT_EQ(lista, "* RG não preenchido,\r\n* Org.Exp. não preenchido,\r\n"
                     "* Existe(em) telefone(s) com preenchimento incompleto ou inválido,\r\n"
                     "* CEP não preenchido,\r\n* Endereço não preenchido,\r\n* Bairro não preenchido");
    c.Ident = "123";
    c.OrgExp = "SSP";
    c.Fone = "11987654321";
    c.Cep = "11010000";
    c.Endereco = "RUA A";
    c.Bairro = "CENTRO";
    EXPECT_TRUE(Clie01PreenchidoCrediario(c, lista));
    // The same variable held the earlier list, so this also proves that a complete customer clears
    // it and that nothing is appended to old text.
    EXPECT_EQ(lista, "");

    // The stored digits get their punctuation only here: 11010000 becomes 11.010-000 and the CPF
    // gains its points and dash.
    const TFecharVendaClienteRotulos r = Cliente_Rotulos(c);
    EXPECT_EQ(r.CnpjCpf, "CPF/CNPJ: 529.982.247-25");
    EXPECT_EQ(r.Endereco, "CEP 11.010-000  Endereço RUA A\r\nCENTRO  SANTOS SP");
    // The name alone hides the document: the CPF is still filled in, yet its label comes out
    // empty.
    c.Nome = "CONSUMIDOR FINAL";
    EXPECT_EQ(Cliente_Rotulos(c).CnpjCpf, "");
}

TEST(Clie01Promo_Calcular, PercentualTruncadoValorEOutros)
{
    // A percentage is taken from the sale: 10 % of 99,99 is 9,999, cut to 9,99. With "$" the
    // discount is the amount itself whatever the sale, and any type like "M" gets its number shown
    // but takes nothing off.
    const struct { const char* tipo, *desc, *lk, *valor; } casos[] = {
        {"%", "10", "10,00 %", "9,99"},  // 9.999 truncated, not 10.00
        {"$", "7", "R$7,00", "7"},
        {"M", "4", "4,00", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        TClie01Promo p;
        p.Tipo = c.tipo;
        p.Desconto = M(c.desc);
        Clie01Promo_Calcular(p, M("99,99"));
        EXPECT_EQ(p.lkDesconto, c.lk);
        EXPECT_EQ(p.VlDesconto, M(c.valor));
    }
    // The answer is an index into the list. With 5, 7 and 7 it is 1, so a later campaign has to be
    // strictly better to replace the one held.
    std::vector<TClie01Promo> l(3);
    l[0].VlDesconto = M("5");
    l[1].VlDesconto = M("7");
    l[2].VlDesconto = M("7");  // equal: the first stays
    EXPECT_EQ(Clie01Promo_Melhor(l), 1u);
    EXPECT_EQ(Clie01Promo_Mensagem(1), "Encontrei 1 campanha de descontos para o cliente");
    EXPECT_EQ(Clie01Promo_Mensagem(3), "Encontrei 3 campanhas de descontos para o cliente");
    // The minimum is inclusive: a sale of 99,99 is refused against 100,00, and one of exactly
    // 100,00 passes.
    l[0].VlVendaMin = M("100");
    const auto a = Clie01Promo_Conferir(l[0], M("99,99"));
    EXPECT_EQ(a.Caixa.Altura, 150);
    EXPECT_FALSE(Clie01Promo_Conferir(l[0], M("100")));
}

TEST(CreditoTroca_Pergunta, LinhaPodendoAplicarSoQuandoMenor)
{
    // With 50,00 of credit and only 30,00 usable the question names both amounts. When the two are
    // equal, the line about the usable part would repeat the first and is left out.
    EXPECT_EQ(CreditoTroca_Pergunta(M("50"), M("30")),
              "O cliente possui \"R$ 50,00\" em créditos\r\nobtido por devolução de mercadorias,\r\n"
              "podendo aplicar \"R$ 30,00\" nessa venda,\r\nDeseja aplicar?");
    EXPECT_EQ(CreditoTroca_Pergunta(M("50"), M("50")),
              "O cliente possui \"R$ 50,00\" em créditos\r\nobtido por devolução de mercadorias,\r\nDeseja aplicar?");
}

TEST(VlConcedido_Decidir, FranqueadoPermutaEDescontosAcumulados)
{
    // The same input is changed step by step, so each block below builds on what the previous ones
    // set.
    TFecharVendaVlConcedidoEntrada e;
    e.Credito = M("100");
    e.Franqueado = true;
    e.Bruto = M("150");
    e.TemPermuta = true;
    int perguntas = 0;
    // Answers yes to every question and counts them, so the test can tell that the franchisee was
    // asked exactly once.
    const auto sim = [&](const std::string&, core::TCaixa) { return ++perguntas, true; };
    auto r = VlConcedido_Decidir(e, sim);
    EXPECT_TRUE(r.UsarPermuta);
    // The amount is 75,00, half of the 150,00 gross, and not the whole credit of 100,00. It is
    // used both as the automatic credit and as the discount.
    EXPECT_EQ(r.ValorAuto, M("75"));
    EXPECT_EQ(r.Desconto, M("75"));
    EXPECT_EQ(perguntas, 1);

    // A discount already given by marketing cannot be joined with this one. The decision fails and
    // asks for the customer to be cleared, and the notice quotes the caption of the discount to
    // remove.
    e.MarketingDesconto = M("3");
    e.MarketingCaption = "Desc. Marketing";
    r = VlConcedido_Decidir(e, sim);
    EXPECT_FALSE(r.Resultado);
    EXPECT_TRUE(r.LimparCliente);
    EXPECT_EQ(r.Avisos.at(0).Texto, "Não é possível acumular descontos,\r\nfavor remover o \"Desc. Marketing\".");

    // The marketing discount is still set, yet the first notice is now about the missing document,
    // so that condition is answered earlier.
    e.TemPermuta = false;
    r = VlConcedido_Decidir(e, sim);
    EXPECT_EQ(r.Avisos.at(0).Texto, "É Necessário cadastrar o documento Permuta,\r\npara ser possível usar o recurso.");
    // Without a franchisee the credit is merely announced: the full 100,00 is shown and nothing is
    // applied, even though the document is missing and the other discount remains.
    e.Franqueado = false;
    r = VlConcedido_Decidir(e, sim);
    EXPECT_EQ(r.Avisos.at(0).Texto, "O cliente possui \"R$ 100,00\" em Vl. concedido (Permuta).");
    EXPECT_FALSE(r.UsarPermuta);
}

// ---------------------------------------------------------------- on the database

class ClienteBanco : public VendaDeTeste::Venda {
protected:
    static void SetUpTestSuite()
    {
        // The base has to be set up first, because the inserts below go through modelo.
        Venda::SetUpTestSuite();
        for (const char* sql : {
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, TELE, CEP, BAIRRO, ENDE, CIDA, UF, FRETEPORCONTA, "
                 "VLCONCEDIDO, PARENTE2) values ('000012', 'ANA D''AVILA', 'A', '52998224725', '1133334444', "
                 "'11010000', 'CENTRO', 'RUA A', 'SANTOS', 'SP', 'D', 40, 'S')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000013', 'INATIVO', 'I', 'D')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000014', 'BLOQ', 'X', 'D')",
                 "insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                 "(20, 'DEZ', '2026-03-01', '2026-03-31', 0, '%', 10, 'A')",
                 "insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                 "(21, 'USADA', '2026-03-01', '2026-03-31', 0, '$', 5, 'A')",
                 "insert into CLIE01_PROMO (ID, NOME, DATAINI, DATAFIM, VLVENDAMIN, TIPO, DESCONTO, ATIVO) values "
                 "(22, 'VENCIDA', '2026-02-01', '2026-02-28', 0, '%', 50, 'A')",
                 "insert into CLIE01_PROMO (ID, NOME, TIPO, DESCONTO, ATIVO) values (23, 'RADIO', 'M%', 3, 'A')",
                 "insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE) values (20, '000012')",
                 "insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE) values (21, '000012')",
                 "insert into CLIE01_PROMOPARTIC (PROMOID, CODCLIE) values (22, '000012')",
                 "insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN, CLIEPROMOID) values ('0100901', 'B', '01', "
                 "'000012', 21)",
             })
            modelo->Conexao().ExecSQL(sql);
    }
    // Complete rules, with the automatic registration of an unknown CPF turned on. The city and
    // state given here are what a customer registered that way receives.
    TFecharVendaClienteRegras Regras()
    {
        TFecharVendaClienteRegras r;
        r.CpfComoClienteAuto = true;
        r.CodCida = "3548500";
        r.CodUf = "35";
        r.Cidade = "SANTOS";
        r.UF = "SP";
        r.Loja = "01";
        return r;
    }
    TIBCQuery& Consulta() { return shell::DMMaster->Consulta; }
};

TEST_F(ClienteBanco, ProcuraPorCodigoCpfETelefoneEBloqueios)
{
    using R = TFecharVendaClienteResposta;
    // Code, CPF and phone must all lead to the same customer; the phone is typed with punctuation
    // but stored as bare digits. A blocked customer comes back with an empty code, so the caller
    // cannot go on with it by mistake. The quick registration is offered for an unknown document
    // or phone, but not for an unknown code such as 99.
    const struct { const char* digitado; R::TResultado res; const char* codigo, *aviso; bool cadastro; } casos[] = {
        {"12", R::Aceito, "000012", "", false},
        {"52998224725", R::Aceito, "000012", "", false},
        {"(11) 3333-4444", R::Aceito, "000012", "", false},
        {"13", R::Bloqueado, "", "Cliente Inativo - Venda bloqueada !!!", false},
        {"14", R::Bloqueado, "", "Cliente não encontrado - Venda bloqueada !!!", false},
        {"99", R::NaoEncontrado, "", "Cliente não foi encontrado!", false},
        {"11222333000181", R::NaoEncontrado, "", "Cliente não foi encontrado!", true},  // a CNPJ is never created
        {"1' or '1'='1", R::NaoEncontrado, "", "Cliente não foi encontrado!", true},  // a phone matching nobody
        {"11222333000182", R::NaoEncontrado, "", "Cliente não foi encontrado!", true},  // a wrong CNPJ: too long a phone
        {"1234567", R::NaoEncontrado, "", "", true},  // the quick registration tells it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const R r = Cliente_Resolver(Venda_(), c.digitado, Regras());
        EXPECT_EQ(r.Resultado, c.res);
        EXPECT_EQ(r.Cliente.CodClie, c.codigo);
        EXPECT_EQ(r.Aviso.Texto, c.aviso);
        EXPECT_EQ(r.AbrirCadastroResumido, c.cadastro);
    }
    // Looked up once more to check the fields copied from the row, among them a name with a quote
    // and the granted credit of 40,00.
    const R ana = Cliente_Resolver(Venda_(), "12", Regras());
    EXPECT_EQ(ana.Cliente.Nome, "ANA D'AVILA");
    EXPECT_EQ(ana.Cliente.VlConcedido, M("40"));
    EXPECT_EQ(ana.Cliente.Parente2, "S");
    EXPECT_TRUE(ana.ConferirEndereco);
    // The suite inserts three customers and one is there besides them. A total still at four shows
    // that none of the failed lookups registered anybody.
    EXPECT_EQ(Ler("select count(*) from CLIE01"), "4");
}

TEST_F(ClienteBanco, CpfDesconhecidoViraClienteOuFalhaSemMetade)
{
    // Off: the quick registration opens with its message.
    TFecharVendaClienteRegras r = Regras();
    // With the option off the CPF must not be stored. The next call uses the same number and
    // expects a first purchase, which would fail if this one had left a customer behind.
    r.CpfComoClienteAuto = false;
    auto resp = Cliente_Resolver(Venda_(), "39053344705", r);
    EXPECT_EQ(resp.Resultado, TFecharVendaClienteResposta::NaoEncontrado);
    EXPECT_EQ(resp.MensagemCadastro, "Cliente não encontrado!");

    resp = Cliente_Resolver(Venda_(), "39053344705", Regras());
    ASSERT_EQ(resp.Resultado, TFecharVendaClienteResposta::Aceito);
    EXPECT_TRUE(resp.PrimeiraCompra);
    // The row is read back by the code in the answer, so that code must be the stored one. No name
    // is known yet, and the CPF itself takes its place.
    EXPECT_EQ(Ler("select NOME || '|' || CPF || '|' || CIDA || '|' || COD_CIDA || '|' || TPCLIENT from CLIE01 "
                  "where CODCLIE = '" + resp.Cliente.CodClie + "'"),
              "39053344705|39053344705|SANTOS|3548500|S");

    // A registration that fails answers false and leaves nothing.
    r = Regras();
    // This city code is too long for its column, so the database refuses the insert halfway
    // through the registration.
    r.CodCida = "CIDADE-LONGA-DEMAIS";
    resp = Cliente_Resolver(Venda_(), "11144477735", r);
    EXPECT_EQ(resp.Resultado, TFecharVendaClienteResposta::CadastroFalhou);
    EXPECT_EQ(resp.Aviso.Texto, "Cliente não encontrado!");
    // Counted by CPF because a failed registration gives no code to look for.
    EXPECT_EQ(Ler("select count(*) from CLIE01 where CPF = '11144477735'"), "0");
}

TEST_F(ClienteBanco, CampanhasDoClienteEDeMarketing)
{
    // The code is passed without its zeros, so the reading has to pad it to 000012 before
    // comparing.
    const auto l = Clie01Promo_Ler(Consulta(), "12", shell::vDataHoje);
    ASSERT_EQ(l.size(), 1u);  // 21 used in a pre-sale, 22 out of date
    EXPECT_EQ(l[0].Id, 20);
    // The list opens with an entry for no campaign, with id -1, so there is a choice even when
    // none is running. Campaigns 20 to 22 are not of a marketing type and stay out.
    const auto m = CampanhasMarketing_Ler(Consulta(), shell::vDataHoje);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Nome, "Nenhuma campanha");
    EXPECT_EQ(m[0].Id, -1);
    EXPECT_EQ(m[1].Id, 23);  // open-ended
    Currency v;
    EXPECT_TRUE(VlConcedido_Ler(Consulta(), "000012", v));
    EXPECT_EQ(v, M("40"));
    // Customer 000013 has no granted credit, and the answer is false; v then is not to be relied
    // on.
    EXPECT_FALSE(VlConcedido_Ler(Consulta(), "000013", v));
    // Return credit: made available minus used.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100960', '5', '01', '000012')");
    // The credit is spread over two orders of the customer: 50.00 made available in one and 20.00
    // used in the other, which leaves 30,00. The amounts are stored as text with a decimal point,
    // unlike the comma that M reads.
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100960', 'TROCA', "
                     "'CREDITODISPONIVEL', '50.00')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, CODFORN) values ('0100961', '1', '01', '000012')");
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100961', 'TROCA', "
                     "'CREDITOUTILIZADO', '20.00')");
    EXPECT_TRUE(CreditoTroca_Ler(Consulta(), "000012", v));
    EXPECT_EQ(v, M("30"));
    EXPECT_FALSE(CreditoTroca_Ler(Consulta(), "000013", v));
}

} // namespace uFecharVendaCliente_teste
