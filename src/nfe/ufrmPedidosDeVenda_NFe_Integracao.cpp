// ufrmPedidosDeVenda_NFe_Integracao.cpp
#include "nfe/ufrmPedidosDeVenda_NFe_Integracao.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaForms.h"
#include "core/uBibliotecaImagens.h"
#include "nfe/uNFeIntegGerar.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace nfe {

// Hosts the building of an order's NF-e on a form that can also ask for the import declaration.
// The static entries use the resident form, or make one for the call and release it, then hand
// over to the namespace's functions. NFeInteg_DeclImportacaoPedir resets the declaration page,
// fills its two lookups and shows it modally; NFeInteg_DeclImportacaoLer then reads the answers
// from the controls. The lookups' items follow the rows of cdsUF and cdsCidade in order, so an
// item index stands for a row, and a list must be shown again whenever its filter changes.
TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao = nullptr;

namespace {

// The form of one call: the resident one, or one made here (3 tries) and released at the end.
class TFormDaChamada {
public:
    // Without a resident form one is made also when the caller did not ask: the call never ends unseen.
    explicit TFormDaChamada(bool) : m_criado(!frmPedidosDeVenda_NFe_Integracao)
    {
        // m_criado was settled before the form is made, so it tells who owns it. A call nested in
        // another finds the outer call's form, gets false and leaves that form alone.
        if (m_criado)
            core::Form_CriarSeNil(frmPedidosDeVenda_NFe_Integracao, 3);
    }
    ~TFormDaChamada()
    {
        if (m_criado && frmPedidosDeVenda_NFe_Integracao) {
            // In the VCL, Release destroys the form later, once its pending messages are handled.
            // The global is emptied at once so that the next call makes a new form, and the late
            // destructor, finding another pointer there, leaves it untouched.
            frmPedidosDeVenda_NFe_Integracao->Release();
            frmPedidosDeVenda_NFe_Integracao = nullptr;
        }
    }
    // A copy would release the same form a second time.
    TFormDaChamada(const TFormDaChamada&) = delete;
    TFormDaChamada& operator=(const TFormDaChamada&) = delete;
    TfrmPedidosDeVenda_NFe_Integracao& Form() const
    {
        // Creation can still have left the pointer null after its tries; the abort spares callers
        // a null test on the reference.
        if (!frmPedidosDeVenda_NFe_Integracao)
            throw EAbort();
        return *frmPedidosDeVenda_NFe_Integracao;
    }

private:
    bool m_criado;
};

} // namespace

