// uFrmSellVendaPeriodoNormal.cpp
#include "relatorios/uFrmSellVendaPeriodoNormal.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaVend01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaRelatorios.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/ResumoKewar.h"
#include "relatorios/ResumoNormal.h"
#include "relatorios/ResumoPDV.h"
#include "relatorios/ResumoPorVendedor.h"
#include "relatorios/TicketMedioPorDocumento.h"
#include "relatorios/uRelatTotalDeVendasPorArea.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "relatorios/ufrmSelVendaZuvBoleto.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <map>

namespace relatorios {

// Set while a screen made by Abrir exists. The destructor puts it back to null, so code outside
// the class can test the pointer before using it.
TfrmSellVendaPeriodoNormal* frmSellVendaPeriodoNormal = nullptr;

// The title doubles as data: FormShow puts it in the window caption, and the reports reuse
// Caption() in their progress text and Excel calls. Changing a string here therefore changes those
// too. Rel_NDA, or a value outside the enum, falls through to the empty string.
std::string ResumoMensal_Caption(TRelResumoMensal pKind)
{
    switch (pKind) {
    case rmNormal: return "Resumo mensal - Normal";
    case rmPorVendedor: return "Resumo mensal - Por vendedor";
    case rmConsignado: return "Resumo mensal - Consignados";
    case rmFaltaDeBoleto: return "Resumo mensal - Falta de Boleto";
    case rmAnaliseDeContas: return "Resumo mensal - Análise de Contas";
    case rmPDV: return "Resumo mensal - PDV";
    case rmTicketMedioPorDocumento: return "Ticket Médio por Tipo Documento";
    case Rel_NDA: break;
    }
    return {};
}

// Takes the whole month before pHoje by stepping one month back and then widening to that month's
// first and last day. With pHoje at 15 March 2024 the period becomes 1 to 29 February 2024. Both
// results are written through the reference parameters.
void ResumoMensal_PeriodoPadrao(TDateTime pHoje, TDateTime& pData1, TDateTime& pData2)
{
    const TDateTime m = core::Data_SubtrairMeses(1, pHoje);
    pData1 = core::Data_PrimeiroDiaDoMes(m);
    pData2 = core::Data_UltimoDiaDoMes(m);
}

// Returns 0 when both dates lie in the month of pHoje, 1 when the start date is outside and 2 when
// only the end date is. The caller uses the number to choose the field that gets the focus. The
// start date is tested first, so with both outside the result is 1 and the message speaks of the
// start date alone.
int ResumoMensal_ForaDoMes(TDateTime pHoje, TDateTime pData1, TDateTime pData2, std::string& pMensagem)
{
    const TDateTime ini = core::Data_PrimeiroDiaDoMes(pHoje), fim = core::Data_UltimoDiaDoMes(pHoje);
    const std::string mes = core::Data_MesNome(IntToStr(DecodeDate(pHoje).mes));
    // Rounding down drops the time of day, so a value such as 18:00 on a given day is compared as
    // that day and the limits stay inclusive.
    const auto dentro = [&](TDateTime x) { return std::floor(x) >= ini && std::floor(x) <= fim; };
    if (!dentro(pData1)) {
        pMensagem = "A \"data inicial\" não está dentro do mês de " + mes + "!";
        return 1;
    }
    if (!dentro(pData2)) {
        pMensagem = "A \"data final\" não está dentro do mês de " + mes + "!";
        return 2;
    }
    // An earlier message left in the caller's string is removed on success, so text and return
    // value agree.
    pMensagem.clear();
    return 0;
}

// Gives the store code for a report header from the label the user sees. A blank label yields the
// station's own store as it was passed. Otherwise the first two characters decide: "03 Loja 03"
// gives "03", "7" gives "07", and text such as "Todas" gives "00".
std::string ResumoMensal_LojaDoCabecalho(const std::string& pLblLoja, const std::string& pLojaEstacao)
{
    if (Trim(pLblLoja).empty())
        return pLojaEstacao;
    const std::string dois = pLblLoja.substr(0, 2);
    for (char c : dois)
        if (c < '0' || c > '9')
            return "00";
    // The conversion cannot fail here: the label is not blank, so there is at least one character,
    // and the loop has let through digits alone, two at the most.
    const int n = std::stoi(dois);
    return (n < 10 ? "0" : "") + IntToStr(n);
}

// Builds the controls in code, then the data object that OK needs for all kinds, then the event
// handlers, and calls FormCreate last. The controls of all kinds exist from here on; FormShow
// decides which are visible.
TfrmSellVendaPeriodoNormal::TfrmSellVendaPeriodoNormal(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSellVendaPeriodoNormal");
    Caption("Resumo por periodo - Normal");
    Position(poScreenCenter);
    ClientWidth(640);
    ClientHeight(298);

    pnlFiltro = core::Controle_Nomeado<TPanel>(this, "pnlFiltro", 0, 0, 330, 258);
    pnlFiltro->Caption("");
    imgBarra = core::Controle_NaTela<TImage>(pnlFiltro, 0, 0, 330, 4);
    lblPeriodo = core::Controle_Rotulo(pnlFiltro, "Período de", 10, 10, 120);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data1", 10, 30, 100, 24);
    lblAte = core::Controle_Rotulo(pnlFiltro, "até", 116, 33, 24);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlFiltro, "Data2", 144, 30, 100, 24);

    // A filter's strip: its title, what is chosen, the select and clear buttons with their hints. The customer
    // and seller strips share a place: no kind shows both.
    const auto faixa = [this](const char* nome, int y, const char* titulo, int larguraTitulo, const char* rotulo,
                              const char* texto, const char* botao, const char* dica, const char* apagar,
                              const char* dicaApagar, TPanel*& painel, TLabel*& lblTitulo, TLabel*& lbl,
                              TBitBtn*& btn, TBitBtn*& btnApagar) {
        painel = core::Controle_Nomeado<TPanel>(pnlFiltro, nome, 4, y, 322, 30);
        painel->Caption("");
        lblTitulo = core::Controle_Rotulo(painel, titulo, 6, 6, larguraTitulo);
        // The text starts 8 pixels after the title and ends where the select button begins,
        // whatever the title's width. For "LOJA", 40 wide, it starts at 48 and is 176 wide, which
        // ends at 224.
        lbl = core::Controle_RotuloNomeado(painel, rotulo, texto, larguraTitulo + 8, 6, 216 - larguraTitulo);
        btn = core::Controle_Botao(painel, botao, "", 224, 1, 44);
        btn->Hint(dica);
        btnApagar = core::Controle_Botao(painel, apagar, "", 272, 1, 44);
        btnApagar->Hint(dicaApagar);
    };
    faixa("pnlFiltroLoja_Novo", 58, "LOJA", 40, "LblLoja", "", "btn_FiltroLoja", "Selecionar vários Grupos",
          "btn_FiltroLojaApagar", "Limpa Filtro", pnlFiltroLoja_Novo, lblLojaTitulo, LblLoja, btn_FiltroLoja,
          btn_FiltroLojaApagar);
    faixa("pnlFiltroClie01", 90, "Cliente:", 48, "lblCliente", "", "btn_FiltroLojaCliente",
          "Selecionar vários fornecedores", "btn_FiltroLojaClienteApagar", "Limpa Filtro", pnlFiltroClie01,
          lblClienteTitulo, lblCliente, btn_FiltroLojaCliente, btn_FiltroLojaClienteApagar);
    faixa("pnlVendedor", 90, "Vendedores", 64, "lblVendedor", "Todos", "btn_FiltroVend01",
          "Selecionar vários Vendedores", "btn_FiltroVend01Apagar", "Limpa Filtro\r\ne Seleciona Todos",
          pnlVendedor, lblVendedorTitulo, lblVendedor, btn_FiltroVend01, btn_FiltroVend01Apagar);

