// uVendasTela.cpp
#include "vendas/uVendasTela.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "vendas/uCupomFiscal.h"
#include <algorithm>
#include <tuple>
#include <utility>

namespace vendas {

// Runs before every other method of the struct, because they all work through the pointers set
// here. It is meant for one run per form: a second one would make a second set of controls and
// leave the pointers on the new ones. Many positions are only starting values, which Organizar and
// Botoes_Mostrar replace.
void TVendasTela::Montar(TForm* pForm)
{
    using core::Controle_NaTela;
    // Returns the label so that the caller can keep it; fixed captions such as "Label1" drop the
    // result and can then be reached only through their name or parent.
    const auto rotulo = [](TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int w, int h) {
        TLabel* l = Controle_NaTela<TLabel>(pai, x, y, w, h);
        l->Name(nome);
        l->Caption(texto);
        return l;
    };
    // The caption is cleared after the name is set, since in the VCL naming a control can copy the
    // name into its caption. With the two swapped, the panel could show its own name.
    const auto painel = [](TWinControl* pai, const char* nome, TAlign a, int x, int y, int w, int h) {
        TPanel* p = Controle_NaTela<TPanel>(pai, x, y, w, h);
        p->Name(nome);
        p->Caption("");
        p->Align(a);
        return p;
    };

    const auto botao = [](TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w, int h) {
        TSpeedButton* b = core::Controle_Nomeado<TSpeedButton>(pai, nome, x, y, w, h);
        b->Caption(legenda);
        return b;
    };

    // The screen fills the desktop: its caption bar does not drag it.
    Moldura.Montar(pForm, {.AlturaTitulo = 26, .BarraDeBotoes = false, .PainelDoForm = false,
                          .LegendaCentralizada = false, .LarguraLegenda = 600, .Arrasta = false});
    // The frame makes the caption bar, so its parts can be taken only after Moldura.Montar. Of the
    // four parts the panel and its label are kept, and btnClose is then placed on that panel.
    std::tie(std::ignore, pnlCaption, lblPnlCaption, std::ignore) = Moldura.Partes();
    lblPnlCaption->Caption("Frente de Caixa");
    lblPnlCaption->Top(4);
    btnClose = botao(pnlCaption, "btnClose", "X", 1334, 1, 23, 23);
    btnClose->Flat(true);
    Button1 = core::Controle_Nomeado<TButton>(pnlCaption, "Button1", 1200, 1, 100, 23);
    Button1->Caption("Tamanho da tela");
    Button1->Visible(false);

    // The bands add up without gaps: the caption bar ends at 26, this bar at 26 + 44 = 70, the
    // middle panels at 70 + 455 = 525, Panel12 at 525 + 22 = 547 and the product bar at 547 + 41 =
    // 588.
    Panel4 = painel(pForm, "Panel4", alTop, 0, 26, 1360, 44);
    // Holds the address of the struct's pointer, not the pointer, so that the loop below can store
    // each new button in its member.
    struct TBotaoDef {
        TSpeedButton** botao;
        const char* nome;
        const char* legenda;
        int largura;
    };
    // The "&" marks the letter that works with Alt. The widths are the least a button gets, as
    // Vestir_PaineisEIcones may widen it for its icon. A new button also needs a place in the list
    // of Botoes_Mostrar, or it stays at the left edge where the loop puts it.
    const TBotaoDef botoes[] = {
        {&TbNovo, "TbNovo", "&Fechar-F10", 72},
        {&TbFecharDevolucao, "TbFecharDevolucao", "Fecha&r dev", 72},
        {&BtnEncomenda, "BtnEncomenda", "Agrupar-F3", 70},
        {&TbExcluir, "TbExcluir", "&Excluir Item", 73},
        {&btnTabelaPreco, "btnTabelaPreco", "Tabela de Preços", 110},
        {&TbDevolucao, "TbDevolucao", "Troca-F5", 65},
        {&btnValePresenteVirtual, "btnValePresenteVirtual", "Vale presente", 85},
        {&btnBrinde, "btnBrinde", "Brinde-F6", 65},
        {&btnDescProd, "btnDescProd", "Desconto", 72},
        {&TbCancelar, "TbCancelar", "&Cancelar", 50},
        {&TbFidelidade, "TbFidelidade", "&Fidelidade", 70},
        {&BtnConferir, "BtnConferir", "Co&nferir", 50},
        {&BtnLocacaoContrato, "BtnLocacaoContrato", "Contrato", 55},
        {&BtnLocacaoTermoVistoria, "BtnLocacaoTermoVistoria", "T.Vistoria", 55},
        {&TbCadClie, "TbCadClie", "Clien&te ", 45},
        {&TbAutenticar, "TbAutenticar", "&Autenticar", 63},
        {&BtnVales, "BtnVales", "Vales", 41},
        {&BtnDespesaLoja, "BtnDespesaLoja", "Despesas", 58},
        {&BtnCrediario, "BtnCrediario", "Crediário", 60},
        {&BtnImportaCompra, "BtnImportaCompra", "Imp. Compra", 80},
        {&btnDevolverConsignado, "btnDevolverConsignado", "Devolver consignado", 130},
        {&btnPreVendaImprimir, "btnPreVendaImprimir", "Imprimir", 50},
        {&btnNFeReimprimir, "btnNFeReimprimir", "Reimprimir-F8", 110},
        {&btnSair, "btnSair", "&Sair", 66},
        {&btnCupomPresente, "btnCupomPresente", "Cupom presente", 105},
    };
    // All buttons start on top of each other at left 1; Botoes_Mostrar sets them side by side once
    // it is known which are visible.
    for (const TBotaoDef& d : botoes) {
        *d.botao = Controle_NaTela<TSpeedButton>(Panel4, 1, 1, d.largura, 42);
        (*d.botao)->Name(d.nome);
        (*d.botao)->Caption(d.legenda);
        (*d.botao)->Flat(true);
    }
    // The separators also start at left 1 and get their places between the groups in
    // Botoes_Mostrar.
    for (TBevel** b : {&Bevel1, &Bevel2, &Bevel3, &Bevel4, &Bevel5}) {
        *b = Controle_NaTela<TBevel>(Panel4, 1, 4, 4, 36);
    }
    Bevel1->Name("Bevel1");
    Bevel2->Name("Bevel2");
    Bevel3->Name("Bevel3");
    Bevel4->Name("Bevel4");
    Bevel5->Name("Bevel5");
    imgLogo = core::Controle_Nomeado<TImage>(Panel4, "imgLogo", 1250, 1, 100, 42);


    pnlCodigoDoProduto = painel(pForm, "pnlCodigoDoProduto", alBottom, 0, 547, 1360, 41);
    rotulo(pnlCodigoDoProduto, "Label1", "Última venda:", 8, 4, 80, 16);
    lblUltimaVenda = rotulo(pnlCodigoDoProduto, "lblUltimaVenda", "", 8, 20, 100, 16);
    LblMenuFiscal = rotulo(pnlCodigoDoProduto, "LblMenuFiscal", "Menu fiscal", 120, 12, 80, 16);
    LblMenuFiscal->Visible(false);
    // The left positions in this row are provisional: the field would reach 500 + 440 = 940, past
    // the search button at 865. Organizar works the row out again from the width of the bar.
    edProduto = core::Controle_Nomeado<TEdit>(pnlCodigoDoProduto, "edProduto", 500, 2, 440, 37);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    // The Tab key passes the field by; it gets the focus by a click or from code.
    edProduto->TabStop(false);
    edProduto->Font().Size(32);
    edProduto->Font().Style({fsBold});
    edProduto->Font().Color(clNavy);
    // This colour lasts until Aplicar paints the field white.
    edProduto->Color(0xFFFFE0);
    BtnConsulta = botao(pnlCodigoDoProduto, "BtnConsulta", "...", 865, 6, 30, 30);
    lblQt = rotulo(pnlCodigoDoProduto, "lblQt", "1", 905, 10, 70, 20);
    // Room for "X 2,1234": the buttons beside it stay where the layout put them.
    lblQt->AutoSize(false);
    lblQt->Width(70);
    // Two buttons of 17 fill the height of 34, "+" above and "-" below.
    pnlQtUpdate = painel(pnlCodigoDoProduto, "pnlQtUpdate", alNone, 950, 4, 30, 34);
    // The round shape behind "-" shows whether it can be pressed.
    shpQtUpdateMenos = core::Controle_Nomeado<TShape>(pnlQtUpdate, "shpQtUpdateMenos", 0, 17, 30, 17);
    shpQtUpdateMenos->Shape(stCircle);
    // Only "-" has its shape by now; the one for "+" is made in Vestir_Quantidade.
    btnQtUpdateMais = core::Controle_Nomeado<TSpeedButton>(pnlQtUpdate, "btnQtUpdateMais", 0, 0, 30, 17);
    btnQtUpdateMais->Caption("+");
    btnQtUpdateMenos = core::Controle_Nomeado<TSpeedButton>(pnlQtUpdate, "btnQtUpdateMenos", 0, 17, 30, 17);
    btnQtUpdateMenos->Caption("-");
    Lbl_Placa = rotulo(pnlCodigoDoProduto, "Lbl_Placa", "", 990, 2, 200, 18);
    lblOperador = rotulo(pnlCodigoDoProduto, "lblOperador", "", 990, 20, 200, 18);
    LblAmbiente = rotulo(pnlCodigoDoProduto, "LblAmbiente", "", 1200, 2, 100, 18);
    LblAmbiente->Visible(false);
    lblComanda = rotulo(pnlCodigoDoProduto, "lblComanda", "", 220, 12, 200, 18);
    // Starts on the same spot as LblAmbiente, both hidden. Organizar moves this label, and
    // Edt_DescBc_Usuario with it, to the right of the operator's name.
    Edt_DescProdMax = rotulo(pnlCodigoDoProduto, "Edt_DescProdMax", "", 1200, 2, 150, 18);
    Edt_DescProdMax->Visible(false);
    Edt_DescBc_Usuario = rotulo(pnlCodigoDoProduto, "Edt_DescBc_Usuario", "", 1200, 20, 150, 18);
    Edt_DescBc_Usuario->Visible(false);

    Panel12 = painel(pForm, "Panel12", alBottom, 0, 525, 1360, 22);
    // Takes what the message panel on the right leaves: 1360 - 360 = 1000.
    pnlProduto = painel(Panel12, "pnlProduto", alClient, 0, 0, 1000, 22);
    pnlMsgNFCe = painel(Panel12, "pnlMsgNFCe", alRight, 1000, 0, 360, 22);
    LblMsgNFCe = rotulo(pnlMsgNFCe, "LblMsgNFCe", "", 4, 3, 350, 16);

    Panel6 = painel(pForm, "Panel6", alRight, 1100, 70, 260, 455);
    rotulo(Panel6, "Label2", "Condições de Pagto", 8, 4, 240, 18);
    DBGrid1 = new TDBGrid(Panel6);
    // The constructor's argument only makes Panel6 the owner, which frees the grid; without a
    // Parent the grid would not be shown.
    DBGrid1->Parent(Panel6);
    DBGrid1->Name("DBGrid1");
    DBGrid1->SetBounds(4, 24, 252, 230);
    DBGrid1->ReadOnly(true);
    // Only the first entry spells out its type; the others are converted to it, so each needs the
    // same three values in the same order.
    for (auto [campo, titulo, largura] : {std::tuple{"Descricao", "Descrição", 118}, {"parcela", "Parcela", 83}}) {
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, false);
    }
    // The photo begins just under the grid, which ends at 24 + 230 = 254. Foto_Ajustar relies on
    // this neighbourhood when it moves height from one to the other.
    Pnl_Prod01_Foto = painel(Panel6, "Pnl_Prod01_Foto", alNone, 4, 258, 252, 150);
    ImgProd01_Foto = core::Controle_Nomeado<TImage>(Pnl_Prod01_Foto, "ImgProd01_Foto", 0, 0, 252, 150);
    ImgProd01_Foto->Align(alClient);
    // The picture is scaled without distortion and centred, so a photo of another shape leaves
    // free space at its sides.
    ImgProd01_Foto->Proportional(true);
    ImgProd01_Foto->Center(true);
    img_logotipo_quintorra = core::Controle_Nomeado<TImage>(Panel6, "img_logotipo_quintorra", 4, 410, 252, 40);

