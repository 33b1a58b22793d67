/*
 * Checks the rules behind the transfer screen: the header's life from search to new, edit and
 * cancel, the state of buttons and status label, and the loading and summing of the item list.
 * Pure functions are tested with tables of cases, most of which start from one set of facts and
 * change a little. The database tests share a fixture with one seeded transfer, and a second
 * fixture adds product data on top of it. The rules object keeps the header and the list as
 * datasets, so a test first searches or loads, then reads fields by name. Edits in the list must
 * keep the sums and the per-product table in step.
 */
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(TipoParaCancelado, SoTransferenciaEPreTransferencia)
{
    // The whole text is compared, so "33" does not pass for "3". Types that cannot be cancelled
    // this way, including the already cancelled "R", give an empty result.
    EXPECT_EQ(TipoParaCancelado("3"), "R");
    EXPECT_EQ(TipoParaCancelado("/"), "\\");
    for (const char* outro : {"", "1", "R", "4", "33"})
        EXPECT_EQ(TipoParaCancelado(outro), "") << outro;
}

TEST(TransferenciaDeProdutos_Carimbo, VersaoDoModulo)
{
    // Program mode and version are joined without a space. The module that imports pre-transfers
    // produces transfers, so it carries the same prefix as the transfer module and not
    // "PreTransf".
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModTransf, "7Kd", "1.2.3.0"), "Transf=Versão 7Kd1.2.3.0");
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModPreTransf, "Pdv", "2.0"), "PreTransf=Versão Pdv2.0");
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModPreTransfImport, "7Kd", "1"), "Transf=Versão 7Kd1");
}

// The visible buttons as letters, in toolbar order: N(ovo) A(lterar) E(xcluir) G(ravar) C(ancelar) P(esquisar)
// I(tens) F (conferir) M (importar) R (imprimir) X (NF-e) D(anfe) K (cancelar NF-e) Z (digitação automática).
std::string Visiveis(const TTransfBotoes& b)
{
    std::string s;
    // The order of these pairs is the order of letters in the expected strings below; moving one
    // changes the results of the cases that show it.
    const std::pair<bool, char> l[] = {{b.Novo, 'N'},      {b.Alterar, 'A'}, {b.Excluir, 'E'},    {b.Gravar, 'G'},
                                       {b.Cancelar, 'C'},  {b.Pesquisar, 'P'}, {b.Itens, 'I'},    {b.Conferir, 'F'},
                                       {b.ImportarPre, 'M'}, {b.Imprimir, 'R'}, {b.NFe, 'X'},     {b.NFeImprimirDanfe, 'D'},
                                       {b.NFeCancela, 'K'}, {b.ItensDigAuto, 'Z'}};
    for (const auto& [v, c] : l)
        if (v)
            s += c;
    return s;
}

TEST(TransferenciaDeProdutos_Botoes, DireitosChavesEDocumento)
{
    TTransfBotoesFatos todos;
    // The four rights govern N, A, E and P: with none of them, the case "sem direitos" keeps I, F,
    // R, X and K. The starting facts grant everything, so a case shows what a single change takes
    // away.
    todos.Direitos = {true, true, true, true};
    todos.TabelaConf = todos.DireitoConferir = true;
    todos.NFe = todos.NFeImprimirDanfe = todos.NFeCancela = true;
    todos.ModoPrograma = "7Kd";
    const struct {
        const char* caso;
        std::function<void(TTransfBotoesFatos&)> mudar;
        const char* visiveis;
    } casos[] = {
        {"tela vazia", [](TTransfBotoesFatos&) {}, "NPK"},
        {"documento sem nota", [](TTransfBotoesFatos& f) { f.TemDocumento = true; }, "NAEPIFRXK"},
        {"nota emitida esconde alterar, excluir e itens e mostra o Danfe",
         [](TTransfBotoesFatos& f) { f.TemDocumento = f.TemNota = true; }, "NPFRDK"},
        {"editando: só gravar e cancelar (e cancelar NF-e, que não depende da edição)",
         [](TTransfBotoesFatos& f) { f.TemDocumento = f.Editando = true; }, "GCK"},
        {"pré-transferências em uso, sem o direito: nem novo nem itens, mas importa",
         [](TTransfBotoesFatos& f) { f.TemDocumento = f.PreTransferencia = true; }, "AEPFMRXK"},
        {"pré-transferências em uso, com o direito",
         [](TTransfBotoesFatos& f) { f.TemDocumento = f.PreTransferencia = f.DireitoPre = true; }, "NAEPIFMRXK"},
        {"na pré-transferência o direito não conta e não há NF-e",
         [](TTransfBotoesFatos& f) { f.Modulo = shell::ModPreTransf; f.TemDocumento = f.PreTransferencia = true; },
         "NAEPIFR"},
        {"sem a tabela da conferência",
         [](TTransfBotoesFatos& f) { f.TemDocumento = true; f.TabelaConf = false; }, "NAEPIRXK"},
        {"sem direitos", [](TTransfBotoesFatos& f) { f.TemDocumento = true; f.Direitos = {}; }, "IFRXK"},
        {"só alterar: gravar na edição", [](TTransfBotoesFatos& f) { f.Editando = true; f.Direitos = {false, true, false, false}; }, "GCK"},
        {"ponto de venda", [](TTransfBotoesFatos& f) { f.ModoPrograma = "Pdv"; }, "NPKZ"},
    };
    for (const auto& c : casos) {
        // A fresh copy for each case, so that no change leaks into the next one.
        TTransfBotoesFatos f = todos;
        c.mudar(f);
        EXPECT_EQ(Visiveis(TransferenciaDeProdutos_Botoes(f)), c.visiveis) << c.caso;
    }
}

