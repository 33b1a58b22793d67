// uFrmMenuNfeAdm.cpp
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCsv.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaEMail.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPesquisa.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "nfeadm/MenuNfeAdmLista.h"
#include "nfeadm/MenuNfeAdmPendentes.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"
#include "nfeadm/uFrmSenhaInputQuery.h"
#include "nfeadm/uMenuNfeAdmEnvio.h"
#include "nfeadm/uMenuNfeAdmExportar.h"
#include "nfeadm/uMenuNfeAdmOperacoes.h"
#include "nfeadm/uMenuNfeAdmSat.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nfeadm {

// Runs the administration screen for fiscal documents in two modes, NF-e/NFC-e and SAT, picked by
// vTelaSel before the form is shown. The free functions at the top hold the rules, applied to
// TMenuNfeAdmLinha, a plain copy of one row that painting, icon clicks and the popup menu share. A
// search goes through m_lista, then FiltrarNaMemoria narrows the loaded rows and refreshes totals
// and count. Switching dsNota01 off doubles as a lock: the check box handlers then do nothing and
// the correction letter panel has nothing to show. MenuNfeAdm_Abrir creates the form, sets the
// mode and shows it.
TFrmMenuNfeAdm* FrmMenuNfeAdm = nullptr;

// ---------------------------------------------------------------- the rules of the screen

bool TMenuNfeAdmLinha::SemStatus() const
{
    // A status made of blanks counts as none, just like an empty one.
    return Trim(XmlStatus).empty();
}

// Copies the current row into plain values, so the rules can be asked without touching the dataset
// again. A closed or empty dataset gives a default line, whose blank status counts as SemStatus;
// callers for whom that matters, such as PopupMenu1Popup, test for a row separately.
TMenuNfeAdmLinha TMenuNfeAdmLinha::Ler(TDataSet& CdsNota01)
{
    TMenuNfeAdmLinha l;
    if (!CdsNota01.Active() || CdsNota01.IsEmpty())
        return l;
    auto texto = [&](const char* campo) { return CdsNota01.FieldByName(campo).AsString(); };
    l.Pedido = texto("Pedido");
    l.Numero = texto("Numero");
    l.Modelo = texto("Modelo");
    l.Loja = texto("Loja");
    l.Cancelado = texto("Cancelado");
    l.Xml_Exist = texto("Xml_Exist");
    l.XmlDest_Exist = texto("XmlDest_Exist");
    l.XmlStatus = texto("XmlStatus");
    l.QtCartaDeCorrecao = CdsNota01.FieldByName("QtCartaDeCorrecao").AsInteger();
    l.QtNota01Status = CdsNota01.FieldByName("QtNota01Status").AsInteger();
    l.Checar = CdsNota01.FieldByName("Checar").AsBoolean();
    // The XML text is judged here and just the yes or no is kept in the line.
    l.XmlNFAutorizada = MenuNfeAdm_XmlAutorizado(texto("XmlNF"));
    return l;
}

// The first matching state wins, in the order cancelled, with correction letter, not sent, without
// status. A cancelled note with two correction letters therefore gets kCorCancelada. In SAT mode
// the default colour is kept for each row.
TColor MenuNfeAdm_CorDoTexto(TFrmMenuNfeAdm_Tela pTela, const TMenuNfeAdmLinha& pLinha, TColor pCorPadrao)
{
    if (pTela != docNFeNFCe)
        return pCorPadrao;
    if (pLinha.Cancelado == "S")
        return kCorCancelada;
    if (pLinha.QtCartaDeCorrecao > 0)
        return kCorComCartaCorrecao;
    if (pLinha.XmlDest_Exist == "N")
        return kCorNaoEnviada;
    if (pLinha.SemStatus())
        return kCorSemStatus;
    return pCorPadrao;
}

// Tells whether an icon is live for a row. Painting uses it to choose between the two pictures and
// DBGrid1CellClick to decide whether most icons react, so the picture and the click agree.
bool MenuNfeAdm_IconeAtivo(TFrmMenuNfeAdm_Tela pTela, TMenuNfeAdmIcone pIcone, const TMenuNfeAdmLinha& pLinha,
                           bool pWhatsAppAtivo)
{
    switch (pIcone) {
    case TMenuNfeAdmIcone::StatusHistorico:
        return pLinha.QtNota01Status > 0;
    case TMenuNfeAdmIcone::Descartar:
        // Either sign is enough: a row with XmlDest_Exist "S" but a blank status can still be
        // discarded.
        return pLinha.XmlDest_Exist == "N" || pLinha.SemStatus();
    case TMenuNfeAdmIcone::Imprimir:
        if (pTela == docSAT)
            return pLinha.Xml_Exist == "N" || pLinha.XmlDest_Exist == "N";
        return pLinha.XmlDest_Exist == "N";
    case TMenuNfeAdmIcone::WhatsApp:
        // Model 59 goes by Xml_Exist, the other models by XmlDest_Exist. A model 65 row with
        // XmlDest_Exist "S" is live while WhatsApp is on, and inactive as soon as it is off.
        return pWhatsAppAtivo && (pLinha.Modelo == "59" ? pLinha.Xml_Exist == "S" : pLinha.XmlDest_Exist == "S");
    }
    // Reached just for a value outside the cases above, which counts as an inactive icon.
    return false;
}

// Maps a column's field name to its icon. pIcone is written on a match alone, so callers must look
// at the result before using it; an ordinary text column gives false.
bool MenuNfeAdm_ColunaIcone(const std::string& pCampo, TMenuNfeAdmIcone& pIcone)
{
    static const struct {
        const char* campo;
        TMenuNfeAdmIcone icone;
    } colunas[] = {{"BtnNota01StatusHistorico", TMenuNfeAdmIcone::StatusHistorico},
                   {"BtnDescartar", TMenuNfeAdmIcone::Descartar},
                   {"BtnImprimir", TMenuNfeAdmIcone::Imprimir},
                   {"BtnWhatsAppEnviar", TMenuNfeAdmIcone::WhatsApp}};
    for (const auto& c : colunas)
        if (pCampo == c.campo) {
            pIcone = c.icone;
            return true;
        }
    return false;
}

// Tells whether an operation applies to one row. It takes the station's store and the WhatsApp
// state as parameters, so the answer depends on nothing but its arguments.
bool MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao pOperacao, TFrmMenuNfeAdm_Tela pTela,
                                const TMenuNfeAdmLinha& pLinha, const std::string& pLojaEstacao, bool pWhatsAppAtivo)
{
    using O = TMenuNfeAdmOperacao;
    const bool autorizado = pLinha.Autorizado();
    const bool cancelado = pLinha.Cancelado == "S";
    switch (pOperacao) {
    case O::CartaCorrecao:
        // A correction letter needs a model 55 note that is authorised, not cancelled and of the
        // station's own store. At station "01", a note of store "02" is refused whatever its
        // state.
        return pLinha.Modelo == "55" && autorizado && !cancelado && pLinha.Loja == pLojaEstacao;
    case O::InutilizarNumero:
        return true;  // a free range of numbers, no row
    case O::Descartar:
        // An authorised row still qualifies while its status is blank.
        return !autorizado || pLinha.SemStatus();
    case O::ApagarNaoAprovada:
    case O::Resolver:
        return !autorizado;
    case O::RemoverXmlSemAssinatura:
        // Meant for rows that count as authorised while their stored XmlNF did not pass
        // MenuNfeAdm_XmlAutorizado when the line was read.
        return autorizado && !pLinha.XmlNFAutorizada;
    case O::DanfeImprimir:
        return true;  // every ticked row; the refusal looks at the whole selection
    case O::DanfeEnviar:
        return autorizado;
    case O::XmlExportar:
        // In SAT mode any row can be exported; otherwise it has to be authorised.
        return pTela == docSAT || autorizado;
    case O::PdfExportar:
        return pLinha.Modelo == "59" ? pLinha.Xml_Exist == "S" : autorizado;
    case O::WhatsApp:
        // Handed to the icon rule, so the operation and the icon cannot give different answers.
        return MenuNfeAdm_IconeAtivo(pTela, TMenuNfeAdmIcone::WhatsApp, pLinha, pWhatsAppAtivo);
    case O::StatusHistorico:
        return pLinha.QtNota01Status > 0;
    case O::ExtratoSat:
        return pTela == docSAT;
    }
    return false;
}

// Describes a mode as data: captions, which panels appear and which grid columns go. Flags not set
// here keep the defaults of the struct. LayoutDoModo applies the result to the controls.
TMenuNfeAdmLayout MenuNfeAdm_Layout(TFrmMenuNfeAdm_Tela pTela)
{
    TMenuNfeAdmLayout l;
    if (pTela == docSAT) {
        l.Caption = "Funções administrativas para SAT";
        l.Label4 = "SAT de:";
        l.PdfFrame = l.SAT = l.Diversos = true;
        // The history, discard and correction letter columns are hidden in SAT mode; LayoutDoModo
        // compares these names with each column's field name.
        l.ColunasSemLargura = {"BtnNota01StatusHistorico", "BtnDescartar", "lkCartaDeCorrecao"};
        return l;
    }
    l.Caption = "Funções administrativas para NFe";
    l.Label4 = "Nota Fiscal de:";
    // pnlSAT is not among these flags, so the two modes show different button bars and share
    // pnlDiversos and the PDF frame.
    l.RodapeNFeNFCE = l.EmailFrame = l.PdfFrame = l.DanfeImprimir = l.NFeNFCe = l.NFCe = l.Diversos =
        l.NumInutilizados = l.Splitter = true;
    l.ColunasSemLargura = {"BtnImprimir"};
    return l;
}

// Gives an empty text for zero or less, which blanks the label instead of showing a nought; 1
// gives "1 registro" and 12 gives "12 registros".
std::string MenuNfeAdm_QtRegistros(int pQuantidade)
{
    if (pQuantidade <= 0)
        return "";
    if (pQuantidade == 1)
        return "1 registro";
    return std::to_string(pQuantidade) + " registros";
}

// SAT mode takes the full width allowed. Otherwise the width is the columns, the splitter and the
// voided numbers panel plus 60 spare pixels, capped at pMaximo: 900 + 4 + 260 + 60 = 1224 stays
// 1224 under a limit of 1366 but becomes 1200 under a limit of 1200.
int MenuNfeAdm_Largura(TFrmMenuNfeAdm_Tela pTela, int pColunas, int pSplitter, int pNumInutilizados, int pMaximo)
{
    if (pTela == docSAT)
        return pMaximo;
    return std::min(pColunas + pSplitter + pNumInutilizados + 60, pMaximo);
}

// Lists the heights of a slide from pAtual to pAlvo. From 0 to 12 it gives 5, 10, 11, 12; from 7
// to 0 it gives 2, 1, 0. Equal heights give an empty list, so nothing moves.
std::vector<int> MenuNfeAdm_AlturasDoPainel(int pAtual, int pAlvo)
{
    std::vector<int> alturas;
    while (pAtual != pAlvo) {
        // Five pixels are taken while at least five remain, then one at a time. The slide thus
        // cannot jump past the target, and the loop ends exactly on it.
        const int passo = std::abs(pAlvo - pAtual) > 4 ? 5 : 1;
        pAtual += pAlvo > pAtual ? passo : -passo;
        alturas.push_back(pAtual);
    }
    return alturas;
}

// Flips the tick of the current row and returns the new state. False also comes back when there is
// no row, so a caller that reads false as "unticked" has to rule out an empty list first, as
// DBGrid1DblClick does.
bool MenuNfeAdm_AlternarChecar(TDataSet& CdsNota01)
{
    if (!CdsNota01.Active() || CdsNota01.IsEmpty())
        return false;
    TField& checar = CdsNota01.FieldByName("Checar");
    const bool novo = !checar.AsBoolean();
    CdsNota01.Edit();
    checar.AsBoolean(novo);
    CdsNota01.Post();
    return novo;
}

void MenuNfeAdm_MarcarTodas(TDataSet& CdsNota01, bool pChecar)
{
    if (!CdsNota01.Active())
        return;
    // An edit left open on the current row is dropped here, because moving to the first row would
    // otherwise post it.
    if (CdsNota01.State() == dsEdit || CdsNota01.State() == dsInsert)
        CdsNota01.Cancel();
    // Remembers the row the user was on; the walk below ends past the last one.
    const int marca = CdsNota01.GetBookmark();
    // Keeps the bound controls from following the walk row by row. CartaDeCorrecaoPainel also
    // reads this state and shows no letters while it lasts.
    CdsNota01.DisableControls();
    struct TVolta {
        TDataSet& d;
        int marca;
        ~TVolta()
        {
            // The row is restored before the controls are enabled, so they refresh on the user's
            // row. Being in a destructor, this also runs when a Post raises halfway; rows already
            // posted keep their new tick.
            if (marca >= 0)
                d.GotoBookmark(marca);
            d.EnableControls();
        }
    } volta{CdsNota01, marca};
    for (CdsNota01.First(); !CdsNota01.Eof(); CdsNota01.Next()) {
        TField& checar = CdsNota01.FieldByName("Checar");
        // A row already in the wanted state is passed over, which spares an edit and a post.
        if (checar.AsBoolean() == pChecar)
            continue;
        CdsNota01.Edit();
        checar.AsBoolean(pChecar);
        CdsNota01.Post();
    }
}

// ---------------------------------------------------------------- the screen

