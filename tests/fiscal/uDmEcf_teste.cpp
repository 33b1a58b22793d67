#include "fiscal/uDmEcf.h"
#include "fiscal/EcfDeTeste.h"
#include "shell/MestreDeTeste.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/windows/Pastas.h"
#include "fiscal/ufrmMotivoCancelamento.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <QDir>
#include <QFile>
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

// The registration file of the station, as the PAF-ECF data keep it, with a section of theirs.
const char* const kArqRegistro = "C:\\Mervan\\Caldrivo.ECF";

std::string ArquivoTexto(const std::string& pArquivo)
{
    QFile f(QString::fromStdString(CaminhoReal(pArquivo)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<ausente>";
}

// The history stamp refused, but for the reason of a pending cancellation's retry.
void HistoricoTravar(MestreDeTeste& pMestre)
{
    for (const char* sql : {"create exception E_TESTE_HIST 'historico travado'",
                            "create trigger T_TESTE_HIST for HISTORICO_PEDI01 before update as begin if "
                            "(new.MOTIVO <> 'CANCELAMENTO DE VENDA') then exception E_TESTE_HIST; end"})
        ASSERT_NO_THROW(pMestre.Escrever(sql));
}

void RegistroCriar()
{
    QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan")));
    QFile f(QString::fromStdString(CaminhoReal(kArqRegistro)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The Windows code page's "çã" in a value of the printer's section; the file ends without a line break.
    f.write("[PAF-ECF]\r\nNR_LAUDO=ABC0000001\r\n[ECF_CNF]\r\nMODELO_ECF=\xE7\xE3");
}

// With the store's reason dialog: its Cancel leaves everything as it was; its reason is the history's.
TEST_F(CancelarVendaTotal, MotivoPedidoNoDialogo)
{
    ModalTeste::Escopo modal;
    shell::vLojaPar_frmMotivoCancelamento = true;
    Venda("P7", "1", "000007", "14.03.2026");
    ModalTeste::Registrar<TfrmMotivoCancelamento>([](TfrmMotivoCancelamento& d) {
        EXPECT_TRUE(d.btnCancelar->Visible());
        EXPECT_EQ(d.edtmotivo->Text(), "");
        ModalTeste::Clicar(*d.btnCancelar);
    });
    EXPECT_FALSE(CancelarVenda("P7"));
    EXPECT_TRUE(ecf.Nomes().empty());
    EXPECT_EQ(Tipo("P7"), "1");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());

    vMotivoCancelamento_PermitirCancelar = false;
    ModalTeste::Registrar<TfrmMotivoCancelamento>([](TfrmMotivoCancelamento& d) {
        EXPECT_FALSE(d.btnCancelar->Visible());
        d.edtSolicitante->Digitar("joão");
        d.edtrg->Digitar("1");
        d.MaskEdit1->Digitar("61");
        d.edtmotivo->Digitar("troca de produto ç");
        ModalTeste::Clicar(*d.btnOK);
    });
    ASSERT_TRUE(CancelarVenda("P7", ""));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(mestre->Ler("select MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "TROCA DE PRODUTO Ç");
}

TEST_F(CancelarVendaTotal, PendenciaGuardadaNoArquivoDeRegistroACadaMudanca)
{
    ASSERT_NO_FATAL_FAILURE(RegistroCriar());
    // Nothing read or written yet: in memory only.
    Cancelamento_PendenciaGravar("", "P1", 3);
    EXPECT_EQ(ArquivoTexto(kArqRegistro).find("ECF_PEND"), std::string::npos);
    ASSERT_TRUE(Cancelamento_PendenciaLer(kArqRegistro));
    EXPECT_EQ(vCancelarPedi01Pedido, "P1");  // a file without the section keeps what is in memory

    const struct {
        const char *coo, *pedido;
        int usuario;
    } estados[] = {{"", "P7", 9}, {"000007", "P7", 9}, {"", "", 9}};
    for (const auto& e : estados) {
        SCOPED_TRACE(std::string(e.coo) + "/" + e.pedido);
        ASSERT_TRUE(Cancelamento_PendenciaGravar(e.coo, e.pedido, e.usuario));
        // The next start reads it back.
        vCancelarPedi01Coo = vCancelarPedi01Pedido = "?";
        vCancelarPedi01Cod_Usr = -1;
        ASSERT_TRUE(Cancelamento_PendenciaLer(kArqRegistro));
        EXPECT_EQ(vCancelarPedi01Coo, e.coo);
        EXPECT_EQ(vCancelarPedi01Pedido, e.pedido);
        EXPECT_EQ(vCancelarPedi01Cod_Usr, e.usuario);
    }
    const std::string texto = ArquivoTexto(kArqRegistro);
    EXPECT_NE(texto.find("[ECF_PEND]"), std::string::npos) << texto;
    EXPECT_NE(texto.find("CancelarPedi01Cod_Usr=9"), std::string::npos) << texto;
    // The rest of the file stays as it was, byte for byte, and each key is there once.
    EXPECT_EQ(texto.rfind("[PAF-ECF]\r\nNR_LAUDO=ABC0000001\r\n[ECF_CNF]\r\nMODELO_ECF=\xE7\xE3\r\n[ECF_PEND]\r\n", 0),
              0u)
        << texto;
    EXPECT_EQ(texto.find("CancelarPedi01Coo="), texto.rfind("CancelarPedi01Coo="));
}

// The database refuses the history stamp after the printer cancelled the coupon; the program goes on, and the next
// start finishes the cancellation from the registration file and the printer's own state file.
TEST_F(CancelarVendaTotal, InterrompidaDepoisDaImpressoraConcluidaNoProximoInicio)
{
    ASSERT_NO_FATAL_FAILURE(RegistroCriar());
    ASSERT_TRUE(Cancelamento_PendenciaLer(kArqRegistro));
    Venda("P7", "1", "000007", "14.03.2026");
    ASSERT_NO_FATAL_FAILURE(HistoricoTravar(*mestre));
    EXPECT_FALSE(CancelarVenda("P7"));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "1");
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "N");
    EXPECT_EQ(mestre->Ler("select count(*) from HISTORICO_PEDI01 where PEDIDO = 'P7'"), "0");
    const std::string texto = ArquivoTexto(kArqRegistro);
    EXPECT_NE(texto.find("CancelarPedi01Pedido=P7"), std::string::npos) << texto;
    EXPECT_NE(texto.find("CancelarPedi01Coo=" + vCancelarPedi01Coo), std::string::npos) << texto;
    EXPECT_FALSE(vCancelarPedi01Coo.empty());

    // The next start: memory gone, the printer switched on again from its file, the registration file read.
    vCancelarPedi01Coo = vCancelarPedi01Pedido = "";
    ecf.Religar();
    ecf.EsquecerComandos();
    gravador.Esquecer();
    ASSERT_TRUE(Cancelamento_PendenciaLer(kArqRegistro));
    ASSERT_EQ(vCancelarPedi01Pedido, "P7");
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    // The printer is asked again and refuses: its coupon is cancelled already.
    EXPECT_EQ(gravador.Textos(), (Linhas{"A venda \"P7\" será cancelada!",
                                        "Erro retornado pela impressora: Cancelamento não permitido"}));
    EXPECT_EQ(EcfVezes(ecf, "CancelaCupom"), 1);
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO, COD_USR from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S|5");
    EXPECT_EQ(mestre->Ler("select TIPO, MOTIVO from HISTORICO_PEDI01 where PEDIDO = 'P7'"),
              "1|CANCELAMENTO DE VENDA");
    // No receipt: the printer's cancellation records it.
    EXPECT_EQ(EcfVezes(ecf, "AbreRelatorioGerencial"), 0);
    ASSERT_TRUE(Cancelamento_PendenciaLer(kArqRegistro));
    EXPECT_EQ(vCancelarPedi01Pedido, "");
    EXPECT_EQ(vCancelarPedi01Coo, "");
    // The start after that has nothing to do.
    gravador.Esquecer();
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelarVendaTotal, ImpressoraQueRecusaDeixaSoOPedidoPendente)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    EXPECT_FALSE(CancelarVenda("P7"));
    EXPECT_TRUE(ecf.CupomAberto());
    EXPECT_EQ(Tipo("P7"), "1");
    // Not a coupon being cancelled: a retry asks the printer again and does not take its refusal for done.
    EXPECT_EQ(vCancelarPedi01Pedido, "P7");
    EXPECT_EQ(vCancelarPedi01Coo, "");
    ecf.Falhar("CancelaCupom", "Erro retornado pela impressora: Cancelamento não permitido");
    EXPECT_FALSE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                   shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(Tipo("P7"), "1");
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "Z");
}

TEST_F(CancelarVendaTotal, TipoSemFormaCanceladaLimpaAPendenciaSemTocarAImpressora)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, LOJA, DATA) values ('S7', '7', '000007', '01', "
                     "'14.03.2026')");
    Cancelamento_PendenciaGravar("", "S7", 9);
    EXPECT_FALSE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                   shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(gravador.Textos(), (Linhas{"A venda \"S7\" será cancelada!",
                                        "Erro ao gerar cláusulas de atualização de banco!"}));
    EXPECT_TRUE(ecf.Nomes().empty());
    EXPECT_EQ(Tipo("S7"), "7");
    // Reported once: the next start and sale go on.
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
    gravador.Esquecer();
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(CancelarVendaTotal, UltimoCupomInterrompidoTerminadoSemSegundoCancelamento)
{
    Venda("P7", "1", "000007", "14.03.2026");
    ASSERT_NO_FATAL_FAILURE(HistoricoTravar(*mestre));
    EXPECT_FALSE(Cancelar());
    EXPECT_EQ(ecf.CupomCancelado(), 7);
    EXPECT_EQ(Tipo("P7"), "1");
    EXPECT_EQ(vCancelarPedi01Pedido, "P7");
    EXPECT_FALSE(vCancelarPedi01Coo.empty());
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(Tipo("P7"), "Z");
    EXPECT_EQ(mestre->Ler("select CANCELADO from AC_ECF_PEDI01 where PEDIDO = 'P7'"), "S");
    EXPECT_TRUE(vCancelarPedi01Pedido.empty());
}

