/*
 * Covers the customer module from its plain functions to its queries on a real database. The
 * functions for codes, campaign types, person type, discounts and the repeated-phone page are
 * checked with tables of input and result, and the in-memory lists are filled and searched without
 * customer data. The database tests share a fixture with a fixed business date: a lookup runs on a
 * query lent by the caller, stores its result in the module, and the getters then return it. A
 * failed lookup has to clear those stored values, so the order of calls inside a test matters.
 */
#include "cadastros/uDMMasterClie01.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace cadastros;

// With the store, the code is its two characters followed by the number padded to four digits, so
// 37 becomes 02 and 0037. Without it, the number is padded to six digits.
TEST(Clie01_CodigoNovo, LojaOuSeisDigitosSemCortar)
{
    const struct { int64_t valor; bool comLoja; const char* codigo; } casos[] = {
        {37, true, "020037"},
        {37, false, "000037"},
        {12345, true, "0212345"},     // longer than the width: kept whole, the insert refuses it
        {1234567, false, "1234567"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Clie01_CodigoNovo(c.valor, c.comLoja, "02"), c.codigo);
    }
}

// The leading character of the type decides the operation, with % and $ sharing one, and the
// character after it decides the kind of discount. A bare M or P counts as a percentage, F has no
// discount, and unknown or lowercase types give empty text for both.
TEST(Clie01Promo, TiposDeCampanhaEPadroes)
{
    const struct { const char* tipo; const char* tpOp; const char* desc; } casos[] = {
        {"%", "%$", "%"}, {"$", "%$", "$"}, {"F", "F", ""}, {"M", "M", "%"}, {"M%", "M", "%"}, {"M$", "M", "$"},
        {"P", "P", "%"}, {"P%", "P", "%"}, {"P$", "P", "$"}, {"X", "", ""}, {"", "", ""}, {"m", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(Clie01Promo_TipoToTpOp(c.tipo), c.tpOp);
        EXPECT_EQ(Clie01Promo_TipoToTipoDesc(c.tipo), c.desc);
    }
    // A type that fits the operation is kept, as M$ is under M. One that does not fit is replaced
    // by a type of that operation, so F under %$ becomes %, and an unknown operation gives empty
    // text.
    const struct { const char* tpOp; const char* tipo; const char* padrao; } padroes[] = {
        {"M", "M$", "M$"},  // the kind already belongs to the operation
        {"M", "%", "M%"}, {"%$", "F", "%"}, {"%$", "$", "$"}, {"F", "", "F"}, {"P", "M", "P%"}, {"Z", "%", ""},
    };
    for (const auto& c : padroes) {
        SCOPED_TRACE(std::string(c.tpOp) + "/" + c.tipo);
        EXPECT_EQ(Clie01Promo_TpOpToTipoDefault(c.tpOp, c.tipo), c.padrao);
    }
}

// The arguments are CNPJ, CPF and state registration. A CNPJ decides alone, even beside a
// registration number. Without one, a blank registration or ISENTO in upper or lower case means a
// natural person, and any other registration means a rural producer.
TEST(Clie01_TipoPessoa, CnpjIsentoEInscricao)
{
    EXPECT_EQ(Clie01_TipoPessoa_FieldsToType("12345678000195", "", "123456"), tpPessoaJuridica);
    EXPECT_EQ(Clie01_TipoPessoa_FieldsToType("", "12345678909", "ISENTO"), tpPessoaFisica);
    EXPECT_EQ(Clie01_TipoPessoa_FieldsToType("", "12345678909", "isento"), tpPessoaFisica);
    EXPECT_EQ(Clie01_TipoPessoa_FieldsToType("", "12345678909", ""), tpPessoaFisica);
    EXPECT_EQ(Clie01_TipoPessoa_FieldsToType("", "12345678909", "0123456789"), tpProdutorRural);
}

// The discount is half the sale cut to whole cents, and the discounted price takes the rest, so
// the two add up to the sale again: 0.03 gives 0.01 and 0.02. Negative sales are cut towards zero,
// hence -5.00 and not -5.01 as the discount of -10.01.
TEST(DonoFraquia, MetadeTruncada)
{
    const struct { double venda, desconto, comDesconto; } casos[] = {
        {10.01, 5.00, 5.01},  // 5.005 is truncated: the nudge does not reach 5.01
        {10.00, 5.00, 5.00},
        {0.03, 0.01, 0.02},
        {-10.01, -5.00, -5.01},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.venda);
        // The tolerance absorbs the inexact binary form of cents, yet is far smaller than a cent,
        // so a wrong rounding still fails.
        EXPECT_NEAR(DonoFraquia_CalcVlDesconto(c.venda), c.desconto, 1e-9);
        EXPECT_NEAR(DonoFraquia_CalcVlVendaComDesc(c.venda), c.comDesconto, 1e-9);
    }
}