namespace {

constexpr core::TCaixa cCaixa = core::cCaixaPadrao;

// Makes an aligned panel without text. The width and height passed are starting values: the side
// given by the alignment is stretched to the parent later.
TPanel* Painel(TWinControl* pai, const char* nome, TAlign a, int w, int h)
{
    TPanel* p = core::Controle_NaTela<TPanel>(pai, 0, 0, w, h);
    p->Name(nome);
    // The caption is cleared after the name is set because in the VCL naming a control can copy
    // the name into its caption.
    p->Caption("");
    p->Align(a);
    return p;
}

TSpeedButton* Botao(TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w = 110, int h = 28)
{
    TSpeedButton* b = core::Controle_NaTela<TSpeedButton>(pai, x, y, w, h);
    b->Name(nome);
    b->Caption(legenda);
    return b;
}

TCheckBox* Caixa(TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w, bool marcada)
{
    TCheckBox* c = core::Controle_NaTela<TCheckBox>(pai, x, y, w, 20);
    c->Name(nome);
    c->Caption(legenda);
    // The starting state is set while no click handler is attached yet, since CriarControles
    // connects the events at its end. No filter or bulk ticking runs during construction.
    c->Checked(marcada);
    return c;
}

TGroupBox* Quadro(TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w, int h)
{
    TGroupBox* g = core::Controle_NaTela<TGroupBox>(pai, x, y, w, h);
    g->Name(nome);
    g->Caption(legenda);
    return g;
}

TImage* Figura(TWinControl* pai, const char* nome)
{
    TImage* i = core::Controle_NaTela<TImage>(pai, 0, 0, 18, 18);
    i->Name(nome);
    return i;
}

TCurrencyEdit* Total(TPanel*& painel, TWinControl* pai, const char* nomePainel, const char* nomeEdit,
                     const char* rotulo)
{
    // The panel goes back through the reference parameter, so the form's pointer to it is filled
    // here, while the edit is the return value. Label and edit fit its 220 pixels: the edit starts
    // at 96 and ends at 216.
    painel = core::Controle_NaTela<TPanel>(pai, 0, 0, 220, 24);
    painel->Name(nomePainel);
    painel->Caption("");
    TLabel* l = core::Controle_NaTela<TLabel>(painel, 4, 4, 90, 18);
    l->Caption(rotulo);
    // Read on the footer's title colour.
    l->Font().Color(clWhite);
    TCurrencyEdit* e = core::Controle_NaTela<TCurrencyEdit>(painel, 96, 1, 120, 22);
    e->Name(nomeEdit);
    e->DecimalPlaces(2);
    return e;
}

// The station's store as an item of ComboLOJA ("01" is the first).
int ItemDaLoja(const std::string& pLoja)
{
    // "01" gives item 0 and "12" gives item 11. A text that is no number counts as store 1, and
    // "00" is held at 0 by the max, so the index cannot turn negative.
    return std::max(0, StrToIntDef(pLoja, 1) - 1);
}

} // namespace

// Members are initialised in the order of their declaration, not of this list, so m_lista has to
// be declared ahead of the three CdsNota01 members that are initialised from it. The controls are
// then built before FormCreate, which styles them.
TFrmMenuNfeAdm::TFrmMenuNfeAdm(TComponent* AOwner)
    : TForm(AOwner), m_lista(std::make_unique<TMenuNfeAdmLista>(shell::DMMaster->IBServer)),
      CdsNota01(m_lista->CdsNota01), CdsNota01Hist_CC(m_lista->CdsNota01Hist_CC),
      CdsNota01Hist_IN(m_lista->CdsNota01Hist_IN)
{
    Name("FrmMenuNfeAdm");
    Caption("Funções administrativas para NFe");
    Position(poScreenCenter);
    Width(1180);
    Height(680);
    // With the preview on, the form's FormKeyPress sees a key before the focused control does, and
    // that is what lets Enter move through the fields.
    KeyPreview(true);
    CriarControles();
    FormCreate(this);
}

TFrmMenuNfeAdm::~TFrmMenuNfeAdm()
{
    // These handlers capture this. They are cut before the grid links go, so a scroll or post
    // raised during the teardown cannot call into a form that is half destroyed.
    CdsNota01.AfterScroll = nullptr;
    CdsNota01Hist_CC.AfterScroll = nullptr;
    CdsNota01Hist_CC.BeforePost = nullptr;
    // The links refer to grids and datasets, so they are released while both are still alive.
    m_grade1.reset();
    m_grade2.reset();
    m_grade3.reset();
    HistoricoLiberar();
    // The global is cleared just when it still points to this form, so a newer instance keeps its
    // pointer.
    if (FrmMenuNfeAdm == this)
        FrmMenuNfeAdm = nullptr;
}

