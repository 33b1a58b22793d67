#include "programa/uMenuAcoes.h"
#include "cadastros/uFrmCalendario.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "core/bibliotecaMensagens.h"
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "encomendas/uFrmCadListaPresente.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "encomendas/uFrmVendasGeral.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "etiquetas/uFrmEtiquetaDeGondolas.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"
#include "fidelidade/uFrmSelVendas_Pontuacao.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "financeiro/uFrmCadDeposito.h"
#include "financeiro/uFrmCorrigeContas.h"
#include "financeiro/uFrmDespesasLoja.h"
#include "financeiro/uFrmFechaDiaTessio.h"
#include "financeiro/uFrmFechaValores.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "financeiro/uFrmVales.h"
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "fiscal/uFrmConverterCat52.h"
#include "fiscal/uFrmSintegra.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "pagamentos/uFrmConsultaCheque.h"
#include "pagamentos/uFrmFininvest.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uRegistro.h"
#include "relatorios/uFrmFechaCaixa.h"
#include "relatorios/uFrmMapaDeVendas.h"
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "relatorios/uFrmSelecaoDeData.h"
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/MestreDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "programa/uFrmAjudaLink.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSobre.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendas.h"
#include "plataforma/vcl/Teclas.h"
#include <functional>
#include <map>

namespace {

using shell::TfrmPrincipal;

const char* const kDireitos[] = {
    "frmVales", "Paga01DespesasDaLoja", "frmVendas_Conf", "frmVendas", "frmConsultaPedidos",
    "frmDevolucaoDeProdutos", "RelatVendasCanceladas", "FechaCaixa", "RelatResumoDeVendasPorTipoDoc",
    "RelatMapaDeVendasPorVendedor", "frmCadastroDeDeposito", "RelatResumoDoDia", "frmCadastroDeClientesFidelidade",
    "FrmRelatorioDePontuacaoDeCliente", "FrmCadastroDeCirculaoDeClientes", "frmTransferenciaDeProdutos",
    "FrmLocacaoReserva", "FrmLocacaoLocacao", "FrmLocacaoDevolucao", "frmEtiquetaDeCodigoDeBarras",
    "relatProdutosMaisVendidosPorFornecedor", "ManutecaoVendas", "frmEncomendas", "frmFechaCaixa", "TEF",
    "ProdEnviadoParaAnalise_Retorno"};

// The main form of a station of store 01 whose user 5 (a manager) holds every right, with the day's cash float
// open; the settings each entry's visibility asks for are on. Not shown: its start-up does not run.
class MenuAcoes : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        Guardar(shell::vCfg_LOJA, std::string("01"));
        Guardar(shell::vCfg_TIPO_TEF, 1);
        Guardar(shell::vCfg_SAT, true);
        Guardar(shell::vCfg_POSSUI_IF, std::string("N"));
        Guardar(shell::vDataHoje, EncodeDate(2026, 3, 14));
        Guardar(shell::vDataServidor, EncodeDate(2026, 3, 14));
        for (bool* b : {&shell::vPar_UsarCadVales, &shell::vPar_CONF_TRANSF,
                        &shell::vPar_ReservarFundoDeCaixaParaDiaSeguinte, &shell::vPar_Fidelidade,
                        &shell::vPar_Prod01UsarControleDeComposicao, &shell::vPar_FrmLocacao,
                        &shell::vLojaPar_FrmDevolucaoDeCliente, &shell::vLojaMod_UtilizarNFe_Acbr,
                        &shell::vLojaMod_frmEncomendas})
            Guardar(*b, true);
        Guardar(shell::vLojaMod_FrmFarmacia, false);
        Guardar(shell::vLojaPar_frmEncomendasVendaInformaOperador, {});
        Guardar(shell::vNomeUsr, std::string("CAIXA"));
        mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (5, 'CAIXA', 'A', 'S')");
        for (const char* m : kDireitos)
            Direito(m, "S");
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G1', 'G', '14.03.2026', "
                         "'01', '5')");
        form = NovoForm<TfrmPrincipal>(nullptr);
        shell::frmPrincipal = form;
        form->V_OPERADOR = 5;
    }
    void TearDown() override
    {
        delete form;
        shell::frmPrincipal = nullptr;
        for (auto it = restaurar.rbegin(); it != restaurar.rend(); ++it)
            (*it)();
        ComOsMestres::TearDown();
    }

    template <class T>
    void Guardar(T& global, const T& valor)
    {
        restaurar.push_back([&global, antes = global] { global = antes; });
        global = valor;
    }
    void Direito(const std::string& modulo, const char* entrar)
    {
        mestre->Escrever("update or insert into MODULO (USUARIO, MODULO, ENTRAR) values (5, '" + modulo + "', '" +
                         entrar + "') matching (USUARIO, MODULO)");
    }
    static void Clicar(TComponent* c)
    {
        if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->Click();
        else
            dynamic_cast<TControl&>(*c).Click();
    }
    std::vector<std::string> Textos() const { return gravador.Textos(); }

    ModalTeste::Escopo modal;
    TfrmPrincipal* form = nullptr;
    std::vector<std::function<void()>> restaurar;
};

// One row: the entry, what must be true of the screen while it is shown, and that its global is empty after.
struct Entrada {
    const char* caso;
    std::function<TComponent*(TfrmPrincipal&)> entrada;
    std::function<void(TfrmPrincipal&)> registrar;  // registers the expected screen and its checks
    const char* classe;
    std::function<bool()> globalVazio;
};