TEST(FoneRepetido_Html, NomesEscapadosEAltura)
{
    // The name contains markup characters on purpose: it goes into an HTML table and must show up
    // as text. Two customers also select the plural heading, whereas the single one further down
    // selects the singular.
    const std::string html = FoneRepetido_Html("11987654321", {{"000001", "ANA <b>&</b>"}, {"000002", "O'BRIEN"}});
    EXPECT_NE(html.find("Existem clientes com o telefone (11) 98765 4321<br>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td width=20>1</td><td width=50>000001</td><td width=350>ANA &lt;b&gt;&amp;&lt;/b&gt;</td>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("<b>&</b>"), std::string::npos);
    EXPECT_NE(html.find("<th width=20>...</th><th width=50>Código</th><th width=350>Nome</th>"), std::string::npos);
    EXPECT_NE(FoneRepetido_Html("11987654321", {{"1", "A"}}).find("Existe cliente com"), std::string::npos);
    // Up to 19 rows the height is 219 plus 21 for each row, so one row gives 240 and 19 rows give
    // 618. For 20 rows that sum would be 639, but the fixed height of 660 applies instead.
    EXPECT_EQ(FoneRepetido_Altura(1), 240);
    EXPECT_EQ(FoneRepetido_Altura(19), 219 + 399);
    EXPECT_EQ(FoneRepetido_Altura(20), 660);
    EXPECT_EQ(FoneRepetido_Altura(35), 660);
}

TEST(Clie01_Listas, DependentesECampanhas)
{
    std::unique_ptr<TDMMasterClie01> dm(NovoForm<TDMMasterClie01>(nullptr));
    GravadorMensagens gravador;
    // The first lookup must run before the fill, because it checks the answer of an empty list.
    EXPECT_EQ(dm->PreencheTableTipoDepLocaliza(nullptr, false, 1), "") << "empty before the start-up fills it";
    EXPECT_TRUE(dm->PreencheTableTipoDep());
    EXPECT_TRUE(dm->PreencheTableTipoDep()) << "a second fill does not double the list";
    EXPECT_EQ(dm->CdsTipoDep.RecordCount(), 8);
    std::vector<std::string> nomes;
    for (dm->CdsTipoDep.First(); !dm->CdsTipoDep.Eof(); dm->CdsTipoDep.Next())
        nomes.push_back(dm->CdsTipoDep.FieldByName("Nome").AsString());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Conjugue", "Enteado(a)", "Filho(a)", "Pai/Mãe", "Avô(ó)", "Irmão(ã)",
                                               "Neto(a)", "Primo(a)"}))
        << "by Grau, then Nome";
    // The boolean asks for a message box when the code is not found. A hit stays silent even with
    // it set, as the next check confirms.
    EXPECT_EQ(dm->PreencheTableTipoDepLocaliza(nullptr, true, 5), "Irmão(ã)");
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(dm->PreencheTableTipoDepLocaliza(nullptr, false, 9), "");
    EXPECT_TRUE(gravador.Caixas().empty()) << "silent unless asked";
    EXPECT_EQ(dm->PreencheTableTipoDepLocaliza(nullptr, true, 9), "");
    EXPECT_EQ(gravador.Ultima().texto, "Tipo de Dependência não é válida!");

    EXPECT_TRUE(dm->Clie01Promo_TpOpPreenche());
    EXPECT_EQ(dm->CdsClie01Promo_TpOp.RecordCount(), 4);
    EXPECT_EQ(dm->Clie01Promo_TpOpLocaliza(nullptr, false, "%$"), "Promoção por campanha");
    EXPECT_EQ(dm->Clie01Promo_TpOpLocaliza(nullptr, false, "P"), "Cartão presente");
    // The key is the whole text %$, so % alone is not found. This is the second lookup that fails
    // with messages on, after the one for dependent type 9, hence two boxes in all.
    EXPECT_EQ(dm->Clie01Promo_TpOpLocaliza(nullptr, true, "%"), "");
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// Customers and installments in a fresh database, read through the program's modules.
class Clie01Banco : public ComOsMestres {
protected:
    // The customers cover the cases of the lookups: two active ones share a phone in different
    // columns, an erased one has that phone too, and one name contains markup. The instalments are
    // one overdue, one due later, one paid and one due on the business day itself.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // CODCLIE, NOME, SIGLA, CPF, CGC, TELE, TELE2, TELE3, LIMITE, ENDE, BAIRRO, CIDA, UF, CEP
        for (const char* linha : {
                 "'000001', 'ANA SILVA', 'A', '12345678909', null, '1133334444', null, null, 500, 'RUA A, 1', "
                 "'CENTRO', 'SAO PAULO', 'SP', '01001000'",
                 "'000002', 'BETO <i>', 'A', null, '12345678000195', null, '11987654321', null, 0, null, null, null, "
                 "null, null",
                 "'000003', 'CARLA APAGADA', 'E', '98765432100', null, null, null, '1133334444', null, null, null, "
                 "null, null, null",
                 "'000004', 'DANI INATIVA', 'I', null, null, '11911112222', null, null, null, null, null, null, null, "
                 "null",
                 "'000005', 'ANA GEMEA', 'A', null, null, null, null, '1133334444', 100, null, null, null, null, "
                 "null"})
            mestre->Escrever(std::string("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, CGC, TELE, TELE2, TELE3, "
                                         "LIMITE, ENDE, BAIRRO, CIDA, UF, CEP, FRETEPORCONTA) values (") +
                             linha + ", 'N')");
        // PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI, DTA_PAGTO
        for (const char* linha : {"'P1', 1, '000001', '2026-03-10', 100, null",  // due before the business day
                                  "'P1', 2, '000001', '2026-04-10', 150.5, null",
                                  "'P2', 1, '000001', '2026-02-10', 999, '2026-02-10'",  // paid
                                  "'P3', 1, '000002', '2026-03-14', 40, null"})          // due on the day
            mestre->Escrever(std::string("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI, "
                                         "DTA_PAGTO) values (") + linha + ")");
        // The business date carries a time of day on purpose. The instalment due on 14 March must
        // not count as overdue at 09:05:07 of that day, so only the date part may take part in the
        // comparison.
        shell::vDataHoje = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7);
        dm.reset(NovoForm<TDMMasterClie01>(nullptr));
        consulta.Connection(&shell::DMMaster->IBServer);
    }
    // Query and module are let go before the base class takes down what they are connected to.
    void TearDown() override
    {
        consulta.Close();
        dm.reset();
        ComOsMestres::TearDown();
    }

    std::unique_ptr<TDMMasterClie01> dm;
    // Lent to the module's methods as a caller's query would be. One query serves several lookups
    // in a row, so each has to leave it ready for the next.
    TIBCQuery consulta;
};