TfrmPedidosDeVenda_NFe_Integracao::TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPedidosDeVenda_NFe_Integracao");
    Caption("Gerar arquivo de NF-e");
    ClientWidth(420);
    ClientHeight(300);
    Notebook1 = new TNotebook(this);
    Notebook1->Parent(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    // Cleared first so that index 0 is cPaginaPadrao and index 1 is cPaginaDI; the page is later
    // chosen by these numbers.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPaginaPadrao);
    Notebook1->Pages().Add(cPaginaDI);

    TPage* padrao = Notebook1->Page(0);
    TLabel* funciona = core::Controle_NaTela<TLabel>(padrao, 16, 16, 380, 36);
    funciona->Caption("Funciona a função de integração\r\ncom nota fiscal eletronica");
    TLabel* terceiro = core::Controle_NaTela<TLabel>(padrao, 16, 60, 380, 18);
    terceiro->Caption("Integração  com software de terçeiro");
    core::Controle_NaTela<TMemo>(padrao, 16, 86, 380, 150);

    TPage* di = Notebook1->Page(1);
    TLabel* titulo = core::Controle_NaTela<TLabel>(di, 16, 8, 380, 20);
    titulo->Caption("Tag da declaracao de importacao");
    titulo->Font().Style(fsBold);
    auto rotulo = [&](int x, int y, const char* texto, TWinControl* controle) {
        TLabel* l = core::Controle_NaTela<TLabel>(di, x, y, 180, 18);
        l->Caption(texto);
        l->FocusControl(controle);
    };
    Edt_dDi = core::Controle_NaTela<TDateEdit>(di, 16, 56, 120, 24);
    Edt_dDi->Name("Edt_dDi");
    rotulo(16, 36, "Data de Importação", Edt_dDi);
    Edt_nDI = core::Controle_NaTela<TEdit>(di, 200, 56, 180, 24);
    Edt_nDI->Name("Edt_nDI");
    Edt_nDI->MaxLength(10);
    rotulo(200, 36, "Numero de Importação", Edt_nDI);
    EdtVl_Bc_II = core::Controle_NaTela<TCurrencyEdit>(di, 16, 112, 120, 24);
    EdtVl_Bc_II->Name("EdtVl_Bc_II");
    EdtVl_Bc_II->DecimalPlaces(2);
    rotulo(16, 92, "Base de Calculo II", EdtVl_Bc_II);
    Edt_dDesemb = core::Controle_NaTela<TDateEdit>(di, 200, 112, 120, 24);
    Edt_dDesemb->Name("Edt_dDesemb");
    rotulo(200, 92, "Data desembaraço", Edt_dDesemb);
    Edt_UFDesemb = core::Controle_NaTela<TDBLookupComboBox>(di, 16, 168, 120, 24);
    Edt_UFDesemb->Name("Edt_UFDesemb");
    // A pick-only list: no free text can be typed, so ItemIndex alone tells whether something is
    // chosen.
    Edt_UFDesemb->Style(csDropDownList);
    // KeyField and ListField are also read by ListaMostrar, which fills the items by hand from the
    // fields named here.
    Edt_UFDesemb->KeyField("UF_COD_IBGE");
    Edt_UFDesemb->ListField("UF");
    rotulo(16, 148, "UF desembaraço", Edt_UFDesemb);
    Edt_xLocDesemb = core::Controle_NaTela<TDBLookupComboBox>(di, 200, 168, 180, 24);
    Edt_xLocDesemb->Name("Edt_xLocDesemb");
    Edt_xLocDesemb->Style(csDropDownList);
    Edt_xLocDesemb->KeyField("MUNICIPIO_COD_IBGE");
    Edt_xLocDesemb->ListField("NOME_MUNICIPIO");
    rotulo(200, 148, "Local de desembarque", Edt_xLocDesemb);
    Edt_cExportador = core::Controle_NaTela<TEdit>(di, 16, 224, 364, 24);
    Edt_cExportador->Name("Edt_cExportador");
    Edt_cExportador->MaxLength(60);
    rotulo(16, 204, "Código do Exportador", Edt_cExportador);
    cbInformarDI = core::Controle_NaTela<TCheckBox>(di, 16, 256, 200, 20);
    cbInformarDI->Name("cbInformarDI");
    cbInformarDI->Caption("informar tag importação");
    // Never seen by the user; it carries pInformar from NFeInteg_DeclImportacaoPedir to
    // NFeInteg_DeclImportacaoLer.
    cbInformarDI->Visible(false);
    Btn_Ok = core::Controle_NaTela<TBitBtn>(di, 300, 256, 90, 31);
    Btn_Ok->Name("Btn_Ok");
    Btn_Ok->Caption("Ok");

    Edt_UFDesemb->OnEnter = [this](TObject* s) { Edt_UFDesembEnter(s); };
    Edt_UFDesemb->OnExit = [this](TObject* s) { Edt_UFDesembExit(s); };
    Edt_xLocDesemb->OnEnter = [this](TObject* s) { Edt_xLocDesembEnter(s); };
    Edt_xLocDesemb->OnExit = [this](TObject* s) { Edt_xLocDesembExit(s); };
    Btn_Ok->OnClick = [this](TObject* s) { Btn_OkClick(s); };
    // Filled after all the controls exist, since it copies their pointers.
    m_ordem = {Edt_dDi, Edt_nDI, EdtVl_Bc_II, Edt_dDesemb, Edt_UFDesemb, Edt_xLocDesemb, Edt_cExportador, Btn_Ok};
    // The last entry gets no handler, having nothing to move to: with 8 controls, i runs from 0 to
    // 6 and i + 1 reaches 7, Btn_Ok, where Enter acts as the button's own key. The index is
    // captured by value, so each handler keeps its own position.
    for (size_t i = 0; i + 1 < m_ordem.size(); ++i)
        m_ordem[i]->OnKeyPress = [this, i](TObject*, Char& Key) {
            if (Key != '\r')
                return;
            Key = 0;
            // In the VCL, focusing a hidden or disabled control raises an exception; in that case
            // the focus stays where it is.
            if (m_ordem[i + 1]->CanFocus())
                m_ordem[i + 1]->SetFocus();
        };
    // The tables get their fields once, here, and stay empty until the page is first asked for;
    // that emptiness is the sign that they still have to be read.
    cdsUF.CriarComCampos({{"UF_COD_IBGE", ftString, 2}, {"UF", ftString, 2}});
    cdsCidade.CriarComCampos(
        {{"MUNICIPIO_COD_IBGE", ftString, 7}, {"UF_COD_IBGE", ftString, 2}, {"NOME_MUNICIPIO", ftString, 50}});
    // Comes last because it uses Notebook1 and Btn_Ok.
    FormCreate();
}