    // The hidden labels that keep the filters' texts.
    const auto oculto = [this](const char* nome) {
        // The label is one pixel wide and invisible: it serves as a named store for text and takes
        // no part in the layout.
        TLabel* l = core::Controle_RotuloNomeado(pnlFiltro, nome, "", 0, 0, 1);
        l->Visible(false);
        return l;
    };
    // These texts belong to the choices in vLojas, vClientes and vVendedoresCodigos and must
    // change together with them. LblLojaCodList is also read back: the seller picker gets it as
    // its list of stores.
    lbllojas = oculto("lbllojas");
    LblLojaCodList = oculto("LblLojaCodList");
    LblLojaDetalhe = oculto("LblLojaDetalhe");
    lblestoque = oculto("lblestoque");
    lblClientes = oculto("lblClientes");
    lblVendedores = oculto("lblVendedores");
    lblVendedorDetalhe = oculto("lblVendedorDetalhe");

    const auto caixa = [](TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w) {
        auto* c = core::Controle_Nomeado<TCheckBox>(pai, nome, x, y, w, 20);
        c->Caption(legenda);
        return c;
    };
    cbTotalPorArea = caixa(pnlFiltro, "cbTotalPorArea", "Acrescentar total por area", 10, 124, 200);
    cbAcumulado = caixa(pnlFiltro, "cbAcumulado", "Acumulado", 210, 124, 110);
    cbsExcelKewar = caixa(pnlFiltro, "cbsExcelKewar", "Excel resumido", 10, 146, 150);
    cbResumido = caixa(pnlFiltro, "cbResumido", "Resumido", 160, 146, 80);
    cbsExcel = caixa(pnlFiltro, "cbsExcel", "Exportar p/ Excel ", 240, 146, 86);
    cbAgruparPorVendedor = caixa(pnlFiltro, "cbAgruparPorVendedor", "Agrupar por Vendedor", 10, 168, 200);
    gbPedi01Tipo = core::Controle_Nomeado<TGroupBox>(pnlFiltro, "gbPedi01Tipo", 10, 190, 150, 60);
    gbPedi01Tipo->Caption("");
    cbPedi01Tipo1 = caixa(gbPedi01Tipo, "cbPedi01Tipo1", "Venda", 8, 14, 130);
    cbPedi01TipoB = caixa(gbPedi01Tipo, "cbPedi01TipoB", "Pré-venda", 8, 36, 130);
    gbPedi01NF = core::Controle_Nomeado<TGroupBox>(pnlFiltro, "gbPedi01NF", 170, 190, 150, 60);
    gbPedi01NF->Caption("");
    cbPedi01NF_Sim = caixa(gbPedi01NF, "cbPedi01NF_Sim", "Pedido", 8, 14, 130);
    cbPedi01NF_Nao = caixa(gbPedi01NF, "cbPedi01NF_Nao", "Orçamento", 8, 36, 130);
    // Occupies the same place as gbPedi01NF. FormShow shows that one for rmNormal and this one for
    // rmConsignado, so the two do not meet on the screen.
    gbConsignadoStatus = core::Controle_Nomeado<TGroupBox>(pnlFiltro, "gbConsignadoStatus", 170, 190, 150, 60);
    gbConsignadoStatus->Caption("Status");
    cbConsStatusDevolvido = caixa(gbConsignadoStatus, "cbConsStatusDevolvido", "Devolvido", 8, 14, 130);
    cbConsStatusPendente = caixa(gbConsignadoStatus, "cbConsStatusPendente", "Pendente", 8, 36, 130);