// Both codes come from one sequence: the calls yield 37 and then 38, and the setting changes only
// how the number is written, with the store in front or padded to six digits.
TEST_F(Clie01Banco, CodigoNovoDoGerador)
{
    shell::vCfg_LOJA = "02";
    shell::vCfg_LJ_CODCLI = true;
    mestre->Escrever("alter sequence GEN_CLIE01 restart with 36");
    EXPECT_EQ(dm->genClie01_Inc(), "020037");
    shell::vCfg_LJ_CODCLI = false;
    EXPECT_EQ(dm->genClie01_Inc(), "000038");
}

// Pending is the sum of the unpaid instalments, 100 + 150.50 = 250.50, and the paid 999 stays out.
// Overdue keeps only the 100 due on 10 March. The remaining limit is 500 - 250.50 = 249.50.
TEST_F(Clie01Banco, SaldosELimite)
{
    ASSERT_TRUE(dm->SetRetornaRece01Pendente(consulta, "000001"));
    EXPECT_EQ(dm->GetRece01Pendente(), Currency::DeDouble(250.5));
    EXPECT_FALSE(consulta.Active()) << "the caller's query is closed afterwards";
    ASSERT_TRUE(dm->SetRetornaRece01Atrazada(consulta, "000001"));
    EXPECT_EQ(dm->GetRece01Atrazada(), Currency::DeDouble(100));
    ASSERT_TRUE(dm->SetRetornaRece01Atrazada(consulta, "000002"));
    EXPECT_EQ(dm->GetRece01Atrazada(), Currency()) << "due on the business day is not overdue yet";

    ASSERT_TRUE(dm->SetRetornaLimiteRestante(consulta, "000001"));
    EXPECT_EQ(dm->GetLimite(), Currency::DeDouble(500));
    EXPECT_EQ(dm->GetLimiteRestante(), Currency::DeDouble(249.5));
    // A customer who is not found must also reset the limit, or the 500 of the previous customer
    // would still be returned.
    EXPECT_FALSE(dm->SetRetornaLimite(consulta, "999999"));
    EXPECT_EQ(dm->GetLimite(), Currency());
    EXPECT_FALSE(dm->SetRetornaLimite(consulta, "0' or '1'='1")) << "a typed code is a value, never SQL";
    EXPECT_FALSE(dm->SetRetornaLimite(consulta, "0000001234567")) << "longer than the column: no customer";
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Clie01Banco, PesquisarClienteEnchesOsCamposOuEsvazia)
{
    // One call fills the address fields as well as the balances, which the tests above obtain
    // through separate calls.
    ASSERT_TRUE(dm->SetPesquisarClie01(consulta, "000001"));
    EXPECT_EQ(dm->GetCodClie(), "000001");
    EXPECT_EQ(dm->GetNome(), "ANA SILVA");
    EXPECT_EQ(dm->GetAtivo(), "A");
    EXPECT_EQ(dm->GetEnde(), "RUA A, 1");
    EXPECT_EQ(dm->GetBairo(), "CENTRO");
    EXPECT_EQ(dm->GetCida(), "SAO PAULO");
    EXPECT_EQ(dm->GetUF(), "SP");
    EXPECT_EQ(dm->GetCep(), "01001000");
    EXPECT_EQ(dm->GetTele(), "1133334444");
    // A null column is returned as empty text.
    EXPECT_EQ(dm->GetCGC(), "");
    EXPECT_EQ(dm->GetRece01Atrazada(), Currency::DeDouble(100));
    EXPECT_EQ(dm->GetRece01Pendente(), Currency::DeDouble(250.5));
    EXPECT_EQ(dm->GetLimiteRestante(), Currency::DeDouble(249.5));

    // After a miss everything read before has to be gone, so that no data of customer 000001 is
    // shown under another code.
    EXPECT_FALSE(dm->SetPesquisarClie01(consulta, "000009"));
    EXPECT_EQ(dm->GetCodClie(), "");
    EXPECT_EQ(dm->GetNome(), "");
    EXPECT_EQ(dm->GetLimite(), Currency());
    EXPECT_EQ(dm->GetRece01Pendente(), Currency());
    EXPECT_EQ(dm->GetRece01Atrazada(), Currency());
    EXPECT_EQ(dm->GetLimiteRestante(), Currency());
}