    // Sits on the lower edge of Panel6 (380 + 75 = 455) and starts hidden. Botoes_Mostrar switches
    // btnEPharma but not this panel, so the button can be seen only while the panel is visible
    // too.
    PnlConvFarmacia = painel(Panel6, "PnlConvFarmacia", alBottom, 0, 380, 260, 75);
    rotulo(PnlConvFarmacia, "LblConvenios", "Autorização\r\nde convênios", 4, 4, 90, 32);
    btnConvVidalink = botao(PnlConvFarmacia, "btnConvVidalink", "&Vidalink", 100, 2, 75, 34);
    SpeedButton1 = botao(PnlConvFarmacia, "SpeedButton1", "Conv.TrnCentre", 180, 2, 75, 34);
    SpeedButton2 = botao(PnlConvFarmacia, "SpeedButton2", "Funcional", 100, 38, 75, 34);
    btnEPharma = botao(PnlConvFarmacia, "btnEPharma", "ePharma", 180, 38, 75, 34);
    PnlConvFarmacia->Visible(false);

    // Fills what the other bands leave, 1360 - 260 = 1100 wide. Its own three parts do the same in
    // height: 34 for the title, 80 for the totals and the rest for the list.
    Panel7 = painel(pForm, "Panel7", alClient, 0, 70, 1100, 455);
    // Title on top, the totals at the bottom, the list between them: the list takes what the panel has.
    TPanel* titulo = painel(Panel7, "pnlTituloVenda", alTop, 0, 0, 1100, 34);
    titulo->BevelOuter(bvNone);
    LblTitleVenda = rotulo(titulo, "LblTitleVenda", "Cupom Fiscal", 8, 4, 900, 26);
    LblTitleVenda->Font().Color(clNavy);
    LblTitleVenda->Font().Style({fsBold});
    LblTitleVenda->Font().Size(16);
    TPanel* totais = painel(Panel7, "pnlTotaisVenda", alBottom, 0, 375, 1100, 80);
    totais->BevelOuter(bvNone);
    Label8 = rotulo(totais, "Label8", std::string(120, '.'), 4, 2, 1092, 14);
    lbTotalPromocaoDesconto = rotulo(totais, "lbTotalPromocaoDesconto", "", 4, 18, 1092, 24);
    lbTotalPromocaoDesconto->Font().Style({fsBold});
    lbTotalPromocaoDesconto->Font().Size(16);
    lbTotalPromocaoDesconto->Alignment(taRightJustify);
    lbTotalDoCupom = rotulo(totais, "lbTotalDoCupom", "", 4, 44, 1092, 32);
    lbTotalDoCupom->Font().Size(19);
    lbTotalDoCupom->Alignment(taRightJustify);
    // Right-aligned over the panel's width: a label that sized itself to its text would start at the left
    // edge, and with its size fixed afterwards (profile WQY) keep the width of its first, empty caption.
    for (TLabel* l : {lbTotalPromocaoDesconto, lbTotalDoCupom}) {
        // AutoSize goes off before the bounds are set, otherwise the label could shrink back to
        // its text. The top stays as created, and the height differs because the total has the
        // larger font.
        l->AutoSize(false);
        l->SetBounds(4, l->Top(), 1092, l == lbTotalDoCupom ? 32 : 24);
    }
    for (TControl* c : std::initializer_list<TControl*>{Label8, lbTotalPromocaoDesconto, lbTotalDoCupom})
        c->Anchors(akLeft | akTop | akRight);
    // These bounds are only a start: alClient stretches the list between the title and the totals.
    CupomFiscal = core::Controle_Nomeado<TListView>(Panel7, "CupomFiscal", 4, 34, 1092, 340);
    CupomFiscal->Align(alClient);
    // A font with characters of equal width, so figures in the rows stand under each other.
    CupomFiscal->Font().Name("Lucida Console");
    CupomFiscal->Font().Size(13);
    // The columns are added in the order of their constants, so that the index of a column is its
    // constant. Organizar depends on this when it writes cols[ccRefe]; a column inserted out of
    // order would shift all that follow.
    for (int c = 0; c < ccQuantidadeDeColunas; ++c) {
        TListColumn* col = CupomFiscal->Columns().Add();
        col->Caption(CupomColuna(c).Titulo);
        col->Width(CupomColuna(c).Largura);
    }
    // The columns follow the list's own width, which the panels settle only once the screen is shown.

