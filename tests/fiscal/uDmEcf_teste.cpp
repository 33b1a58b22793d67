#include "fiscal/uDmEcf.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// A fiscal-printer station of store 01 on 14.03.2026, with the fiscal data module; the printer's last coupon is
// COO 7, still open.
class CancelaOUltimo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vDataHoje = EncodeDate(2026, 3, 14);
        dm.reset(NovoForm<TDmEcf>(nullptr));
        ecf.COO(6);
        ecf.AbreCupom("", "", "");
        ecf.EsquecerComandos();
    }
    void TearDown() override
    {
        dm.reset();
        ComOsMestres::TearDown();
    }
    // An order of the store with its coupon row.
    void Venda(const char* pedido, const char* tipo, const char* nf, const char* data, const char* loja = "01")
    {
        mestre->Escrever(std::string("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN) values ('") +
                         pedido + "', '" + tipo + "', '" + nf + "', '" + data + "', '" + loja + "', 10, '000001')");
        mestre->Escrever(std::string("insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) "
                                     "values ('") + pedido + "', 1, '" + nf + "', 'N', 'RV')");
    }
    bool Cancelar(bool mostrar = true)
    {
        return dm->DbEcfCupomFiscal_CancelaOUltimo(nullptr, shell::DMMaster->executa, mostrar, 5,
                                                   shell::DMMaster->IBCTransaction_Venda);
    }
    std::string Tipo(const char* pedido)
    {
        return mestre->Ler(std::string("select TIPO from PEDI01 where PEDIDO = '") + pedido + "'");
    }

    EstacaoComEcf estacao;
    TImpressoraFiscalEmulador& ecf = estacao.ecf;
    std::unique_ptr<TDmEcf> dm;
};