// Punctuation is removed before the length decides between CPF and CNPJ: 123.456.789-09 has 14
// characters as typed but is still found as a CPF of 11 digits. The customer being edited is left
// out of the comparison.
TEST_F(Clie01Banco, CpfCnpjRepetidoContaApagados)
{
    const struct { const char* atual; const char* documento; bool repetido; } casos[] = {
        {"000009", "123.456.789-09", true},
        {"000001", "12345678909", false},        // the customer itself
        {"000009", "987.654.321-00", true},      // an erased customer keeps the document
        {"000009", "12.345.678/0001-95", true},  // more than 13 characters: CNPJ
        {"000009", "12345678000196", false},
        {"000009", "1234567890912", false},      // 13 characters go to the 11-character CPF: no match, no failure
        {"000009", "1' or '1'='1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(dm->CpfCnpjRepetido(nullptr, c.atual, c.documento, false), c.repetido);
    }
    EXPECT_TRUE(gravador.Caixas().empty());
    // An empty current code, as for a customer without a code yet, excludes nobody. The message
    // repeats the document as it was typed, with its punctuation.
    EXPECT_TRUE(dm->CpfCnpjRepetido(nullptr, "", "123.456.789-09", true));
    EXPECT_EQ(gravador.Ultima().texto, "Já existe cliente com o CPF/CNPJ \"123.456.789-09\"!");
}

TEST_F(Clie01Banco, FoneRepetidoSoAtivosENomesEscapados)
{
    // An empty phone is not a repetition, even though many customers have empty phone columns, and
    // it causes no message despite the flag.
    EXPECT_FALSE(dm->FoneRepetido(nullptr, "", "", true));
    EXPECT_FALSE(dm->FoneRepetido(nullptr, "", "(11) 91111-2222", false)) << "only an inactive customer has it";
    EXPECT_TRUE(dm->FoneRepetido(nullptr, "", "(11) 98765-4321", false)) << "TELE2 of an active one";
    EXPECT_FALSE(dm->FoneRepetido(nullptr, "000002", "11987654321", false)) << "the customer itself";
    EXPECT_FALSE(dm->FoneRepetido(nullptr, "", "1133334444' or '1'='1", false));
    EXPECT_TRUE(gravador.Caixas().empty());

    // The match spans the phone columns: ANA SILVA has the number in TELE and ANA GEMEA in TELE3,
    // so both are listed under the plural heading.
    ASSERT_TRUE(dm->FoneRepetido(nullptr, "", "(11) 3333-4444", true));
    const auto& caixa = gravador.Ultima();
    EXPECT_TRUE(caixa.html);
    EXPECT_NE(caixa.texto.find("Existem clientes com o telefone (11) 3333 4444"), std::string::npos);
    // ANA GEMEA, ANA SILVA by name; the erased CARLA does not count
    const auto gemea = caixa.texto.find("ANA GEMEA"), silva = caixa.texto.find("ANA SILVA");
    // Both names must be found before their positions are compared, since npos is the largest
    // value and would make the order check meaningless.
    ASSERT_NE(gemea, std::string::npos);
    ASSERT_NE(silva, std::string::npos);
    EXPECT_LT(gemea, silva);
    EXPECT_EQ(caixa.texto.find("CARLA"), std::string::npos);

    ASSERT_TRUE(dm->FoneRepetido(nullptr, "000001", "11987654321", true));
    EXPECT_NE(gravador.Ultima().texto.find("BETO &lt;i&gt;"), std::string::npos);
}

} // namespace
