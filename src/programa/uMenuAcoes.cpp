// uMenuAcoes.cpp
#include "programa/uMenuAcoes.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmCalendario.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaForms.h"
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
#include "farmacia/uDmTrnCentre.h"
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
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/uFrmConverterCat52.h"
#include "fiscal/uFrmSangriaFiscal.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "relatorios/uFrmFechaCaixa.h"
#include "relatorios/uFrmMapaDeVendas.h"
#include "relatorios/uFrmSelProdutosMaisVendidos.h"
#include "relatorios/uFrmSelVend01LimiteSaldo.h"
#include "relatorios/uFrmSelecaoDeData.h"
#include "relatorios/uFrmSelecionaDataELoja.h"
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "programa/uFrmAjudaLink.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmProd01Avisos.h"
#include "programa/uFrmSobre.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendas_Conf.h"
#include <functional>

namespace shell {

std::string vRelatorioTipo;
std::string vRelatorioCaixaTipo;

namespace {

using core::TModalComo;

// Enables the controls again when the action ends, however it ends.
class Reabilitar {
public:
    explicit Reabilitar(std::vector<TComponent*> itens) : m_itens(std::move(itens))
    {
        for (TComponent* c : m_itens)
            Habilitar(c, false);
    }
    ~Reabilitar()
    {
        for (auto it = m_itens.rbegin(); it != m_itens.rend(); ++it)
            Habilitar(*it, true);
    }
    Reabilitar(const Reabilitar&) = delete;
    Reabilitar& operator=(const Reabilitar&) = delete;

private:
    static void Habilitar(TComponent* c, bool ligado)
    {
        if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->Enabled(ligado);
        else if (auto* controle = dynamic_cast<TControl*>(c))
            controle->Enabled(ligado);
    }
    std::vector<TComponent*> m_itens;
};

// A selector of a report screen, set for the time it is open and empty again afterwards.
class Seletor {
public:
    Seletor(std::string& global, const std::string& valor) : m_global(global) { m_global = valor; }
    ~Seletor() { m_global.clear(); }
    Seletor(const Seletor&) = delete;
    Seletor& operator=(const Seletor&) = delete;

private:
    std::string& m_global;
};

std::string Operador()
{
    return std::to_string(vCodUsr);
}

TIBCQuery& Consulta()
{
    return DMMaster->Consulta;
}

// A screen shown the common way, with nothing set.
template <class F>
void Tela(F*& global, TfrmPrincipal& p, TModalComo como)
{
    core::Form_MostrarModalELiberar<F>(global, &p, como);
}

// The caption of a menu entry without its hot-key marks.
std::string SemAtalho(std::string legenda)
{
    std::erase(legenda, '&');
    return legenda;
}

// The checks of the sales screen, in order; false: it does not open.
bool VendaConferir(TfrmPrincipal& p, TVendaAbertura tipo)
{
    if (!fiscal::Ecf_Verificar(&p, true, false))
        return false;
    if (Encomendas_PendentesBloqueiam(true, Consulta(), vCfg_LOJA))
        return false;
    if (Vendas_CaixaObrigatorio() && !Caixa_VerificaAberto(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje)) {
        if (tipo != TVendaAbertura::FrenteDeCaixa)
            throw EAbort();
        return false;
    }
    fiscal::Ecf_ReducaoZJaEmitida(&p, true);  // a notice only
    return !farmacia::DmTrnCentre || farmacia::DmTrnCentre->AnularPendencia(&p, Consulta());
}

} // namespace

bool Vendas_CaixaObrigatorio()
{
    return !(vLojaMod_frmEncomendas && vLojaPar_frmEncomendasVendaInformaOperador[Loja_Indice(vCfg_LOJA)]);
}

void Menu_VendaAbrir(TfrmPrincipal& p, TVendaAbertura pTipo)
{
    const bool frente = pTipo == TVendaAbertura::FrenteDeCaixa;
    // The sale of these buttons is no pre-sale: no order lock, the cash desk always asked.
    const bool encomendasAntes = vLojaMod_frmEncomendas;
    struct Restaurar {
        bool ativo, valor;
        ~Restaurar()
        {
            if (ativo)
                vLojaMod_frmEncomendas = valor;
        }
    } restaurar{!frente, encomendasAntes};
    if (!frente)
        vLojaMod_frmEncomendas = false;
    Reabilitar reabilitar(frente ? std::vector<TComponent*>{&p, p.MenuFrenteDeCaixa, p.BtnMenuFrenteDeCaixa, p.Pnl_Menu}
                                 : std::vector<TComponent*>{p.Pnl_Menu});
    if (!VendaConferir(p, pTipo))
        return;
    core::Form_MostrarModalELiberar<vendas::TfrmVendas>(vendas::frmVendas, &p, TModalComo::SobreChamador,
                                                        [](vendas::TfrmVendas& f) {
                                                            f.pForm_TipoTela = TipoTela_VendaFrenteCaixa;
                                                            return true;
                                                        });
}

void Menu_EncomendasAbrir(TfrmPrincipal& p, const std::string& pTipoTela, bool pReabilitarDepois)
{
    Reabilitar reabilitar({p.Pnl_Menu});
    core::Form_MostrarModalELiberar<encomendas::TfrmEncomendasJux>(
        encomendas::frmEncomendasJux, &p, TModalComo::Proprio, [&](encomendas::TfrmEncomendasJux& f) {
            f.pForm_TipoTela = pTipoTela;
            return true;
        });
    // A click still queued for the tool bar must not reopen the screen at once.
    if (pReabilitarDepois)
        Sleep(500);
}

void Menu_LocacaoAbrir(TfrmPrincipal& p, const std::string& pTipoTela)
{
    Reabilitar reabilitar({p.Pnl_Menu});
    core::Form_MostrarModalELiberar<encomendas::TFrmVendasGeral>(
        encomendas::FrmVendasGeral, &p, TModalComo::Proprio, [&](encomendas::TFrmVendasGeral& f) {
            f.pForm_TipoTela = pTipoTela;
            return true;
        });
    Sleep(500);
}

bool Menu_CaixaPortao(TfrmPrincipal& p)
{
    if (p.cbPafEcfHomologado->Checked() && !fiscal::Ecf_Verificar(&p, true, false))
        return false;
    if (Caixa_VerificaFechado(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje))
        return false;
    return !fiscal::Ecf_ReducaoZJaEmitida(&p, true);
}

void Menu_FundoDeCaixa(TfrmPrincipal& p)
{
    if (Menu_CaixaPortao(p))
        Tela(financeiro::frmFundoDeCaixa, p, TModalComo::Proprio);
}

void Menu_SangriaFiscal(TfrmPrincipal& p, int pTipo)
{
    if (Menu_CaixaPortao(p))
        fiscal::SangriaFiscal_Abrir(&p, pTipo);
}

void Menu_FechaDia(TfrmPrincipal& p)
{
    if (!Empresa_Perfil("KZQ") && !FundoDeCaixa_Verificar(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje))
        return;
    const std::string legenda = SemAtalho(p.Resumo_do_dia->Caption());
    core::Form_MostrarModalELiberar<financeiro::TFrmFechaDiaTessio>(
        financeiro::FrmFechaDiaTessio, &p, TModalComo::Proprio, [&](financeiro::TFrmFechaDiaTessio& f) {
            f.Caption(legenda);
            return true;
        });
}

void Menu_FechamentoCaixaPorValores(TfrmPrincipal& p)
{
    core::Form_MostrarModalELiberar<financeiro::TFrmFechaValores>(financeiro::FrmFechaValores, &p,
                                                                  TModalComo::SobreChamadorSombra,
                                                                  [](financeiro::TFrmFechaValores& f) {
                                                                      f.vAcessoTezouraria = false;
                                                                      f.vAcessoCaixa = true;
                                                                      return true;
                                                                  });
}

void Menu_RelatorioDeCaixa(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioCaixaTipo, "RelatCaixa");
    core::Form_MostrarModalELiberar<relatorios::TfrmFechaCaixa>(
        relatorios::frmFechaCaixa, &p, TModalComo::Proprio,
        [](relatorios::TfrmFechaCaixa&) { return Acesso_ModuloMsg("frmFechaCaixa"); });
}

