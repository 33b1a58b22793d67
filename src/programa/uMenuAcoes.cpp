// uMenuAcoes.cpp
#include "programa/uMenuAcoes.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "programa/uFrmAjudaLink.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmProd01Avisos.h"
#include "programa/uFrmSobre.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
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

// What the entry does in its subsystem, as the subsystem registered it.
void Subsistema(const std::string& nome, TfrmPrincipal& p, const std::string& texto = {})
{
    Registro().Executar(nome, &p, texto);
}

bool Verificar(const std::string& nome, TfrmPrincipal& p)
{
    return Registro().Verificar(nome, &p);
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
    if (!Verificar("Ecf_Verificar", p))
        return false;
    if (Encomendas_PendentesBloqueiam(true, Consulta(), vCfg_LOJA))
        return false;
    if (Vendas_CaixaObrigatorio() && !Caixa_VerificaAberto(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje)) {
        if (tipo != TVendaAbertura::FrenteDeCaixa)
            throw EAbort();
        return false;
    }
    Verificar("Ecf_ReducaoZJaEmitida", p);  // a notice only
    return Verificar("TrnCentre_AnularPendencia", p);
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
    Subsistema("Vendas", p);
}

void Menu_EncomendasAbrir(TfrmPrincipal& p, const std::string& pTipoTela, bool pReabilitarDepois)
{
    Reabilitar reabilitar({p.Pnl_Menu});
    Subsistema("EncomendasJux", p, pTipoTela);
    // A click still queued for the tool bar must not reopen the screen at once.
    if (pReabilitarDepois)
        Sleep(500);
}

void Menu_LocacaoAbrir(TfrmPrincipal& p, const std::string& pTipoTela)
{
    Reabilitar reabilitar({p.Pnl_Menu});
    Subsistema("VendasGeral", p, pTipoTela);
    Sleep(500);
}

bool Menu_CaixaPortao(TfrmPrincipal& p)
{
    if (p.cbPafEcfHomologado->Checked() && !Verificar("Ecf_Verificar", p))
        return false;
    if (Caixa_VerificaFechado(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje))
        return false;
    return !Verificar("Ecf_ReducaoZJaEmitida", p);
}

void Menu_FundoDeCaixa(TfrmPrincipal& p)
{
    if (Menu_CaixaPortao(p))
        Subsistema("MenuFundodeCaixa", p);
}

void Menu_SangriaFiscal(TfrmPrincipal& p, int pTipo)
{
    if (Menu_CaixaPortao(p))
        Subsistema(pTipo == 0 ? "MenuSuprimento" : "MenuSangria", p);
}

void Menu_FechaDia(TfrmPrincipal& p)
{
    if (!Empresa_Perfil("KZQ") && !FundoDeCaixa_Verificar(&p, true, Consulta(), Operador(), vCfg_LOJA, vDataHoje))
        return;
    Subsistema("Resumo_do_dia", p, SemAtalho(p.Resumo_do_dia->Caption()));
}

void Menu_FechamentoCaixaPorValores(TfrmPrincipal& p)
{
    Subsistema("MenuFechamentoCaixaporValores", p);
}

void Menu_RelatorioDeCaixa(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioCaixaTipo, "RelatCaixa");
    Subsistema("itemMenuRelatorioDoCaixa", p);
}

void Menu_ResumoDoDiaPorOperador(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioCaixaTipo, "ResumoDiarioOperador");
    // The screen lives below this unit: it takes the kind as the action's text.
    Subsistema("Resumododiaporoperador1", p, vRelatorioCaixaTipo);
}

void Menu_MapaDeVendasSoTotais(TfrmPrincipal& p)
{
    Seletor seletor(vRelatorioTipo, "STtotais");
    Subsistema("MapadeVendasStotais1", p);
}

void Menu_TotaisPorLoja(TfrmPrincipal& p)
{
    if (Acesso_Gerente(true))
        Subsistema("otaisporloja1", p);
}

void Menu_ManutencaoDeVendas(TfrmPrincipal& p)
{
    if (!Acesso_Gerente(false)) {
        core::Msg_Informacao("Opção disponível apenas ao 'Gerente'", core::cCaixaPadrao);
        return;
    }
    Subsistema("ManutenodeVendas1", p);
}

void Menu_TefAdministrativo(TfrmPrincipal& p)
{
    if (!Acesso_ModuloMsg("TEF"))
        return;
    if (vCfg_TIPO_TEF == 2)
        core::Msg_InformacaoForm(&p, "Esse computador não esta configurado para o TEF\rExecute o Mervan Config",
                                 core::cCaixaPadrao);
    else if (vCfg_TIPO_TEF == 0 || vCfg_TIPO_TEF == 1)
        Subsistema("Administrativa1", p);
}

void Menu_TefConsulta(TfrmPrincipal& p, const std::string& entrada)
{
    if (Acesso_ModuloMsg("TEF"))
        Subsistema(entrada, p);
}

void Menu_EtiquetasDeCodigoDeBarras(TfrmPrincipal& p)
{
    Subsistema("EtiquetasdeCdigodeBarras1", p);
}