TEST_F(CancelaOUltimo, CupomDaVendaDoDiaCanceladoNaImpressoraEGravado)
{
    Venda("P7", "1", "000007", "14.03.2026");
    Venda("P6", "1", "000006", "14.03.2026");
    ASSERT_TRUE(Cancelar());
    EXPECT_EQ(ecf.Nomes(), (Linhas{"NumCupom", "CancelaCupom"}));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_FALSE(ecf.CupomAberto());
    // Committed: another connection sees it.
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO, COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S|5");
    EXPECT_EQ(mestre->Ler("select TIPO, USUARIO_EXCLUSAO, USUARIOGERENTE, cast(DATA_EXCLUSAO as varchar(10)), HORA_EXCLUSAO, "
                          "MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"),
              "1|5||2026-03-14|09:05:07|CANCELA O úLTIMO CUPOM FISCAL");
    // The coupon before it is not touched.
    EXPECT_EQ(Tipo("P6"), "1");
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P6'"), "N");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelaOUltimo, CupomSemVendaDoDiaSoNaImpressora)
{
    const struct {
        const char *caso, *nf, *data, *loja;
    } casos[] = {
        {"nenhuma venda com o COO", "000006", "14.03.2026", "01"},
        {"venda de outro dia", "000007", "13.03.2026", "01"},
        {"venda de outra loja", "000007", "14.03.2026", "02"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string pedido = "Q" + std::to_string(++n);
        Venda(pedido.c_str(), "1", c.nf, c.data, c.loja);
        ecf.CupomAberto(true);
        ASSERT_TRUE(Cancelar());
        EXPECT_EQ(ecf.CupomCancelado(), 7);
        EXPECT_FALSE(ecf.CupomAberto());
        EXPECT_EQ(Tipo(pedido.c_str()), "1");
        EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = '" + pedido + "'"), "N");
    }
}

TEST_F(CancelaOUltimo, ImpressoraQueRecusaNadaGrava)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    EXPECT_FALSE(Cancelar());
    EXPECT_EQ(gravador.Textos(), (Linhas{"Erro retornado pela impressora: Cancelamento não permitido",
                                         "Erro de Execução na Função. Verifique!"}));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(Tipo("P7"), "1");

    // Not answering: the COO is not read, nothing is cancelled; without the messages nothing is shown.
    gravador.Esquecer();
    ecf.NaoResponder();
    ecf.EsquecerComandos();
    EXPECT_FALSE(Cancelar(false));
    EXPECT_EQ(ecf.Nomes(), Linhas{"NumCupom"});
    EXPECT_TRUE(gravador.Caixas().empty());
    ecf.Responder();
    EXPECT_EQ(Tipo("P7"), "1");
}

TEST_F(CancelaOUltimo, FormasCanceladasDoPedido)
{
    const struct {
        const char *tipo, *depois;
    } casos[] = {{"1", "Z"}, {"E", "Z"}, {"Z", "Z"}, {"5", "Y"}, {"B", "W"}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::string pedido = "R" + std::to_string(++n);
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('" + pedido + "', '" + c.tipo +
                         "', '01', '14.03.2026')");
        // An order already cancelled has its history copy from then: it is stamped again.
        if (std::string(c.tipo) == "Z")
            mestre->Escrever("insert into HISTORICO_PEDI01 (PEDIDO, TIPO) values ('" + pedido + "', '1')");
        shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
        ASSERT_TRUE(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, pedido, 9, "MOTIVO X"));
        shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
        EXPECT_EQ(Tipo(pedido.c_str()), c.depois);
        EXPECT_EQ(mestre->Ler("select TIPO, USUARIO_EXCLUSAO, MOTIVO from HISTORICO_PEDI01 where PEDIDO = '" +
                              pedido + "'"),
                  std::string(c.tipo) + "|9|MOTIVO X");
    }

    // A grouped sale cancels its members and keeps its own row.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('G1', 'H', '01')");
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOORIGEM) values ('G2', '1', '01', 'G1')");
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    ASSERT_TRUE(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, "G1", 9, "M"));
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    EXPECT_EQ(Tipo("G1"), "H");
    EXPECT_EQ(Tipo("G2"), "Z");

    // Any other type is refused and the action abandoned.
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('S7', '7', '01')");
    shell::DMMaster->IBCTransaction_Venda.CommitRetaining();
    EXPECT_THROW(dm->DbPedi01_CancelarRegistros(shell::DMMaster->executa, "S7", 9, "M"), EAbort);
    EXPECT_EQ(gravador.Ultima().texto, "Erro ao gerar cláusulas de atualização de banco!");
    EXPECT_EQ(Tipo("S7"), "7");
}

} // namespace

namespace {

// The whole-sale cancellation on the same station: the printer's last coupon is COO 7, open.
class CancelarVendaTotal : public CancelaOUltimo {
protected:
    bool CancelarVenda(const char* pedido, const char* motivo = "CANCELAMENTO A PEDIDO DO CLIENTE")
    {
        return dm->DbPedi01_CancelarVendaTotal(nullptr, shell::DMMaster->executa, true, 5, "", motivo, pedido,
                                               shell::DMMaster->IBCTransaction_Venda);
    }
};

TEST_F(CancelarVendaTotal, CupomAindaNaImpressoraCanceladoComAVenda)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ASSERT_TRUE(CancelarVenda("P7"));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO, COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S|5");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "CANCELAMENTO A PEDIDO DO CLIENTE");
    EXPECT_EQ(vCancelarPedi01Pedido, "");
    EXPECT_EQ(vCancelarPedi01Coo, "");
}

TEST_F(CancelarVendaTotal, OutroCupomNaImpressoraSoOBancoMuda)
{
    Venda("P6", "1", "000006", "14.03.2026");
    ASSERT_TRUE(CancelarVenda("P6", ""));
    EXPECT_EQ(ecf.CupomCancelado(), 0);
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(Tipo("P6"), "Z");
    // Its coupon row stays: no document of the printer records the cancellation.
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P6'"), "N");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P6'"), "CANCELADO PELO TEF");

    // A reason longer than the dialog's field is kept whole when the dialog is not shown.
    const std::string longo = "DEVOLUCAO TOTAL DA MERCADORIA PELO CLIENTE NO BALCAO DA LOJA 01";
    Venda("P5", "1", "000005", "14.03.2026");
    ASSERT_TRUE(CancelarVenda("P5", longo.c_str()));
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P5'"), longo);
}