// The screens shown over the main form, with the shade (true) or without; every other screen uses its own modal
// show and leaves the main form enabled.
const std::map<std::string, bool> kSobreOPrincipal = {
    {"vendas::TfrmVendas", false},
    {"encomendas::TFrmCadListaPresente", true},
    {"relatorios::TfrmSelecaoDeData", false},
    {"cadastros::TfrmConsultaPedidos", true},
    {"estoque::TfrmDevolucaoDeProdutos", true},
    {"relatorios::TfrmSelecionaDataELoja", true},
    {"financeiro::TfrmVales", true},
    {"financeiro::TFrmDespesasLoja", false},
    {"fiscal::TFrmSangriaFiscal", false},
    {"financeiro::TFrmFechaValores", true},
    {"fidelidade::TfrmVendasFidelidade", false},
    {"fidelidade::TFrmSelVendas_Pontuacao", false},
    {"financeiro::TFrmCadDeposito", false},
    {"encomendas::TFrmAutoEscolaMarcarAula", false},
    {"estoque::TfrmTransferenciaDeProdutos", true},
    {"estoque::TFrmConfirmaTransf", false},
    {"etiquetas::TFrmProd01BalancaCarga", true},
    {"nfeadm::TFrmMenuNfeAdm", false},
    {"shell::TFrmAjudaLink", false},
    {"estoque::TFrmProdEnvioaAnalise_Retorno", true},
};

bool SombraVisivel()
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Name() == "frmSombra" && Screen->Forms(i)->Visible())
            return true;
    return false;
}

template <class F>
Entrada Linha(const char* caso, std::function<TComponent*(TfrmPrincipal&)> entrada, F*& global,
              const char* classe, const char* legenda, std::function<void(F&, TfrmPrincipal&)> confere = {})
{
    F** g = &global;
    const auto sobre = kSobreOPrincipal.find(classe);
    const bool sobreOPrincipal = sobre != kSobreOPrincipal.end();
    const bool sombra = sobreOPrincipal && sobre->second;
    return {caso, std::move(entrada),
            [legenda, confere, sobreOPrincipal, sombra](TfrmPrincipal& p) {
                ModalTeste::Registrar<F>([legenda, confere, sobreOPrincipal, sombra, &p](F& f) {
                    EXPECT_EQ(f.Caption(), legenda);
                    EXPECT_EQ(p.Enabled(), !sobreOPrincipal);
                    EXPECT_EQ(SombraVisivel(), sombra);
                    if (confere)
                        confere(f, p);
                    f.ModalResult(mrOk);
                });
            },
            classe, [g] { return *g == nullptr; }};
}

#define ITEM(m) [](TfrmPrincipal& p) -> TComponent* { return p.m; }