    pnOperador = painel(pForm, "pnOperador", alNone, 500, 250, 300, 80);
    rotulo(pnOperador, "Label3", "Código operador", 10, 8, 280, 18);
    edOperador = core::Controle_Nomeado<TEdit>(pnOperador, "edOperador", 10, 32, 280, 30);
    // What is typed appears as asterisks, since the operator's code is entered in view of others.
    edOperador->PasswordChar('*');
    edOperador->MaxLength(10);
    pnOperador->Visible(false);
    // Shares its starting place with pnOperador. Both are hidden here, and Organizar centres them
    // on the form.
    pnCodigoBarra = painel(pForm, "pnCodigoBarra", alNone, 500, 250, 300, 80);
    rotulo(pnCodigoBarra, "Label4", "Passe o leitor no cupom", 10, 8, 280, 18);
    edcodigoBarra = core::Controle_Nomeado<TEdit>(pnCodigoBarra, "edcodigoBarra", 10, 32, 280, 30);
    edcodigoBarra->MaxLength(10);
    pnCodigoBarra->Visible(false);

    // Covers the list of items when it is shown. It is made after the list and so lies above it;
    // Organizar gives it the list's exact bounds.
    Pnl_DBGrdEncomendaAgrupar = painel(Panel7, "Pnl_DBGrdEncomendaAgrupar", alNone, 4, 34, 1092, 340);
    DBGrdEncomendaAgrupar = new TDBGrid(Pnl_DBGrdEncomendaAgrupar);
    DBGrdEncomendaAgrupar->Parent(Pnl_DBGrdEncomendaAgrupar);
    DBGrdEncomendaAgrupar->Name("DBGrdEncomendaAgrupar");
    DBGrdEncomendaAgrupar->Align(alClient);
    DBGrdEncomendaAgrupar->ReadOnly(true);
    // The first text is the field the grid reads, the second its heading. "ValorLiguido" is a
    // field name: respelling it here alone would leave the column without its data.
    for (auto [campo, titulo] : {std::pair{"Pedido", "Pedido"}, {"NomeVend", "Vendedor"}, {"lkClie01Nome", "Cliente"},
                                 {"Bruto", "Bruto"}, {"Desconto", "Desconto"}, {"Frete", "Frete"},
                                 {"ValorLiguido", "Liquido"}}) {
        TColumn* c = DBGrdEncomendaAgrupar->Columns().Add();
        c->FieldName(campo);
        c->Title().Caption(titulo);
    }
    btnPreVendaAlterar = botao(Pnl_DBGrdEncomendaAgrupar, "btnPreVendaAlterar", "Alterar", 4, 4, 70, 30);
    btnPreVendaAtualizar = botao(Pnl_DBGrdEncomendaAgrupar, "btnPreVendaAtualizar", "Atualizar", 80, 4, 70, 30);
    btnPreVendaAtualizar->Visible(false);
    Pnl_DBGrdEncomendaAgrupar->Visible(false);