    FrameArea1 = core::Controle_NaTela<TFrameArea>(this, 334, 4, 150, 254);
    FrameTipoDocumento1 = core::Controle_NaTela<cadastros::TFrameTipoDocumento>(this, 488, 4, 150, 254);

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 258, 640, 40);
    pnlBotoes->Caption("");
    pnlBotoes->Align(alBottom);
    btnOK = core::Controle_Botao(pnlBotoes, "btnOK", "&OK", 430, 6, 96);
    btnCancelar = core::Controle_Botao(pnlBotoes, "btnCancelar", "&Cancelar", 534, 6, 96);
    btnCancelar->Cancel(true);
    core::Panel_BevelOuter({pnlFiltro, pnlBotoes}, bvNone);
    // The image library may not exist yet. The screen then opens without the bar image and icons,
    // and the buttons work as usual.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoTImage(imgBarra, core::TDovrNameImagem::PNL_BARRA);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
        for (TBitBtn* b : {btn_FiltroLoja, btn_FiltroLojaCliente, btn_FiltroVend01})
            core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(b, core::TDovrNameImagem::FiltroConsAdd);
        for (TBitBtn* b : {btn_FiltroLojaApagar, btn_FiltroLojaClienteApagar, btn_FiltroVend01Apagar})
            core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(b, core::TDovrNameImagem::FiltroConsLimpar);
    }
    // Made here and not on first use, unlike most of the other report data, because btnOKClick
    // opens and empties its cdsCustoDevolucao whatever the kind is. The form is passed as owner.
    ResumoNormalDados = new TResumoNormal(this);

    OnShow = [this](TObject* s) { FormShow(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btn_FiltroLoja->OnClick = [this](TObject* s) { btn_FiltroLojaClick(s); };
    btn_FiltroLojaApagar->OnClick = [this](TObject* s) { btn_FiltroLojaApagarClick(s); };
    btn_FiltroLojaCliente->OnClick = [this](TObject* s) { btn_FiltroLojaClienteClick(s); };
    btn_FiltroLojaClienteApagar->OnClick = [this](TObject* s) { btn_FiltroLojaClienteApagarClick(s); };
    btn_FiltroVend01->OnClick = [this](TObject* s) { btn_FiltroVend01Click(s); };
    btn_FiltroVend01Apagar->OnClick = [this](TObject* s) { btn_FiltroVend01ApagarClick(s); };
    // Has to come after the controls exist: it reads the sizes of pnlFiltro and pnlBotoes, ticks
    // the boxes and builds the point-of-sale page.
    FormCreate(this);
}

TfrmSellVendaPeriodoNormal::~TfrmSellVendaPeriodoNormal()
{
    // The pointer is cleared only if it refers to this very object, so destroying one instance
    // does not lose track of another.
    if (frmSellVendaPeriodoNormal == this)
        frmSellVendaPeriodoNormal = nullptr;
}

// Opens the screen modally for one kind and frees it afterwards. The kind is set in the callback
// because FormShow reads vNomeRelatorio to choose the caption, the visible filters and what gets
// loaded.
void TfrmSellVendaPeriodoNormal::Abrir(TForm* pChamadoPeloForm, TRelResumoMensal pNomeRelatorio)
{
    core::Form_MostrarModalELiberar<TfrmSellVendaPeriodoNormal>(
        frmSellVendaPeriodoNormal, pChamadoPeloForm, core::TModalComo::SobreChamadorSombra,
        [pNomeRelatorio](TfrmSellVendaPeriodoNormal& t) {
            t.vNomeRelatorio = pNomeRelatorio;
            return true;
        });
}

void TfrmSellVendaPeriodoNormal::FormCreate(TObject*)
{
    // The maximum width and height serve the point-of-sale grid page, the minimum ones the filter
    // page. On a screen 1920 wide the grid page may reach 1895.
    vWidth_Max = Screen->Width() - 25;
    vHeight_Max = 298;
    vWidth_Min = pnlFiltro->Width() + 8;
    // The extra 27 is taken off again in AjustarTamanhoDaTela, as the 8 added to the width is.
    // With the panels at 258 and 40 this gives 325, and a client height of 298.
    vHeight_Min = pnlFiltro->Height() + pnlBotoes->Height() + 27;
    // These ticks are the starting choice for as long as the screen lives; FormShow changes
    // visibility and leaves them alone, apart from cbAcumulado.
    cbPedi01Tipo1->Checked(true);
    cbPedi01TipoB->Checked(false);
    cbTotalPorArea->Checked(false);
    cbPedi01NF_Sim->Checked(true);
    cbPedi01NF_Nao->Checked(true);
    cbConsStatusPendente->Checked(true);
    // Done for all kinds, not just rmPDV, so the grid page and its models can be used without null
    // tests in the other methods.
    ResumoPDV_CriarPagina();
}

// Turns the kind in vNomeRelatorio into a screen: which filters are visible, the default period,
// the store lock, the content of the frames and at last the size. Visibility comes first because
// Filtro, the frame loading and the sizing all ask the controls whether they are visible.
void TfrmSellVendaPeriodoNormal::FormShow(TObject*)
{
    const TRelResumoMensal k = vNomeRelatorio;
    Caption("");
    for (TControl* c : std::initializer_list<TControl*>{
             pnlFiltroLoja_Novo, FrameArea1, cbTotalPorArea, cbAcumulado, gbPedi01Tipo, gbPedi01NF, cbsExcelKewar,
             cbResumido, cbsExcel, pnlFiltroClie01, cbAgruparPorVendedor, gbConsignadoStatus, pnlVendedor,
             FrameTipoDocumento1})
        c->Visible(false);
    Caption(ResumoMensal_Caption(k));
    // For rmNormal this profile exchanges one control for another: the "Pedido"/"Orçamento" boxes
    // go and the Excel summary box comes.
    const bool kwx = estado::Empresa_Perfil("KWX");
    pnlFiltroLoja_Novo->Visible(k != Rel_NDA);
    FrameArea1->Visible(k == rmNormal);
    cbTotalPorArea->Visible(k == rmNormal || k == rmPorVendedor);
    cbAcumulado->Visible(k == rmNormal);
    // The box is only ticked beforehand for this profile; it stays visible and the user can untick
    // it.
    if (k == rmNormal && estado::Empresa_Perfil("QOX"))
        cbAcumulado->Checked(true);
    // Hiding this group also changes the result, not just the look: Filtro then ignores both ticks
    // and leaves the filter's own defaults for sale and pre-sale.
    gbPedi01Tipo->Visible(k == rmNormal && shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro &&
                          !estado::Empresa_Perfil("GXQ"));
    gbPedi01NF->Visible(k == rmNormal && !kwx);
    cbsExcelKewar->Visible(k == rmNormal && kwx);
    cbResumido->Visible(k == rmPorVendedor);
    cbsExcel->Visible(k == rmPorVendedor);
    pnlFiltroClie01->Visible(k == rmConsignado);
    cbAgruparPorVendedor->Visible(k == rmConsignado);
    gbConsignadoStatus->Visible(k == rmConsignado);
    pnlVendedor->Visible(k == rmTicketMedioPorDocumento);
    FrameTipoDocumento1->Visible(k == rmTicketMedioPorDocumento);

    TDateTime d1 = 0, d2 = 0;
    // Set at each showing, so dates typed in an earlier showing of the same object would not
    // survive.
    ResumoMensal_PeriodoPadrao(shell::vDataHoje, d1, d2);
    Data1->Date(d1);
    Data2->Date(d2);

    // A user kept to the station's store sees it fixed.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        // The fixed choice has to fill the same places the store picker does. With the station at
        // store "03", vLojas holds "03", the visible label reads "03 Loja 03" and the condition is
        // LOJA = '03'.
        const std::string loja = Trim(shell::vCfg_LOJA);
        vLojas = {loja};
        LblLoja->Caption(loja + " Loja " + loja);
        lbllojas->Caption("LOJA = '" + loja + "'");
        // The number goes through an integer to lose its leading zeros: store "03" gives
        // "q.loja3". A code that does not start with a number would give "q.loja0".
        lblestoque->Caption("q.loja" + IntToStr(std::atoi(loja.c_str())));
        // With both buttons off the user can neither pick another store nor clear the choice,
        // which would mean all stores.
        btn_FiltroLoja->Enabled(false);
        btn_FiltroLojaApagar->Enabled(false);
    }
    // A frame is loaded just for the kinds that show it. The alias and field names say how the
    // frame is to name its column in a condition, here p.CodArea.
    if (FrameArea1->Visible()) {
        FrameArea1->setInicializar(true);
        FrameArea1->setPreencherAreas(true);
        FrameArea1->setAliasNoRetorno("p");
        FrameArea1->setCampoNoRetorno("CodArea");
    }
    if (FrameTipoDocumento1->Visible()) {
        FrameTipoDocumento1->setInicializar(true);
        FrameTipoDocumento1->setMostrarVER_VENDA(k == rmTicketMedioPorDocumento);
        FrameTipoDocumento1->setMostrarATIVO(true);
        FrameTipoDocumento1->setAliasNoRetorno("p");
        FrameTipoDocumento1->setCampoNoRetorno("tipodoc");
        FrameTipoDocumento1->setPreencherDocumentos(true);
    }
    // Must follow the visibility settings above, since the width depends on which frames are
    // visible.
    AjustarTamanhoDaTela();
    if (Data1->CanFocus())
        Data1->SetFocus();
}

