/*
 * Checks the issue of bank payment slips (boletos) from the choice of account to the reversal, on
 * a test database. The usual path is Boleto_Configurar, which picks the account, then
 * Boleto_AdicionarPedido, which turns the open instalments of an order into titles and draws their
 * numbers, then printing and sending; Boleto_GerarPedido runs that path in one call. The account's
 * counter in LOJA01_CC and the number saved on each RECE01 instalment are the state that links the
 * steps, so tests read both back. Message boxes are captured and answered by gravador, and a fake
 * bank server answers the online registration.
 */
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPerguntas.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uFrmPesquisaDeLoja01_CC.h"
#include "core/uBibliotecaImagens.h"
#include "fakes/BancoBoletoFalso.h"
#include "plataforma/boleto/LeitorCodigoBarras.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <nlohmann/json.hpp>
#include "esquema/Esquema.h"
#include "plataforma/boleto/Febraban.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <QDateTime>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace financeiro;

namespace ServicoBoleto_teste {

// Store 01's accounts: 10 Bradesco, 11 Sicoob, 12 Safra (no layout here), 13 an unknown bank, 14 inactive Itaú,
// 15 Itaú of store 02; order 0100000001 with two open boleto instalments of customer 000900.
class ServicoBoleto : public ComOsMestres {
protected:
    // Builds the data first, then the image library, then the data module. Today is fixed at
    // 14/03/2026 because the tests compare stored dates with that day.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        lojaAntes = shell::vCfg_LOJA;
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        // Rows whose key may already be in the test database use "update or insert"; the rest are
        // plain inserts. The counters matter to later checks: account 10 starts at 41, so its
        // first new number is 42, and account 11 starts at 7, so its first is 8.
        for (const char* sql : {
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('06', 'DUPLICATA', 6) "
                 "matching (CODIGO)",
                 "update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC) values ('15', 'BOLETO', 15) "
                 "matching (CODIGO)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('01', 'LOJA UM') matching (CODLOJA)",
                 "update or insert into LOJA01 (CODLOJA, DESCLOJA) values ('02', 'LOJA DOIS') matching (CODLOJA)",
                 "update or insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO) values (2, '01', 'CL', 'S', 0) "
                 "matching (ID)",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO, AGENCIA, CONTA, CARTEIRA, CEDENTE, "
                 "MENSAGEM1, MENSAGEM2, MENSAGEM8) values (10, '01', '237', 'S', 41, '1234', '12345', '09', '77', "
                 "'Não receber após 30 dias', 'SEGUNDA', 'BRADESCO LOJA')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO, AGENCIA, CONTA, CARTEIRA, CEDENTE, "
                 "MODALIDADEVARIACAO) values (11, '01', '756', 'S', 7, '0001', '123', '1', '9', '01')",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO) values (12, '01', '422', 'S', 0)",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO) values (13, '01', '999', 'S', 0)",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO) values (14, '01', '341', 'N', 0)",
                 "insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO, NOSSONUMERO) values (15, '02', '341', 'S', 0)",
                 "insert into BANC01 (CONTA, SALDO) values ('10', 1500.25)",
                 "insert into CLIE01 (CODCLIE, FRETEPORCONTA, NOME, CPF, CEP, ENDE, BAIRRO, UF) values ('000900', 'E', 'JOSÉ AÇÃO', "
                 "'12345678909', '01001000', 'Rua São João, 12ª', 'Centro', 'SP')",
                 "insert into PEDI01 (PEDIDO, TIPO) values ('0100000001', 'V')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, VL_DEVI, DATA, DTA_VENCI) values "
                 "('0100000001', '001', '01', '06', '000900', 150.99, '2026-02-14', '2026-03-14')",
                 "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, CODCLIE, VL_DEVI, DATA, DTA_VENCI) values "
                 "('0100000001', '002', '01', '15', '000900', 20, '2026-02-14', '2026-04-14')",
             })
            mestre->Escrever(sql);
        core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(nullptr);
        dm.reset(NovoForm<TDmACBrBoleto>(nullptr));
        // Boleto_GerarPedido is not given a data module, so the global must point to this one for
        // the tests to read the results of that call through dm.
        DmACBrBoleto = dm.get();
    }
    // Undoes SetUp in reverse: the data module goes before the image library created ahead of it,
    // and the store is put back before the base class tears down.
    void TearDown() override
    {
        dm.reset();
        delete core::BibliotecaImagens;
        core::BibliotecaImagens = nullptr;
        shell::vCfg_LOJA = lojaAntes;
        ComOsMestres::TearDown();
    }
    std::string lojaAntes;
    std::unique_ptr<TDmACBrBoleto> dm;
    core::TPerguntasCaixas perguntas;
};

