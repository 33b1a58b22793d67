// uCadastroDeFornecedores.cpp
#include "estoque/uCadastroDeFornecedores.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

TfrmCadastroDeFornecedores* frmCadastroDeFornecedores = nullptr;

namespace {

// The newer stack's main connection; a register made without it reads nothing.
TFDConnection& ConexaoDoCadastro()
{
    static TFDConnection semBanco;
    return core::SqlFD_Principal && core::SqlFD_Principal() ? core::SqlFD_ConexaoPrincipal() : semBanco;
}

// The code of a combo's chosen item, empty without one.
std::string Escolhido(const TComboBox* c, const std::vector<std::string>& codigos)
{
    const int i = c->ItemIndex();
    return i >= 0 && i < int(codigos.size()) ? codigos[size_t(i)] : std::string();
}

void Escolher(TComboBox* c, const std::vector<std::string>& codigos, const std::string& codigo)
{
    int i = -1;
    for (size_t k = 0; k < codigos.size(); ++k)
        if (codigos[k] == codigo)
            i = int(k);
    c->ItemIndex(i);
}

} // namespace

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

    pnlDados = core::Controle_Nomeado<TPanel>(this, "pnlDados", 0, 46, 820, 554);
    pnlDados->Align(alClient);
    pnlDados->Caption("");
    pnlDados->BevelOuter(bvNone);
    TPanel* p = pnlDados;
    lblMensagem = core::Controle_Nomeado<TLabel>(p, "lblMensagem", 8, 2, 400, 18);
    lblMensagem->Font().Style(fsBold);
    const auto caixa = [p]<class E = TEdit>(const char* nome, const char* rotulo, int cx, int cy, int largura,
                                           int tamanho, E* = nullptr) {
        core::Controle_Rotulo(p, rotulo, cx, cy, largura);
        E* e = core::Controle_Caixa<E>(p, nome, cx, cy + 18, largura, 24);
        if (tamanho > 0)
            e->MaxLength(tamanho);
        return e;
    };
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
    dbPlanoContaDescricao = core::Controle_Caixa<TEdit>(p, "dbPlanoContaDescricao", 104, 332, 300, 24, true);

    gbRepresentante = core::Controle_Nomeado<TGroupBox>(p, "gbRepresentante", 8, 364, 804, 150);
    gbRepresentante->Caption("Representante");
    TGroupBox* g = gbRepresentante;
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
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TfrmCadastroDeFornecedores::~TfrmCadastroDeFornecedores()
{
    if (frmCadastroDeFornecedores == this)
        frmCadastroDeFornecedores = nullptr;
}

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
    vTabelaPdf = "Forn01.Pdf";
    for (TEdit* e : {dbCodForn, dbUltima, dbPlanoContaDescricao})
        core::EstadoCampo(e, false, 0);
    core::EstadoCampo(dbNome, true, 1);
    Pnl_Menu->BevelOuter(bvNone);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbNovo, core::TDovrNameImagem::NOVO);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTSpeedButton(TbImprimir, core::TDovrNameImagem::IMPRIMIR);
    }
    // A button with its icon is as wide as its caption needs; the lookup field follows the last one.
    int x = 2;
    for (TSpeedButton* b : {TbNovo, TbAlterar, TbExcluir, TbGravar, TbCancelar, TbPesquisar, TbImprimir, SbSair}) {
        b->Width(std::max(b->Width(), b->LarguraIdeal()));
        b->Left(x);
        x += b->Width() + 2;
    }
    lblCnpjCpf->Left(x + 10);
    edCnpjCpf->Left(x + 10);
}

void TfrmCadastroDeFornecedores::FormShow(TObject*)
{
    // Safe form: the register's rights are the user's own, read on the register's module.
    vDireitos = CadastroDeFornecedores_Direitos();
    if (vTransportadora)
        for (TControl* c : std::initializer_list<TControl*>{rgTipo, rgDespesa, cbTransportadora})
            c->Enabled(false);
    if (shell::Empresa_Perfil("KZQ")) {
        for (TMaskEdit* e : {dbTele, dbTele2, dbFax, dbFoneRep, dbFaxRep})
            e->EditMask("\\(99\\) 9999-9999;0;_");
        lblEndRep->Caption("Observação");
    }
    m_regras->GruposAbrir();
    cbGrupo->Items().Clear();
    m_grupos.clear();
    cbGrupo->Items().Add("");
    m_grupos.push_back(0);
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
    LimparTela();
    if (edCnpjCpf->CanFocus())
        edCnpjCpf->SetFocus();
}