TEST(TransferenciaDeProdutos_Status, TextoECorPorConfirmacao)
{
    // The mark "B" means closed and wins over the name; without it, a name means confirmed. Both
    // the confirmation setting and a document are needed for any text: the first row has mark and
    // name, and still gives an empty black label that does not count as closed. Blanks at the end
    // of the name are cut.
    const struct {
        bool conf, documento;
        const char *fone, *nome, *texto;
        TColor cor;
        bool fechada;
    } casos[] = {
        {false, true, "B", "ANA", "", clBlack, false},  // without confirmation the label stays empty
        {true, false, "", "", "", clBlack, false},
        {true, true, "B", "ANA ", "Status: Fechada por ANA", clRed, true},
        {true, true, "B", "", "Status: Fechada", clRed, true},
        {true, true, "", "BRUNO", "Confirmada por BRUNO", clBlue, false},
        {true, true, "", "", "Status: Não confirmada", clBlue, false},
    };
    for (const auto& c : casos) {
        const TTransfStatus s = TransferenciaDeProdutos_Status(c.conf, c.documento, c.fone, c.nome);
        EXPECT_EQ(s.Texto, c.texto) << c.fone << "/" << c.nome;
        EXPECT_EQ(s.Cor, c.cor) << c.texto;
        EXPECT_EQ(s.Fechada, c.fechada) << c.texto;
    }
}

// One transfer 0126073001 from store 01 to 02, with two outgoing rows, one incoming row and a
// carrier. The names of stores and users come from other tables, so these rows are what the
// lookups of the header read.
class TransferenciaRegras : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Today's date is a shared variable; a fixed day keeps the results the same whenever the
        // tests run.
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'RJ')");
        // Only store 02 has a tax regime entry, so the two stores must give different regimes, 0
        // and 3.
        mestre->Escrever("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('02', 'RegimeTributario3', 'S')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (7, 'BRUNO', 'A')");
        // The operator is 5 and the confirming user 7, two different people, so swapped lookups
        // would show. The doubled quote is how SQL writes one quote inside a text.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CONDICAO, OPERADOR, BANCO, OBS) values "
                         "('0126073001', '3', '2026-03-14', '01', '02', '5', '7', 'Açúcar D''Ávila')");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                         "('0126073001', '01', '3', '00001', '001', 4)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                         "('0126073001', '01', '3', '00002', '001', 1.5)");
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                         "('0126073001', '02', '4', '00001', '001', 4)");
        mestre->Escrever("insert into FORN01 (CODFORN, NOME, SIGLA) values ('000010', 'TRANSPORTES RÁPIDOS', 'D')");
        mestre->Escrever("insert into PEDI01TRANSP (PEDIDO, CODTRANSP, PLACA) values ('0126073001', '000010', 'ABC1D23')");
        regras = std::make_unique<TTransferenciaDeProdutosRegras>(shell::DMMaster->IBServer);
    }
    void TearDown() override
    {
        // The rules object works on the shared connection, so it is released before the base
        // fixture takes that down.
        regras.reset();
        ComOsMestres::TearDown();
    }
    std::string Campo(const char* c) { return regras->QTransferenciaDeProdutos.FieldByName(c).AsString(); }
    // Needed where a test must tell a field that was left unset from one holding empty text.
    bool Nulo(const char* c) { return regras->QTransferenciaDeProdutos.FieldByName(c).IsNull(); }

    std::unique_ptr<TTransferenciaDeProdutosRegras> regras;
};