// Sizes the filter page to what is visible, placing the frames from left to right after the filter
// panel. With no frame the client width is 338 - 8 = 330; with one frame of 150 it is 338 + 163 -
// 8 = 493 and the frame starts at 334. It runs when the screen is shown and again on the way back
// from the grid page, which had its own size.
void TfrmSellVendaPeriodoNormal::AjustarTamanhoDaTela()
{
    int largura = vWidth_Min;
    int esquerda = pnlFiltro->Width() + 4;
    if (FrameArea1->Visible()) {
        FrameArea1->Left(esquerda);
        largura += FrameArea1->Width() + 13;
        esquerda += FrameArea1->Width() + 4;
    }
    if (FrameTipoDocumento1->Visible()) {
        FrameTipoDocumento1->Left(esquerda);
        largura += FrameTipoDocumento1->Width() + 13;
    }
    for (TWinControl* f : std::initializer_list<TWinControl*>{FrameArea1, FrameTipoDocumento1})
        f->Height(pnlFiltro->Height() - 20);
    ClientWidth(largura - 8);
    ClientHeight(vHeight_Min - 27);
    // Placed from the right edge inwards, "Cancelar" first, because the place of "OK" is computed
    // from it. In a client width of 330 they land at 226 and 122.
    btnCancelar->Left(ClientWidth() - btnCancelar->Width() - 8);
    btnOK->Left(btnCancelar->Left() - btnOK->Width() - 8);
    // Centring is left out while the form is not yet visible.
    if (Visible())
        core::CentralizaFormNaTela(this);
}

// ---------------------------------------------------------------- pickers

void TfrmSellVendaPeriodoNormal::LimparFiltroLoja()
{
    // The codes and the five texts are emptied together; leaving one behind would show or pass on
    // a store that no longer filters. An empty vLojas stands for all stores.
    vLojas.clear();
    for (TLabel* l : {lbllojas, LblLojaDetalhe, LblLojaCodList, LblLoja, lblestoque})
        l->Caption("");
}

void TfrmSellVendaPeriodoNormal::btn_FiltroLojaClick(TObject*)
{
    // Cancelling leaves every store, as the choice is cleared first.
    LimparFiltroLoja();
    cadastros::TLoja01Selecao s;
    // Codes and texts come from the same answer of the picker, so the label on screen matches what
    // the reports will filter by.
    if (cadastros::BuscaEmpresa_Escolher(this, s)) {
        vLojas = s.Codigos;
        lbllojas->Caption(s.Selecao);
        LblLojaDetalhe->Caption(s.TipoDetalhe);
        LblLojaCodList->Caption(s.TipoCodList);
        LblLoja->Caption(s.Tipo);
        lblestoque->Caption(s.Estoque);
    }
    if (btn_FiltroLoja->CanFocus())
        btn_FiltroLoja->SetFocus();
}

void TfrmSellVendaPeriodoNormal::btn_FiltroLojaApagarClick(TObject*)
{
    LimparFiltroLoja();
}

void TfrmSellVendaPeriodoNormal::btn_FiltroLojaClienteClick(TObject*)
{
    core::Form_CriarSeNil(frmBuscaClientes, 3);
    // Unlike the store picker, cancelling keeps the earlier customers: nothing is cleared
    // beforehand and the three values are replaced only on mrOk. The picker form is not released
    // here, so a later click finds it still created.
    if (frmBuscaClientes && core::MostraModal(this, frmBuscaClientes, true) == mrOk) {
        vClientes = frmBuscaClientes->Codigos();
        lblClientes->Caption(frmBuscaClientes->EscreveSelecao());
        lblCliente->Caption(frmBuscaClientes->Tipo());
    }
    if (btn_FiltroLojaCliente->CanFocus())
        btn_FiltroLojaCliente->SetFocus();
}

void TfrmSellVendaPeriodoNormal::btn_FiltroLojaClienteApagarClick(TObject*)
{
    vClientes.clear();
    lblClientes->Caption("");
    lblCliente->Caption("");
}

// The first callback hands the chosen stores to the picker before it is used; the second takes
// over its answer. The old sellers are cleared inside the second one, so they stay as long as that
// callback has not run.
void TfrmSellVendaPeriodoNormal::btn_FiltroVend01Click(TObject*)
{
    core::Form_MostrarModalELiberar<cadastros::TFrmBuscaVend01>(
        cadastros::FrmBuscaVend01, this, core::TModalComo::SobreChamador,
        [this](cadastros::TFrmBuscaVend01& b) {
            b.setLojaList(LblLojaCodList->Caption());
            return true;
        },
        [this](cadastros::TFrmBuscaVend01& b) {
            // The handler ignores its sender, so null is fine; it resets the codes and the three
            // texts before the new ones are written.
            btn_FiltroVend01ApagarClick(nullptr);
            vVendedoresCodigos = b.getSelCodigos();
            lblVendedor->Caption(b.getTitulo());
            lblVendedorDetalhe->Caption(b.getDetalheTitulo());
            lblVendedores->Caption(b.getSelFiltro());
        });
    if (btn_FiltroVend01->CanFocus())
        btn_FiltroVend01->SetFocus();
}

void TfrmSellVendaPeriodoNormal::btn_FiltroVend01ApagarClick(TObject*)
{
    vVendedoresCodigos.clear();
    lblVendedores->Caption("");
    lblVendedorDetalhe->Caption("");
    lblVendedor->Caption("Todos");
}

// ---------------------------------------------------------------- choice

TResumoMensalFiltro TfrmSellVendaPeriodoNormal::Filtro() const
{
    // Collects the choice from the controls each time it is called and stores nothing. What
    // belongs to a single kind, such as customers, sellers or payment documents, is added later by
    // the method that emits that kind.
    TResumoMensalFiltro f;
    try {
        f.Data1 = Data1->Date();
        f.Data2 = Data2->Date();
    } catch (const EConvertError&) {
        // If either date cannot be read, both become 0, so callers do not get a period with one
        // real end and one missing.
        f.Data1 = f.Data2 = 0;
    }
    f.Lojas = vLojas;
    // A hidden frame has not been loaded by FormShow, so the areas stay empty and do not restrict
    // the result.
    if (FrameArea1->Visible())
        f.Areas = FrameArea1->Codigos();
    // Hidden boxes keep their defaults.
    if (gbPedi01Tipo->Visible()) {
        f.Venda = cbPedi01Tipo1->Checked();
        f.PreVenda = cbPedi01TipoB->Checked();
    }
    // Both boxes of this group are read even while hidden, and this flag tells the filter's users
    // whether the user could see them.
    f.NFVisivel = gbPedi01NF->Visible();
    f.Pedido = cbPedi01NF_Sim->Checked();
    f.Orcamento = cbPedi01NF_Nao->Checked();
    return f;
}

std::string TfrmSellVendaPeriodoNormal::FiltroPedi01Tipo(const std::string& pAlias) const
{
    const TResumoMensalFiltro f = Filtro();
    // The namespace has to be written out: inside the class the plain name finds this
    // one-parameter member and hides the free function that builds the condition. The ticks pass
    // through Filtro, so a hidden group counts with its defaults.
    return relatorios::FiltroPedi01Tipo(pAlias, f.Venda, f.PreVenda);
}