void TfrmCadastroDeFornecedores::FormClose(TObject*, TCloseAction&)
{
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
    const bool linha = d.Active() && (!d.IsEmpty() || m_regras->Editando());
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
    Escolher(cbGrupo, [&] {
        std::vector<std::string> v;
        for (int g : m_grupos)
            v.push_back(std::to_string(g));
        return v;
    }(), texto("GRUPO_FORN").empty() ? "0" : texto("GRUPO_FORN"));
    Escolher(cbUF, m_ufs, texto("COD_UF"));
    CidadesPreencher();
    Escolher(cbCidade, m_cidades, texto("COD_CIDA"));
    cbRegime->ItemIndex(StrToIntDef(texto("L05"), 0) - 1);
    Escolher(cbUfRep, Forn01_UfsRepresentante(), Trim(texto("UF_REP")));
    const std::string sigla = texto("SIGLA");
    rgTipo->ItemIndex(sigla == "F" ? 0 : sigla == "D" ? 1 : -1);
    const std::string l06 = texto("L06");
    rgDespesa->ItemIndex(l06 == "0" ? 0 : l06 == "1" ? 1 : -1);
    rgDespesa->Visible(sigla == "D");
    cbOcultarCaixa->Checked(texto("L03") == "1");
    cbTransportadora->Checked(texto("L07") == "1");
    cbOcultarDre->Checked(texto("L08") == "1");
}

void TfrmCadastroDeFornecedores::Ler()
{
    TDataSet& d = m_regras->QryForn01;
    if (!m_regras->Editando())
        return;
    for (const auto& [e, campo] : Campos()) {
        TField& f = d.FieldByName(campo);
        if (f.ReadOnly() || e == dbCodForn || e == dbUltima || e == dbPlanoContaDescricao)
            continue;
        const std::string t = Trim(e->Text());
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
    const int grupo = cbGrupo->ItemIndex() > 0 ? m_grupos[size_t(cbGrupo->ItemIndex())] : 0;
    if (grupo > 0)
        d.FieldByName("GRUPO_FORN").AsInteger(grupo);
    else
        d.FieldByName("GRUPO_FORN").Clear();
    d.FieldByName("COD_UF").AsString(Escolhido(cbUF, m_ufs));
    d.FieldByName("COD_CIDA").AsString(Escolhido(cbCidade, m_cidades));
    if (cbRegime->ItemIndex() >= 0)
        d.FieldByName("L05").AsFloat(cbRegime->ItemIndex() + 1);
    d.FieldByName("UF_REP").AsString(Escolhido(cbUfRep, Forn01_UfsRepresentante()));
    if (rgTipo->ItemIndex() >= 0)
        d.FieldByName("SIGLA").AsString(rgTipo->ItemIndex() == 0 ? "F" : "D");
    if (rgDespesa->ItemIndex() >= 0)
        d.FieldByName("L06").AsFloat(rgDespesa->ItemIndex());
    d.FieldByName("L03").AsFloat(cbOcultarCaixa->Checked() ? 1 : 0);
    d.FieldByName("L07").AsFloat(cbTransportadora->Checked() ? 1 : 0);
    d.FieldByName("L08").AsFloat(cbOcultarDre->Checked() ? 1 : 0);
}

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
    pnlDados->Enabled(pEditando || carregado);
    if (vTransportadora)
        for (TControl* c : std::initializer_list<TControl*>{rgTipo, rgDespesa, cbTransportadora})
            c->Enabled(false);
}

void TfrmCadastroDeFornecedores::Navegar()
{
    Mostrar();
    HabilitarEdicao(m_regras->Editando());
}

void TfrmCadastroDeFornecedores::LimparTela()
{
    m_regras->Esvaziar();
    vDbCnpjCpfOld.clear();
    Navegar();
}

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
    vDbCnpjCpfOld.clear();
    Navegar();
    if (achou && recusa.Recusado)
        MostrarRecusa(recusa);
}

void TfrmCadastroDeFornecedores::edCnpjCpfKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        // Digits only, and the editing keys.
        Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    Key = core::TECLA_NULA;
    lblMensagem->Caption("");
    lblMensagem->Font().Color(clBlack);
    const std::string numero = core::LimpaCnpjCpf(edCnpjCpf->Text());
    if (numero.empty())
        return;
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
                TbNovoClick(nullptr);
                m_regras->CopiarCliente(cliente);
                Mostrar();
                edCnpjCpf->Text("");
            }
        } else if (shell::vPar_ParticConsultaCnpjCpfNaReceita && numero.size() < 14) {
            core::Msg_InformacaoForm(
                this, "CNPJ/CPF não cadastrado, Informe a Dt. Nascimento e o Captcha para consultar!", core::cCaixaPadrao);
        } else {
            core::Msg_InformacaoForm(this, "CNPJ/CPF não cadastrado!", core::cCaixaPadrao);
        }
        return;
    }
    if (m_regras->Apagado()) {
        edCnpjCpf->Text("");
        if (!core::Msg_Confirmacao(this, "Cadastro foi apagado,\r\ndeseja consulta-lo assim mesmo?", {400, 220})) {
            LimparTela();
            return;
        }
        lblMensagem->Font().Color(clBlack);
        lblMensagem->Caption("Cadastro apagado");
    }
    if (codigo)
        edCnpjCpf->Text("");
}