TEST_F(TransferenciaRegras, PesquisarTrazOCabecalhoComAsConsultas)
{
    // True says that the read worked, not that a document was found: the search for "-1" further
    // down also returns true. TemDocumento answers the other question.
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    ASSERT_TRUE(regras->TemDocumento());
    EXPECT_FALSE(regras->TemNota());
    EXPECT_EQ(Campo("OBS"), "Açúcar D'Ávila");
    EXPECT_EQ(Campo("LK_LOJA_ORIGEM") + "|" + Campo("LK_LOJA_DESTINO"), "CENTRO|BAIRRO");
    EXPECT_EQ(Campo("LKLOJA01_ORIGEM_UF") + Campo("LKLOJA01_DESTINO_UF"), "SPRJ");
    // Origin 0, as store 01 has no regime entry, followed by destination 3.
    EXPECT_EQ(Campo("LKLOJA01_ORIGEMREGIME") + Campo("LKLOJA01_DESTINOREGIME"), "03");
    EXPECT_EQ(Campo("LK_USUARIO_NOME") + "|" + Campo("LK_USUARIO_NOMECONF"), "ANA|BRUNO");
    // The outgoing rows are summed apart from the incoming one: 4 + 1.5 = 5.5 for type 3, and 4
    // for type 4.
    EXPECT_DOUBLE_EQ(regras->QTransferenciaDeProdutos.FieldByName("LKMOVI01_SUMQTDADE_3").AsFloat(), 5.5);
    EXPECT_DOUBLE_EQ(regras->QTransferenciaDeProdutos.FieldByName("LKMOVI01_SUMQTDADE_4").AsFloat(), 4);
    EXPECT_EQ(Campo("lkPedi01Transp_CodTransp") + "|" + Campo("lkPedi01Transp_TranspNome") + "|" +
                  Campo("lkPedi01Transp_Placa"),
              "000010|TRANSPORTES RÁPIDOS|ABC1D23");

    // A blank or non-numeric user column reads no name instead of failing the read.
    mestre->Escrever("update PEDI01 set OPERADOR = '', BANCO = 'X' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    EXPECT_EQ(Campo("LK_USUARIO_NOME") + "|" + Campo("LK_USUARIO_NOMECONF"), "|");

    // This is how the screen is emptied: the read succeeds, no document is current, and reading a
    // field gives empty text.
    ASSERT_TRUE(regras->Pesquisar("-1"));
    EXPECT_FALSE(regras->TemDocumento());
    EXPECT_EQ(regras->Texto("PEDIDO"), "");
}

TEST_F(TransferenciaRegras, NovoComOsValoresDoModuloEDoUsuario)
{
    TTransfNovo n;
    n.CodUsr = 5;
    n.NomeUsr = "ANA";
    n.DataHoje = shell::vDataHoje;
    // Seven seconds are set on purpose; the time kept in the header has minutes only, "09:05".
    n.Agora = EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7);
    n.ModoPrograma = "7Kd";
    n.Versao = "1.2.3.0";
    // Confirmation off: born closed, confirmed by its author.
    regras->Novo(n);
    ASSERT_EQ(regras->QTransferenciaDeProdutos.State(), dsInsert);
    EXPECT_EQ(Campo("TIPO"), "3");
    EXPECT_EQ(Campo("OBSP2"), "Transf=Versão 7Kd1.2.3.0");
    EXPECT_EQ(Campo("OPERADOR") + "|" + Campo("LK_USUARIO_NOME"), "5|ANA");
    EXPECT_EQ(regras->QTransferenciaDeProdutos.FieldByName("DATA").AsDateTime(), shell::vDataHoje);
    EXPECT_EQ(Campo("CPF"), "09:05");
    // With confirmation off nobody will confirm later, so the author's code goes into BANCO and
    // the closed mark "B" into FONE at birth.
    EXPECT_EQ(Campo("BANCO") + "|" + Campo("FONE"), "5|B");
    EXPECT_TRUE(Nulo("PONTUAL"));
    // The new header is still unsaved, and an insert in progress does not count as a document.
    EXPECT_FALSE(regras->TemDocumento());
    // Ends the first insert, so the second one starts from a browsing dataset.
    regras->Cancelar();

    // Confirmation on, a pre-transfer of the confectionery station.
    n.Modulo = shell::ModPreTransf;
    // With confirmation on, BANCO and FONE have to stay null, as a value in either would make the
    // document look confirmed or closed. The station flag is what puts 1 into PONTUAL, which was
    // null above.
    n.ConfTransf = n.Confeitaria = true;
    regras->Novo(n);
    EXPECT_EQ(Campo("TIPO"), "/");
    EXPECT_EQ(Campo("OBSP2"), "PreTransf=Versão 7Kd1.2.3.0");
    EXPECT_TRUE(Nulo("BANCO"));
    EXPECT_TRUE(Nulo("FONE"));
    EXPECT_DOUBLE_EQ(regras->QTransferenciaDeProdutos.FieldByName("PONTUAL").AsFloat(), 1);
}

TEST_F(TransferenciaRegras, LojasDoCodigoOuRecusadas)
{
    // Default facts are enough here: the point is an open insert, into which the store codes can
    // be assigned.
    regras->Novo({});
    EXPECT_TRUE(regras->AtribuirLojaOrigem("01"));
    EXPECT_EQ(Campo("LOJA") + "|" + Campo("LK_LOJA_ORIGEM") + "|" + Campo("LKLOJA01_ORIGEM_UF") + "|" +
                  Campo("LKLOJA01_ORIGEMCNPJ"),
              "01|CENTRO|SP|11222333000181");
    // The refused code stays in the field for the user to correct, but the store's name becomes
    // null, so no name of an earlier store remains beside it.
    EXPECT_FALSE(regras->AtribuirLojaDestino("09"));
    EXPECT_EQ(Campo("CONDICAO"), "09");
    EXPECT_TRUE(Nulo("LK_LOJA_DESTINO"));
    // The text is refused as an unknown code; the quotes in it must not widen the match to store
    // 01.
    EXPECT_FALSE(regras->AtribuirLojaDestino("01' or '1'='1"));

    // The equal stores are refused before the post, the focus on the destination.
    EXPECT_TRUE(regras->AtribuirLojaDestino("01"));
    // A plain throw check would not do: the screen uses both the message and the field name, which
    // tells it where to put the focus.
    try {
        regras->VerificarAntesDeGravar();
        ADD_FAILURE() << "equal stores passed";
    } catch (const ETransferencia& e) {
        EXPECT_STREQ(e.what(), "A loja Destino não pode ser igual a loja Origem !");
        EXPECT_EQ(e.Campo, "CONDICAO");
    }
    // Changing the destination is enough for the same check to pass, so the refusal leaves nothing
    // behind.
    EXPECT_TRUE(regras->AtribuirLojaDestino("02"));
    EXPECT_NO_THROW(regras->VerificarAntesDeGravar());
}