// The managers' notice: one message per phone of the list, only with the notices on.
TEST_F(CancelarVendaTotal, AvisoAosGerentesPeloWhatsApp)
{
    std::vector<std::pair<std::string, std::string>> enviados;
    bool ativo = false;
    vFiscalGanchos.WhatsAppAtivo = [&] { return ativo; };
    vFiscalGanchos.WhatsAppGerentesFones = [] { return Linhas{"61999990001", "61999990002"}; };
    vFiscalGanchos.WhatsAppCabecalho = [] { return std::string("*Assistente* \xF0\x9F\xA4\x96\r\n\r\n"); };
    vFiscalGanchos.WhatsAppEnviarMensagem = [&](TForm*, const std::string& fone, const std::string& texto) {
        enviados.push_back({fone, texto});
        return true;
    };
    shell::vNomeUsr = "JOSÉ";
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, BRUTO, DESCONTO) values ('P2', '6', '13.03.2026', "
                     "'01', 1234.5, 0.25)");
    Venda("P6", "1", "000006", "14.03.2026");
    mestre->Escrever("update PEDI01 set BRUTO = 1234.5, DESCONTO = 0.25, DATA = '13.03.2026' where PEDIDO = 'P6'");
    ASSERT_TRUE(CancelarVenda("P6"));
    EXPECT_TRUE(enviados.empty());
    ativo = true;
    Venda("P5", "1", "000005", "14.03.2026");
    mestre->Escrever("update PEDI01 set BRUTO = 1234.5, DESCONTO = 0.25, DATA = '13.03.2026' where PEDIDO = 'P5'");
    ASSERT_TRUE(CancelarVenda("P5"));
    const std::string texto = "*Assistente* \xF0\x9F\xA4\x96\r\n\r\n*C A N C E L A M E N T O*\r\n\r\nO operador "
                              "*5 JOSÉ* cancelou a venda nº P5 do dia *13/03/2026*. no valor de *R$ 1.234,25*.";
    EXPECT_EQ(enviados, (std::vector<std::pair<std::string, std::string>>{{"61999990001", texto},
                                                                          {"61999990002", texto}}));
    // A refused type sends nothing.
    enviados.clear();
    EXPECT_FALSE(CancelarVenda("P2"));
    EXPECT_TRUE(enviados.empty());
}