// Creates the controls, then the grid links and last the events. That order matters: setting
// texts, items and ticks during construction reaches no handler, and the handlers find each
// control they use already made.
void TFrmMenuNfeAdm::CriarControles()
{
    dsNota01 = new TDataSource(this);
    // The data sources sit between the datasets and the bound edits. dsNota01 is also the switch
    // that the handlers test before reacting.
    dsNota01->DataSet(&CdsNota01);
    dsNota01Hist_CC = new TDataSource(this);
    dsNota01Hist_CC->DataSet(&CdsNota01Hist_CC);
    dsNota01Hist_IN = new TDataSource(this);
    dsNota01Hist_IN->DataSet(&CdsNota01Hist_IN);

    // ---- top bar
    Panel2 = Painel(this, "Panel2", alTop, 1180, 44);
    Image1 = core::Controle_NaTela<TImage>(Panel2, 0, 0, 1180, 44);
    Image1->Name("Image1");
    RGLoja = core::Controle_NaTela<TRadioGroup>(Panel2, 6, 0, 290, 42);
    RGLoja->Name("RGLoja");
    // Item 0 stands for all stores and item 1 for one store. The search and RGLojaClick test for
    // index 1, so the order of these two items is fixed.
    RGLoja->Columns(2);
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lbLoja = core::Controle_NaTela<TLabel>(Panel2, 304, 14, 30, 18);
    lbLoja->Name("lbLoja");
    lbLoja->Caption("Loja");
    ComboLOJA = core::Controle_NaTela<TComboBox>(Panel2, 336, 10, 56, 23);
    ComboLOJA->Name("ComboLOJA");
    // A list without free text, so the search receives a store from the list and not something
    // typed.
    ComboLOJA->Style(csDropDownList);
    for (int i = 1; i <= 60; ++i)
        ComboLOJA->Items().Add(core::CompletaCaractere(std::to_string(i), "E", "0", 2));
    SF = Caixa(Panel2, "SF", "Sem Filtro de Data", 404, 12, 140, false);
    btnPesquisar = Botao(Panel2, "btnPesquisar", "&Pesquisar", 556, 7);
    btnPesquisar->Hint("CONSULTA");
    btnPesquisar->ShowHint(true);
    btnSair = Botao(Panel2, "btnSair", "&Sair", 672, 7, 90);
    Lbl_QtRegistos = core::Controle_NaTela<TLabel>(Panel2, 776, 14, 140, 18);
    Lbl_QtRegistos->Name("Lbl_QtRegistos");
    Lbl_QtRegistos->Caption("");

    // ---- filter bar
    PnlFiltroAdic = Painel(this, "PnlFiltroAdic", alTop, 1180, 32);
    PnlFiltroData = Painel(PnlFiltroAdic, "PnlFiltroData", alLeft, 420, 32);
    core::Controle_NaTela<TLabel>(PnlFiltroData, 6, 8, 34, 18)->Caption("Data");
    cbFiltroDataIntevaloTipo = core::Controle_NaTela<TComboBox>(PnlFiltroData, 42, 4, 100, 23);
    cbFiltroDataIntevaloTipo->Name("cbFiltroDataIntevaloTipo");
    cbFiltroDataIntevaloTipo->Style(csDropDownList);
    // The items come from the same constants that FiltroDataVisibilidade compares with, so the
    // test on the chosen text holds if a wording changes.
    for (const char* t : {kIntervaloEntre, kIntervaloIgualA, kIntervaloApartirDe})
        cbFiltroDataIntevaloTipo->Items().Add(t);
    Data1 = core::Controle_NaTela<TDateEdit>(PnlFiltroData, 148, 4, 110, 23);
    Data1->Name("Data1");
    lblVendaAte = core::Controle_NaTela<TLabel>(PnlFiltroData, 264, 8, 28, 18);
    lblVendaAte->Name("lblVendaAte");
    lblVendaAte->Caption("até");
    Data2 = core::Controle_NaTela<TDateEdit>(PnlFiltroData, 296, 4, 110, 23);
    Data2->Name("Data2");
    PnlFiltroNota = Painel(PnlFiltroAdic, "PnlFiltroNota", alLeft, 360, 32);
    Label4 = core::Controle_NaTela<TLabel>(PnlFiltroNota, 6, 8, 100, 18);
    Label4->Name("Label4");
    Label4->Caption("Nota Fiscal de:");
    EdtNotaIni = core::Controle_NaTela<TEdit>(PnlFiltroNota, 108, 4, 100, 23);
    EdtNotaIni->Name("EdtNotaIni");
    core::Controle_NaTela<TLabel>(PnlFiltroNota, 214, 8, 28, 18)->Caption("até");
    EdtNotaFim = core::Controle_NaTela<TEdit>(PnlFiltroNota, 244, 4, 100, 23);
    EdtNotaFim->Name("EdtNotaFim");
    for (TEdit* e : {EdtNotaIni, EdtNotaFim})
        e->MaxLength(9);

    // ---- tab bar with the in-memory filters
    pnlSelMenuTela = Painel(this, "pnlSelMenuTela", alTop, 1180, 32);
    btnTelaPrincipal = Botao(pnlSelMenuTela, "btnTelaPrincipal", "Principal", 4, 2, 90);
    btnTelaInutilizacao = Botao(pnlSelMenuTela, "btnTelaInutilizacao", "Inutilização", 98, 2, 90);
    pnlFiltroNFeNFCeEnvio = Painel(pnlSelMenuTela, "pnlFiltroNFeNFCeEnvio", alLeft, 470, 32);
    core::Controle_NaTela<TLabel>(pnlFiltroNFeNFCeEnvio, 6, 8, 30, 18)->Caption("Doc.");
    // The status boxes start ticked, the state that btnPesquisarClick brings back after each
    // successful load.
    cbFiltroNFe_Contingencia = Caixa(pnlFiltroNFeNFCeEnvio, "cbFiltroNFe_Contingencia", "Contingência", 40, 6, 100, true);
    cbFiltroNFe_Cancelada = Caixa(pnlFiltroNFeNFCeEnvio, "cbFiltroNFe_Cancelada", "Cancelada", 142, 6, 84, true);
    cbFiltroNFe_Ativa = Caixa(pnlFiltroNFeNFCeEnvio, "cbFiltroNFe_Ativa", "Ativa", 228, 6, 56, true);
    TGroupBox* cc = Quadro(pnlFiltroNFeNFCeEnvio, "gbFiltroNFe_AtivaCC", "", 286, 0, 176, 30);
    cbFiltroNFe_AtivaComCC = Caixa(cc, "cbFiltroNFe_AtivaComCC", "Com CC", 6, 6, 78, true);
    cbFiltroNFe_AtivaSemCC = Caixa(cc, "cbFiltroNFe_AtivaSemCC", "Sem CC", 88, 6, 78, true);
    pnlFiltroParticNome = Painel(pnlSelMenuTela, "pnlFiltroParticNome", alLeft, 250, 32);
    core::Controle_NaTela<TLabel>(pnlFiltroParticNome, 6, 8, 40, 18)->Caption("Nome");
    edtFiltroParticNome = core::Controle_NaTela<TEdit>(pnlFiltroParticNome, 48, 4, 196, 23);
    edtFiltroParticNome->Name("edtFiltroParticNome");
    // Names are typed in capitals, whatever the state of the keyboard.
    edtFiltroParticNome->CharCase(ecUpperCase);
    pnlFiltroValor = Painel(pnlSelMenuTela, "pnlFiltroValor", alLeft, 290, 32);
    core::Controle_NaTela<TLabel>(pnlFiltroValor, 6, 8, 56, 18)->Caption("Valor de");
    edtFiltroValorIni = core::Controle_NaTela<TCurrencyEdit>(pnlFiltroValor, 64, 4, 100, 23);
    edtFiltroValorIni->Name("edtFiltroValorIni");
    core::Controle_NaTela<TLabel>(pnlFiltroValor, 168, 8, 28, 18)->Caption(" até ");
    edtFiltroValorFim = core::Controle_NaTela<TCurrencyEdit>(pnlFiltroValor, 194, 4, 90, 23);
    edtFiltroValorFim->Name("edtFiltroValorFim");
    // The tab buttons sit before the filters.
    btnTelaPrincipal->Align(alLeft);
    btnTelaInutilizacao->Align(alLeft);

    // ---- bottom panels (bottom to top: SAT, NF-e, outputs)
    pnlSAT = Painel(this, "pnlSAT", alBottom, 1180, 64);
    // Every frame within the narrowest screen the store's main form gives (about 1000 pixels).
    gbSATConsultar = Quadro(pnlSAT, "gbSATConsultar", "Consultar", 4, 2, 350, 58);
    btnSATConsultarStatusOperacional = Botao(gbSATConsultar, "btnSATConsultarStatusOperacional", "Status Operacional", 6, 20, 144);
    btnSATConsultarSAT = Botao(gbSATConsultar, "btnSATConsultarSAT", "SAT", 154, 20, 56);
    btnSATConsultarNumeroSessao = Botao(gbSATConsultar, "btnSATConsultarNumeroSessao", "Numero Sessão", 214, 20, 130);
    gbSATConfiguracao = Quadro(pnlSAT, "gbSATConfiguracao", "Configuração", 358, 2, 290, 58);
    btnSATAtualizarSoftwareSAT = Botao(gbSATConfiguracao, "btnSATAtualizarSoftwareSAT", "Atualizar Software SAT", 6, 20, 156);
    btnSATInterfaceRede = Botao(gbSATConfiguracao, "btnSATInterfaceRede", "Interface Rede", 166, 20, 118);
    gbSATDiversos = Quadro(pnlSAT, "gbSATDiversos", "Diversos", 652, 2, 140, 58);
    btnSATTesteFimAFim = Botao(gbSATDiversos, "btnSATTesteFimAFim", "Teste Fim a Fim", 6, 20, 124);
    // btnSATExtrairLogs takes the very same rectangle in this frame, so the two buttons cannot be
    // shown side by side as they are placed.
    btnSATTesteFimAFim->Visible(false);
    btnSATExtrairLogs = Botao(gbSATDiversos, "btnSATExtrairLogs", "Extrair Logs", 6, 20, 124);
    gbSAT = Quadro(pnlSAT, "gbSAT", "SAT", 796, 2, 150, 58);
    BtnSATResumoDeVendas = Botao(gbSAT, "BtnSATResumoDeVendas", "Resumo de Vendas", 6, 20, 136);

    pnlNFeNFCe = Painel(this, "pnlNFeNFCe", alBottom, 1180, 64);
    btnCartaCorrecao = Botao(pnlNFeNFCe, "btnCartaCorrecao", "Carta de Correção", 6, 18, 150, 32);
    btnInutilizarNumero = Botao(pnlNFeNFCe, "btnInutilizarNumero", "Inutilizar número", 162, 18, 150, 32);
    BtnResolver = Botao(pnlNFeNFCe, "BtnResolver", "Resolver", 318, 18, 120, 32);
    gbNFCe = Quadro(pnlNFeNFCe, "gbNFCe", "NFCe", 446, 2, 160, 58);
    BtnNFCeResumoDeVendas = Botao(gbNFCe, "BtnNFCeResumoDeVendas", "Resumo de Vendas", 6, 20, 146);

    pnlDiversos = Painel(this, "pnlDiversos", alBottom, 1180, 64);
    btnDanfeImprimir = Botao(pnlDiversos, "btnDanfeImprimir", "Danfe", 6, 18, 90, 32);
    gbEnviarEmail = Quadro(pnlDiversos, "gbEnviarEmail", "Enviar para Email", 100, 2, 384, 58);
    cbEnviarEmailContador = Caixa(gbEnviarEmail, "cbEnviarEmailContador", "Contador", 6, 24, 82, false);
    cbEnviarEmailCliente = Caixa(gbEnviarEmail, "cbEnviarEmailCliente", "Participante", 90, 24, 98, true);
    cbEnviarEmailLoja = Caixa(gbEnviarEmail, "cbEnviarEmailLoja", "Loja", 190, 24, 52, false);
    cbEnviarEmailOutros = Caixa(gbEnviarEmail, "cbEnviarEmailOutros", "Outros", 244, 24, 64, false);
    btnDanfeEnviar = Botao(gbEnviarEmail, "btnDanfeEnviar", "Enviar", 310, 18, 68);
    GroupBox1 = Quadro(pnlDiversos, "GroupBox1", "Gerar Pdf", 488, 2, 250, 58);
    edDiretorioPdf = core::Controle_NaTela<TEdit>(GroupBox1, 6, 24, 168, 23);
    edDiretorioPdf->Name("edDiretorioPdf");
    edDiretorioPdf->Hint("Path de destino");
    btnPdfExportar = Botao(GroupBox1, "btnPdfExportar", "Pdf", 178, 20, 66);
    GroupBox3 = Quadro(pnlDiversos, "GroupBox3", "Exportar para Xml", 742, 2, 270, 58);
    edDiretorioXml = core::Controle_NaTela<TEdit>(GroupBox3, 6, 24, 112, 23);
    edDiretorioXml->Name("edDiretorioXml");
    edDiretorioXml->Hint("Path de destino");
    cbEnviarParaEmailXml = Caixa(GroupBox3, "cbEnviarParaEmailXml", "Enviar Email", 122, 26, 84, false);
    btnXmlExportar = Botao(GroupBox3, "btnXmlExportar", "Xml", 208, 20, 58);

    // ---- the page
    Notebook1 = core::Controle_NaTela<TNotebook>(this, 0, 0, 1180, 400);
    Notebook1->Name("Notebook1");
    // The page list is emptied first so that "Principal" becomes page 0, the index used just below
    // and by each later PageIndex call.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Align(alClient);
    TPage* principal = Notebook1->Page(0);
    Panel1 = Painel(principal, "Panel1", alClient, 1180, 400);
    PnlNumInutilizados = Painel(Panel1, "PnlNumInutilizados", alRight, 260, 400);
    // A VCL splitter resizes the neighbour aligned to the same side, here PnlNumInutilizados.
    // Panel7 then takes what is left as the client.
    Splitter1 = core::Controle_NaTela<TSplitter>(Panel1, 0, 0, 4, 400);
    Splitter1->Name("Splitter1");
    Splitter1->Align(alRight);
    Panel7 = Painel(Panel1, "Panel7", alClient, 900, 400);

    pnlmsg = Painel(Panel7, "pnlmsg", alTop, 900, 24);
    Image3 = core::Controle_NaTela<TImage>(pnlmsg, 0, 0, 900, 24);
    Image3->Name("Image3");
    LblDOCe = core::Controle_NaTela<TLabel>(pnlmsg, 0, 4, 400, 18);
    LblDOCe->Name("LblDOCe");
    LblDOCe->Caption("Dê um duplo click no pedido para selecionar");
    pnlRodapeNFeNFCE = Painel(Panel7, "pnlRodapeNFeNFCE", alBottom, 900, 30);
    PnlLegenda = Painel(pnlRodapeNFeNFCE, "PnlLegenda", alLeft, 760, 30);
    TLabel* legenda = core::Controle_NaTela<TLabel>(PnlLegenda, 4, 6, 56, 18);
    legenda->Caption("Legenda:");
    legenda->Font().Color(clWhite);
    lblLegendaNaoEnviada = core::Controle_NaTela<TLabel>(PnlLegenda, 62, 6, 290, 18);
    lblLegendaNaoEnviada->Name("lblLegendaNaoEnviada");
    lblLegendaNaoEnviada->Caption("NFe/NFCe não enviada ou enviada em contingência");
    lblLegendaSemStatus = core::Controle_NaTela<TLabel>(PnlLegenda, 356, 6, 120, 18);
    lblLegendaSemStatus->Name("lblLegendaSemStatus");
    lblLegendaSemStatus->Caption("NFe/NFCe sem Status");
    lblLegendaComCC = core::Controle_NaTela<TLabel>(PnlLegenda, 480, 6, 150, 18);
    lblLegendaComCC->Name("lblLegendaComCC");
    lblLegendaComCC->Caption("Nf-e  Com Carta de correção");
    lblLegendaCancelada = core::Controle_NaTela<TLabel>(PnlLegenda, 634, 6, 120, 18);
    lblLegendaCancelada->Name("lblLegendaCancelada");
    lblLegendaCancelada->Caption("NFe/NFCe cancelada");
    EdtNfeChave = core::Controle_NaTela<TDBEdit>(pnlRodapeNFeNFCE, 764, 4, 320, 23);
    EdtNfeChave->Name("EdtNfeChave");
    // Bound to the list, so the key shown follows the current row without any code; read only, it
    // can still be selected and copied.
    EdtNfeChave->DataSource(dsNota01);
    EdtNfeChave->DataField("Nfe_Chave");
    EdtNfeChave->ReadOnly(true);
    EdtNfeChave->Hint("Chave de acesso NF-E");
    EdtNfeChave->ShowHint(true);

    pnlRodapeNFeNFCeTotal = Painel(Panel7, "pnlRodapeNFeNFCeTotal", alBottom, 900, 30);
    BtnExportarExcel_CdsNota01 = Botao(pnlRodapeNFeNFCeTotal, "BtnExportarExcel_CdsNota01",
                                       "&Exportar p/ Excel (Csv)", 4, 1, 190);
    edtSumVlLiquido55 = Total(pnlSumVlLiquido55, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquido55", "edtSumVlLiquido55", "Total NFe");
    edtSumVlLiquido59 = Total(pnlSumVlLiquido59, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquido59", "edtSumVlLiquido59", "Total SAT");
    edtSumVlLiquido65 = Total(pnlSumVlLiquido65, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquido65", "edtSumVlLiquido65", "Total NFCe");
    edtSumVlLiquido = Total(pnlSumVlLiquido, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquido", "edtSumVlLiquido", "Total");
    edtSumVlLiquidoCancel = Total(pnlSumVlLiquidoCancel, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquidoCancel",
                                  "edtSumVlLiquidoCancel", "Cacelados");
    edtSumVlLiquidoContigencia = Total(pnlSumVlLiquidoContigencia, pnlRodapeNFeNFCeTotal, "pnlSumVlLiquidoContigencia",
                                       "edtSumVlLiquidoContigencia", "Contingência");

    // The 120 pixels given here are the open height: FormCreate stores the panel's height before
    // closing it, and the slide returns to that value.
    PnlCartaDeCorrecao = Painel(Panel7, "PnlCartaDeCorrecao", alBottom, 900, 120);
    PnlCartaDeCorrecaoCab = Painel(PnlCartaDeCorrecao, "PnlCartaDeCorrecaoCab", alTop, 900, 22);
    Image2 = core::Controle_NaTela<TImage>(PnlCartaDeCorrecaoCab, 0, 0, 900, 22);
    Image2->Name("Image2");
    LblCartaCorracao = core::Controle_NaTela<TLabel>(PnlCartaDeCorrecaoCab, 0, 2, 200, 18);
    LblCartaCorracao->Name("LblCartaCorracao");
    LblCartaCorracao->Caption("Carta de Correção");
    LblCartaCorracao->Font().Style(fsBold);
    // The last two columns carry no title because DBGrid2DrawColumnCell recognises them by name
    // and paints an icon there.
    DBGrid2 = core::Pesquisa_Grade(PnlCartaDeCorrecao, "DBGrid2",
                                   {{"NSeq", "NSeq", 38}, {"Data", "Data", 80}, {"Justificativa", "Justificativa", 667},
                                    {"BtnEnviarEmail", " ", 20}, {"BtnPrint", " ", 20}});

    // The columns whose names start with Btn are painted as icons. Their names have to match the
    // table in MenuNfeAdm_ColunaIcone, or the cell falls back to plain text and its click does
    // nothing.
    DBGrid1 = core::Pesquisa_Grade(Panel7, "DBGrid1",
                                   {{"lk_Checar", " ", 16},
                                    {"BtnWhatsAppEnviar", " ", 20},
                                    {"lkTipoDescricao", "Tipo de movimento", 112},
                                    {"Pedido", "Pedido", 76},
                                    {"Loja", "Lj", 24},
                                    {"Data", "Data", 74},
                                    {"Hora", "Hora", 49},
                                    {"Numero", "Numero", 51},
                                    {"lkModelo", "Mod", 31},
                                    {"lkSerie", "Série", 32},
                                    {"lkPartic_Nome", "Nome do Participante", 152},
                                    {"lkPartic_CnpjCpf", "Cnpj/Cpf", 106},
                                    {"lkVlLiquido", "Valor", 57},
                                    {"XmlStatus", "Status NFe / NFCe", 151},
                                    {"lkCartaDeCorrecao", "CC", 21},
                                    {"BtnNota01StatusHistorico", " ", 20},
                                    {"BtnDescartar", " ", 20},
                                    {"BtnImprimir", " ", 20}});
    DBGrid1->ShowHint(true);
    // Placed just under the 24 pixel message bar, over the title of the tick column, so the box
    // looks like part of the grid's heading.
    cbMarcarTodas = Caixa(Panel7, "cbMarcarTodas", "", 12, 26, 16, false);
    cbMarcarTodas->BringToFront();

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name("PopupMenu1");
    Menu_Nota01_Delete = new TMenuItem(this);
    Menu_Nota01_Delete->Name("Menu_Nota01_Delete");
    Menu_Nota01_Delete->Caption("Apagar NFe/NFCe não aprovada");
    Menu_XmlDest_Remover = new TMenuItem(this);
    Menu_XmlDest_Remover->Name("Menu_XmlDest_Remover");
    Menu_XmlDest_Remover->Caption("Remover Xml Sefaz sem assinatura");
    PopupMenu1->Items().Add(Menu_Nota01_Delete);
    PopupMenu1->Items().Add(Menu_XmlDest_Remover);
    // Assigned to the grid, so the menu opens for the list; PopupMenu1Popup decides at that moment
    // which items appear.
    DBGrid1->PopupMenu(PopupMenu1);

    Panel6 = Painel(PnlNumInutilizados, "Panel6", alTop, 260, 24);
    Image4 = core::Controle_NaTela<TImage>(Panel6, 0, 0, 260, 24);
    Image4->Name("Image4");
    LblInutilizacao = core::Controle_NaTela<TLabel>(Panel6, 0, 4, 200, 18);
    LblInutilizacao->Name("LblInutilizacao");
    LblInutilizacao->Caption("Números inutilizados");
    Panel8 = Painel(PnlNumInutilizados, "Panel8", alBottom, 260, 34);
    Image5 = core::Controle_NaTela<TImage>(Panel8, 0, 0, 260, 34);
    Image5->Name("Image5");
    BtnExportarExcel = Botao(Panel8, "BtnExportarExcel", "&Exportar p/ Excel", 4, 3, 150);
    PnlNumInutilizadosCompl = Painel(PnlNumInutilizados, "PnlNumInutilizadosCompl", alBottom, 260, 58);
    dbEdtData = core::Controle_NaTela<TDBEdit>(PnlNumInutilizadosCompl, 4, 4, 120, 23);
    dbEdtData->Name("dbEdtData");
    // Date and reason follow the current row of the voided numbers grid through the same data
    // source.
    dbEdtData->DataSource(dsNota01Hist_IN);
    dbEdtData->DataField("Data");
    dbEdtJusrificativa = core::Controle_NaTela<TDBEdit>(PnlNumInutilizadosCompl, 4, 30, 250, 23);
    dbEdtJusrificativa->Name("dbEdtJusrificativa");
    dbEdtJusrificativa->DataSource(dsNota01Hist_IN);
    dbEdtJusrificativa->DataField("Justificativa");
    DBGrid3 = core::Pesquisa_Grade(PnlNumInutilizados, "DBGrid3",
                                   {{"Loja", "Lj.", 28}, {"Modelo", "Mod", 34}, {"NumeroIni", "Nº Inicial", 62},
                                    {"NumeroFim", "Nº Final", 62}});
    // Added to the options already set, so the grid keeps its own and marks whole rows.
    DBGrid3->Options(DBGrid3->Options() | dgRowSelect);

    // ---- the pictures of the icon cells
    Panel5 = Painel(this, "Panel5", alNone, 200, 24);
    Panel5->Caption("Imagens para botões virtuais");
    // The panel stays hidden. Its images are a store of pictures that the two draw handlers copy
    // into the grid cells.
    Panel5->Visible(false);
    imgImprimirAtivo = Figura(Panel5, "imgImprimirAtivo");
    imgImprimirInativo = Figura(Panel5, "imgImprimirInativo");
    imgCcEnviarEmail = Figura(Panel5, "imgCcEnviarEmail");
    imgDescartarAtivo = Figura(Panel5, "imgDescartarAtivo");
    imgDescartarInativo = Figura(Panel5, "imgDescartarInativo");
    imgNota01StatusHistoricoAtivo = Figura(Panel5, "imgNota01StatusHistoricoAtivo");
    imgNota01StatusHistoricoInativo = Figura(Panel5, "imgNota01StatusHistoricoInativo");
    imgWhatsAppEnviar = Figura(Panel5, "imgWhatsAppEnviar");
    imgWhatsAppEnviarInativo = Figura(Panel5, "imgWhatsAppEnviarInativo");

    // From here on the grids are tied to their datasets; the destructor releases these links by
    // hand.
    m_grade1 = std::make_unique<core::TGradeLigada>(DBGrid1, CdsNota01);
    m_grade2 = std::make_unique<core::TGradeLigada>(DBGrid2, CdsNota01Hist_CC);
    m_grade3 = std::make_unique<core::TGradeLigada>(DBGrid3, CdsNota01Hist_IN);

    // ---- events
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    SF->OnClick = [this](TObject* s) { SFClick(s); };
    cbFiltroDataIntevaloTipo->OnChange = [this](TObject* s) { cbFiltroDataIntevaloTipoChange(s); };
    Data1->OnExit = [this](TObject* s) { Data1Exit(s); };
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    EdtNotaIni->OnEnter = [this](TObject* s) { EdtNotaIniEnter(s); };
    EdtNotaFim->OnEnter = [this](TObject* s) { EdtNotaFimEnter(s); };
    for (TEdit* e : {EdtNotaIni, EdtNotaFim})
        e->OnKeyPress = [](TObject*, Char& k) {
            // Digits only, as the number edits take.
            if (k >= 32 && (k < '0' || k > '9'))
                k = 0;
        };
    cbFiltroNFe_Contingencia->OnClick = [this](TObject* s) { cbFiltroNFe_ContingenciaClick(s); };
    cbFiltroNFe_Cancelada->OnClick = [this](TObject* s) { cbFiltroNFe_CanceladaClick(s); };
    cbFiltroNFe_Ativa->OnClick = [this](TObject* s) { cbFiltroNFe_AtivaClick(s); };
    cbFiltroNFe_AtivaComCC->OnClick = [this](TObject* s) { cbFiltroNFe_AtivaComCCClick(s); };
    cbFiltroNFe_AtivaSemCC->OnClick = [this](TObject* s) { cbFiltroNFe_AtivaSemCCClick(s); };
    edtFiltroParticNome->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edtFiltroParticNomeKeyUp(s, k, sh); };
    edtFiltroParticNome->OnChange = [this](TObject* s) { edtFiltroParticNomeChange(s); };
    // Both value edits share one enter handler, which just notes that a value has the focus. Their
    // exits differ, because leaving the end value can lead to a message.
    for (TCurrencyEdit* e : {edtFiltroValorIni, edtFiltroValorFim})
        e->OnEnter = [this](TObject* s) { edtFiltroValorIniEnter(s); };
    edtFiltroValorIni->OnExit = [this](TObject* s) { edtFiltroValorIniExit(s); };
    edtFiltroValorFim->OnExit = [this](TObject* s) { edtFiltroValorFimExit(s); };
    DBGrid1->OnCellClick = [this](TColumn* c) { DBGrid1CellClick(c); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid1KeyDown(s, k, sh); };
    DBGrid1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { DBGrid1MouseMove(s, sh, x, y); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    // The grid paints no cell by itself; DBGrid1DrawColumnCell fills the background and then asks
    // for the text or draws an icon.
    DBGrid1->DefaultDrawing(false);
    DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid1DrawColumnCell(s, r, col, c, st);
    };
    DBGrid1->OnEnter = [this](TObject* s) { DBGrid1Enter(s); };
    DBGrid1->OnExit = [this](TObject* s) { DBGrid1Exit(s); };
    // Attached to the dataset, so the letter panel follows the row however it changes: by mouse,
    // keyboard or code.
    CdsNota01.AfterScroll = [this](TDataSet& d) { CdsNota01AfterScroll(d); };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    DBGrid2->OnCellClick = [this](TColumn* c) { DBGrid2CellClick(c); };
    DBGrid2->DefaultDrawing(false);
    DBGrid2->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid2DrawColumnCell(s, r, col, c, st);
    };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    // Fills the two button fields of a letter whenever a row of that list is posted.
    CdsNota01Hist_CC.BeforePost = [this](TDataSet& d) { CdsNota01Hist_CCBeforePost(d); };
    CdsNota01Hist_CC.AfterScroll = [this](TDataSet& d) { CdsNota01Hist_CCAfterScroll(d); };
    DBGrid3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid3KeyDown(s, k, sh); };
    btnTelaPrincipal->OnClick = [this](TObject* s) { btnTelaPrincipalClick(s); };
    btnTelaInutilizacao->OnClick = [this](TObject* s) { btnTelaInutilizacaoClick(s); };
    BtnResolver->OnClick = [this](TObject* s) { BtnResolverClick(s); };
    BtnNFCeResumoDeVendas->OnClick = [this](TObject* s) { BtnNFCeResumoDeVendasClick(s); };
    BtnSATResumoDeVendas->OnClick = [this](TObject* s) { BtnSATResumoDeVendasClick(s); };
    btnCartaCorrecao->OnClick = [this](TObject* s) { btnCartaCorrecaoClick(s); };
    btnInutilizarNumero->OnClick = [this](TObject* s) { btnInutilizarNumeroClick(s); };
    PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
    Menu_Nota01_Delete->OnClick = [this](TObject* s) { Menu_Nota01_DeleteClick(s); };
    Menu_XmlDest_Remover->OnClick = [this](TObject* s) { Menu_XmlDest_RemoverClick(s); };
    btnDanfeImprimir->OnClick = [this](TObject* s) { btnDanfeImprimirClick(s); };
    btnDanfeEnviar->OnClick = [this](TObject* s) { btnDanfeEnviarClick(s); };
    btnPdfExportar->OnClick = [this](TObject* s) { btnPdfExportarClick(s); };
    btnXmlExportar->OnClick = [this](TObject* s) { btnXmlExportarClick(s); };
    BtnExportarExcel_CdsNota01->OnClick = [this](TObject* s) { BtnExportarExcel_CdsNota01Click(s); };
    BtnExportarExcel->OnClick = [this](TObject* s) { BtnExportarExcelClick(s); };
    btnSATConsultarStatusOperacional->OnClick = [this](TObject* s) { btnSATConsultarStatusOperacionalClick(s); };
    btnSATConsultarSAT->OnClick = [this](TObject* s) { btnSATConsultarSATClick(s); };
    btnSATConsultarNumeroSessao->OnClick = [this](TObject* s) { btnSATConsultarNumeroSessaoClick(s); };
    btnSATAtualizarSoftwareSAT->OnClick = [this](TObject* s) { btnSATAtualizarSoftwareSATClick(s); };
    btnSATInterfaceRede->OnClick = [this](TObject* s) { btnSATInterfaceRedeClick(s); };
    btnSATTesteFimAFim->OnClick = [this](TObject* s) { btnSATTesteFimAFimClick(s); };
    btnSATExtrairLogs->OnClick = [this](TObject* s) { btnSATExtrairLogsClick(s); };
}

void TFrmMenuNfeAdm::FormCreate(TObject*)
{
    // The status history form is made along with this screen, when the global is still empty.
    // m_historico keeps the pointer so that HistoricoLiberar can later tell whether the global
    // still holds the same form.
    core::Form_CriarSeNil(FrmMenuNfeAdm_Nota01Status, 3);
    m_historico = FrmMenuNfeAdm_Nota01Status;
    // The totals are display fields; the cancelled and contingency ones on their lightened colours.
    const std::pair<TPanel*, TCurrencyEdit*> totais[] = {
        {pnlSumVlLiquido55, edtSumVlLiquido55},         {pnlSumVlLiquido59, edtSumVlLiquido59},
        {pnlSumVlLiquido65, edtSumVlLiquido65},         {pnlSumVlLiquido, edtSumVlLiquido},
        {pnlSumVlLiquidoCancel, edtSumVlLiquidoCancel}, {pnlSumVlLiquidoContigencia, edtSumVlLiquidoContigencia}};
    for (const auto& [painel, edit] : totais)
        core::EstadoCampoNoPainel(painel, edit, false, 0);
    edtSumVlLiquidoCancel->Color(core::Cor_Clareia(clOlive, 60));
    edtSumVlLiquidoContigencia->Color(core::Cor_Clareia(clRed, 60));
    core::Panel_BevelOuter({pnlSumVlLiquido55, pnlSumVlLiquido59, pnlSumVlLiquido65, pnlSumVlLiquido,
                            pnlSumVlLiquidoCancel, pnlSumVlLiquidoContigencia, Panel1, Panel2, pnlDiversos, pnlNFeNFCe,
                            pnlSAT, pnlRodapeNFeNFCeTotal, pnlRodapeNFeNFCE, Panel7, PnlCartaDeCorrecaoCab,
                            PnlCartaDeCorrecao, pnlSelMenuTela, pnlFiltroParticNome, pnlFiltroValor, Panel6,
                            PnlNumInutilizados, Panel8, PnlFiltroAdic, PnlFiltroData, PnlFiltroNota,
                            pnlFiltroNFeNFCeEnvio, PnlNumInutilizadosCompl},
                           bvNone);
    core::EstadoCampoNoPainelPeloBanco(PnlNumInutilizadosCompl, dbEdtData, false, false);
    core::EstadoCampoNoPainelPeloBanco(PnlNumInutilizadosCompl, dbEdtJusrificativa, false, false);

    // The mode is not known yet: MenuNfeAdm_Abrir sets it after construction. Whatever depends on
    // it therefore belongs in FormShow or LayoutDoModo, not here.
    vTelaSel = docNda;
    m_lista->Resetar();

    ShowHint(true);
    btnDanfeEnviar->Hint("Enviar Danfe\r\nEnvia por email o Xml  e Pdf \r\nrelativo ao Danfe ");
    btnPdfExportar->Hint("Gravar o PDF na pasta selecionada");
    btnXmlExportar->Hint("Gravar o XML na pasta selecionada");
    btnDanfeImprimir->Hint("Imprimir Danfe");
    for (TSpeedButton* b : {btnDanfeEnviar, btnPdfExportar, btnXmlExportar, btnDanfeImprimir})
        b->ShowHint(true);

    // The legend takes its colours from the constants MenuNfeAdm_CorDoTexto uses, so it cannot
    // drift away from the list.
    lblLegendaNaoEnviada->Font().Color(kCorNaoEnviada);
    lblLegendaSemStatus->Font().Color(kCorSemStatus);
    lblLegendaComCC->Font().Color(kCorComCartaCorrecao);
    lblLegendaCancelada->Font().Color(kCorCancelada);

    core::AlinhaObjetos({Panel1, Panel7, DBGrid1, DBGrid2, DBGrid3, Image1, Image2, Image3, Image4, Image5, Notebook1},
                        alClient);
    core::FormataTituloGrids({DBGrid1, DBGrid2, DBGrid3});
    core::FormataTituloPaineis({pnlRodapeNFeNFCeTotal, pnlRodapeNFeNFCE});
    // The box lies over a title cell and takes the colour of the titles to blend in.
    cbMarcarTodas->Color(DBGrid1->FixedColor());

    // Without the image library the pictures are left unset and the rest of the set-up goes on.
    if (core::BibliotecaImagens) {
        using N = core::TDovrNameImagem;
        core::BibliotecaImagens->ImageDinamicoTImageA({Image1, Image2, Image3, Image4, Image5}, N::PNL_BARRA);
        const std::pair<TImage*, N> figuras[] = {
            {imgNota01StatusHistoricoAtivo, N::MENU_CONSULTAPRODUTO},
            {imgNota01StatusHistoricoInativo, N::MENU_ConsultaProdutoInativo},
            {imgDescartarAtivo, N::NFe_Descartar},
            {imgDescartarInativo, N::NFe_DescartarInativo},
            {imgCcEnviarEmail, N::EMail},
            {imgImprimirAtivo, N::IMPRIMIR},
            {imgImprimirInativo, N::ImprimirInativo},
            {imgWhatsAppEnviar, N::WhatsApp},
            {imgWhatsAppEnviarInativo, N::WhatsAppInativo}};
        for (const auto& [figura, nome] : figuras)
            core::BibliotecaImagens->ImageDinamicoTImage(figura, nome);
        const std::pair<TSpeedButton*, N> icones[] = {
            {btnPesquisar, N::PESQUISAR},
            {btnSATConsultarStatusOperacional, N::PESQUISAR},
            {btnSATConsultarSAT, N::PESQUISAR},
            {btnSATConsultarNumeroSessao, N::PESQUISAR},
            {btnSair, N::SAIR},
            {btnDanfeEnviar, N::EMail},
            {btnPdfExportar, N::Pdf},
            {btnXmlExportar, N::XmlImport},
            {btnDanfeImprimir, N::IMPRIMIR},
            {BtnNFCeResumoDeVendas, N::IMPRIMIR},
            {BtnSATResumoDeVendas, N::IMPRIMIR},
            {btnCartaCorrecao, N::NFe_CartaCorrecao},
            {btnInutilizarNumero, N::NFe_InutilizarNumero},
            {BtnResolver, N::NFe_Resolver},
            {btnSATAtualizarSoftwareSAT, N::Sat_Atualizar},
            {btnSATExtrairLogs, N::LogGravar},
            {BtnExportarExcel_CdsNota01, N::EXCEL},
            {BtnExportarExcel, N::EXCEL}};
        for (const auto& [botao, nome] : icones)
            core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(botao, nome);
    }
    for (TPanel* p : {Panel2, PnlFiltroAdic, PnlFiltroData, PnlFiltroNota, pnlSelMenuTela, pnlFiltroNFeNFCeEnvio,
                      pnlFiltroParticNome, pnlFiltroValor})
        p->Color(kCorBarras);
    core::AplicaPapelNoControle(EdtNfeChave, "CampoConsulta");
    for (TControl* l : {static_cast<TControl*>(LblDOCe), static_cast<TControl*>(LblCartaCorracao),
                        static_cast<TControl*>(LblInutilizacao)})
        core::Obj_AlinharNoPai(l, core::cAlinhar_Centro, core::cAlinhar_Centro);

    // Read before the call below, which closes the panel down to height 0. Read afterwards, the
    // open height would be 0 and the letters could not be shown again.
    vPnlCartaDeCorrecaoHeight = PnlCartaDeCorrecao->Height();
    CartaDeCorrecaoPainel();
    btnTelaPrincipal->Visible(false);
    btnTelaInutilizacao->Visible(false);

    for (TSpeedButton* b : {btnPesquisar, btnSair, btnDanfeImprimir, btnDanfeEnviar, btnPdfExportar, btnXmlExportar,
                            btnCartaCorrecao, btnInutilizarNumero, BtnResolver, BtnNFCeResumoDeVendas,
                            btnSATConsultarStatusOperacional, btnSATConsultarSAT, btnSATConsultarNumeroSessao,
                            btnSATAtualizarSoftwareSAT, btnSATInterfaceRede, btnSATTesteFimAFim, btnSATExtrairLogs,
                            BtnSATResumoDeVendas, BtnExportarExcel_CdsNota01, BtnExportarExcel})
        b->Flat(true);
    // The first page is shown and its own button is disabled, the same state that
    // btnTelaPrincipalClick leaves.
    Notebook1->PageIndex(0);
    btnTelaPrincipal->Enabled(false);
}

void TFrmMenuNfeAdm::FormShow(TObject*)
{
    // vTelaSel has its value by now, so the folders and the layout can follow the mode.
    const bool sat = vTelaSel == docSAT;
    edDiretorioXml->Text(sat ? shell::vPastaSatXml : shell::vPastaNFeXml);
    edDiretorioPdf->Text(sat ? shell::vPastaSatPdf : shell::vPastaNFePdf);
    LayoutDoModo();

    // The screen opens on one store, the station's own. Store and label are enabled again here,
    // before the access rule below may switch them off.
    RGLoja->ItemIndex(1);
    ComboLOJA->ItemIndex(ItemDaLoja(shell::vCfg_LOJA));
    ComboLOJA->Enabled(true);
    lbLoja->Enabled(true);
    // A user fixed to the day of the operator works on the station's store only.
    if (shell::Acesso_Modulo("ResumodoDiaPorOperador")) {
        // The store chosen above stays in place; the user just cannot change it.
        RGLoja->Enabled(false);
        ComboLOJA->Enabled(false);
        lbLoja->Enabled(false);
    }

    TForm* principal = Application->MainForm();
    // Without a main form the size of the screen is the measure.
    const int alturaPrincipal = principal ? principal->Height() : Screen->Height();
    const int larguraPrincipal = principal ? principal->Width() : Screen->Width();
    vHeightMax = alturaPrincipal - 20;
    // A main form wider than the screen, as a maximised one with its borders can be, is not
    // followed: with a screen of 1366 and a form of 1382 the limit is 1358. With a form of 1200 it
    // is 1200.
    vWidthMax = Screen->Width() < larguraPrincipal ? Screen->Width() - 8 : larguraPrincipal;
    // The width goes by what the grid needs within the limit just found, while the height takes
    // the whole limit.
    Width(MenuNfeAdm_Largura(vTelaSel, core::DBGrid_LarguraColunas(DBGrid1), Splitter1->Width(),
                             PnlNumInutilizados->Width(), vWidthMax));
    Height(vHeightMax);

    // Comes last, so each opening starts with an empty list and the default period.
    PadraoDoFiltro();
}

void TFrmMenuNfeAdm::LayoutDoModo()
{
    const TMenuNfeAdmLayout l = MenuNfeAdm_Layout(vTelaSel);
    Caption(l.Caption);
    Label4->Caption(l.Label4);
    // Everything of one mode hidden first, then what this mode shows, bottom panels in their order.
    for (TControl* c : std::vector<TControl*>{pnlFiltroNFeNFCeEnvio, pnlSelMenuTela, pnlRodapeNFeNFCE, gbEnviarEmail,
                                              GroupBox1, btnDanfeImprimir, pnlNFeNFCe, pnlSAT, pnlDiversos, gbNFCe,
                                              PnlNumInutilizados, Splitter1})
        c->Visible(false);
    // pnlSelMenuTela and pnlFiltroNFeNFCeEnvio were hidden above and are not brought back here.
    // They filter loaded rows, so btnPesquisarClick shows them once a search has given some.
    pnlRodapeNFeNFCE->Visible(l.RodapeNFeNFCE);
    gbEnviarEmail->Visible(l.EmailFrame);
    GroupBox1->Visible(l.PdfFrame);
    btnDanfeImprimir->Visible(l.DanfeImprimir);
    gbNFCe->Visible(l.NFCe);
    // These three share the bottom edge; showing them in this order decides how they stack.
    pnlSAT->Visible(l.SAT);
    pnlNFeNFCe->Visible(l.NFeNFCe);
    pnlDiversos->Visible(l.Diversos);
    PnlNumInutilizados->Visible(l.NumInutilizados);
    Splitter1->Visible(l.Splitter);
    for (int i = 0; i < DBGrid1->Columns().Count(); ++i) {
        TColumn* c = DBGrid1->Columns()[i];
        // Each column is set either way, not just hidden, so one that the other mode had hidden
        // comes back.
        const bool zerada = std::find(l.ColunasSemLargura.begin(), l.ColunasSemLargura.end(), c->FieldName()) !=
                            l.ColunasSemLargura.end();
        c->Visible(!zerada);
    }
}

void TFrmMenuNfeAdm::PadraoDoFiltro()
{
    EdtNotaIni->Text("");
    EdtNotaFim->Text("");
    cbFiltroDataIntevaloTipo->ItemIndex(0);
    // The period covers the business date and the three days before it: on the 10th it runs from
    // the 7th to the 10th.
    Data1->Date(shell::vDataHoje - 3);
    Data2->Date(shell::vDataHoje);
    SF->Checked(false);
    // Called directly because setting the combo and the box to values they already have need not
    // fire their handlers.
    FiltroDataVisibilidade();
    // The list is reset before Totais, which reads its sums, so the footer returns to its starting
    // values too.
    m_lista->Resetar();
    Totais();
    Lbl_QtRegistos->Caption("");
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::FiltroDataVisibilidade()
{
    // With nothing selected the comparison below would have no text to work on, so the first item
    // is taken.
    if (cbFiltroDataIntevaloTipo->ItemIndex() < 0)
        cbFiltroDataIntevaloTipo->ItemIndex(0);
    // Just the "between" interval needs a second date. Hiding Data2 also matters to the search,
    // which tests its visibility before reading it.
    const bool entre = cbFiltroDataIntevaloTipo->Text() == kIntervaloEntre;
    lblVendaAte->Visible(entre);
    Data2->Visible(entre);
    // With the date filter off the whole date panel goes, and the number filter stays.
    PnlFiltroData->Visible(!SF->Checked());
    PnlFiltroNota->Visible(true);
    PnlFiltroAdic->Visible(PnlFiltroData->Visible() || PnlFiltroNota->Visible());
}

void TFrmMenuNfeAdm::FormClose(TObject*, TCloseAction&)
{
    // The mode is cleared, so a form reused without a new choice does not act in the old one.
    vTelaSel = docNda;
    MenuNfeAdm_ContingenciaReiniciar(this);
    // The destructor calls this again; the second call finds m_historico null and does nothing.
    HistoricoLiberar();
}

void TFrmMenuNfeAdm::HistoricoLiberar()
{
    // Only this screen's own: a screen released late never takes the history of the one opened after it.
    if (!m_historico || FrmMenuNfeAdm_Nota01Status != m_historico)
        return;
    // The global is emptied before Release, so nothing can pick up a form on its way out. In the
    // VCL Release leaves the freeing until pending messages have been handled.
    FrmMenuNfeAdm_Nota01Status = nullptr;
    m_historico->Release();
    m_historico = nullptr;
}

void TFrmMenuNfeAdm::FormKeyPress(TObject*, Char& Key)
{
    // While a value edit has the focus, Enter is left to that edit; m_valorComFoco is set on
    // entering either value and cleared on leaving.
    if (Key != core::TECLA_ENTER || m_valorComFoco)
        return;
    // The key is used up here, so the focused control does not also react to it.
    Key = core::TECLA_NULA;
    TWinControl* ativo = ActiveControl();
    // In the list Enter does nothing: it is swallowed, but the focus does not move on.
    if (!ativo || ativo == DBGrid1)
        return;
    // The end number is the last filter field, so Enter there starts the search. From the other
    // fields Enter acts like Tab.
    if (ativo == EdtNotaFim) {
        btnPesquisarClick(btnPesquisar);
        return;
    }
    ativo->PressionarTecla(VK_TAB);
}

// ---------------------------------------------------------------- search and filters

void TFrmMenuNfeAdm::Recusar(const TMenuNfeAdmRecusa& pRecusa)
{
    // The refusal says by itself whether it is an error or a piece of information, and so which
    // box appears.
    if (pRecusa.Erro)
        core::Msg_ErroForm(this, pRecusa.Texto, cCaixa);
    else
        core::Msg_InformacaoForm(this, pRecusa.Texto, cCaixa);
    TWinControl* foco = nullptr;
    // m_lista names a field by enum and knows nothing of the controls. This is where the name
    // becomes a control; Nenhum leaves the pointer null and the focus where it is.
    switch (pRecusa.Foco) {
    case TMenuNfeAdmFoco::Data1: foco = Data1; break;
    case TMenuNfeAdmFoco::EdtNotaIni: foco = EdtNotaIni; break;
    case TMenuNfeAdmFoco::EdtNotaFim: foco = EdtNotaFim; break;
    case TMenuNfeAdmFoco::Intervalo: foco = cbFiltroDataIntevaloTipo; break;
    case TMenuNfeAdmFoco::cbFiltroNFe_Ativa: foco = cbFiltroNFe_Ativa; break;
    case TMenuNfeAdmFoco::cbFiltroNFe_AtivaComCC: foco = cbFiltroNFe_AtivaComCC; break;
    case TMenuNfeAdmFoco::edtFiltroValorFim: foco = edtFiltroValorFim; break;
    case TMenuNfeAdmFoco::Nenhum: break;
    }
    // The field may be hidden in the present mode or interval, and focusing it would then raise.
    if (foco && foco->CanFocus())
        foco->SetFocus();
}

// Collects the filter, has it checked, loads, and then puts the in-memory filters back to their
// starting state. A refusal from the check leaves the loaded list untouched; one from the load
// skips the filter steps.
void TFrmMenuNfeAdm::btnPesquisarClick(TObject*)
{
    TMenuNfeAdmPesquisa p;
    p.Tela = vTelaSel;
    p.SelecioneLoja = RGLoja->ItemIndex() == 1;
    p.Loja = ComboLOJA->Text();
    p.SF = SF->Checked();
    p.DataIntervaloTipo = cbFiltroDataIntevaloTipo->Text();
    try {
        p.Data1 = Data1->Date();
        // A hidden Data2 is not read at all: its text could be unfinished, and the interval has no
        // use for it. It takes the value of Data1 instead.
        p.Data2 = Data2->Visible() ? Data2->Date() : p.Data1;
    } catch (const EConvertError&) {
        core::Msg_InformacaoForm(this, "Data inválida!", cCaixa);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    p.NotaIni = EdtNotaIni->Text();
    p.NotaFim = EdtNotaFim->Text();
    // Checked before the button is disabled and the wait panel appears, so a refusal can put the
    // focus straight on the field at fault.
    if (auto recusa = m_lista->Validar(p)) {
        Recusar(*recusa);
        return;
    }
    // The load shows progress and may let messages through; a disabled button keeps a second
    // search from starting inside the first.
    btnPesquisar->Enabled(false);
    std::optional<TMenuNfeAdmRecusa> recusa;
    {
        // The wait panel gives the keyboard back as it closes: the button is usable again by then.
        struct TVolta {
            TFrmMenuNfeAdm& f;
            ~TVolta()
            {
                f.btnPesquisar->Enabled(true);
                core::Aguarde_Exibir(false);
            }
        } volta{*this};
        // Carregar reports progress through the callback and a refusal through the last parameter.
        // The block ends right after it, so the wait panel is gone before Recusar opens a message.
        m_lista->Carregar(p, [](const std::string& t) { core::Aguarde_Mensagem(t); }, recusa);
    }
    btnTelaPrincipal->Visible(false);
    btnTelaInutilizacao->Visible(false);
    if (recusa) {
        Recusar(*recusa);
        return;
    }
    // The status filters come back as they were made: every state shown.
    for (TCheckBox* c : {cbFiltroNFe_Contingencia, cbFiltroNFe_Cancelada, cbFiltroNFe_Ativa, cbFiltroNFe_AtivaComCC,
                         cbFiltroNFe_AtivaSemCC}) {
        // With the data source off, the click handler fired by each box returns at once. The list
        // is then filtered a single time by FiltrarNaMemoria below, not once for each of the five
        // boxes.
        dsNota01->Enabled(false);
        c->Checked(true);
        dsNota01->Enabled(true);
    }
    pnlSelMenuTela->Visible(true);
    // The status boxes appear just when the list says that its content calls for them.
    pnlFiltroNFeNFCeEnvio->Visible(m_lista->BarraDeStatus());
    // Applies whatever name and value filters are still typed from before, and brings totals and
    // count up to date.
    FiltrarNaMemoria();
    Notebook1->PageIndex(0);
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::Totais()
{
    edtSumVlLiquido55->Value(m_lista->vSumVlLiquido55);
    edtSumVlLiquido59->Value(m_lista->vSumVlLiquido59);
    edtSumVlLiquido65->Value(m_lista->vSumVlLiquido65);
    edtSumVlLiquido->Value(m_lista->SumVlLiquido());
    edtSumVlLiquidoCancel->Value(m_lista->vSumVlLiquidoCancel);
    edtSumVlLiquidoContigencia->Value(m_lista->vSumVlLiquidoContigencia);
    // The list decides which totals mean something for its content; the loop below just places
    // them.
    const TMenuNfeAdmPaineis p = m_lista->Paineis();
    // Stacked one under the other in the footer.
    int topo = 1, esquerda = BtnExportarExcel_CdsNota01->Left() + BtnExportarExcel_CdsNota01->Width() + 12;
    int ultimo = 0;
    for (auto [painel, visivel] : {std::pair{pnlSumVlLiquido55, p.NFe}, std::pair{pnlSumVlLiquido59, p.SAT},
                                   std::pair{pnlSumVlLiquido65, p.NFCe}, std::pair{pnlSumVlLiquido, p.Total},
                                   std::pair{pnlSumVlLiquidoCancel, p.Cancelados},
                                   std::pair{pnlSumVlLiquidoContigencia, p.Contingencia}}) {
        painel->Visible(visivel);
        // A hidden total takes no space, so the visible ones close up.
        if (!visivel)
            continue;
        // Two visible panels of 24 pixels sit at 1 and 25 and leave topo at 49, which becomes
        // ultimo.
        painel->SetBounds(esquerda, topo, painel->Width(), painel->Height());
        topo += painel->Height();
        ultimo = topo;
    }
    // The footer has to hold both the stack and the export button. In the example above 49 + 1 =
    // 50 wins over a button of 28 + 2 = 30; with no total visible the height is 30.
    pnlRodapeNFeNFCeTotal->Height(std::max(ultimo + 1, BtnExportarExcel_CdsNota01->Height() + 2));
}

void TFrmMenuNfeAdm::FiltrarNaMemoria()
{
    // Gathers the boxes, the name and the value range and lets m_lista filter the rows already
    // loaded, without a new search.
    TMenuNfeAdmFiltro f;
    f.Contingencia = cbFiltroNFe_Contingencia->Checked();
    f.Cancelada = cbFiltroNFe_Cancelada->Checked();
    f.Ativa = cbFiltroNFe_Ativa->Checked();
    f.ComCC = cbFiltroNFe_AtivaComCC->Checked();
    f.SemCC = cbFiltroNFe_AtivaSemCC->Checked();
    f.Nome = edtFiltroParticNome->Text();
    f.ValorIni = edtFiltroValorIni->Value();
    f.ValorFim = edtFiltroValorFim->Value();
    // A refusal is shown, but the method goes on: totals, count and letter panel are refreshed for
    // whatever the list then holds.
    if (auto recusa = m_lista->FiltroAplicar(f))
        Recusar(*recusa);
    Totais();
    // Counted after the filter has been applied, so the label speaks of the rows on screen.
    Lbl_QtRegistos->Caption(MenuNfeAdm_QtRegistros(CdsNota01.RecordCount()));
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::btnSairClick(TObject*)
{
    Close();
}

void TFrmMenuNfeAdm::SFClick(TObject*)
{
    FiltroDataVisibilidade();
}

void TFrmMenuNfeAdm::cbFiltroDataIntevaloTipoChange(TObject*)
{
    FiltroDataVisibilidade();
}

void TFrmMenuNfeAdm::Data1Exit(TObject*)
{
    try {
        TDateTime fim = Data2->Date();
        // fim is passed by reference and may come back changed according to the new start;
        // whatever comes back is written to Data2.
        TMenuNfeAdmLista::Data1Exit(Data1->Date(), fim);
        Data2->Date(fim);
    } catch (const EConvertError&) {
        // an unfinished date is told by the search
    }
}

void TFrmMenuNfeAdm::RGLojaClick(TObject*)
{
    // With "all stores" chosen the store box has no effect on the search and is shown disabled.
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Enabled(uma);
    lbLoja->Enabled(uma);
}

void TFrmMenuNfeAdm::EdtNotaIniEnter(TObject*)
{
    EdtNotaIni->SelectAll();
}

void TFrmMenuNfeAdm::EdtNotaFimEnter(TObject*)
{
    EdtNotaFim->SelectAll();
}

void TFrmMenuNfeAdm::cbFiltroNFe_ContingenciaClick(TObject*)
{
    // The data source is off while the screen itself resets the boxes, so this tells a user's
    // click from a change by code. The other status boxes keep the same guard.
    if (dsNota01->Enabled())
        FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::cbFiltroNFe_CanceladaClick(TObject*)
{
    if (dsNota01->Enabled())
        FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::cbFiltroNFe_AtivaClick(TObject*)
{
    if (dsNota01->Enabled())
        FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::cbFiltroNFe_AtivaComCCClick(TObject*)
{
    if (dsNota01->Enabled())
        FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::cbFiltroNFe_AtivaSemCCClick(TObject*)
{
    if (dsNota01->Enabled())
        FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::edtFiltroParticNomeKeyUp(TObject*, Word&, TShiftState)
{
    // Runs when the key is released, by which time the edit holds the new text, so the list
    // narrows as the user types.
    FiltrarNaMemoria();
}

void TFrmMenuNfeAdm::edtFiltroParticNomeChange(TObject*) {}

void TFrmMenuNfeAdm::edtFiltroValorIniEnter(TObject*)
{
    // Shared by both value edits. While it is true, FormKeyPress leaves Enter alone.
    m_valorComFoco = true;
}

void TFrmMenuNfeAdm::edtFiltroValorIniExit(TObject*)
{
    m_valorComFoco = false;
    // ValorConferir takes both values by reference and may adjust them, hence the local copies.
    // They are written back before any filtering, because FiltrarNaMemoria reads the edits and not
    // these variables.
    Currency ini = edtFiltroValorIni->Value(), fim = edtFiltroValorFim->Value();
    const auto r = TMenuNfeAdmLista::ValorConferir(TMenuNfeAdmValorOrigem::Inicio, false, ini, fim);
    edtFiltroValorIni->Value(ini);
    edtFiltroValorFim->Value(fim);
    if (r.Filtrar)
        FiltrarNaMemoria();
    // The check can send the user on to the end value, for instance to complete a range just
    // begun.
    if (r.FocoNoFim && edtFiltroValorFim->CanFocus())
        edtFiltroValorFim->SetFocus();
}

void TFrmMenuNfeAdm::edtFiltroValorFimExit(TObject*)
{
    m_valorComFoco = false;
    Currency ini = edtFiltroValorIni->Value(), fim = edtFiltroValorFim->Value();
    // The second argument tells whether the focus has gone back to the start value, which lets the
    // check treat that move differently from leaving the range.
    const auto r = TMenuNfeAdmLista::ValorConferir(TMenuNfeAdmValorOrigem::Fim, edtFiltroValorIni->Focused(), ini, fim);
    edtFiltroValorIni->Value(ini);
    edtFiltroValorFim->Value(fim);
    // A message means that the range is not accepted: the focus returns to the end value and the
    // list keeps its earlier filter.
    if (!r.Mensagem.empty()) {
        core::Msg_InformacaoForm(this, r.Mensagem, cCaixa);
        if (edtFiltroValorFim->CanFocus())
            edtFiltroValorFim->SetFocus();
        return;
    }
    if (r.Filtrar)
        FiltrarNaMemoria();
    if (r.FocoNoFim && edtFiltroValorFim->CanFocus())
        edtFiltroValorFim->SetFocus();
}

// ---------------------------------------------------------------- the list

TMenuNfeAdmLinha TFrmMenuNfeAdm::LinhaPintada()
{
    // The grid asks for each visible row while the dataset stays on the current one. The current
    // row, or no row at all, is read through Ler.
    const int linha = DBGrid1->LinhaDesenhada();
    if (linha < 0 || linha == DBGrid1->Row())
        return TMenuNfeAdmLinha::Ler(CdsNota01);
    // Another row than the current one: its values where the grid draws it.
    auto valor = [&](const char* campo) { return CdsNota01.ValorNaLinha(linha, CdsNota01.FieldByName(campo).Index()); };
    // Checar and XmlNFAutorizada are left at their defaults here, since neither the colour rule
    // nor the icon rule looks at them. A new painting rule that needs them would have to fill them
    // too.
    TMenuNfeAdmLinha l;
    l.Pedido = valor("Pedido").AsString();
    l.Numero = valor("Numero").AsString();
    l.Modelo = valor("Modelo").AsString();
    l.Loja = valor("Loja").AsString();
    l.Cancelado = valor("Cancelado").AsString();
    l.Xml_Exist = valor("Xml_Exist").AsString();
    l.XmlDest_Exist = valor("XmlDest_Exist").AsString();
    l.XmlStatus = valor("XmlStatus").AsString();
    l.QtCartaDeCorrecao = int(valor("QtCartaDeCorrecao").AsInteger());
    l.QtNota01Status = int(valor("QtNota01Status").AsInteger());
    return l;
}

void TFrmMenuNfeAdm::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State)
{
    if (!Column)
        return;
    const TMenuNfeAdmLinha linha = LinhaPintada();
    const std::string campo = Column->FieldName();
    // The current row is highlighted just while the grid has the focus.
    const bool atual = DBGrid1->Focused() && DBGrid1->LinhaDesenhada() == DBGrid1->Row();
    // The tick and two of the icon columns stay white, so their pictures keep a plain background
    // on the highlighted row.
    const bool semSelecao = campo == "BtnDescartar" || campo == "BtnImprimir" || campo == "lk_Checar";
    TColor fundo = clWhite, fonte = clBlack;
    if (atual && !semSelecao) {
        fundo = clActiveCaption;
        fonte = clWhite;
    }
    // The highlight colour goes in as the default, so a state colour wins over it: a cancelled row
    // under the cursor has the highlighted background with kCorCancelada as its text.
    fonte = MenuNfeAdm_CorDoTexto(vTelaSel, linha, fonte);
    TCanvas& tela = DBGrid1->Canvas();
    tela.Brush().Style(bsSolid);
    tela.Brush().Color(fundo);
    tela.Font().Color(fonte);
    // Default drawing is off, so the old content of the cell has to be covered before anything new
    // is painted.
    tela.FillRect(Rect);
    TMenuNfeAdmIcone icone;
    // An ordinary column gets its text from the grid, in the brush and font set just above.
    if (!MenuNfeAdm_ColunaIcone(campo, icone)) {
        DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
        return;
    }
    const bool ativo = MenuNfeAdm_IconeAtivo(vTelaSel, icone, linha, fidelidade::vWhatsAppAtivo);
    // Indexed by the enum's number, so the lines must stand in the order of TMenuNfeAdmIcone. In
    // each line the live picture comes first and the inactive one second.
    TImage* figuras[][2] = {{imgNota01StatusHistoricoAtivo, imgNota01StatusHistoricoInativo},
                            {imgDescartarAtivo, imgDescartarInativo},
                            {imgImprimirAtivo, imgImprimirInativo},
                            {imgWhatsAppEnviar, imgWhatsAppEnviarInativo}};
    TImage* figura = figuras[int(icone)][ativo ? 0 : 1];
    core::DBGrid_DesenhaImagemEstado(DBGrid1, Rect, true, figura->Picture().Grafico(), nullptr);
}

// Runs an action with the grid disabled. Actions started from a cell open windows that let
// messages through, and a further click on the grid could otherwise start a second one. The
// destructor enables the grid again even if the action raises.
template <class F>
void TFrmMenuNfeAdm::ComGradeDesabilitada(TDBGrid* pGrade, F&& f)
{
    pGrade->Enabled(false);
    struct TVolta {
        TDBGrid* g;
        ~TVolta() { g->Enabled(true); }
    } volta{pGrade};
    f();
}

void TFrmMenuNfeAdm::DBGrid1CellClick(TColumn* Column)
{
    TMenuNfeAdmIcone icone;
    // Clicks on text columns end here, as do clicks on an empty list, where Ler would give a
    // default line.
    if (!Column || !MenuNfeAdm_ColunaIcone(Column->FieldName(), icone) || CdsNota01.IsEmpty())
        return;
    // Copied before the action, so the choice made below rests on the row that was clicked.
    const TMenuNfeAdmLinha linha = TMenuNfeAdmLinha::Ler(CdsNota01);
    ComGradeDesabilitada(DBGrid1, [&] {
        switch (icone) {
        case TMenuNfeAdmIcone::StatusHistorico:
            // Needs both a row with history and the history form, whose global may have been
            // emptied by another screen.
            if (!MenuNfeAdm_IconeAtivo(vTelaSel, icone, linha, fidelidade::vWhatsAppAtivo) ||
                !FrmMenuNfeAdm_Nota01Status)
                return;
            // The note has to be set before the form is shown, since it is what the form is opened
            // for.
            FrmMenuNfeAdm_Nota01Status->setNota(linha.Pedido, linha.Numero, linha.Modelo);
            core::MostraModal(this, FrmMenuNfeAdm_Nota01Status, false);
            return;
        case TMenuNfeAdmIcone::Descartar:
            if (MenuNfeAdm_IconeAtivo(vTelaSel, icone, linha, fidelidade::vWhatsAppAtivo))
                Nota01_Descartar();
            return;
        case TMenuNfeAdmIcone::Imprimir:
            // Printing goes by the mode alone and does not ask the icon rule. In the other mode
            // LayoutDoModo hides this column.
            if (vTelaSel == docSAT)
                Nota01_SatExtratoImprimir();
            return;
        case TMenuNfeAdmIcone::WhatsApp:
            if (MenuNfeAdm_IconeAtivo(vTelaSel, icone, linha, fidelidade::vWhatsAppAtivo))
                Nota01_WhatsAppEnviar();
            return;
        }
    });
}

void TFrmMenuNfeAdm::DBGrid1DblClick(TObject*)
{
    // Tested first because MenuNfeAdm_AlternarChecar also answers false when there is no row,
    // which the test below would take for an unticked one.
    if (CdsNota01.IsEmpty())
        return;
    // False means that the row has just lost its tick, so the "all" box can no longer stay ticked.
    // Switching dsNota01 off makes cbMarcarTodasClick return before it changes the other rows.
    if (!MenuNfeAdm_AlternarChecar(CdsNota01) && cbMarcarTodas->Checked()) {
        // Only the box: the other rows keep their ticks.
        dsNota01->Enabled(false);
        cbMarcarTodas->Checked(false);
        dsNota01->Enabled(true);
    }
    DBGrid1->Invalidate();
}

void TFrmMenuNfeAdm::DBGrid1KeyPress(TObject* Sender, Char& Key)
{
    if (Key == ' ') {
        // The space is used up by the toggle and does not reach the grid.
        Key = 0;
        DBGrid1DblClick(Sender);
    }
}

void TFrmMenuNfeAdm::DBGrid1KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    // In a VCL grid Ctrl+Delete deletes the current record. Abort raises the silent exception that
    // ends the handling of the key, so the note stays in the list and no message appears.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Abort();
}

void TFrmMenuNfeAdm::DBGrid1MouseMove(TObject*, TShiftState, int X, int)
{
    std::string campo;
    // Adds up the widths of the visible columns until X falls into one. With the first two at 16
    // and 20 pixels, X = 30 lies between 16 and 35 and so belongs to the second.
    for (int i = 0, esquerda = 0; i < DBGrid1->Columns().Count() && campo.empty(); ++i) {
        TColumn* c = DBGrid1->Columns()[i];
        // A hidden column takes no room on screen; counting its width would shift the columns
        // after it.
        if (!c->Visible())
            continue;
        if (X >= esquerda && X < esquerda + c->Width())
            campo = c->FieldName();
        esquerda += c->Width();
    }
    if (campo == "BtnNota01StatusHistorico") {
        DBGrid1->Hint("histórico de status");
        DBGrid1->ShowHint(true);
    } else if (campo == "BtnDescartar") {
        DBGrid1->Hint("Descartar");
        DBGrid1->ShowHint(true);
    } else {
        // Away from the two icon columns the hint is switched off, so a text set earlier does not
        // linger over other cells.
        DBGrid1->ShowHint(false);
    }
}

void TFrmMenuNfeAdm::DBGrid1TitleClick(TColumn* Column)
{
    // The title of the tick column lies under the "all" box and does not sort.
    if (Column && Column->FieldName() != "lk_Checar")
        core::DBGrid_OrdenaPelaColuna(DBGrid1, Column);
}

void TFrmMenuNfeAdm::DBGrid1Enter(TObject*)
{
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::DBGrid1Exit(TObject*) {}

void TFrmMenuNfeAdm::CdsNota01AfterScroll(TDataSet&)
{
    // The position in the list is kept as text in m_lista, where the code working on the list can
    // read it.
    m_lista->vNota01_Locate = std::to_string(CdsNota01.RecNo());
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::CdsNota01AfterClose(TDataSet&)
{
    CartaDeCorrecaoPainel();
}

void TFrmMenuNfeAdm::CartaDeCorrecaoPainel()
{
    // Off either through the data source, as the actions do, or through DisableControls, as the
    // bulk ticking does. In both cases the row under the cursor is not one the user chose.
    const bool ligado = dsNota01->Enabled() && !CdsNota01.ControlsDisabled();
    const bool temLinha = CdsNota01.Active() && !CdsNota01.IsEmpty();
    // Narrows the letters already loaded to those of the current order; nothing is searched again
    // when the row changes.
    if (ligado && CdsNota01Hist_CC.Active())
        core::Vt_Filtrar(CdsNota01Hist_CC,
                         "Pedido=" + core::Sql_Texto(temLinha ? CdsNota01.FieldByName("Pedido").AsString() : ""));
    const bool mostrar = ligado && temLinha && CdsNota01.FieldByName("QtCartaDeCorrecao").AsInteger() > 0;
    const int alvo = mostrar ? vPnlCartaDeCorrecaoHeight : 0;
    if (mostrar && !PnlCartaDeCorrecao->Visible()) {
        // Starts from height 0 so that the panel slides open and does not flash at its old height.
        PnlCartaDeCorrecao->Height(0);
        PnlCartaDeCorrecao->Visible(true);
    }
    // Closed and due to stay closed: the common case while moving through notes without letters,
    // left before any slide or delay.
    if (!mostrar && !PnlCartaDeCorrecao->Visible())
        return;
    // Opening from 0 to 120 takes 24 steps of 5 with a pause of 10 ms each, about a quarter of a
    // second. The thread is blocked meanwhile, which is why each step repaints by hand. A panel
    // already at its target gives an empty list and no delay.
    for (int altura : MenuNfeAdm_AlturasDoPainel(PnlCartaDeCorrecao->Height(), alvo)) {
        PnlCartaDeCorrecao->Height(altura);
        PnlCartaDeCorrecao->Repaint();
        Sleep(10);
    }
    // Hidden after the slide and not before it, so the closing can be seen.
    if (!mostrar)
        PnlCartaDeCorrecao->Visible(false);
}

void TFrmMenuNfeAdm::cbMarcarTodasClick(TObject*)
{
    const TCursor cursor = Screen->Cursor();
    Screen->Cursor(crHourGlass);
    // The previous cursor comes back on each way out, including the early return below.
    struct TVolta {
        TCursor c;
        ~TVolta() { Screen->Cursor(c); }
    } volta{cursor};
    // A change made by the screen itself (a row unticked) ticks nothing.
    if (!dsNota01->Enabled())
        return;
    // Off during the walk, so neither the boxes nor the letter panel react to the rows passed.
    dsNota01->Enabled(false);
    try {
        MenuNfeAdm_MarcarTodas(CdsNota01, cbMarcarTodas->Checked());
    } catch (...) {
        // The lock has to go even on failure, or the filter boxes would stay dead; the exception
        // then goes on to the caller.
        dsNota01->Enabled(true);
        throw;
    }
    dsNota01->Enabled(true);
    DBGrid1->Invalidate();
    Application->ProcessMessages();
}

void TFrmMenuNfeAdm::DBGrid2CellClick(TColumn* Column)
{
    // The guard covers the two icons; with no letter in the list there is nothing to send or
    // print.
    if (Column && !CdsNota01Hist_CC.IsEmpty()) {
        if (Column->FieldName() == "BtnEnviarEmail")
            ComGradeDesabilitada(DBGrid2, [this] { Nota01HistCC_EnviarEmail(); });
        else if (Column->FieldName() == "BtnPrint")
            ComGradeDesabilitada(DBGrid2, [this] { Nota01HistCC_Imprimir(); });
    }
    // Moves the selected column back to NSeq after a click, so an icon cell does not remain the
    // selected one.
    core::DBGrid_SelecionaColuna(DBGrid2, "NSeq");
}

void TFrmMenuNfeAdm::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                           TGridDrawState State)
{
    if (!Column)
        return;
    const std::string campo = Column->FieldName();
    const bool icone = campo == "BtnEnviarEmail" || campo == "BtnPrint";
    const bool atual = DBGrid2->Focused() && DBGrid2->LinhaDesenhada() == DBGrid2->Row();
    TCanvas& tela = DBGrid2->Canvas();
    tela.Brush().Style(bsSolid);
    // The highlight leaves out the icon cells, which stay white under their pictures.
    tela.Brush().Color(atual && !icone ? clActiveCaption : clWhite);
    tela.Font().Color(atual && !icone ? clWhite : clBlack);
    tela.FillRect(Rect);
    if (!icone) {
        DBGrid2->DefaultDrawColumnCell(Rect, DataCol, Column, State);
        return;
    }
    // These two icons have a live picture only, as both actions are open for each letter listed.
    TImage* figura = campo == "BtnEnviarEmail" ? imgCcEnviarEmail : imgImprimirAtivo;
    core::DBGrid_DesenhaImagemEstado(DBGrid2, Rect, true, figura->Picture().Grafico(), nullptr);
}

void TFrmMenuNfeAdm::DBGrid2KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Abort();
}

void TFrmMenuNfeAdm::CdsNota01Hist_CCBeforePost(TDataSet& DataSet)
{
    // Done before each post, so the two button fields hold their texts in whatever row is stored.
    DataSet.FieldByName("BtnEnviarEmail").AsString("Email");
    DataSet.FieldByName("BtnPrint").AsString("Print");
}

void TFrmMenuNfeAdm::CdsNota01Hist_CCAfterScroll(TDataSet& DataSet)
{
    // The counterpart of the position kept for the main list, here for the letters.
    m_lista->vNota01HistCC_Locate = std::to_string(DataSet.RecNo());
}

void TFrmMenuNfeAdm::DBGrid3KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Abort();
}

void TFrmMenuNfeAdm::btnTelaPrincipalClick(TObject*)
{
    Notebook1->PageIndex(0);
    // Both buttons are enabled first and the one for the page shown is then disabled, so exactly
    // the other page can be chosen.
    btnTelaPrincipal->Enabled(true);
    btnTelaInutilizacao->Enabled(true);
    btnTelaPrincipal->Enabled(false);
}

void TFrmMenuNfeAdm::btnTelaInutilizacaoClick(TObject*) {}

// ---------------------------------------------------------------- actions

void TFrmMenuNfeAdm::BtnResolverClick(TObject*)
{
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host || CdsNota01.IsEmpty())
        return;
    // The resolving walks the list, and the lock keeps the handlers still meanwhile. It is taken
    // off on both ways out, with the exception passed on.
    dsNota01->Enabled(false);
    TMenuNfeAdmResolucao r;
    try {
        r = MenuNfeAdm_Resolver(this, *host, shell::DMMaster->IBServer, CdsNota01);
    } catch (...) {
        dsNota01->Enabled(true);
        throw;
    }
    dsNota01->Enabled(true);
    // Resolving can alter the notes, so the footer is filled again and the rows are repainted with
    // their new colours.
    Totais();
    DBGrid1->Invalidate();
    // Parou means that the run ended before its end; the user is told once, after the screen is
    // back in order.
    if (r.Parou)
        core::Msg_InformacaoForm(this, kNfeAdmNaoResolvido, cCaixa);
}

void TFrmMenuNfeAdm::BtnNFCeResumoDeVendasClick(TObject*)
{
    NFCeResumoVendas_Abrir(this, relNFCe);
}

void TFrmMenuNfeAdm::BtnSATResumoDeVendasClick(TObject*)
{
    NFCeResumoVendas_Abrir(this, relSAT);
}

void TFrmMenuNfeAdm::btnCartaCorrecaoClick(TObject*)
{
    dsNota01->Enabled(false);
    btnCartaCorrecao->Enabled(false);
    // The destructor undoes both switches when the method ends, and so after the letter form has
    // been closed, whether or not it was opened.
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.dsNota01->Enabled(true);
            f.btnCartaCorrecao->Enabled(true);
        }
    } volta{*this};
    // The choice yields either a message to show or an order to open the form with. The message is
    // looked at first, so a refusal never opens the form.
    const TMenuNfeAdmCartaEscolha e = MenuNfeAdm_CartaCorrecaoEscolher(CdsNota01, shell::vCfg_LOJA);
    if (!e.Mensagem.empty())
        core::Msg_InformacaoForm(this, e.Mensagem, cCaixa);
    else if (e.Abrir())
        Nota01Hist_Abrir(this, ntCartaCorrecao, e.Pedido, e.Numero);
}

void TFrmMenuNfeAdm::btnInutilizarNumeroClick(TObject*)
{
    btnInutilizarNumero->Enabled(false);
    struct TVolta {
        TSpeedButton* b;
        ~TVolta() { b->Enabled(true); }
    } volta{btnInutilizarNumero};
    // Order and number go in empty because this voids a free range typed in the form, not the
    // current row.
    Nota01Hist_Abrir(this, ntInutilizarNumero, "", "");
}

void TFrmMenuNfeAdm::PopupMenu1Popup(TObject*)
{
    const TMenuNfeAdmLinha linha = TMenuNfeAdmLinha::Ler(CdsNota01);
    // Ler gives a default line when there is no row, and that line could pass a rule. Both items
    // therefore also ask for a real row, and on an empty list neither of them shows.
    const bool temLinha = CdsNota01.Active() && !CdsNota01.IsEmpty();
    Menu_XmlDest_Remover->Visible(temLinha && MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao::RemoverXmlSemAssinatura,
                                                                          vTelaSel, linha, shell::vCfg_LOJA,
                                                                          fidelidade::vWhatsAppAtivo));
    Menu_Nota01_Delete->Visible(temLinha && MenuNfeAdm_OperacaoNaLinha(TMenuNfeAdmOperacao::ApagarNaoAprovada,
                                                                        vTelaSel, linha, shell::vCfg_LOJA,
                                                                        fidelidade::vWhatsAppAtivo));
}

// Runs an action with painting suspended and the data source off, and hands back its result.
// Locals are destroyed in reverse order, so the data source is on again before painting resumes.
// As the return type is deduced, the definition has to stand before its first use below.
template <class F>
auto TFrmMenuNfeAdm::ComListaTravada(F&& f)
{
    TPinturaSuspensa pintura(this);
    dsNota01->Enabled(false);
    struct TVolta {
        TDataSource* d;
        ~TVolta() { d->Enabled(true); }
    } volta{dsNota01};
    return f();
}

void TFrmMenuNfeAdm::Menu_Nota01_DeleteClick(TObject*)
{
    // The authorisation code is asked for before anything else; without it the list is not
    // touched.
    if (!PedeCodigoAutorizacao(this, cAutorizacaoTitulo, cAutorizacaoPrompt, CodigoAutorizacaoAdm()))
        return;
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return;
    const TMenuNfeAdmApagamento r = ComListaTravada(
        [&] { return MenuNfeAdm_NaoAprovadasApagar(this, *host, shell::DMMaster->IBServer, CdsNota01); });
    // Rows leave the list on success alone, so the count is renewed just then.
    if (r.Sucesso)
        Lbl_QtRegistos->Caption(MenuNfeAdm_QtRegistros(CdsNota01.RecordCount()));
    DBGrid1->Invalidate();
    // An empty message shows nothing. Otherwise the box fits the text: narrow for success, the
    // standard one when no note was ticked, and medium for the other refusals.
    if (!r.Mensagem.empty())
        core::Msg_InformacaoForm(this, r.Mensagem,
                                 r.Sucesso ? core::cCaixaEstreita
                                           : (r.Mensagem == cMsgApagarSemNota ? cCaixa : core::cCaixaMedia));
}

void TFrmMenuNfeAdm::Menu_XmlDest_RemoverClick(TObject*)
{
    if (!PedeCodigoAutorizacao(this, cAutorizacaoTitulo, cAutorizacaoPrompt, CodigoAutorizacaoAdm()))
        return;
    const TMenuNfeAdmRemocao r =
        ComListaTravada([&] { return MenuNfeAdm_XmlSemAssinaturaRemover(shell::DMMaster->IBServer, CdsNota01); });
    DBGrid1->Invalidate();
    // Here a message is shown in either case, with the box size telling the longer refusal from
    // the short success.
    core::Msg_InformacaoForm(this, r.Mensagem, r.Sucesso ? core::cCaixaEstreita : core::cCaixaMedia);
}

void TFrmMenuNfeAdm::btnDanfeImprimirClick(TObject*)
{
    // Judged on the whole selection held by m_lista before any switch is changed, so a refusal has
    // nothing to undo.
    const TMenuNfeAdmAviso aviso = MenuNfeAdm_DanfeImprimirAviso(*m_lista);
    if (aviso.Recusou()) {
        core::Msg_InformacaoForm(this, aviso.Mensagem, aviso.Caixa);
        return;
    }
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return;
    // The list and the button stay off until the printing ends; volta turns both on again on each
    // way out.
    dsNota01->Enabled(false);
    btnDanfeImprimir->Enabled(false);
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.dsNota01->Enabled(true);
            f.btnDanfeImprimir->Enabled(true);
        }
    } volta{*this};
    MenuNfeAdm_DanfeImprimir(this, *host, CdsNota01, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnDanfeEnviarClick(TObject*)
{
    TMenuNfeAdmEmailPara para;
    para.Contador = cbEnviarEmailContador->Checked();
    para.Loja = cbEnviarEmailLoja->Checked();
    para.Participante = cbEnviarEmailCliente->Checked();
    para.Outros = cbEnviarEmailOutros->Checked();
    // Both the ticked notes and the chosen recipients are checked, before the user is asked to
    // confirm.
    const TMenuNfeAdmAviso aviso = MenuNfeAdm_EmailAviso(*m_lista, para);
    if (aviso.Recusou()) {
        core::Msg_InformacaoForm(this, aviso.Mensagem, aviso.Caixa);
        return;
    }
    // The question names the number of ticked notes, the last chance to notice a selection that is
    // too large.
    if (!core::Msg_Confirmacao(this, MenuNfeAdm_EmailPergunta(m_lista->vNota01ChecarCount), core::TCaixa{400, 220}))
        return;
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return;
    dsNota01->Enabled(false);
    btnDanfeEnviar->Enabled(false);
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.dsNota01->Enabled(true);
            f.btnDanfeEnviar->Enabled(true);
        }
    } volta{*this};
    // One address typed for the whole run.
    std::string outro;
    // Asked for just when "others" is ticked. Giving up here sends nothing, and the destructor
    // above frees the list and the button.
    if (para.Outros && !core::Email_PedeDestino(this, outro))
        return;
    // Receives the one typed address along with the chosen recipient kinds and goes through the
    // ticked notes itself.
    const TMenuNfeAdmEmailEnvio r = MenuNfeAdm_EmailEnviar(this, *host, CdsNota01, para, outro, shell::vCfg_LOJA);
    // A run that stopped shows no summary here.
    if (!r.Parou)
        core::Msg_InformacaoForm(this, r.Resumo(), core::TCaixa{300, 220});
}
void TFrmMenuNfeAdm::btnPdfExportarClick(TObject*)
{
    // Trimmed, so a folder made of blanks counts as none in the check below.
    const std::string pasta = Trim(edDiretorioPdf->Text());
    const TMenuNfeAdmAviso aviso = MenuNfeAdm_ExportarAviso(*m_lista, vTelaSel, TMenuNfeAdmArquivo::Pdf, pasta);
    if (aviso.Recusou()) {
        core::Msg_InformacaoForm(this, aviso.Mensagem, aviso.Caixa);
        // The refusal carries no focus of its own, so it is recognised by its text: for a missing
        // folder the cursor goes to the folder field.
        if (aviso.Mensagem == cMsgExportarSemPasta)
            edDiretorioPdf->SetFocus();
        return;
    }
    dsNota01->Enabled(false);
    btnPdfExportar->Enabled(false);
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.dsNota01->Enabled(true);
            f.btnPdfExportar->Enabled(true);
        }
    } volta{*this};
    const TMenuNfeAdmExportacao r = MenuNfeAdm_PdfExportar(this, nfe::FBibliotecaACBrNFe, shell::DMMaster->IBServer,
                                                           CdsNota01, vTelaSel, pasta, shell::vCfg_LOJA);
    // Three endings: an error text is shown, a completed export offers to open the folder, and a
    // run that did not complete ends without a word.
    if (!r.Erro.empty())
        core::Msg_ErroForm(this, r.Erro, cCaixaExportar);
    else if (r.Concluiu() && core::Msg_Confirmacao(this, cMsgExportarAbrirPasta, cCaixaAbrirPasta))
        MenuNfeAdm_PastaAbrir(pasta);
}

