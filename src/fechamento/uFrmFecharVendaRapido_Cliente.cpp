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

TFecharVendaRapidoCampos TFrmFecharVendaRapido::Campos()
{
    TFecharVendaRapidoCamposGanchos g;
    g.Visivel = [this] { return Visible(); };
    g.Habilitada = [this] { return Enabled(); };
    g.Fechando = [this] { return ModalResult() != mrNone; };
    g.Frente = [this] { core::TrazJanelaParaFrente(this); };
    g.Avisar = [this](const TFecharVendaAviso& a) { Avisar(this, a); };
    if (vendas::frmVendas) {
        g.TotalDoCupomSoNormal = [] { return vendas::frmVendas->Cupom.Totais.TotalDoCupomSoNormal; };
        g.CupomTotais = [] { return &vendas::frmVendas->Cupom.Totais; };
        g.CartaoPedir = [this](int& pId, std::string& pCartao) {
            return Campanha_CartaoPedir(this, &vendas::frmVendas->vFrmVendas_Clie01PromoCart, TotalBruto->Value(),
                                        pId, pCartao);
        };
    }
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
    g.Autorizador = [this] {
        return FecharVenda_Autorizador(this, [this](bool pEsperando) {
            if (pEsperando)
                m_descontoAutorizando = true;
            Enabled(!pEsperando);
            if (!pEsperando)
                m_descontoAutorizando = false;
        });
    };
    g.CondicaoDialogos = [this] { return Condicao_Dialogos(this); };
    g.Cadastrar = [this](TObject* s, const std::string& m) { return Cliente_Cadastrar(s ? s : this, m); };
    g.CnpjValido = [this](const std::string& pCnpj) { return core::CnpjValido(this, pCnpj, true); };
    g.ClienteSair = [this](TObject* s) { edCodClieExit(s); };
    g.PromoEscolher = [this](const std::string& pCodClie, int& pId, Currency pBruto, Currency pBcDesc,
                             Currency& pDesconto) {
        Clie01Promo_Escolher(this, pCodClie, pId, pBruto, pBcDesc, pDesconto, false);
    };
    g.TipoDoc_Selecionar = [this](const std::string& pCodigo) { return TipoDoc_Selecionar(pCodigo); };
    g.CamposDaVenda_Habilitar = [this] { CamposDaVenda_Habilitar(); };
    return TFecharVendaRapidoCampos(*this, *this, std::move(g), m_perguntas);
}

// ---- seller

void TFrmFecharVendaRapido::CodVendedorExit(TObject* Sender) { Campos().CodVendedorExit(Sender == this); }

void TFrmFecharVendaRapido::btnPesqVendClick(TObject*)
{
    Campos().Vendedor_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, pCodigo, pNome);
    });
}

// ---- customer field

void TFrmFecharVendaRapido::edCodClieEnter(TObject*) { vEdtCodClieOld = edCodClie->Text(); }

void TFrmFecharVendaRapido::edCodClieExit(TObject* Sender)
{
    Campos().edCodClieExit(Sender, Sender == vendas::frmVendas);
}

void TFrmFecharVendaRapido::btnPesquisarClick(TObject*)
{
    Campos().Cliente_Pesquisar([this](std::string& pCodigo, std::string& pNome) {
        return cadastros::PesquisaDeClientes_Escolher(this, pCodigo, pNome);
    });
}

void TFrmFecharVendaRapido::btnTefObtemCpfClick(TObject*)
{
    if (Campos().Cliente_CpfDoPinPad())
        edCodClieExit(btnTefObtemCpf);
}

void TFrmFecharVendaRapido::Btn_CadastroClienteClick(TObject*) { Cliente_Cadastrar(Btn_CadastroCliente, ""); }

void TFrmFecharVendaRapido::btnGiverConsultaSaldoClick(TObject*) { CrmBonus_Consultar(false); }

void TFrmFecharVendaRapido::CampanhaEscolher() { Campos().CampanhaEscolher(); }

// ---- condition

void TFrmFecharVendaRapido::CodCondicaoEnter(TObject*) { Campos().CodCondicaoEnter(); }

void TFrmFecharVendaRapido::CodCondicaoExit(TObject* Sender) { Campos().CodCondicaoExit(Sender == this); }

void TFrmFecharVendaRapido::BtnCondicaoClick(TObject*) { Campos().BtnCondicaoClick(); }

bool TFrmFecharVendaRapido::Cond01Selecionar(const std::string& pArea, const std::string& pCodigo)
{
    return Campos().Cond01Selecionar(pArea, pCodigo);
}

void TFrmFecharVendaRapido::CampanhasCarregar() { Campos().CampanhasCarregar(); }

// ---- customer lookup and checks

bool TFrmFecharVendaRapido::Cliente_Localizar(TObject* Sender) { return Campos().Cliente_Localizar(Sender); }

bool TFrmFecharVendaRapido::Cliente_Carregar(const TFecharVendaCliente& pCliente)
{
    return Campos().Cliente_Carregar(pCliente);
}

bool TFrmFecharVendaRapido::Cliente_CadastroCompleto(std::string& pCamposEmBranco)
{
    return Campos().Cliente_CadastroCompleto(pCamposEmBranco);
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
    return Campos().Cliente_Cadastrar(Sender, cadastro);
}

void TFrmFecharVendaRapido::Cliente_Limpar(bool pLimparCodigo) { Campos().Cliente_Limpar(pLimparCodigo); }

void TFrmFecharVendaRapido::Cliente_Habilitar(bool pHabilitar) { Campos().Cliente_Habilitar(pHabilitar); }

void TFrmFecharVendaRapido::ClienteBotoes_Habilitar(bool pHabilitar) { Campos().ClienteBotoes_Habilitar(pHabilitar); }

bool TFrmFecharVendaRapido::Campo_Focar(TWinControl* pControle) { return Campos().Campo_Focar(pControle); }

// ---- the customer's credits

bool TFrmFecharVendaRapido::VlConcedido_Oferecer(TObject* Sender) { return Campos().VlConcedido_Oferecer(Sender); }

void TFrmFecharVendaRapido::VlConcedido_Limpar(bool pComMaximo) { Campos().VlConcedido_Limpar(pComMaximo); }

void TFrmFecharVendaRapido::VlConcedido_Ajustar() { Campos().VlConcedido_Ajustar(); }

void TFrmFecharVendaRapido::VlConcedido_OcultarPaineis() { Campos().VlConcedido_OcultarPaineis(); }

bool TFrmFecharVendaRapido::CreditoTroca_Oferecer(TObject* Sender) { return Campos().CreditoTroca_Oferecer(Sender); }

void TFrmFecharVendaRapido::CreditoTroca_Limpar(bool pComMaximo) { Campos().CreditoTroca_Limpar(pComMaximo); }

void TFrmFecharVendaRapido::CreditoTroca_Ajustar() { Campos().CreditoTroca_Ajustar(); }

void TFrmFecharVendaRapido::CreditoTroca_MostrarPaineis() { Campos().CreditoTroca_MostrarPaineis(); }

} // namespace fechamento