// ---------------------------------------------------------------- document, state and city

void TfrmCadastroDeFornecedores::dbCnpjCpfEnter(TObject*)
{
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
    if (m_regras->Editando() || m_regras->Carregado())
        dbCnpjCpf->Text(core::FormataCnpjCpf(m_regras->QryForn01.FieldByName("CGC").AsString()));
}

bool TfrmCadastroDeFornecedores::dbCnpjCpfSair()
{
    TDataSet& d = m_regras->QryForn01;
    const std::string limpo = core::LimpaCnpjCpf(dbCnpjCpf->Text());
    if (limpo.empty())
        d.FieldByName("CGC").Clear();
    else
        d.FieldByName("CGC").AsString(limpo);
    if (limpo != vDbCnpjCpfOld && !limpo.empty() && !core::CnpjCpfValido(this, limpo, true)) {
        dbCnpjCpf->SetFocus();
        return false;
    }
    // A blank document is no one's: only a filled one can belong to another supplier.
    const std::string outro = limpo.empty() ? std::string() : m_regras->DocumentoDeOutro(limpo, Trim(dbCodForn->Text()));
    if (!outro.empty()) {
        core::Msg_InformacaoForm(this, "O fornecedor '" + outro + "' está com esse CPF/CNPJ!", {350, 220});
        d.FieldByName("CGC").Clear();
        vDbCnpjCpfOld.clear();
        dbCnpjCpf->SetFocus();
        return false;
    }
    TFornCliente cliente;
    if (Trim(dbCodForn->Text()).empty() && !limpo.empty() && m_regras->ClientePorDocumento(limpo, cliente) &&
        core::Msg_Confirmacao(this,
                              "Foi encontrado um cadastro de cliente com esse CNPJ,\r\ndeseja copiar os dados para "
                              "esse fornecedor?",
                              {400, 220})) {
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
    if (Escolhido(cbUF, m_ufs) != m_ufAoEntrar) {
        CidadesPreencher();
        cbCidade->ItemIndex(-1);
    }
}

void TfrmCadastroDeFornecedores::cbCidadeEnter(TObject*)
{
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
    const TFornRecusa r = m_regras->ExcluirVerificar(dbNome->Text());
    if (r.Recusado) {
        MostrarRecusa(r);
        return;
    }
    if (!core::Msg_Confirmacao(this, "Deseja excluir o registro?", {300, 220}))
        return;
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
    if (!m_regras->Editando())
        return;
    // Pending typing in the document field reaches the row through its own leaving check.
    if (dbCnpjCpf->Focused() && !dbCnpjCpfSair())
        return;
    Ler();
    const TFornAmbiente ambiente = TFornAmbiente::DaEstacao();
    const TFornRecusa r = m_regras->VerificarAntesDeSalvar(ambiente);
    if (r.Recusado) {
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
    const TFornGravacao g = m_regras->Gravar(ambiente, rgTipo->ItemIndex() == 1);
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
    if (vTransportadora)
        vFormPesquisa->vTransportadora = true;
    else
        vFormPesquisa->vTipoFornecedor = fornTodos;
    if (core::MostraModal(this, vFormPesquisa, true) == mrOk)
        CarregarFornecedor(TFornBusca::Codigo, vFormPesquisa->cdsPesquisa.FieldByName("CODFORN").AsString());
}

void TfrmCadastroDeFornecedores::TbImprimirClick(TObject*)
{
    if (!m_regras->Carregado()) {
        core::Msg_InformacaoForm(this, "Você deve primeiro selecionar um fornecedor !", core::cCaixaPadrao);
        return;
    }
    struct Reabilitar {
        TForm* f;
        ~Reabilitar() { f->Enabled(true); }
    } reabilitar{this};
    Enabled(false);
    TRelatCadastroDeFornecedores rel(this, m_regras->QryForn01);
    std::string filial;
    if (shell::DMMaster)
        shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, true, filial, true);
    rel.Cabecalho(Now(), filial, estado::sessao.vNomeUsr);
    core::QuickRep_VisualizarModal(*rel.QuickRep1);
}

} // namespace estoque