void Menu_ProdutoEnviadoParaAnalise(TfrmPrincipal& p)
{
    const std::string modulo = "ProdEnviadoParaAnalise_Retorno";
    if (!Acesso_Modulo(modulo) &&
        !TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
            &p, modulo, "É necessário autorização de nível\r\n\"Retorno\" do \"Produto Enviado para análise\"!",
            true))
        return;
    Subsistema("ProdEnviadoParaAnalise_Retorno", p);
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
    // The entries whose whole work is their subsystem's action, registered under the entry's name.
    auto registrada = [&ligar, f](TComponent* c) {
        const std::string nome = c->Name();
        ligar({c}, [f, nome] { Subsistema(nome, *f); });
    };
    ligar({p.MenuVendaManual, p.BtnMenuVendaManual}, [f] { Subsistema("MenuVendaManual", *f); });
    ligar({p.Encomendasbalco2, p.TbPedidoDeVenda}, [f] { Menu_EncomendasAbrir(*f, TipoTela_Encomenda, false); });
    for (TComponent* c : std::initializer_list<TComponent*>{
             p.Menu_ConfernciadeVendasporplaca1, p.Menu_ConfernciadeVendas1, p.ListadePresente1, p.mnuVendasCanceladas,
             p.Consultapedidos1, p.Consultaprodutovendido1, p.ConsultaVendas1})
        registrada(c);
    ligar({p.Resumododiaporoperador1}, [f] { Menu_ResumoDoDiaPorOperador(*f); });
    registrada(p.MensalNormal1);
    ligar({p.otaisporloja1}, [f] { Menu_TotaisPorLoja(*f); });
    ligar({p.itemMenuRelatorioDoCaixa}, [f] { Menu_RelatorioDeCaixa(*f); });
    registrada(p.MenuVales);
    registrada(p.MenuDespesas);
    ligar({p.MenuFundodeCaixa}, [f] { Menu_FundoDeCaixa(*f); });
    ligar({p.MenuSuprimento}, [f] { Menu_SangriaFiscal(*f, 0); });
    ligar({p.MenuSangria}, [f] { Menu_SangriaFiscal(*f, 1); });
    ligar({p.Resumo_do_dia}, [f] { Menu_FechaDia(*f); });
    ligar({p.MenuFechamentoCaixaporValores}, [f] { Menu_FechamentoCaixaPorValores(*f); });
    for (TComponent* c : std::initializer_list<TComponent*>{
             p.MenuFidelidade, p.CadastrodeCartoFidelidade1, p.Menu_RelatorioDePontuacaoDeCliente,
             p.MenuCadastroDeCirculaoDeClientes, p.Menu_LimitesSaldosDeVendedores})
        registrada(c);
    ligar({p.MenuFidelidadePremiacao}, [f] { Subsistema("MenuFidelidade", *f); });
    ligar({p.MapadeVendasStotais1}, [f] { Menu_MapaDeVendasSoTotais(*f); });
    registrada(p.MenuDeposito);
    registrada(p.MarcarAulasPraticas1);
    ligar({p.MenuLocacao_Reserva, p.BtnMenuLocacao_Reserva},
          [f] { Menu_EncomendasAbrir(*f, TipoTela_LocacaoReserva, true); });
    ligar({p.MenuLocacao_Locacao, p.BtnMenuLocacao_Locacao}, [f] { Menu_LocacaoAbrir(*f, TipoTela_LocacaoLocacao); });
    ligar({p.MenuLocacao_Devolucao, p.BtnMenuLocacao_Devolucao},
          [f] { Menu_LocacaoAbrir(*f, TipoTela_LocacaoDevolucao); });
    registrada(p.ransferncia2);
    registrada(p.Controledetransferncias1);
    ligar({p.EtiquetasdeCdigodeBarras1}, [f] { Menu_EtiquetasDeCodigoDeBarras(*f); });
    for (TComponent* c : std::initializer_list<TComponent*>{
             p.Imp40colunas1, p.produtosmaisvendidosporfornecedor1, p.MenuCargaBalanca,
             p.MenuFuncoesAdministrativasParaNFe, p.MenuFuncoesAdministrativasParaSAT})
        registrada(c);
    ligar({p.Administrativa1}, [f] { Menu_TefAdministrativo(*f); });
    ligar({p.ConsultaCheque1}, [f] { Menu_TefConsulta(*f, "ConsultaCheque1"); });
    ligar({p.Fininvest1}, [f] { Menu_TefConsulta(*f, "Fininvest1"); });
    registrada(p.ConverterCat521);
    registrada(p.Sintegra2);
    ligar({p.ManutenodeVendas1}, [f] { Menu_ManutencaoDeVendas(*f); });
    ligar({p.Linksdeajuda1}, [f] { TFrmAjudaLink::Abrir(f); });
    ligar({p.AtualizarPrograma1}, [f] { Menu_AtualizarPrograma(*f); });
    ligar({p.ToolButton10, p.MenuCalendario}, [f] { Subsistema("MenuCalendario", *f); });
    ligar({p.ToolButton14}, [f] { Tela(frmSobre, *f, TModalComo::Proprio); });
    ligar({p.btnFrmProd01Avisos}, [f] { TFrmProd01Avisos::Abrir(f, AvisosInicializacao); });
    ligar({p.btnProdEnviadoParaAnalise_Retorno}, [f] { Menu_ProdutoEnviadoParaAnalise(*f); });
    ligar({p.img_btnWhatsApp}, [] { WhatsApp_PedeSuporte(""); });
    ligar({p.BtnSair}, [f] { f->Close(); });
}

} // namespace shell