// A station without fiscal printer cancels each kind of sale in one transaction: the database's rules copy the
// header and the installments to the history, which the cancellation stamps, and take the stock back.
class CancelarNoBanco : public CancelarVendaTotal {
protected:
    void SetUp() override
    {
        CancelarVendaTotal::SetUp();
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFePrint_Drive = 3;
        shell::vCfg_NFePrint_DevicePorta = "TCP:127.0.0.1:9";
        shell::vCfg_COPIAS_ORCAMENTO = 1;
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00001', '001', 10)");
        mestre->Escrever("insert into QTDA01 (CODPROD, NUMERO, LOJA1) values ('00002', '001', 10)");
    }
    void Pedido(const std::string& pedido, const char* tipo, const char* origem = nullptr)
    {
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, NF, DATA, LOJA, BRUTO, CODFORN, PEDIDOORIGEM) values ('" +
                         pedido + "', '" + tipo + "', '', '14.03.2026', '01', 10, '000001', " +
                         (origem ? "'" + std::string(origem) + "'" : std::string("null")) + ")");
    }
    void Item(const std::string& pedido, const char* tipo, const char* prod, int nro, int qt)
    {
        mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, NROITEM, CODPROD, NUMERO, QTDADE, PRECO) values ('" +
                         pedido + "', '01', '" + tipo + "', " + std::to_string(nro) + ", '" + prod + "', '001', " +
                         std::to_string(qt) + ", 5)");
    }
    void Parcela(const std::string& pedido, const char* parcela)
    {
        mestre->Escrever("insert into RECE01 (PEDIDO, PARCELA, LOJA, CODCLIE, VL_DEVI, DTA_VENCI) values ('" + pedido +
                         "', '" + parcela + "', '01', '000001', 5, '14.04.2026')");
    }
    std::string Estoque()
    {
        return mestre->Ler("select list(LOJA1, ';') from (select LOJA1 from QTDA01 order by CODPROD)");
    }
    TImpressoraReciboEmuladorEscopo impressora;
};