TEST_F(CancelarVendaTotal, PedidoAusenteOuNaoEncontradoNadaMuda)
{
    EXPECT_FALSE(CancelarVenda(""));
    EXPECT_FALSE(CancelarVenda("P404"));
    EXPECT_EQ(gravador.Textos(), (Linhas{"É necessário preencher o numero do pedido, Verifique!",
                                        "Pedido \"P404\" não foi encontrado, Verifique!"}));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

TEST_F(CancelarVendaTotal, PendenciaConcluidaSoQuandoHaUma)
{
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_TRUE(gravador.Caixas().empty());
    Venda("P7", "1", "000007", "14.03.2026");
    Cancelamento_PendenciaGravar("", "P7", 9);
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(gravador.Textos(), Linhas{"A venda \"P7\" será cancelada!"});
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(mestre->Ler("select COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "9");
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "CANCELAMENTO DE VENDA");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

} // namespace

#include "apoio/LogsSqlDeTeste.h"
#include "core/bibliotecaDBComandos.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace udmecf_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// The counters of store 01 on the program's data modules; another station reaches the same database file on a
// connection of its own.
class Contadores : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        dm.reset(NovoForm<TDmEcf>(nullptr));
    }
    void TearDown() override
    {
        dm.reset();
        Application->Reiniciar();
        ComOsMestres::TearDown();
    }
    Linhas Seq() { return Banco_Linhas(mestre->Arquivo(), "select LOJA, MODULO, SEQUENCIAL from GERA_SEQ order by 1, 2"); }
    Linhas SeqEcf()
    {
        return Banco_Linhas(mestre->Arquivo(), "select ECFID, MODULO, SEQUENCIAL from GERA_SEQECF order by 1, 2");
    }
    // Another station in the middle of its own draw: its statement ran, its commit is still to come.
    struct OutraEstacao {
        explicit OutraEstacao(const std::string& arquivo)
        {
            esquema::Banco_Conectar(conexao, arquivo, {"SYSDBA", ""});
            tr.DefaultConnection(&conexao);
        }
        void Executar(const std::string& sql)
        {
            TIBCQuery q(tr);
            q.SQL(sql);
            q.ExecSQL();
        }
        TIBCConnection conexao;
        TIBCTransaction tr;
    };

    std::unique_ptr<TDmEcf> dm;
};

TEST_F(Contadores, PrimeiroIncrementoCriaALinhaEZeroSoLe)
{
    // Work of the sale transaction still pending: the counters never commit or drop it.
    shell::DMMaster->executa.SQL("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('P1', '1', '01')");
    shell::DMMaster->executa.ExecSQL();

    ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 0));
    EXPECT_EQ(dm->vGera_Seq_IncId, 0);
    EXPECT_TRUE(Seq().empty());
    ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 1));
    EXPECT_EQ(dm->vGera_Seq_IncId, 1);
    EXPECT_EQ(Seq(), Linhas{"01|NFCE|1"});  // committed: another connection sees it
    ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 5));
    EXPECT_EQ(dm->vGera_Seq_IncId, 6);
    ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 0));
    EXPECT_EQ(dm->vGera_Seq_IncId, 6);
    EXPECT_EQ(Seq(), Linhas{"01|NFCE|6"});

    EXPECT_TRUE(shell::DMMaster->IBCTransaction_Venda.Active());
    EXPECT_EQ(mestre->Ler("select count(*) from PEDI01"), "0");
    shell::DMMaster->IBCTransaction_Venda.RollbackRetaining();
    EXPECT_EQ(Seq(), Linhas{"01|NFCE|6"});
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(relogio.Pausas(), 0);
}

TEST_F(Contadores, IncrementoNegativoRecusadoSemTocarOValor)
{
    ASSERT_TRUE(dm->Gera_Seq_Inc(IdMDFe, 3));
    EXPECT_FALSE(dm->Gera_Seq_Inc(IdMDFe, -1));
    EXPECT_EQ(dm->vGera_Seq_IncId, 3);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtInformation);
    EXPECT_EQ(gravador.Ultima().texto, "O incremento não pode ser negativo!");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(Seq(), Linhas{"01|MDFE|3"});
}

