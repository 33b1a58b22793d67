// uFrmFecharVendaRapido_Cliente.cpp - the quick closing's seller, customer and condition fields, the customer's
// registration and checks, and the customer's credits: the handlers read the boxes, call the rules of
// uFecharVendaRapidoCliente, uFecharVendaCliente and uFecharVendaRapidoCredito, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "cadastros/uDialogosDaVenda.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFrmVendasClie01Promo.h"
#include "vendas/uFrmVendas.h"
#include "fechamento/uFecharVendaCondicao.h"
#include <optional>
#include <utility>

namespace fechamento {

namespace {

void Avisar(TForm* pForm, const TFecharVendaAviso& a)
{
    if (!a)
        return;
    if (a.Erro)
        core::Msg_ErroForm(pForm, a.Texto, a.Caixa);
    else
        core::Msg_InformacaoForm(pForm, a.Texto, a.Caixa);
}

} // namespace

TFecharVendaRapidoCamposGanchos FecharVendaRapido_CamposGanchos(TFrmFecharVendaRapido& f)
{
    TFecharVendaRapidoCamposGanchos g;
    g.Visivel = [&f] { return f.Visible(); };
    g.Habilitada = [&f] { return f.Enabled(); };
    g.Fechando = [&f] { return f.ModalResult() != mrNone; };
    g.Frente = [&f] { core::TrazJanelaParaFrente(&f); };
    g.Avisar = [&f](const TFecharVendaAviso& a) { Avisar(&f, a); };
    g.TotalDoCupomSoNormal = []() -> std::optional<Currency> {
        if (!vendas::frmVendas)
            return std::nullopt;
        return vendas::frmVendas->Cupom.Totais.TotalDoCupomSoNormal;
    };
    g.CupomTotais = []() -> const vendas::TCupomTotais* {
        return vendas::frmVendas ? &vendas::frmVendas->Cupom.Totais : nullptr;
    };
    g.CartaoPedir = [&f](int& pId, std::string& pCartao) -> std::optional<bool> {
        if (!vendas::frmVendas)
            return std::nullopt;
        return Campanha_CartaoPedir(&f, &vendas::frmVendas->vFrmVendas_Clie01PromoCart, f.TotalBruto->Value(), pId,
                                    pCartao);
    };
    g.DescontoProdutosTeto = []() -> std::optional<Currency> {
        Currency* teto = encomendas::frmEncomendasJux ? &encomendas::frmEncomendasJux->TotalDoDescProdMax
                         : vendas::frmVendas          ? &vendas::frmVendas->Cupom.Totais.TotalDoDescProdMax
                                                      : nullptr;
        if (!teto)
            return std::nullopt;
        *teto = core::ArredondaCurr(*teto, 2);
        return *teto;
    };
    g.Encomendas = [] { return encomendas::frmEncomendasJux != nullptr; };
    g.Autorizador = [&f] {
        return FecharVenda_Autorizador(&f, [&f](bool pEsperando) {
            if (pEsperando)
                f.m_descontoAutorizando = true;
            f.Enabled(!pEsperando);
            if (!pEsperando)
                f.m_descontoAutorizando = false;
        });
    };
    g.CondicaoDialogos = [&f] { return Condicao_Dialogos(&f); };
    g.Cadastrar = [&f](TObject* s, const std::string& m) { return f.Cliente_Cadastrar(s ? s : &f, m); };
    g.CnpjValido = [&f](const std::string& pCnpj) { return core::CnpjValido(&f, pCnpj, true); };
    g.ClienteSair = [&f](TObject* s) { f.edCodClieExit(s); };
    g.PromoEscolher = [&f](const std::string& pCodClie, int& pId, Currency pBruto, Currency pBcDesc,
                           Currency& pDesconto) {
        Clie01Promo_Escolher(&f, pCodClie, pId, pBruto, pBcDesc, pDesconto, false);
    };
    g.TipoDoc_Selecionar = [&f](const std::string& pCodigo) { return FecharVendaRapido_TipoDocSelecionar(f, f, pCodigo); };
    g.CamposDaVenda_Habilitar = [&f] { f.CamposDaVenda_Habilitar(); };
    return g;
}

// ---- seller

void TFrmFecharVendaRapido::CodVendedorExit(TObject* Sender) { m_campos.CodVendedorExit(Sender == this); }

void TFrmFecharVendaRapido::btnPesqVendClick(TObject*)
{
    m_campos.Vendedor_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, pCodigo, pNome);
    });
}

// ---- customer field

void TFrmFecharVendaRapido::edCodClieEnter(TObject*) { vEdtCodClieOld = edCodClie->Text(); }

void TFrmFecharVendaRapido::edCodClieExit(TObject* Sender)
{
    m_campos.edCodClieExit(Sender, Sender == vendas::frmVendas);
}