TEST_F(ServicoBoleto, ContaRecusadaComAMensagemDoCaso)
{
    // Account 13 appears twice because the same unknown bank gives a different message when online
    // registration is on. Account 15 exists and is active but belongs to store 02, and gets the
    // same answer as 99, which has no row at all.
    const struct {
        int conta;
        bool online;
        const char* mensagem;
    } casos[] = {
        {13, false, "O Banco '999' não programado!"},
        {13, true, "Esse banco não tem função para \"Registrar Boleto On Line\" por API!"},
        {12, false, "O Banco '422' não programado!"},  // no layout confirmed for the bank: no guessed barcode
        {15, false, "Não existe conta configurada para gerar boleto!"},  // another store's account
        {99, false, "Não existe conta configurada para gerar boleto!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Clears the boxes of the previous case, so the size check below proves that this refusal
        // shows exactly one message.
        gravador.Esquecer();
        dm->vBoletoPorAPI = c.online;
        EXPECT_FALSE(dm->Boleto_Configurar(perguntas, c.conta));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
    }
}

TEST_F(ServicoBoleto, PedidoRecusado)
{
    // An account must be configured first, so that the refusals below come from the order and not
    // from the account.
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
    // The second value has the required ten characters, yet blanks are refused as an invalid
    // order. The third is well formed but has no instalments, which leads to the other message.
    const struct {
        const char* pedido;
        const char* mensagem;
    } casos[] = {
        {"010000001", "É necessário informar um pedido válido!"},  // nine characters
        {"          ", "É necessário informar um pedido válido!"},
        {"0100000009", "Não foi encontrado parcela(s) do\r\ntipo Duplicata/Boleto e/ou em aberto!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        gravador.Esquecer();
        EXPECT_FALSE(dm->Boleto_AdicionarPedido(perguntas, c.pedido));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
    }
}

TEST_F(ServicoBoleto, TitulosDoPedidoENossoNumeroReusado)
{
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
    ASSERT_TRUE(dm->Boleto_AdicionarPedido(perguntas, "0100000001"));
    auto& titulos = dm->ACBrBoleto.ListadeBoletos;
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[0].NossoNumero, "00000000042");  // the counter was 41; Bradesco takes 11 digits
    EXPECT_EQ(titulos[1].NossoNumero, "00000000043");
    // Worked out: "0100000001" gives "00000001", instalment "001" gives "01", and together they
    // make "0000000101".
    EXPECT_EQ(titulos[0].NumeroDocumento, "0000000101");  // characters 3-10 of the order, 2-3 of the instalment
    EXPECT_EQ(titulos[0].Sacado.CNPJCPF, "12345678909");
    EXPECT_EQ(titulos[0].Sacado.Logradouro, "Rua So Joo, 12ª");
    EXPECT_EQ(titulos[0].Mensagem, std::vector<std::string>{"Não receber após 30 dias"});  // Mensagem1 only
    EXPECT_EQ(titulos[0].LocalPagamento, "Pagar preferêncialmente na Rede Bradesco ou Bradesco Expresso");
    EXPECT_EQ(dm->vBoletoTitulos, (std::vector<std::string>{"0100000001,001", "0100000001,002"}));
    // The number must also be in the database, with the day and the account it was drawn for,
    // because a later print reads it from there. Ler joins the fields of a row with "|".
    EXPECT_EQ(mestre->Ler("select RETORNO30, DATA30, CONTABANCP from RECE01 where PEDIDO = '0100000001' and PARCELA = '001'"),
              "00000000042|14/03/2026|10");
    EXPECT_TRUE(boleto::CodigoBarrasConfere(dm->ACBrBoleto.CodigoBarras(titulos[0])));

    // A reprint takes the stored numbers: the counter stays.
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
    ASSERT_TRUE(dm->Boleto_AdicionarPedido(perguntas, "0100000001"));
    EXPECT_EQ(dm->ACBrBoleto.ListadeBoletos[0].NossoNumero, "00000000042");
    // 41 plus the two numbers drawn by the first run. A reprint that drew again would leave 45.
    EXPECT_EQ(mestre->Ler("select NOSSONUMERO from LOJA01_CC where ID = 10"), "43");
}

TEST_F(ServicoBoleto, NossoNumeroGuardadoOuNovoPorBanco)
{
    // Thirteen digits against a maximum of seven: dropping the last leaves 123456789012, whose
    // rightmost seven are 6789012. Instalment 002 has nothing stored, so it takes 7 + 1 = 8 from
    // account 11's counter.
    mestre->Escrever("update RECE01 set RETORNO30 = '1234567890123' where PEDIDO = '0100000001' and PARCELA = '001'");
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 11));
    ASSERT_TRUE(dm->Boleto_AdicionarPedido(perguntas, "0100000001"));
    // A stored number longer than the bank's 7 loses its check digit and keeps the rightmost digits.
    EXPECT_EQ(dm->ACBrBoleto.ListadeBoletos[0].NossoNumero, "6789012");
    // A new Sicoob number is 8 digits whatever the bank's maximum.
    EXPECT_EQ(dm->ACBrBoleto.ListadeBoletos[1].NossoNumero, "00000008");
    EXPECT_EQ(dm->ACBrBoleto.Cedente.Modalidade, "1");
}

