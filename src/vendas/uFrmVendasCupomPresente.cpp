// uFrmVendasCupomPresente.cpp
#include "vendas/uFrmVendasCupomPresente.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uVendasRecibos.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vendas {

namespace {

// Lets the cashier choose gift units per sale line and prints one ticket for each unit. The caller
// empties the list with ListIni, fills it with ListAdd, shows it with ListSeleciona and then calls
// Imprimir. Rows live in the in-memory cdsMovi01, and every change of quantity, typed or set by a
// mark, goes through cdsMovi01BeforePost, which checks it and keeps the two running sums. Imprimir
// relies on those sums and rows, and CupomPresente_Linhas builds the text of each ticket.
std::string Inteiro(double pValor)
{
    return core::FormataFloatCasas(0, pValor);
}

std::string DataCurta(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    char buf[16];
    // The year is cut to two digits and each part is padded with zeros: 5 March 2024 gives
    // 05/03/24.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d.dia, d.mes, d.ano % 100);
    return buf;
}

std::string HoraMinuto(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h.hora, h.minuto);
    return buf;
}

// On a fiscal-printer station the quantity goes on a line of its own.
std::string LinhaItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pQt, int pLargura)
{
    // Any setting but "N" takes this form, which ignores pLargura: 8 columns for the code, a space
    // and 36 for the description, with the quantity after a line break.
    if (shell::vCfg_POSSUI_IF != "N")
        return core::CompletaEspacosDireita(pCodigo, 8) + " " + core::CompletaEspacosDireita(pDescricao, 36) +
               "\r\n " + core::CompletaCaractere(pQt, "E", " ", 3);
    // The description column shrinks from 35 until code (8), description and quantity (4) fit the
    // width, but not below 15. At 48 columns it stays 35, since 47 fit; at 40 it becomes 28; at 24
    // it stops at 15.
    int c = 35;
    while (c > 15 && c + 12 > pLargura)
        --c;
    return core::CompletaEspacosDireita(pCodigo, 8) + core::CompletaEspacosDireita(" " + pDescricao, c) +
           core::CompletaCaractere(" " + pQt, "E", " ", 4);
}

} // namespace