std::string TfrmSellVendaPeriodoNormal::FiltroPedi01NF(const std::string& pAlias) const
{
    return relatorios::FiltroPedi01NF(pAlias, Filtro());
}

bool TfrmSellVendaPeriodoNormal::PeriodoValido()
{
    return core::Data_PeriodoEditValidar(Data1, Data2, false);
}

// Returns true unless the kind is rmPorVendedor and the user has the access
// "ResumoMensal_EmitirDentroDoMes"; then both dates must lie in the current month. On refusal it
// shows the message and puts the focus on the offending date. It reads the dates directly, so
// PeriodoValido has to run first.
bool TfrmSellVendaPeriodoNormal::ValidarPeriodoDoMes()
{
    if (vNomeRelatorio != rmPorVendedor || !shell::Acesso_Modulo("ResumoMensal_EmitirDentroDoMes"))
        return true;
    std::string mensagem;
    const int fora = ResumoMensal_ForaDoMes(shell::vDataHoje, Data1->Date(), Data2->Date(), mensagem);
    if (fora == 0)
        return true;
    core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
    TDateEdit* d = fora == 1 ? Data1 : Data2;
    if (d->CanFocus())
        d->SetFocus();
    return false;
}

// ---------------------------------------------------------------- OK

void TfrmSellVendaPeriodoNormal::btnOKClick(TObject*)
{
    // Checked before the panel is disabled, so that the refused date can take the focus.
    if (!PeriodoValido() || !ValidarPeriodoDoMes())
        return;
    // Kept next to the other checks, before anything is disabled, because on refusal it moves the
    // focus to the store button.
    if (vNomeRelatorio == rmFaltaDeBoleto && !FaltaDeBoleto_ValidarLoja())
        return;
    // Declared outside the block since the message below needs it after the clean-up has run.
    bool emitiu = false;
    {
        // Restores the screen when the block ends, also by an exception: buttons and filter panel
        // enabled, waiting window gone, area report released. Emitters may therefore return false
        // with the waiting window still showing. The block closes before the final message, so
        // that message appears on a usable screen.
        struct Religar {
            TfrmSellVendaPeriodoNormal* f;
            ~Religar()
            {
                f->btnOK->Enabled(true);
                f->btnCancelar->Enabled(true);
                f->pnlFiltro->Enabled(true);
                core::Aguarde_Exibir(false);
                // The area report lives for one click of OK. The previews that use it are opened
                // modally inside the block, so they are finished before it is released.
                if (RelatTotalDeVendasPorArea) {
                    RelatTotalDeVendasPorArea->Release();
                    RelatTotalDeVendasPorArea = nullptr;
                }
            }
        } religar{this};
        btnOK->Enabled(false);
        btnCancelar->Enabled(false);
        pnlFiltro->Enabled(false);
        core::Form_CriarSeNil(RelatTotalDeVendasPorArea, 3);
        // Opened first because emptying needs an open dataset. Rows left by an earlier OK would
        // otherwise still be there for the next report.
        ResumoNormalDados->cdsCustoDevolucao.Open();
        ResumoNormalDados->cdsCustoDevolucao.EmptyDataSet();
        // Read once, after the panel is disabled, so the whole emission works on one and the same
        // choice.
        const TResumoMensalFiltro f = Filtro();
        // Each emitter returns true when it has something to show and does its own preview or
        // export. Rel_NDA has no report, so emitiu stays false. A new kind needs a branch here as
        // well as in ResumoMensal_Caption and FormShow.
        switch (vNomeRelatorio) {
        case rmNormal:
        case rmPorVendedor: emitiu = ResumoMensal_Emitir(f); break;
        case rmPDV: emitiu = ResumoPDV_Emitir(f); break;
        case rmConsignado: emitiu = ResumoConsignado_Emitir(f); break;
        case rmFaltaDeBoleto: emitiu = FaltaDeBoleto_Emitir(f); break;
        case rmAnaliseDeContas: emitiu = AnaliseDeContas_Emitir(f); break;
        case rmTicketMedioPorDocumento: emitiu = TicketMedioPorDocumento_Emitir(f); break;
        case Rel_NDA: break;
        }
    }
    if (!emitiu)
        core::Msg_InformacaoForm(this, kResumoMensalSemInformacao, core::cCaixaPadrao);
    // After a successful point-of-sale summary the filter page's buttons are hidden, so this test
    // fails and the focus stays in the grid.
    if (btnOK->CanFocus())
        btnOK->SetFocus();
}

void TfrmSellVendaPeriodoNormal::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

bool TfrmSellVendaPeriodoNormal::ResumoMensal_Emitir(const TResumoMensalFiltro& pFiltro)
{
    // The filter arrives as const, so the areas are removed from a copy; the period, the stores
    // and the remaining fields go on unchanged.
    if (vNomeRelatorio == rmPorVendedor) {
        TResumoMensalFiltro semArea = pFiltro;
        semArea.Areas.clear();
        return ResumoPorVendedor(semArea);
    }
    return ResumoNormal(pFiltro);
}

bool TfrmSellVendaPeriodoNormal::ResumoNormal(const TResumoMensalFiltro& pFiltro)
{
    // Visibility is tested along with the tick, so a box hidden from the user cannot turn the
    // report into an Excel export.
    if (cbsExcelKewar->Visible() && cbsExcelKewar->Checked())
        return ResumoKewar_GerarExcel(pFiltro);
    return ResumoNormal_Gerar(pFiltro);
}

bool TfrmSellVendaPeriodoNormal::ResumoNormal_Gerar(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    TResumoNormal& r = *ResumoNormalDados;
    const std::string gerando = "Gerando " + Caption() + "\r\n";
    // The text is captured by value because the callback stays stored in the data object after
    // this method has returned. A step "x" shows as "Gerando Resumo mensal - Normal" with "[x]" on
    // the next line.
    r.OnPasso = [gerando](const std::string& passo) { core::Aguarde_Exibir(true, gerando + "[" + passo + "]"); };
    r.vAcumulado = cbAcumulado->Checked();
    r.vLojaTitulo = LblLoja->Caption();
    if (!r.Gerar(shell::DMMaster->IBServer, pFiltro)) {
        // The waiting window is taken away before the message, not left to btnOKClick, so it does
        // not stand over the dialog.
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(this, kResumoNormalSemVendas, core::cCaixaPadrao);
        return false;
    }
    // Comes after the main summary has found sales, so the area query is not run for an empty
    // period. It also has to precede Relatorios, which receives the area report.
    if (cbTotalPorArea->Checked())
        TotalPorArea_Gerar(pFiltro);
    core::Aguarde_Exibir(false);
    const std::vector<TQuickRep*> relatorios =
        r.Relatorios(cbTotalPorArea->Checked() ? RelatTotalDeVendasPorArea : nullptr);
    // A single report is previewed directly. With several, or whenever area totals were asked for,
    // the composite joins them into one preview.
    if (!cbTotalPorArea->Checked() && relatorios.size() == 1)
        core::QuickRep_VisualizarModal(*r.QuickRep1);
    else
        core::QuickRep_VisualizarComposto(*r.QRCompositeReportResumoMensal, *r.QuickRep1);
    return true;
}