// Draws six numbers in turn from two connections to the same database. Each draw has to see what
// the other connection saved, otherwise both would hand out the same value.
TEST_F(ServicoBoleto, DuasConexoesNuncaTiramOMesmoNumero)
{
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    std::set<std::string> vistos;
    for (int i = 0; i < 6; ++i) {
        // Even rounds use the program's own connection with instalment 002, odd rounds the second
        // connection with 001, so the two never write to the same instalment.
        TIBCConnection& c = i % 2 ? outra : shell::DMMaster->IBServer;
        std::string n;
        ASSERT_TRUE(Boleto_NovoNossoNumero(c, 10, "0100000001", i % 2 ? "001" : "002", EncodeDate(2026, 3, 14), 11, n));
        // insert().second is false when the number is already in the set, which is how a repeated
        // number shows up. Six draws starting at 41 must then leave the counter at 47.
        EXPECT_TRUE(vistos.insert(n).second) << n;
    }
    EXPECT_EQ(mestre->Ler("select NOSSONUMERO from LOJA01_CC where ID = 10"), "47");
    outra.Disconnect();
}

TEST_F(ServicoBoleto, NossoNumeroGuardadoSegueOBancoEVazioTiraUmNovo)
{
    using namespace boleto;
    // First case traced: "0012345678X" is longer than 8, loses its X and keeps the rightmost
    // eight, 12345678. In the second, the five digits are the end of the whole stored text, so no
    // check digit is dropped there: 12345678901 gives 78901.
    const struct {
        TTipoCobranca tipo;
        int maximo;
        const char* guardado;
        const char* numero;
    } casos[] = {
        {cobBradesco, 8, "0012345678X", "12345678"},   // too long: check digit dropped, rightmost kept
        {cobBancoDoBrasilAPI, 10, "12345678901", "78901"},  // the bank's API keeps only the last five
        {cobSantander, 7, " 45 ", "0000045"},           // read as a number, zero-padded
        {cobBradesco, 11, "00123", "00123"},            // within the size: as stored
    };
    TIBCConnection& c = shell::DMMaster->IBServer;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.guardado);
        std::string n;
        ASSERT_TRUE(Boleto_NossoNumero(c, k.tipo, k.maximo, 10, "0100000001", "001", EncodeDate(2026, 3, 14),
                                       k.guardado, n));
        EXPECT_EQ(n, k.numero);
    }
    // Read after the loop, so the comparison below measures the single draw that follows and does
    // not depend on what the loop did.
    const std::string contador = mestre->Ler("select NOSSONUMERO from LOJA01_CC where ID = 10");
    std::string n;
    // A stored value of blanks counts as no number. The maximum passed is 11, yet the result has
    // eight digits, so the bank's own rule wins over the size given.
    ASSERT_TRUE(Boleto_NossoNumero(c, cobBancoob, 11, 10, "0100000001", "001", EncodeDate(2026, 3, 14), "  ", n));
    EXPECT_EQ(n.size(), 8u);  // Bancoob's numbers are always eight digits
    // Compared as integers because the number is padded with zeros and the counter is not.
    EXPECT_EQ(std::stoi(n), std::stoi(contador) + 1);
    EXPECT_EQ(mestre->Ler("select RETORNO30 from RECE01 where PEDIDO = '0100000001' and PARCELA = '001'"), n);
}