std::vector<std::string> CupomPresente_Linhas(TForm* pForm, const TCupomPresenteTicket& t, int pLargura,
                                              bool pPrimeiro)
{
    std::vector<std::string> l;
    if (!pPrimeiro)
        l.push_back("");
    Recibo_Cabecalho(pForm, "CUPOM DE PRESENTE", "", pLargura, l);
    // Below 45 columns the date takes the short form with a two-digit year, which leaves room for
    // the time on the same line.
    l.push_back("PEDIDO..: " + t.Pedido + " Data: " + (pLargura < 45 ? DataCurta(t.Data) : core::Data_Texto(t.Data)) +
                " " + HoraMinuto(t.Agora));
    // The label takes 10 columns and the space after the code 1, so subtracting 15 leaves 4 for
    // the customer code. At width 48 the name gets 33, and 10 + 4 + 1 + 33 fills the line.
    l.push_back("CLIENTE.: " + t.ClienteCodigo + " " + core::CompletaEspacosDireita(t.ClienteNome, pLargura - 15));
    l.push_back("VENDEDOR: " + t.Vend01Codigo + " " + t.Vend01Nome);
    // With the XZK profile the ticket has no product table, so neither the code nor the
    // description of the item appears on it.
    if (!shell::Empresa_Perfil("XZK")) {
        const std::string tracejado = fiscal::ImpTexto_Tracejado(pLargura);
        l.push_back(tracejado);
        l.push_back(LinhaItem("Código", "Produto", "Qtd", pLargura));
        l.push_back(tracejado);
        // The quantity is fixed at 1, here and in the total, because Imprimir calls this once per
        // unit and not once per row.
        l.push_back(LinhaItem(t.Codigo, t.Descricao, Inteiro(1), pLargura));
        l.push_back(tracejado);
        l.push_back(LinhaItem("Total", "", Inteiro(1), pLargura));
    }
    l.push_back("");
    Recibo_Assinatura("Assinatura do gerente", pLargura, l);
    const std::string& obs = shell::vLoja01_ObsEcf[size_t(shell::Loja_Indice(shell::vCfg_LOJA))];
    if (!obs.empty())
        l.push_back(fiscal::ImpTexto_QuebrarLinhas("Obs: " + obs, pLargura));
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

// The order matters: the panels exist only after Moldura.Montar, the grid needs its panel, and the
// model needs the dataset with its fields created. The event handlers use all of these, so most
// are attached at the end.
TFrmVendasCupomPresente::TFrmVendasCupomPresente(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasCupomPresente");
    Caption("Cupom presente");
    BorderStyle(bsNone);
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 640, .Altura = 400, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();

    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");
    btnClose->Visible(false);
    btnMovi01OK = core::Controle_NaTela<TButton>(pnlBotoes, 0, 5, 100, 28);
    btnMovi01OK->Name("btnMovi01OK");
    btnMovi01OK->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TButton>(pnlBotoes, 0, 5, 100, 28);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Visible(false);

    pnlTopo = Moldura.CriarConteudo("pnlTopo");
    pnlTopo->Align(alTop);
    pnlTopo->Height(56);
    lblTitulo = core::Controle_NaTela<TLabel>(pnlTopo, 8, 6, 600, 18);
    lblTitulo->Caption("Escolha os produtos que serão impresso no cupom de presente!");
    cbMarcarTodas = core::Controle_NaTela<TCheckBox>(pnlTopo, 8, 30, 200, 20);
    cbMarcarTodas->Name("cbMarcarTodas");
    cbMarcarTodas->Caption("Marcar todas");

    pnlTotais = Moldura.CriarConteudo("pnlTotais");
    pnlTotais->Align(alBottom);
    pnlTotais->Height(26);
    core::Controle_NaTela<TLabel>(pnlTotais, 8, 5, 70, 16)->Caption("Qt. Venda");
    lblSomaQtdade = core::Controle_NaTela<TLabel>(pnlTotais, 80, 5, 70, 16);
    lblSomaQtdade->Name("lblSomaQtdade");
    core::Controle_NaTela<TLabel>(pnlTotais, 170, 5, 80, 16)->Caption("Qt. Presente");
    lblSomaQtPresente = core::Controle_NaTela<TLabel>(pnlTotais, 254, 5, 70, 16);
    lblSomaQtPresente->Name("lblSomaQtPresente");

    pnlGrade = Moldura.CriarConteudo("pnlGrade");
    DBGrid2 = new TDBGrid(pnlGrade);
    DBGrid2->Parent(pnlGrade);
    DBGrid2->Name("DBGrid2");
    DBGrid2->Align(alClient);
    DBGrid2->Options(dgEditing | dgTitles | dgIndicator | dgColLines | dgRowLines);

    cdsMovi01.Name("cdsMovi01");
    // CodProd (5) and Numero (3) are the stored key and lkCodigo (8) is their joined text for the
    // grid. Checar holds the mark and lk_Checar the "X" that shows it; all three derived fields
    // are filled at post time.
    cdsMovi01.CriarComCampos({{"lk_Checar", ftString, 1},
                              {"Checar", ftBoolean},
                              {"lkCodigo", ftString, 8},
                              {"CodProd", ftString, 5},
                              {"Numero", ftString, 3},
                              {"lkProd01_Descr", ftString, 80},
                              {"lkProd01_Refe", ftString, 30},
                              {"Qtdade", ftFloat},
                              {"QtPresente", ftFloat}});
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"lk_Checar", " ", 20},           {"lkCodigo", "Código", 80},     {"lkProd01_Descr", "Descrição", 260},
                   {"lkProd01_Refe", "Referência", 120}, {"Qtdade", "Qt. Venda", 70}, {"QtPresente", "Qt. Presente", 80}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid2, c.campo, c.titulo, c.largura, std::string(c.campo) != "QtPresente");
    // This one hook guards the quantity rule for typing, double click, space and "Marcar todas"
    // alike, so code that changes QtPresente must go through Edit and Post to keep the sums right.
    cdsMovi01.BeforePost = [this](TDataSet& d) { cdsMovi01BeforePost(d); };
    m_modelo = std::make_unique<TDataSetModel>(&cdsMovi01);
    DBGrid2->Modelo(m_modelo.get());
    DBGrid2->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    DBGrid2->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid2, c); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { GeralKeyDown(s, k, sh); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
    // GeralKeyDown serves both the form and the grid. With key preview on while the grid has the
    // focus, a key would reach it twice, first with the form as Sender and then with the grid.
    DBGrid2->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid2->OnExit = [this](TObject*) { KeyPreview(true); };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    btnMovi01OK->OnClick = [this](TObject* s) { btnMovi01OKClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TFrmVendasCupomPresente::~TFrmVendasCupomPresente()
{
    // m_modelo is the last member declared and so the first destroyed, while the grid is reached
    // only by a plain pointer. Detaching it here keeps the grid from using a model that is gone.
    DBGrid2->Modelo(nullptr);
}

void TFrmVendasCupomPresente::FormCreate(TObject*)
{
    // FormShow sizes the window from these two limits, so they must be set before the first
    // showing.
    vHeightMax = Screen->Height() - 180;
    vWidthMax = Screen->Width() - 10;
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, pnlTopo, pnlTotais, pnlGrade}, bvNone);
    ListIni();
}