void Menu_ResumoDoDiaPorOperador(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioCaixaTipo, "ResumoDiarioOperador");
    Tela(relatorios::frmSelecionaDataELoja, p, TModalComo::SobreChamadorSombra);
}

void Menu_MapaDeVendasSoTotais(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioTipo, "STtotais");
    Tela(relatorios::frmMapaDeVendas, p, TModalComo::Proprio);
}

void Menu_TotaisPorLoja(TfrmPrincipal& p)
{
    if (Acesso_Gerente(true))
        relatorios::SelecaoDeData_Abrir(&p, relatorios::rsTotalizadoCaixa);
}

void Menu_ManutencaoDeVendas(TfrmPrincipal& p)
{
    if (!Acesso_Gerente(false)) {
        core::Msg_Informacao("Opção disponível apenas ao 'Gerente'", 500, 220);
        return;
    }
    Tela(financeiro::FrmCorrigeContas, p, TModalComo::Proprio);
}

void Menu_TefAdministrativo(TfrmPrincipal& p)
{
    if (!Acesso_ModuloMsg("TEF"))
        return;
    if (vCfg_TIPO_TEF == 2)
        core::Msg_InformacaoForm(&p, "Esse computador não esta configurado para o TEF\rExecute o Mervan Config", 500,
                                 220);
    else if (vCfg_TIPO_TEF == 0 || vCfg_TIPO_TEF == 1)
        pagamentos::Tef_MenuAdministrativo(&p);
}

