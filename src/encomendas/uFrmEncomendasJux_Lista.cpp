// uFrmEncomendasJux_Lista.cpp - the orders screen's item list and totals: the form's side of uEncomendasJuxLista.
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "encomendas/uEncomendasJuxItem.h"
#include "encomendas/uEncomendasJuxLista.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/uFrmVendasAmbiente.h"
#include <algorithm>
#include <utility>

namespace encomendas {

namespace {

// Keeps the list, labels, quantity and photo in step with the order held in Cupom. ListaCriar has
// to run first, since it builds the controls and hooks Cupom so that a change reaches
// CupomMostrar. Rows arrive through CupomFiscal_AddListView, both from a saved order read by
// CarregarListView and from a new entry. Quantidade, vAmbienteSelecionado and the product fields
// are shared with the item entry, while m_estoques remembers stock and authorizing user by
// product.
void Rotulo(TLabel* pRotulo, const std::string& pTexto)
{
    if (pRotulo && pRotulo->Caption() != pTexto)
        pRotulo->Caption(pTexto);
}

// The widths of this screen where they differ from the sales screen's list.
int LarguraDaColuna(int pColuna)
{
    // A width of 1 all but hides a column while keeping its place, so the column numbers still
    // match the texts written for a row.
    switch (pColuna) {
    case vendas::ccCodigo: return 90;
    case vendas::ccPromocao:
    case vendas::ccCusto: return 1;
    case vendas::ccPro: return 30;
    case vendas::ccControlarLote:
    case vendas::ccIdLote: return 50;
    default: return vendas::CupomColuna(pColuna).Largura;
    }
}

// The unit's short text from the product-unit list; "UN" when the list lacks it.
std::string UnidadeTexto(const std::string& pUn)
{
    // The search moves the shared unit table to the matching row, and the field is then read from
    // that row. A missing or closed table gives the default.
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    if (dm && dm->CdsProd01_UN.Active() && dm->LocalizaCdsPROD01_UnPorUN(pUn))
        return dm->CdsProd01_UNDESCR_ABREV().AsString();
    return "UN";
}

} // namespace

// Builds the controls and connects the events. The order matters at the end: the quantity can only
// set the state of controls that already exist.
void TfrmEncomendasJux::ListaCriar()
{
    EncomendaLista_CriarTabelas(cdsAmbiente, cdsProd01Foto, cdsPagto);
    cdsMovi01.BeforePost = [this](TDataSet& d) { cdsMovi01BeforePost(d); };
    cdsProd01_Promo.AfterPost = [this](TDataSet& d) { cdsProd01_PromoAfterPost(d); };
    cdsProd01_Promo.AfterScroll = [this](TDataSet& d) { cdsProd01_PromoAfterScroll(d); };
    // The tables tell no deletion of their own: a change of the rows stands for it.
    cdsProd01_Promo.Observar([this](TEventoDataSet e) {
        if (e == TEventoDataSet::Linhas)
            cdsProd01_PromoAfterDelete(cdsProd01_Promo);
    });

    CupomFiscal = core::Controle_Nomeado<TListView>(this, "CupomFiscal", 8, 96, 1092, 318);
    CupomFiscal->Font().Name("Arial");
    // 13 pixels high.
    CupomFiscal->Font().Size(10);
    // Columns are added in the order of their numbers, because the row texts are placed by
    // position.
    for (int c = 0; c < vendas::ccQuantidadeDeColunas; ++c) {
        TListColumn* col = CupomFiscal->Columns().Add();
        col->Caption(c == vendas::ccRefe ? "Referência" : vendas::CupomColuna(c).Titulo);
        col->Width(LarguraDaColuna(c));
    }
    CupomFiscal->OnCustomDrawItem = [this](TObject* s, int i, TColor& f, TColor& t) {
        CupomFiscalCustomDrawItem(s, i, f, t);
    };
    // From here on a change of Cupom updates the list by itself, so the methods that alter rows
    // need not touch CupomFiscal.
    Cupom.AoMudar = [this] { CupomMostrar(); };

    // AutoSize goes off before the empty caption is set; otherwise the label would shrink to its
    // text and lose the width given here.
    const auto rotulo = [this](const char* nome, int topo, int altura) {
        TLabel* l = core::Controle_Nomeado<TLabel>(this, nome, 8, topo, 1092, altura);
        l->AutoSize(false);
        l->Caption("");
        return l;
    };
    LblTitleEncomenda = rotulo("LblTitleEncomenda", 74, 20);
    lbTotalDoCupom = rotulo("lbTotalDoCupom", 418, 24);
    lbTotalPromocaoDesconto = rotulo("lbTotalPromocaoDesconto", 444, 24);
    for (TLabel* l : {lbTotalDoCupom, lbTotalPromocaoDesconto}) {
        l->Font().Style(fsBold);
        l->Font().Size(12);  // 16 pixels high
        l->Alignment(taRightJustify);
    }
    Edt_DescProdMax = rotulo("Edt_DescProdMax", 470, 20);
    Edt_DescProdMax->Visible(shell::vLojaMod_PARAM_DESC_PROD_MAX);
    Edt_DescBc_Usuario = rotulo("Edt_DescBc_Usuario", 470, 20);
    Edt_DescBc_Usuario->Visible(false);
    lblQt = core::Controle_Nomeado<TLabel>(this, "lblQt", 900, 8, 70, 20);
    ImgProd01_Foto = core::Controle_Nomeado<TImage>(this, "ImgProd01_Foto", 1110, 96, 160, 160);
    ImgProd01_Foto->Proportional(true);
    ImgProd01_Foto->Center(true);
    btnQtUpdateMais = core::Controle_Nomeado<TSpeedButton>(this, "btnQtUpdateMais", 975, 0, 30, 17);
    btnQtUpdateMais->Caption("+");
    btnQtUpdateMais->Flat(true);
    btnQtUpdateMais->OnClick = [this](TObject* s) { btnQtUpdateMaisClick(s); };
    // The form owns the shape and frees it. It is created before the minus button at the same
    // place, so the flat button is drawn over the circle.
    shpQtUpdateMenos = new TShape(this);
    shpQtUpdateMenos->Parent(this);
    shpQtUpdateMenos->Name("shpQtUpdateMenos");
    shpQtUpdateMenos->SetBounds(975, 17, 30, 17);
    shpQtUpdateMenos->Shape(stCircle);
    btnQtUpdateMenos = core::Controle_Nomeado<TSpeedButton>(this, "btnQtUpdateMenos", 975, 17, 30, 17);
    btnQtUpdateMenos->Caption("-");
    btnQtUpdateMenos->Flat(true);
    btnQtUpdateMenos->OnClick = [this](TObject* s) { btnQtUpdateMenosClick(s); };
    // Shows the starting quantity of 1 and sets the minus button and its circle to match.
    QuantidadeDefinir(false, Currency(1));
}

// Returns before consulting m_cupomVisto while there is no list, so changes made that early are
// still pending when it is first shown.
void TfrmEncomendasJux::CupomMostrar()
{
    if (!CupomFiscal)
        return;
    // Only what changed: an order of many items shows each row once.
    const vendas::TCupomMudanca m = m_cupomVisto.Acompanhar(Cupom);
    if (m.Nenhuma())
        return;
    // The number of rows is settled first, so that each changed index below exists when its texts
    // are written.
    CupomFiscal->LinhasManter(m.Depois);
    for (int i : m.Linhas)
        CupomFiscal->LinhaDefinir(i, vendas::CupomLinha_Textos(std::as_const(Cupom).Linha(i)));
}

void TfrmEncomendasJux::ProdutoLimpar()
{
    if (edProduto)
        edProduto->Clear();
}

// Reads a saved order into Cupom, calling the function below for each item. False means no
// database connection, an order not read or an error already shown to the user.
bool TfrmEncomendasJux::CarregarListView(const std::string& Pedido)
{
    if (!shell::DMMaster)
        return false;
    const bool restaurante = shell::vLojaMod_FrmRestaurante;
    const TEncomendaItensOnde onde{shell::vCfg_LojaNum, shell::vPar_Venda_SepararEmAmbientes || restaurante};
    const TEncomendaItemRegras regras{restaurante, pForm_TipoTela == shell::TipoTela_LocacaoReserva,
                                      shell::vCfg_PROMOCAOENTREDATAS, shell::vDataHoje};
    bool lido = false;
    try {
        lido = EncomendaLista_Carregar(
            shell::DMMaster->IBServer, Pedido, onde, regras, Cupom, [&](TEncomendaItemCupom& c) {
                vendas::TCupomEntrada& e = c.Entrada;
                // Besides the title this sets the selected place, which CupomFiscal_AddListView
                // gives to the row. The empty call at the end of the item keeps that place from
                // carrying over to the next one.
                TituloAtualizar(c.Ambiente);
                vProd01_Codigo = e.Codigo;
                vProd01_Descr = e.Descr;
                vProd01_Refe = e.Refe;
                vProd01_Un = e.Un;
                vProd01_Estoque = c.Estoque;
                Prod01_EstoqueAdd(e.Codigo, c.UsuarioEstoque, c.Estoque);
                vProd01_ControlarLote = e.ControlarLote;
                // These three fields feed the lot window, which CupomFiscal_AddListView opens when
                // a saved item needs a lot and has none. They must be set before that call.
                vProd01_RegistroMS = c.RegistroMS;
                vProd01_FarmRec = c.FarmRec;
                vProd01_FarmUso = c.FarmUso;
                ldtINIPROM = c.PromocaoIni;
                ldtFIMPROM = c.PromocaoFim;
                vProd01_Promocao = e.Promocao;
                if (c.PromocaoRegistrar)
                    cdsProd01NP_Registrar(e.Codigo.substr(0, 5), e.Promocao, c.PromocaoIni, c.PromocaoFim);
                vProd01_QtdaEmb = e.QtEmb;
                vProd01_MdMedio = c.MdMedio;
                // Rows of a saved order skip the quantity promotion in CupomFiscal_AddListView, so
                // their quantities per promotion are summed here.
                CdsProd01PromoTmp_Somar(e.PromoId, e.Qtdade);
                CupomFiscal_AddListView(e, true);
                Rotulo(lblProduto, "");
                pnlProduto->Caption("");
                TituloAtualizar("");
            });
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Msg_ErroForm(this, e.what(), core::cCaixaPadrao);
        lido = false;
    }
    // Runs after a failure as well, so the labels show the totals the form holds at that point.
    QuantidadeDefinir(true, Currency(1));
    TotalDoDescProdMax = Cupom.Totais.TotalDoDescProdMax;
    MostralbTotalDoCupom(TotalDoCupom, TotalDaQuantidade);
    return lido;
}

// Adds one entry to the order and refreshes all that depends on it. The entry is passed by
// reference because the lot window may fill in its lot and prescription data. pDoPedido is true
// for items of a saved order, whose promotions are not applied again.
void TfrmEncomendasJux::CupomFiscal_AddListView(vendas::TCupomEntrada& e, bool pDoPedido)
{
    TEncomendaItemLinhaRegras regras;
    regras.UnTexto = UnidadeTexto(e.Un);
    regras.DescricaoComRefe = EncomendaItem_DescricaoComRefe();
    regras.Reserva = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    regras.Brinde = pF6Press;
    regras.Ambiente = vAmbienteSelecionado;
    // Remembered before the search, which fills IdLote; afterwards the empty lot that tells it was
    // asked for here would be gone.
    const bool loteAPedir = e.IdLote.empty() && e.ControlarLote == "S";
    if (loteAPedir && !Qtda01LotePesquisa(e.Codigo.substr(0, 5), e.Codigo.substr(5, 3), e.UsoProlongado, e.DPrescrMed,
                                          e.NNotifMed, e.Cid, e.Prescritor, e.IdLote, e.ControlarLote))
        return;
    vendas::TCupomLinha l = EncomendaItem_Linha(e, regras);
    // Puts the lot between the product and its suffix, so that rows of different lots have
    // different codes: "12345678p" with lot 42 becomes "12345678:L=42p". min keeps the start
    // inside the text, since substr throws beyond its end.
    if (loteAPedir && !e.IdLote.empty())
        l.Codigo = e.Codigo.substr(0, 8) + ":L=" + e.IdLote + e.Codigo.substr(std::min<size_t>(8, e.Codigo.size()));
    const std::string descricao = l.Descricao;
    // The totals must include the item before the labels below are written from them.
    TotaisItemSomar(l, e.DescProdMax);
    if (!vAmbienteSelecionado.empty())
        vendas::FrmVendasAmbiente_Adicionar(cdsAmbiente, vAmbienteSelecionado);
    MostralbTotalDoCupom(TotalDoCupom, TotalDaQuantidade);
    PreeecheLabelTotalDescontoProd(Cupom.Totais.TotalDoDescProdMax);
    TotalDoDescProdMax = Cupom.Totais.TotalDoDescProdMax;
    if (pnlProduto)
        pnlProduto->Caption(EncomendaItem_Painel(descricao, e.Qtdade, e.Preco, e.Venda, e.Promocao));
    // Only positive quantities are mirrored in the item table; a return does not reach it.
    if (e.Qtdade > Currency())
        Tabelas.Movi01_Alimentar("+", EncomendaItem_Espelho(e, descricao));
    // A saved row, or one without a promotion, needs only the payment refreshed. Otherwise the
    // promotion is applied by quantity, and a false result ends the method before the photo is
    // shown.
    if (pDoPedido || vProd01_PromoId < 1)
        AtualizaFormaDePagto();
    else if (!PromocaoPorQuantidadeAplicar(pForm_TipoTela, vProd01_PromoId, e.Qtdade))
        return;
    if (shell::DMMaster)
        Prod01_FotoMostrar(shell::DMMaster->Consulta, e.Codigo.substr(0, 5));
}

// Regroups the rows and then writes the total in its own wording for a reorganized list. The
// quantity returns to 1, but text in the product field is kept.
void TfrmEncomendasJux::OrganizaQtdades()
{
    EncomendaLista_Organizar(Cupom);
    Rotulo(lbTotalDoCupom, EncomendaLista_TextoTotalOrganizado(TotalDoCupom));
    QuantidadeDefinir(false, Currency(1));
}

// Returns whether a message was shown. The list itself is not emptied here; vT5IgualT1_List_Ini
// does that.
bool TfrmEncomendasJux::vT5IgualT1_List_Msg()
{
    const TEncomendaMensagem m = EncomendaLista_MensagemRemovidos(Cupom.T5IgualT1, !Cupom.Vazio());
    if (m.Html.empty())
        return false;
    core::Msg_InformacaoForm(this, m.Html, {m.Largura, m.Altura});
    return true;
}

// Only the first label uses the arguments. The other two read the promotion discount and the
// normal total from the form, so those fields must be current before the call.
void TfrmEncomendasJux::MostralbTotalDoCupom(Currency pTotalDoCupom, Currency pTotalDaQuantidade)
{
    Rotulo(lbTotalDoCupom, EncomendaLista_TextoTotal(pTotalDaQuantidade, pTotalDoCupom));
    Rotulo(lbTotalPromocaoDesconto, vendas::Cupom_TextoEconomia(TotalDoDescPorPromo));
    Rotulo(Edt_DescBc_Usuario, vendas::Cupom_TextoDescBc(TotalDoCupomSoNormal));
}

// Also selects the last row of the list, which brings a newly added item into view as part of
// updating the label.
void TfrmEncomendasJux::PreeecheLabelTotalDescontoProd(Currency pTotDesc)
{
    Rotulo(Edt_DescProdMax,
           EncomendaLista_TextoDescProdMax(DecodeDate(Date()).ano, pTotDesc, shell::Empresa_Perfil("ZKX")));
    ListViewSelecionaUltimo();
}

// The first function fills the window with the current price before it is shown, and the second
// copies the edited price back. Both use the caller's variable by reference, which is valid
// because the call lasts until the modal window closes. AdicionarItem compares the price before
// and after to notice a change.
void TfrmEncomendasJux::ConfirmaPreco(Currency& Preco)
{
    core::Form_MostrarModalELiberar<vendas::TfrmConfirmaPreco>(
        vendas::frmConfirmaPreco, this, core::TModalComo::SobreChamador,
        [&Preco](vendas::TfrmConfirmaPreco& f) {
            f.edConfirmaPreco->Value(Preco);
            return true;
        },
        [&Preco](vendas::TfrmConfirmaPreco& f) { Preco = f.edConfirmaPreco->Value(); });
}

// An empty refusal text means the quantity is accepted. Otherwise the reason is shown and the
// caller must stop.
bool TfrmEncomendasJux::VerificaQuantidade()
{
    const std::string recusa =
        EncomendaQuantidade_Recusa(Quantidade, shell::Empresa_Perfil("WZK") || shell::Empresa_Perfil("ZWJ"));
    if (recusa.empty())
        return true;
    core::Msg_InformacaoForm(this, recusa, {500, 220});
    return false;
}

// Changes the quantity together with its label and the minus button. Code that assigns Quantidade
// directly leaves both showing the former value, so this is the way to make a change visible.
// pLimparProduto also empties the product field.
void TfrmEncomendasJux::QuantidadeDefinir(bool pLimparProduto, Currency pQuantidade)
{
    Quantidade = pQuantidade;
    Rotulo(lblQt, EncomendaQuantidade_Texto(pQuantidade));
    if (btnQtUpdateMenos)
        btnQtUpdateMenos->Enabled(EncomendaQuantidade_MenosHabilitado(pQuantidade));
    if (shpQtUpdateMenos) {
        shpQtUpdateMenos->Brush().Color(EncomendaQuantidade_MenosCor(pQuantidade));
        // The outline takes the fill colour, so the circle looks the same all over whether the
        // button is enabled or not.
        shpQtUpdateMenos->Pen().Color(shpQtUpdateMenos->Brush().Color());
    }
    if (pLimparProduto)
        ProdutoLimpar();
}

// Passes false so that a product already typed survives a click on plus or minus.
void TfrmEncomendasJux::QuantidadeAjustar(const std::string& pOperacao)
{
    QuantidadeDefinir(false, EncomendaQuantidade_Ajustar(Quantidade, pOperacao));
}

void TfrmEncomendasJux::btnQtUpdateMaisClick(TObject*) { QuantidadeAjustar("+"); }

void TfrmEncomendasJux::btnQtUpdateMenosClick(TObject*) { QuantidadeAjustar("-"); }

// More than a caption: it stores the place that the next row will receive. An empty text clears
// it.
void TfrmEncomendasJux::TituloAtualizar(const std::string& pAmbiente)
{
    vAmbienteSelecionado = pAmbiente;
    Rotulo(LblTitleEncomenda, EncomendaLista_Titulo(vTela_Nome, pAmbiente, shell::vLojaMod_FrmRestaurante,
                                                    vPedi01IdTab > 0, vPedi01IdTab_Nome));
}

void TfrmEncomendasJux::Prod01_FotoMostrar(TIBCQuery& q, const std::string& pCodProd)
{
    if (!shell::vPar_Prod01CadastrarFoto || !ImgProd01_Foto)
        return;
    // A product without a photo clears the image, so that the one of the previous product does not
    // stay on screen.
    if (EncomendaLista_Foto(q, cdsProd01Foto, pCodProd).empty())
        core::LimpaImagem(ImgProd01_Foto);
    else
        core::FotoDaVirtualTable(cdsProd01Foto, "Foto", ImgProd01_Foto, true, false);
}

// Entries are kept by the first eight characters, so all variants of a code share one. For a known
// product only the stock changes and pUsuario is ignored: after a user has authorized "12345678",
// adding "12345678b" with an empty user keeps that name.
void TfrmEncomendasJux::Prod01_EstoqueAdd(const std::string& pCodigo, const std::string& pUsuario, double pEstoque)
{
    const std::string item = pCodigo.substr(0, 8);
    auto it = m_estoques.find(item);
    if (it != m_estoques.end())
        it->second.first = pEstoque;
    else
        m_estoques.emplace(item, std::make_pair(pEstoque, pUsuario));
}

// An unknown product gives a stock of 0 and no user. The result tells this apart from a product
// whose recorded stock really is 0.
bool TfrmEncomendasJux::Prod01_EstoqueLocate(const std::string& pCodigo, double& pEstoque,
                                             std::string& pUsuario) const
{
    const auto it = m_estoques.find(pCodigo.substr(0, 8));
    pEstoque = it == m_estoques.end() ? 0 : it->second.first;
    pUsuario = it == m_estoques.end() ? std::string() : it->second.second;
    return it != m_estoques.end();
}

void TfrmEncomendasJux::cdsProd01NP_Registrar(const std::string& pCodProd, Currency pPromocao, TDateTime pIni,
                                              TDateTime pFim)
{
    Tabelas.Prod01NP_Registrar(pCodProd, pIni, pFim, pPromocao);
}

// The tiers refer to their promotion by PromoId, so both tables are emptied together and no tier
// is left without its promotion.
void TfrmEncomendasJux::cdsProd01_PromoLimpar()
{
    cdsProd01_Promo.EmptyTable();
    cdsProd01_PromoDesc.EmptyTable();
}

void TfrmEncomendasJux::CupomFiscalCustomDrawItem(TObject*, int Item, TColor& Fundo, TColor& Fonte)
{
    // The list may ask to draw a row that Cupom no longer has, for example between a removal and
    // the update of the list. Such a row keeps the colours it came with.
    if (Item < 0 || Item >= Cupom.Count())
        return;
    const vendas::TCupomCores c =
        EncomendaLista_Cores(Cupom.Linhas()[size_t(Item)], shell::vLojaMod_FrmRestaurante, {Fundo, Fonte});
    Fundo = c.Fundo;
    Fonte = c.Fonte;
}

// Fills the two derived fields within the same post, so they are stored with the row. Product
// "12345" and number "678" give "12345678"; a price of 2.50 and a quantity of 3 give 7.50.
void TfrmEncomendasJux::cdsMovi01BeforePost(TDataSet& DataSet)
{
    DataSet.FieldByName("lkCodprodNumero")
        .AsString(DataSet.FieldByName("CodProd").AsString() + DataSet.FieldByName("Numero").AsString());
    DataSet.FieldByName("lkTotalPreco")
        .AsCurrency(DataSet.FieldByName("Preco").AsCurrency() *
                    Currency::DeDouble(DataSet.FieldByName("Qtdade").AsFloat()));
}

// A post or a removal can change which promotion is current, or leave none, without the cursor
// being moved by the user, so both handlers set the tier filter again.
void TfrmEncomendasJux::cdsProd01_PromoAfterPost(TDataSet&) { cdsProd01_PromoAfterScroll(cdsProd01_Promo); }

void TfrmEncomendasJux::cdsProd01_PromoAfterDelete(TDataSet&) { cdsProd01_PromoAfterScroll(cdsProd01_Promo); }

// With no promotions the condition "1<>1" matches no row. An empty filter would do the opposite
// and show the tiers of all promotions.
void TfrmEncomendasJux::cdsProd01_PromoAfterScroll(TDataSet&)
{
    // The tiers shown are those of the current promotion, none without one.
    cdsProd01_PromoDesc.Filter(cdsProd01_Promo.IsEmpty()
                                   ? std::string("1<>1")
                                   : "PromoId=" + IntToStr(cdsProd01_Promo.FieldByName("Id").AsInteger()));
    cdsProd01_PromoDesc.Filtered(true);
}

} // namespace encomendas