TEST_F(MenuAcoes, CadaEntradaAbreSuaTelaComOsCamposEDepoisLibera)
{
    form->Resumo_do_dia->Caption("&Fecha dia");
    // The deposit screen opens only with an account and a document to deposit.
    mestre->Escrever("insert into LOJA01_CC (ID, LOJA, BANCO, ATIVO) values (7, '01', '001', 'S')");
    mestre->Escrever("update or insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('01', 'DINHEIRO', 1, "
                     "'A') matching (CODIGO)");
    shell::DMMaster->cdsTipo_Doc.Close();
    const Entrada casos[] = {
        Linha<vendas::TfrmVendas>("frente de caixa", ITEM(MenuFrenteDeCaixa), vendas::frmVendas,
                                  "vendas::TfrmVendas", "Frente de Caixa - 01 - 14/03/2026",
                                  [](vendas::TfrmVendas& f, TfrmPrincipal&) {
                                      EXPECT_EQ(f.pForm_TipoTela, "VendaFrenteCaixa");
                                  }),
        Linha<encomendas::TfrmEncomendasJux>("pré-venda", ITEM(TbPedidoDeVenda), encomendas::frmEncomendasJux,
                                             "encomendas::TfrmEncomendasJux", "Pré-venda - 01 - 14/03/2026",
                                             [](encomendas::TfrmEncomendasJux& f, TfrmPrincipal& p) {
                                                 EXPECT_EQ(f.pForm_TipoTela, "Encomenda");
                                                 EXPECT_FALSE(p.Pnl_Menu->Enabled());
                                             }),
        Linha<financeiro::TfrmVendas_ConfZuv>("conferência", ITEM(Menu_ConfernciadeVendas1),
                                              financeiro::frmVendas_ConfZuv, "financeiro::TfrmVendas_ConfZuv",
                                              "Conferência de Mercadorias",
                                              [](financeiro::TfrmVendas_ConfZuv& f, TfrmPrincipal& p) {
                                                  EXPECT_EQ(f.vChamadoPeloForm, &p);
                                              }),
        Linha<encomendas::TFrmCadListaPresente>("lista de presente", ITEM(ListadePresente1),
                                                encomendas::FrmCadListaPresente, "encomendas::TFrmCadListaPresente",
                                                "Lista de presente",
                                                [](encomendas::TFrmCadListaPresente&, TfrmPrincipal& p) {
                                                    EXPECT_FALSE(p.Enabled());  // over the main form
                                                }),
        Linha<relatorios::TfrmSelecaoDeData>("vendas canceladas", ITEM(mnuVendasCanceladas),
                                             relatorios::frmSelecaoDeData, "relatorios::TfrmSelecaoDeData",
                                             "Relatório de vendas canceladas",
                                             [](relatorios::TfrmSelecaoDeData& f, TfrmPrincipal&) {
                                                 EXPECT_EQ(f.vRelatorio, 2);
                                             }),
        Linha<relatorios::TfrmSelecaoDeData>("totais por loja", ITEM(otaisporloja1), relatorios::frmSelecaoDeData,
                                             "relatorios::TfrmSelecaoDeData", "Resumo mensal - Totais por loja",
                                             [](relatorios::TfrmSelecaoDeData& f, TfrmPrincipal&) {
                                                 EXPECT_EQ(f.vRelatorio, 3);
                                             }),
        Linha<cadastros::TfrmConsultaPedidos>("consulta pedidos", ITEM(Consultapedidos1),
                                              cadastros::frmConsultaPedidos, "cadastros::TfrmConsultaPedidos",
                                              "Consulta pedido de  venda"),
        Linha<estoque::TfrmDevolucaoDeProdutos>("devolução", ITEM(Consultaprodutovendido1),
                                                estoque::frmDevolucaoDeProdutos, "estoque::TfrmDevolucaoDeProdutos",
                                                "Devolução de produtos"),
        Linha<relatorios::TfrmSelecionaDataELoja>("resumo por operador", ITEM(Resumododiaporoperador1),
                                                  relatorios::frmSelecionaDataELoja,
                                                  "relatorios::TfrmSelecionaDataELoja", "Selecione a data e a loja",
                                                  [](relatorios::TfrmSelecionaDataELoja& f, TfrmPrincipal&) {
                                                      EXPECT_EQ(shell::vRelatorioCaixaTipo, "ResumoDiarioOperador");
                                                      EXPECT_EQ(f.vRelatorioCaixaTipo, "ResumoDiarioOperador");
                                                  }),
        Linha<relatorios::TfrmSellVendaPeriodoNormal>("mensal normal", ITEM(MensalNormal1),
                                                      relatorios::frmSellVendaPeriodoNormal,
                                                      "relatorios::TfrmSellVendaPeriodoNormal",
                                                      "Resumo mensal - Normal",
                                                      [](relatorios::TfrmSellVendaPeriodoNormal& f, TfrmPrincipal&) {
                                                          EXPECT_EQ(f.vNomeRelatorio, relatorios::rmNormal);
                                                      }),
        Linha<relatorios::TfrmFechaCaixa>("relatório de caixa", ITEM(itemMenuRelatorioDoCaixa),
                                          relatorios::frmFechaCaixa, "relatorios::TfrmFechaCaixa", "Fecha caixa",
                                          [](relatorios::TfrmFechaCaixa&, TfrmPrincipal&) {
                                              EXPECT_EQ(shell::vRelatorioCaixaTipo, "RelatCaixa");
                                          }),
        Linha<financeiro::TFrmDespesasLoja>("despesas", ITEM(MenuDespesas), financeiro::FrmDespesasLoja,
                                            "financeiro::TFrmDespesasLoja", "Despesas da loja"),
        Linha<financeiro::TfrmFundoDeCaixa>("fundo de caixa", ITEM(MenuFundodeCaixa), financeiro::frmFundoDeCaixa,
                                            "financeiro::TfrmFundoDeCaixa", "Fundo de Caixa"),
        Linha<fiscal::TFrmSangriaFiscal>("suprimento", ITEM(MenuSuprimento), fiscal::FrmSangriaFiscal,
                                         "fiscal::TFrmSangriaFiscal", "Suprimento",
                                         [](fiscal::TFrmSangriaFiscal& f, TfrmPrincipal&) {
                                             EXPECT_EQ(f.vCaixaOperacao, fiscal::docSuprimento);
                                         }),
        Linha<fiscal::TFrmSangriaFiscal>("sangria", ITEM(MenuSangria), fiscal::FrmSangriaFiscal,
                                         "fiscal::TFrmSangriaFiscal", "Sangria",
                                         [](fiscal::TFrmSangriaFiscal& f, TfrmPrincipal&) {
                                             EXPECT_EQ(f.vCaixaOperacao, fiscal::docSangria);
                                         }),
        Linha<financeiro::TFrmFechaDiaTessio>("fecha dia: a legenda da entrada sem o &", ITEM(Resumo_do_dia),
                                              financeiro::FrmFechaDiaTessio, "financeiro::TFrmFechaDiaTessio",
                                              "Fecha dia"),
        Linha<financeiro::TFrmFechaValores>("fechamento por valores", ITEM(MenuFechamentoCaixaporValores),
                                            financeiro::FrmFechaValores, "financeiro::TFrmFechaValores",
                                            "Fechamento Caixa - Valores e Data - Caixa",
                                            [](financeiro::TFrmFechaValores& f, TfrmPrincipal&) {
                                                EXPECT_FALSE(f.vAcessoTezouraria);
                                                EXPECT_TRUE(f.vAcessoCaixa);
                                            }),
        Linha<fidelidade::TfrmVendasFidelidade>("fidelidade", ITEM(MenuFidelidade), fidelidade::frmVendasFidelidade,
                                                "fidelidade::TfrmVendasFidelidade", "Premiação por Fidelidade"),
        Linha<fidelidade::TfrmCadastroDeClientesFidelidade>(
            "cartão fidelidade", ITEM(CadastrodeCartoFidelidade1), fidelidade::frmCadastroDeClientesFidelidade,
            "fidelidade::TfrmCadastroDeClientesFidelidade", "Cadastro de Cartão Fidelidade"),
        Linha<fidelidade::TFrmSelVendas_Pontuacao>(
            "pontuação", ITEM(Menu_RelatorioDePontuacaoDeCliente), fidelidade::FrmSelVendas_Pontuacao,
            "fidelidade::TFrmSelVendas_Pontuacao", "Relatório de pontuação de cliente"),
        Linha<fidelidade::TFrmCadCirculacaoClientes>(
            "circulação", ITEM(MenuCadastroDeCirculaoDeClientes), fidelidade::FrmCadCirculacaoClientes,
            "fidelidade::TFrmCadCirculacaoClientes", "Cadastro de circulação de clientes / funcionários"),
        Linha<relatorios::TFrmSelVend01LimiteSaldo>("limites", ITEM(Menu_LimitesSaldosDeVendedores),
                                                    relatorios::FrmSelVend01LimiteSaldo,
                                                    "relatorios::TFrmSelVend01LimiteSaldo",
                                                    "Limites/Saldos de Vendedores"),
        Linha<relatorios::TfrmMapaDeVendas>("mapa só totais", ITEM(MapadeVendasStotais1), relatorios::frmMapaDeVendas,
                                            "relatorios::TfrmMapaDeVendas", "Mapa de vendas",
                                            [](relatorios::TfrmMapaDeVendas&, TfrmPrincipal&) {
                                                EXPECT_EQ(shell::vRelatorioTipo, "STtotais");
                                            }),
        Linha<financeiro::TFrmCadDeposito>("depósito", ITEM(MenuDeposito), financeiro::FrmCadDeposito,
                                           "financeiro::TFrmCadDeposito", "Cadastro de depósito"),
        Linha<encomendas::TFrmAutoEscolaMarcarAula>("aulas", ITEM(MarcarAulasPraticas1),
                                                    encomendas::FrmAutoEscolaMarcarAula,
                                                    "encomendas::TFrmAutoEscolaMarcarAula", "Marcar Aulas Praticas"),
        Linha<encomendas::TfrmEncomendasJux>("locação", ITEM(MenuLocacao_Reserva), encomendas::frmEncomendasJux,
                                             "encomendas::TfrmEncomendasJux", "Locação - 01 - 14/03/2026",
                                             [](encomendas::TfrmEncomendasJux& f, TfrmPrincipal&) {
                                                 EXPECT_EQ(f.pForm_TipoTela, "LocacaoReserva");
                                             }),
        Linha<encomendas::TFrmVendasGeral>("entregas", ITEM(BtnMenuLocacao_Locacao), encomendas::FrmVendasGeral,
                                           "encomendas::TFrmVendasGeral", "Entregas - 01 - 14/03/2026",
                                           [](encomendas::TFrmVendasGeral& f, TfrmPrincipal&) {
                                               EXPECT_EQ(f.pForm_TipoTela, "LocacaoLocacao");
                                           }),
        Linha<encomendas::TFrmVendasGeral>("devolução da locação", ITEM(MenuLocacao_Devolucao),
                                           encomendas::FrmVendasGeral, "encomendas::TFrmVendasGeral",
                                           "Devolução - 01 - 14/03/2026",
                                           [](encomendas::TFrmVendasGeral& f, TfrmPrincipal&) {
                                               EXPECT_EQ(f.pForm_TipoTela, "LocacaoDevolucao");
                                           }),
        Linha<estoque::TfrmTransferenciaDeProdutos>("transferência", ITEM(ransferncia2),
                                                    estoque::frmTransferenciaDeProdutos,
                                                    "estoque::TfrmTransferenciaDeProdutos",
                                                    "Transferência de produtos",
                                                    [](estoque::TfrmTransferenciaDeProdutos& f, TfrmPrincipal&) {
                                                        EXPECT_EQ(f.vModulo, shell::ModTransf);
                                                    }),
        Linha<estoque::TFrmConfirmaTransf>("confirmar transferência", ITEM(Controledetransferncias1),
                                           estoque::FrmConfirmaTransf, "estoque::TFrmConfirmaTransf",
                                           "Controle de transferências.",
                                           [](estoque::TFrmConfirmaTransf& f, TfrmPrincipal&) {
                                               EXPECT_FALSE(f.pAviso);
                                           }),
        Linha<etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo>(
            "etiquetas", ITEM(EtiquetasdeCdigodeBarras1), etiquetas::FrmEtiquetaDeCodigoDeBarras_Novo,
            "etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo", "Etiquetas de código de barras"),
        Linha<etiquetas::TfrmEtiquetaDeGondolas>("gôndola", ITEM(Imp40colunas1), etiquetas::frmEtiquetaDeGondolas,
                                                 "etiquetas::TfrmEtiquetaDeGondolas",
                                                 "Etiqueta de Gondolas 40 colunas"),
        Linha<relatorios::TFrmSelProdutosMaisVendidos>(
            "mais vendidos", ITEM(produtosmaisvendidosporfornecedor1), relatorios::FrmSelProdutosMaisVendidos,
            "relatorios::TFrmSelProdutosMaisVendidos", "Produtos mais vendidos"),
        Linha<etiquetas::TFrmProd01BalancaCarga>("balança", ITEM(MenuCargaBalanca), etiquetas::FrmProd01BalancaCarga,
                                                 "etiquetas::TFrmProd01BalancaCarga", "Carga Balança"),
        Linha<nfeadm::TFrmMenuNfeAdm>("NF-e", ITEM(MenuFuncoesAdministrativasParaNFe), nfeadm::FrmMenuNfeAdm,
                                      "nfeadm::TFrmMenuNfeAdm", "Funções administrativas para NFe",
                                      [](nfeadm::TFrmMenuNfeAdm& f, TfrmPrincipal&) {
                                          EXPECT_EQ(f.vTelaSel, nfeadm::docNFeNFCe);
                                      }),
        Linha<nfeadm::TFrmMenuNfeAdm>("SAT", ITEM(MenuFuncoesAdministrativasParaSAT), nfeadm::FrmMenuNfeAdm,
                                      "nfeadm::TFrmMenuNfeAdm", "Funções administrativas para SAT",
                                      [](nfeadm::TFrmMenuNfeAdm& f, TfrmPrincipal&) {
                                          EXPECT_EQ(f.vTelaSel, nfeadm::docSAT);
                                      }),
        Linha<fiscal::TFrmConverterCat52>("cat52", ITEM(ConverterCat521), fiscal::FrmConverterCat52,
                                          "fiscal::TFrmConverterCat52", "Converter Cat52 para Viva Nota (MA)"),
        Linha<fiscal::TFrmSintegra>("sintegra", ITEM(Sintegra2), fiscal::FrmSintegra, "fiscal::TFrmSintegra",
                                    "Sintegra"),
        Linha<financeiro::TFrmCorrigeContas>("manutenção de vendas", ITEM(ManutenodeVendas1),
                                             financeiro::FrmCorrigeContas, "financeiro::TFrmCorrigeContas",
                                             "Manutenção de Venda"),
        Linha<shell::TFrmAjudaLink>("links de ajuda", ITEM(Linksdeajuda1), shell::FrmAjudaLink,
                                    "shell::TFrmAjudaLink", "Links de ajuda"),
        Linha<cadastros::TfrmCalendario>("calendário", ITEM(ToolButton10), cadastros::frmCalendario,
                                         "cadastros::TfrmCalendario", "Calendário"),
        Linha<shell::TfrmSobre>("sobre", ITEM(ToolButton14), shell::frmSobre, "shell::TfrmSobre", "Sobre..."),
        Linha<estoque::TFrmProdEnvioaAnalise_Retorno>(
            "produto enviado para análise", ITEM(btnProdEnviadoParaAnalise_Retorno),
            estoque::FrmProdEnvioaAnalise_Retorno, "estoque::TFrmProdEnvioaAnalise_Retorno",
            "Produto Enviado para análise > Retorno",
            [](estoque::TFrmProdEnvioaAnalise_Retorno& f, TfrmPrincipal&) { EXPECT_FALSE(f.vInfRetorno); }),
    };
    // The sales maintenance tells the user when there is no seller to choose.
    mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, LOJAVEND) values ('0001', 'ANA', 'A', '01')");
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ModalTeste::Limpar();
        k.registrar(*form);
        Clicar(k.entrada(*form));
        EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{k.classe});
        EXPECT_TRUE(k.globalVazio());
        EXPECT_TRUE(form->Pnl_Menu->Enabled());
        EXPECT_TRUE(form->Enabled());
        EXPECT_EQ(shell::vRelatorioTipo, "");
        EXPECT_EQ(shell::vRelatorioCaixaTipo, "");
        EXPECT_EQ(Textos(), std::vector<std::string>{});
    }
}