TEST_F(TransferenciaRegras, AlterarTravaALinhaAteCancelar)
{
    std::string msg;
    // Nothing was searched yet, so there is no row to lock, and the reason comes back in the
    // message.
    EXPECT_FALSE(regras->Alterar(msg));
    EXPECT_EQ(msg, "Você deve primeiro selecionar um pedido!");

    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    // Changed at another station after it was shown: the edit starts from the row as it is now.
    mestre->Escrever("update PEDI01 set OBS = 'nova' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Alterar(msg)) << msg;
    EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsEdit);
    // The text changed after the search is what the edit shows. Starting from the older copy would
    // overwrite the other station's change at the save.
    EXPECT_EQ(Campo("OBS"), "nova");
    // The edit holds a lock on the row, so a write from outside its transaction is refused instead
    // of waiting.
    EXPECT_THROW(mestre->Escrever("update PEDI01 set OBS = 'outra' where PEDIDO = '0126073001'"), EDatabaseError);
    // Cancelling must end the transaction as well as the edit; otherwise the row would stay locked
    // and the write below would fail.
    regras->Cancelar();
    EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsBrowse);
    EXPECT_NO_THROW(mestre->Escrever("update PEDI01 set OBS = 'outra' where PEDIDO = '0126073001'"));
    EXPECT_EQ(mestre->Ler("select OBS from PEDI01 where PEDIDO = '0126073001'"), "outra");
}

TEST_F(TransferenciaRegras, AlterarRecusaALinhaTravadaEmOutraEstacao)
{
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    // A second connection plays the other station, since a lock taken in the same transaction
    // would not stand in the way.
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    {
        TIBCTransaction t(outra);
        TIBCQuery q(t);
        // Reading "with lock" holds the row until the transaction ends, without changing it.
        q.SQL("select PEDIDO from PEDI01 where PEDIDO = '0126073001' with lock");
        q.Open();
        std::string msg;
        EXPECT_FALSE(regras->Alterar(msg));
        EXPECT_EQ(msg, "O pedido 0126073001 está sendo alterado em outra estação!\r\nTente novamente mais tarde.");
        // A refused edit leaves the dataset browsing, with the row as it was shown.
        EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsBrowse);
        EXPECT_EQ(Campo("OBS"), "Açúcar D'Ávila");
        q.Close();
        // Frees the row. The transaction object also leaves scope here, before its connection is
        // closed below.
        t.Rollback();
    }
    outra.Disconnect();
    std::string msg;
    // The same object can edit now without a new search, so the refusal was not remembered.
    EXPECT_TRUE(regras->Alterar(msg)) << msg;
}

TEST_F(TransferenciaRegras, AlterarDaANatureza5152QuandoVazia)
{
    TVirtualTable& nat = regras->cdsNatOper;
    // 5152 is placed second, so a rule that merely took the first row of the list would fail the
    // test.
    for (const auto& [id, nome] : {std::pair{5209, "5209-DEVOLUÇÃO DE TRANSFERÊNCIA"}, {5152, "5152-TRANSFERÊNCIA"}}) {
        nat.Append();
        nat.FieldByName("Id").AsInteger(id);
        nat.FieldByName("lkIdNome").AsString(nome);
        nat.Post();
    }
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    std::string msg;
    ASSERT_TRUE(regras->Alterar(msg)) << msg;
    EXPECT_EQ(Campo("OBSP1"), "5152-TRANSFERÊNCIA");
    // Releases the row lock; the update that follows would be refused while the edit is open.
    regras->Cancelar();

    mestre->Escrever("update PEDI01 set OBSP1 = '5209-DEVOLUÇÃO DE TRANSFERÊNCIA' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    ASSERT_TRUE(regras->Alterar(msg)) << msg;
    // A nature already chosen is kept; the default fills an empty field and does not replace one.
    EXPECT_EQ(Campo("OBSP1"), "5209-DEVOLUÇÃO DE TRANSFERÊNCIA");
}

} // namespace

// ---------------------------------------------------------------- the item list

