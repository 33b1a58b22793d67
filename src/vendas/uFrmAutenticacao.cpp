// uFrmAutenticacao.cpp
#include "vendas/uFrmAutenticacao.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace vendas {

// Runs a modal dialog that takes a contract payment, has it authenticated on paper by a fiscal
// printer and logs it in a text file per day and store. The OK click drives everything: the entry
// is checked, the printer is asked for the document, and after a ready answer one line goes to the
// log. Checking, file naming, line layout and writing are free functions that take their values as
// parameters, so they don't depend on the form. The printer is reached through a replaceable
// interface. One form instance sits in a global, so every showing resets its fields first.
TfrmAutenticacao* frmAutenticacao = nullptr;

namespace {

// Holds no state and only forwards to the fiscal layer, so a single shared instance is enough.
class TAutenticadoraEcf : public TAutenticadora {
public:
    int AutenticarDocumento(const std::string& pTipoDocumento, const std::string& pFormaPagamento,
                            Currency pValor) override
    {
        return fiscal::Ecf_AutenticarDocumento(pTipoDocumento, pFormaPagamento, pValor);
    }
    int AutenticacaoPronta() override { return fiscal::Ecf_AutenticacaoPronta(); }
};

// Null means the fiscal printer is used; the pointer is not owned here and is never deleted.
TAutenticadora* vAutenticadora = nullptr;

// Shared by the header and the lines, so both stay aligned when it changes.
constexpr const char* cSeparador = "  ";

// Keeps the last two digits, zero-filled: 2007 gives 07 and day 5 gives 05.
std::string DoisDigitos(int n)
{
    return core::IntParaStrZeros(n % 100, 2);
}

} // namespace

TAutenticadora& Autenticacao_Autenticadora()
{
    // The override is read at each call, so setting it back to nullptr restores this instance,
    // which lives until the program ends.
    static TAutenticadoraEcf ecf;
    return vAutenticadora ? *vAutenticadora : ecf;
}

void Autenticacao_DefinirAutenticadora(TAutenticadora* p)
{
    vAutenticadora = p;
}

TAutenticacaoCampo Autenticacao_Conferir(Currency pValor, const std::string& pFormaDePagto,
                                         const std::string& pContrato, const std::string& pConfirmaContrato,
                                         std::string& pMensagem)
{
    using C = TAutenticacaoCampo;
    // All conditions are computed up front and the first true one in table order wins, which is
    // the order of the fields on screen. With value 0 and an empty contract, the value is
    // reported. The two contract numbers are compared untrimmed, so a trailing blank in one of
    // them counts as a difference.
    const struct { bool falha; C campo; const char* mensagem; } regras[] = {
        {pValor <= Currency(), C::Valor, "O valor recebido deve ser maior que zero !"},
        {Trim(pFormaDePagto).empty(), C::FormaDePagto, "Informe o tipo de pagamento !"},
        {Trim(pContrato).empty(), C::Contrato, "Digite o nº do contrato"},
        {Trim(pConfirmaContrato).empty(), C::ConfirmaContrato, "Confirme o nº do contrato"},
        {pContrato != pConfirmaContrato, C::ConfirmaContrato, "O nº do contrato não confere"},
    };
    for (const auto& r : regras)
        if (r.falha) {
            pMensagem = r.mensagem;
            return r.campo;
        }
    // Clears whatever the caller's string held, so a message is present only with a refusal.
    pMensagem.clear();
    return C::Nenhum;
}

std::string Autenticacao_Arquivo(TDateTime pDia, const std::string& pLoja)
{
    const TDataPartes d = DecodeDate(pDia);
    return "c:\\mervan\\" + DoisDigitos(d.dia) + DoisDigitos(d.mes) + DoisDigitos(d.ano) + "-" +
           core::ZerosEsquerda(Trim(pLoja), 3) + ".txt";
}

std::string Autenticacao_Cabecalho()
{
    // The two date titles take 11 + 2 + 9 = 22 characters, as two ten-character dates with their
    // separator do, so CONTRATO still ends over the right edge of its 15-character column.
    return core::CompletaEspacosEsquerda("VALOR", 12) + cSeparador + core::CompletaEspacosDireita("FORMA DE PAGTO", 15) +
           cSeparador + "    DT VENC" + cSeparador + " DT PAGTO" + cSeparador + "       CONTRATO";
}

std::string Autenticacao_Linha(Currency pValor, const std::string& pFormaDePagto, const std::string& pDtVenci,
                               TDateTime pDtPagto, const std::string& pContrato)
{
    // The contract is cut to its first 15 characters before padding, so a 17-character number
    // loses its last two in the log and the column keeps its width.
    return core::CompletaEspacosEsquerda(pValor.Formatar(2, true), 12) + cSeparador +
           core::CompletaEspacosDireita(pFormaDePagto, 15) + cSeparador + pDtVenci + cSeparador +
           core::Data_Texto(pDtPagto) + cSeparador +
           core::CompletaEspacosEsquerda(core::TextoCopia(pContrato, 1, 15), 15);
}

