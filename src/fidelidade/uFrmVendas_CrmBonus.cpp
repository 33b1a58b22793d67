// uFrmVendas_CrmBonus.cpp
#include "fidelidade/uFrmVendas_CrmBonus.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"

namespace fidelidade {

// Shows the campaigns of a reply in a grid and lets the operator pick one. AbrirCampanhaDisponivel
// fills an in-memory dataset through Preencher, which converts the date texts here, and opens the
// dialog only when there are rows. The grid moves the dataset's cursor as the operator changes
// row, so the current record is the choice. CampanhaEscolhida reads its Id, and is meaningful as a
// choice after AbrirCampanhaDisponivel has returned true.
TDateTime CrmBonus_DataCampanha(const std::string& pTexto, TDateTime pHoje)
{
    const std::string t = Trim(pTexto);
    // Zero stands for no date; Preencher then leaves the field unset.
    if (t.empty())
        return 0;
    // The literal word null, in lower case, counts as today, unlike an empty text.
    if (t == "null")
        return pHoje;
    try {
        const int ano = std::stoi(t.substr(0, 4));
        // Eleven characters means a month name: in "2024-Mar-05" the name is at 5 to 7 and the day
        // at 9 to 10.
        if (t.size() == 11)
            return EncodeDate(ano, core::Data_MesNumero(t.substr(5, 3)), std::stoi(t.substr(9, 2)));
        // Numeric month: "2024-03-05" gives 03 at position 5 and 05 at position 8. The separators
        // themselves are not checked.
        TDateTime d = EncodeDate(ano, std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
        // The time counts only at exactly 19 characters: "2024-03-05 14:30:00" has its hour at 11,
        // minute at 14 and second at 17. Other lengths keep the date alone.
        if (t.size() == 19)
            d += EncodeTime(std::stoi(t.substr(11, 2)), std::stoi(t.substr(14, 2)), std::stoi(t.substr(17, 2)));
        return d;
    } catch (const std::exception&) {
        // A text too short for substr or without digits for stoi ends here, so one bad date
        // doesn't stop the list from loading.
        return 0;
    }
}

TFrmVendas_CrmBonus::TFrmVendas_CrmBonus(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_CrmBonus");
    Caption("Campanha disponível");
    Position(poScreenCenter);
    Moldura.Montar(this, {.Largura = 640, .Altura = 300, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 0, 0, 25, 25);
    btnClose->Caption("X");

    TPanel* conteudo = Moldura.CriarConteudo("PnlPrincipal");
    Notebook1 = new TNotebook(conteudo);
    Notebook1->Parent(conteudo);
    Notebook1->Name("Notebook1");
    // After the notebook's own first page.
    Notebook1->Pages().Add("CampanhaDisponivel");
    // Looked up by name because the notebook already has a page of its own, so this one isn't at
    // index 0.
    TPage* pagina = Notebook1->Page(Notebook1->Pages().IndexOf("CampanhaDisponivel"));
    Panel1 = new TPanel(pagina);
    Panel1->Parent(pagina);
    Panel1->Name("Panel1");
    Panel1->Align(alTop);
    Panel1->Height(30);
    Panel1->Caption("");
    lblMensagem = new TLabel(Panel1);
    lblMensagem->Parent(Panel1);
    lblMensagem->Name("lblMensagem");
    lblMensagem->Caption("Encontrei campanha para esse cliente");
    lblMensagem->SetBounds(8, 6, 400, 18);
    pnlGrid = new TPanel(pagina);
    pnlGrid->Parent(pagina);
    pnlGrid->Name("pnlGrid");
    // These bounds matter even though the panel is later aligned: FormCreate measures them to get
    // the form's opening size.
    pnlGrid->SetBounds(0, 30, 640, 238);
    pnlGrid->Caption("");
    pnlRodapeGrid = new TPanel(pnlGrid);
    pnlRodapeGrid->Parent(pnlGrid);
    pnlRodapeGrid->Name("pnlRodapeGrid");
    pnlRodapeGrid->Align(alBottom);
    pnlRodapeGrid->Height(20);
    pnlRodapeGrid->Caption("");
    LblRegistros = new TLabel(pnlRodapeGrid);
    LblRegistros->Parent(pnlRodapeGrid);
    LblRegistros->Name("LblRegistros");
    LblRegistros->SetBounds(4, 2, 200, 16);
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect);

    btnOK = new TBitBtn(pnlBotoes);
    btnOK->Parent(pnlBotoes);
    btnOK->Name("btnOK");
    btnOK->Caption("&OK");
    btnOK->SetBounds(0, 3, 90, 31);
    btnCancelar = new TBitBtn(pnlBotoes);
    btnCancelar->Parent(pnlBotoes);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->SetBounds(0, 3, 90, 31);
    btnCancelar->Cancel(true);

    cdsCampanhaDisponivel.AddField("Id", ftInteger);
    cdsCampanhaDisponivel.AddField("Nome", ftString, 80);
    cdsCampanhaDisponivel.AddField("Texto", ftString, 200);
    cdsCampanhaDisponivel.AddField("Valor", ftCurrency);
    cdsCampanhaDisponivel.AddField("DataInicio", ftDateTime);
    cdsCampanhaDisponivel.AddField("DataFim", ftDateTime);
    // The fields must be defined before this creates the dataset; the labels and formats below
    // need the created fields.
    cdsCampanhaDisponivel.CreateDataSet();
    cdsCampanhaDisponivel.FieldByName("Id").DisplayLabel("Código");
    cdsCampanhaDisponivel.FieldByName("Id").DisplayFormat("000000");
    cdsCampanhaDisponivel.FieldByName("Nome").DisplayLabel("Descrição da campanha");
    cdsCampanhaDisponivel.FieldByName("Valor").DisplayFormat(",0.00");
    dsCampanhaDisponivel = new TDataSource(this);
    dsCampanhaDisponivel->DataSet(&cdsCampanhaDisponivel);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"Id", "Código", 49},      {"Nome", "Descrição da campanha", 147}, {"Texto", "Texto", 316},
                   {"Valor", "Valor", 70},    {"DataInicio", "DataInicio", 120},     {"DataFim", "DataFim", 120}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, true);
    // The form owns the model and the grid only points to it, so the destructor has to detach it.
    m_modelo = std::make_unique<TDataSetModel>(&cdsCampanhaDisponivel);
    DBGrid1->Modelo(m_modelo.get());
    // Keeps the dataset on the grid's selected row; without it CampanhaEscolhida would not follow
    // the selection.
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { btnOKClick(s); };
    DBGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState) {
        if (k == VK_RETURN) {
            // Clears the key so that Enter confirms without being handled further.
            k = 0;
            btnOKClick(s);
        }
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    // Runs last because it measures and realigns the panels built above.
    FormCreate(this);
}