    cbCupomAberto = core::Controle_Nomeado<TCheckBox>(pForm, "cbCupomAberto", 0, 0, 120, 18);
    cbCupomAberto->Caption("Cupom está Aberto");
    cbCupomAberto->Visible(false);
    Placa = core::Controle_Nomeado<TMemo>(pForm, "Placa", 0, 0, 10, 10);
    Placa->Visible(false);

    // Ticks once a second from now on, but does nothing until the form gives it a handler.
    TimerMsgNFCe = new TTimer(pForm);
    TimerMsgNFCe->Interval(1000);
    TimerMsgNFCe->Enabled(true);

    PopupMenu1 = new TPopupMenu(pForm);
    // The entries appear in the menu in this order. Like the buttons, each is stored through the
    // address of its member.
    const std::pair<TMenuItem**, std::pair<const char*, const char*>> entradas[] = {
        {&Fecharvenda1, {"Fecharvenda1", "Fechar venda"}},
        {&Fechardevolucao1, {"Fechardevolucao1", "Fechar devolução"}},
        {&Excluiritem1, {"Excluiritem1", "Excluir item"}},
        {&Devolucao1, {"Devolucao1", "Devolução"}},
        {&Cancelarpedido1, {"Cancelarpedido1", "Cancelar pedido"}},
        {&Estornacupomvinculado1, {"Estornacupomvinculado1", "Estorna cupom vinculado"}},
        {&Cancelacupom1, {"Cancelacupom1", "Cancela o último cupom fiscal"}},
        {&AdministrativoTEF1, {"AdministrativoTEF1", "TEF - Administrativo"}},
        {&MenuEPharmaAdm, {"MenuEPharmaAdm", "ePharma Administrativo"}},
        {&Sair1, {"Sair1", "Sair"}},
    };
    for (const auto& [item, texto] : entradas) {
        *item = new TMenuItem(PopupMenu1);
        (*item)->Name(texto.first);
        (*item)->Caption(texto.second);
        PopupMenu1->Items().Add(*item);
    }
    // The menu belongs to the list of items: it opens with a right click there, not elsewhere on
    // the screen.
    CupomFiscal->PopupMenu(PopupMenu1);
}