TEST_F(ServicoBoleto, ParcelaRecusadaNaoGastaNumero)
{
    // The counter and the instalment are one save: a refused instalment update leaves the counter as it was.
    mestre->EscreverEsquema("create exception E_TESTE 'parcela travada'");
    // Makes every update of an instalment fail, which hits the draw after the account has been
    // read but while its number is still to be saved on RECE01. The exception is created first
    // because the trigger names it.
    mestre->EscreverEsquema("create trigger TR_TESTE for RECE01 before update as begin exception E_TESTE; end");
    gravador.Esquecer();
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
    EXPECT_FALSE(dm->Boleto_AdicionarPedido(perguntas, "0100000001"));
    EXPECT_EQ(mestre->Ler("select NOSSONUMERO from LOJA01_CC where ID = 10"), "41");
    // coalesce turns null into "-", so the check tells an instalment that never got a number from
    // one holding an empty text.
    EXPECT_EQ(mestre->Ler("select coalesce(RETORNO30, '-') from RECE01 where PARCELA = '001'"), "-");
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível gerar o Nosso Número da parcela 001 do pedido 0100000001!");
}

TEST_F(ServicoBoleto, EnviarSemRegistroSoMarcaOPedido)
{
    ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
    ASSERT_TRUE(dm->Boleto_AdicionarPedido(perguntas, "0100000001"));
    // Printing has to come before sending: Boleto_Enviar empties the title list, and nothing would
    // be left to print.
    ASSERT_TRUE(dm->Boleto_Imprimir(perguntas, true));
    EXPECT_TRUE(std::filesystem::exists(CaminhoReal(dm->vBoletoArquivoPdf))) << dm->vBoletoArquivoPdf;
    EXPECT_TRUE(dm->Boleto_Enviar(perguntas, boleto::tpInclui));
    EXPECT_EQ(mestre->Ler("select DATA_ENVIO_CONT from PEDI01 where PEDIDO = '0100000001'"), "14/03/2026");
    // After sending, the module is back to having no titles and no account, so another order has
    // to start again from Boleto_Configurar. RECE01_BOLETO stays empty because it holds bank
    // answers and no bank was asked.
    EXPECT_TRUE(dm->ACBrBoleto.ListadeBoletos.empty());
    EXPECT_TRUE(dm->vBoletoTitulos.empty());
    EXPECT_EQ(dm->vBoletoContaId, 0);
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01_BOLETO"), "0");
}

TEST_F(ServicoBoleto, SoRespostasComNossoNumeroDoBancoSaoGuardadas)
{
    // Sets by hand the state that configuring and adding an order would leave, so the saving of
    // answers is tested alone. Answers pair with vBoletoTitulos by position: the first belongs to
    // instalment 001, the second to 002.
    dm->vBoletoContaId = 10;
    dm->vBoletoPix = true;
    dm->vBoletoTitulos = {"0100000001,001", "0100000001,002"};
    boleto::TRetornoWeb aceito, recusado;
    // The number arrives as "000000777" and is read back as 777, without its leading zeros. The
    // refused answer below carries no number, so instalment 002 gets no row.
    aceito.DadosRet = {"000000777", "0000000101", "2379", "2379L", "PIXEMV"};
    recusado.ListaRejeicao = {{"E1", "CEP inválido", "", ""}};
    dm->ACBrBoleto.ListaRetornoWeb = {aceito, recusado};
    ASSERT_TRUE(dm->Boleto_GravarRetornoWeb());
    EXPECT_EQ(mestre->Ler("select NOSSONUMERO, PEDIDO, PARCELA, PIX, IDCONTA from RECE01_BOLETO"), "777|0100000001|001|PIXEMV|10");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01_BOLETO"), "1");
}

// Needs no database, since Boleto_HtmlRejeicoes only builds text from the answers it is given.
// Bank text goes into HTML, so <, > and & must come out escaped.
TEST(ServicoBoleto_Rejeicoes, TabelaEscapadaOuMensagemSo)
{
    boleto::TRetornoWeb r;
    r.HTTPResultCode = 422;
    r.JSON = R"({"message":"Falhou <b>"})";
    r.ListaRejeicao = {{"E<1>", "Valor & data", "", ""}};
    int qtd = 0;
    std::vector<std::string> brutos;
    // The callback receives the unescaped answer, status and JSON together, while the returned
    // text is the escaped one meant for display.
    const std::string t = Boleto_HtmlRejeicoes({r}, qtd, [&](const std::string& m) { brutos.push_back(m); });
    EXPECT_EQ(qtd, 1);
    EXPECT_NE(t.find("Foi(ram) encontrada(s) rejeição(ões)"), std::string::npos);
    EXPECT_NE(t.find("E&lt;1&gt;"), std::string::npos);
    EXPECT_NE(t.find("Valor &amp; data"), std::string::npos);
    // Looks for "<1>" and not for any "<", because the table has tags of its own.
    EXPECT_EQ(t.find("<1>"), std::string::npos);
    EXPECT_EQ(brutos, std::vector<std::string>{"HTTP_Result=422\r\nJSON={\"message\":\"Falhou <b>\"}\r\n"});

    // With no rejection list, the "message" of the JSON is used instead. The callback may be null,
    // and qtd is set afresh by each call: it is 1 again here, not 2.
    r.ListaRejeicao.clear();
    EXPECT_EQ(Boleto_HtmlRejeicoes({r}, qtd, nullptr), "Falhou &lt;b&gt;");
    EXPECT_EQ(qtd, 1);
}