TFrmVendas_CrmBonus::~TFrmVendas_CrmBonus()
{
    // Members such as m_modelo are destroyed before the TForm base, so the grid must let go of the
    // model first.
    DBGrid1->Modelo(nullptr);
}

void TFrmVendas_CrmBonus::FormCreate(TObject*)
{
    LblRegistros->Caption("");
    Panel1->Visible(false);
    // Measured before the alClient alignments below change the panel sizes. Panel1 is hidden but
    // its 30 still count, and that room goes to the grid.
    vHeightMaxCampanhaDisponivel = pnlCaption->Height() + Panel1->Height() + pnlGrid->Height() + pnlBotoes->Height();
    vWidthMaxCampanhaDisponivel = pnlGrid->Width();
    Notebook1->Align(alClient);
    pnlGrid->Align(alClient);
    DBGrid1->Align(alClient);
    for (TPanel* p : {Panel1, pnlGrid, pnlRodapeGrid}) {
        p->BevelOuter(bvNone);
        p->BevelInner(bvNone);
    }
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TFrmVendas_CrmBonus::FormShow(TObject*)
{
    // The size is restored at each showing, for this request type only.
    if (vTipoReq == CrmBonus_CampanhaDisponivel) {
        ClientWidth(vWidthMaxCampanhaDisponivel);
        ClientHeight(vHeightMaxCampanhaDisponivel);
    }
    lblPnlCaption->Caption(Caption());
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK});
    // Starts on the first campaign, so OK without moving picks that one.
    cdsCampanhaDisponivel.First();
    if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TFrmVendas_CrmBonus::Preencher(const TWsCrmBonusResp_CampanhaDisponivel& pResp)
{
    // Switched off during the refill so that controls tied to the source don't follow each row.
    dsCampanhaDisponivel->Enabled(false);
    // Drops the rows of an earlier reply; otherwise reopening the form would add to them.
    cdsCampanhaDisponivel.EmptyDataSet();
    // Read once so that the "null" dates of one fill share the same day.
    const TDateTime hoje = Date();
    for (const auto& c : pResp.Campanhas) {
        cdsCampanhaDisponivel.Append();
        cdsCampanhaDisponivel.FieldByName("Id").AsInteger(c.Id);
        cdsCampanhaDisponivel.FieldByName("Nome").AsString(c.Name);
        cdsCampanhaDisponivel.FieldByName("Texto").AsString(c.Texto);
        cdsCampanhaDisponivel.FieldByName("Valor").AsCurrency(c.Valor);
        for (const auto& [campo, texto] : {std::pair{"DataInicio", &c.DataInicio}, std::pair{"DataFim", &c.DataFim}}) {
            const TDateTime d = CrmBonus_DataCampanha(*texto, hoje);
            // A zero date is skipped, which leaves the field null instead of showing the zero day
            // of TDateTime.
            if (d != 0)
                cdsCampanhaDisponivel.FieldByName(campo).AsDateTime(d);
        }
        cdsCampanhaDisponivel.Post();
    }
    // The appends leave the cursor on the last row.
    cdsCampanhaDisponivel.First();
    dsCampanhaDisponivel->Enabled(true);
    const int n = cdsCampanhaDisponivel.RecordCount();
    LblRegistros->Caption("Reg. " + Currency(n).Formatar(0, true));
    LblRegistros->Visible(n > 0);
}