TEST(TransferenciaItens, DescricaoComACorUmaVez)
{
    // The colour is taken out of the description and added again at the end, after a blank, so it
    // appears once whether or not the description had it. Both texts are trimmed first. That
    // explains the fifth case: "AZUL" without "AZUL" is empty, and the added blank stays in front.
    const struct {
        const char *descr, *cor, *esperado;
    } casos[] = {
        {"CAMISA POLO AZUL", "AZUL", "CAMISA POLO AZUL"},
        {"  CAMISA POLO AZUL  ", " AZUL ", "CAMISA POLO AZUL"},
        {"CAMISA POLO", "VERDE", "CAMISA POLO VERDE"},
        {"CAMISA POLO AZUL", "", "CAMISA POLO AZUL"},
        {"AZUL", "AZUL", " AZUL"},  // nothing left of the description but the colour
        {"TÊNIS CAFÉ", "CAFÉ", "TÊNIS CAFÉ"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TransferenciaItens_DescrComAdc(c.descr, c.cor), c.esperado) << c.descr << "|" << c.cor;
}

TEST(TransferenciaItens, CorDaLegendaPeloAtendido)
{
    // The flags say whether this is a pre-transfer and whether it has rows; the numbers are the
    // quantity served and the quantity asked. Serving 4 of 10 is partial, 10 of 10 is complete,
    // and 12 of 10 counts as complete too. With 0 served the row stays white.
    const TColor parcial = TColor(11656956), atendido = TColor(9240460);
    EXPECT_EQ(TransferenciaItens_CorDaLinha(true, true, 0, 10), clWhite);
    EXPECT_EQ(TransferenciaItens_CorDaLinha(true, true, 4, 10), parcial);
    EXPECT_EQ(TransferenciaItens_CorDaLinha(true, true, 10, 10), atendido);
    EXPECT_EQ(TransferenciaItens_CorDaLinha(true, true, 12, 10), atendido);
    // A transfer, or a pre-transfer without rows, is white.
    EXPECT_EQ(TransferenciaItens_CorDaLinha(false, true, 4, 10), clWhite);
    EXPECT_EQ(TransferenciaItens_CorDaLinha(true, false, 4, 10), clWhite);
}

TEST(TransferenciaItens, BotaoAdicionarComCodigoDescricaoQuantidadeEGrade)
{
    EXPECT_TRUE(TransferenciaItens_PodeAdicionar("00010", "CAMISA", "2", "001"));
    // The decimal sign is the comma, and a fraction above zero is enough.
    EXPECT_TRUE(TransferenciaItens_PodeAdicionar("00010", "CAMISA", "0,5", "001"));
    EXPECT_FALSE(TransferenciaItens_PodeAdicionar("", "CAMISA", "2", "001"));
    EXPECT_FALSE(TransferenciaItens_PodeAdicionar("00010", "", "2", "001"));
    // Zero is refused just like a text that is not a number, and so is an empty code, description
    // or size.
    EXPECT_FALSE(TransferenciaItens_PodeAdicionar("00010", "CAMISA", "0", "001"));
    EXPECT_FALSE(TransferenciaItens_PodeAdicionar("00010", "CAMISA", "dois", "001"));
    EXPECT_FALSE(TransferenciaItens_PodeAdicionar("00010", "CAMISA", "2", ""));
}

TEST(TransferenciaItens, EnterNoCodigo)
{
    // The starting facts describe a found product with price, size and visible fields, which sends
    // the focus to the quantity. The cases change one or two of them.
    TCodProdFatos base;
    base.Codigo = "00010";
    base.Achou = true;
    base.Preco = 38;
    base.Grade = "002";
    base.GradeDisponivel = base.QuantidadeVisivel = true;
    // The tests go from the most basic question on: an empty code opens the search, and an unknown
    // one keeps the focus. With the reader option or the KZQ profile the item is added at once,
    // provided it has a price and a real size; "000" is not one. Failing that, a missing size
    // takes the focus if the size field is open, otherwise the quantity does, if it is visible.
    const struct {
        const char* caso;
        std::function<void(TCodProdFatos&)> mudar;
        TCodProdEnter esperado;
    } casos[] = {
        {"código vazio abre a pesquisa", [](TCodProdFatos& f) { f.Codigo.clear(); }, TCodProdEnter::Pesquisar},
        {"não achado fica no código", [](TCodProdFatos& f) { f.Achou = false; }, TCodProdEnter::FicarNoCodigo},
        {"sem leitor: para a quantidade", [](TCodProdFatos&) {}, TCodProdEnter::FocarQuantidade},
        {"sem leitor e sem grade: para a grade", [](TCodProdFatos& f) { f.Grade.clear(); }, TCodProdEnter::FocarGrade},
        {"grade fechada: para a quantidade",
         [](TCodProdFatos& f) { f.Grade.clear(); f.GradeDisponivel = false; }, TCodProdEnter::FocarQuantidade},
        {"leitor com preço e grade: adiciona", [](TCodProdFatos& f) { f.FixarQt1 = true; }, TCodProdEnter::Adicionar},
        {"perfil KZQ com preço e grade: adiciona", [](TCodProdFatos& f) { f.PerfilKZQ = true; }, TCodProdEnter::Adicionar},
        {"leitor sem preço", [](TCodProdFatos& f) { f.FixarQt1 = true; f.Preco = 0; }, TCodProdEnter::FocarQuantidade},
        {"leitor com grade 000", [](TCodProdFatos& f) { f.FixarQt1 = true; f.Grade = "000"; },
         TCodProdEnter::FocarQuantidade},
        {"leitor sem grade", [](TCodProdFatos& f) { f.FixarQt1 = true; f.Grade.clear(); }, TCodProdEnter::FocarGrade},
        {"sem quantidade visível", [](TCodProdFatos& f) { f.QuantidadeVisivel = false; }, TCodProdEnter::Nada},
    };
    for (const auto& c : casos) {
        TCodProdFatos f = base;
        c.mudar(f);
        EXPECT_EQ(TransferenciaItens_CodProdEnter(f), c.esperado) << c.caso;
    }
}

TEST(TransferenciaItens, TeclasEGrade)
{
    // Char(8) is the backspace, which must pass or the user could not correct the text.
    for (Char c : {u'0', u'9', u'A', u'z', Char(8)}) {
        EXPECT_TRUE(TransferenciaItens_TeclaCodigo(c, false)) << int(c);
        EXPECT_TRUE(TransferenciaItens_TeclaGrade(c)) << int(c);
    }
    // The flag lifts the limit for the code field, where these characters are then accepted. The
    // size field has no such option, and "ç" does not count as a letter there.
    for (Char c : {u' ', u'-', u'%', u'ç', u'\''}) {
        EXPECT_FALSE(TransferenciaItens_TeclaCodigo(c, false)) << int(c);
        EXPECT_TRUE(TransferenciaItens_TeclaCodigo(c, true)) << int(c);
        EXPECT_FALSE(TransferenciaItens_TeclaGrade(c)) << int(c);
    }
    // The comma is accepted and the point is not, in line with the decimal sign that the quantity
    // is read with.
    for (Char c : {u'0', u'7', u',', Char(8)})
        EXPECT_TRUE(TransferenciaItens_TeclaQuantidade(c)) << int(c);
    for (Char c : {u'.', u'a', u'-', u' '})
        EXPECT_FALSE(TransferenciaItens_TeclaQuantidade(c)) << int(c);

    // Sizes are filled with zeros to three digits, so 2 and 002 find the same row. An empty size
    // becomes 001 only when the flag is on; otherwise it stays empty, so the screen can still ask
    // for one.
    EXPECT_EQ(TransferenciaItens_Grade("2", false), "002");
    EXPECT_EQ(TransferenciaItens_Grade("38", true), "038");
    EXPECT_EQ(TransferenciaItens_Grade("", true), "001");
    EXPECT_EQ(TransferenciaItens_Grade("", false), "");
    EXPECT_EQ(TransferenciaItens_MsgGradeInexistente("009", "00010"), "Não existe grade '009' para o produto'00010'");
}

TEST(TransferenciaItens, CamposDoPerfil)
{
    // Writes the visible fields as letters, with a small x when the quantity option is already
    // ticked, so that a whole result fits in one comparison.
    const auto texto = [](const TItensCamposPerfil& c) {
        return std::string(c.Estoque ? "E" : "") + (c.PrecoCusto ? "C" : "") + (c.PrecoAtual ? "V" : "") +
               (c.FixarQt1 ? "L" : "") + (c.FixarQt1Marcado ? "x" : "");
    };
    // Cost and price need the fourth flag and disappear again with the second. The third ticks the
    // option without hiding anything. The first hides the four fields and still ticks the option,
    // which leaves "x" alone.
    EXPECT_EQ(texto(TransferenciaItens_CamposPerfil(false, false, false, true)), "ECVL");
    EXPECT_EQ(texto(TransferenciaItens_CamposPerfil(false, false, false, false)), "EL");
    EXPECT_EQ(texto(TransferenciaItens_CamposPerfil(false, true, false, true)), "EL");
    EXPECT_EQ(texto(TransferenciaItens_CamposPerfil(false, false, true, true)), "ECVLx");
    EXPECT_EQ(texto(TransferenciaItens_CamposPerfil(true, false, false, true)), "x");
}

TEST(TransferenciaItens, AjusteDasColunasAteALarguraDaGrade)
{
    // Too narrow: the columns widen in turns by their steps, by 1 near the end.
    std::vector<TColunaAjuste> c = {{250, 10, 200}, {80, 3, 100}, {80, 3, 100}};
    // Each column has a width, a step and a limit; 500 is the width of the rest. The sum is 910
    // and the target 950, so 40 are missing. Only the first column is above its limit, so it takes
    // them in steps of 10 and ends at 290.
    TransferenciaItens_AjustarColunas(c, 500, 950);
    EXPECT_EQ(500 + c[0].Largura + c[1].Largura + c[2].Largura, 950);
    EXPECT_EQ(c[1].Largura, 80);  // at or below its limit it takes no part
    // Too wide: they narrow until the sum matches.
    c = {{400, 10, 200}, {150, 3, 100}, {150, 3, 100}};
    // The sum starts at 1200, so 200 have to go, shared among three columns that are all above
    // their limits.
    TransferenciaItens_AjustarColunas(c, 500, 1000);
    EXPECT_EQ(500 + c[0].Largura + c[1].Largura + c[2].Largura, 1000);
    // Columns that all stopped end the fitting short of the width.
    c = {{210, 10, 200}, {102, 3, 100}};
    // Here 212 would have to go, but a column stops taking part once it is at or below its limit.
    // The call must end there instead of looping for a width it cannot reach.
    TransferenciaItens_AjustarColunas(c, 500, 600);
    EXPECT_LE(c[0].Largura, 200);
    EXPECT_LE(c[1].Largura, 100);
    // The last step may pass the limit, but by no more than one step of 10.
    EXPECT_GE(c[0].Largura, 190);
}

TEST(TransferenciaItens, AbrirAPaginaDeItens)
{
    // The first flag is a header not yet saved: item rows need a stored document to belong to, so
    // this refuses even when one is shown. The second says whether a document is there at all. An
    // empty text means that the page may open.
    EXPECT_EQ(TransferenciaItens_RecusaAbrir(true, true), "Você deve primeiro salvar o pedido !");
    EXPECT_EQ(TransferenciaItens_RecusaAbrir(false, false), "Você deve primeiro selecionar um pedido !");
    EXPECT_EQ(TransferenciaItens_RecusaAbrir(false, true), "");
}

class TransferenciaItensCarga : public TransferenciaRegras {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the updates below change the item rows it inserted.
        TransferenciaRegras::SetUp();
        mestre->Escrever("insert into PROD01_COR (COD_COR, NOME_COR) values (1, 'AZUL')");
        mestre->Escrever("insert into PROD01_COLECAO (ID, DESCR) values (1, 'VERÃO')");
        mestre->Escrever("insert into PROD01_NCM (NCM, CEST) values ('61051000', '2806300')");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, REFE, NCM, COD_COR, COLECAOID, PRODICM) values "
                         "('00001', 'CAMISA POLO AZUL', 'POLO-1', '61051000', 1, 1, 18)");
        mestre->Escrever("insert into PROD01 (CODPROD, DESCR, REFE, COD_COR) values ('00002', 'BONÉ', 'BN', 1)");
        // Works whether or not the stock row of this size already exists, and sets the barcode in
        // both cases.
        mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00001', '001', '7891000000106') matching (CODPROD, NUMERO)");
        // No own barcode: the smallest related barcode of the size of at least 8 characters.
        mestre->Escrever("update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00002', '001', '  ') matching (CODPROD, NUMERO)");
        // The four related barcodes each test one condition. This one sorts first but has 7
        // characters; of the next two the smaller must win; the last belongs to size 002, since
        // CODCLIE holds the size here.
        mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '1234567')");
        mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '78900000002')");
        mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '001', '78900000009')");
        mestre->Escrever("insert into DEVI01 (CODPROD, CODCLIE, DEFEITO) values ('00002', '002', '11111111')");
        // The update goes by product, so it also prices the incoming row of type 4. That row would
        // inflate the sums if the loading let it in.
        mestre->Escrever("update MOVI01 set PRECO = 38.5, PCUSTO = 20, NROITEM = 1 where CODPROD = '00001'");
        mestre->Escrever("update MOVI01 set PRECO = 12.9, PCUSTO = 6, NROITEM = 2 where CODPROD = '00002'");
        // A later transfer that served 3 of the first product from this one.
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PEDIDOORIGEM) values "
                         "('0126073009', '01', '3', '00001', '001', 3, '0126073001')");
        // Counts the notifications, to prove that the screen is told about new sums.
        regras->AoMudarSomas = [this] { ++somasMostradas; };
    }
    TDataSet& Itens() { return regras->cdsMovi01; }
    std::string Linhas()
    {
        std::string s;
        for (Itens().First(); !Itens().Eof(); Itens().Next())
            s += Itens().FieldByName("CODPROD").AsString() + "/" + Itens().FieldByName("TIPO").AsString() + ";";
        // Goes back to the first row, because the callers read its fields right after this.
        Itens().First();
        return s;
    }
    int somasMostradas = 0;
};