// "Vales" asks the supervisor's authorisation first, even of a user with the right, and opens over the main form
// with the shade for the user who authorised.
TEST_F(MenuAcoes, ValesPedeAutorizacaoEAbreSobreOPrincipal)
{
    const struct { const char* caso; int resultado; std::vector<std::string> mostrados; } casos[] = {
        {"autorizado", mrOk, {"shell::TfrmCadastroDeSenhaDeNivelPersonalizado", "financeiro::TfrmVales"}},
        {"recusado", mrCancel, {"shell::TfrmCadastroDeSenhaDeNivelPersonalizado"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ModalTeste::Limpar();
        const int resultado = c.resultado;
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [resultado](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& s) {
                s.V_Usuario = "5";
                s.ModalResult(resultado);
            });
        if (resultado == mrOk)
            ModalTeste::Registrar<financeiro::TfrmVales>([this](financeiro::TfrmVales& f) {
                EXPECT_EQ(f.Caption(), "Vales");
                EXPECT_EQ(f.pCodUsuario, 5);
                EXPECT_FALSE(form->Enabled());
                EXPECT_TRUE(SombraVisivel());
                f.ModalResult(mrOk);
            });
        Clicar(form->MenuVales);
        EXPECT_EQ(ModalTeste::Mostrados(), c.mostrados);
        EXPECT_EQ(financeiro::frmVales, nullptr);
        EXPECT_TRUE(form->Enabled());
    }
}

TEST_F(MenuAcoes, PreVendaComOperadorNaLojaDispensaOCaixaSoNaFrente)
{
    mestre->Escrever("delete from PEDI01");  // no cash float today
    shell::vLojaPar_frmEncomendasVendaInformaOperador[1] = true;
    ModalTeste::Registrar<vendas::TfrmVendas>([](vendas::TfrmVendas& f) { f.ModalResult(mrOk); });
    form->MenuFrenteDeCaixa->Click();
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"vendas::TfrmVendas"});
    EXPECT_TRUE(gravador.Caixas().empty());

    // "Consignado" is no pre-sale: the cash desk is asked, and the refused offer ends it silently.
    gravador.Responder(core::tmbNao);
    form->BtnMenuFrenteDeCaixa_Consig->Click();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("Deseja abrir o fundo de caixa?"), std::string::npos);
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
    EXPECT_TRUE(shell::vLojaMod_frmEncomendas);

    // Without the store parameter the sales screen asks too.
    shell::vLojaPar_frmEncomendasVendaInformaOperador[1] = false;
    gravador.Responder(core::tmbNao);
    form->BtnMenuFrenteDeCaixa->Click();
    EXPECT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(ModalTeste::Mostrados().size(), 1u);
    EXPECT_TRUE(form->BtnMenuFrenteDeCaixa->Enabled());
    EXPECT_TRUE(form->MenuFrenteDeCaixa->Enabled());
    EXPECT_TRUE(form->Enabled());
}

