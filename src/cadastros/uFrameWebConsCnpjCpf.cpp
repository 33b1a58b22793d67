// uFrameWebConsCnpjCpf.cpp
#include "cadastros/uFrameWebConsCnpjCpf.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/WebServCep.h"
#include "cadastros/WebServCnpj.h"
#include "cadastros/bibliotecaACBrNFe.ConsultarCnpjCpf.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uLojaParametros.h"
#include <QWidget>
#include <algorithm>

namespace cadastros {

namespace {

// Fills a registration form's data from a CNPJ, combining up to three services. setCnpjCpf
// prepares the controls and clears the last result, then Consultar, started by the host, the
// button or Enter, passes the number and the chosen state to WebConsCnpjCpf_ConsultarCnpj. That
// function starts with the company register and completes its data from the taxpayer register or,
// failing that, the postcode service. Consultar shows the message and keeps the data in vDados,
// where the getters read them.
std::string SemAsterisco(const std::string& pTexto)
{
    return core::SubstituiTexto(pTexto, "*", "");
}

// A code of 0 or less becomes empty text, so the host sees "no code" instead of "0".
std::string IbgeTexto(int pCodigo)
{
    return pCodigo > 0 ? std::to_string(pCodigo) : std::string();
}

// The state letters of the general state list, in its order.
std::vector<std::string> UfsDaLista()
{
    std::vector<std::string> r;
    auto* m = shell::DmMasterCadGerais;
    // Without the data module or with its list closed the result is empty, and the chooser then
    // offers no state.
    if (!m || !m->CdsUF.Active())
        return r;
    // This walks the shared list itself, so its cursor is left at the end.
    m->CdsUF.First();
    while (!m->CdsUF.Eof()) {
        r.push_back(m->CdsUF.FieldByName("UF").AsString());
        m->CdsUF.Next();
    }
    return r;
}

} // namespace

std::string WebConsCnpjCpf_Endereco(const std::string& pEndereco, const std::string& pNumero,
                                    const std::string& pComplemento)
{
    // "Rua A", "10" and "Sala 2" give "Rua A 10 Sala 2"; without the number, "Rua A Sala 2". An
    // empty part leaves no double blank.
    std::string r = pEndereco;
    if (!pNumero.empty())
        r += " " + pNumero;
    if (!pComplemento.empty())
        r += " " + pComplemento;
    return r;
}

bool WebConsCnpjCpf_ConsultarCnpj(TForm* pChamadoPeloForm, const std::string& pCnpj,
                                  const std::vector<std::string>& pUfs, std::string& pUf,
                                  TWebConsCnpjCpf_Dados& pDados, TWebConsCnpjCpf_Mensagem& pMensagem)
{
    // Both outputs are emptied first, so an error return carries nothing from an earlier call. pUf
    // is kept, since it is also an input.
    pDados = {};
    pMensagem = {};
    TClie01 cliente;
    TCnpj empresa;
    {
        // The lookup object lives only in this block and is gone before the other services are
        // called; empresa keeps its answer.
        TConsultaCnpj consulta(nullptr);
        empresa = consulta.Search(pChamadoPeloForm, pCnpj);
    }
    if (empresa.Erro) {
        pMensagem = {empresa.Mensagem, true};
        return false;
    }
    // A state that pUfs does not hold leaves the caller's choice in place, and that choice is then
    // the one sent to the taxpayer register.
    if (std::find(pUfs.begin(), pUfs.end(), empresa.Uf) != pUfs.end())
        pUf = empresa.Uf;
    // These values are the ones returned if the taxpayer register is not reached. E-mail and
    // telephones come only from here and survive on both paths.
    pDados.Nome = empresa.Nome;
    pDados.Fantasia = empresa.Fantasia;
    // Handed over beforehand because Fantasia is read back from cliente below; this name stands
    // unless the taxpayer lookup replaces it.
    cliente.Fantasia() = empresa.Fantasia;
    pDados.Cep = empresa.Cep;
    pDados.Endereco = WebConsCnpjCpf_Endereco(empresa.Logradouro, empresa.Numero, empresa.Complemento);
    pDados.Bairro = empresa.Bairro;
    pDados.Email = empresa.Email;
    core::TDynamicStringArray telefones;
    core::ArraySeparaTexto(telefones, "/", empresa.Telefone);
    // "1111-1111/2222-2222" fills both telephones; a single number leaves the second empty, and a
    // third is dropped.
    pDados.Telefone = telefones.size() > 0 ? telefones[0] : "";
    pDados.Telefone2 = telefones.size() > 1 ? telefones[1] : "";

    // The register's own service checks the store's certificate (readable, in its validity, of the store's CNPJ).
    dfe::TServicoDfe servico;
    std::string motivo;
    // The taxpayer register is asked only when the service check succeeded; a failure of either
    // step leads to the postcode fallback.
    const bool cadastro = ConsultaCadastro_Servico(shell::vCfg_LOJA, servico, motivo) &&
                          ConsultarCnpjCpf(pChamadoPeloForm, core::LimpaCnpjCpf(pCnpj), pUf, false, cliente);
    if (!cadastro) {
        // The postcode service only completes the codes: the company's data stand even when it fails.
        try {
            TConsultaCep cep(nullptr, "");
            const TCep r = cep.Search(pChamadoPeloForm, core::LimpaCep(pDados.Cep), false);
            if (!r.Erro) {
                pDados.Cod_Uf = IbgeTexto(r.IbgeUf);
                pDados.Cod_Cida = IbgeTexto(r.IbgeCidade);
            }
        } catch (const EAbort&) {
            // A cancellation must reach the caller, so it is caught ahead of the general handler,
            // which swallows other failures and leaves the codes empty.
            throw;
        } catch (const std::exception&) {
        }
        pDados.EndPossui = !Trim(pDados.Bairro).empty() || !Trim(pDados.Endereco).empty();
        // A partial result: the text is marked as a failure and shown in red, yet the return is
        // true, so Consultar keeps the data.
        pMensagem = {"Não foi possível consultar algumas informações,\r\nfavor complete o cadastro", true};
        return true;
    }
    pMensagem = {vConsultarCnpjCpf_Mensagem, false};
    // From here the taxpayer register's values replace those of the company register, even where
    // they are empty. Inscr is filled only on this path.
    pDados.Nome = cliente.Nome();
    pDados.Fantasia = SemAsterisco(cliente.Fantasia());
    pDados.Inscr = cliente.Inscr();
    pDados.Cep = core::LimpaCep(cliente.Cep());
    pDados.Cod_Uf = cliente.Cod_Uf();
    pDados.Cod_Cida = cliente.Cod_Cida();
    pDados.Bairro = SemAsterisco(cliente.Bairro());
    pDados.Endereco = SemAsterisco(cliente.Ende());
    // Judged after the asterisks are removed, so what counts is the text left in the district and
    // address; blanks alone do not count.
    pDados.EndPossui = !Trim(pDados.Bairro).empty() || !Trim(pDados.Endereco).empty();
    return true;
}

TFrameWebConsCnpjCpf::TFrameWebConsCnpjCpf(TComponent* AOwner) : TPanel(AOwner)
{
    Name("FrameWebConsCnpjCpf");
    Caption("");
    ShowCaption(false);
    BevelOuter(bvNone);
    SetBounds(0, 0, 470, 52);

    btnConsultar = core::Controle_NaTela<TSpeedButton>(this, 2, 18, 96, 30);
    btnConsultar->Name("btnConsultar");
    btnConsultar->Caption("Consultar");
    btnConsultar->Flat(true);
    // Starts disabled, and setCnpjCpf disables it again for each number. Enter in the state
    // chooser runs the consultation without it.
    btnConsultar->Enabled(false);
    LblNovidade = core::Controle_NaTela<TLabel>(this, 2, 2, 60, 14);
    LblNovidade->Name("LblNovidade");
    LblNovidade->Caption("Novidade");
    LblNovidade->Font().Color(clMaroon);
    LblNovidade->Font().Style(TFontStyles() << fsBold);

    // The birth date and the state chooser share the same place at left 104, so only one of the
    // pairs may be visible at a time.
    LblDNasc = core::Controle_NaTela<TLabel>(this, 104, 2, 90, 14);
    LblDNasc->Name("LblDNasc");
    LblDNasc->Caption("Dt. Nascimento:");
    LblDNasc->Visible(false);
    EditDtNasc = core::Controle_NaTela<TEdit>(this, 104, 20, 56, 24);
    EditDtNasc->Name("EditDtNasc");
    EditDtNasc->Visible(false);
    LblDNasc->FocusControl(EditDtNasc);

    lblUF = core::Controle_NaTela<TLabel>(this, 104, 2, 30, 14);
    lblUF->Name("lblUF");
    lblUF->Caption("UF ");
    lblUF->Visible(false);
    edtUF = core::Controle_NaTela<TComboBox>(this, 104, 20, 56, 24);
    edtUF->Name("edtUF");
    edtUF->Style(csDropDownList);
    edtUF->Visible(false);
    lblUF->FocusControl(edtUF);

    Panel3 = core::Controle_NaTela<TPanel>(this, 166, 0, 300, 52);
    Panel3->Name("Panel3");
    Panel3->Caption("");
    Panel3->BevelOuter(bvNone);
    Panel3->Visible(false);
    Image1 = core::Controle_NaTela<TImage>(Panel3, 0, 0, 150, 52);
    Image1->Name("Image1");
    Image1->Stretch(true);
    Label14 = core::Controle_NaTela<TLabel>(Panel3, 156, 2, 50, 14);
    Label14->Name("Label14");
    Label14->Caption("Captcha");
    EditCaptcha = core::Controle_NaTela<TEdit>(Panel3, 156, 20, 90, 24);
    EditCaptcha->Name("EditCaptcha");
    EditCaptcha->CharCase(ecUpperCase);
    LabAtualizarCaptcha = core::Controle_NaTela<TLabel>(Panel3, 210, 2, 90, 14);
    LabAtualizarCaptcha->Name("LabAtualizarCaptcha");
    LabAtualizarCaptcha->Caption("(Atualizar Captcha)");

    LblMsg = core::Controle_NaTela<TLabel>(this, 166, 7, 274, 40);
    LblMsg->Name("LblMsg");
    LblMsg->Caption("");
    LblMsg->Visible(false);

    ckRemoverEspacosDuplos = core::Controle_NaTela<TCheckBox>(this, 104, 30, 300, 18);
    ckRemoverEspacosDuplos->Name("ckRemoverEspacosDuplos");
    ckRemoverEspacosDuplos->Caption("Remover espaços duplos dos dados retornados");
    ckRemoverEspacosDuplos->Visible(false);

    Timer1 = new TTimer(this);
    Timer1->Name("Timer1");
    Timer1->Interval(3000);

    btnConsultar->OnClick = [this](TObject* s) { btnConsultarClick(s); };
    EditDtNasc->OnKeyPress = [this](TObject* s, Char& k) { EditDtNascKeyPress(s, k); };
    edtUF->OnKeyPress = [this](TObject* s, Char& k) { edtUFKeyPress(s, k); };
    EditCaptcha->OnKeyPress = [this](TObject* s, Char& k) { EditCaptchaKeyPress(s, k); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    // Switched on last, once its handler is set.
    Timer1->Enabled(true);
}

TFrameWebConsCnpjCpf::~TFrameWebConsCnpjCpf() = default;

void TFrameWebConsCnpjCpf::setCnpjCpf(TForm* pChamadoPeloForm, const std::string& pCnpJCpf, bool pConsCpfHab)
{
    TPinturaSuspensa pintura(pChamadoPeloForm);
    vChamadoPeloForm = pChamadoPeloForm;
    if (core::BibliotecaImagens)
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnConsultar, core::TDovrNameImagem::PESQUISAR);
    vWebConsCpfHab = pConsCpfHab;
    // The cleaned number is kept, because the tests for 14 characters here and in Consultar count
    // its length.
    vpCnpjCpf = core::LimpaCnpjCpf(pCnpJCpf);
    vConsulta = false;
    // A new number shows nothing of the last one.
    vDados = {};

    LblMsg->Caption("");
    // Everything optional is hidden first, so a CNPJ shows only what the branch below turns on and
    // a shorter number shows none of it.
    for (TControl* c : std::initializer_list<TControl*>{ckRemoverEspacosDuplos, LblDNasc, EditDtNasc, Panel3, Image1,
                                                        Label14, LabAtualizarCaptcha, EditCaptcha, lblUF, edtUF})
        c->Visible(false);
    btnConsultar->Enabled(false);

    if (core::TextoTamanho(vpCnpjCpf) == 14) {
        lblUF->SetBounds(LblDNasc->Left(), LblDNasc->Top(), lblUF->Width(), lblUF->Height());
        edtUF->SetBounds(EditDtNasc->Left(), EditDtNasc->Top(), edtUF->Width(), edtUF->Height());
        LblMsg->Top(lblUF->Top() + 5);
        lblUF->Visible(true);
        edtUF->Visible(true);
        edtUF->Items().Assign(UfsDaLista());
        const int loja = estado::Loja_Indice(shell::vCfg_LOJA);
        const std::string ufLoja = loja > 0 ? shell::vLoja01_UF[size_t(loja)] : std::string();
        // A station without a valid store gives an empty state. A state not in the list gives
        // index -1, which leaves the chooser without a selection.
        edtUF->ItemIndex(edtUF->Items().IndexOf(ufLoja));
    }
    LblMsg->Visible(edtUF->Visible());

    // The first control able to take the focus gets it. The first two were hidden above, so in
    // practice this is the state chooser, and only for a CNPJ. CanFocus is asked because SetFocus
    // raises on a control that cannot receive it, for example while the form is not yet shown.
    for (TWinControl* c : std::initializer_list<TWinControl*>{EditDtNasc, EditCaptcha, edtUF})
        if (c->Visible() && c->Enabled() && c->CanFocus()) {
            c->SetFocus();
            break;
        }
}

bool TFrameWebConsCnpjCpf::Consultar()
{
    // Applies only while the captcha box is visible, which setCnpjCpf never makes it.
    if (EditCaptcha->Visible() && EditCaptcha->Text().empty()) {
        core::Msg_Informacao("É necessário digitar o captcha.", core::cCaixaPadrao);
        if (EditCaptcha->CanFocus())
            EditCaptcha->SetFocus();
        return false;
    }
    // The CPF is consulted only through the federal revenue's captcha, which this program cannot reach.
    if (core::TextoTamanho(vpCnpjCpf) < 14)
        return false;

    LblMsg->Width(274);
    LblMsg->Layout(tlCenter);
    LblMsg->WordWrap(true);
    // The chooser's own items are passed as the accepted states, so a state coming back from the
    // register can be selected below.
    std::vector<std::string> ufs;
    for (int i = 0; i < edtUF->Items().Count(); ++i)
        ufs.push_back(edtUF->Items()[i]);
    std::string uf = edtUF->Text();
    TWebConsCnpjCpf_Dados dados;
    TWebConsCnpjCpf_Mensagem mensagem;
    const bool ok = WebConsCnpjCpf_ConsultarCnpj(vChamadoPeloForm, vpCnpjCpf, ufs, uf, dados, mensagem);
    // uf is both input and output: the chooser moves to the company's state when it was accepted
    // and otherwise stays on the user's choice, also after an error.
    edtUF->ItemIndex(edtUF->Items().IndexOf(uf));
    LblMsg->Font().Color(mensagem.Falha ? clRed : clBlue);
    LblMsg->Caption(mensagem.Texto);
    if (!ok)
        return false;
    // The result is taken over only after success; a failed consultation changes the message but
    // not vDados.
    vDados = dados;
    vConsulta = true;
    return true;
}

void TFrameWebConsCnpjCpf::btnConsultarClick(TObject*)
{
    Consultar();
}

void TFrameWebConsCnpjCpf::EditDtNascKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    // Clearing the key consumes the Enter, so the control does not process it further.
    Key = core::TECLA_NULA;
    if (EditCaptcha->CanFocus())
        EditCaptcha->SetFocus();
}

void TFrameWebConsCnpjCpf::edtUFKeyPress(TObject* Sender, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnConsultarClick(Sender);
}

void TFrameWebConsCnpjCpf::EditCaptchaKeyPress(TObject* Sender, Char& Key)
{
    edtUFKeyPress(Sender, Key);
}

void TFrameWebConsCnpjCpf::Timer1Timer(TObject*)
{
    // Alternates the two colours at each tick of 3000 ms: maroon at first, red after 3 seconds,
    // maroon again after 6.
    LblNovidade->Font().Color(LblNovidade->Font().Color() == clMaroon ? clRed : clMaroon);
}

} // namespace cadastros