// True only for OK; Cancel, the X button and an empty list give false. The request type is set
// before showing because FormShow sizes the form by it.
bool TFrmVendas_CrmBonus::AbrirCampanhaDisponivel(TForm* pChamadoPeloForm,
                                                  const TWsCrmBonusResp_CampanhaDisponivel& pResp)
{
    Caption("Campanha disponível");
    setTipoReq(CrmBonus_CampanhaDisponivel);
    Notebook1->ActivePage("CampanhaDisponivel");
    Preencher(pResp);
    if (cdsCampanhaDisponivel.RecordCount() == 0) {
        core::Msg_Informacao("Não existe campanha disponível!", {500, 220});
        return false;
    }
    return core::MostraModal(pChamadoPeloForm, this, true) == mrOk;
}

// Gives -1 when there are no rows. It reads the current row whether or not the dialog was
// confirmed, so the caller has to test the result of AbrirCampanhaDisponivel first.
int TFrmVendas_CrmBonus::CampanhaEscolhida()
{
    if (cdsCampanhaDisponivel.RecordCount() == 0)
        return -1;
    return cdsCampanhaDisponivel.FieldByName("Id").AsInteger();
}

void TFrmVendas_CrmBonus::btnOKClick(TObject*) { ModalResult(mrOk); }
void TFrmVendas_CrmBonus::btnCancelarClick(TObject*) { ModalResult(mrCancel); }
// Closing a modal form this way ends it with a result other than mrOk, so it counts as a cancel.
void TFrmVendas_CrmBonus::btnCloseClick(TObject*) { Close(); }

} // namespace fidelidade