TEST_F(MenuAcoes, TelaDeVendasQueFalhaDevolveAChaveELiberaTudo)
{
    const struct {
        const char* caso;
        std::function<TComponent*(TfrmPrincipal&)> entrada;
        bool chaveDuranteATela;
    } casos[] = {
        {"consignado", ITEM(BtnMenuFrenteDeCaixa_Consig), false},
        {"frente de caixa", ITEM(BtnMenuFrenteDeCaixa), true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ModalTeste::Registrar<vendas::TfrmVendas>([&k](vendas::TfrmVendas&) {
            EXPECT_EQ(shell::vLojaMod_frmEncomendas, k.chaveDuranteATela);
            throw std::runtime_error("falha da tela de vendas");
        });
        Clicar(k.entrada(*form));
        EXPECT_TRUE(shell::vLojaMod_frmEncomendas);
        EXPECT_EQ(vendas::frmVendas, nullptr);
        EXPECT_TRUE(form->Pnl_Menu->Enabled());
        EXPECT_TRUE(form->BtnMenuFrenteDeCaixa->Enabled());
        EXPECT_TRUE(form->MenuFrenteDeCaixa->Enabled());
        EXPECT_TRUE(form->Enabled());
        // The program's handler reported it once the screen was released.
        ASSERT_FALSE(gravador.Caixas().empty());
        EXPECT_NE(gravador.Ultima().texto.find("falha da tela de vendas"), std::string::npos);
    }
}

TEST_F(MenuAcoes, RelatorioDeCaixaSemDireitoNegaELimpaOSeletor)
{
    Direito("frmFechaCaixa", "N");
    form->itemMenuRelatorioDoCaixa->Click();
    EXPECT_EQ(Textos(), std::vector<std::string>{"Desculpe. Você não está autorizado a entrar neste módulo do "
                                                 "sistema.\r\rAcesso Negado !!!"});
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(relatorios::frmFechaCaixa, nullptr);
    EXPECT_EQ(shell::vRelatorioCaixaTipo, "");

    // A screen that fails clears its selector too.
    Direito("frmFechaCaixa", "S");
    ModalTeste::Registrar<relatorios::TfrmFechaCaixa>(
        [](relatorios::TfrmFechaCaixa&) { throw std::runtime_error("falha do relatório"); });
    form->itemMenuRelatorioDoCaixa->Click();
    EXPECT_EQ(shell::vRelatorioCaixaTipo, "");
    EXPECT_EQ(relatorios::frmFechaCaixa, nullptr);
}

TEST_F(MenuAcoes, ManutencaoDeVendasPeloCodigoDoUsuarioLogado)
{
    // The name typed at login belongs to a manager; the logged-in code does not.
    mestre->Escrever("update USUARIO set GERENTE = 'N' where CODIGO = 5");
    mestre->Escrever("insert into USUARIO (CODIGO, NOME, STATUS, GERENTE) values (9, 'GERENTE', 'A', 'S')");
    shell::vNomeUsr = "GERENTE";
    form->ManutenodeVendas1->Click();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Opção disponível apenas ao 'Gerente'");
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    shell::vCodUsr = 9;
    ModalTeste::Registrar<financeiro::TFrmCorrigeContas>([](financeiro::TFrmCorrigeContas& f) { f.ModalResult(mrOk); });
    Direito("ManutecaoVendas", "S");
    mestre->Escrever("insert into MODULO (USUARIO, MODULO, ENTRAR) values (9, 'ManutecaoVendas', 'S')");
    form->V_OPERADOR = 9;
    form->ManutenodeVendas1->Click();
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"financeiro::TFrmCorrigeContas"});
}