void TFrmMenuNfeAdm::btnXmlExportarClick(TObject*)
{
    const std::string pasta = Trim(edDiretorioXml->Text());
    const TMenuNfeAdmAviso aviso = MenuNfeAdm_ExportarAviso(*m_lista, vTelaSel, TMenuNfeAdmArquivo::Xml, pasta);
    if (aviso.Recusou()) {
        core::Msg_InformacaoForm(this, aviso.Mensagem, aviso.Caixa);
        if (aviso.Mensagem == cMsgExportarSemPasta)
            edDiretorioXml->SetFocus();
        return;
    }
    dsNota01->Enabled(false);
    btnXmlExportar->Enabled(false);
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.dsNota01->Enabled(true);
            f.btnXmlExportar->Enabled(true);
        }
    } volta{*this};
    // Read once at the start; the steps after the export rely on the same answer even if the box
    // changes meanwhile.
    const bool email = cbEnviarParaEmailXml->Checked();
    std::string pacote, destino;
    if (email) {
        // The package folder takes its name from the current time and is made up just for the
        // mail. Without mail pacote stays empty and the export gets no package.
        pacote = MenuNfeAdm_XmlPastaPacote(Relogio::Atual().Agora());
        destino = MenuNfeAdm_XmlEmailInicial(CdsNota01);
        // Asked before the export, so giving up leaves no files behind. The address starts with a
        // proposal drawn from the list.
        if (!core::Email_PedeDestino(this, destino))
            return;
    }
    const TMenuNfeAdmExportacao r =
        MenuNfeAdm_XmlExportar(this, nfe::FBibliotecaACBrNFe, shell::DMMaster->IBServer, CdsNota01, vTelaSel, pasta,
                               pacote, shell::vCfg_LOJA);
    if (!r.Erro.empty()) {
        core::Msg_ErroForm(this, r.Erro, cCaixaExportar);
        return;
    }
    // An export that did not complete goes no further: no mail and no question about the folder.
    if (!r.Concluiu())
        return;
    if (email) {
        // With mail the message depends on the sending having worked, and the folder question is
        // left out; it belongs to the plain export.
        if (MenuNfeAdm_XmlEnviar(this, shell::DMMaster->IBServer, pasta, pacote, destino))
            core::Msg_InformacaoForm(this, MenuNfeAdm_XmlEnviadoMensagem(destino), cCaixaExportar);
    } else if (core::Msg_Confirmacao(this, cMsgExportarAbrirPasta, cCaixaAbrirPasta)) {
        MenuNfeAdm_PastaAbrir(pasta);
    }
}