void TFrmVendasCupomPresente::FormShow(TObject*)
{
    Height(vHeightMax);
    // The window follows the columns but stops at the screen limit: columns adding up to 630 ask
    // for 690, which a screen 640 wide cuts to 630.
    Width(std::min(core::DBGrid_LarguraColunas(DBGrid2) + 60, vWidthMax));
    Moldura.Aplicar({btnClose}, {btnMovi01OK});
    core::CentralizaFormNaTela(this);
    cdsMovi01.First();
    if (DBGrid2->CanFocus())
        DBGrid2->SetFocus();
}

// Must run before the first ListAdd of a sale: the sums only grow or shrink by differences in
// cdsMovi01BeforePost, so a list filled without this reset would carry over the previous sale's
// totals.
void TFrmVendasCupomPresente::ListIni()
{
    cdsMovi01.EmptyTable();
    vSomaQtdade = vSomaQtPresente = 0;
    // The flag makes cbMarcarTodasClick return at once, so a change of the box made by the program
    // does not rewrite the rows.
    m_marcando = true;
    cbMarcarTodas->Checked(false);
    m_marcando = false;
    Totais_Mostrar();
}

void TFrmVendasCupomPresente::ListAdd(const std::string& pCodigo, const std::string& pProd01_Descr,
                                      const std::string& pProd01_Refe, double pQtdade)
{
    if (pQtdade <= 0)
        return;
    cdsMovi01.Append();
    // The eight-character code is split by position: "12345001" gives CodProd "12345" and Numero
    // "001". Imprimir joins them again for the ticket.
    cdsMovi01.FieldByName("CodProd").AsString(core::TextoCopia(pCodigo, 1, 5));
    cdsMovi01.FieldByName("Numero").AsString(core::TextoCopia(pCodigo, 6, 3));
    cdsMovi01.FieldByName("lkProd01_Descr").AsString(pProd01_Descr);
    cdsMovi01.FieldByName("lkProd01_Refe").AsString(pProd01_Refe);
    cdsMovi01.FieldByName("Qtdade").AsFloat(pQtdade);
    cdsMovi01.FieldByName("QtPresente").AsFloat(0);
    // Post runs cdsMovi01BeforePost, which sets lkCodigo and the mark fields and adds the quantity
    // to vSomaQtdade; that is why none of this is done here.
    cdsMovi01.Post();
}

void TFrmVendasCupomPresente::ListDesmarcar()
{
    // With no gift unit chosen the rows are already at zero, so the list, its current row and the
    // check box stay untouched.
    if (vSomaQtPresente == 0)
        return;
    cdsMovi01.DisableControls();
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next()) {
        cdsMovi01.Edit();
        cdsMovi01.FieldByName("QtPresente").AsFloat(0);
        // Each post takes the row's old gift quantity off vSomaQtPresente, so the sum reaches zero
        // by itself. Resetting it here as well would make it go negative during the loop.
        cdsMovi01.Post();
    }
    cdsMovi01.EnableControls();
    m_marcando = true;
    cbMarcarTodas->Checked(false);
    m_marcando = false;
    cdsMovi01.First();
}