TEST_F(MenuAcoes, EtiquetasAbremATelaNovaMenosNosPerfisDaAntiga)
{
    Guardar(shell::vEmpresa, std::string());
    const struct {
        const char* perfil;
        const char* empresa;
        const char* classe;
    } casos[] = {
        {"LOJ", "LOJA DO BAIRRO", "etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo"},
        {"QZX", "QZX MODAS", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"XW ", "XW CALCADOS", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"XW.", "XW.COM", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"XHQ", "XHQ", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"ZKX", "ZKX ZOFRE", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"ZKX", "ZKX CENTRO", "etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo"},
        {"ZIV", "ZIVRA PAPELARIA", "etiquetas::TfrmEtiquetaDeCodigoDeBarras"},
        {"ZIV", "ZIV ZIVRA", "etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.perfil) + " / " + k.empresa);
        form->vEmpresaIni = k.perfil;
        shell::vEmpresa = k.empresa;
        ModalTeste::Limpar();
        ModalTeste::Registrar<etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo>(
            [](etiquetas::TFrmEtiquetaDeCodigoDeBarras_Novo& f) { f.ModalResult(mrOk); });
        ModalTeste::Registrar<etiquetas::TfrmEtiquetaDeCodigoDeBarras>(
            [](etiquetas::TfrmEtiquetaDeCodigoDeBarras& f) { f.ModalResult(mrOk); });
        form->EtiquetasdeCdigodeBarras1->Click();
        EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{k.classe});
    }
}

TEST_F(MenuAcoes, TransferenciaSoNoDiaDoServidor)
{
    shell::vDataHoje = EncodeDate(2026, 3, 13);
    form->ransferncia2->Click();
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_EQ(Textos(), std::vector<std::string>{"A data confirmada \"13/03/2026\" não confere\r\ncom a data do "
                                                 "servidor \"14/03/2026\"!"});
}

