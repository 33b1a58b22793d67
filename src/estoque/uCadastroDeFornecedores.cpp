// uCadastroDeFornecedores.cpp
#include "estoque/uCadastroDeFornecedores.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "financeiro/uPesquisaPlano.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <functional>

namespace estoque {

// Runs the supplier register screen: it builds its controls in code, moves values between them and
// one dataset row, and leaves lookups, checks and database writes to the rules object m_regras. A
// lookup loads a row and Navegar shows it and sets which buttons work; on saving, Ler copies the
// controls into the row before the checks and the write. The editing state belongs to m_regras, so
// the form refreshes from it after calls that change it. Combos show texts, while m_grupos, m_ufs
// and m_cidades keep the matching codes at the same index.
TfrmCadastroDeFornecedores* frmCadastroDeFornecedores = nullptr;

namespace {

// The newer stack's main connection; a register made without it reads nothing.
TFDConnection& ConexaoDoCadastro()
{
    // Static, because a reference to it is handed out and must outlive this call. The hook is
    // tested before it is called, so an unset hook and one that answers false both end at this
    // unconnected object.
    static TFDConnection semBanco;
    return core::SqlFD_Principal && core::SqlFD_Principal() ? core::SqlFD_ConexaoPrincipal() : semBanco;
}

// The code of a combo's chosen item, empty without one.
std::string Escolhido(const TComboBox* c, const std::vector<std::string>& codigos)
{
    // ItemIndex is -1 while nothing is chosen. The upper bound also covers a combo holding more
    // items than there are codes.
    const int i = c->ItemIndex();
    return i >= 0 && i < int(codigos.size()) ? codigos[size_t(i)] : std::string();
}

// Selects the item whose code equals codigo, or none (-1) when no code matches. The loop runs to
// the end, so the last of equal codes wins: codes 1, 2, 1 searched for 1 give index 2. The combo
// must have been filled in the order of codigos.
void Escolher(TComboBox* c, const std::vector<std::string>& codigos, const std::string& codigo)
{
    int i = -1;
    for (size_t k = 0; k < codigos.size(); ++k)
        if (codigos[k] == codigo)
            i = int(k);
    c->ItemIndex(i);
}

// Runs its action when the scope ends, also when a lookup ends the user's action with an exception.
class AoSair {
public:
    explicit AoSair(std::function<void()> pAcao) : m_acao(std::move(pAcao)) {}
    // This may run while an exception is unwinding the stack, and destructors are noexcept by
    // default: an exception that leaves the action ends the program.
    ~AoSair() { m_acao(); }
    // A copy would run the action a second time.
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

private:
    std::function<void()> m_acao;
};

} // namespace

// The rules object takes its connection once, here, so whether the form works with the main
// database is settled at construction and not when it is shown. The form's handlers are attached
// at the end, so none of them runs while the controls receive their first values.
TfrmCadastroDeFornecedores::TfrmCadastroDeFornecedores(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TCadastroDeFornecedoresRegras>(ConexaoDoCadastro()))
{
    Name("frmCadastroDeFornecedores");
    Caption("Cadastro de fornecedores");
    Position(poScreenCenter);
    ClientWidth(820);
    ClientHeight(600);

    Pnl_Menu = core::Controle_Nomeado<TPanel>(this, "Pnl_Menu", 0, 0, 820, 46);
    Pnl_Menu->Align(alTop);
    Pnl_Menu->Caption("");
    int x = 2;
    // x is captured by reference and moves on by the width plus 2 at each call: the first button
    // is at 2 with width 55, so the next starts at 59. After the eighth it is 503, which puts the
    // lookup box at 513 and the consultation frame at 673.
    const auto botao = [this, &x](const char* nome, const char* legenda, int largura) {
        TSpeedButton* b = core::Controle_BotaoMenu(Pnl_Menu, nome, legenda, x, 2, largura, 42);
        x += largura + 2;
        return b;
    };
    TbNovo = botao("TbNovo", "&Novo", 55);
    TbAlterar = botao("TbAlterar", "A&lterar", 60);
    TbExcluir = botao("TbExcluir", "&Excluir", 60);
    TbGravar = botao("TbGravar", "&Gravar", 60);
    TbCancelar = botao("TbCancelar", "&Cancelar", 65);
    TbPesquisar = botao("TbPesquisar", "&Pesquisar", 70);
    TbImprimir = botao("TbImprimir", "&Imprimir", 65);
    SbSair = botao("SbSair", "&Sair", 50);
    lblCnpjCpf = core::Controle_Rotulo(Pnl_Menu, "CNPJ/CPF/Código", x + 10, 2, 130);
    edCnpjCpf = core::Controle_Caixa<TEdit>(Pnl_Menu, "edCnpjCpf", x + 10, 20, 150, 24);
    edCnpjCpf->MaxLength(14);
    lblConsultaCnpjCpf = core::Controle_RotuloNomeado(Pnl_Menu, "lblConsultaCnpjCpf", "Consulta Cnpj/Cpf Receita Federal",
                                                      x + 170, 0, 240, 14);
    FrameWebConsCnpjCpf1 = new cadastros::TFrameWebConsCnpjCpf(Pnl_Menu);
    FrameWebConsCnpjCpf1->Parent(Pnl_Menu);
    FrameWebConsCnpjCpf1->Name("FrameWebConsCnpjCpf1");
    FrameWebConsCnpjCpf1->SetBounds(x + 170, 12, 470, 52);

    pnlDados = core::Controle_Nomeado<TPanel>(this, "pnlDados", 0, 46, 820, 554);
    pnlDados->Align(alClient);
    pnlDados->Caption("");
    pnlDados->BevelOuter(bvNone);
    TPanel* p = pnlDados;
    lblMensagem = core::Controle_Nomeado<TLabel>(p, "lblMensagem", 8, 2, 400, 18);
    lblMensagem->Font().Style(fsBold);
    // Builds a label with its box 18 pixels below, so a row given y 22 has its boxes at 40, level
    // with the combos placed by hand. The last parameter is not read; its type selects the control
    // class, TEdit when it is left out. A tamanho of 0 sets no length limit.
    const auto caixa = [p]<class E = TEdit>(const char* nome, const char* rotulo, int cx, int cy, int largura,
                                           int tamanho, E* = nullptr) {
        core::Controle_Rotulo(p, rotulo, cx, cy, largura);
        E* e = core::Controle_Caixa<E>(p, nome, cx, cy + 18, largura, 24);
        if (tamanho > 0)
            e->MaxLength(tamanho);
        return e;
    };
    // Serves as a type marker for caixa and rep, which then create a TMaskEdit. FormShow needs
    // that class to set an edit mask on the phone boxes.
    TMaskEdit* const fone = nullptr;
    dbCodForn = caixa("dbCodForn", "Código", 8, 22, 70, 6);
    core::Controle_Rotulo(p, "Grupo", 86, 22, 200);
    cbGrupo = core::Controle_Nomeado<TComboBox>(p, "cbGrupo", 86, 40, 220, 24);
    cbGrupo->Style(csDropDownList);
    dbUltima = caixa("dbUltima", "Última compra", 314, 22, 110, 0);
    rgTipo = core::Controle_Nomeado<TRadioGroup>(p, "rgTipo", 432, 20, 190, 46);
    rgTipo->Caption("Tipo");
    rgTipo->Columns(2);
    rgTipo->Items().Add("Fornecedor");
    rgTipo->Items().Add("Despesa");
    rgDespesa = core::Controle_Nomeado<TRadioGroup>(p, "rgDespesa", 628, 20, 184, 46);
    rgDespesa->Caption("Despesa");
    rgDespesa->Columns(2);
    rgDespesa->Items().Add("Variável");
    rgDespesa->Items().Add("Fixa");

    dbNome = caixa("dbNome", "Nome", 8, 68, 400, 60);
    dbNome->CharCase(ecUpperCase);
    dbFantasia = caixa("dbFantasia", "Fantasia", 414, 68, 398, 60);
    dbFantasia->CharCase(ecUpperCase);
    dbCnpjCpf = caixa("dbCnpjCpf", "Cpf/Cnpj", 8, 112, 160, 18);
    dbInscr = caixa("dbInscr", "RG./Inscrição", 174, 112, 150, 18);
    dbTele = caixa("dbTele", "Telefone-1", 330, 112, 110, 11, fone);
    dbTele2 = caixa("dbTele2", "Telefone-2", 446, 112, 110, 11, fone);
    dbFax = caixa("dbFax", "Fax", 562, 112, 110, 11, fone);
    dbCaixaP = caixa("dbCaixaP", "Caixa postal", 678, 112, 134, 6);

    dbCep = caixa("dbCep", "Cep", 8, 156, 90, 8);
    // The label keeps the full 90 pixels, while the box is cut to 66 so that it ends at 74 and
    // leaves room for the button at 76.
    dbCep->Width(66);
    btnCep = core::Controle_Nomeado<TSpeedButton>(p, "btnCep", 76, 174, 24, 24);
    btnCep->Hint("Consulta o CEP pela internet");
    btnCep->ShowHint(true);
    core::Controle_Rotulo(p, "UF", 104, 156, 150);
    cbUF = core::Controle_Nomeado<TComboBox>(p, "cbUF", 104, 174, 170, 24);
    cbUF->Style(csDropDownList);
    core::Controle_Rotulo(p, "Cidade", 280, 156, 200);
    cbCidade = core::Controle_Nomeado<TComboBox>(p, "cbCidade", 280, 174, 250, 24);
    cbCidade->Style(csDropDownList);
    dbBairro = caixa("dbBairro", "Bairro", 536, 156, 276, 20);
    dbEnde = caixa("dbEnde", "Endereço", 8, 200, 400, 60);
    dbEmail = caixa("dbEmail", "Email", 414, 200, 398, 80);
    dbEmail->CharCase(ecLowerCase);
    dbContato = caixa("dbContato", "Contato", 8, 244, 230, 30);
    dbPais = caixa("dbPais", "País", 244, 244, 60, 0);
    core::Controle_Rotulo(p, "Regime tributário", 310, 244, 200);
    cbRegime = core::Controle_Nomeado<TComboBox>(p, "cbRegime", 310, 262, 260, 24);
    cbRegime->Style(csDropDownList);
    for (const char* r : {"Simples Nacional", "Simples Nacional - excesso de sublimite", "Regime Normal"})
        cbRegime->Items().Add(r);
    dbPrazo = caixa("dbPrazo", "Prazo pedido", 576, 244, 74, 0);
    dbDesconto1 = caixa("dbDesconto1", "desconto 1", 656, 244, 74, 0);
    dbDesconto2 = caixa("dbDesconto2", "desconto 2", 736, 244, 76, 0);

    cbOcultarCaixa = core::Controle_Nomeado<TCheckBox>(p, "cbOcultarCaixa", 8, 292, 260, 20);
    cbOcultarCaixa->Caption("Ocultar \"despesa\" da frente de caixa");
    cbTransportadora = core::Controle_Nomeado<TCheckBox>(p, "cbTransportadora", 276, 292, 140, 20);
    cbTransportadora->Caption("Transportadora");
    cbOcultarDre = core::Controle_Nomeado<TCheckBox>(p, "cbOcultarDre", 420, 292, 220, 20);
    cbOcultarDre->Caption("Ocultar \"despesa\" da DRE");
    dbPlanoConta = caixa("dbPlanoConta", "Plano de Contas", 8, 314, 90, 0);
    SpeedButton1 = core::Controle_Nomeado<TSpeedButton>(p, "SpeedButton1", 100, 332, 24, 24);
    SpeedButton1->Caption("...");
    dbPlanoContaDescricao = core::Controle_Caixa<TEdit>(p, "dbPlanoContaDescricao", 128, 332, 280, 24, true);
    gbPdf = core::Controle_Nomeado<TGroupBox>(p, "gbPdf", 420, 314, 392, 48);
    gbPdf->Caption("PDF");
    PdfUpload = core::Controle_Botao(gbPdf, "PdfUpload", "Upload", 8, 16, 90);
    PdfDownload = core::Controle_Botao(gbPdf, "PdfDownload", "Download", 104, 16, 90);
    btnPdfApagar = core::Controle_Botao(gbPdf, "btnPdfApagar", "Apagar", 200, 16, 90);

    gbRepresentante = core::Controle_Nomeado<TGroupBox>(p, "gbRepresentante", 8, 364, 804, 150);
    gbRepresentante->Caption("Representante");
    TGroupBox* g = gbRepresentante;
    // Counterpart of caixa for the representative's group box. It can also return the label
    // through l, which FormShow needs to change the caption of lblEndRep.
    const auto rep = [g]<class E = TEdit>(const char* nome, const char* rotulo, int cx, int cy, int largura,
                                         int tamanho, TLabel** l = nullptr, E* = nullptr) {
        TLabel* r = core::Controle_Rotulo(g, rotulo, cx, cy, largura);
        if (l)
            *l = r;
        E* e = core::Controle_Caixa<E>(g, nome, cx, cy + 18, largura, 24);
        if (tamanho > 0)
            e->MaxLength(tamanho);
        return e;
    };
    dbRepres = rep("dbRepres", "Representante", 8, 18, 220, 20);
    dbNascRep = rep("dbNascRep", "Data nascimento", 234, 18, 110, 10);
    dbEndRep = rep("dbEndRep", "Endereço", 350, 18, 300, 35, &lblEndRep);
    dbBairroRep = rep("dbBairroRep", "Bairro", 8, 64, 200, 20);
    dbCidRep = rep("dbCidRep", "Cidade", 214, 64, 200, 20);
    core::Controle_Rotulo(g, "UF", 420, 64, 60);
    cbUfRep = core::Controle_Nomeado<TComboBox>(g, "cbUfRep", 420, 82, 60, 24);
    cbUfRep->Style(csDropDownList);
    // Mostrar and Ler look the state up by its index in this same list, so the items must keep the
    // order of Forn01_UfsRepresentante and have no blank entry in front.
    for (const std::string& uf : Forn01_UfsRepresentante())
        cbUfRep->Items().Add(uf);
    dbFoneRep = rep("dbFoneRep", "Fone", 486, 64, 110, 11, nullptr, fone);
    dbFaxRep = rep("dbFaxRep", "Fax", 602, 64, 110, 11, nullptr, fone);

    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbAlterar->OnClick = [this](TObject* s) { TbAlterarClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    TbGravar->OnClick = [this](TObject* s) { TbGravarClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    TbImprimir->OnClick = [this](TObject* s) { TbImprimirClick(s); };
    SbSair->OnClick = [this](TObject* s) { SbSairClick(s); };
    edCnpjCpf->OnKeyPress = [this](TObject* s, Char& k) { edCnpjCpfKeyPress(s, k); };
    dbCnpjCpf->OnEnter = [this](TObject* s) { dbCnpjCpfEnter(s); };
    dbCnpjCpf->OnExit = [this](TObject* s) { dbCnpjCpfExit(s); };
    cbUF->OnEnter = [this](TObject* s) { cbUFEnter(s); };
    cbUF->OnExit = [this](TObject* s) { cbUFExit(s); };
    cbCidade->OnEnter = [this](TObject* s) { cbCidadeEnter(s); };
    PdfUpload->OnClick = [this](TObject* s) { PdfUploadClick(s); };
    PdfDownload->OnClick = [this](TObject* s) { PdfDownloadClick(s); };
    btnPdfApagar->OnClick = [this](TObject* s) { btnPdfApagarClick(s); };
    edCnpjCpf->OnExit = [this](TObject* s) { edCnpjCpfExit(s); };
    // The button's click goes to the form, whose handler runs the frame's own btnConsultarClick
    // first and then takes over what was found.
    FrameWebConsCnpjCpf1->btnConsultar->OnClick = [this](TObject* s) { FrameWebConsCnpjCpf1btnConsultarClick(s); };
    FrameWebConsCnpjCpf1->edtUF->OnKeyPress = [this](TObject* s, Char& k) { FrameWebConsCnpjCpf1edtUFKeyPress(s, k); };
    btnCep->OnClick = [this](TObject* s) { btnCepClick(s); };
    dbCep->OnExit = [this](TObject* s) { dbCepExit(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    dbPlanoConta->OnExit = [this](TObject* s) { DBPLANOExit(s); };
    dbPlanoConta->OnKeyPress = [this](TObject* s, Char& k) { DBPLANOKeyPress(s, k); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TfrmCadastroDeFornecedores::~TfrmCadastroDeFornecedores()
{
    // Another instance may have taken the global pointer in the meantime; it is cleared just when
    // it still refers to this one.
    if (frmCadastroDeFornecedores == this)
        frmCadastroDeFornecedores = nullptr;
}

// The one table that ties text boxes to fields: Mostrar fills from it, Ler writes back through it
// and Focar searches it. A pair added here is covered by all three. Values that need a conversion
// of their own, such as the document, combos, radio groups and check boxes, are handled separately
// in those methods.
std::vector<std::pair<TEdit*, const char*>> TfrmCadastroDeFornecedores::Campos() const
{
    return {{dbCodForn, "CODFORN"},   {dbNome, "NOME"},         {dbFantasia, "FANTASIA"},  {dbInscr, "INSCR"},
            {dbTele, "TELE"},         {dbTele2, "TELE2"},       {dbFax, "FAX"},            {dbCaixaP, "CAIXAP"},
            {dbContato, "CONTATO"},   {dbUltima, "ULTIMA"},     {dbCep, "CEP"},            {dbBairro, "BAIRRO"},
            {dbEnde, "ENDE"},         {dbEmail, "EMAIL"},       {dbPais, "L04"},           {dbPrazo, "L00"},
            {dbDesconto1, "L01"},     {dbDesconto2, "L02"},     {dbPlanoConta, "PLANOCONTA"},
            {dbPlanoContaDescricao, "LKPLANOCONTA_DESCRICAO"}, {dbRepres, "REPRES"}, {dbNascRep, "NASC_REP"},
            {dbEndRep, "END_REP"},    {dbBairroRep, "BAIRRO_REP"}, {dbCidRep, "CID_REP"},  {dbFoneRep, "FONE_REP"},
            {dbFaxRep, "FAX_REP"}};
}

// ---------------------------------------------------------------- form

void TfrmCadastroDeFornecedores::FormCreate(TObject*)
{
    vFormPesquisa = NovoForm<TfrmPesquisaDeFornecedores>(this);
    vTabelaPdf = TFornPdf::kTabela;
    // Without the master module m_pdf stays null, and the methods that use the attachment test for
    // that.
    if (shell::DMMaster)
        m_pdf = TFornPdf::DoModulo();
    // These are the three boxes that Ler skips when it writes the row, so the two lists must stay
    // in step.
    for (TEdit* e : {dbCodForn, dbUltima, dbPlanoContaDescricao})
        core::EstadoCampo(e, false, 0);
    core::EstadoCampo(dbNome, true, 1);
    Pnl_Menu->BevelOuter(bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbNovo, core::TDovrNameImagem::NOVO);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbImprimir, core::TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(btnCep, core::TDovrNameImagem::PESQUISAR);
    }
    // A button with its icon is as wide as its caption needs; the lookup field follows the last one.
    int x = 2;
    for (TSpeedButton* b : {TbNovo, TbAlterar, TbExcluir, TbGravar, TbCancelar, TbPesquisar, TbImprimir, SbSair}) {
        // Takes the larger of the constructed width and what caption and icon need, so a button
        // can grow but not shrink. Positions are worked out again from 2, because one wider button
        // moves all that follow it.
        b->Width(std::max(b->Width(), b->LarguraIdeal()));
        b->Left(x);
        x += b->Width() + 2;
    }
    lblCnpjCpf->Left(x + 10);
    edCnpjCpf->Left(x + 10);
    lblConsultaCnpjCpf->Left(x + 170);
    FrameWebConsCnpjCpf1->Left(x + 170);
    FrameWebConsCnpjCpf1->setChamadoPeloForm(this);
    // Widens the form when the frame would stick out on the right. With buttons at their
    // constructed widths the frame starts at 673 and is 470 wide, so 1147 is needed and the
    // initial 820 gives way.
    ClientWidth(std::max(ClientWidth(), FrameWebConsCnpjCpf1->Left() + FrameWebConsCnpjCpf1->Width() + 4));
}

void TfrmCadastroDeFornecedores::FormShow(TObject*)
{
    // Safe form: the register's rights are the user's own, read on the register's module.
    vDireitos = CadastroDeFornecedores_Direitos();
    if (vTransportadora)
        for (TControl* c : std::initializer_list<TControl*>{rgTipo, rgDespesa, cbTransportadora})
            c->Enabled(false);
    // In the mask, the middle part 0 keeps brackets, blank and hyphen out of Text, so Ler stores
    // the bare digits; the last part shows an underscore for each open position.
    if (shell::Empresa_Perfil("KZQ")) {
        for (TMaskEdit* e : {dbTele, dbTele2, dbFax, dbFoneRep, dbFaxRep})
            e->EditMask("\\(99\\) 9999-9999;0;_");
        lblEndRep->Caption("Observação");
    }
    m_regras->GruposAbrir();
    cbGrupo->Items().Clear();
    m_grupos.clear();
    // The blank item and code 0 stand for no group and occupy index 0 in both lists. With groups 3
    // and 7, m_grupos becomes 0, 3, 7, so index 2 means group 7.
    cbGrupo->Items().Add("");
    m_grupos.push_back(0);
    // A query that did not open leaves the loop without a pass, so the combo then offers just the
    // blank item.
    for (TDataSet& d = m_regras->QryGrupos; d.Active() && !d.Eof(); d.Next()) {
        cbGrupo->Items().Add(core::IntParaStrZeros(d.FieldByName("GRUPO_FORN").AsInteger(), 4) + " - " +
                             d.FieldByName("DESCR_GRUPO_FRON").AsString());
        m_grupos.push_back(d.FieldByName("GRUPO_FORN").AsInteger());
    }
    m_regras->UfsAbrir();
    cbUF->Items().Clear();
    m_ufs.clear();
    for (TDataSet& d = m_regras->QryUf; d.Active() && !d.Eof(); d.Next()) {
        cbUF->Items().Add(d.FieldByName("NOME_ESTADO").AsString());
        m_ufs.push_back(d.FieldByName("UF_COD_IBGE").AsString());
    }
    lblMensagem->Caption("");
    lblMensagem->Font().Color(clBlue);
    // Has to follow the filling of the group and state lists, since it selects items in them, and
    // the reading of vDireitos, which decides the toolbar buttons.
    LimparTela();
    // Called by hand so that a number still in the lookup box reaches the consultation frame; with
    // an empty box it does nothing.
    edCnpjCpfExit(nullptr);
    if (edCnpjCpf->CanFocus())
        edCnpjCpf->SetFocus();
}

void TfrmCadastroDeFornecedores::FormClose(TObject*, TCloseAction&)
{
    // A pending edit is cancelled before its query is closed.
    m_regras->Cancelar();
    m_regras->QryForn01.Close();
    m_regras->QryGrupos.Close();
}

void TfrmCadastroDeFornecedores::SbSairClick(TObject*)
{
    Close();
}

// ---------------------------------------------------------------- row and controls

void TfrmCadastroDeFornecedores::Mostrar()
{
    TDataSet& d = m_regras->QryForn01;
    // A row being inserted can sit in a dataset that still counts as empty, so editing is accepted
    // as having a row too.
    const bool linha = d.Active() && (!d.IsEmpty() || m_regras->Editando());
    // Gives the text of a field, and an empty text when there is no row, no such field or a null.
    // That is how the controls are blanked without separate code. Dates and floats get the screen
    // format that Ler parses back.
    const auto texto = [&](const char* campo) -> std::string {
        TField* f = linha ? d.FindField(campo) : nullptr;
        if (!f || f->IsNull())
            return {};
        if (f->DataType() == ftDate || f->DataType() == ftDateTime || f->DataType() == ftTimeStamp)
            return core::Data_Texto(f->AsDateTime());
        if (f->DataType() == ftFloat)
            return core::FloatParaTexto(f->AsFloat());
        return f->AsString();
    };
    for (const auto& [e, campo] : Campos())
        e->Text(texto(campo));
    dbCnpjCpf->Text(core::FormataCnpjCpf(texto("CGC")));
    // Escolher compares texts, so the numeric group codes are converted first. A null GRUPO_FORN
    // is looked up as 0 and lands on the blank item.
    Escolher(cbGrupo, [&] {
        std::vector<std::string> v;
        for (int g : m_grupos)
            v.push_back(std::to_string(g));
        return v;
    }(), texto("GRUPO_FORN").empty() ? "0" : texto("GRUPO_FORN"));
    // State, city list and city must come in this order: CidadesPreencher reads the chosen state
    // and empties the city combo, so a city selected earlier would be lost.
    Escolher(cbUF, m_ufs, texto("COD_UF"));
    CidadesPreencher();
    Escolher(cbCidade, m_cidades, texto("COD_CIDA"));
    // L05 counts from 1 and the combo from 0: the text 3 selects index 2. An empty value becomes 0
    // and then -1, which selects nothing.
    cbRegime->ItemIndex(StrToIntDef(texto("L05"), 0) - 1);
    Escolher(cbUfRep, Forn01_UfsRepresentante(), Trim(texto("UF_REP")));
    const std::string sigla = texto("SIGLA");
    // A SIGLA other than F or D leaves both options unselected, and Ler then keeps the stored
    // value. The expense kind is visible for D alone.
    rgTipo->ItemIndex(sigla == "F" ? 0 : sigla == "D" ? 1 : -1);
    const std::string l06 = texto("L06");
    rgDespesa->ItemIndex(l06 == "0" ? 0 : l06 == "1" ? 1 : -1);
    rgDespesa->Visible(sigla == "D");
    cbOcultarCaixa->Checked(texto("L03") == "1");
    cbTransportadora->Checked(texto("L07") == "1");
    cbOcultarDre->Checked(texto("L08") == "1");
}

// Copies the controls into the row under edit and does nothing otherwise. The document is missing
// here on purpose of the split: CGC reaches the row through dbCnpjCpfSair. Call this before any
// step that ends in Mostrar, because Mostrar overwrites what is typed.
void TfrmCadastroDeFornecedores::Ler()
{
    TDataSet& d = m_regras->QryForn01;
    if (!m_regras->Editando())
        return;
    for (const auto& [e, campo] : Campos()) {
        TField& f = d.FieldByName(campo);
        // Skips fields the dataset does not let be written and the three display boxes.
        if (f.ReadOnly() || e == dbCodForn || e == dbUltima || e == dbPlanoContaDescricao)
            continue;
        const std::string t = Trim(e->Text());
        // A blank box becomes null whatever the field's type. After that the type picks the
        // conversion; in an integer field, text that is not a number, such as 12x, is stored as 0.
        // Text fields receive what was typed, with outer blanks kept.
        if (t.empty())
            f.Clear();
        else if (f.DataType() == ftDate || f.DataType() == ftDateTime || f.DataType() == ftTimeStamp)
            f.AsDateTime(core::Data_DeTextoDMA(t));
        else if (f.DataType() == ftFloat)
            f.AsFloat(core::StrParaCurrency(t).ToDouble());
        else if (f.DataType() == ftInteger || f.DataType() == ftSmallint || f.DataType() == ftLargeint)
            f.AsInteger(StrToIntDef(t, 0));
        else
            f.AsString(e->Text());
    }
    // Index 0 is the blank item and -1 is no selection; both end as a null group.
    const int grupo = cbGrupo->ItemIndex() > 0 ? m_grupos[size_t(cbGrupo->ItemIndex())] : 0;
    if (grupo > 0)
        d.FieldByName("GRUPO_FORN").AsInteger(grupo);
    else
        d.FieldByName("GRUPO_FORN").Clear();
    // With no state or city chosen an empty text is written, unlike the group, which is set to
    // null.
    d.FieldByName("COD_UF").AsString(Escolhido(cbUF, m_ufs));
    d.FieldByName("COD_CIDA").AsString(Escolhido(cbCidade, m_cidades));
    // Adds back the 1 that Mostrar takes off. With nothing selected the stored value is left
    // alone, and the same holds for SIGLA and L06 below.
    if (cbRegime->ItemIndex() >= 0)
        d.FieldByName("L05").AsFloat(cbRegime->ItemIndex() + 1);
    d.FieldByName("UF_REP").AsString(Escolhido(cbUfRep, Forn01_UfsRepresentante()));
    if (rgTipo->ItemIndex() >= 0)
        d.FieldByName("SIGLA").AsString(rgTipo->ItemIndex() == 0 ? "F" : "D");
    if (rgDespesa->ItemIndex() >= 0)
        d.FieldByName("L06").AsFloat(rgDespesa->ItemIndex());
    // The three flags are written as 1 or 0 at every call, so a null left in the row becomes 0.
    d.FieldByName("L03").AsFloat(cbOcultarCaixa->Checked() ? 1 : 0);
    d.FieldByName("L07").AsFloat(cbTransportadora->Checked() ? 1 : 0);
    d.FieldByName("L08").AsFloat(cbOcultarDre->Checked() ? 1 : 0);
}

// Reloads the cities of the chosen state and leaves no city selected. Callers that want to keep
// one must select it again by its code, as its index may differ in the new list.
void TfrmCadastroDeFornecedores::CidadesPreencher()
{
    const std::string uf = Escolhido(cbUF, m_ufs);
    m_regras->CidadesAbrir(uf);
    cbCidade->Items().Clear();
    m_cidades.clear();
    for (TDataSet& d = m_regras->QryCidade; d.Active() && !d.Eof(); d.Next()) {
        cbCidade->Items().Add(d.FieldByName("NOME_MUNICIPIO").AsString());
        m_cidades.push_back(d.FieldByName("MUNICIPIO_COD_IBGE").AsString());
    }
}

// Sets the controls for browsing or editing. New, change, delete and search also need the user's
// right; save and cancel depend on the editing state alone. While editing, lookup and exit are
// closed, so the edit has to be ended first.
void TfrmCadastroDeFornecedores::HabilitarEdicao(bool pEditando)
{
    m_editando = pEditando;
    const bool carregado = m_regras->Carregado();
    TbNovo->Enabled(!pEditando && vDireitos.Incluir);
    TbAlterar->Enabled(!pEditando && vDireitos.Alterar);
    TbExcluir->Enabled(!pEditando && vDireitos.Excluir);
    TbPesquisar->Enabled(!pEditando && vDireitos.Pesquisar);
    TbImprimir->Enabled(!pEditando);
    TbGravar->Enabled(pEditando);
    TbCancelar->Enabled(pEditando);
    SbSair->Enabled(!pEditando);
    edCnpjCpf->Enabled(!pEditando);
    // The PDF buttons sit inside this panel, and a disabled parent blocks its children. It
    // therefore stays enabled while a loaded supplier is merely browsed.
    pnlDados->Enabled(pEditando || carregado);
    if (vTransportadora)
        for (TControl* c : std::initializer_list<TControl*>{rgTipo, rgDespesa, cbTransportadora})
            c->Enabled(false);
    // The company-register frame only while browsing, and only where the consultation is in use.
    const bool consulta = !pEditando && shell::vPar_ParticConsultaCnpjCpfNaReceita;
    lblConsultaCnpjCpf->Visible(consulta);
    FrameWebConsCnpjCpf1->Visible(consulta);
    // The height follows the parameter and not the editing state, so the panel does not jump when
    // an edit starts. The frame ends at 12 + 52 = 64 and fits into 65.
    Pnl_Menu->Height(shell::vPar_ParticConsultaCnpjCpfNaReceita ? 65 : 46);
    // The attachment is reopened when the supplier has changed, which spares a query at each
    // refresh of the same one; during an edit it stays where it is.
    if (m_pdf && m_pdf->CodForn() != m_regras->CodForn() && !pEditando)
        m_pdf->Abrir(m_regras->CodForn());
    HabilitaControlesPdf(!pEditando);
}

// The usual closing step after the rules object has loaded, changed or left a row: values first,
// then the state of the buttons.
void TfrmCadastroDeFornecedores::Navegar()
{
    Mostrar();
    HabilitarEdicao(m_regras->Editando());
}

void TfrmCadastroDeFornecedores::LimparTela()
{
    // The row has to be gone before Navegar, which then finds nothing to show and blanks the
    // controls.
    m_regras->Esvaziar();
    vDbCnpjCpfOld.clear();
    Navegar();
}

// Takes a dataset field name, as carried by a refusal, and focuses the control that edits it. An
// unknown or empty name moves nothing. CanFocus is needed because setting the focus on a hidden or
// disabled control raises an exception, and rgDespesa, for one, can be hidden.
void TfrmCadastroDeFornecedores::Focar(const std::string& pCampo)
{
    TWinControl* c = nullptr;
    for (const auto& [e, campo] : Campos())
        if (pCampo == campo)
            c = e;
    if (pCampo == "CGC")
        c = dbCnpjCpf;
    else if (pCampo == "COD_UF")
        c = cbUF;
    else if (pCampo == "COD_CIDA")
        c = cbCidade;
    else if (pCampo == "SIGLA")
        c = rgTipo;
    else if (pCampo == "L06")
        c = rgDespesa;
    else if (pCampo == "GRUPO_FORN")
        c = cbGrupo;
    if (c && c->CanFocus())
        c->SetFocus();
}

// Shows a refusal and then moves to its field, in that order, so that the focus is set after the
// message has closed. For an invalid document the check runs again on the row's CGC and its result
// is dropped: the call is made for what it tells the user.
void TfrmCadastroDeFornecedores::MostrarRecusa(const TFornRecusa& pRecusa)
{
    if (pRecusa.DocumentoInvalido)
        core::CnpjValido(this, core::LimpaCnpjCpf(m_regras->QryForn01.FieldByName("CGC").AsString()), true);
    else if (pRecusa.Erro)
        core::Msg_ErroForm(this, pRecusa.Mensagem, pRecusa.Caixa);
    else
        core::Msg_InformacaoForm(this, pRecusa.Mensagem, pRecusa.Caixa);
    Focar(pRecusa.Campo);
}

// ---------------------------------------------------------------- lookup

void TfrmCadastroDeFornecedores::CarregarFornecedor(TFornBusca pBusca, const std::string& pValor)
{
    TFornRecusa recusa;
    const bool achou = m_regras->Carregar(pBusca, pValor, recusa);
    // Opened on each load, even for the same supplier, whereas HabilitarEdicao reopens just on a
    // change of code. It comes before Navegar so that the PDF buttons reflect the new rows.
    if (m_pdf)
        m_pdf->Abrir(m_regras->CodForn());
    vDbCnpjCpfOld.clear();
    Navegar();
    // A refusal is reported here when a row was found. A supplier that was not found is left to
    // the caller, which can ask Carregado.
    if (achou && recusa.Recusado)
        MostrarRecusa(recusa);
}

// Filters the typing and, on Enter, runs the lookup. A short number is a supplier code, a longer
// one a document. When a document is unknown, a client with the same number is offered first, then
// the company register where it is in use, and last comes a plain message.
void TfrmCadastroDeFornecedores::edCnpjCpfKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        // Digits only, and the editing keys.
        Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    // Swallows Enter, which a single-line edit would otherwise answer with a beep.
    Key = core::TECLA_NULA;
    lblMensagem->Caption("");
    lblMensagem->Font().Color(clBlack);
    const std::string numero = core::LimpaCnpjCpf(edCnpjCpf->Text());
    if (numero.empty())
        return;
    // Up to six digits count as a code and are padded with zeros, so 123 is searched as 000123.
    // From seven on the number must pass the document check before the database is asked.
    const bool codigo = numero.size() < 7;
    if (!codigo && !core::CnpjCpfValido(this, numero, true)) {
        edCnpjCpf->SetFocus();
        return;
    }
    const std::string valor = codigo ? core::ZerosEsquerda(numero, 6) : numero;
    CarregarFornecedor(codigo ? TFornBusca::Codigo : TFornBusca::Documento, valor);
    if (!m_regras->Carregado()) {
        if (codigo) {
            core::Msg_InformacaoForm(this, "Forncecedor não cadastrado!", {300, 220});
            edCnpjCpf->SetFocus();
            return;
        }
        TFornCliente cliente;
        if (m_regras->ClientePorDocumento(numero, cliente)) {
            if (core::Msg_Confirmacao(this, "CNPJ/CPF não cadastrado,\r\ndeseja copiar do cadastro de clientes?",
                                      {350, 220})) {
                // The new row must exist before the client is copied into it. TbNovoClick has
                // already painted that row blank, so Mostrar is needed again after the copy.
                TbNovoClick(nullptr);
                m_regras->CopiarCliente(cliente);
                Mostrar();
                edCnpjCpf->Text("");
            }
        } else if (shell::vPar_ParticConsultaCnpjCpfNaReceita && numero.size() < 14) {
            // Fewer than 14 digits at this point means a CPF, whose consultation needs input from
            // the user; a CNPJ goes on without it.
            core::Msg_InformacaoForm(
                this, "CNPJ/CPF não cadastrado, Informe a Dt. Nascimento e o Captcha para consultar!", core::cCaixaPadrao);
        } else if (shell::vPar_ParticConsultaCnpjCpfNaReceita) {
            // An unknown CNPJ is consulted at once in the company register.
            EntregarCnpj(numero);
            FrameWebConsCnpjCpf1btnConsultarClick(nullptr);
        } else {
            core::Msg_InformacaoForm(this, "CNPJ/CPF não cadastrado!", core::cCaixaPadrao);
        }
        return;
    }
    // The deleted supplier is already loaded and on screen when the question appears, so declining
    // has to clear the form again.
    if (m_regras->Apagado()) {
        edCnpjCpf->Text("");
        if (!core::Msg_Confirmacao(this, "Cadastro foi apagado,\r\ndeseja consulta-lo assim mesmo?", {400, 220})) {
            LimparTela();
            return;
        }
        lblMensagem->Font().Color(clBlack);
        lblMensagem->Caption("Cadastro apagado");
    }
    // After a code lookup the box is emptied. After a document lookup the number stays and is
    // passed to the frame if that is visible.
    if (codigo)
        edCnpjCpf->Text("");
    else if (FrameWebConsCnpjCpf1->Visible())
        EntregarCnpj(numero);
}

// ---------------------------------------------------------------- document, state and city

void TfrmCadastroDeFornecedores::dbCnpjCpfEnter(TObject*)
{
    // Keeps the digits as they were on entry, so that leaving can tell a changed document from an
    // untouched one. The box then shows the stored value without the display format, for editing.
    vDbCnpjCpfOld = core::LimpaCnpjCpf(dbCnpjCpf->Text());
    TDataSet& d = m_regras->QryForn01;
    if (d.Active() && (!d.IsEmpty() || m_regras->Editando()))
        dbCnpjCpf->Text(d.FieldByName("CGC").AsString());
    dbCnpjCpf->SelectAll();
}

void TfrmCadastroDeFornecedores::dbCnpjCpfExit(TObject*)
{
    if (m_regras->Editando())
        dbCnpjCpfSair();
    // Repaints from the row and not from the typing. After a duplicate was turned down, CGC is
    // null and the box goes blank.
    if (m_regras->Editando() || m_regras->Carregado())
        dbCnpjCpf->Text(core::FormataCnpjCpf(m_regras->QryForn01.FieldByName("CGC").AsString()));
}

// Brings the typed document into the row and checks it. False means that the focus went back to
// the box and the caller must stop, which TbGravarClick relies on. The row is written before the
// checks, so after a failed validity check it holds the typed digits, while a duplicate clears it.
bool TfrmCadastroDeFornecedores::dbCnpjCpfSair()
{
    TDataSet& d = m_regras->QryForn01;
    const std::string limpo = core::LimpaCnpjCpf(dbCnpjCpf->Text());
    if (limpo.empty())
        d.FieldByName("CGC").Clear();
    else
        d.FieldByName("CGC").AsString(limpo);
    // A document left as it was on entry is not validated again, so passing through the field of
    // an older record raises no message.
    if (limpo != vDbCnpjCpfOld && !limpo.empty() && !core::CnpjCpfValido(this, limpo, true)) {
        dbCnpjCpf->SetFocus();
        return false;
    }
    // A blank document is no one's: only a filled one can belong to another supplier.
    const std::string outro = limpo.empty() ? std::string() : m_regras->DocumentoDeOutro(limpo, Trim(dbCodForn->Text()));
    if (!outro.empty()) {
        core::Msg_InformacaoForm(this, "O fornecedor '" + outro + "' está com esse CPF/CNPJ!", {350, 220});
        d.FieldByName("CGC").Clear();
        // With the remembered value gone, typing the same number again counts as a change and is
        // checked once more.
        vDbCnpjCpfOld.clear();
        dbCnpjCpf->SetFocus();
        return false;
    }
    TFornCliente cliente;
    // Asked for a new supplier alone, recognised by its blank code, so the client's data is not
    // offered over an existing record.
    if (Trim(dbCodForn->Text()).empty() && !limpo.empty() && m_regras->ClientePorDocumento(limpo, cliente) &&
        core::Msg_Confirmacao(this,
                              "Foi encontrado um cadastro de cliente com esse CNPJ,\r\ndeseja copiar os dados para "
                              "esse fornecedor?",
                              {400, 220})) {
        // Saves what is already typed into the row; otherwise Mostrar would replace it with the
        // row's older values.
        Ler();
        m_regras->CopiarCliente(cliente);
        Mostrar();
    }
    return true;
}

void TfrmCadastroDeFornecedores::cbUFEnter(TObject*)
{
    m_ufAoEntrar = Escolhido(cbUF, m_ufs);
}

void TfrmCadastroDeFornecedores::cbUFExit(TObject*)
{
    // Refills the cities just when another state was chosen. Merely passing through the combo
    // keeps the selected city.
    if (Escolhido(cbUF, m_ufs) != m_ufAoEntrar) {
        CidadesPreencher();
        cbCidade->ItemIndex(-1);
    }
}

void TfrmCadastroDeFornecedores::cbCidadeEnter(TObject*)
{
    // The code is saved first, since refilling drops the selection, and the same city is then
    // found again by code.
    const std::string cidade = Escolhido(cbCidade, m_cidades);
    CidadesPreencher();
    Escolher(cbCidade, m_cidades, cidade);
}

// ---------------------------------------------------------------- toolbar

void TfrmCadastroDeFornecedores::TbNovoClick(TObject*)
{
    m_regras->Novo(vTransportadora);
    vDbCnpjCpfOld.clear();
    Navegar();
    // Works after Navegar alone: that call enables the panel, and focusing a box inside a disabled
    // one would raise an exception.
    dbNome->SetFocus();
}

void TfrmCadastroDeFornecedores::TbAlterarClick(TObject*)
{
    if (!m_regras->Carregado()) {
        core::Msg_InformacaoForm(this, "Você deve primeiro selecionar um fornecedor !", core::cCaixaPadrao);
        return;
    }
    m_regras->Alterar();
    Navegar();
    dbNome->SetFocus();
}

void TfrmCadastroDeFornecedores::TbExcluirClick(TObject*)
{
    // Obstacles are reported before the question, so the user is not asked to confirm a deletion
    // that will be turned down.
    const TFornRecusa r = m_regras->ExcluirVerificar(dbNome->Text());
    if (r.Recusado) {
        MostrarRecusa(r);
        return;
    }
    if (!core::Msg_Confirmacao(this, "Deseja excluir o registro?", {300, 220}))
        return;
    // A refusal or a database error leaves the form's row to the rules object, and success empties
    // the screen. The Navegar at the end brings the buttons in line after each outcome.
    const TFornGravacao g = m_regras->Excluir(TFornAmbiente::DaEstacao());
    if (g.Resultado == TFornGravado::Recusado)
        MostrarRecusa(g.Recusa);
    else if (g.Resultado == TFornGravado::ErroBanco)
        core::Msg_ErroForm(this, g.Mensagem, core::cCaixaPadrao);
    else
        LimparTela();
    Navegar();
}

void TfrmCadastroDeFornecedores::TbGravarClick(TObject*)
{
    // The order matters: document, account code, Ler, checks, write. The toolbar consists of speed
    // buttons, which take no focus when clicked, so the field being edited gets no OnExit and its
    // check has to be called from here.
    if (!m_regras->Editando())
        return;
    // Pending typing in the document field reaches the row through its own leaving check.
    if (dbCnpjCpf->Focused() && !dbCnpjCpfSair())
        return;
    // A chart-of-accounts code that is not a whole number of an entry never reaches the row.
    if (!Trim(dbPlanoConta->Text()).empty()) {
        // Must come before Ler, which would turn text that is not a number into 0 where the field
        // is an integer.
        const TFornRecusa plano = m_regras->PlanoContaDigitado(dbPlanoConta->Text());
        if (plano.Recusado) {
            PlanoContaRecusar(plano);
            return;
        }
    }
    Ler();
    // Read once, so the checks and the write work with the same station settings.
    const TFornAmbiente ambiente = TFornAmbiente::DaEstacao();
    const TFornRecusa r = m_regras->VerificarAntesDeSalvar(ambiente);
    if (r.Recusado) {
        // A refusal comes in two kinds. A plain one stops the saving; one marked Pergunta is put
        // as a question, and yes lets the saving go on. Both ways of stopping repaint from the row
        // first, so the screen shows what the checks left there.
        if (!r.Pergunta) {
            Mostrar();
            MostrarRecusa(r);
            return;
        }
        if (!core::Msg_Confirmacao(this, r.Mensagem, r.Caixa)) {
            Mostrar();
            Focar(r.Campo);
            return;
        }
    }
    // The second argument tells whether the type is Despesa, the item at index 1.
    const TFornGravacao g = m_regras->Gravar(ambiente, rgTipo->ItemIndex() == 1);
    // Comes before any message, so that behind it the form already shows whether the edit has
    // ended or is still open.
    Navegar();
    if (g.Resultado == TFornGravado::Recusado)
        MostrarRecusa(g.Recusa);
    else if (g.Resultado == TFornGravado::ErroBanco)
        core::Msg_ErroForm(this, g.Mensagem, core::cCaixaPadrao);
}

void TfrmCadastroDeFornecedores::TbCancelarClick(TObject*)
{
    m_regras->Cancelar();
    Navegar();
    if (edCnpjCpf->CanFocus())
        edCnpjCpf->SetFocus();
}

void TfrmCadastroDeFornecedores::TbPesquisarClick(TObject*)
{
    edCnpjCpf->Text("");
    if (!vFormPesquisa)
        return;
    vFormPesquisa->Btn_CadForn->Visible(false);
    // The search form is created once and reused, so what is set on it here stays for later
    // openings.
    if (vTransportadora)
        vFormPesquisa->vTransportadora = true;
    else
        vFormPesquisa->vTipoFornecedor = fornTodos;
    // Just the code is taken from the search. The supplier is loaded afresh by it, on the same
    // path as a typed code.
    if (core::MostraModal(this, vFormPesquisa, true) == mrOk)
        CarregarFornecedor(TFornBusca::Codigo, vFormPesquisa->cdsPesquisa.FieldByName("CODFORN").AsString());
}

void TfrmCadastroDeFornecedores::TbImprimirClick(TObject*)
{
    if (!m_regras->Carregado()) {
        core::Msg_InformacaoForm(this, "Você deve primeiro selecionar um fornecedor !", core::cCaixaPadrao);
        return;
    }
    // The destructor enables the form again on every way out, including an exception from the
    // report.
    struct Reabilitar {
        TForm* f;
        ~Reabilitar() { f->Enabled(true); }
    } reabilitar{this};
    Enabled(false);
    // The report works directly on the query that holds the loaded supplier, so that query must
    // stay open until the preview closes.
    TRelatCadastroDeFornecedores rel(this, m_regras->QryForn01);
    std::string filial;
    if (shell::DMMaster)
        shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, filial, true);
    rel.Cabecalho(Now(), filial, estado::sessao.vNomeUsr);
    core::QuickRep_VisualizarModal(*rel.QuickRep1);
}

// ---------------------------------------------------------------- PDF attachment

void TfrmCadastroDeFornecedores::HabilitaControlesPdf(bool pHabilitar)
{
    // The order of the conditions protects the calls: TemPdf is reached just when m_pdf exists and
    // a supplier is loaded. Upload needs no more than that, while download and delete also need a
    // stored PDF.
    const bool carregado = pHabilitar && m_pdf && m_regras->Carregado();
    PdfUpload->Enabled(carregado);
    const bool temPdf = carregado && m_pdf->TemPdf();
    PdfDownload->Enabled(temPdf);
    btnPdfApagar->Enabled(temPdf);
}

// Tests the same conditions as the enabling of the buttons, but at the moment of the click and
// with a message for the user. pComPdf adds the demand for a stored PDF.
bool TfrmCadastroDeFornecedores::PdfConferir(bool pComPdf)
{
    if (!m_pdf || !m_regras->Carregado()) {
        core::Msg_InformacaoForm(this, "Não existe nenhum fornecedor selecionado!", core::cCaixaPadrao);
        return false;
    }
    if (pComPdf && !m_pdf->TemPdf()) {
        core::Msg_InformacaoForm(this, "Esse fornecedor não possui PDF!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

void TfrmCadastroDeFornecedores::PdfUploadClick(TObject*)
{
    if (!PdfConferir(false))
        return;
    // The buttons follow the browsing state again also when the file cannot be read.
    const AoSair reabilitar([this] { HabilitaControlesPdf(!m_regras->Editando()); });
    std::string arquivo;
    if (!core::Dlg_AbrirArquivo(this, arquivo, "PDF (*.pdf)|*.pdf") || Trim(arquivo).empty())
        return;
    // The attachment must stand on the supplier shown, or the file would be stored under another
    // one.
    if (m_pdf->CodForn() != m_regras->CodForn())
        m_pdf->Abrir(m_regras->CodForn());
    m_pdf->Enviar(arquivo);
}

void TfrmCadastroDeFornecedores::PdfDownloadClick(TObject*)
{
    if (!PdfConferir(true))
        return;
    std::string arquivo = TFornPdf::ArquivoProposto(shell::vPastaArquivos, m_regras->CodForn());
    std::string pasta;
    core::Arquivo_Pasta(arquivo, pasta);
    // The folder is made before the dialog opens, so the proposed path exists by then; it stays
    // even if the user cancels.
    core::Pasta_Criar(pasta, true, false, 3);
    if (!core::Dlg_SalvarArquivo(this, arquivo, "PDF (*.pdf)|*.pdf") || Trim(arquivo).empty())
        return;
    m_pdf->Baixar(arquivo);
    // arquivo now holds the path confirmed in the dialog, which may differ from the proposed one.
    core::Msg_InformacaoForm(this, "Download do arquivo salvo:\r\n  " + arquivo, core::cCaixaPadrao);
}

void TfrmCadastroDeFornecedores::btnPdfApagarClick(TObject*)
{
    if (!PdfConferir(true))
        return;
    if (!core::Msg_Confirmacao(this, "Deseja excluir o registro ?", {400, 220}))
        return;
    m_pdf->Apagar();
    // The answer of TemPdf has changed, so download and delete are judged again.
    HabilitaControlesPdf(!m_regras->Editando());
}

// ---------------------------------------------------------------- company register

void TfrmCadastroDeFornecedores::edCnpjCpfExit(TObject*)
{
    const std::string texto = Trim(edCnpjCpf->Text());
    if (!texto.empty() && shell::vPar_ParticConsultaCnpjCpfNaReceita)
        EntregarCnpj(texto);
}

void TfrmCadastroDeFornecedores::EntregarCnpj(const std::string& pTexto)
{
    // Ignores a call that arrives while the frame is still taking the number. Should the hand-over
    // move the focus, edCnpjCpfExit would otherwise lead back in here.
    if (m_entregandoCnpj)
        return;
    m_entregandoCnpj = true;
    const AoSair fim([this] { m_entregandoCnpj = false; });
    FrameWebConsCnpjCpf1->setCnpjCpf(this, pTexto, true);
}

void TfrmCadastroDeFornecedores::FrameWebConsCnpjCpf1btnConsultarClick(TObject* Sender)
{
    cadastros::TFrameWebConsCnpjCpf& f = *FrameWebConsCnpjCpf1;
    f.btnConsultarClick(Sender);
    // Without a result from the consultation the row and the screen stay as they were.
    if (!f.getConsulta())
        return;
    // The answer is copied into a plain structure, so the rules object works without knowing the
    // frame.
    cadastros::TWebConsCnpjCpf_Dados dados;
    dados.Nome = f.getNome();
    dados.Fantasia = f.getFantasia();
    dados.Inscr = f.getInscr();
    dados.EndPossui = f.getEndPossui();
    dados.Cep = f.getCep();
    dados.Cod_Uf = f.getCod_Uf();
    dados.Cod_Cida = f.getCod_Cida();
    dados.Bairro = f.getBairro();
    dados.Endereco = f.getEndeCompleto();
    dados.Email = f.getEmail();
    dados.Telefone = f.getTelefone();
    dados.Telefone2 = f.getTelefone2();
    const TFornRecusa r = m_regras->WebAplicar(edCnpjCpf->Text(), dados, vTransportadora);
    vDbCnpjCpfOld.clear();
    // The new values are painted before a refusal is shown, since the refusal ends by focusing a
    // control that must already be enabled.
    Navegar();
    if (r.Recusado) {
        MostrarRecusa(r);
        return;
    }
    if (dbNome->CanFocus())
        dbNome->SetFocus();
}

void TfrmCadastroDeFornecedores::FrameWebConsCnpjCpf1edtUFKeyPress(TObject* Sender, Char& Key)
{
    // Enter in the frame's state box does the same as its button; other keys pass through
    // unchanged.
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    FrameWebConsCnpjCpf1btnConsultarClick(Sender);
}

// ---------------------------------------------------------------- postcode

void TfrmCadastroDeFornecedores::btnCepClick(TObject*)
{
    if (!m_regras->Editando())
        return;
    // Blocks a second lookup while this one is running.
    btnCep->Enabled(false);
    // In every case, also when the lookup ends the action after its message, the button comes back.
    const AoSair habilitar([this] {
        // Clicks made during the lookup are still in the queue. Handling them while the button is
        // disabled discards them; enabled first, it would start another lookup.
        Application->ProcessMessages();
        btnCep->Enabled(true);
    });
    cadastros::TConsultaCep consulta(this, "");
    // The typed values go into the row before the lookup, because Mostrar repaints the whole form
    // from it afterwards.
    Ler();
    const cadastros::TCep cep = consulta.Search(this, core::LimpaCep(dbCep->Text()), true);
    if (!m_regras->CepAplicar(cep))
        return;
    Mostrar();
    if (dbEnde->CanFocus()) {
        dbEnde->SetFocus();
        // Puts the caret behind the last character of the address, so typing continues it.
        dbEnde->SelStart(core::TextoTamanho(dbEnde->Text()));
    }
}

void TfrmCadastroDeFornecedores::dbCepExit(TObject*)
{
    if (!m_regras->Editando())
        return;
    // Starts the lookup by itself just for a complete postcode of eight digits with district and
    // address both blank, so leaving the field does not overwrite an address already typed.
    if (core::LimpaCep(dbCep->Text()).size() == 8 && Trim(dbBairro->Text()).empty() && Trim(dbEnde->Text()).empty())
        btnCepClick(nullptr);
}

// ---------------------------------------------------------------- chart of accounts

void TfrmCadastroDeFornecedores::PlanoContaPesquisar()
{
    // The modal search takes the focus from the account box, whose OnExit would open the search
    // again. DBPLANOExit tests the same flag.
    if (m_planoOcupado)
        return;
    m_planoOcupado = true;
    const AoSair fim([this] { m_planoOcupado = false; });
    Ler();
    int reduzida = 0;
    std::string descricao;
    // The search lives for this one opening: made here, freed here.
    financeiro::TFrmConsultaPlano* p = nullptr;
    core::Form_CriarSeNil(p, 3);
    if (!p)
        return;
    // Takes ownership right after the null test, so the search form is freed on every later way
    // out.
    std::unique_ptr<financeiro::TFrmConsultaPlano> dono(p);
    p->setChamadoPeloForm(this);
    // Anything but a confirmed row leaves 0 and an empty description, and these are passed to
    // PlanoContaEscolher as well.
    if (core::MostraModal(this, p, true) == mrOk && p->cdsPlanoContas.Active() && !p->cdsPlanoContas.IsEmpty()) {
        reduzida = p->cdsPlanoContas.FieldByName("Reduzida").AsInteger();
        descricao = p->cdsPlanoContas.FieldByName("Descricao").AsString();
    }
    m_regras->PlanoContaEscolher(reduzida, descricao);
    Mostrar();
}

void TfrmCadastroDeFornecedores::SpeedButton1Click(TObject*)
{
    if (!m_regras->Editando())
        return;
    PlanoContaPesquisar();
    if (dbPlanoConta->CanFocus())
        dbPlanoConta->SetFocus();
}

// Enter on a blank box opens the search. On a filled one it moves to the representative, and
// leaving the box this way triggers the check in DBPLANOExit.
void TfrmCadastroDeFornecedores::DBPLANOKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Trim(dbPlanoConta->Text()).empty()) {
        SpeedButton1Click(nullptr);
        return;
    }
    if (dbRepres->CanFocus())
        dbRepres->SetFocus();
}

// The flag stays up while the message is open and the focus returns, so the box losing focus in
// between does not start the check again.
void TfrmCadastroDeFornecedores::PlanoContaRecusar(const TFornRecusa& pRecusa)
{
    m_planoOcupado = true;
    const AoSair fim([this] { m_planoOcupado = false; });
    MostrarRecusa(pRecusa);
}

// Leaving a blank box opens the search, and a filled one is checked. Outside an edit, or while a
// search or refusal is under way, nothing happens.
void TfrmCadastroDeFornecedores::DBPLANOExit(TObject*)
{
    if (!m_regras->Editando() || m_planoOcupado)
        return;
    if (Trim(dbPlanoConta->Text()).empty()) {
        PlanoContaPesquisar();
        return;
    }
    const TFornRecusa r = m_regras->PlanoContaDigitado(dbPlanoConta->Text());
    if (r.Recusado) {
        // The typed code stays in the field until the user corrects or clears it.
        PlanoContaRecusar(r);
        return;
    }
    // Both boxes are read back from the row, so the screen shows the accepted code and its
    // description instead of the raw typing.
    dbPlanoContaDescricao->Text(m_regras->QryForn01.FieldByName("LKPLANOCONTA_DESCRICAO").AsString());
    dbPlanoConta->Text(m_regras->QryForn01.FieldByName("PLANOCONTA").AsString());
}

} // namespace estoque