// Remittance 1 holds only the two instalments being reversed, so it ends up empty and is deleted.
// Remittance 2 also holds one of order 0100000005, so it loses a single item and stays.
TEST_F(ServicoBoleto, EstornoTiraDaRemessaEApagaSoAVazia)
{
    for (const char* sql : {
             "update RECE01 set RETORNO30 = '42', DATA30 = '2026-03-14', CONTABANCP = 10 where PEDIDO = '0100000001'",
             "insert into RECE01_BOLETO (PEDIDO, PARCELA, NOSSONUMERO) values ('0100000001', '001', '42')",
             "insert into REMESSA (NR_REM) values (1)",
             "insert into REMESSA (NR_REM) values (2)",
             "insert into REMESSA_ITEM (NR_REM, PEDIDO, PARCELA) values (1, '0100000001', '001')",
             "insert into REMESSA_ITEM (NR_REM, PEDIDO, PARCELA) values (1, '0100000001', '002')",
             "insert into REMESSA_ITEM (NR_REM, PEDIDO, PARCELA) values (2, '0100000001', '002')",
             "insert into REMESSA_ITEM (NR_REM, PEDIDO, PARCELA) values (2, '0100000005', '001')",
         })
        mestre->Escrever(sql);
    ASSERT_TRUE(Boleto_EstornarLocal(shell::DMMaster->IBServer, "0100000001", {"001", "002"}));
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '0100000001' and CONTABANCP is not null"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01_BOLETO"), "0");
    EXPECT_EQ(mestre->Ler("select list(NR_REM) from REMESSA"), "2");
    EXPECT_EQ(mestre->Ler("select list(PEDIDO) from REMESSA_ITEM"), "0100000005");
}

TEST_F(ServicoBoleto, LogoRefeitoDepoisDeSeteDias)
{
    // The two cases stand on either side of the limit: a logo from eight days before today is
    // rebuilt, one from exactly seven days before is kept.
    const struct {
        int dias;
        bool refeito;
    } casos[] = {{8, true}, {7, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        ASSERT_TRUE(dm->Boleto_Configurar(perguntas, 10));
        const std::string arq = CaminhoReal(dm->ACBrBoleto.Relatorio.DirLogo + "\\237.bmp");
        ASSERT_TRUE(std::filesystem::exists(arq));
        {
            QFile f(QString::fromStdString(arq));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Cutting the file to three bytes marks it. If it still has three bytes after
            // Banco_ArquivoLogo, it was left alone; any other size means it was written again.
            f.resize(3);
            // The age is counted back from 14/03/2026, the day set in SetUp, and not from the real
            // clock. The enclosing block closes the file before the logo is asked for.
            ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 14).addDays(-c.dias), QTime(12, 0)),
                                      QFileDevice::FileModificationTime));
        }
        dm->Banco_ArquivoLogo();
        EXPECT_EQ(std::filesystem::file_size(arq) != 3, c.refeito);
    }
}