TEST_F(MenuAcoes, ProdutoEnviadoParaAnaliseSemDireitoPedeOSupervisor)
{
    Direito("ProdEnviadoParaAnalise_Retorno", "N");
    for (const TModalResult resposta : {mrCancel, mrOk}) {
        SCOPED_TRACE(resposta);
        ModalTeste::Limpar();
        ModalTeste::Registrar<shell::TfrmCadastroDeSenhaDeNivelPersonalizado>(
            [resposta](shell::TfrmCadastroDeSenhaDeNivelPersonalizado& f) {
                EXPECT_EQ(f.Lbl_Modulo->Caption(), "ProdEnviadoParaAnalise_Retorno");
                EXPECT_EQ(f.Lbl_Menssagem->Caption(),
                          "É necessário autorização de nível\r\n\"Retorno\" do \"Produto Enviado para análise\"!");
                f.ModalResult(resposta);
            });
        ModalTeste::Registrar<estoque::TFrmProdEnvioaAnalise_Retorno>(
            [](estoque::TFrmProdEnvioaAnalise_Retorno& f) { f.ModalResult(mrOk); });
        form->btnProdEnviadoParaAnalise_Retorno->Click();
        std::vector<std::string> mostrados{"shell::TfrmCadastroDeSenhaDeNivelPersonalizado"};
        if (resposta == mrOk)
            mostrados.push_back("estoque::TFrmProdEnvioaAnalise_Retorno");
        EXPECT_EQ(ModalTeste::Mostrados(), mostrados);
    }
}

TEST_F(MenuAcoes, CaixaFechadoNaoAbreFundoSuprimentoNemSangria)
{
    mestre->Escrever("insert into CHEQ01 (DATA, LOJA, VENDEDOR, VL_PAGO) values ('14.03.2026', '01', '5', 10)");
    for (TMenuItem* item : {form->MenuFundodeCaixa, form->MenuSuprimento, form->MenuSangria}) {
        SCOPED_TRACE(item->Name());
        const size_t antes = gravador.Caixas().size();
        item->Click();
        ASSERT_EQ(gravador.Caixas().size(), antes + 1);
        EXPECT_NE(gravador.Ultima().texto.find("O caixa para o operador '5'"), std::string::npos);
    }
    // The cash-float check of the data module runs the same entry.
    form->MenuFundodeCaixaClick(form);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    // Another operator's closed cash does not count.
    mestre->Escrever("update CHEQ01 set VENDEDOR = '6'");
    ModalTeste::Registrar<financeiro::TfrmFundoDeCaixa>([](financeiro::TfrmFundoDeCaixa& f) { f.ModalResult(mrOk); });
    form->MenuFundodeCaixaClick(form);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"financeiro::TfrmFundoDeCaixa"});
}

TEST_F(MenuAcoes, FechaDiaPedeOFundoDoDiaMenosNoPerfilKZQ)
{
    mestre->Escrever("delete from PEDI01");
    gravador.Responder(core::tmbNao);
    form->Resumo_do_dia->Click();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    form->vEmpresaIni = "KZQ";
    ModalTeste::Registrar<financeiro::TFrmFechaDiaTessio>(
        [](financeiro::TFrmFechaDiaTessio& f) { f.ModalResult(mrOk); });
    form->Resumo_do_dia->Click();
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"financeiro::TFrmFechaDiaTessio"});
}

TEST_F(MenuAcoes, LocacaoReabilitaABarraSoDepoisDaPausa)
{
    bool pausaComBarraDesligada = false;
    relogio.AoDormir = [&](int) { pausaComBarraDesligada = !form->Pnl_Menu->Enabled(); };
    // The screen pauses at its own show; the bar's pause comes after the screen closed.
    auto naTela = relogio.Dormido();
    ModalTeste::Registrar<encomendas::TfrmEncomendasJux>([&](encomendas::TfrmEncomendasJux& f) {
        EXPECT_FALSE(shell::frmPrincipal->Pnl_Menu->Enabled());
        naTela = relogio.Dormido();
        f.ModalResult(mrOk);
    });
    form->BtnMenuLocacao_Reserva->Click();
    EXPECT_EQ(relogio.Dormido() - naTela, 500);
    EXPECT_TRUE(pausaComBarraDesligada);
    EXPECT_TRUE(form->Pnl_Menu->Enabled());

    // A screen that fails gives the bar back at once.
    const auto antes = relogio.Dormido();
    ModalTeste::Registrar<encomendas::TFrmVendasGeral>(
        [](encomendas::TFrmVendasGeral&) { throw std::runtime_error("falha da locação"); });
    form->BtnMenuLocacao_Devolucao->Click();
    EXPECT_EQ(relogio.Dormido(), antes);
    EXPECT_TRUE(form->Pnl_Menu->Enabled());
    EXPECT_EQ(encomendas::FrmVendasGeral, nullptr);
    relogio.AoDormir = nullptr;
}

TEST_F(MenuAcoes, TefAdministrativoSemTefOuSemDireito)
{
    shell::vCfg_TIPO_TEF = 2;
    form->Administrativa1->Click();
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Esse computador não esta configurado para o TEF\rExecute o Mervan Config");
    EXPECT_EQ(gravador.Ultima().largura, 500);

    Direito("TEF", "N");
    form->Administrativa1->Click();
    EXPECT_EQ(gravador.Ultima().texto,
              "Desculpe. Você não está autorizado a entrar neste módulo do sistema.\r\rAcesso Negado !!!");
}