TEST_F(CancelarNoBanco, CadaTipoComHistoricoParcelasEEstoque)
{
    const struct {
        const char *tipo, *depois, *itens, *itensDepois, *estoque;
    } casos[] = {
        // type, after, item types before and after, stock while sold (products 1 and 2)
        // a cancelled sale keeps no sold item
        {"1", "Z", "11", "ZZ", "7.0000;8.0000"},
        {"5", "Y", "55", "55", "13.0000;12.0000"},
        {"E", "Z", "15", "ZY", "7.0000;12.0000"},
        {"B", "W", "BB", "WW", "10.0000;10.0000"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::string pedido = "C" + std::to_string(++n);
        Pedido(pedido, c.tipo);
        Item(pedido, std::string(1, c.itens[0]).c_str(), "00001", 1, 3);
        Item(pedido, std::string(1, c.itens[1]).c_str(), "00002", 2, 2);
        Parcela(pedido, "01");
        Parcela(pedido, "02");
        EXPECT_EQ(Estoque(), c.estoque);
        ASSERT_TRUE(CancelarVenda(pedido.c_str(), "DESISTIU")) << ::testing::PrintToString(gravador.Textos());
        EXPECT_EQ(Tipo(pedido.c_str()), c.depois);
        EXPECT_EQ(mestre->Ler("select list(TIPO, '') from (select TIPO from MOVI01 where PEDIDO = '" + pedido +
                              "' order by NROITEM)"),
                  c.itensDepois);
        EXPECT_EQ(Estoque(), "10.0000;10.0000");
        EXPECT_EQ(mestre->Ler("select TIPO, USUARIO_EXCLUSAO, USUARIOGERENTE, cast(DATA_EXCLUSAO as varchar(10)), "
                              "substring(HORA_EXCLUSAO from 1 for 5), MOTIVO, CODCLIE from HISTORICO_PEDI01 where PEDIDO = '" +
                              pedido + "'"),
                  std::string(c.tipo) + "|5||2026-03-14|09:05|DESISTIU|000001");
        EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = '" + pedido + "'"), "0");
        EXPECT_EQ(mestre->Ler("select list(PARCELA || ':' || USUARIO_EXCLUSAO || ':' || DATA_EXCLUSAO || ':' || "
                              "substring(HORA_EXCLUSAO from 1 for 5), ' ') from (select * from HISTORICO_RECE01 where PEDIDO = '" + pedido +
                              "' order by PARCELA)"),
                  "01:5:2026-03-14:09:05 02:5:2026-03-14:09:05");
    }
}

// In the company profile WQY the transfer items of any cancelled order take their cancelled kinds too.
TEST_F(CancelarNoBanco, PerfilWQYTransferenciasCanceladas)
{
    estado::empresa.vEmpresaIni = "WQY";
    Pedido("T1", "1");
    Item("T1", "3", "00001", 1, 3);
    Item("T1", "4", "00002", 2, 2);
    EXPECT_EQ(Estoque(), "7.0000;12.0000");
    ASSERT_TRUE(CancelarVenda("T1", "DESISTIU"));
    EXPECT_EQ(mestre->Ler("select list(TIPO, '') from (select TIPO from MOVI01 where PEDIDO = 'T1' order by NROITEM)"),
              "RS");
    EXPECT_EQ(Estoque(), "10.0000;10.0000");
}

TEST_F(CancelarNoBanco, VendaAgrupadaCancelaSeusMembros)
{
    Pedido("G1", "H");
    Pedido("G2", "1", "G1");
    Pedido("G3", "1", "G1");
    Item("G2", "1", "00001", 1, 3);
    Item("G3", "1", "00002", 1, 2);
    Parcela("G2", "01");
    Parcela("G3", "01");
    ASSERT_TRUE(CancelarVenda("G1", "AGRUPADA"));
    EXPECT_EQ(Tipo("G1"), "H");
    EXPECT_EQ(Tipo("G2"), "Z");
    EXPECT_EQ(Tipo("G3"), "Z");
    EXPECT_EQ(mestre->Ler("select list(TIPO, '') from MOVI01"), "ZZ");
    EXPECT_EQ(Estoque(), "10.0000;10.0000");
    EXPECT_EQ(mestre->Ler("select list(PEDIDO || ':' || TIPO || ':' || MOTIVO, ' ') from (select * from "
                          "HISTORICO_PEDI01 order by PEDIDO)"),
              "G2:H:AGRUPADA G3:H:AGRUPADA");
    EXPECT_EQ(mestre->Ler("select count(*) from HISTORICO_RECE01 where USUARIO_EXCLUSAO = '5'"), "2");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01"), "0");
}

// A statement that fails takes nothing with it: the order, its installments and the stock as they were, the
// pending record kept for the next try, and the program goes on.
TEST_F(CancelarNoBanco, FalhaNoMeioNadaMuda)
{
    Pedido("C1", "1");
    Item("C1", "1", "00001", 1, 3);
    Parcela("C1", "01");
    ASSERT_NO_FATAL_FAILURE(HistoricoTravar(*mestre));
    EXPECT_FALSE(CancelarVenda("C1", "DESISTIU"));
    EXPECT_EQ(Tipo("C1"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from RECE01 where PEDIDO = 'C1'"), "1");
    EXPECT_EQ(mestre->Ler("select count(*) from HISTORICO_RECE01"), "0");
    EXPECT_EQ(mestre->Ler("select count(*) from HISTORICO_PEDI01"), "0");
    EXPECT_EQ(Estoque(), "7.0000;10.0000");
    EXPECT_EQ(vCancelarPedi01Pedido, "C1");
    EXPECT_TRUE(impressora->Trabalhos().empty());
    EXPECT_TRUE(dm->DbEcfPedi01_CancelarPendencia(nullptr, shell::DMMaster->executa,
                                                  shell::DMMaster->IBCTransaction_Venda));
    EXPECT_EQ(Tipo("C1"), "Z");
    EXPECT_EQ(Estoque(), "10.0000;10.0000");
    EXPECT_EQ(impressora->Trabalhos().size(), 1u);
}

} // namespace

#include "apoio/LogsSqlDeTeste.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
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

// ---------------------------------------------------------------- a counter's draw on the test server

class ContadoresNoServidor : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        shell::vCfg_LOJA = "01";
        dm.reset(NovoForm<TDmEcf>(nullptr));
    }
    void TearDown() override
    {
        dm.reset();
        Application->Reiniciar();
        banco.reset();
        ComOsMestres::TearDown();
    }
    std::string Seq()
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select list(SEQUENCIAL) from GERA_SEQ");
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<TDmEcf> dm;
};

// The link cut at each answer of a draw before its commit: the server undid it, and the draw is made again on a
// new link, handing out the next number once, without a box that ends the action.
TEST_F(ContadoresNoServidor, LigacaoCortadaNoSorteio)
{
    for (int corte = 1; corte <= 8; ++corte) {
        SCOPED_TRACE("cut at answer " + std::to_string(corte));
        ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
        TIBCConnection c;
        banco->LigarPor(c, proxy.Servidor());
        dm->IbTransaction.DefaultConnection(&c);
        dm->QryExecuta.Connection(&c);
        std::atomic<int> respostas{0};
        proxy.CortarQuandoSalvo([&] { return ++respostas == corte; });
        bool r = false;
        try {
            r = dm->Gera_Seq_Inc(IdNFCe, 1);
        } catch (const EAbort&) {
            ADD_FAILURE() << "the draw ended the action";
        }
        EXPECT_EQ(proxy.Cortes(), 1);
        EXPECT_TRUE(r);
        EXPECT_EQ(dm->vGera_Seq_IncId, corte);
        EXPECT_EQ(Seq(), std::to_string(corte));
        c.Disconnect();
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace udmecf_teste