bool TfrmSellVendaPeriodoNormal::TotalPorArea_Gerar(const TResumoMensalFiltro& pFiltro)
{
    // The area report exists only while btnOKClick is running, so a call from elsewhere returns
    // false without doing anything.
    if (!RelatTotalDeVendasPorArea || !shell::DMMaster)
        return false;
    return RelatTotalDeVendasPorArea->Abrir(shell::DMMaster->IBServer, pFiltro);
}

// ---------------------------------------------------------------- the Kewar store summary in Excel

bool TfrmSellVendaPeriodoNormal::ResumoKewar_GerarExcel(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    // Made at the first export and kept for later ones.
    if (!ResumoKewarDados)
        ResumoKewarDados = new TResumoKewar(this);
    TResumoKewar& r = *ResumoKewarDados;
    const std::string gerando = "Gerando " + Caption() + "\r\n";
    r.OnPasso = [gerando](const std::string& passo) { core::Aguarde_Exibir(true, gerando + "[" + passo + "]"); };
    if (!r.Gerar(shell::DMMaster->IBServer, pFiltro)) {
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(this, kResumoNormalSemVendas, core::cCaixaPadrao);
        return false;
    }
    // A workbook that could not be written has shown its own message.
    r.ExportarExcel(Caption(), pFiltro);
    // True is returned whatever became of the workbook, since sales were found; false would bring
    // up the "no information" message in btnOKClick.
    core::Aguarde_Exibir(false);
    return true;
}

// ---------------------------------------------------------------- the summary by seller

bool TfrmSellVendaPeriodoNormal::ResumoPorVendedor(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    // Created on first use with the form as owner, then reused; the options and the store title
    // below are set again at each run, so an earlier choice does not linger.
    if (!ResumoPorVendedorDados)
        ResumoPorVendedorDados = new TResumoPorVendedor(this);
    TResumoPorVendedor& r = *ResumoPorVendedorDados;
    core::Aguarde_Exibir(true, "Gerando " + Caption());
    r.vResumido = cbResumido->Checked();
    r.vLojaTitulo = LblLoja->Caption();
    // The waiting window is still showing on this way out; the clean-up in btnOKClick hides it.
    if (!r.ResumoPorVendedor_Gerar(shell::DMMaster->IBServer, pFiltro))
        return false;
    // The area totals take the store choice alone.
    TRelatTotalDeVendasPorArea* areas = nullptr;
    // areas stays null when the totals were not asked for or could not be produced, and both the
    // export and the preview are then done without them.
    if (cbTotalPorArea->Checked() && TotalPorArea_Gerar(pFiltro))
        areas = RelatTotalDeVendasPorArea;
    core::Aguarde_Exibir(false);
    // The export takes the place of the preview: with the box ticked no report window opens.
    if (cbsExcel->Checked()) {
        r.ExportarExcel(Caption(), pFiltro, areas);
        return true;
    }
    const std::vector<TQuickRep*> relatorios = r.Relatorios(areas);
    if (relatorios.size() == 1)
        core::QuickRep_VisualizarModal(*r.QuickRep2);
    else
        core::QuickRep_VisualizarComposto(*r.QRCompositeReportResumoMensalPorVendedor, *r.QuickRep2);
    return true;
}

// ---------------------------------------------------------------- the point-of-sale summary

void TfrmSellVendaPeriodoNormal::ResumoPDV_CriarPagina()
{
    // Builds the hidden second page of the form: two read-only grids, a legend and their buttons.
    // The order matters: field visibility is settled first, because the grid columns are created
    // from the visible fields and are not rebuilt later.
    ResumoPDVDados = new TResumoPDV(this);
    TResumoPDV& r = *ResumoPDVDados;
    // Kept in a member because the Excel export needs the same answer later.
    vRmPDV_Bolinto = ResumoPDV_Bolinto();
    // The grids show the visible fields: without the profile the shoe and accessory ones are never shown.
    if (!vRmPDV_Bolinto)
        for (TClientDataSet* t : {&r.cdsPdvLoja01, &r.cdsPdvVend01})
            for (const std::string& c : kResumoPDVCamposBolinto)
                t->FieldByName(c).Visible(false);

    // Fills the whole form and starts hidden; ResumoPDV_MostrarPagina exchanges it with the filter
    // and button panels.
    pnlGrade = core::Controle_Nomeado<TPanel>(this, "pnlGrade", 0, 0, ClientWidth(), ClientHeight());
    pnlGrade->Caption("");
    pnlGrade->Visible(false);
    pnlGrade->Align(alClient);
    pnlBotoesGrade = core::Controle_Nomeado<TPanel>(pnlGrade, "pnlBotoesGrade", 0, ClientHeight() - 40,
                                                    ClientWidth(), 40);
    pnlBotoesGrade->Caption("");
    pnlBotoesGrade->Align(alBottom);
    BtnExportarExcel = core::Controle_Botao(pnlBotoesGrade, "BtnExportarExcel", "&Exportar p/ Excel", 0, 6, 140);
    btnCancelarGrid = core::Controle_Botao(pnlBotoesGrade, "btnCancelarGrid", "&Voltar", 0, 6, 96);
    btnCancelarGrid->Cancel(true);
    pnlLegenda = core::Controle_Nomeado<TPanel>(pnlGrade, "pnlLegenda", 0, 0, 270, ClientHeight() - 40);
    pnlLegenda->Caption("");
    pnlLegenda->Align(alRight);
    core::Controle_Rotulo(pnlLegenda, "Legenda: ", 6, 4, 256)->Font().Style({fsBold});
    // One line per legend text, 20 pixels apart from 24 down: the first at 24, the fourth at 84.
    for (size_t i = 0; i < kResumoPDVLegenda.size(); ++i)
        core::Controle_Rotulo(pnlLegenda, kResumoPDVLegenda[i].c_str(), 6, 24 + int(i) * 20, 260);
    core::Panel_BevelOuter({pnlGrade, pnlBotoesGrade, pnlLegenda}, bvNone);

    PageControl1 = core::Controle_Nomeado<TPageControl>(pnlGrade, "PageControl1", 0, 0, 300, 200);
    PageControl1->Align(alClient);
    tsSintetico = new TTabSheet(PageControl1);
    tsAnalitico = new TTabSheet(PageControl1);
    // Makes one tab's grid: sets it read-only, creates its columns, and joins it to its table
    // through a model. The model is handed back through the reference to a member, which owns it.
    const auto grade = [](TTabSheet* aba, const char* legenda, const char* nome, TDataSet& dados,
                          std::unique_ptr<TDataSetModel>& modelo) {
        aba->Caption(legenda);
        auto* g = core::Controle_Nomeado<TDBGrid>(aba, nome, 0, 0, 300, 200);
        g->Align(alClient);
        g->ReadOnly(true);
        g->Options(g->Options() & ~dgEditing);
        // One column per field the grid may show, with its label; the page takes their widths.
        static const std::map<std::string, int> larguras = {
            {"Loja", 30}, {"lkLoja01_DescLoja", 100}, {"Vendedor", 45}, {"lkVend01_NomeVend", 120}, {"Data", 75},
            {"DiaDaSemana", 80}, {"CA", 40}, {"CC", 40}, {"TC", 60}, {"CV", 70}, {"PA", 45}, {"VA", 70},
            {"VP", 50}, {"VF", 80}, {"PM", 65}};
        for (int i = 0; i < dados.FieldCount(); ++i) {
            TField& f = dados.Fields(i);
            const auto l = larguras.find(f.FieldName());
            // Fields missing from the width table get 65. "Loja" takes 30 from the table, for
            // example.
            if (f.Visible())
                core::DBGrid_AdicionaColuna(g, f.FieldName(), f.DisplayLabel(), l == larguras.end() ? 65 : l->second,
                                            true);
        }
        // The grid receives a plain pointer while the unique_ptr member keeps ownership, so the
        // model must live as long as the grid uses it.
        modelo = std::make_unique<TDataSetModel>(&dados);
        g->Modelo(modelo.get());
        // Selecting a row moves the dataset to the same record. The lambda holds the model's
        // address, so replacing the model object would leave it pointing at the old one; emission
        // and export change just the model's dataset.
        g->AoMudarLinha = [m = modelo.get()](int linha) { m->IrParaLinha(linha); };
        core::FormataTituloGrid(g);
        return g;
    };
    tsSintetico->PageControl(PageControl1);
    tsAnalitico->PageControl(PageControl1);
    DBGrid2 = grade(tsSintetico, "Sintético", "DBGrid2", r.cdsPdvLoja01, vPdvModeloLoja);
    DBGrid3 = grade(tsAnalitico, "Analítico", "DBGrid3", r.cdsPdvVend01, vPdvModeloVend);
    PageControl1->ActivePage(tsSintetico);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnExportarExcel, core::TDovrNameImagem::EXCEL);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelarGrid, core::TDovrNameImagem::REL_CANCELAR);
    }
    btnCancelarGrid->OnClick = [this](TObject* s) { btnCancelarGridClick(s); };
    BtnExportarExcel->OnClick = [this](TObject* s) { BtnExportarExcelClick(s); };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    DBGrid3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid3KeyDown(s, k, sh); };
}