TEST_F(TransferenciaItensCarga, SoAsLinhasDoTipoComCodigoDeBarrasAtendidoESomas)
{
    ASSERT_TRUE(regras->CarregarItens("0126073001", "3"));
    EXPECT_EQ(Linhas(), "00001/3;00002/3;");  // the row "4" into the destination is never shown
    TDataSet& d = Itens();
    // The description already ends in the colour, so it is not repeated; the second product, BONÉ,
    // gets its colour added.
    EXPECT_EQ(d.FieldByName("lkDescrComAdc").AsString(), "CAMISA POLO AZUL");
    EXPECT_EQ(d.FieldByName("CODBARRA").AsString(), "7891000000106");
    EXPECT_EQ(d.FieldByName("lkProd01Colecao_Nome").AsString(), "VERÃO");
    EXPECT_EQ(d.FieldByName("LKPROD01_NCMCEST").AsString(), "2806300");
    EXPECT_DOUBLE_EQ(d.FieldByName("ICML").AsFloat(), 18);
    EXPECT_DOUBLE_EQ(d.FieldByName("ICMI").AsFloat(), 0);  // null read as 0
    // 4 pieces at 38.5 make 154, and at the cost of 20 they make 80.
    EXPECT_DOUBLE_EQ(d.FieldByName("TOTAL").AsFloat(), 154);
    EXPECT_DOUBLE_EQ(d.FieldByName("TotalCusto").AsFloat(), 80);
    // Comes from the later transfer 0126073009, whose row names this document as its origin. The
    // second product has no such row and gives 0, not null.
    EXPECT_DOUBLE_EQ(d.FieldByName("lkMovi01Atendido").AsFloat(), 3);
    EXPECT_EQ(d.FieldByName("LKPROD01_CONTROLARLOTE").AsString(), "N");
    d.Next();
    EXPECT_EQ(d.FieldByName("lkDescrComAdc").AsString(), "BONÉ AZUL");
    EXPECT_EQ(d.FieldByName("CODBARRA").AsString(), "78900000002");
    EXPECT_DOUBLE_EQ(d.FieldByName("lkMovi01Atendido").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(regras->SomaQtdade, 5.5);
    // The second row adds 1.5 x 12.9 = 19.35. The tolerance is there because such amounts have no
    // exact binary form.
    EXPECT_NEAR(regras->SomaTotal, 154 + 19.35, 1e-9);
    EXPECT_NEAR(regras->SomaPedigo("0126073001"), 173.35, 1e-9);
    EXPECT_GT(somasMostradas, 0);
    // One row per product and size, which here equals the number of items.
    EXPECT_EQ(regras->cdsMOVI01_FilterQtda.RecordCount(), 2);

    // "-1" empties the list, its per-product table and the sums.
    ASSERT_TRUE(regras->CarregarItens("-1", "3"));
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_TRUE(regras->cdsMOVI01_FilterQtda.IsEmpty());
    EXPECT_EQ(regras->SomaQtdade, 0);
    EXPECT_EQ(regras->SomaTotal, 0);
}

TEST_F(TransferenciaItensCarga, PreTransferenciaSoAsLinhasDaBarra)
{
    // The same document now has rows of three types, so the type passed to the load is what picks
    // the single one expected.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values "
                     "('0126073001', '01', '/', '00002', '001', 7)");
    ASSERT_TRUE(regras->CarregarItens("0126073001", "/"));
    // The first slash is the separator of the helper, the second the type itself.
    EXPECT_EQ(Linhas(), "00002//;");
}