TfrmPedidosDeVenda_NFe_Integracao::~TfrmPedidosDeVenda_NFe_Integracao()
{
    if (frmPedidosDeVenda_NFe_Integracao == this)
        frmPedidosDeVenda_NFe_Integracao = nullptr;
}

void TfrmPedidosDeVenda_NFe_Integracao::FormCreate()
{
    Notebook1->PageIndex(0);
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(Btn_Ok, core::TDovrNameImagem::SALVAR);
}

// ---------------------------------------------------------------- entries

bool TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_Gerar(TForm* pOwner, const std::string& pLoja,
                                                       const std::string& pPedido, bool pCriarForm, bool pPrevia,
                                                       const std::string& pTextoExtra, bool pImprimir,
                                                       std::optional<TNFeImpressao> pImpressao)
{
    // The payment documents the installments are described by, open for the call.
    shell::TDMMaster* dm = shell::DMMaster;
    // Remembers whether this call opened the table, so that one already open for another screen is
    // not closed under it.
    const bool abrirTipoDoc = dm && !dm->cdsTipo_Doc.Active();
    if (abrirTipoDoc)
        dm->cdsTipo_DocAbrir();
    // Closes the table on every way out, a thrown exception included.
    struct TFecharTipoDoc {
        shell::TDMMaster* dm;
        bool fechar;
        ~TFecharTipoDoc()
        {
            if (fechar && dm)
                dm->cdsTipo_Doc.Close();
        }
    } fecharTipoDoc{dm, abrirTipoDoc};
    // Declared after the guard and so destroyed before it: the form is let go first, then the
    // table closes.
    const TFormDaChamada chamada(pCriarForm);
    TfrmPedidosDeVenda_NFe_Integracao& f = chamada.Form();
    return NFeInteg_Emitir(pOwner, f, pLoja, pPedido, pPrevia, pTextoExtra, pImprimir, pImpressao);
}

bool TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_ClienteConferir(TForm* pOwner, const std::string& pCliente,
                                                                 bool pCriarForm)
{
    const TFormDaChamada chamada(pCriarForm);
    // Called only for its check: it aborts when no form could be made. The verification itself
    // does not receive the form.
    chamada.Form();
    // The qualifier is needed, since inside the class the bare name finds this member, which hides
    // the namespace's function.
    return nfe::NFeInteg_ClienteConferir(pOwner, pCliente);
}

bool TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_LojaConferir(const std::string& pLoja, bool pCriarForm)
{
    const TFormDaChamada chamada(pCriarForm);
    chamada.Form();
    return nfe::NFeInteg_LojaConferir(pLoja);
}

// ---------------------------------------------------------------- the import-declaration page

void TfrmPedidosDeVenda_NFe_Integracao::ListaMostrar(TDBLookupComboBox* pCombo, TDataSet& pLista,
                                                     const std::string& pChave)
{
    // Rebuilds the items one for one from the rows the list shows now; Escolhido relies on that
    // match.
    pCombo->Items().Clear();
    int indice = -1;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        // The count is taken before the row is added, so it equals the index the row is about to
        // get: a key found on the third row sees 2 items and gives index 2.
        if (!pChave.empty() && pLista.FieldByName(pCombo->KeyField()).AsString() == pChave)
            indice = pCombo->Items().Count();
        pCombo->Items().Add(pLista.FieldByName(pCombo->ListField()).AsString());
    }
    // Stays -1, no choice, when the key is empty or its row is filtered out.
    pCombo->ItemIndex(indice);
}

std::string TfrmPedidosDeVenda_NFe_Integracao::Escolhido(const TDBLookupComboBox* pCombo, TDataSet& pLista,
                                                         const std::string& pCampo)
{
    const int i = pCombo->ItemIndex();
    // Covers both no choice and an index beyond the rows the list now has.
    if (i < 0 || i >= pLista.RecordCount())
        return "";
    // Items count from 0 and records from 1, so item 2 reads record 3. This holds only while the
    // list has the filter it had when the items were filled.
    pLista.RecNo(i + 1);
    return pLista.FieldByName(pCampo).AsString();
}

void TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_DeclImportacaoPedir(bool pInformar)
{
    // Set in both cases, so that a later read also tells when no declaration is wanted.
    cbInformarDI->Checked(pInformar);
    Edt_dDi->Date(shell::vDataHoje);
    Edt_dDesemb->Date(shell::vDataHoje);
    Edt_nDI->Text("");
    Edt_cExportador->Text("");
    EdtVl_Bc_II->Value(Currency());
    Notebook1->PageIndex(1);
    // Without a declaration the fields are only reset, and no window appears.
    if (!pInformar)
        return;
    // The lists of the lookups, read once.
    if (cdsUF.IsEmpty()) {
        // The two queries share one object, closed between them. Their sort order becomes the
        // order of the items, since rows are copied as they come.
        TIBCQuery q(*core::Db_ConexaoPrincipal());
        if (core::Sql_Abrir(q, "select u.UF_COD_IBGE, u.UF from CAD_UF u order by u.UF", true))
            cdsUF.AcrescentarDe(q);
        q.Close();
        if (core::Sql_Abrir(q,
                            "select c.MUNICIPIO_COD_IBGE, c.UF_COD_IBGE, c.NOME_MUNICIPIO from CAD_CIDADE c "
                            "order by c.NOME_MUNICIPIO",
                            true))
            cdsCidade.AcrescentarDe(q);
        q.Close();
    }
    // A filter left on by an earlier showing would cut the city list short.
    cdsCidade.Filtered(false);
    ListaMostrar(Edt_UFDesemb, cdsUF, "");
    ListaMostrar(Edt_xLocDesemb, cdsCidade, "");
    // Matches the state lookup, which has just been shown without a choice.
    vUF_old.clear();
    // Returns once the window is closed; the entries stay in the controls for
    // NFeInteg_DeclImportacaoLer.
    ShowModal();
}

void TfrmPedidosDeVenda_NFe_Integracao::Edt_UFDesembEnter(TObject*)
{
    // Kept for the comparison made on leaving the field.
    vUF_old = Edt_UFDesemb->Text();
}

void TfrmPedidosDeVenda_NFe_Integracao::Edt_UFDesembExit(TObject*)
{
    // A city belongs to its state, so a changed state drops the chosen city. Entering with SP and
    // leaving with RJ clears it; merely passing through with SP keeps it.
    if (Edt_UFDesemb->Text() != vUF_old)
        Edt_xLocDesemb->ItemIndex(-1);
}

void TfrmPedidosDeVenda_NFe_Integracao::Edt_xLocDesembEnter(TObject*)
{
    // Read before the filter changes, because the index refers to the rows now listed: a city at
    // position 40 of the whole list may be at position 3 within its state.
    const std::string cidade = Escolhido(Edt_xLocDesemb, cdsCidade, "MUNICIPIO_COD_IBGE");
    cdsCidade.Filter("UF_COD_IBGE = " + core::Sql_Texto(Escolhido(Edt_UFDesemb, cdsUF, "UF_COD_IBGE")));
    cdsCidade.Filtered(true);
    // The key finds the city again at its new position, or leaves no choice when it lies outside
    // the state.
    ListaMostrar(Edt_xLocDesemb, cdsCidade, cidade);
}

void TfrmPedidosDeVenda_NFe_Integracao::Edt_xLocDesembExit(TObject*)
{
    // The choice is kept by its key while the whole list comes back.
    const std::string cidade = Escolhido(Edt_xLocDesemb, cdsCidade, "MUNICIPIO_COD_IBGE");
    cdsCidade.Filtered(false);
    // Must follow the removal of the filter, so that items and rows match again for the next
    // Escolhido.
    ListaMostrar(Edt_xLocDesemb, cdsCidade, cidade);
}

void TfrmPedidosDeVenda_NFe_Integracao::Btn_OkClick(TObject*)
{
    // A number or exporter of blanks alone counts as empty. The dates and the calculation base are
    // not tested here.
    if (Trim(Edt_nDI->Text()).empty() || Edt_xLocDesemb->ItemIndex() < 0 || Edt_UFDesemb->ItemIndex() < 0 ||
        Trim(Edt_cExportador->Text()).empty()) {
        NFeMensagens().Erro(this, "Falta preencher campos obrigatórios!", core::cCaixaPadrao);
        if (Edt_nDI->CanFocus())
            Edt_nDI->SetFocus();
        // Leaving without a ModalResult keeps the window open with what was typed.
        return;
    }
    // In the VCL, a nonzero ModalResult is what ends ShowModal.
    ModalResult(mrOk);
}

TNFeIntegDeclImportacao TfrmPedidosDeVenda_NFe_Integracao::NFeInteg_DeclImportacaoLer() const
{
    TNFeIntegDeclImportacao d;
    d.Informar = cbInformarDI->Checked();
    d.nDI = Edt_nDI->Text();
    d.dDI = Edt_dDi->Date();
    d.dDesemb = Edt_dDesemb->Date();
    // The state and the place are given as the text shown, such as SP, not as the IBGE codes the
    // lookups use as keys.
    d.UFDesemb = Edt_UFDesemb->Text();
    d.xLocDesemb = Edt_xLocDesemb->Text();
    d.cExportador = Edt_cExportador->Text();
    d.VlBcII = EdtVl_Bc_II->Value();
    return d;
}

} // namespace nfe