void Autenticacao_Registrar(const std::string& pArquivo, const std::string& pLinha)
{
    // The header is written without a line break after it; the break comes in front of each
    // following line.
    if (!FileExists(pArquivo))
        core::ArquivoTexto_Adicionar(pArquivo, Autenticacao_Cabecalho(), false);
    // Gone since: the line is the file's first.
    core::ArquivoTexto_Adicionar(pArquivo, FileExists(pArquivo) ? "\r\n" + pLinha : pLinha, false);
}

// ---------------------------------------------------------------- form

TfrmAutenticacao::TfrmAutenticacao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmAutenticacao");
    Caption("Autenticação");
    Position(poScreenCenter);
    BorderStyle(bsDialog);
    ClientWidth(330);
    ClientHeight(250);
    // Lets the form's key handler see Enter before the focused control does.
    KeyPreview(true);

    pnlBotoes = core::Controle_NaTela<TPanel>(this, 0, 212, 330, 38);
    pnlBotoes->Name("pnlBotoes");
    pnlBotoes->Align(alBottom);
    pnlBotoes->ShowCaption(false);
    btnOk = core::Controle_NaTela<TBitBtn>(pnlBotoes, 132, 4, 96, 30);
    btnOk->Name("btnOk");
    btnOk->Caption("&Autenticar");
    btnSair = core::Controle_NaTela<TBitBtn>(pnlBotoes, 232, 4, 90, 30);
    btnSair->Name("btnSair");
    btnSair->Caption("&Sair");
    // Esc acts as a click on this button.
    btnSair->Cancel(true);

    pnlDados = core::Controle_NaTela<TPanel>(this, 0, 0, 330, 212);
    pnlDados->Name("pnlDados");
    pnlDados->Align(alClient);
    pnlDados->ShowCaption(false);
    // The 4 pixels centre a 16-pixel label beside a 24-pixel field: (24 - 16) / 2.
    auto rotulo = [this](const char* nome, const char* texto, int topo) {
        TLabel* l = core::Controle_NaTela<TLabel>(pnlDados, 12, topo + 4, 140, 16);
        l->Name(nome);
        l->Caption(texto);
        return l;
    };
    lblValor = rotulo("lblValor", "Valor do Recebimento:", 10);
    edValor = core::Controle_NaTela<TCurrencyEdit>(pnlDados, 160, 10, 120, 24);
    edValor->Name("edValor");
    lblFormaDePagto = rotulo("lblFormaDePagto", "Forma de Pagamento:", 44);
    cbxFormaDePagto = core::Controle_NaTela<TComboBox>(pnlDados, 160, 44, 160, 24);
    cbxFormaDePagto->Name("cbxFormaDePagto");
    cbxFormaDePagto->Style(csDropDownList);
    lblContrato = rotulo("lblContrato", "Nº Contrato:", 78);
    edContrato = core::Controle_NaTela<TEdit>(pnlDados, 160, 78, 160, 24);
    edContrato->Name("edContrato");
    lblConfirmaContrato = rotulo("lblConfirmaContrato", "Digite novamente", 112);
    edConfirmaContrato = core::Controle_NaTela<TEdit>(pnlDados, 160, 112, 160, 24);
    edConfirmaContrato->Name("edConfirmaContrato");
    lblDtVenci = rotulo("lblDtVenci", "Data Vencimento", 146);
    DtVenci = core::Controle_NaTela<TDateEdit>(pnlDados, 160, 146, 100, 24);
    DtVenci->Name("DtVenci");
    // Created after the fields because it overlaps the contract rows, covering heights 70 to 130
    // while the printer is awaited.
    pnlMsg = core::Controle_NaTela<TPanel>(pnlDados, 20, 70, 290, 60);
    pnlMsg->Name("pnlMsg");
    pnlMsg->Caption("Aguarde. Tentando autenticar...");
    pnlMsg->Visible(false);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
}

TfrmAutenticacao::~TfrmAutenticacao()
{
    // Opening tests this global, so it must not keep pointing at a destroyed form; another
    // instance's pointer is left alone.
    if (frmAutenticacao == this)
        frmAutenticacao = nullptr;
}

void TfrmAutenticacao::FormasCarregar()
{
    // Both lists are emptied before the table is opened, so a failed opening leaves no choices and
    // the check then refuses the entry for lack of a payment form.
    cbxFormaDePagto->Items().Clear();
    vFormasCodigo.clear();
    auto* m = shell::DMMaster;
    if (!m || !m->cdsTipo_DocAbrir())
        return;
    for (m->cdsTipo_Doc.First(); !m->cdsTipo_Doc.Eof(); m->cdsTipo_Doc.Next()) {
        // Code and description are added in step, so an item's index in the combo is also its
        // index here; sorting the combo would break that pairing.
        vFormasCodigo.push_back(m->cdsTipo_Doc.FieldByName("CODIGO").AsString());
        cbxFormaDePagto->Items().Add(m->cdsTipo_Doc.FieldByName("DESCRICAO").AsString());
    }
}