// Needs the controls of Montar and belongs to the creation of the form: each run makes one more
// shape for "+".
void TVendasTela::Vestir_Quantidade()
{
    // Transparent labels let the gradient show that Aplicar paints on the product bar.
    for (TLabel* l : {Lbl_Placa, lblOperador}) {
        l->Caption("");
        l->Transparent(true);
    }
    pnlQtUpdate->BevelOuter(bvNone);
    pnlQtUpdate->BevelInner(bvNone);
    // Each quantity button lies flat over its round shape, the same size.
    for (TSpeedButton* b : {btnQtUpdateMais, btnQtUpdateMenos}) {
        // The shape of "-" exists already and is kept in the struct, because its colour changes
        // later; the one for "+" is made here and owned by the panel.
        TShape* forma = b == btnQtUpdateMenos ? shpQtUpdateMenos : new TShape(pnlQtUpdate);
        forma->Parent(pnlQtUpdate);
        forma->Shape(stCircle);
        // Only "+" gets its colour here; "-" keeps the brush it has.
        if (b == btnQtUpdateMais)
            forma->Brush().Color(clNavy);
        // The outline takes the fill's colour, so no ring is seen. It has to follow the brush
        // colour set just above.
        forma->Pen().Color(forma->Brush().Color());
        forma->SetBounds(b->Left(), b->Top(), b->Width(), b->Height());
        // The shape for "+" is newer than its button and would otherwise cover it. The flat button
        // then lets the shape show through under its white sign.
        forma->SendToBack();
        b->Flat(true);
        b->Font().Color(clWhite);
    }

    // For this profile the total is set one point smaller, 18 instead of 19, in the same height of
    // 32.
    if (shell::Empresa_Perfil("WQY")) {
        lbTotalDoCupom->AutoSize(false);
        lbTotalDoCupom->Height(32);
        lbTotalDoCupom->Font().Size(18);
    }
}