void Menu_EtiquetasDeCodigoDeBarras(TfrmPrincipal& p)
{
    if (cadastros::Etiqueta_UsaTelaNova())
        Tela(etiquetas::FrmEtiquetaDeCodigoDeBarras_Novo, p, TModalComo::Proprio);
    else
        Tela(etiquetas::frmEtiquetaDeCodigoDeBarras, p, TModalComo::Proprio);
}

void Menu_ProdutoEnviadoParaAnalise(TfrmPrincipal& p)
{
    const std::string modulo = "ProdEnviadoParaAnalise_Retorno";
    if (!Acesso_Modulo(modulo) &&
        !TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            &p, modulo, "É necessário autorização de nível\r\n\"Retorno\" do \"Produto Enviado para análise\"!",
            true))
        return;
    estoque::TFrmProdEnvioaAnalise_Retorno::Abrir(&p, false);
}

void Menu_AtualizarPrograma(TfrmPrincipal& p)
{
    if (core::AtualizarPrograma(&p, vModoPrograma, false, true, 3))
        p.AtualizarPrograma1->Enabled(false);
}

void Menu_AcoesLigar(TfrmPrincipal& p)
{
    using Acao = std::function<void()>;
    auto ligar = [&p](std::initializer_list<TComponent*> itens, Acao acao) {
        for (TComponent* c : itens) {
            TNotifyEvent evento = [&p, c, acao](TObject*) {
                if (p.MenuPermitido(c))
                    acao();
            };
            if (auto* item = dynamic_cast<TMenuItem*>(c))
                item->OnClick = evento;
            else if (auto* controle = dynamic_cast<TControl*>(c))
                controle->OnClick = evento;
        }
    };
    TfrmPrincipal* f = &p;
    p.MenuFrenteDeCaixa->OnClick = [f](TObject* s) { f->Frentedecaixa1Click(s); };
    p.BtnMenuFrenteDeCaixa->OnClick = [f](TObject* s) { f->Frentedecaixa1Click(s); };
    ligar({p.BtnMenuFrenteDeCaixa_Consig}, [f] { Menu_VendaAbrir(*f, TVendaAbertura::Consignado); });
    ligar({p.BtnMenuFrenteDeCaixaConvenio}, [f] { Menu_VendaAbrir(*f, TVendaAbertura::Convenio); });
    ligar({p.Encomendasbalco2, p.TbPedidoDeVenda}, [f] { Menu_EncomendasAbrir(*f, TipoTela_Encomenda, false); });
    ligar({p.Menu_ConfernciadeVendasporplaca1}, [f] { Tela(vendas::frmVendas_Conf, *f, TModalComo::Proprio); });
    ligar({p.Menu_ConfernciadeVendas1}, [f] {
        core::Form_MostrarModalELiberar<financeiro::TfrmVendas_ConfZuv>(financeiro::frmVendas_ConfZuv, f,
                                                                        TModalComo::Proprio,
                                                                        [f](financeiro::TfrmVendas_ConfZuv& t) {
                                                                            t.vChamadoPeloForm = f;
                                                                            return true;
                                                                        });
    });
    ligar({p.ListadePresente1}, [f] { Tela(encomendas::FrmCadListaPresente, *f, TModalComo::SobreChamadorSombra); });
    ligar({p.mnuVendasCanceladas}, [f] { relatorios::SelecaoDeData_Abrir(f, relatorios::rsRelCanceladas); });
    ligar({p.Consultapedidos1}, [f] { Tela(cadastros::frmConsultaPedidos, *f, TModalComo::SobreChamadorSombra); });
    ligar({p.Consultaprodutovendido1},
          [f] { Tela(estoque::frmDevolucaoDeProdutos, *f, TModalComo::SobreChamadorSombra); });
    ligar({p.Resumododiaporoperador1}, [f] { Menu_ResumoDoDiaPorOperador(*f); });
    ligar({p.MensalNormal1}, [f] {
        core::Form_MostrarModalELiberar<relatorios::TfrmSellVendaPeriodoNormal>(
            relatorios::frmSellVendaPeriodoNormal, f, TModalComo::Proprio,
            [](relatorios::TfrmSellVendaPeriodoNormal& t) {
                t.vNomeRelatorio = false;
                return true;
            });
    });
    ligar({p.otaisporloja1}, [f] { Menu_TotaisPorLoja(*f); });
    ligar({p.itemMenuRelatorioDoCaixa}, [f] { Menu_RelatorioDeCaixa(*f); });
    ligar({p.MenuVales}, [f] { financeiro::TfrmVales::Abrir(f); });
    ligar({p.MenuDespesas}, [f] { financeiro::TFrmDespesasLoja::Abrir(f); });
    ligar({p.MenuFundodeCaixa}, [f] { Menu_FundoDeCaixa(*f); });
    ligar({p.MenuSuprimento}, [f] { Menu_SangriaFiscal(*f, 0); });
    ligar({p.MenuSangria}, [f] { Menu_SangriaFiscal(*f, 1); });
    ligar({p.Resumo_do_dia}, [f] { Menu_FechaDia(*f); });
    ligar({p.MenuFechamentoCaixaporValores}, [f] { Menu_FechamentoCaixaPorValores(*f); });
    ligar({p.MenuFidelidade}, [f] { Tela(fidelidade::frmVendasFidelidade, *f, TModalComo::SobreChamador); });
    ligar({p.CadastrodeCartoFidelidade1},
          [f] { Tela(fidelidade::frmCadastroDeClientesFidelidade, *f, TModalComo::Proprio); });
    ligar({p.Menu_RelatorioDePontuacaoDeCliente},
          [f] { Tela(fidelidade::FrmSelVendas_Pontuacao, *f, TModalComo::SobreChamador); });
    ligar({p.MenuCadastroDeCirculaoDeClientes},
          [f] { Tela(fidelidade::FrmCadCirculacaoClientes, *f, TModalComo::Proprio); });
    ligar({p.Menu_LimitesSaldosDeVendedores},
          [f] { Tela(relatorios::FrmSelVend01LimiteSaldo, *f, TModalComo::Proprio); });
    ligar({p.MapadeVendasStotais1}, [f] { Menu_MapaDeVendasSoTotais(*f); });
    ligar({p.MenuDeposito}, [f] { financeiro::CadDeposito_Abrir(f); });
    ligar({p.MarcarAulasPraticas1}, [f] { encomendas::AutoEscolaMarcarAula_Abrir(f); });
    ligar({p.MenuLocacao_Reserva, p.BtnMenuLocacao_Reserva},
          [f] { Menu_EncomendasAbrir(*f, TipoTela_LocacaoReserva, true); });
    ligar({p.MenuLocacao_Locacao, p.BtnMenuLocacao_Locacao}, [f] { Menu_LocacaoAbrir(*f, TipoTela_LocacaoLocacao); });
    ligar({p.MenuLocacao_Devolucao, p.BtnMenuLocacao_Devolucao},
          [f] { Menu_LocacaoAbrir(*f, TipoTela_LocacaoDevolucao); });
    ligar({p.ransferncia2}, [f] { estoque::TfrmTransferenciaDeProdutos::Abrir(f, ModTransf); });
    ligar({p.Controledetransferncias1}, [f] { estoque::ConfirmaTransf_Abrir(f, false); });
    ligar({p.EtiquetasdeCdigodeBarras1}, [f] { Menu_EtiquetasDeCodigoDeBarras(*f); });
    ligar({p.Imp40colunas1}, [f] { Tela(etiquetas::frmEtiquetaDeGondolas, *f, TModalComo::Proprio); });
    ligar({p.produtosmaisvendidosporfornecedor1}, [f] {
        core::Form_MostrarModalELiberar<relatorios::TFrmSelProdutosMaisVendidos>(
            relatorios::FrmSelProdutosMaisVendidos, f, TModalComo::Proprio,
            [](relatorios::TFrmSelProdutosMaisVendidos& t) {
                t.vRel_MaisVendSemNF = false;
                return true;
            });
    });
    ligar({p.MenuCargaBalanca}, [f] { etiquetas::TFrmProd01BalancaCarga::Abrir(f); });
    ligar({p.MenuFuncoesAdministrativasParaNFe}, [f] { nfeadm::MenuNfeAdm_Abrir(f, nfeadm::docNFeNFCe); });
    ligar({p.MenuFuncoesAdministrativasParaSAT}, [f] { nfeadm::MenuNfeAdm_Abrir(f, nfeadm::docSAT); });
    ligar({p.Administrativa1}, [f] { Menu_TefAdministrativo(*f); });
    ligar({p.ConverterCat521}, [f] { Tela(fiscal::FrmConverterCat52, *f, TModalComo::Proprio); });
    ligar({p.ManutenodeVendas1}, [f] { Menu_ManutencaoDeVendas(*f); });
    ligar({p.Linksdeajuda1}, [f] { TFrmAjudaLink::Abrir(f); });
    ligar({p.AtualizarPrograma1}, [f] { Menu_AtualizarPrograma(*f); });
    ligar({p.ToolButton10, p.MenuCalendario}, [f] { Tela(cadastros::frmCalendario, *f, TModalComo::Proprio); });
    ligar({p.ToolButton14}, [f] { Tela(frmSobre, *f, TModalComo::Proprio); });
    ligar({p.btnFrmProd01Avisos}, [f] { TFrmProd01Avisos::Abrir(f, AvisosInicializacao); });
    ligar({p.btnProdEnviadoParaAnalise_Retorno}, [f] { Menu_ProdutoEnviadoParaAnalise(*f); });
    ligar({p.img_btnWhatsApp}, [] { WhatsApp_PedeSuporte(""); });
    ligar({p.BtnSair}, [f] { f->Close(); });
}

} // namespace shell