void TfrmAutenticacao::FormShow(TObject*)
{
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::REL_CANCELAR);
    }
    btnOk->Enabled(true);
    btnSair->Enabled(true);
    pnlMsg->Visible(false);
    FormasCarregar();
    // No payment form is preselected, so the user has to pick one to pass the check.
    cbxFormaDePagto->ItemIndex(-1);
    edValor->Value(Currency());
    edContrato->Text("");
    edConfirmaContrato->Text("");
    DtVenci->Date(shell::vDataHoje);
    if (edValor->CanFocus())
        edValor->SetFocus();
    // What is typed replaces the value shown.
    edValor->SelectAll();
}

void TfrmAutenticacao::FormKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Enter walks this order. The loop stops before the last element, so Enter on the OK button is
    // not consumed here and reaches the button.
    const std::vector<TWinControl*> ordem = {edValor, cbxFormaDePagto, edContrato, edConfirmaContrato, DtVenci, btnOk};
    for (size_t i = 0; i + 1 < ordem.size(); ++i)
        if (ActiveControl() == ordem[i]) {
            // The key is swallowed even when the next control can't take the focus, in which case
            // the focus stays where it is.
            Key = core::TECLA_NULA;
            if (ordem[i + 1]->CanFocus())
                ordem[i + 1]->SetFocus();
            return;
        }
}

void TfrmAutenticacao::btnOkClick(TObject*)
{
    // Messages are pumped further down while the printer is awaited; with both buttons disabled, a
    // second click can't start another authentication or close the form midway.
    btnOk->Enabled(false);
    btnSair->Enabled(false);
    // Enables the buttons again on every way out, early returns and exceptions included. It runs
    // after Close as well, so the form must outlive this handler.
    struct Habilitar {
        TfrmAutenticacao* f;
        ~Habilitar()
        {
            f->btnOk->Enabled(true);
            f->btnSair->Enabled(true);
        }
    } habilitar{this};

    // Without a selection the text is taken as empty, which the check refuses.
    const std::string forma = cbxFormaDePagto->ItemIndex() >= 0 ? cbxFormaDePagto->Text() : std::string();
    std::string mensagem;
    const TAutenticacaoCampo campo =
        Autenticacao_Conferir(edValor->Value(), forma, edContrato->Text(), edConfirmaContrato->Text(), mensagem);
    if (campo != TAutenticacaoCampo::Nenhum) {
        // The confirmation field is the default because it is the one refusal not tested below.
        TWinControl* foco = edConfirmaContrato;
        if (campo == TAutenticacaoCampo::Valor)
            foco = edValor;
        else if (campo == TAutenticacaoCampo::FormaDePagto)
            foco = cbxFormaDePagto;
        else if (campo == TAutenticacaoCampo::Contrato)
            foco = edContrato;
        core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        if (foco->CanFocus())
            foco->SetFocus();
        return;
    }

    TAutenticadora& ecf = Autenticacao_Autenticadora();
    fiscal::vEcf_Retorno = ecf.AutenticarDocumento("03", forma, edValor->Value());
    // Any result but 1 leaves the dialog open with its entries and logs nothing.
    if (fiscal::vEcf_Retorno != 1)
        return;
    // The document request is made once; only the wait for the positioned paper is repeated, at
    // most twice.
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        core::Msg_InformacaoForm(this,
                                 tentativa == 1 ? "APÓS a impressão do cupom, posicione o documento para autenticá-lo"
                                                  "\r\n\r\nTecle Enter quando pronto."
                                                : "Posicione novamente o documento e tecle Enter quando pronto.",
                                 core::cCaixaPadrao);
        pnlMsg->Visible(true);
        // Paints the waiting panel before the printer call, which holds up this thread.
        Application->ProcessMessages();
        const int pronta = ecf.AutenticacaoPronta();
        pnlMsg->Visible(false);
        if (pronta == 1) {
            // The same day names the file and fills the payment date, so a line's date matches its
            // log.
            Autenticacao_Registrar(Autenticacao_Arquivo(shell::vDataHoje, shell::vCfg_LOJA),
                                   Autenticacao_Linha(edValor->Value(), forma, DtVenci->Text(), shell::vDataHoje,
                                                      edContrato->Text()));
            break;
        }
    }
    // Authenticated or not after the second try, the dialog is done.
    Close();
}

void TfrmAutenticacao::btnSairClick(TObject*)
{
    Close();
}

void FrmAutenticacao_Abrir(TForm* pChamadoPeloForm)
{
    core::Form_CriarSeNil(frmAutenticacao, 3);
    if (frmAutenticacao)
        core::MostraModal(pChamadoPeloForm, frmAutenticacao, false);
}

} // namespace vendas