TEST_F(Contadores, CadaLojaModuloEImpressoraTemOSeu)
{
    const struct {
        TGera_SeqModulo modulo;
        const char* chave;
    } modulos[] = {{IdNFe, "NFE"},         {IdNFCe, "NFCE"},           {IdMDFe, "MDFE"},
                   {IdSAT, "SAT"},         {IdTrnCentre, "TRNCENTRE"}, {IdEPharmaWeb, "EPHARMAWEB"},
                   {IdTp3Pontual, "TP3.PONTUAL"}};
    Linhas esperadas;
    int n = 0;
    for (const auto& m : modulos) {
        SCOPED_TRACE(m.chave);
        EXPECT_EQ(GeraSeq_ModuloToStr(m.modulo), m.chave);
        // Each module of store 01 drawn a different number of times.
        ++n;
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(dm->Gera_Seq_Inc(m.modulo, 1));
        EXPECT_EQ(dm->vGera_Seq_IncId, n);
        esperadas.push_back(std::string("01|") + m.chave + "|" + std::to_string(n));
    }
    shell::vCfg_LOJA = "02";
    ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 1));
    EXPECT_EQ(dm->vGera_Seq_IncId, 1);
    esperadas.push_back("02|NFCE|1");
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(Seq(), esperadas);

    vEcf_Codigo = 1;
    ASSERT_TRUE(dm->Gera_SeqEcf_Inc(IdVidalink));
    ASSERT_TRUE(dm->Gera_SeqEcf_Inc(IdVidalink));
    EXPECT_EQ(dm->vGera_SeqEcf_IncId, 2);
    ASSERT_TRUE(dm->Gera_SeqEcf_Inc(IdTef));
    EXPECT_EQ(dm->vGera_SeqEcf_IncId, 1);
    vEcf_Codigo = 2;
    ASSERT_TRUE(dm->Gera_SeqEcf_Inc(IdVidalink));
    EXPECT_EQ(dm->vGera_SeqEcf_IncId, 1);
    EXPECT_EQ(SeqEcf(), (Linhas{"1|TEF|1", "1|VIDALINK|2", "2|VIDALINK|1"}));
    EXPECT_EQ(Seq().size(), esperadas.size());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Contadores, OutraEstacaoNoMeioDoSorteioEsperaSeuNumero)
{
    const struct {
        const char *caso, *antes, *outra;
        int valor;
    } casos[] = {
        {"linha presa pela outra", "insert into GERA_SEQ (LOJA, MODULO, SEQUENCIAL) values ('01', 'NFCE', 4)",
         "update GERA_SEQ set SEQUENCIAL = 5 where LOJA = '01' and MODULO = 'NFCE'", 6},
        {"linha sendo criada pela outra", nullptr,
         "insert into GERA_SEQ (LOJA, MODULO, SEQUENCIAL) values ('01', 'NFCE', 1)", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mestre->Escrever("delete from GERA_SEQ");
        if (c.antes)
            mestre->Escrever(c.antes);
        OutraEstacao outra(mestre->Arquivo());
        outra.Executar(c.outra);
        const int pausasAntes = relogio.Pausas();
        relogio.AoDormir = [&](int pausa) {
            if (pausa == pausasAntes + 3)
                outra.tr.Commit();
        };
        ASSERT_TRUE(dm->Gera_Seq_Inc(IdNFCe, 1)) << gravador.Ultima().texto;
        relogio.AoDormir = nullptr;
        EXPECT_EQ(dm->vGera_Seq_IncId, c.valor);
        EXPECT_EQ(relogio.Pausas() - pausasAntes, 3);
        EXPECT_EQ(Seq(), Linhas{"01|NFCE|" + std::to_string(c.valor)});
    }
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Contadores, ContadorPresoAteOFimFalhaSemEncerrarOPrograma)
{
    vEcf_Codigo = 3;
    mestre->Escrever("insert into GERA_SEQECF (ECFID, MODULO, SEQUENCIAL) values (3, 'VIDALINK', 8)");
    OutraEstacao outra(mestre->Arquivo());
    outra.Executar("update GERA_SEQECF set SEQUENCIAL = 9 where ECFID = 3 and MODULO = 'VIDALINK'");
    EXPECT_FALSE(dm->Gera_SeqEcf_Inc(IdVidalink));
    EXPECT_EQ(dm->vGera_SeqEcf_IncId, -1);
    EXPECT_GE(relogio.Dormido(), GERA_SEQ_LIMITE_MS);
    EXPECT_LE(relogio.Dormido(), GERA_SEQ_LIMITE_MS + GERA_SEQ_PAUSA_MS);
    EXPECT_FALSE(Application->Terminated());
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // the last refusal only
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(LogsSql().size(), 1u);

    outra.tr.Rollback();
    EXPECT_EQ(SeqEcf(), Linhas{"3|VIDALINK|8"});
    ASSERT_TRUE(dm->Gera_SeqEcf_Inc(IdVidalink));
    EXPECT_EQ(dm->vGera_SeqEcf_IncId, 9);
}

// Pauses that give the other thread its turn and never run out of time.
class RelogioQueCede : public RelogioDeTeste {
public:
    using RelogioDeTeste::RelogioDeTeste;
    TDateTime Agora() override { return 0; }
    void Dormir(int) override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

TEST_F(Contadores, DuasEstacoesAoMesmoTempoNuncaRecebemOMesmoNumero)
{
    constexpr int kVezes = 40;
    mestre->Escrever("insert into GERA_SEQ (LOJA, MODULO, SEQUENCIAL) values ('01', 'NFCE', 0)");
    RelogioQueCede cede(0);
    Relogio::Definir(&cede);
    // The other station draws on its own thread and connection, as another till's program would: it locks the
    // row by its update and commits.
    std::vector<int> daOutra;
    std::string erroOutra;
    std::thread outra([&] {
        try {
            TIBCConnection c;
            esquema::Banco_Conectar(c, mestre->Arquivo(), {"SYSDBA", ""});
            while (int(daOutra.size()) < kVezes) {
                TIBCTransaction tr(c);
                try {
                    TIBCQuery q(tr);
                    q.SQL("update GERA_SEQ set SEQUENCIAL = SEQUENCIAL + 1 where LOJA = '01' and MODULO = 'NFCE' "
                          "returning SEQUENCIAL");
                    q.ExecSQL();
                    const int v = q.FieldByName("SEQUENCIAL").AsInteger();
                    tr.Commit();
                    daOutra.push_back(v);
                } catch (const EDatabaseError& e) {
                    if (!core::Sql_ErroRegistroEmUso(e))
                        throw;
                    tr.Rollback();
                    std::this_thread::yield();
                }
            }
        } catch (const std::exception& e) {
            erroOutra = e.what();
        }
    });
    std::vector<int> daqui;
    for (int i = 0; i < kVezes; ++i) {
        if (!dm->Gera_Seq_Inc(IdNFCe, 1))
            break;
        daqui.push_back(dm->vGera_Seq_IncId);
    }
    outra.join();
    Relogio::Definir(&relogio);
    ASSERT_EQ(erroOutra, "");
    ASSERT_EQ(int(daqui.size()), kVezes) << gravador.Ultima().texto;
    EXPECT_TRUE(std::is_sorted(daqui.begin(), daqui.end()));
    std::vector<int> todos = daqui;
    todos.insert(todos.end(), daOutra.begin(), daOutra.end());
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(std::adjacent_find(todos.begin(), todos.end()), todos.end()) << "um número entregue duas vezes";
    EXPECT_EQ(todos.back(), 2 * kVezes);
    EXPECT_EQ(Seq(), Linhas{"01|NFCE|" + std::to_string(2 * kVezes)});
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Application->Terminated());
}

} // namespace udmecf_teste