// Switches the form between the filter page (false) and the grid page (true). Both share one
// window, so each side sets its own size, button places and focus.
void TfrmSellVendaPeriodoNormal::ResumoPDV_MostrarPagina(bool pGrade)
{
    pnlFiltro->Visible(!pGrade);
    pnlBotoes->Visible(!pGrade);
    pnlGrade->Visible(pGrade);
    if (!pGrade) {
        AjustarTamanhoDaTela();
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    PageControl1->ActivePage(tsSintetico);
    // The wider grid and the legend, within the screen.
    const int colunas = std::max(core::DBGrid_LarguraColunas(DBGrid2), core::DBGrid_LarguraColunas(DBGrid3));
    // Example: columns of 900 with the legend of 270 need 900 + 70 + 270 = 1240, which is used if
    // it is below vWidth_Max. The wider of the two grids counts, so changing tabs needs no
    // resizing.
    const int largura = colunas + 70 + pnlLegenda->Width();
    // Grids showing their tables' fields unmeasured (no columns of their own) take the whole width.
    ClientWidth(colunas > 0 && largura < vWidth_Max ? largura : vWidth_Max);
    ClientHeight(vHeight_Max);
    // Computed after the client width has changed, because the aligned button panel takes its new
    // width from it.
    btnCancelarGrid->Left(pnlBotoesGrade->Width() - btnCancelarGrid->Width() - 8);
    BtnExportarExcel->Left(btnCancelarGrid->Left() - BtnExportarExcel->Width() - 8);
    if (Visible())
        core::CentralizaFormNaTela(this);
    if (DBGrid2->CanFocus())
        DBGrid2->SetFocus();
}

bool TfrmSellVendaPeriodoNormal::ResumoPDV_Emitir(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    TResumoPDV& r = *ResumoPDVDados;
    const std::string gerando = "Gerando " + Caption() + "\r\n";
    // The callback remains in the data object after this run; PDV_ExportarExcel puts its own in
    // its place, and the next emission sets this one again.
    r.OnPasso = [gerando](const std::string& passo) { core::Aguarde_Exibir(true, gerando + "[" + passo + "]"); };
    // The grids leave the tables while they fill, and follow them again with their new rows.
    vPdvModeloLoja->DataSet(nullptr);
    vPdvModeloVend->DataSet(nullptr);
    // The result is held back until both models have their tables again, so the grids are
    // reattached when nothing was found too.
    const bool achou = r.ResumoPDV_Emitir(shell::DMMaster->IBServer, pFiltro);
    vPdvModeloLoja->DataSet(&r.cdsPdvLoja01);
    vPdvModeloVend->DataSet(&r.cdsPdvVend01);
    core::Aguarde_Exibir(false);
    if (!achou)
        return false;
    // Keeps the choice the rows were read with. The export happens later, from the grid page, and
    // has to describe these rows.
    vPdvFiltro = pFiltro;
    ResumoPDV_MostrarPagina(true);
    return true;
}

void TfrmSellVendaPeriodoNormal::btnCancelarGridClick(TObject*)
{
    // The rows are dropped before the filter page comes back; a new OK reads them afresh.
    ResumoPDVDados->Limpar();
    ResumoPDV_MostrarPagina(false);
}

void TfrmSellVendaPeriodoNormal::BtnExportarExcelClick(TObject*)
{
    PDV_ExportarExcel();
}

bool TfrmSellVendaPeriodoNormal::PDV_ExportarExcel()
{
    TResumoPDV& r = *ResumoPDVDados;
    // The tab in front decides what is exported: the seller detail for "Analítico", otherwise the
    // store summary.
    const bool analitico = PageControl1->ActivePage() == tsAnalitico;
    // The grids stay off the tables while the blocks are filtered out of them, and come back however it ends.
    struct Religar {
        TfrmSellVendaPeriodoNormal& f;
        ~Religar()
        {
            f.vPdvModeloLoja->DataSet(&f.ResumoPDVDados->cdsPdvLoja01);
            f.vPdvModeloVend->DataSet(&f.ResumoPDVDados->cdsPdvVend01);
            core::Aguarde_Exibir(false);
        }
    } religar{*this};
    const core::TControlesDesligados desligados{BtnExportarExcel, btnCancelarGrid};
    // Done after religar exists, so the grids get their tables back even if a later step throws.
    vPdvModeloLoja->DataSet(nullptr);
    vPdvModeloVend->DataSet(nullptr);
    r.OnPasso = [](const std::string& passo) { core::Aguarde_Exibir(true, passo); };
    // Uses the filter stored by the emission, not a fresh Filtro(), so the period and stores
    // written are those of the rows on screen.
    return r.PDV_ExportarExcel(analitico, Caption(), vPdvFiltro, LblLoja->Caption(), vRmPDV_Bolinto);
}

// Ctrl+Delete is the grid's own shortcut for deleting a row. Setting Key to 0 marks the key as
// handled; Delete without Ctrl passes through.
void TfrmSellVendaPeriodoNormal::DBGrid2KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // No row of the summary is ever deleted.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
}