// Returns the modal result. Cancelling does not undo quantities already posted, and Imprimir looks
// only at those, so the caller has to test the result before printing.
int TFrmVendasCupomPresente::ListSeleciona(TForm* pChamadoPeloForm)
{
    return core::MostraModal(pChamadoPeloForm, this, true);
}

// Runs before each row is stored: cuts both quantities to whole units, refuses a gift quantity
// outside 0 to Qtdade, then derives the code and mark fields and updates the sums. With 3 sold,
// 2.7 becomes 2 and is accepted, while 4 is refused.
void TFrmVendasCupomPresente::cdsMovi01BeforePost(TDataSet& d)
{
    TField& qt = d.FieldByName("Qtdade");
    TField& presente = d.FieldByName("QtPresente");
    d.FieldByName("lkCodigo").AsString(d.FieldByName("CodProd").AsString() + d.FieldByName("Numero").AsString());
    // Tickets are per whole unit.
    qt.AsFloat(std::trunc(qt.AsFloat()));
    presente.AsFloat(std::trunc(presente.AsFloat()));
    if (presente.AsFloat() > qt.AsFloat() || presente.AsFloat() < 0) {
        core::Msg_Informacao(presente.AsFloat() < 0 ? "Não é possível devolver quantidades negativas!"
                                                    : "Não é possível devolver mais que o registrado!",
                             core::cCaixaPadrao);
        core::DBGrid_SelecionaColuna(DBGrid2, "QtPresente");
        // The exception stops the post, so a refused quantity reaches neither the table nor the
        // sums; it is thrown before either sum is changed.
        throw EAbort();
    }
    // A row counts as marked only when all its units are gifts: 3 of 3 shows the "X", 2 of 3 does
    // not.
    d.FieldByName("Checar").AsBoolean(presente.AsFloat() == qt.AsFloat());
    d.FieldByName("lk_Checar").AsString(d.FieldByName("Checar").AsBoolean() ? "X" : "");
    if (d.State() == dsInsert) {
        vSomaQtdade += qt.AsFloat();
        vSomaQtPresente += presente.AsFloat();
    } else {
        // An edited row contributes only its change: going from 1 to 3 adds 2, and back to 0
        // subtracts 3. The sold quantity is summed at insertion alone.
        vSomaQtPresente += presente.AsFloat() - presente.OldValue().AsFloat();
    }
    Totais_Mostrar();
}

void TFrmVendasCupomPresente::cdsMovi01CalcFields()
{
    cdsMovi01.FieldByName("lk_Checar").AsString(cdsMovi01.FieldByName("Checar").AsBoolean() ? "X" : "");
}

void TFrmVendasCupomPresente::Totais_Mostrar()
{
    lblSomaQtdade->Caption(core::FormataFloatCasas(0, vSomaQtdade, true));
    lblSomaQtPresente->Caption(core::FormataFloatCasas(0, vSomaQtPresente, true));
}

void TFrmVendasCupomPresente::Linha_Definir(bool pMarcar)
{
    if (cdsMovi01.IsEmpty())
        return;
    // A row the cashier is already editing is used as it is, and the value typed there is replaced
    // below.
    if (cdsMovi01.State() != dsEdit)
        cdsMovi01.Edit();
    cdsMovi01.FieldByName("QtPresente").AsFloat(pMarcar ? cdsMovi01.FieldByName("Qtdade").AsFloat() : 0);
    cdsMovi01.Post();
}

void TFrmVendasCupomPresente::cbMarcarTodasClick(TObject*)
{
    if (m_marcando)
        return;
    // A quantity still being typed is dropped, since every row is about to be overwritten and
    // posting it could end in a refusal message.
    if (cdsMovi01.State() == dsEdit || cdsMovi01.State() == dsInsert)
        cdsMovi01.Cancel();
    // The bookmark is taken after the cancel and restored after the loop, so the cashier stays on
    // the same row.
    const int marca = cdsMovi01.GetBookmark();
    cdsMovi01.DisableControls();
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next())
        Linha_Definir(cbMarcarTodas->Checked());
    cdsMovi01.EnableControls();
    cdsMovi01.GotoBookmark(marca);
}

