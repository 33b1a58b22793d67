// uFrmEncomendasJux.cpp
#include "encomendas/uFrmEncomendasJux.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uSessao.h"
#include <memory>

namespace encomendas {

TfrmEncomendasJux* frmEncomendasJux = nullptr;
Currency vPedidosDesconto, vPedidosFrete;

namespace {

const char* const kSqlQPlaca =
    "select p.Pedido, p.data, p.Dta_Proc, p.Dta_Producao, p.Dta_Fatu,\r\n"
    "       p.entr_endereco, p.entr_contato, p.entr_fone, p.Entr_QtDiaria, p.entr_km, p.entr_taxa_entrega,\r\n"
    "       p.vl_fatu, p.NF, p.NumNota, p.CODFORN, p.VENDEDOR, v.NOMEVEND, c.NOME, p.CODACES,\r\n"
    "       (coalesce(p.Desconto, 0) + coalesce(p.Frete, 0)) as Desconto,\r\n"
    "       coalesce(p.Frete, 0) as Frete,\r\n"
    "       p.condicao, p.tpg, t.DESCRICAO, p.obsp1, p.CliePromoId\r\n"
    "from PEDI01 p\r\n"
    "left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
    "left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
    "left join TIPO_DOC t on (t.codigo = p.tpg)\r\n"
    "where  (p.tipo = 'B')\r\n"
    "  and (p.PEDIDO = :pedido)";

} // namespace

bool EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido)
{
    core::Form_CriarSeNil(frmEncomendasJux, 3);
    if (!frmEncomendasJux)
        return false;
    frmEncomendasJux->pForm_TipoTela = shell::TipoTela_Encomenda;
    frmEncomendasJux->pAbrirPedido = pPedido;
    core::MostraModal(pDono, frmEncomendasJux, true);
    return frmEncomendasJux && frmEncomendasJux->pAbrirDescModif;
}

TEncomendasJuxGanchos& EncomendasJuxGanchos()
{
    static TEncomendasJuxGanchos ganchos;
    return ganchos;
}

TfrmEncomendasJux::TfrmEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEncomendasJux");
    Caption("Encomendas");
    Position(poScreenCenter);
    btnDescProd = new TSpeedButton(this);
    btnDescProd->Parent(this);
    btnDescProd->Name("btnDescProd");
    btnDescProd->Caption("Desconto");
    btnDescProd->SetBounds(8, 8, 72, 42);
    btnDescProd->Flat(true);
    btnDescProd->OnClick = [this](TObject* s) { btnDescProdClick(s); };
    ListaCriar();
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TfrmEncomendasJux::~TfrmEncomendasJux()
{
    try {
        TelaLimpar();
    } catch (const std::exception&) {
        // A mark that cannot be released now is taken over by the next terminal that opens the order.
    }
    if (frmEncomendasJux == this)
        frmEncomendasJux = nullptr;
}

void TfrmEncomendasJux::Inicializar()
{
    vCodUsrDesc.clear();
    vEncomenda_DescModif = false;
    // A request accepted for the last order does not carry over to the next one.
    vFrmWebPedirAutorizacao = false;
    bCodProd = false;
    TotalDoDescProdMax = Currency();
}

void TfrmEncomendasJux::FormShow(TObject*)
{
    if (pForm_TipoTela == shell::TipoTela_Encomenda)
        vTela_Nome = "Pré-venda";
    else if (pForm_TipoTela == shell::TipoTela_LocacaoReserva)
        vTela_Nome = "Locação";
    else {
        core::Msg_ErroForm(this, "Tipo de tela não foi informado!", core::cCaixaPadrao);
        Close();
        return;
    }
    Caption(vTela_Nome + " - " + shell::vCfg_LOJA + " - " + core::Data_Texto(shell::vDataHoje));
    TelaLimpar();
    vPedidosDesconto = vPedidosFrete = Currency();
    if (!pAbrirPedido.empty())
        EncomendaAbrir(pAbrirPedido);
}

void TfrmEncomendasJux::FormClose(TObject*, TCloseAction&)
{
    TelaLimpar();
    pForm_TipoTela.clear();
    pAbrirPedido.clear();
    if (EncomendasJuxGanchos().FecharVendaLiberar)
        EncomendasJuxGanchos().FecharVendaLiberar();
}