void TfrmSellVendaPeriodoNormal::DBGrid3KeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    DBGrid2KeyDown(Sender, Key, Shift);
}

// ---------------------------------------------------------------- the consignment summary

TResumoConsignadoFiltro TfrmSellVendaPeriodoNormal::FiltroConsignado(const TResumoMensalFiltro& pFiltro) const
{
    // Takes just the period and the stores from the common filter and adds what is shown for this
    // kind alone: customers, status boxes and grouping. With no customer picked, the customer list
    // is empty.
    TResumoConsignadoFiltro f;
    f.Data1 = pFiltro.Data1;
    f.Data2 = pFiltro.Data2;
    f.Lojas = pFiltro.Lojas;
    f.Clientes = vClientes;
    f.Devolvido = cbConsStatusDevolvido->Checked();
    f.Pendente = cbConsStatusPendente->Checked();
    f.AgruparPorVendedor = cbAgruparPorVendedor->Checked();
    return f;
}

bool TfrmSellVendaPeriodoNormal::ResumoConsignado_Emitir(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    if (!ResumoConsignadoDados)
        ResumoConsignadoDados = new TResumoConsignado(this);
    TResumoConsignado& r = *ResumoConsignadoDados;
    // Two forms of the same choice: the title carries the label's full text, the header only a
    // code, which falls back to the station's store when no store was picked.
    r.vLojaTitulo = LblLoja->Caption();
    r.vLojaCabecalho = ResumoMensal_LojaDoCabecalho(LblLoja->Caption(), shell::vCfg_LOJA);
    core::Aguarde_Exibir(true, "Gerando " + Caption());
    // Returns with the waiting window showing, which the clean-up in btnOKClick removes.
    if (!r.Gerar(shell::DMMaster->IBServer, FiltroConsignado(pFiltro)))
        return false;
    core::Aguarde_Exibir(false);
    core::QuickRep_VisualizarModal(*r.QuickRep5);
    return true;
}

// ---------------------------------------------------------------- the missing boletos

bool TfrmSellVendaPeriodoNormal::FaltaDeBoleto_ValidarLoja()
{
    // Exactly one store is needed. An empty list means all stores and is refused just like two or
    // more.
    if (vLojas.size() == 1)
        return true;
    core::Msg_InformacaoForm(this, kFaltaDeBoletoUmaLoja, core::cCaixaPadrao);
    if (btn_FiltroLoja->CanFocus())
        btn_FiltroLoja->SetFocus();
    return false;
}

bool TfrmSellVendaPeriodoNormal::FaltaDeBoleto_Emitir(const TResumoMensalFiltro& pFiltro)
{
    // Tested again although btnOKClick has validated the store, because front() below needs an
    // element in the list.
    if (pFiltro.Lojas.size() != 1 || !shell::DMMaster)
        return false;
    core::Form_CriarSeNil(frmSelVendaZuvBoleto, 3);
    if (!frmSelVendaZuvBoleto)
        return false;
    // Releases the boleto form on each way out from here on, exceptions included, and clears its
    // pointer so that the next run creates a new one. The modal preview has ended by then.
    struct Liberar {
        ~Liberar()
        {
            if (frmSelVendaZuvBoleto) {
                frmSelVendaZuvBoleto->Release();
                frmSelVendaZuvBoleto = nullptr;
            }
        }
    } liberar;
    core::Aguarde_Exibir(true, "Gerando " + Caption());
    const bool verificou = frmSelVendaZuvBoleto->VerificaFaltaDeBoletos(shell::DMMaster->Consulta,
                                                                        pFiltro.Lojas.front(), pFiltro.Data2, pFiltro.Data1);
    core::Aguarde_Exibir(false);
    // Nothing missing previews the page without a title, as it is.
    if (verificou)
        core::QuickRep_VisualizarModal(*frmSelVendaZuvBoleto->QuickRep1);
    return verificou;
}

// ---------------------------------------------------------------- the account analysis

bool TfrmSellVendaPeriodoNormal::AnaliseDeContas_Emitir(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    // Kept between runs as an object, but not with its data: Esvaziar below empties it after each
    // one.
    if (!AnaliseDeContasDados)
        AnaliseDeContasDados = new TAnaliseDeContas(this);
    TAnaliseDeContas& r = *AnaliseDeContasDados;
    r.vLojaTitulo = LblLoja->Caption();
    r.vLojaCabecalho = ResumoMensal_LojaDoCabecalho(LblLoja->Caption(), shell::vCfg_LOJA);
    core::Aguarde_Exibir(true, "Gerando " + Caption());
    // This report gets the dates and the stores one by one; the other fields of the filter do not
    // reach it.
    const bool achou = r.Gerar(shell::DMMaster->IBServer, pFiltro.Data1, pFiltro.Data2, pFiltro.Lojas);
    core::Aguarde_Exibir(false);
    if (achou)
        core::QuickRep_VisualizarModal(*r.QuickRep4);
    // Must wait until the modal preview has closed, as the report shows this data. It also runs
    // when nothing was found.
    r.Esvaziar();
    return achou;
}

// ---------------------------------------------------------------- the average ticket per payment document

bool TfrmSellVendaPeriodoNormal::TicketMedioPorDocumento_Emitir(const TResumoMensalFiltro& pFiltro)
{
    if (!shell::DMMaster)
        return false;
    if (!TicketMedioDados)
        TicketMedioDados = new TTicketMedioPorDocumento(this);
    TTicketMedioPorDocumento& t = *TicketMedioDados;
    t.vLojaTitulo = LblLoja->Caption();
    t.vLojaCabecalho = ResumoMensal_LojaDoCabecalho(LblLoja->Caption(), shell::vCfg_LOJA);
    const TTicketMedioFiltro f{pFiltro, vVendedoresCodigos, FrameTipoDocumento1->Codigos()};
    core::Aguarde_Exibir(true, "Gerando " + Caption());
    const bool achou = t.Gerar(shell::DMMaster->IBServer, f);
    core::Aguarde_Exibir(false);
    if (achou)
        core::QuickRep_VisualizarModal(*t.QuickRep6);
    // Emptied only after the preview is closed. achou was stored before, so the return value does
    // not depend on the rows that are gone.
    t.Esvaziar();
    return achou;
}

// ---------------------------------------------------------------- end of the kinds

} // namespace relatorios