void TVendasTela::Vestir_PaineisEIcones()
{
    const std::vector<TPanel*> paineis{Panel4, Panel6, Panel12, pnlProduto, pnlMsgNFCe, pnlCodigoDoProduto,
                                       PnlConvFarmacia, Pnl_Prod01_Foto, Pnl_DBGrdEncomendaAgrupar, pnOperador,
                                       pnCodigoBarra};
    core::Panel_BevelOuter(paineis, bvNone);
    // Panel7 gives its colour to the others and so is not in the list; only the product's panel
    // differs, in white.
    for (TPanel* p : paineis)
        p->Color(p == pnlProduto ? clWhite : Panel7->Color());
    core::FormataTituloGrid(DBGrdEncomendaAgrupar);

    using N = core::TDovrNameImagem;
    // Without the image library the logo is skipped and the rest of the look is still applied.
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoTImage(imgLogo, N::LOGOTIPO);
    // One image can serve several buttons, and its name need not match the caption: "Troca-F5" and
    // "Co&nferir" share CANCELAR. A button missing from this table gets neither icon nor extra
    // width.
    const std::pair<std::vector<TSpeedButton*>, N> icones[] = {
        {{TbNovo}, N::FECHAR_VENDA},
        {{TbFecharDevolucao}, N::FECHAR_DEVOLUCAO},
        {{BtnEncomenda, TbDevolucao, BtnConferir}, N::CANCELAR},
        {{TbExcluir}, N::ITEM_CANCELAR},
        {{btnTabelaPreco, btnPreVendaAlterar}, N::ALTERAR},
        {{btnValePresenteVirtual, btnBrinde, btnPreVendaAtualizar}, N::SALVAR},
        {{btnDescProd}, N::DescontoPercParaValor},
        {{TbFidelidade, TbAutenticar}, N::C_FIDELIDADE},
        {{TbCancelar}, N::FECHAR_VENDA_CANC_ITEM},
        {{TbCadClie}, N::C_PESSOA},
        {{BtnLocacaoContrato, BtnLocacaoTermoVistoria, btnPreVendaImprimir, btnNFeReimprimir}, N::IMPRIMIR},
        {{BtnVales, BtnDespesaLoja, btnCupomPresente}, N::ITEM_ETIQUETA},
        {{BtnCrediario}, N::Rece01_Receber},
        {{BtnImportaCompra, btnDevolverConsignado}, N::ITENS},
        {{btnSair}, N::SAIR},
    };
    for (const auto& [botoes, imagem] : icones)
        for (TSpeedButton* b : botoes) {
            // Icon and flat look come first because the ideal width is measured with them. Buttons
            // only grow: one of 50 that needs 74 becomes 74, one of 130 that needs 120 stays 130.
            // Wider buttons push their neighbours, so Botoes_Mostrar has to place them after this.
            core::IconeBotao(b, imagem);
            b->Flat(true);
            // The icon takes room beside the caption: the caption stays whole.
            b->Width(std::max(b->Width(), b->LarguraIdeal()));
        }
}

