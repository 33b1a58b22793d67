#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace estoque;

TEST(TipoParaCancelado, SoTransferenciaEPreTransferencia)
{
    EXPECT_EQ(TipoParaCancelado("3"), "R");
    EXPECT_EQ(TipoParaCancelado("/"), "\\");
    for (const char* outro : {"", "1", "R", "4", "33"})
        EXPECT_EQ(TipoParaCancelado(outro), "") << outro;
}

TEST(TransferenciaDeProdutos_Carimbo, VersaoDoModulo)
{
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModTransf, "7Kd", "1.2.3.0"), "Transf=Versão 7Kd1.2.3.0");
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModPreTransf, "Pdv", "2.0"), "PreTransf=Versão Pdv2.0");
    EXPECT_EQ(TransferenciaDeProdutos_Carimbo(shell::ModPreTransfImport, "7Kd", "1"), "Transf=Versão 7Kd1");
}

// The visible buttons as letters, in toolbar order: N(ovo) A(lterar) E(xcluir) G(ravar) C(ancelar) P(esquisar)
// I(tens) F (conferir) M (importar) R (imprimir) X (NF-e) D(anfe) K (cancelar NF-e) Z (digitação automática).
std::string Visiveis(const TTransfBotoes& b)
{
    std::string s;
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
        TTransfBotoesFatos f = todos;
        c.mudar(f);
        EXPECT_EQ(Visiveis(TransferenciaDeProdutos_Botoes(f)), c.visiveis) << c.caso;
    }
}

TEST(TransferenciaDeProdutos_Status, TextoECorPorConfirmacao)
{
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

class TransferenciaRegras : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('01', 'CENTRO', '11222333000181', 'SP')");
        mestre->Escrever("insert into LOJA01 (CODLOJA, DESCLOJA, CNPJ, UF) values ('02', 'BAIRRO', '11222333000262', 'RJ')");
        mestre->Escrever("insert into LOJA01_MODULO (CODLOJA, MODULO, ENTRAR) values ('02', 'RegimeTributario3', 'S')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (5, 'ANA', 'A')");
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS) values (7, 'BRUNO', 'A')");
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
        regras.reset();
        ComOsMestres::TearDown();
    }
    std::string Campo(const char* c) { return regras->QTransferenciaDeProdutos.FieldByName(c).AsString(); }
    bool Nulo(const char* c) { return regras->QTransferenciaDeProdutos.FieldByName(c).IsNull(); }

    std::unique_ptr<TTransferenciaDeProdutosRegras> regras;
};