TEST_F(ServicoBoleto, ArquivoDoCertificadoSoDoDono)
{
    // Only the key column is filled. The certificate column of account 10 stays null and serves
    // the second half of the test.
    mestre->Escrever("update LOJA01_CC set CEDENTEWS_ARQUIVOKEY = 'CHAVE-PRIVADA' where ID = 10");
    TIBCQuery q(shell::DMMaster->IBServer);
    q.SQL("select CEDENTEWS_ARQUIVOKEY, CEDENTEWS_ARQUIVOCRT from LOJA01_CC where ID = 10");
    q.Open();
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    std::string arquivo;
    GravaArquivoCedenteWS(1, "01", 10, arquivo, q.FieldByName("CEDENTEWS_ARQUIVOKEY"));
    ASSERT_FALSE(arquivo.empty());
    struct stat st {};
    ASSERT_EQ(::stat(CaminhoReal(arquivo).c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others, because the file holds a private key.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A null blob takes the earlier file away and leaves no name.
    std::string crt;
    GravaArquivoCedenteWS(1, "01", 10, crt, q.FieldByName("CEDENTEWS_ARQUIVOCRT"));
    EXPECT_TRUE(crt.empty());
    EXPECT_FALSE(std::filesystem::exists(CaminhoReal(arquivo)));
}

TEST_F(ServicoBoleto, ContasDaLojaParaEscolher)
{
    TVirtualTable lista;
    Loja01Cc_CriarLista(lista);
    // Bank order gives 237, 422, 756, 999, which are accounts 10, 12, 11 and 13. "CL" sorts after
    // the digits, so account 2 comes last when it is included.
    const struct {
        const char* loja;
        bool mostrarCL;
        const char* ids;
    } casos[] = {
        {"01", false, "10,12,11,13"},    // ordered by bank; the inactive 14 never listed
        {"01", true, "10,12,11,13,2"},  // the store's cash ("CL") too
        {"02", false, "15"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ids);
        ASSERT_GE(Loja01Cc_Carregar(shell::DMMaster->IBServer, c.loja, c.mostrarCL, lista), 0);
        std::string ids;
        for (lista.First(); !lista.Eof(); lista.Next())
            ids += (ids.empty() ? "" : ",") + lista.FieldByName("Id").AsString();
        EXPECT_EQ(ids, c.ids);
    }
    // Loaded again because the last case left store 02's list in the table.
    Loja01Cc_Carregar(shell::DMMaster->IBServer, "01", false, lista);
    lista.First();
    EXPECT_EQ(lista.FieldByName("lkDescBanco").AsString(), "Bradesco (12345-)");
    // The balance is found through BANC01, whose CONTA holds the account's ID as text: '10' for
    // the first row. The next row, account 12, has none and shows zero.
    EXPECT_EQ(lista.FieldByName("lkBanc01_Saldo").AsCurrency(), Currency::DeDouble(1500.25));
    lista.Next();
    EXPECT_EQ(lista.FieldByName("lkBanc01_Saldo").AsCurrency(), Currency());  // no Banc01 row
}

TEST_F(ServicoBoleto, LojaSemContaDeBanco)
{
    shell::vCfg_LOJA = "02";
    // Account 15 is the only one store 02 has, so turning it off leaves nothing to choose from.
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N' where ID = 15");
    gravador.Esquecer();
    EXPECT_FALSE(Boleto_GerarPedido(perguntas, "0100000001", -1, false, false, true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Essa loja não possui conta cadastrada!");
    EXPECT_FALSE(dm->vBoletoPorAPI);
}

TEST_F(ServicoBoleto, UmaContaSoEhTomadaSemPerguntar)
{
    // Leaves account 10 as the store's only active bank account. Account 2 is still active but is
    // the cash entry "CL", and it does not bring up a choice.
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N' where ID in (11, 12, 13)");
    gravador.Esquecer();
    EXPECT_TRUE(Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(mestre->Ler("select list(distinct CONTABANCP) from RECE01 where PEDIDO = '0100000001'"), "10");
    EXPECT_FALSE(dm->vBoletoArquivoPdf.empty());
    EXPECT_EQ(mestre->Ler("select DATA_ENVIO_CONT from PEDI01 where PEDIDO = '0100000001'"), "14/03/2026");
}

TEST_F(ServicoBoleto, SegundaVezPerguntaEReimprimeOsMesmosNumeros)
{
    // One usable account keeps the choice of account out of the way, so the first box shown in
    // each case is the question about the earlier print.
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N' where ID in (11, 12, 13)");
    ASSERT_TRUE(Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true));
    const std::string antes = mestre->Ler("select list(RETORNO30) from RECE01 where PEDIDO = '0100000001'");
    const struct {
        core::TMyButtons resposta;
        bool resultado;
    } casos[] = {{core::tmbSim, true}, {core::tmbCancel, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.resposta));
        gravador.Esquecer();
        gravador.Responder(c.resposta);
        EXPECT_EQ(Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true), c.resultado);
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_EQ(gravador.Caixas()[0].texto, "O boleto já foi impresso");
        EXPECT_EQ(mestre->Ler("select list(RETORNO30) from RECE01 where PEDIDO = '0100000001'"), antes);
        // Both answers leave the counter at 43, the value after the first issue of two titles:
        // reprinting reuses the numbers and cancelling touches nothing.
        EXPECT_EQ(mestre->Ler("select NOSSONUMERO from LOJA01_CC where ID = 10"), "43");
    }
}

TEST_F(ServicoBoleto, EstornoSoComOGerente)
{
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N' where ID in (11, 12, 13)");
    ASSERT_TRUE(Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true));
    const std::string impresso = mestre->Ler("select list(RETORNO30) from RECE01 where PEDIDO = '0100000001'");
    // Puts the global screen hooks back when the test ends, even if an ASSERT leaves early. The
    // lambda set below refers to local variables, so it must not remain installed after them.
    struct TRestaurar {
        TBoletoTela antes = vBoletoTela;
        ~TRestaurar() { vBoletoTela = antes; }
    } restaurar;
    // The refusal has to run first, since the authorised reversal clears the numbers the refusal
    // is checked against. A null numeros means that the printed numbers must still be there.
    const struct {
        bool gerente;
        const char* numeros;  // "" for the numbers cleared by the reversal
    } casos[] = {{false, nullptr}, {true, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gerente);
        std::string pergunta;
        vBoletoTela.GerenteAutorizar = [&](const std::string& texto) { return pergunta = texto, c.gerente; };
        gravador.Esquecer();
        gravador.Responder(core::tmbNao);  // "&Estornar"
        // The result is false in both cases, because even an authorised reversal issues no boleto.
        // What tells them apart is the numbers left on the instalments.
        EXPECT_FALSE(Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true));
        EXPECT_EQ(pergunta, "Confirma o estorno de impressão?\r\nApenas o gerente tem autorização!");
        EXPECT_EQ(mestre->Ler("select coalesce(list(RETORNO30), '') from RECE01 where PEDIDO = '0100000001'"),
                  c.numeros ? c.numeros : impresso);
    }
}