void TfrmEncomendasJux::TelaLimpar()
{
    if (m_marcado && !vAbertoPedido.empty())
        Pedi01_Marcar(vAbertoPedido, false);
    m_marcado = false;
    FPedido.clear();
    vAbertoPedido.clear();
    vAbertoCodForn.clear();
    vAbertoClie01Nome.clear();
    vAbertoObsp1.clear();
    vAbertoVendedor.clear();
    vAbertoCondicao.clear();
    vAbertoTpg.clear();
    vAbertoEntrEndereco.clear();
    vAbertoEntrContato.clear();
    vAbertoEntrFone.clear();
    vAbertoDta_Proc = vAbertoDta_Producao = 0;
    vAbertoDesconto = vAbertoFrete = vAbertoEntrQtDiaria = vAbertoEntrKm = vAbertoEntrTaxaEntrega = Currency();
    vAbertoCliePromoId = -1;
    Inicializar();
}

bool TfrmEncomendasJux::Pedi01_Marcar(const std::string& pPedido, bool pAbrir)
{
    if (!shell::DMMaster || !shell::DmPedido)
        return false;
    // A mark that had to go with this transaction (the row held elsewhere) is in it.
    core::TTransacaoEscopo t(shell::DMMaster->IBServer);
    if (!t.Iniciada())
        return false;
    return shell::DmPedido->Pedi01VendaAbrir(t.Query(), t.Transacao(), pPedido, pAbrir) && t.Confirmar();
}

void TfrmEncomendasJux::EncomendaAbrir(const std::string& pPedido)
{
    // The open-order search of an empty number comes with the screen's own order search.
    if (pPedido.empty() || !shell::DMMaster || !shell::DmPedido)
        return;
    const std::string pedido = pPedido;
    TelaLimpar();
    FPedido = pedido;
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(shell::DMMaster->IBServer, q);
    if (shell::DmPedido->VerificaPedi01VendaAberta(*q, FPedido) && !Pedi01_Marcar(FPedido, false)) {
        core::Msg_InformacaoForm(this, "Não foi possível liberar o pedido,\r\nele consta aberto em outro terminal!",
                                 core::cCaixaPadrao);
        return;
    }
    if (!core::Sql_Abrir(*q, kSqlQPlaca, {{"pedido", FPedido}}, true) || q->Eof())
        return;
    auto texto = [&](const char* c) { return q->FieldByName(c).AsString(); };
    auto valor = [&](const char* c) { return q->FieldByName(c).AsCurrency(); };
    auto data = [&](const char* c) {
        const TField& f = q->FieldByName(c);
        return f.IsNull() ? shell::vDataHoje + 1 : f.AsDateTime();
    };
    vAbertoPedido = texto("Pedido");
    vAbertoCodForn = texto("CODFORN");
    vAbertoClie01Nome = texto("NOME");
    vAbertoObsp1 = texto("obsp1");
    vAbertoVendedor = texto("VENDEDOR");
    vAbertoCondicao = texto("condicao");
    vAbertoTpg = texto("tpg");
    vAbertoDesconto = valor("Desconto");
    vAbertoFrete = valor("Frete");
    vAbertoDta_Proc = data("Dta_Proc");
    vAbertoDta_Producao = data("Dta_Producao");
    vAbertoEntrQtDiaria = valor("Entr_QtDiaria");
    vAbertoEntrKm = valor("entr_km");
    vAbertoEntrTaxaEntrega = valor("entr_taxa_entrega");
    vAbertoEntrEndereco = texto("entr_endereco");
    vAbertoEntrContato = texto("entr_contato");
    vAbertoEntrFone = texto("entr_fone");
    const TField& campanha = q->FieldByName("CliePromoId");
    vAbertoCliePromoId = campanha.IsNull() ? -1 : campanha.AsInteger();
    const std::string acesso = texto("CODACES");
    if (acesso != "A" && acesso != "L") {
        core::Msg_InformacaoForm(this, "Pedido não encontrado!", core::cCaixaPadrao);
        vAbertoPedido.clear();
        return;
    }
    if (!Pedi01_Marcar(vAbertoPedido, true))
        return;
    m_marcado = true;
    vPedidosDesconto += vAbertoDesconto;
    vPedidosFrete += vAbertoFrete;
}

void TfrmEncomendasJux::btnDescProdClick(TObject*)
{
    if (EncomendasJuxGanchos().DescontoItens)
        EncomendasJuxGanchos().DescontoItens(*this);
}

} // namespace encomendas