void TFrmMenuNfeAdm::BtnExportarExcel_CdsNota01Click(TObject*)
{
    core::TArquivoCsv arquivo;
    std::string nome;
    // Returns when no file was opened, for instance because the user gave up the dialog.
    if (!core::Csv_Abre(this, arquivo, nome, false))
        return;
    {
        // The inner block ends before the success message, so painting is back and the wait panel
        // closed by the time the box opens.
        TPinturaSuspensa pintura(this);
        core::Aguarde_Exibir(true, cAguardeCsv);
        struct TVolta {
            ~TVolta() { core::Aguarde_Exibir(false); }
        } volta;
        try {
            MenuNfeAdm_CsvExportar(arquivo, CdsNota01);
            // Closing is part of the guarded step, so a failure here is reported like one during
            // the writing.
            core::Csv_Fecha(this, arquivo);
        } catch (const std::exception& e) {
            // Nothing replaced the file of that name: the write is told and the list stays as it was.
            core::Aguarde_Exibir(false);
            // The wait panel was closed just above so that it does not cover this message; volta
            // closes it once more on the way out, and the success message is skipped.
            core::Msg_ErroForm(this, e.what(), cCaixaExportar);
            return;
        }
    }
    core::Msg_InformacaoForm(this, cMsgCsvGravado, cCaixaCsv);
}