void TFrmVendasCupomPresente::DBGrid2DblClick(TObject*)
{
    // Checar is false for a partly chosen row, so the first toggle completes it and the next one
    // clears it: 1 of 3 becomes 3, then 0.
    const bool marcar = !cdsMovi01.FieldByName("Checar").AsBoolean();
    Linha_Definir(marcar);
    // Once a row is unmarked, "Marcar todas" no longer holds. The guard clears the box alone;
    // without it the click handler would unmark all the other rows too.
    if (!marcar && cbMarcarTodas->Checked()) {
        m_marcando = true;
        cbMarcarTodas->Checked(false);
        m_marcando = false;
    }
}

void TFrmVendasCupomPresente::GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    const bool naGrade = Sender == DBGrid2;
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (naGrade && Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        // Swallowed because the grid would otherwise delete the row, and neither sum is corrected
        // for a deleted row.
        Key = 0;
    } else if (naGrade && Key == VK_SPACE && !DBGrid2->EditorMode()) {
        Key = 0;
        DBGrid2DblClick(DBGrid2);
    } else if (naGrade && Key == VK_DOWN && cdsMovi01.RecNo() >= cdsMovi01.RecordCount()) {
        // On the last row the key is swallowed, as moving down from there would make the grid
        // append an empty row.
        Key = 0;
    } else if (naGrade && Key == VK_RETURN) {
        core::DBGrid_TeclaEnter(DBGrid2, Key, Shift, false);
    } else if (Key == VK_RETURN && cbMarcarTodas->Focused() && DBGrid2->CanFocus()) {
        // The check box's next control is the grid.
        Key = 0;
        DBGrid2->SetFocus();
    }
}

void TFrmVendasCupomPresente::btnMovi01OKClick(TObject*)
{
    // Posts the quantity still in the editor so that it is counted. If cdsMovi01BeforePost refuses
    // it, the exception leaves before ModalResult is set and the window stays open for a
    // correction.
    if (cdsMovi01.State() == dsEdit || cdsMovi01.State() == dsInsert)
        cdsMovi01.Post();
    ModalResult(mrOk);
}

void TFrmVendasCupomPresente::btnCloseClick(TObject*)
{
    ModalResult(mrCancel);
}

bool TFrmVendasCupomPresente::Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido,
                                       const std::string& pClienteCodigo, const std::string& pClienteNome,
                                       const std::string& pVend01Codigo, const std::string& pVend01Nome)
{
    if (vSomaQtPresente <= 0)
        return true;
    if (fiscal::FBibliotecaEcf)
        fiscal::FBibliotecaEcf->Ecf_RG_Ini();
    const int largura = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    // Code and description start empty and are filled per row below. The time is read once, so all
    // tickets of one printing show the same moment.
    TCupomPresenteTicket t{pPedido, pClienteCodigo, pClienteNome, pVend01Codigo, pVend01Nome, "", "",
                           shell::vDataHoje, Now()};
    bool primeiro = true;
    for (cdsMovi01.First(); !cdsMovi01.Eof(); cdsMovi01.Next()) {
        const int unidades = int(cdsMovi01.FieldByName("QtPresente").AsFloat());
        t.Codigo = cdsMovi01.FieldByName("CodProd").AsString() + cdsMovi01.FieldByName("Numero").AsString();
        t.Descricao = cdsMovi01.FieldByName("lkProd01_Descr").AsString();
        // A row with no gift units prints nothing; rows with 2, 0 and 1 units give three tickets,
        // in row order.
        for (int u = 0; u < unidades; ++u) {
            const std::vector<std::string> linhas = CupomPresente_Linhas(pChamadoPeloForm, t, largura, primeiro);
            primeiro = false;
            // Tickets already printed are not recorded, so calling again after a failure starts
            // over from the first row.
            if (!Recibo_ImprimirDaVenda(pChamadoPeloForm, linhas))
                return false;
        }
    }
    return true;
}

} // namespace vendas