TEST_F(ServicoBoleto, RegistroOnLineImprimeComONumeroDoBanco)
{
    BancoBoletoFalso bancoFalso;
    mestre->Escrever("update LOJA01_CC set ATIVO = 'N' where ID in (11, 12, 13)");
    mestre->Escrever("update LOJA01_CC set CEDENTEWS_ENVPORAPI = 'S', CEDENTEWS_CLIENTID = 'id-1', "
                     "CEDENTEWS_CLIENTSECRET = 'segredo-1', CEDENTEWS_ARQUIVOCRT = '" + bancoFalso.CertificadoCliente() +
                     "', CEDENTEWS_ARQUIVOKEY = '" + bancoFalso.ChaveCliente() + "' where ID = 10");
    std::filesystem::create_directories(CaminhoReal(shell::vPastaRaiz));
    auto ganchoAntes = shell::DMMaster_GravaArquivoCedenteWS;
    // With this hook installed, opening the accounts writes the certificate and key from the
    // database to files. The old hook returns right after, so that later tests are not affected.
    shell::DMMaster_GravaArquivoCedenteWS = GravaArquivoCedenteWS;
    ASSERT_TRUE(shell::DMMaster->CdsLoja01Cc_Abrir(nullptr, false));
    shell::DMMaster_GravaArquivoCedenteWS = ganchoAntes;
    dm->vBoletoEnderecoApi = bancoFalso.Url();
    dm->vBoletoCertificadosCA = bancoFalso.Autoridade();
    // The fake bank answers by path and content: first a token, then a refusal for document
    // 0000000102, which is instalment 002, and acceptance for 0000000101 with the bank's own
    // number 900 in place of 42.
    bancoFalso.ResponderCom([](const PedidoHttpFalso& p) -> RespostasHttpFalsas::Resposta {
        if (p.caminho == "/oauth/token")
            return {200, R"({"access_token":"tok-1"})"};
        const auto j = nlohmann::json::parse(p.corpo);
        if (j["seuNumero"] == "0000000102")
            return {422, R"({"erros":[{"codigo":"E7","mensagem":"Vencimento <inválido>"}]})"};
        return {201, R"({"nossoNumero":"00000000900","seuNumero":"0000000101","codigoBarras":"x","linhaDigitavel":"y"})"};
    });
    const std::string impressos = Temporaria() + "/impressos";
    std::filesystem::create_directories(impressos);
    QR_ImpressaoDesviar(impressos);
    gravador.Esquecer();
    const bool ok = Boleto_GerarPedido(perguntas, "0100000001", -1, false, true, true);
    // Ends the redirection before the first check, so a failing ASSERT further down cannot leave
    // it on for later tests.
    QR_ImpressaoDesviar("");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(dm->vBoletoPorAPI);
    // Only the accepted title keeps a bank answer; the rejected one prints with the program's own number.
    EXPECT_EQ(mestre->Ler("select list(PARCELA || '=' || NOSSONUMERO) from RECE01_BOLETO"), "001=900");
    const auto textos = gravador.Textos();
    ASSERT_FALSE(textos.empty());
    // The bank's rejection text contains "<inválido>" and must reach the message escaped, never as
    // a tag.
    EXPECT_NE(textos.back().find("Vencimento &lt;"), std::string::npos) << textos.back();
    EXPECT_EQ(textos.back().find("<inválido>"), std::string::npos);
    // Printed once, after the registration: the first boleto's barcode carries the bank's number.
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(impressos))
        pdfs.push_back(e.path().string());
    ASSERT_EQ(pdfs.size(), 1u);
    const auto lidos = LerI2of5DoPdf(pdfs[0], 1);
    ASSERT_EQ(lidos.size(), 1u);
    // In the 44-digit barcode the bank's free field starts at offset 19. For Bradesco it opens
    // with the branch (4 digits) and the portfolio (2), so the 11 digits of the title's number
    // start at 19 + 6 = 25.
    EXPECT_EQ(lidos[0].substr(19 + 6, 11), "00000000900");
    const auto segundo = LerI2of5DoPdf(pdfs[0], 2);
    ASSERT_EQ(segundo.size(), 1u);
    EXPECT_EQ(segundo[0].substr(19 + 6, 11), "00000000043");
    const auto pedidos = bancoFalso.PedidosCompletos();
    ASSERT_EQ(pedidos.size(), 3u);  // the token and one request per title: the reprint registers nothing
    EXPECT_NE(pedidos[0].cabecalhos.find("Basic "), std::string::npos);
    std::ifstream log(CaminhoReal(shell::vPastaRaiz + "\\Arquivos\\Banco\\boleto-web.log"));
    const std::string texto((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("HTTP 201"), std::string::npos) << texto;
    // The log must show the exchange with the bank but none of its credentials: client secret,
    // access token or private key.
    for (const char* segredo : {"segredo-1", "tok-1", "PRIVATE KEY"})
        EXPECT_EQ(texto.find(segredo), std::string::npos) << segredo;
}