void TFrmMenuNfeAdm::BtnExportarExcelClick(TObject*)
{
    // Without voided numbers there is nothing to export and no message is given.
    if (CdsNota01Hist_IN.IsEmpty())
        return;
    BtnExportarExcel->Enabled(false);
    // The bound date and reason edits stop following the rows while the list is walked.
    dsNota01Hist_IN->Enabled(false);
    struct TVolta {
        TFrmMenuNfeAdm& f;
        ~TVolta()
        {
            f.BtnExportarExcel->Enabled(true);
            f.dsNota01Hist_IN->Enabled(true);
        }
    } volta{*this};
    // The panel's caption goes along as the title, so the sheet carries the same heading as the
    // screen.
    MenuNfeAdm_InutilizadosExcel(*m_lista, LblInutilizacao->Caption());
}
void TFrmMenuNfeAdm::btnSATConsultarStatusOperacionalClick(TObject*)
{
    // The SAT buttons share one entry point and differ in the function they name; the station's
    // store goes with each call.
    MenuNfeAdm_SatFuncao(this, TMenuNfeAdmSatFuncao::StatusOperacional, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnSATConsultarSATClick(TObject*)
{
    MenuNfeAdm_SatFuncao(this, TMenuNfeAdmSatFuncao::ConsultarSAT, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnSATConsultarNumeroSessaoClick(TObject*)
{
    std::string numero;
    // Cancelling the question returns false and ends here, which is not the same as confirming an
    // empty number.
    if (!InputQuery(cSatSessaoTitulo, cSatSessaoPrompt, numero))
        return;
    // An invalid number raises to the application's error handler.
    MenuNfeAdm_SatSessaoConsultar(this, numero, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnSATAtualizarSoftwareSATClick(TObject*)
{
    MenuNfeAdm_SatFuncao(this, TMenuNfeAdmSatFuncao::AtualizarSoftware, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnSATInterfaceRedeClick(TObject*)
{
    // Built at the first click and owned by the form, which frees it; later clicks reuse the same
    // menu.
    if (!MnSatConfiguracaoRede) {
        MnSatConfiguracaoRede = new TPopupMenu(this);
        MnSatConfiguracaoRede->Name("MnSatConfiguracaoRede");
        // Creates an item, adds it to the end of the menu and returns it, so the calls below also
        // fix the order shown.
        auto item = [this](const char* nome, const char* legenda, bool habilitado) {
            TMenuItem* m = new TMenuItem(this);
            m->Name(nome);
            m->Caption(legenda);
            m->Enabled(habilitado);
            MnSatConfiguracaoRede->Items().Add(m);
            return m;
        };
        LerXMLInterfaceRede1 = item("LerXMLInterfaceRede1", "Ler XML Interface Rede", false);
        GerarXMLInterfaceRede1 = item("GerarXMLInterfaceRede1", "Gerar XML Interface Rede", false);
        // In the VCL a caption of "-" makes a separating line.
        item("N1", "-", true);
        ConfigurarInterfaceRede1 = item("ConfigurarInterfaceRede1", "Configurar Interface Rede", true);
        // Just this item gets a handler; the first two are shown disabled.
        ConfigurarInterfaceRede1->OnClick = [this](TObject* s) { ConfigurarInterfaceRede1Click(s); };
    }
    // Under the button the user has just pressed, where the mouse is.
    const TPoint p = btnSATInterfaceRede->ClientToScreen(TPoint{0, btnSATInterfaceRede->Height()});
    // Popup expects screen coordinates, hence the conversion of the button's lower left corner.
    MnSatConfiguracaoRede->Popup(p.X, p.Y);
}

void TFrmMenuNfeAdm::ConfigurarInterfaceRede1Click(TObject*)
{
    MenuNfeAdm_SatFuncao(this, TMenuNfeAdmSatFuncao::InterfaceRede, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::btnSATTesteFimAFimClick(TObject*) {}

void TFrmMenuNfeAdm::btnSATExtrairLogsClick(TObject*)
{
    MenuNfeAdm_SatFuncao(this, TMenuNfeAdmSatFuncao::ExtrairLogs, shell::vCfg_LOJA);
}
void TFrmMenuNfeAdm::Nota01_Descartar()
{
    // Copied before the voiding form opens, so the values passed on are those of the row that was
    // clicked.
    const TMenuNfeAdmLinha linha = TMenuNfeAdmLinha::Ler(CdsNota01);
    const std::string serie = CdsNota01.FieldByName("lkSerie").AsString();
    // The voiding of that very number; the list is not read again.
    core::Form_MostrarModalELiberar<TFrmMenuNfeAdm_Nota01Hist>(
        FrmMenuNfeAdm_Nota01Hist, this, core::TModalComo::SobreChamador, [&](TFrmMenuNfeAdm_Nota01Hist& f) {
            f.vTipo = ntInutilizarNumero;
            // Just models 55 and 65 choose a button; with any other model the form keeps its own
            // default.
            if (linha.Modelo == "55")
                f.rbModNFe->Checked(true);
            else if (linha.Modelo == "65")
                f.rbModNFCe->Checked(true);
            f.edtSerie->Text(serie);
            // First and last number are the same, so note 1234 is voided as the range 1234 to
            // 1234.
            f.edtNumeroIni->Text(linha.Numero);
            f.edtNumeroFin->Text(linha.Numero);
            // True lets the prepared form be shown.
            return true;
        });
}
void TFrmMenuNfeAdm::Nota01_WhatsAppEnviar()
{
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host || CdsNota01.IsEmpty())
        return;
    TPinturaSuspensa pintura(this);
    // Sending builds a PDF as well, so the PDF export is blocked until this ends.
    btnPdfExportar->Enabled(false);
    struct TVolta {
        TSpeedButton* b;
        ~TVolta() { b->Enabled(true); }
    } volta{btnPdfExportar};
    // Not const, because the check below may replace it by a number the user types.
    std::string fone = MenuNfeAdm_WhatsAppTelefone(CdsNota01);
    const std::string mensagem = MenuNfeAdm_WhatsAppMensagem(CdsNota01);
    // The callback is how the check asks for a number without knowing about dialogs. If no usable
    // phone results, the method ends before a PDF is made.
    if (!MenuNfeAdm_WhatsAppTelefoneConferir(this, fone, [](const std::string& titulo, std::string& telefone) {
            return InputQuery(titulo, cWhatsAppPrompt, telefone);
        }))
        return;
    // The file has to exist before the message is sent, and its path is handed on. It goes by the
    // folder typed on the screen and by the mode.
    const std::string pdf = MenuNfeAdm_WhatsAppPdf(this, *host, shell::DMMaster->IBServer, CdsNota01,
                                                   vTelaSel == docSAT, edDiretorioPdf->Text(), shell::vCfg_LOJA);
    MenuNfeAdm_WhatsAppEnviar(fone, mensagem, pdf);
}

void TFrmMenuNfeAdm::Nota01_SatExtratoImprimir()
{
    // An empty list is left alone; DBGrid1CellClick calls this in SAT mode.
    if (!CdsNota01.IsEmpty())
        MenuNfeAdm_SatExtratoImprimir(this, shell::DMMaster->IBServer, CdsNota01, shell::vCfg_LOJA);
}

void TFrmMenuNfeAdm::Nota01HistCC_EnviarEmail()
{
    // What is mailed is the stored XML of the letter, so a letter without one is refused before an
    // address is asked for.
    if (Trim(CdsNota01Hist_CC.FieldByName("Xml").AsBytes()).empty()) {
        core::Msg_InformacaoForm(this, cMsgCartaSemXml, cCaixa);
        return;
    }
    // The participant's address on the current note is the proposal, which the user can change or
    // complete.
    std::string email = Trim(CdsNota01.FieldByName("lkPartic_Email").AsString());
    if (!core::Email_PedeDestino(this, email))
        return;
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return;
    const TMenuNfeAdmAviso r =
        MenuNfeAdm_CartaEmailEnviar(this, *host, CdsNota01, CdsNota01Hist_CC, email, shell::vCfg_LOJA);
    // Recusou says that there is something to tell and Erro which kind of box it takes. A result
    // without refusal shows nothing here.
    if (r.Recusou() && r.Erro)
        core::Msg_ErroForm(this, r.Mensagem, r.Caixa);
    else if (r.Recusou())
        core::Msg_InformacaoForm(this, r.Mensagem, r.Caixa);
}

void TFrmMenuNfeAdm::Nota01HistCC_Imprimir()
{
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return;
    // Both datasets go in: the note the letter belongs to and the letter itself, each at its
    // current row.
    const TMenuNfeAdmAviso r = MenuNfeAdm_CartaImprimir(this, *host, CdsNota01, CdsNota01Hist_CC, shell::vCfg_LOJA);
    if (r.Recusou())
        core::Msg_InformacaoForm(this, r.Mensagem, r.Caixa);
}

// ---------------------------------------------------------------- opening

void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TFrmMenuNfeAdm_Tela pTela)
{
    // docNda is the value for "no mode chosen". It is turned away before any form is created,
    // since the layout knows just the two real modes.
    if (pTela == docNda) {
        core::Msg_Informacao("Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!",
                             core::cCaixaPadrao);
        return;
    }
    // Made when it does not exist yet, in either mode and before this screen opens.
    core::Form_CriarSeNil(nfe::frmPedidosDeVenda_NFe_Integracao, 3);
    // The contingency step concerns NF-e and NFC-e alone, so SAT mode passes it by. FormClose
    // calls its counterpart.
    if (pTela == docNFeNFCe)
        MenuNfeAdm_ContingenciaEntregar(pChamadoPeloForm);
    // The lambda runs between creation and showing: the constructor leaves the mode at docNda,
    // this sets it, and FormShow then finds it. The call returns after the user has closed the
    // screen, and the form is released with it.
    core::Form_MostrarModalELiberar<TFrmMenuNfeAdm>(FrmMenuNfeAdm, pChamadoPeloForm, core::TModalComo::SobreChamador,
                                                    [pTela](TFrmMenuNfeAdm& f) {
                                                        f.vTelaSel = pTela;
                                                        return true;
                                                    });
}

} // namespace nfeadm