// The order matters: the form gets its size, then it is centred, and only then are the panels and
// the row placed, since they are worked out from the form's new measures.
void TVendasTela::Organizar(TForm* pForm, bool pDescricaoComRefe)
{
    // On a screen narrower or lower than the till's form the form takes the screen; the list and its labels
    // follow the coupon panel.
    if (Screen->Width() > 0 && pForm->Width() > Screen->Width())
        pForm->Width(Screen->Width());
    // A form 800 high on a screen of 768 becomes 768; a smaller form keeps its size. A screen that
    // reports 0 changes nothing, in height as in width.
    if (Screen->Height() > 0 && pForm->Height() > Screen->Height())
        pForm->Height(Screen->Height());
    core::CentralizaFormNaTela(pForm);
    // The bounds are copied after the form has its final size; the anchors on all four sides then
    // keep the panel over the list when Panel7 changes.
    Pnl_DBGrdEncomendaAgrupar->SetBounds(CupomFiscal->Left(), CupomFiscal->Top(), CupomFiscal->Width(),
                                         CupomFiscal->Height());
    Pnl_DBGrdEncomendaAgrupar->Anchors(akLeft | akTop | akRight | akBottom);
    // A panel 300 wide on a client area of 1360 gets left (1360 - 300) / 2 = 530.
    for (TPanel* p : {pnOperador, pnCodigoBarra})
        p->SetBounds((pForm->ClientWidth() - p->Width()) / 2, (pForm->ClientHeight() - p->Height()) / 2, p->Width(), p->Height());
    // The field stands left of the centre by the quantity label and its gap. On a bar of 1360:
    // (1360 - 440) / 2 - 80 = 380, then the button at 825, the quantity at 865, its buttons at 935
    // and Lbl_Placa at 975. Each line reads the control placed before it, so the order must stay.
    edProduto->Left((pnlCodigoDoProduto->Width() - edProduto->Width()) / 2 - (lblQt->Width() + 10));
    BtnConsulta->Left(edProduto->Left() + edProduto->Width() + 5);
    lblQt->Left(BtnConsulta->Left() + BtnConsulta->Width() + 10);
    pnlQtUpdate->Left(lblQt->Left() + lblQt->Width());
    Lbl_Placa->Left(pnlQtUpdate->Left() + pnlQtUpdate->Width() + 10);
    lblOperador->Left(Lbl_Placa->Left());
    Edt_DescProdMax->Left(lblOperador->Left() + lblOperador->Width() + 10);
    Edt_DescBc_Usuario->Left(Edt_DescProdMax->Left());

    TListColumns& cols = CupomFiscal->Columns();
    const bool qox = shell::Empresa_Perfil("QOX");
    // Needs both the profile and the store's parameter; otherwise these two columns keep the
    // titles and widths given in Montar.
    if (qox && shell::vLojaMod_PARAM_DESC_PROD_MAX) {
        cols[ccDescProdMax]->Caption("D.M.");
        cols[ccDescProdMax]->Width(55);
        cols[ccConvPmc]->Caption("PMC Unit");
        cols[ccConvPmc]->Width(65);
    }
    // A column is hidden by width 0, not removed, because removing it would shift the index of the
    // columns after it. The reference column below is hidden the same way.
    if (qox)
        cols[ccIdLote]->Width(0);
    cols[ccRefe]->Caption("Referência");
    cols[ccRefe]->Width(pDescricaoComRefe ? 0 : 100);
}