void TFrmFecharVendaRapido::btnPesquisarClick(TObject*)
{
    m_campos.Cliente_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeClientes_Escolher(this, pCodigo, pNome);
    });
}

void TFrmFecharVendaRapido::btnTefObtemCpfClick(TObject*)
{
    if (m_campos.Cliente_CpfDoPinPad())
        edCodClieExit(btnTefObtemCpf);
}

void TFrmFecharVendaRapido::Btn_CadastroClienteClick(TObject*) { Cliente_Cadastrar(Btn_CadastroCliente, ""); }

void TFrmFecharVendaRapido::btnGiverConsultaSaldoClick(TObject*) { CrmBonus_Consultar(false); }

void TFrmFecharVendaRapido::CampanhaEscolher() { m_campos.CampanhaEscolher(); }

// ---- condition

void TFrmFecharVendaRapido::CodCondicaoEnter(TObject*) { m_campos.CodCondicaoEnter(); }

void TFrmFecharVendaRapido::CodCondicaoExit(TObject* Sender) { m_campos.CodCondicaoExit(Sender == this); }

void TFrmFecharVendaRapido::BtnCondicaoClick(TObject*) { m_campos.BtnCondicaoClick(); }

bool TFrmFecharVendaRapido::Cond01Selecionar(const std::string& pArea, const std::string& pCodigo)
{
    return m_campos.Cond01Selecionar(pArea, pCodigo);
}

void TFrmFecharVendaRapido::CampanhasCarregar() { m_campos.CampanhasCarregar(); }

// ---- customer lookup and checks

bool TFrmFecharVendaRapido::Cliente_Localizar(TObject* Sender) { return m_campos.Cliente_Localizar(Sender); }

bool TFrmFecharVendaRapido::Cliente_Carregar(const TFecharVendaCliente& pCliente)
{
    return m_campos.Cliente_Carregar(pCliente);
}

bool TFrmFecharVendaRapido::Cliente_CadastroCompleto(std::string& pCamposEmBranco)
{
    return m_campos.Cliente_CadastroCompleto(pCamposEmBranco);
}

bool TFrmFecharVendaRapido::Crediario_PodeVender(TForm* pForm, int TP_DOC)
{
    TFecharVendaAviso a;
    if (RapidoCrediario_PodeVender(vCrediarioPodeVender, vCrediariolistCampoBranco, TP_DOC, a))
        return true;
    Avisar(pForm ? pForm : this, a);
    return false;
}

bool TFrmFecharVendaRapido::Cliente_Cadastrar(TObject* Sender, const std::string& pMensagem)
{
    const auto cadastro = [this, &pMensagem](const std::string& pCampo, const std::string& pArgumento,
                                             std::string& pCodigo, std::string& pNome, bool& pNovo) {
        return cadastros::CadCliente_ResumidoConsultar(this, pMensagem, pCampo, pArgumento, pCodigo, pNome, pNovo);
    };
    return m_campos.Cliente_Cadastrar(Sender, cadastro);
}

void TFrmFecharVendaRapido::Cliente_Limpar(bool pLimparCodigo) { m_campos.Cliente_Limpar(pLimparCodigo); }

void TFrmFecharVendaRapido::Cliente_Habilitar(bool pHabilitar) { m_campos.Cliente_Habilitar(pHabilitar); }

void TFrmFecharVendaRapido::ClienteBotoes_Habilitar(bool pHabilitar) { m_campos.ClienteBotoes_Habilitar(pHabilitar); }

bool TFrmFecharVendaRapido::Campo_Focar(TWinControl* pControle) { return m_campos.Campo_Focar(pControle); }

// ---- the customer's credits

bool TFrmFecharVendaRapido::VlConcedido_Oferecer(TObject* Sender) { return m_campos.VlConcedido_Oferecer(Sender); }

void TFrmFecharVendaRapido::VlConcedido_Limpar(bool pComMaximo) { m_campos.VlConcedido_Limpar(pComMaximo); }

void TFrmFecharVendaRapido::VlConcedido_Ajustar() { m_campos.VlConcedido_Ajustar(); }

void TFrmFecharVendaRapido::VlConcedido_OcultarPaineis() { m_campos.VlConcedido_OcultarPaineis(); }

bool TFrmFecharVendaRapido::CreditoTroca_Oferecer(TObject* Sender) { return m_campos.CreditoTroca_Oferecer(Sender); }

void TFrmFecharVendaRapido::CreditoTroca_Limpar(bool pComMaximo) { m_campos.CreditoTroca_Limpar(pComMaximo); }

void TFrmFecharVendaRapido::CreditoTroca_Ajustar() { m_campos.CreditoTroca_Ajustar(); }

void TFrmFecharVendaRapido::CreditoTroca_MostrarPaineis() { m_campos.CreditoTroca_MostrarPaineis(); }

} // namespace fechamento