TEST_F(ServicoBoleto, ContaEscolhidaNaPesquisaComConfirmacao)
{
    ModalTeste::Escopo modal;
    // Cancelling runs first because it must leave the order unissued. After the second case the
    // numbers exist, and another call would ask about a reprint.
    const struct {
        bool cancelar;
        bool resultado;
        const char* contas;
    } casos[] = {
        {true, false, ""},     // "&Cancelar": nothing issued
        {false, true, "10"},   // Enter, "Não" keeps the grid, Enter again and "Sim" takes the first account
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contas);
        gravador.Esquecer();
        // The handler acts as the user when the account search form opens. It sees four records:
        // accounts 10, 11, 12 and 13, without the cash entry or the inactive 14.
        ModalTeste::Registrar<TFrmPesquisaDeLoja01_CC>([&](TFrmPesquisaDeLoja01_CC& f) {
            EXPECT_EQ(f.vRecordCount, 4);
            EXPECT_FALSE(f.vMostrarCL);
            EXPECT_EQ(f.vTipoOperacao, opContaConsulta);
            if (c.cancelar) {
                ModalTeste::Clicar(*f.btnCancelar);
                return;
            }
            Word k = VK_RETURN;
            gravador.Responder(core::tmbNao);
            f.DBGrid1->OnKeyDown(f.DBGrid1, k, {});
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_TRUE(f.aId().empty());
            // Set again because a VCL key handler receives the key by reference and may clear it,
            // in which case the second Enter would arrive as no key.
            k = VK_RETURN;
            gravador.Responder(core::tmbSim);
            f.DBGrid1->OnKeyDown(f.DBGrid1, k, {});
            EXPECT_EQ(f.ModalResult(), mrOk);
        });
        EXPECT_EQ(Boleto_GerarPedido(perguntas, "0100000001", -1, false, false, false), c.resultado);
        EXPECT_EQ(mestre->Ler("select coalesce(list(distinct CONTABANCP), '') from RECE01 where PEDIDO = '0100000001'"),
                  c.contas);
        if (!c.cancelar) {
            // One box for each Enter: the first answered "Não", which kept the form open with no
            // account taken, the second "Sim".
            ASSERT_EQ(gravador.Caixas().size(), 2u);
            EXPECT_EQ(gravador.Caixas()[0].texto, "Deseja efetivar a operação usando essa conta?");
        }
    }
}

} // namespace ServicoBoleto_teste