void TVendasTela::Botoes_Mostrar(const TVendasBotoes& b, bool pEPharma, bool pMenuFiscal)
{
    // The order of this list is the order on the bar, separators included. Moving an entry moves
    // the button; the order in Montar has no say in it.
    const std::pair<TControl*, bool> ordem[] = {
        {TbNovo, b.TbNovo}, {TbFecharDevolucao, b.TbFecharDevolucao}, {BtnEncomenda, b.BtnEncomenda},
        {Bevel2, b.Bevel2}, {TbExcluir, b.TbExcluir}, {btnTabelaPreco, b.btnTabelaPreco},
        {TbDevolucao, b.TbDevolucao}, {btnValePresenteVirtual, b.btnValePresenteVirtual}, {btnBrinde, b.btnBrinde},
        {btnDescProd, b.btnDescProd}, {TbCancelar, b.TbCancelar}, {TbFidelidade, b.TbFidelidade},
        {BtnConferir, b.BtnConferir}, {BtnLocacaoContrato, b.BtnLocacaoContrato},
        {BtnLocacaoTermoVistoria, b.BtnLocacaoTermoVistoria}, {Bevel1, b.Bevel1}, {TbCadClie, b.TbCadClie},
        {TbAutenticar, b.TbAutenticar}, {BtnVales, b.BtnVales}, {BtnDespesaLoja, b.BtnDespesaLoja},
        {BtnCrediario, b.BtnCrediario}, {Bevel3, b.Bevel3}, {BtnImportaCompra, b.BtnImportaCompra},
        {btnDevolverConsignado, b.btnDevolverConsignado}, {btnPreVendaImprimir, b.btnPreVendaImprimir},
        {Bevel5, b.Bevel5}, {btnNFeReimprimir, b.btnNFeReimprimir}, {Bevel4, b.Bevel4}, {btnSair, b.btnSair},
        {btnCupomPresente, b.btnCupomPresente},
    };
    // Each control is placed against the one before it, and the first goes to left 1. Hidden
    // controls stay in the chain too, so whether they take up room is settled in
    // AlinhaProxObjLeft.
    TControl* anterior = nullptr;
    for (const auto& [controle, visivel] : ordem) {
        // Set before the placing, so that both the control and its neighbour already have their
        // final visibility when they are aligned.
        controle->Visible(visivel);
        if (anterior)
            core::TBibliotecaImagens::AlinhaProxObjLeft(anterior, controle);
        else
            controle->Left(1);
        anterior = controle;
    }
    // One button serves both uses and F3 stays in either caption, so only the word changes.
    BtnEncomenda->Caption(b.Reserva ? "Reserva-F3" : "Agrupar-F3");
    Pnl_DBGrdEncomendaAgrupar->Visible(b.PainelEncomendas);
    // The menu entries follow the same flags as their buttons, so that the menu does not offer
    // what the bar hides. The entries not named here, such as Sair1 and Cancelacupom1, keep their
    // state.
    Excluiritem1->Visible(b.TbExcluir);
    Fecharvenda1->Visible(b.TbNovo);
    Fechardevolucao1->Visible(b.TbFecharDevolucao);
    Devolucao1->Visible(b.TbDevolucao);
    Cancelarpedido1->Visible(b.TbCancelar);
    MenuEPharmaAdm->Visible(pEPharma);
    btnEPharma->Visible(pEPharma);
    LblMenuFiscal->Visible(pMenuFiscal);
}

void TVendasTela::Foto_Ajustar(int pAlvo)
{
    // The photo must keep at least 100 after giving height away. With a grid of 230 and a photo of
    // 150, a target of 250 fits (380 against 350), while 300 does not (380 against 400): the photo
    // is hidden and the grid keeps its height.
    if (DBGrid1->Height() + Pnl_Prod01_Foto->Height() < pAlvo + 100) {
        Pnl_Prod01_Foto->Visible(false);
    } else {
        // Steps of 10 while more than 10 is missing, then of 1, so the target is met exactly: 230,
        // 240, then ten single steps to 250. A grid that is already high enough is left alone.
        while (DBGrid1->Height() < pAlvo) {
            const int passo = pAlvo - DBGrid1->Height() > 10 ? 10 : 1;
            // What the photo loses in height it moves down by, so its lower edge stays in place
            // and the grid grows into the gap. In the example the photo ends 130 high at top 278.
            Pnl_Prod01_Foto->Height(Pnl_Prod01_Foto->Height() - passo);
            Pnl_Prod01_Foto->Top(Pnl_Prod01_Foto->Top() + passo);
            DBGrid1->Height(DBGrid1->Height() + passo);
        }
    }
}

// Creates no control itself, unlike Vestir_Quantidade, because it runs again at each showing.
void TVendasTela::Aplicar(TForm* pForm)
{
    Moldura.Aplicar({btnClose}, {});
    core::PainelMenu(pForm, Panel4, {});
    core::PainelGradiente(pForm, pnlCodigoDoProduto);
    // Replaces the colour from Montar, so that the field stands out on the gradient painted just
    // before.
    edProduto->Color(clWhite);
    core::ArredondaCantos({Panel7, Panel6, pnOperador, pnCodigoBarra, pnlProduto});
}

} // namespace vendas