TEST_F(TransferenciaRegras, PesquisarTrazOCabecalhoComAsConsultas)
{
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    ASSERT_TRUE(regras->TemDocumento());
    EXPECT_FALSE(regras->TemNota());
    EXPECT_EQ(Campo("OBS"), "Açúcar D'Ávila");
    EXPECT_EQ(Campo("LK_LOJA_ORIGEM") + "|" + Campo("LK_LOJA_DESTINO"), "CENTRO|BAIRRO");
    EXPECT_EQ(Campo("LKLOJA01_ORIGEM_UF") + Campo("LKLOJA01_DESTINO_UF"), "SPRJ");
    EXPECT_EQ(Campo("LKLOJA01_ORIGEMREGIME") + Campo("LKLOJA01_DESTINOREGIME"), "03");
    EXPECT_EQ(Campo("LK_USUARIO_NOME") + "|" + Campo("LK_USUARIO_NOMECONF"), "ANA|BRUNO");
    EXPECT_DOUBLE_EQ(regras->QTransferenciaDeProdutos.FieldByName("LKMOVI01_SUMQTDADE_3").AsFloat(), 5.5);
    EXPECT_DOUBLE_EQ(regras->QTransferenciaDeProdutos.FieldByName("LKMOVI01_SUMQTDADE_4").AsFloat(), 4);
    EXPECT_EQ(Campo("lkPedi01Transp_CodTransp") + "|" + Campo("lkPedi01Transp_TranspNome") + "|" +
                  Campo("lkPedi01Transp_Placa"),
              "000010|TRANSPORTES RÁPIDOS|ABC1D23");

    // A blank or non-numeric user column reads no name instead of failing the read.
    mestre->Escrever("update PEDI01 set OPERADOR = '', BANCO = 'X' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    EXPECT_EQ(Campo("LK_USUARIO_NOME") + "|" + Campo("LK_USUARIO_NOMECONF"), "|");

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
    EXPECT_EQ(Campo("BANCO") + "|" + Campo("FONE"), "5|B");
    EXPECT_TRUE(Nulo("PONTUAL"));
    EXPECT_FALSE(regras->TemDocumento());
    regras->Cancelar();

    // Confirmation on, a pre-transfer of the confectionery station.
    n.Modulo = shell::ModPreTransf;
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
    regras->Novo({});
    EXPECT_TRUE(regras->AtribuirLojaOrigem("01"));
    EXPECT_EQ(Campo("LOJA") + "|" + Campo("LK_LOJA_ORIGEM") + "|" + Campo("LKLOJA01_ORIGEM_UF") + "|" +
                  Campo("LKLOJA01_ORIGEMCNPJ"),
              "01|CENTRO|SP|11222333000181");
    EXPECT_FALSE(regras->AtribuirLojaDestino("09"));
    EXPECT_EQ(Campo("CONDICAO"), "09");
    EXPECT_TRUE(Nulo("LK_LOJA_DESTINO"));
    EXPECT_FALSE(regras->AtribuirLojaDestino("01' or '1'='1"));

    // The equal stores are refused before the post, the focus on the destination.
    EXPECT_TRUE(regras->AtribuirLojaDestino("01"));
    try {
        regras->VerificarAntesDeGravar();
        ADD_FAILURE() << "equal stores passed";
    } catch (const ETransferencia& e) {
        EXPECT_STREQ(e.what(), "A loja Destino não pode ser igual a loja Origem !");
        EXPECT_EQ(e.Campo, "CONDICAO");
    }
    EXPECT_TRUE(regras->AtribuirLojaDestino("02"));
    EXPECT_NO_THROW(regras->VerificarAntesDeGravar());
}

TEST_F(TransferenciaRegras, AlterarTravaALinhaAteCancelar)
{
    std::string msg;
    EXPECT_FALSE(regras->Alterar(msg));
    EXPECT_EQ(msg, "Você deve primeiro selecionar um pedido!");

    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    // Changed at another station after it was shown: the edit starts from the row as it is now.
    mestre->Escrever("update PEDI01 set OBS = 'nova' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Alterar(msg)) << msg;
    EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsEdit);
    EXPECT_EQ(Campo("OBS"), "nova");
    EXPECT_THROW(mestre->Escrever("update PEDI01 set OBS = 'outra' where PEDIDO = '0126073001'"), EDatabaseError);
    regras->Cancelar();
    EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsBrowse);
    EXPECT_NO_THROW(mestre->Escrever("update PEDI01 set OBS = 'outra' where PEDIDO = '0126073001'"));
    EXPECT_EQ(mestre->Ler("select OBS from PEDI01 where PEDIDO = '0126073001'"), "outra");
}

TEST_F(TransferenciaRegras, AlterarRecusaALinhaTravadaEmOutraEstacao)
{
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    TIBCConnection outra;
    esquema::Banco_Conectar(outra, mestre->Arquivo(), {"SYSDBA", ""});
    {
        TIBCTransaction t(outra);
        TIBCQuery q(t);
        q.SQL("select PEDIDO from PEDI01 where PEDIDO = '0126073001' with lock");
        q.Open();
        std::string msg;
        EXPECT_FALSE(regras->Alterar(msg));
        EXPECT_EQ(msg, "O pedido 0126073001 está sendo alterado em outra estação!\r\nTente novamente mais tarde.");
        EXPECT_EQ(regras->QTransferenciaDeProdutos.State(), dsBrowse);
        EXPECT_EQ(Campo("OBS"), "Açúcar D'Ávila");
        q.Close();
        t.Rollback();
    }
    outra.Disconnect();
    std::string msg;
    EXPECT_TRUE(regras->Alterar(msg)) << msg;
}

TEST_F(TransferenciaRegras, AlterarDaANatureza5152QuandoVazia)
{
    TVirtualTable& nat = regras->cdsNatOper;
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
    regras->Cancelar();

    mestre->Escrever("update PEDI01 set OBSP1 = '5209-DEVOLUÇÃO DE TRANSFERÊNCIA' where PEDIDO = '0126073001'");
    ASSERT_TRUE(regras->Pesquisar("0126073001"));
    ASSERT_TRUE(regras->Alterar(msg)) << msg;
    EXPECT_EQ(Campo("OBSP1"), "5209-DEVOLUÇÃO DE TRANSFERÊNCIA");
}

} // namespace