TEST_F(TransferenciaItensCarga, EditarEExcluirMantemAsSomasEATabelaPorProduto)
{
    ASSERT_TRUE(regras->CarregarItens("0126073001", "3"));
    TDataSet& d = Itens();
    ASSERT_TRUE(d.Locate("CODPROD", TValor("00001")));
    d.Edit();
    d.FieldByName("Qtdade").AsFloat(6);
    d.Post();
    // The old quantity has to leave the sum when the new one enters: 5.5 - 4 + 6 = 7.5. Adding
    // alone would give 11.5.
    EXPECT_DOUBLE_EQ(regras->SomaQtdade, 7.5);  // 4 became 6
    EXPECT_NEAR(regras->SomaTotal, 6 * 38.5 + 19.35, 1e-9);
    // The row's own amounts follow too: 6 x 38.5 = 231 and, below, 6 x 20 = 120.
    EXPECT_DOUBLE_EQ(d.FieldByName("TOTAL").AsFloat(), 231);
    EXPECT_DOUBLE_EQ(d.FieldByName("TotalCusto").AsFloat(), 120);
    TVirtualTable& pp = regras->cdsMOVI01_FilterQtda;
    ASSERT_TRUE(pp.Locate("CODPROD;NUMERO", TValores{TValor("00001"), TValor("001")}));
    EXPECT_DOUBLE_EQ(pp.FieldByName("QTDADE").AsFloat(), 6);

    d.Delete();
    EXPECT_DOUBLE_EQ(regras->SomaQtdade, 1.5);
    EXPECT_NEAR(regras->SomaTotal, 19.35, 1e-9);
    // No other row has this product and size, so its entry leaves the table instead of staying
    // with quantity 0.
    EXPECT_FALSE(pp.Locate("CODPROD;NUMERO", TValores{TValor("00001"), TValor("001")}));
    EXPECT_EQ(pp.RecordCount(), 1);
}

TEST_F(TransferenciaItensCarga, LeituraQueFalhaDeixaAListaVazia)
{
    // The load looks for related barcodes in this table, so without it the read fails in the
    // database.
    mestre->Escrever("drop table DEVI01");
    EXPECT_FALSE(regras->CarregarItens("0126073001", "3"));
    EXPECT_TRUE(Itens().IsEmpty());
    EXPECT_EQ(regras->SomaQtdade, 0);
    // The failure is not silent: besides the false result and the empty list, a message box was
    // shown, which the test recorder caught.
    EXPECT_FALSE(gravador.Caixas().empty());
}