TEST_F(MenuAcoes, ConsultasDoTefEscondidasESoComDireito)
{
    // Hidden for good: the entries open nothing.
    form->ConsultaCheque1->Click();
    form->Fininvest1->Click();
    EXPECT_TRUE(ModalTeste::Mostrados().empty());

    ModalTeste::Registrar<pagamentos::TfrmConsultaCheque>(
        [](pagamentos::TfrmConsultaCheque& f) { ModalTeste::Clicar(*f.btnSair); });
    ModalTeste::Registrar<pagamentos::TfrmFininvest>(
        [](pagamentos::TfrmFininvest& f) { ModalTeste::Clicar(*f.btnSair); });
    shell::Menu_TefConsulta(*form, "ConsultaCheque1");
    shell::Menu_TefConsulta(*form, "Fininvest1");
    EXPECT_EQ(ModalTeste::Mostrados(),
              (std::vector<std::string>{"pagamentos::TfrmConsultaCheque", "pagamentos::TfrmFininvest"}));
    EXPECT_EQ(pagamentos::frmConsultaCheque, nullptr);
    EXPECT_EQ(pagamentos::frmFininvest, nullptr);
    EXPECT_TRUE(Textos().empty());

    Direito("TEF", "N");
    shell::Menu_TefConsulta(*form, "ConsultaCheque1");
    EXPECT_EQ(ModalTeste::Mostrados().size(), 2u);
    EXPECT_EQ(Textos(),
              std::vector<std::string>{
                  "Desculpe. Você não está autorizado a entrar neste módulo do sistema.\r\rAcesso Negado !!!"});
}

TEST_F(MenuAcoes, DireitoRetiradoFechaAEntrada)
{
    Direito("frmVendas", "N");
    form->BtnMenuFrenteDeCaixa->Click();
    form->MenuSangria->Click();
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

#undef ITEM


// A fresh demo database: the cashier "CAIXA" (user 2) of store 01 has no float today, and the sales screen opens
// only once the gate's offer has opened one.

// The MDF-e entry beside the NF-e and SAT ones: the action the registration set shows the one resident screen over
// the main form, and the screen stays for the next showing; without the store's NF-e switch (nor NFC-e) it is
// hidden.
TEST_F(MenuAcoes, EntradaDoMDFeMostraATelaResidente)
{
    auto* item = dynamic_cast<TMenuItem*>(form->FindComponent("MenuFuncoesAdministrativasParaMDFe"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), "Funções administrativas para MDFe");
    ASSERT_TRUE(shell::Registro().TemAcao("MenuFuncoesAdministrativasParaMDFe"));
    for (int vez = 0; vez < 2; ++vez) {
        ModalTeste::Limpar();
        ModalTeste::Registrar<nfeadm::TFrmMenuMDFeAdm>([](nfeadm::TFrmMenuMDFeAdm& f) {
            EXPECT_EQ(f.Caption(), "Funções administrativas para MDFe");
            ModalTeste::Clicar(*f.btnMDFeSair);
        });
        item->Click();
        EXPECT_EQ(ModalTeste::Mostrados(), std::vector<std::string>{"nfeadm::TFrmMenuMDFeAdm"});
        EXPECT_NE(nfeadm::FrmMenuMDFeAdm, nullptr);
        EXPECT_TRUE(form->Enabled());
    }
    delete nfeadm::FrmMenuMDFeAdm;
    Guardar(shell::vLojaMod_UtilizarNFe_Acbr, false);
    Guardar(shell::vCfg_NFCe, false);
    EXPECT_FALSE(form->MenuPermitido(item));
}

class PortaoDoCaixaDemo : public ComOsMestres {
protected:
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_POSSUI_IF = "N";
        shell::vCfg_NFCe = shell::vCfg_SAT = false;
        shell::vCfg_NFePrint_Drive = 0;
        shell::vDataHoje = shell::vDataServidor = EncodeDate(2026, 3, 14);
        shell::vCodUsr = 2;
        shell::vNomeUsr = "CAIXA";
        form = NovoForm<TfrmPrincipal>(nullptr);
        shell::frmPrincipal = form;
        form->V_OPERADOR = 2;
    }
    void TearDown() override
    {
        delete form;
        shell::frmPrincipal = nullptr;
        ComOsMestres::TearDown();
    }
    ModalTeste::Escopo modal;
    TfrmPrincipal* form = nullptr;
};

TEST_F(PortaoDoCaixaDemo, CaixaAbreOFundoPelaOfertaEChegaAVenda)
{
    gravador.Responder(core::tmbSim);  // "Deseja abrir o fundo de caixa?"
    ModalTeste::Registrar<financeiro::TfrmFundoDeCaixa>([](financeiro::TfrmFundoDeCaixa& f) {
        ModalTeste::Clicar(*f.TbNovo);
        f.edtVlFatu->Text("100,00");
        f.edtVlFatu->PressionarTecla(VK_RETURN, {}, Char(13));
        EXPECT_FALSE(f.edtPedido->Text().empty());
        f.edtVlFatu->PressionarTecla(VK_ESCAPE);  // browsing: Esc closes
    });
    std::string fundo;
    ModalTeste::Registrar<vendas::TfrmVendas>([&](vendas::TfrmVendas& f) {
        fundo = mestre->Ler("select OPERADOR, LOJA, VL_FATU from PEDI01 where TIPO = 'G' and DATA = '14.03.2026'");
        f.ModalResult(mrOk);
    });
    form->MenuFrenteDeCaixa->Click();
    EXPECT_EQ(ModalTeste::Mostrados(),
              (std::vector<std::string>{"financeiro::TfrmFundoDeCaixa", "vendas::TfrmVendas"}));
    EXPECT_EQ(fundo, "2|01|100");
    ASSERT_FALSE(gravador.Caixas().empty());
    EXPECT_NE(gravador.Caixas()[0].texto.find("Deseja abrir o fundo de caixa?"), std::string::npos);
}

} // namespace
