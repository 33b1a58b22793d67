// UFrmVenda_CadCliente_Resumido.cpp
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/WebServCep.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uRegistro.h"
#include "shell/uSessao.h"
#include <QChar>
#include <QString>

namespace cadastros {

// Runs the short customer dialog: it loads a customer, lets the user edit it with its dependants,
// and saves it. The rules object m_regras holds the datasets and the business checks, while the
// form moves values between them and the controls. TelaMostrar copies the record to the screen and
// TelaLer copies the screen back, so code that changes the record calls TelaLer before and
// TelaMostrar after. ConsultaCliente is the modal entry; it loads through LocalizaCliente,
// discards whatever was not saved, and leaves the main customer fields in the form's members.
TFrmVenda_CadCliente_Resumido* FrmVenda_CadCliente_Resumido = nullptr;
TCadClienteEtiqueta CadCliente_Etiqueta;

namespace {

// The dependants grid's columns with an editor laid over the cell (upper-cased field names).
const std::string cCampoTipoDep = "LKTIPO_DEP";
const std::string cCampoNasc = "NASC";

bool Branco(const std::string& s)
{
    return Trim(s).empty();
}

// A blank date edit empties the field; a text that is no day leaves it as it was.
void DataParaCampo(TDateEdit* pEdit, TField& pCampo)
{
    try {
        const TDateTime data = pEdit->Date();
        // Date 0 stands for a blank edit, so the calendar's day zero cannot be stored as a real
        // date.
        if (data == 0)
            pCampo.Clear();
        else
            pCampo.AsDateTime(data);
    } catch (const EConvertError&) {
    }
}

TLabel* Rotulo(TWinControl* pai, const char* texto, int x, int y, int w = 120)
{
    TLabel* l = core::Controle_NaTela<TLabel>(pai, x, y, w, 16);
    l->Caption(texto);
    return l;
}

} // namespace

std::string CadCliente_SintegraEndereco(const std::string& pEndereco)
{
    const std::string e = Trim(pEndereco);
    const std::string m = LowerCase(e);
    const bool web = (m.rfind("http://", 0) == 0 && m.size() > 7) || (m.rfind("https://", 0) == 0 && m.size() > 8);
    return web ? e : "";
}

// Creates the rules first, on the connection of DMMaster, which must therefore exist already. The
// body then builds the controls, ties the grids to the rules' datasets and sets the event handlers
// last, so that no handler meets a control that is not there yet.
TFrmVenda_CadCliente_Resumido::TFrmVenda_CadCliente_Resumido(TComponent* AOwner)
    : TForm(AOwner), m_regras(std::make_unique<TVenda_CadCliente_ResumidoRegras>(shell::DMMaster->IBServer))
{
    Name("FrmVenda_CadCliente_Resumido");
    Caption("Dados do Cliente");
    Position(poScreenCenter);
    KeyPreview(true);
    // The rules have no window of their own: their notices and questions come back through these
    // two callbacks, shown over this form.
    m_regras->Avisar = [this](const std::string& t) { core::Msg_ErroForm(this, t, core::cCaixaPadrao); };
    m_regras->Perguntar = [this](const std::string& t) { return core::Msg_Confirmacao(this, t, core::cCaixaMedia); };

    Moldura.Montar(this, {.Largura = 900, .Altura = 640, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 874, 1, 23, 23);
    btnClose->Caption("X");

    pnlConsultaCnpjCpf = core::Controle_Nomeado<TPanel>(pnlForm, "pnlConsultaCnpjCpf", 0, 25, 900, 80);
    pnlConsultaCnpjCpf->Align(alTop);
    pnlConsultaCnpjCpf->Caption("");
    pnlConsultaCnpjCpfInterno = core::Controle_Nomeado<TPanel>(pnlConsultaCnpjCpf, "pnlConsultaCnpjCpfInterno", 4, 2,
                                                               892, 76);
    pnlConsultaCnpjCpfInterno->Caption("");
    pnlConsultaCnpjCpfTitulo = core::Controle_Nomeado<TPanel>(pnlConsultaCnpjCpfInterno, "pnlConsultaCnpjCpfTitulo", 0,
                                                              0, 892, 20);
    pnlConsultaCnpjCpfTitulo->Align(alTop);
    pnlConsultaCnpjCpfTitulo->Caption("");
    lblConsultaCnpjCpf = Rotulo(pnlConsultaCnpjCpfTitulo, "Consulta Cnpj/Cpf Receita Federal", 4, 2, 300);
    lblConsultaCnpjCpf->Name("lblConsultaCnpjCpf");
    lblCnpjCpf = Rotulo(pnlConsultaCnpjCpfInterno, "CNPJ/CPF", 8, 32, 70);
    EditCNPJ = core::Controle_Nomeado<TEdit>(pnlConsultaCnpjCpfInterno, "EditCNPJ", 8, 48, 150, 21);
    EditCNPJ->CharCase(ecUpperCase);
    FrameWebConsCnpjCpf1 = new TFrameWebConsCnpjCpf(pnlConsultaCnpjCpfInterno);
    FrameWebConsCnpjCpf1->Parent(pnlConsultaCnpjCpfInterno);
    FrameWebConsCnpjCpf1->Name("FrameWebConsCnpjCpf1");
    FrameWebConsCnpjCpf1->SetBounds(166, 20, 470, 52);

    Panel3 = core::Controle_Nomeado<TPanel>(pnlForm, "Panel3", 0, 105, 900, 250);
    Panel3->Align(alTop);
    Panel3->Caption("");
    Rotulo(Panel3, "Código", 8, 8, 60);
    dbCodClie = core::Controle_Nomeado<TDBEdit>(Panel3, "dbCodClie", 8, 24, 70, 21);
    Rotulo(Panel3, "Nome", 86, 8);
    NomeCliente = core::Controle_Nomeado<TDBEdit>(Panel3, "NomeCliente", 86, 24, 380, 21);
    NomeCliente->CharCase(ecUpperCase);
    NomeCliente->MaxLength(50);
    cbPessoaFisica = core::Controle_Nomeado<TCheckBox>(Panel3, "cbPessoaFisica", 476, 26, 120, 20);
    cbPessoaFisica->Caption("&Pessoa física");
    NotebookCpfCnpj = core::Controle_Nomeado<TNotebook>(Panel3, "NotebookCpfCnpj", 8, 48, 560, 44);
    NotebookCpfCnpj->Pages().Clear();
    NotebookCpfCnpj->Pages().Add("PessoaFissica");
    NotebookCpfCnpj->Pages().Add("PessoaJuridica");
    TPage* pf = NotebookCpfCnpj->Page(0);
    TPage* pj = NotebookCpfCnpj->Page(1);
    Rotulo(pf, "CPF", 0, 2, 60);
    dbCpf = core::Controle_Nomeado<TDBEdit>(pf, "dbCpf", 0, 18, 120, 21);
    dbCpf->MaxLength(14);
    btnConsCpf = core::Controle_Nomeado<TSpeedButton>(pf, "btnConsCpf", 122, 18, 22, 21);
    btnConsCpf->Visible(false);
    Rotulo(pf, "RG", 150, 2, 60);
    dbRG = core::Controle_Nomeado<TDBEdit>(pf, "dbRG", 150, 18, 130, 21);
    dbRG->MaxLength(15);
    lblIdentOrgaoExpedidor = Rotulo(pf, cCadCliente_RotuloOrgao, 288, 2, 70);
    dbIdentOrgaoExpedidor = core::Controle_Nomeado<TDBEdit>(pf, "dbIdentOrgaoExpedidor", 288, 18, 80, 21);
    dbIdentOrgaoExpedidor->MaxLength(8);
    dbIdentOrgaoExpedidor->CharCase(ecUpperCase);
    Rotulo(pj, "CNPJ", 0, 2, 60);
    dbCnpj = core::Controle_Nomeado<TDBEdit>(pj, "dbCnpj", 0, 18, 150, 21);
    dbCnpj->MaxLength(18);
    Rotulo(pj, "Inscrição estadual", 158, 2, 140);
    dbIE = core::Controle_Nomeado<TDBEdit>(pj, "dbIE", 158, 18, 150, 21);
    dbIE->MaxLength(18);
    imgSintegra = core::Controle_Nomeado<TImage>(pj, "imgSintegra", 314, 16, 24, 24);
    dbSexo = core::Controle_Nomeado<TDBRadioGroup>(Panel3, "dbSexo", 576, 46, 200, 44);
    dbSexo->Caption(" Sexo ");
    dbSexo->Columns(2);
    dbSexo->Items().Add("Masculino");
    dbSexo->Items().Add("Feminino");

    lblTele = Rotulo(Panel3, cCadCliente_RotuloTele, 8, 94);
    dbTele = core::Controle_Nomeado<TDBEdit>(Panel3, "dbTele", 8, 110, 130, 21);
    lblTele2 = Rotulo(Panel3, cCadCliente_RotuloTele2, 146, 94);
    dbTele2 = core::Controle_Nomeado<TDBEdit>(Panel3, "dbTele2", 146, 110, 130, 21);
    lblTele3 = Rotulo(Panel3, cCadCliente_RotuloTele3, 284, 94);
    dbTele3 = core::Controle_Nomeado<TDBEdit>(Panel3, "dbTele3", 284, 110, 130, 21);
    Rotulo(Panel3, "UF", 422, 94, 40);
    dbCodUF = core::Controle_Nomeado<TDBLookupComboBox>(Panel3, "dbCodUF", 422, 110, 60, 21);
    Rotulo(Panel3, "Cidade", 490, 94);
    dbCodCida = core::Controle_Nomeado<TDBLookupComboBox>(Panel3, "dbCodCida", 490, 110, 220, 21);
    Rotulo(Panel3, "Cep", 8, 136, 60);
    dbCep = core::Controle_Nomeado<TDBEdit>(Panel3, "dbCep", 8, 152, 90, 21);
    dbCep->MaxLength(10);
    btnCep = core::Controle_Nomeado<TSpeedButton>(Panel3, "btnCep", 100, 152, 22, 21);
    Rotulo(Panel3, "Bairro", 130, 136);
    dbBairro = core::Controle_Nomeado<TDBEdit>(Panel3, "dbBairro", 130, 152, 170, 21);
    dbBairro->CharCase(ecUpperCase);
    dbBairro->MaxLength(20);
    Rotulo(Panel3, "Endereço", 308, 136);
    dbEnde = core::Controle_Nomeado<TDBEdit>(Panel3, "dbEnde", 308, 152, 400, 21);
    dbEnde->CharCase(ecUpperCase);
    dbEnde->MaxLength(60);
    Rotulo(Panel3, "Email", 8, 178);
    dbEmail = core::Controle_Nomeado<TDBEdit>(Panel3, "dbEmail", 8, 194, 260, 21);
    dbEmail->CharCase(ecLowerCase);
    dbEmail->MaxLength(65);
    Rotulo(Panel3, "Dt. Nasc.", 276, 178);
    DbEdtNasc = core::Controle_Nomeado<TDBDateEdit>(Panel3, "DbEdtNasc", 276, 194, 90, 21);
    Rotulo(Panel3, "Dt. Cad.", 374, 178);
    dbData_Cad = core::Controle_Nomeado<TDBEdit>(Panel3, "dbData_Cad", 374, 194, 90, 21);
    LblCartaoFidelidade = Rotulo(Panel3, "Cartão Fidelidade(para pontução)", 472, 178, 200);
    EDTCartFidel = core::Controle_Nomeado<TDBEdit>(Panel3, "EDTCartFidel", 472, 194, 120, 21);
    EDTCartFidel->MaxLength(10);
    LblLimite = Rotulo(Panel3, "Limite de Credito", 600, 178);
    EdtLimCredito = core::Controle_Nomeado<TDBEdit>(Panel3, "EdtLimCredito", 600, 194, 100, 21);
    Rotulo(Panel3, "Vl. concedido", 708, 178);
    edtVlConcedido = core::Controle_Nomeado<TDBEdit>(Panel3, "edtVlConcedido", 708, 194, 100, 21);
    Rotulo(Panel3, "Obs", 8, 220, 40);
    dbObs1 = core::Controle_Nomeado<TDBEdit>(Panel3, "dbObs1", 40, 220, 420, 21);
    dbObs1->CharCase(ecUpperCase);
    dbObs1->MaxLength(99);
    dbNotifica = core::Controle_Nomeado<TDBCheckBox>(Panel3, "dbNotifica", 470, 222, 280, 20);
    dbNotifica->Caption("O cliente não quer receber notificação");
    Rotulo(Panel3, "Loja:", 760, 222, 34);
    DBTxtLoja = core::Controle_Nomeado<TDBText>(Panel3, "DBTxtLoja", 796, 222, 80, 16);

    PnlGrid2 = core::Controle_Nomeado<TPanel>(pnlForm, "PnlGrid2", 0, 355, 900, 120);
    PnlGrid2->Align(alTop);
    PnlGrid2->Caption("");
    DBGrid7 = core::Controle_Nomeado<TDBGrid>(PnlGrid2, "DBGrid7", 4, 4, 540, 112);
    core::DBGrid_AdicionaColuna(DBGrid7, "ID_DEP", "", 30, true);
    DBGrid7->Columns().Items(0)->Color(clBtnFace);
    core::DBGrid_AdicionaColuna(DBGrid7, "NOME", "Nome", 240, false);
    core::DBGrid_AdicionaColuna(DBGrid7, "NASC", "Dt. Nasc.", 91, false);
    core::DBGrid_AdicionaColuna(DBGrid7, "lkTipo_Dep", "Tp.Dependência", 160, false);
    // The model keeps a pointer to a dataset owned by m_regras, so neither the grid nor the model
    // may be used after the rules are gone.
    m_modeloDep = std::make_unique<TDataSetModel>(&m_regras->CdsClie01_Dep);
    DBGrid7->Modelo(m_modeloDep.get());
    // Moving the grid's line also moves the dataset, so that editing and deleting act on the row
    // the user sees selected.
    DBGrid7->AoMudarLinha = [this](int linha) { m_modeloDep->IrParaLinha(linha); };
    DBLookupComboBox1 = core::Controle_Nomeado<TDBLookupComboBox>(PnlGrid2, "DBLookupComboBox1", 0, 0, 160, 21);
    DBDateEdit1 = core::Controle_Nomeado<TDBDateEdit>(PnlGrid2, "DBDateEdit1", 0, 0, 91, 21);
    PnlAxContasReceber = core::Controle_Nomeado<TPanel>(PnlGrid2, "PnlAxContasReceber", 548, 4, 40, 112);
    PnlClie01DepSalvar = core::Controle_Nomeado<TPanel>(PnlGrid2, "PnlClie01DepSalvar", 590, 4, 40, 112);
    // Each entry holds the address of the member pointer, which lets the loop below create a
    // button and store it in its own member.
    const struct { TSpeedButton** botao; const char* nome; TPanel* pai; int topo; const char* dica; const char* texto; }
        botoesDep[] = {
            {&BtnClie01Dep_Novo, "BtnClie01Dep_Novo", PnlAxContasReceber, 4, "Incluir novo dependente", "+"},
            {&BtnClie01Dep_Alterar, "BtnClie01Dep_Alterar", PnlAxContasReceber, 38, "Alterar dependente", "..."},
            {&BtnClie01Dep_Apagar, "BtnClie01Dep_Apagar", PnlAxContasReceber, 72, "Apagar dependente", "-"},
            {&BtnClie01Dep_Salvar, "BtnClie01Dep_Salvar", PnlClie01DepSalvar, 4,
             "Salvar alteração/inclusão do dependente", "OK"},
            {&BtnClie01Dep_Cancelar, "BtnClie01Dep_Cancelar", PnlClie01DepSalvar, 38,
             "Cancelar alteração/inclusão do dependente", "X"}};
    for (const auto& b : botoesDep) {
        b.pai->Caption("");
        *b.botao = core::Controle_Nomeado<TSpeedButton>(b.pai, b.nome, 4, b.topo, 32, 30);
        (*b.botao)->Hint(b.dica);
        (*b.botao)->Caption(b.texto);
        (*b.botao)->ShowHint(true);
    }

    pnlVendasItem = Moldura.CriarConteudo("pnlVendasItem");
    lblVendasItem = core::Controle_Nomeado<TLabel>(pnlVendasItem, "lblVendasItem", 0, 0, 900, 18);
    lblVendasItem->Caption("Movimentação do cliente");
    lblVendasItem->Align(alTop);
    lblVendasItem->Alignment(taCenter);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlVendasItem, "DBGrid1", 0, 18, 900, 150);
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"Pedido", "Pedido", 70},           {"Data", "Data", 70},
        {"lkVend01_Nome", "Vendedor", 90},   {"lkCodigo", "Código", 64},
        {"lkProd01_Descr", "Produto", 156},  {"lkProd01_Refe", "Referência", 76},
        {"lkProd01Marca_Descr", "Marca", 125}, {"lkProd01Cor_Nome", "Cor", 95},
        {"lkProd01_Colecao_Descr", "Coleção", 92}, {"Qtdade", "Qt.", 40},
        {"Preco", "Preço", 64},              {"lkPrecoTotal", "Total", 64}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    m_modeloVendas = std::make_unique<TDataSetModel>(&m_regras->cdsVendaItem);
    DBGrid1->Modelo(m_modeloVendas.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modeloVendas->IrParaLinha(linha); };

    const std::pair<TBitBtn**, std::pair<const char*, const char*>> botoes[] = {
        {&btnPesquisar, {"btnPesquisar", "&Pesquisar"}}, {&btnEtiquetas, {"btnEtiquetas", "Etiquetas"}},
        {&btnOK, {"btnOK", "&Salvar"}}, {&btnCancelar, {"btnCancelar", "&Cancelar"}}};
    for (const auto& [botao, nomeTexto] : botoes) {
        *botao = core::Controle_Nomeado<TBitBtn>(pnlBotoes, nomeTexto.first, 0, 3, 100, 31);
        (*botao)->Caption(nomeTexto.second);
    }
    LblMenuFiscal = core::Controle_Nomeado<TLabel>(pnlBotoes, "LblMenuFiscal", 8, 10, 80, 16);
    LblMenuFiscal->Caption("Menu fiscal");

    // TelaMostrar reads KeyField and ListField to fill the items itself, so both combos need these
    // names before the first record is shown.
    dsUF = new TDataSource(this);
    dsUF->DataSet(&m_regras->cdsUF);
    dbCodUF->ListSource(dsUF);
    dbCodUF->KeyField("UF_COD_IBGE");
    dbCodUF->ListField("UF");
    dsCidade = new TDataSource(this);
    dsCidade->DataSet(&m_regras->cdsCidade);
    dbCodCida->ListSource(dsCidade);
    dbCodCida->KeyField("MUNICIPIO_COD_IBGE");
    dbCodCida->ListField("NOME_MUNICIPIO");
    dbCodUF->Style(csDropDownList);
    dbCodCida->Style(csDropDownList);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnPaint = [this](TObject*) { BringToFront(); };
    btnClose->OnClick = [this](TObject*) { Close(); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnOK->OnClick = [this](TObject* s) { btnOKClick(s); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    btnEtiquetas->OnClick = [this](TObject* s) { btnEtiquetasClick(s); };
    btnCep->OnClick = [this](TObject* s) { btnCepClick(s); };
    dbCep->OnExit = [this](TObject* s) { dbCepExit(s); };
    dbCpf->OnExit = [this](TObject* s) { dbCpfExit(s); };
    dbCnpj->OnExit = [this](TObject* s) { dbCnpjExit(s); };
    for (TDBEdit* t : {dbTele, dbTele2, dbTele3}) {
        t->OnEnter = [this](TObject* s) { dbTeleEnter(s); };
        t->OnExit = [this](TObject* s) { dbTeleExit(s); };
    }
    dbBairro->OnExit = [this](TObject* s) { dbBairroExit(s); };
    dbEnde->OnExit = [this](TObject* s) { dbEndeExit(s); };
    dbCodUF->OnEnter = [this](TObject* s) { dbCodUFEnter(s); };
    dbCodUF->OnExit = [this](TObject* s) { dbCodUFExit(s); };
    dbCodCida->OnEnter = [this](TObject* s) { dbCodCidaEnter(s); };
    dbCodCida->OnExit = [this](TObject* s) { dbCodCidaExit(s); };
    cbPessoaFisica->OnClick = [this](TObject* s) { cbPessoaFisicaClick(s); };
    EditCNPJ->OnEnter = [this](TObject* s) { EditCNPJEnter(s); };
    EditCNPJ->OnExit = [this](TObject* s) { EditCNPJExit(s); };
    EditCNPJ->OnKeyPress = [this](TObject* s, Char& k) { EditCNPJKeyPress(s, k); };
    imgSintegra->OnClick = [this](TObject* s) { imgSintegraClick(s); };
    // The frame's consultation goes through the dialog, which loads the customer and copies what it found.
    FrameWebConsCnpjCpf1->btnConsultar->OnClick = [this](TObject* s) { FrameWebConsCnpjCpf1btnConsultarClick(s); };
    // Enter in the captcha or UF edit starts the consultation. The key is cleared first so that it
    // is not handled again as an ordinary character.
    auto consultarNoEnter = [this](TObject* s, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            FrameWebConsCnpjCpf1btnConsultarClick(s);
        }
    };
    FrameWebConsCnpjCpf1->EditCaptcha->OnKeyPress = consultarNoEnter;
    FrameWebConsCnpjCpf1->edtUF->OnKeyPress = consultarNoEnter;
    // While the frame has the focus the form stops previewing keys, or its own Enter handling
    // would take the key meant for the consultation.
    FrameWebConsCnpjCpf1->OnEnter = [this](TObject*) { KeyPreview(false); };
    FrameWebConsCnpjCpf1->OnExit = [this](TObject*) { KeyPreview(true); };
    // The fiscal menu is registered under a name by another subsystem, so the click does nothing
    // when no such action exists.
    LblMenuFiscal->OnClick = [this](TObject*) {
        if (shell::Registro().TemAcao("MenuFiscal"))
            shell::Registro().Executar("MenuFiscal", this);
    };
    BtnClie01Dep_Novo->OnClick = [this](TObject* s) { BtnClie01Dep_NovoClick(s); };
    BtnClie01Dep_Alterar->OnClick = [this](TObject* s) { BtnClie01Dep_AlterarClick(s); };
    BtnClie01Dep_Apagar->OnClick = [this](TObject* s) { BtnClie01Dep_ApagarClick(s); };
    BtnClie01Dep_Salvar->OnClick = [this](TObject* s) { BtnClie01Dep_SalvarClick(s); };
    BtnClie01Dep_Cancelar->OnClick = [this](TObject* s) { BtnClie01Dep_CancelarClick(s); };
    DBGrid7->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid7KeyDown(s, k, sh); };
    DBGrid7->OnKeyPress = [this](TObject* s, Char& k) { DBGrid7KeyPress(s, k); };
    DBGrid7->OnColEnter = [this](TObject* s) { DBGrid7ColEnter(s); };
    DBGrid7->OnEnter = [this](TObject* s) { DBGrid7Enter(s); };
    DBGrid7->OnExit = [this](TObject* s) { DBGrid7Exit(s); };
    DBLookupComboBox1->OnExit = [this](TObject*) { DBLookupComboBox1Exit(); };
    DBLookupComboBox1->OnKeyPress = [this](TObject* s, Char& k) { DBLookupComboBox1KeyPress(s, k); };
    DBDateEdit1->OnExit = [this](TObject*) { DBDateEdit1Exit(); };
    DBDateEdit1->OnKeyPress = [this](TObject* s, Char& k) { DBDateEdit1KeyPress(s, k); };
    DBGrid1->OnKeyDown = [](TObject*, Word& k, TShiftState sh) {
        if (k == VK_DELETE && sh.Contains(ssCtrl))
            k = 0;
    };
    // The dependant kinds and the buttons follow the table's state.
    auto& dep = m_regras->CdsClie01_Dep;
    // The handler already on the table is kept and called first, so the rules' own checks still
    // run and may stop the post before anything is changed here.
    auto antes = dep.BeforePost;
    dep.BeforePost = [this, antes](TDataSet& d) {
        if (antes)
            antes(d);
        // The grid's cell editor types past the grid's key press: the name is upper-cased when kept.
        TField& nome = d.FieldByName("NOME");
        // The conversion goes through QString so that accented letters change too: "joão" becomes
        // "JOÃO". A null name stays null and does not turn into an empty text.
        if (!nome.IsNull())
            nome.AsString(QString::fromStdString(nome.AsString()).toUpper().toStdString());
        // Done at the post, so the buttons also return to their resting state when a row is posted
        // by Enter in the kind combo and not by the save button.
        Clie01DepBotoes(false);
    };
}

TFrmVenda_CadCliente_Resumido::~TFrmVenda_CadCliente_Resumido()
{
    // The grids let go of their models before the members are destroyed, since the models are
    // owned by this form and would disappear under them.
    DBGrid7->Modelo(nullptr);
    DBGrid1->Modelo(nullptr);
    // The global is cleared only if it points to this very form, so destroying a second instance
    // does not lose the first.
    if (FrmVenda_CadCliente_Resumido == this)
        FrmVenda_CadCliente_Resumido = nullptr;
}

void TFrmVenda_CadCliente_Resumido::FormCreate(TObject*)
{
    vMsgScreenDialogs = new core::TMsgScreenDialogs(Panel3, core::MsgDlgATop);
    vMsgInf.clear();
    vBtnOKClick = false;
    vWebConsCpfHab = true;
    DBLookupComboBox1->Visible(false);
    DBDateEdit1->Visible(false);
    pnlConsultaCnpjCpf->Visible(shell::vPar_ParticConsultaCnpjCpfNaReceita);
    // Has to run before the next line, which shows or hides the dependants panel according to what
    // this check found out about the table.
    m_regras->Clie01DepVerificar();
    PnlGrid2->Visible(m_regras->vExisteTabelaClie01_Dep);
    // The code, the registration date and the conceded value are shown but not typed; TelaLer does
    // not read them back either.
    for (TDBEdit* e : {dbCodClie, dbData_Cad, edtVlConcedido}) {
        e->Enabled(false);
        e->Color(clBtnFace);
    }
    CamposObrigatorios();
    btnConsCpf->Hint("Consulta o CPF no site da Receita Fazenda");
    btnCep->Hint("Consulta o CEP pela internet");
    imgSintegra->Hint("Acessa o site do \"sintegra\"\r\npara consultar informações.");
    for (TControl* c : std::initializer_list<TControl*>{btnConsCpf, btnCep, imgSintegra})
        c->ShowHint(true);
    core::AlinhaObjetos({pnlVendasItem, DBGrid1}, alClient);
    core::Panel_BevelOuter({pnlForm, pnlCaption, pnlBotoes, Panel3, PnlGrid2, pnlVendasItem, pnlConsultaCnpjCpf},
                           bvNone);
    core::FormataTituloGrids({DBGrid1, DBGrid7});
    for (TBitBtn* b : {btnPesquisar, btnEtiquetas, btnOK, btnCancelar})
        b->Flat(true);
    btnClose->Flat(true);
    if (core::BibliotecaImagens) {
        using core::TDovrNameImagem;
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisar, TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnEtiquetas, TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOK, TDovrNameImagem::ALTERAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, TDovrNameImagem::CANCELAR);
    }
    const bool fidelidade = shell::vPar_Fidelidade && shell::Acesso_Modulo("frmCadastroDeClientesFidelidade");
    LblCartaoFidelidade->Visible(fidelidade);
    EDTCartFidel->Visible(fidelidade);
    if (shell::vModoPrograma == "7Kd" && shell::Empresa_PerfilEntre({"KWX", "KWZ"})) {
        LblLimite->Visible(false);
        EdtLimCredito->Visible(false);
    } else if (!fidelidade) {
        // With the loyalty card hidden, the credit limit moves into its place so that no gap stays
        // in the row.
        LblLimite->Left(LblCartaoFidelidade->Left());
        EdtLimCredito->Left(EDTCartFidel->Left());
    }
    // The hook is tested before it is called, because it may not have been set.
    LblMenuFiscal->Visible(shell::vModoPrograma == "7Kd" && PesquisaEncomendas_PafEcfHomologado &&
                           PesquisaEncomendas_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S");
    Clie01DepBotoes(false);
}

void TFrmVenda_CadCliente_Resumido::FormatarTela()
{
    // The width follows the columns of the sales grid plus 65 pixels for what surrounds them, and
    // is limited to 2 pixels less than the screen.
    const int largura = core::DBGrid_LarguraColunas(DBGrid1) + 65;
    ClientWidth(std::min(largura, Screen->Width() - 2));
    // The height is taken from the main form, or from the screen when there is none. Below 500 the
    // result is ignored and the height given at construction remains.
    const int altura = (Application->MainForm() ? Application->MainForm()->Height() : Screen->Height()) - 2;
    if (altura >= 500)
        Height(altura);
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOK, btnEtiquetas, btnPesquisar});
    // The web lookup: a framed panel of its own, caption bar over a white background.
    core::PainelModerno(pnlConsultaCnpjCpf, pnlConsultaCnpjCpfInterno, false);
    pnlConsultaCnpjCpfInterno->Anchors(akLeft | akTop | akRight | akBottom);
    core::PaineisBrancos({pnlConsultaCnpjCpfInterno});
    core::PainelTituloInterno(pnlConsultaCnpjCpfInterno, pnlConsultaCnpjCpfTitulo, lblConsultaCnpjCpf, {});
}

void TFrmVenda_CadCliente_Resumido::FormShow(TObject*)
{
    // Keeps the click handler of the "Pessoa física" box quiet while the record is being put on
    // the screen, since setting the box in code may fire it.
    vMostrando = true;
    FormatarTela();
    TelaMostrar();
    Focar(NomeCliente);
    NomeCliente->SelStart(core::TextoTamanho(NomeCliente->Text()));
    if (CLIE01().Active()) {
        const std::string cgc = CLIE01().FieldByName("CGC").AsString();
        // The CNPJ has priority and the CPF is used only when it is blank. The edit stays open for
        // typing only if the customer has neither.
        EditCNPJ->Text(!Branco(cgc) ? cgc : CLIE01().FieldByName("CPF").AsString());
        EditCNPJ->Enabled(Branco(EditCNPJ->Text()));
    }
    if (pnlConsultaCnpjCpf->Visible()) {
        if (!Branco(EditCNPJ->Text()))
            FrameWebConsCnpjCpf1->setCnpjCpf(this, EditCNPJ->Text(), vWebConsCpfHab);
        // A blank name with a 14-character document means a company that still has to be filled
        // in, so the consultation starts by itself.
        if (Branco(NomeCliente->Text()) && core::TextoTamanho(EditCNPJ->Text()) == 14)
            FrameWebConsCnpjCpf1btnConsultarClick(nullptr);
    }
    // vMsgInf holds a notice to show on opening. FormClose empties it, so the same text does not
    // appear at the next opening.
    if (!vMsgInf.empty())
        vMsgScreenDialogs->Show(core::msddtInformation, vMsgInf);
    else
        vMsgScreenDialogs->Close();
    vMostrando = false;
}

void TFrmVenda_CadCliente_Resumido::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (dbIE->Focused())
        core::TeclaInscricaoEstadualKeyDown(dbIE, Key);
}

void TFrmVenda_CadCliente_Resumido::FormKeyPress(TObject*, Char& Key)
{
    // The dependants grid's cell editors take their own keys.
    if (DBDateEdit1->Focused() || DBLookupComboBox1->Focused())
        return;
    // Escape and Enter are cleared once handled, which keeps the focused control from reacting to
    // them again.
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
        return;
    }
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // The next field of the editor in the screen's order.
        const std::vector<TWinControl*> ordem = {NomeCliente, cbPessoaFisica, dbCpf, dbRG, dbIdentOrgaoExpedidor,
                                                 dbCnpj, dbIE, dbSexo, dbTele, dbTele2, dbTele3, dbCodUF, dbCodCida,
                                                 dbCep, dbBairro, dbEnde, dbEmail, DbEdtNasc, EDTCartFidel,
                                                 EdtLimCredito, dbObs1, dbNotifica, btnOK};
        // Finds the focused control in the list. If it is not there, i ends equal to the size, the
        // next loop does not run and the focus stays where it is.
        size_t i = 0;
        while (i < ordem.size() && !ordem[i]->Focused())
            ++i;
        // Controls that cannot take the focus are skipped, such as those on the hidden document
        // page. For a person, Enter in dbIdentOrgaoExpedidor at position 4 passes dbCnpj and dbIE
        // and lands on dbSexo at position 7.
        for (size_t j = i + 1; j < ordem.size(); ++j)
            if (ordem[j]->CanFocus()) {
                ordem[j]->SetFocus();
                break;
            }
        return;
    }
    vMsgScreenDialogs->Close();
    // Blanks are refused in the email as they are typed, while the state registration edit hands
    // its keys to a helper of its own.
    if (dbEmail->Focused() && Key == Char(' '))
        Key = core::TECLA_NULA;
    else if (dbIE->Focused())
        core::TeclaInscricaoEstadualKeyPress(dbIE, Key);
}

void TFrmVenda_CadCliente_Resumido::FormClose(TObject*, TCloseAction&)
{
    vMsgInf.clear();
    vMsgScreenDialogs->Close();
}

void TFrmVenda_CadCliente_Resumido::Focar(TWinControl* c)
{
    // Accepts null, so a lookup by field name that finds no control can be passed on without a
    // test.
    if (c && c->CanFocus())
        c->SetFocus();
}

// ---- the record and the controls

void TFrmVenda_CadCliente_Resumido::TelaMostrar()
{
    TVirtualTable& t = CLIE01();
    // A closed table, or an empty one that is only being browsed, has nothing to show and the
    // controls keep their content. An empty table in insert state goes on, because its new row has
    // values.
    if (!t.Active() || (t.IsEmpty() && t.State() == dsBrowse))
        return;
    auto texto = [&t](const char* c) { return t.FieldByName(c).AsString(); };
    const std::pair<TDBEdit*, const char*> edits[] = {
        {dbCodClie, "CODCLIE"}, {NomeCliente, "NOME"}, {dbCpf, "CPF"}, {dbRG, "IDENT"},
        {dbIdentOrgaoExpedidor, "IDENTORGAOEXPEDIDOR"}, {dbCnpj, "CGC"}, {dbIE, "INSCR"},
        {dbTele, "lkTele"}, {dbTele2, "lkTele2"}, {dbTele3, "lkTele3"}, {dbBairro, "BAIRRO"}, {dbEnde, "ENDE"},
        {dbEmail, "OBS8VUZEL"}, {EDTCartFidel, "DOCCLIE"}, {dbObs1, "OBS1"}};
    for (const auto& [e, c] : edits) {
        // Sets the field name again at each showing, because the phone edits switch between the
        // formatted "lk" field and the raw one while they are used.
        e->DataField(c);
        e->Text(texto(c));
        e->CharCase(e->CharCase());  // a value from a service shows, and is saved, in the field's case
    }
    dbCep->Text(core::FormataCep(texto("CEP")));
    // Only the first ten characters of the date text are shown, which drops a time that may
    // follow.
    dbData_Cad->Text(t.FieldByName("DATA_CAD").IsNull() ? "" : t.FieldByName("DATA_CAD").AsString().substr(0, 10));
    DbEdtNasc->Date(t.FieldByName("NASC").IsNull() ? TDateTime(0) : t.FieldByName("NASC").AsDateTime());
    EdtLimCredito->Text(Currency::DeDouble(t.FieldByName("LIMITE").AsFloat()).Formatar(2));
    edtVlConcedido->Text(Currency::DeDouble(t.FieldByName("VLCONCEDIDO").AsFloat()).Formatar(2));
    // A value other than "M" or "F" leaves both options unselected, so the screen does not suggest
    // an answer that the record does not have.
    dbSexo->ItemIndex(texto("SEXO") == "M" ? 0 : texto("SEXO") == "F" ? 1 : -1);
    // The box states a refusal, so "N" in NOTIFICA means ticked. Any other value shows it
    // unticked, and TelaLer then writes "S".
    dbNotifica->Checked(texto("NOTIFICA") == "N");
    DBTxtLoja->Caption(texto("CONTACLI"));
    EDTCartFidel->ReadOnly(m_regras->vDocClieSoLeitura);
    // Rebuilds the items from the whole list in dataset order and remembers where the key was
    // found. TelaLer turns an item position back into a record number, so items may not be sorted
    // or left out here. A key missing from the list gives -1, no selection.
    auto escolher = [](TDBLookupComboBox* cb, TDataSet& lista, const std::string& chave) {
        cb->Items().Clear();
        int indice = -1;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            if (lista.FieldByName(cb->KeyField()).AsString() == chave)
                indice = cb->Items().Count();
            cb->Items().Add(lista.FieldByName(cb->ListField()).AsString());
        }
        cb->ItemIndex(indice);
    };
    escolher(dbCodUF, m_regras->cdsUF, texto("COD_UF"));
    escolher(dbCodCida, m_regras->cdsCidade, texto("COD_CIDA"));
    // This may fire the box's click handler, which finds the box equal to vPessoaFisica and
    // returns without switching the kind of person.
    cbPessoaFisica->Checked(m_regras->vPessoaFisica);
    NotebookCpfCnpj->ActivePage(m_regras->vPessoaFisica ? "PessoaFissica" : "PessoaJuridica");
    dbSexo->Visible(m_regras->vPessoaFisica);
}

void TFrmVenda_CadCliente_Resumido::TelaLer()
{
    TVirtualTable& t = CLIE01();
    // The screen is read only while the record is in edit or insert state, so calling this on a
    // record that is just being browsed is harmless and changes no field.
    if (!t.Active() || t.State() == dsBrowse)
        return;
    auto gravar = [&t](const char* c, const std::string& v) {
        // An empty edit over a null field writes nothing. The field stays null and is not replaced
        // by an empty text.
        if (v.empty() && t.FieldByName(c).IsNull())
            return;
        t.FieldByName(c).AsString(v);
    };
    const std::pair<TDBEdit*, const char*> edits[] = {
        {NomeCliente, "NOME"}, {dbRG, "IDENT"}, {dbIdentOrgaoExpedidor, "IDENTORGAOEXPEDIDOR"}, {dbIE, "INSCR"}, {dbBairro, "BAIRRO"}, {dbEnde, "ENDE"}, {dbEmail, "OBS8VUZEL"},
        {dbObs1, "OBS1"}};
    for (const auto& [e, c] : edits)
        gravar(c, e->Text());
    // The loyalty number is not written back when the rules mark it read-only, whatever the edit
    // shows.
    if (!m_regras->vDocClieSoLeitura)
        gravar("DOCCLIE", EDTCartFidel->Text());
    // A phone edit shows the formatted phone, or the raw one while typed: either way its digits are the phone.
    const std::pair<TDBEdit*, const char*> fones[] = {{dbTele, "TELE"}, {dbTele2, "TELE2"}, {dbTele3, "TELE3"}};
    for (const auto& [e, c] : fones)
        gravar(c, core::LimpaTelefone(e->Text(), false));
    gravar("CEP", core::LimpaCep(dbCep->Text()));
    gravar("CPF", core::LimpaCpf(dbCpf->Text()));
    gravar("CGC", core::LimpaCnpj(dbCnpj->Text()));
    DataParaCampo(DbEdtNasc, t.FieldByName("NASC"));
    try {
        // A blank limit is not taken as zero: both a blank and an unreadable text leave the stored
        // limit unchanged.
        if (!Branco(EdtLimCredito->Text()))
            t.FieldByName("LIMITE").AsFloat(Currency::Ler(EdtLimCredito->Text()).ToDouble());
    } catch (const EConvertError&) {
    }
    // No selection leaves SEXO as it was, so a company, for which the group is hidden, does not
    // get a value from here.
    if (dbSexo->ItemIndex() >= 0)
        t.FieldByName("SEXO").AsString(dbSexo->ItemIndex() == 0 ? "M" : "F");
    t.FieldByName("NOTIFICA").AsString(dbNotifica->Checked() ? "N" : "S");
    auto chave = [](TDBLookupComboBox* cb, TDataSet& lista) -> std::string {
        const int i = cb->ItemIndex();
        if (i < 0)
            return "";
        // Items count from 0 and records from 1, so item 2 is record 3. This holds only while the
        // dataset has the same rows as when TelaMostrar filled the combo; after a new filter,
        // TelaMostrar must run before the next TelaLer.
        lista.RecNo(i + 1);
        return lista.FieldByName(cb->KeyField()).AsString();
    };
    const std::string uf = chave(dbCodUF, m_regras->cdsUF);
    // No selected state makes the field null, not empty text; the city below follows the same
    // rule.
    if (uf.empty())
        t.FieldByName("COD_UF").Clear();
    else
        t.FieldByName("COD_UF").AsString(uf);
    const std::string cida = chave(dbCodCida, m_regras->cdsCidade);
    if (cida.empty())
        t.FieldByName("COD_CIDA").Clear();
    else
        t.FieldByName("COD_CIDA").AsString(cida);
    // The formatted phone fields depend on the raw ones just written, so they are worked out again
    // at the end.
    m_regras->CalcularFones();
}

// Turns the field name that the rules report with an error into the control to focus, ignoring
// case. Fields without an entry give null, which Focar accepts.
TWinControl* TFrmVenda_CadCliente_Resumido::ControleDoCampo(const std::string& pCampo)
{
    const std::pair<const char*, TWinControl*> mapa[] = {
        {"NOME", NomeCliente}, {"TELE", dbTele},   {"TELE2", dbTele2},     {"TELE3", dbTele3},
        {"CPF", dbCpf},        {"CGC", dbCnpj},    {"INSCR", dbIE},        {"IDENTORGAOEXPEDIDOR", dbIdentOrgaoExpedidor},
        {"SEXO", dbSexo},      {"COD_UF", dbCodUF}, {"COD_CIDA", dbCodCida}, {"CEP", dbCep},
        {"BAIRRO", dbBairro},  {"ENDE", dbEnde}};
    for (const auto& [c, controle] : mapa)
        if (SameText(pCampo, c))
            return controle;
    return nullptr;
}

// ---- the entry

bool TFrmVenda_CadCliente_Resumido::LocalizaCliente(const std::string& pFieldLocate, const std::string& pArgumento)
{
    // A failed search returns before the screen is touched. After a successful one the values, the
    // required-field colours and the dependant buttons are all renewed, as each depends on the
    // customer loaded.
    if (!m_regras->LocalizaCliente(pFieldLocate, pArgumento))
        return false;
    TelaMostrar();
    CamposObrigatorios();
    Clie01DepBotoes(false);
    return true;
}

bool TFrmVenda_CadCliente_Resumido::ConsultaCliente(TForm* pChamadoPeloForm, const std::string& pFieldLocate,
                                                    const std::string& pArgumento, bool pPesquisarCliente)
{
    // The results are emptied first, so a caller that reads them after a cancelled dialog finds
    // blanks and not the previous customer.
    vCodClie.clear();
    vNome.clear();
    vTele.clear();
    vTele2.clear();
    vTele3.clear();
    vObs8Vuzel.clear();
    m_regras->vNovoCliente = false;
    // However the dialog ends, only a save leaves something in the database.
    struct Fechar {
        TVenda_CadCliente_ResumidoRegras& r;
        // Stays false through a cancel, a failed search or an exception, and the destructor then
        // discards the transaction.
        bool salvo = false;
        ~Fechar()
        {
            if (!salvo)
                core::TTransacaoEscopo::Descartar(r.IBCTransactionClie01);
            r.CLIE01.Close();
        }
    } fechar{*m_regras};
    // Abort leaves by an exception that shows no message. The guard above still discards the
    // transaction and closes the table on the way out.
    if (!LocalizaCliente(pFieldLocate, pArgumento))
        Abort();
    // Changing to another customer needs both the caller's consent and the right to alter in the
    // customer register.
    btnPesquisar->Visible(pPesquisarCliente && shell::Acesso_ModuloDireito("frmCadastroDeCliente", "ALTERAR"));
    if (core::MostraModal(pChamadoPeloForm, this, true) != mrOk)
        return false;
    // From here on the guard only closes the table. It does so after the copies below, which still
    // need the open record.
    fechar.salvo = true;
    TVirtualTable& t = CLIE01();
    vCodClie = t.FieldByName("CODCLIE").AsString();
    vNome = t.FieldByName("NOME").AsString();
    vTele = t.FieldByName("TELE").AsString();
    vTele2 = t.FieldByName("TELE2").AsString();
    vTele3 = t.FieldByName("TELE3").AsString();
    vObs8Vuzel = t.FieldByName("OBS8VUZEL").AsString();
    return true;
}

void TFrmVenda_CadCliente_Resumido::PessoaFisica(bool pFisica)
{
    // Typed values go to the record before the rules change the kind of person, so they work on
    // what the screen shows and not on older data.
    TelaLer();
    m_regras->PessoaFisica(pFisica);
    // The document edits of the kind being left are emptied, so that the next TelaLer does not
    // write a CNPJ into a person's record or a CPF into a company's.
    if (pFisica) {
        dbCnpj->Clear();
        dbIE->Clear();
    } else {
        dbCpf->Clear();
        dbRG->Clear();
    }
    dbSexo->Visible(pFisica);
    NotebookCpfCnpj->ActivePage(pFisica ? "PessoaFissica" : "PessoaJuridica");
    // The rules already hold the new kind, so if this fires the click handler it finds both equal
    // and does not come back into this method.
    if (cbPessoaFisica->Checked() != pFisica)
        cbPessoaFisica->Checked(pFisica);
    CamposObrigatorios();
}

void TFrmVenda_CadCliente_Resumido::CamposObrigatorios()
{
    // The rules decide first what is required and the lines below only colour the controls
    // accordingly. State and city are marked as required in every case, while the CPF follows a
    // parameter.
    m_regras->CamposObrigatorios();
    auto papel = [](TControl* c, bool obrigatorio) {
        core::AplicaPapelNoControle(c, obrigatorio ? "CampoObrigatorio" : "CampoNormal");
    };
    papel(NomeCliente, m_regras->vCampoObrigatorio_Nome);
    papel(dbCnpj, m_regras->vCampoObrigatorio_Cnpj);
    papel(dbIE, m_regras->vCampoObrigatorio_Cnpj);
    papel(dbCpf, shell::vPar_Clie01_ObrigarCpf);
    papel(dbCodUF, true);
    papel(dbCodCida, true);
    for (TControl* c : std::initializer_list<TControl*>{dbCep, dbEnde, dbBairro})
        papel(c, m_regras->vCampoObrigatorio_Endereco);
}

void TFrmVenda_CadCliente_Resumido::cbPessoaFisicaClick(TObject*)
{
    // Reacts only to a real change by the user: neither while FormShow is filling the screen nor
    // when the box merely repeats what the rules already hold.
    if (!vMostrando && cbPessoaFisica->Checked() != m_regras->vPessoaFisica)
        PessoaFisica(cbPessoaFisica->Checked());
}

// ---- field checks

// A duplicate or invalid document keeps the focus in its edit; a blank one is emptied.
bool TFrmVenda_CadCliente_Resumido::DocumentoVerificar(TDBEdit* pEdit, bool pCpf)
{
    const std::string numero = pCpf ? core::LimpaCpf(pEdit->Text()) : core::LimpaCnpj(pEdit->Text());
    // A blank document counts as acceptable here. The edit is cleared because its text may still
    // hold characters that the cleaning removed.
    if (Branco(numero)) {
        pEdit->Clear();
        return true;
    }
    const std::string cod = CLIE01().FieldByName("CODCLIE").AsString();
    // The duplicate check comes first and ends the test when it finds one, so a repeated number
    // does not also bring the message for an invalid one. Without the customer module only the
    // validity is checked.
    if ((DMMasterClie01 && DMMasterClie01->CpfCnpjRepetido(this, cod, numero, true)) ||
        !(pCpf ? core::CpfValido(this, numero, true) : core::CnpjValido(this, numero, true))) {
        Focar(pEdit);
        return false;
    }
    return true;
}

bool TFrmVenda_CadCliente_Resumido::CpfVerificar()
{
    return DocumentoVerificar(dbCpf, true);
}

bool TFrmVenda_CadCliente_Resumido::CnpjVerificar()
{
    return DocumentoVerificar(dbCnpj, false);
}

void TFrmVenda_CadCliente_Resumido::dbCpfExit(TObject*)
{
    // Saving moves the focus and so fires this exit. ValidaCampos checks the document itself, and
    // the flag prevents a second message.
    if (!vBtnOKClick)
        CpfVerificar();
}

void TFrmVenda_CadCliente_Resumido::dbCnpjExit(TObject*)
{
    if (!vBtnOKClick)
        CnpjVerificar();
}

void TFrmVenda_CadCliente_Resumido::dbTeleEnter(TObject* Sender)
{
    // Entering a phone edit changes it from the formatted field to the raw one, so the user edits
    // the stored number; dbTeleExit changes it back. The field name must carry its "lk" prefix at
    // this point, as TelaMostrar leaves it.
    auto* e = dynamic_cast<TDBEdit*>(Sender);
    if (!e || !CLIE01().Active())
        return;
    const std::string campo = e->DataField().substr(2);  // lkTele -> Tele
    e->DataField(campo);
    e->Text(CLIE01().FieldByName(campo).AsString());
}

bool TFrmVenda_CadCliente_Resumido::FoneRepetidoVerifica(TDBEdit* pEdit)
{
    const std::string fone = core::LimpaTelefone(pEdit->Text(), false);
    // A blank phone, or a missing customer module, counts as not repeated, so the answer true also
    // covers the case where nothing could be checked.
    if (Branco(fone) || !DMMasterClie01)
        return true;
    if (DMMasterClie01->FoneRepetido(this, CLIE01().FieldByName("CODCLIE").AsString(), fone, true)) {
        Focar(pEdit);
        return false;
    }
    return true;
}

void TFrmVenda_CadCliente_Resumido::dbTeleExit(TObject* Sender)
{
    auto* e = dynamic_cast<TDBEdit*>(Sender);
    if (!e || !CLIE01().Active() || CLIE01().State() == dsBrowse)
        return;
    // The name may come with or without the prefix. Both "lkTele2" and "Tele2" lead to "Tele2",
    // from which the two field names below are built.
    std::string campo = e->DataField();
    if (campo.rfind("lk", 0) == 0)
        campo = campo.substr(2);
    const std::string digitado = e->Text();
    // The raw number must be written before CalcularFones, which makes the formatted text that is
    // shown two lines further down.
    CLIE01().FieldByName(campo).AsString(core::LimpaTelefone(digitado, false));
    m_regras->CalcularFones();
    e->DataField("lk" + campo);
    e->Text(CLIE01().FieldByName("lk" + campo).AsString());
    // After a refusal the edit gets the raw field and the typed text back, so the user corrects
    // what was typed and not its formatted version. During a save the check is left to
    // ValidaCampos.
    if (!vBtnOKClick && !FoneRepetidoVerifica(e)) {
        e->DataField(campo);
        e->Text(digitado);
    }
}

void TFrmVenda_CadCliente_Resumido::dbCepExit(TObject*)
{
    if (vBtnOKClick)
        return;
    const std::string cep = core::LimpaCep(dbCep->Text());
    if (Branco(cep))
        return;
    if (!core::CepValido(dbCep, cep, m_regras->vCampoObrigatorio_Endereco, true)) {
        Focar(dbCep);
        return;
    }
    // The automatic search runs only for a complete code of 8 digits with both district and street
    // blank, so that leaving this edit does not replace an address already typed.
    if (Branco(dbBairro->Text()) && Branco(dbEnde->Text()) && cep.size() == 8)
        btnCepClick(nullptr);
}

void TFrmVenda_CadCliente_Resumido::dbBairroExit(TObject*)
{
    // A blank district is let go here, so the user can move on; whether it is required is judged
    // when saving.
    if (!vBtnOKClick && !Branco(dbBairro->Text()) &&
        !core::BairroValido(dbBairro, dbBairro->Text(), m_regras->vCampoObrigatorio_Endereco, true))
        Focar(dbBairro);
}

void TFrmVenda_CadCliente_Resumido::dbEndeExit(TObject*)
{
    if (!vBtnOKClick && !Branco(dbEnde->Text()) &&
        !core::LogradouroValido(dbEnde, dbEnde->Text(), m_regras->vCampoObrigatorio_Endereco, true))
        Focar(dbEnde);
}

void TFrmVenda_CadCliente_Resumido::dbCodUFEnter(TObject*)
{
    // Kept for comparison when the combo is left, so that passing through without a change does
    // not clear the city.
    vUF_old = dbCodUF->Text();
}

void TFrmVenda_CadCliente_Resumido::dbCodUFExit(TObject*)
{
    if (dbCodUF->Text() == vUF_old)
        return;
    // The order matters: TelaLer stores the new state, the old city is cleared, the list is
    // filtered for that state, and TelaMostrar refills the combo. Without the clearing, the record
    // would keep a city of the previous state.
    TelaLer();
    CLIE01().FieldByName("COD_CIDA").Clear();
    m_regras->CidadesFiltrar(CLIE01().FieldByName("COD_UF").AsString());
    TelaMostrar();
}

void TFrmVenda_CadCliente_Resumido::dbCodCidaEnter(TObject*)
{
    // The screen is read before the filter changes, because the position in the city combo is only
    // meaningful against the list that is still loaded. TelaMostrar then finds the same city in
    // the filtered list.
    TelaLer();
    m_regras->CidadesFiltrar(CLIE01().FieldByName("COD_UF").AsString());
    TelaMostrar();
}

void TFrmVenda_CadCliente_Resumido::dbCodCidaExit(TObject*)
{
    TelaLer();
}

// ---- validation and saving

bool TFrmVenda_CadCliente_Resumido::ValidaCampos()
{
    // The focus is remembered at the start, since messages and the focus changes below may move it
    // before these answers are used.
    const bool focoCpf = dbCpf->Focused();
    const bool focoCnpj = dbCnpj->Focused();
    // A phone still being typed has not passed its exit check, and that exit skips the duplicate
    // test during a save, so the test is made here.
    for (TDBEdit* t : {dbTele, dbTele2, dbTele3})
        if (t->Focused() && !FoneRepetidoVerifica(t))
            return false;
    TelaLer();
    // Checked on its own, before the collected errors, so that the user is taken straight to the
    // city combo.
    if (m_regras->CidadeNaoCorrespondeUF()) {
        core::Msg_ErroForm(this, TVenda_CadCliente_ResumidoRegras::MsgCidadeUF(), core::cCaixaPadrao);
        Focar(dbCodCida);
        return false;
    }
    if (!dbCep->Focused() && !dbBairro->Focused() && !dbEnde->Focused()) {
        if (focoCpf && !CpfVerificar())
            return false;
        if (focoCnpj && !CnpjVerificar())
            return false;
        // Moving the focus away makes the last edited control run its exit, which for a phone
        // stores and formats the number. The TelaLer after it then picks up the settled values.
        Focar(cbPessoaFisica);
        TelaLer();
    }
    const std::vector<TCadClienteErro> erros = m_regras->ValidaCampos_Erros();
    const std::string advertencias = m_regras->ValidaCampos_Advertencias();
    std::string texto;
    // The rules reduce errors and warnings to one decision and one text. Errors and refusals stop
    // the save, a question lets the user decide, and only the remaining case passes without a
    // message.
    switch (TVenda_CadCliente_ResumidoRegras::ValidaCampos_Decidir(erros, advertencias, texto)) {
    case TCadClienteDecisao::Erro:
        core::Msg_ErroForm(this, texto, core::cCaixaPadrao);
        // The message may cover several errors, but the focus can go to one control only: that of
        // the first error in the list.
        Focar(ControleDoCampo(erros.front().Campo));
        return false;
    case TCadClienteDecisao::Recusar:
        core::Msg_AdvertenciaForm(this, texto, core::cCaixaPadrao);
        return false;
    case TCadClienteDecisao::Perguntar:
        if (!core::Msg_Confirmacao(this, texto, core::cCaixaMedia))
            return false;
        break;
    case TCadClienteDecisao::Seguir:
        break;
    }
    TelaMostrar();
    // A dependant row still being edited is finished here, so that the save that follows does not
    // find it half open.
    m_regras->Clie01DepFinalizarEdicao();
    return true;
}

bool TFrmVenda_CadCliente_Resumido::Salvar()
{
    // Sets the flag for the length of the save and clears it on every way out, exceptions
    // included. If it stayed set, the exit checks of the edits would remain off.
    struct Marca {
        bool& v;
        explicit Marca(bool& b) : v(b) { v = true; }
        ~Marca() { v = false; }
    } marca(vBtnOKClick);
    if (!ValidaCampos())
        return false;
    std::string campo;
    // On failure campo comes back with the field at fault. A name without a control gives null,
    // and the focus stays where it is.
    const bool ok = m_regras->Salvar(campo);
    // Shown after a failed save as well, so the screen reflects whatever the rules changed in the
    // record, such as a new code.
    TelaMostrar();
    if (!ok)
        Focar(ControleDoCampo(campo));
    return ok;
}

void TFrmVenda_CadCliente_Resumido::btnOKClick(TObject*)
{
    // A failed save leaves the dialog open, with the entered data still there to correct.
    if (Salvar())
        ModalResult(mrOk);
}

void TFrmVenda_CadCliente_Resumido::btnCancelarClick(TObject*)
{
    // Cancel is called only with an edit pending; the discard below applies in either case.
    if (CLIE01().Active() && CLIE01().State() != dsBrowse)
        CLIE01().Cancel();
    // Nothing of this dialog stays pending: a reactivation made by the lookup is undone too.
    core::TTransacaoEscopo::Descartar(m_regras->IBCTransactionClie01);
    ModalResult(mrCancel);
}

void TFrmVenda_CadCliente_Resumido::btnPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    // The form is disabled while the search is open and enabled again by the destructor, which
    // also covers the early return and an exception.
    Enabled(false);
    struct Habilitar {
        TForm* f;
        ~Habilitar() { f->Enabled(true); }
    } habilitar{this};
    TPesquisaDeClientesOpcoes opcoes;
    opcoes.OcultarSoAtivos = false;
    TPesquisaDeClientesEscolha c;
    // A cancelled search returns before the record is touched, so the edit in progress goes on.
    if (!PesquisaDeClientes_Escolher(this, opcoes, c))
        return;
    if (CLIE01().State() != dsBrowse)
        CLIE01().Cancel();
    // The previous edit is already cancelled at this point, so a failure cannot simply return to
    // it: the dialog is cancelled as a whole and the handler ends by Abort.
    if (!LocalizaCliente("CODCLIE", c.Codigo)) {
        core::Msg_ErroForm(this, "Houve erro na consulta, verifique", core::cCaixaPadrao);
        btnCancelarClick(nullptr);
        Abort();
    }
    m_regras->vNovoCliente = false;
}

void TFrmVenda_CadCliente_Resumido::btnEtiquetasClick(TObject*)
{
    std::string codClie;
    // With a blank name nothing is checked or saved, and the label hook receives an empty customer
    // code.
    if (!Branco(NomeCliente->Text())) {
        TelaLer();
        TVirtualTable& t = CLIE01();
        if ((m_regras->vPessoaFisica && Branco(t.FieldByName("CPF").AsString())) ||
            (!m_regras->vPessoaFisica && Branco(t.FieldByName("CGC").AsString()))) {
            core::Msg_ErroForm(this, "Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!",
                               core::cCaixaPadrao);
            return;
        }
        // The customer is saved before its labels are asked for, and the code is read only
        // afterwards, so a customer just registered passes the code it was saved with.
        if (!Salvar())
            return;
        codClie = t.FieldByName("CODCLIE").AsString();
    }
    if (CadCliente_Etiqueta)
        CadCliente_Etiqueta(this, codClie);
}

void TFrmVenda_CadCliente_Resumido::btnCepClick(TObject*)
{
    TConsultaCep consulta(this, "");
    btnCep->Enabled(false);
    // Pending messages are processed while the button is still disabled, so clicks made during the
    // search are used up before it is enabled and do not start another one.
    struct Habilitar {
        TSpeedButton* b;
        ~Habilitar()
        {
            Application->ProcessMessages();
            b->Enabled(true);
        }
    } habilitar{btnCep};
    // The typed values enter the record first, because TelaMostrar redraws the whole screen after
    // the address is applied and would lose them otherwise.
    TelaLer();
    const TCep cep = consulta.Search(this, core::LimpaCep(dbCep->Text()), true);
    // Without an address nothing is applied, and the focus goes to the district so that the user
    // can type it by hand.
    if (cep.Erro) {
        Focar(dbBairro);
        return;
    }
    m_regras->CepAplicar(cep);
    TelaMostrar();
    // The cursor goes to the end of the street, ready for the part that the user still has to add.
    Focar(dbEnde);
    dbEnde->SelStart(core::TextoTamanho(dbEnde->Text()));
}

// ---- web lookup panel

void TFrmVenda_CadCliente_Resumido::EditCNPJEnter(TObject*)
{
    // As long as this edit has the focus it handles Enter itself; with preview on, the form would
    // take the key to move to the next field.
    KeyPreview(false);
}

void TFrmVenda_CadCliente_Resumido::EditCNPJExit(TObject*)
{
    KeyPreview(true);
    if (Branco(EditCNPJ->Text()))
        return;
    const std::string texto = EditCNPJ->Text();
    EditCNPJ->Text("");
    FrameWebConsCnpjCpf1->setCnpjCpf(this, texto, vWebConsCpfHab);
    EditCNPJ->Text(texto);
}

void TFrmVenda_CadCliente_Resumido::EditCNPJKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        vMsgScreenDialogs->Close();
        return;
    }
    Key = core::TECLA_NULA;
    // The number is cleaned before it is checked, so the same digits are accepted with or without
    // punctuation. An invalid one shows the message and leaves the loaded customer alone.
    const std::string numero = core::LimpaCnpjCpf(EditCNPJ->Text());
    if (!core::CnpjCpfValido(this, numero, false)) {
        vMsgScreenDialogs->Show(core::msddtError,
                                "O numero \"" + numero + "\" não é um Cnpj ou Cpf válido!");
        Focar(EditCNPJ);
        return;
    }
    EditCNPJ->Text(numero);
    // The length tells the two documents apart: 14 characters search by CNPJ, 11 by CPF.
    LocalizaCliente(core::TextoTamanho(numero) > 13 ? "CNPJ" : "CPF", numero);
    if (pnlConsultaCnpjCpf->Visible() && FrameWebConsCnpjCpf1->Visible()) {
        FrameWebConsCnpjCpf1->setCnpjCpf(this, numero, vWebConsCpfHab);
        Focar(FrameWebConsCnpjCpf1);
        // A CNPJ is looked up at once. A CPF goes on to the lines below, leaving the frame ready
        // for the user to start the consultation.
        if (core::TextoTamanho(numero) == 14) {
            FrameWebConsCnpjCpf1btnConsultarClick(nullptr);
            return;
        }
    }
    // The focus moves on to the name when the loaded customer has this CPF, or when the number can
    // no longer be edited; otherwise it returns to the number.
    if (CLIE01().FieldByName("CPF").AsString() != numero && EditCNPJ->Enabled())
        Focar(EditCNPJ);
    else
        Focar(NomeCliente);
}

void TFrmVenda_CadCliente_Resumido::FrameWebConsCnpjCpf1btnConsultarClick(TObject* Sender)
{
    TFrameWebConsCnpjCpf& f = *FrameWebConsCnpjCpf1;
    f.btnConsultarClick(Sender);
    // A consultation without a result ends here, before the current record is cancelled or
    // reloaded.
    if (!f.getConsulta())
        return;
    // The answer is copied out of the frame first, so that loading the customer below cannot
    // disturb the values still to be applied.
    TCadClienteWeb web;
    web.Nome = f.getNome();
    web.Fantasia = f.getFantasia();
    web.IE = f.getInscr();
    web.EndPossui = f.getEndPossui();
    web.Cep = f.getCep();
    web.CodUf = f.getCod_Uf();
    web.CodCida = f.getCod_Cida();
    web.Bairro = f.getBairro();
    web.EndeCompleto = f.getEndeCompleto();
    web.Email = f.getEmail();
    web.Fone1 = f.getTelefone();
    web.Fone2 = f.getTelefone2();
    // The pending edit is dropped because LocalizaCliente loads the record again by the document
    // number, and the found values are then applied to that fresh record.
    if (CLIE01().State() != dsBrowse)
        CLIE01().Cancel();
    const std::string numero = EditCNPJ->Text();
    if (!LocalizaCliente(core::TextoTamanho(numero) > 13 ? "CNPJ" : "CPF", numero))
        return;
    m_regras->WebAplicar(web);
    TelaMostrar();
    Focar(NomeCliente);
}

void TFrmVenda_CadCliente_Resumido::imgSintegraClick(TObject*)
{
    // The address comes from the station's settings and passes through the filter above, so a
    // blank or non-web entry makes the click do nothing.
    const std::string endereco = CadCliente_SintegraEndereco(Registro_EstacaoTexto("Sintegra_Endereco", ""));
    if (!endereco.empty())
        core::Windows_AbrirUrl(endereco);
}

// ---- dependants

void TFrmVenda_CadCliente_Resumido::Clie01DepBotoes(bool pEditando)
{
    // There is a customer to work on when the table holds a row or is receiving a new one. The
    // state is tested as well because a customer being inserted may not count as a row yet.
    const bool cliente = CLIE01().Active() && (CLIE01().State() != dsBrowse || !CLIE01().IsEmpty());
    const bool dependente = !m_regras->CdsClie01_Dep.IsEmpty();
    BtnClie01Dep_Novo->Enabled(!pEditando && cliente);
    BtnClie01Dep_Alterar->Enabled(!pEditando && cliente);
    BtnClie01Dep_Apagar->Visible(!pEditando && cliente && dependente);
    BtnClie01Dep_Salvar->Enabled(pEditando && cliente);
    BtnClie01Dep_Cancelar->Enabled(pEditando && cliente);
    PnlClie01DepSalvar->Visible(pEditando && cliente);
    // The two button panels take turns: new, change and delete at rest, save and cancel while a
    // row is edited.
    PnlAxContasReceber->Visible(!PnlClie01DepSalvar->Visible());
}

void TFrmVenda_CadCliente_Resumido::BtnClie01Dep_NovoClick(TObject*)
{
    BtnClie01Dep_Apagar->Visible(false);
    auto& d = m_regras->CdsClie01_Dep;
    // The row must be in insert state before its kind can be set, and the buttons change only
    // after that, when there is something to save or cancel.
    d.Append();
    d.FieldByName("TIPO_DEP").AsInteger(2);
    Clie01DepBotoes(true);
    Focar(DBGrid7);
}

void TFrmVenda_CadCliente_Resumido::BtnClie01Dep_AlterarClick(TObject*)
{
    auto& d = m_regras->CdsClie01_Dep;
    if (d.IsEmpty())
        return;
    d.Edit();
    Clie01DepBotoes(true);
    Focar(DBGrid7);
}

void TFrmVenda_CadCliente_Resumido::BtnClie01Dep_ApagarClick(TObject*)
{
    auto& d = m_regras->CdsClie01_Dep;
    // The rules go first, and the row leaves the local table only if they agree. A refusal leaves
    // both sides as they were.
    if (d.IsEmpty() || !m_regras->Clie01DepApagarAtual())
        return;
    d.Delete();
    Clie01DepBotoes(false);
}

void TFrmVenda_CadCliente_Resumido::BtnClie01Dep_SalvarClick(TObject*)
{
    auto& d = m_regras->CdsClie01_Dep;
    // Posting without a pending edit would be an error, so the state is tested; the buttons are
    // reset in either case.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    Clie01DepBotoes(false);
}

void TFrmVenda_CadCliente_Resumido::BtnClie01Dep_CancelarClick(TObject*)
{
    auto& d = m_regras->CdsClie01_Dep;
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Cancel();
    Clie01DepBotoes(false);
}

std::string TFrmVenda_CadCliente_Resumido::DbGrid7Campo() const
{
    TColumn* c = DBGrid7->SelectedColumn();
    // Upper case makes the result comparable with the two column constants, as the grid itself
    // uses "lkTipo_Dep". Without a selected column the empty text matches neither.
    return c ? UpperCase(c->FieldName()) : std::string();
}

void TFrmVenda_CadCliente_Resumido::DbGrid7ObjNaColuna(const std::string& pCampo)
{
    auto& d = m_regras->CdsClie01_Dep;
    // Only for the user's own editing in the grid, never while rows are loaded.
    if ((d.State() != dsEdit && d.State() != dsInsert) || !DBGrid7->Focused())
        return;
    if (pCampo == cCampoTipoDep) {
        DBLookupComboBox1->Items().Clear();
        int indice = -1;
        if (DMMasterClie01) {
            TVirtualTable& tipos = DMMasterClie01->CdsTipoDep;
            for (tipos.First(); !tipos.Eof(); tipos.Next()) {
                // A null kind is tested apart, since read as an integer it could pass for a kind
                // with Id 0.
                if (!d.FieldByName("TIPO_DEP").IsNull() &&
                    tipos.FieldByName("Id").AsInteger() == d.FieldByName("TIPO_DEP").AsInteger())
                    indice = DBLookupComboBox1->Items().Count();
                DBLookupComboBox1->Items().Add(tipos.FieldByName("Nome").AsString());
            }
        }
        DBLookupComboBox1->ItemIndex(indice);
        // Without a matching kind the combo's text is emptied too, so that the text of the row
        // edited before does not remain.
        if (indice < 0)
            DBLookupComboBox1->Text("");
        core::DBGrid_ObjNoDbGrid(DBGrid7, "lkTipo_Dep", DBLookupComboBox1);
    } else if (pCampo == cCampoNasc) {
        DBDateEdit1->Date(d.FieldByName("NASC").IsNull() ? TDateTime(0) : d.FieldByName("NASC").AsDateTime());
        core::DBGrid_ObjNoDbGrid(DBGrid7, "NASC", DBDateEdit1);
        // The typed date starts at the first digit, over what the cell held.
        DBDateEdit1->SelStart(0);
        DBDateEdit1->SelectAll();
    }
}

void TFrmVenda_CadCliente_Resumido::DBGrid7ColEnter(TObject*)
{
    // Leaving the kind or the date column takes its editor away.
    for (TWinControl* e : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBDateEdit1})
        if (e->Visible() && !e->Focused())
            e->Visible(false);
    core::DBGrid_AoEntrarColuna(DBGrid7);
    DbGrid7ObjNaColuna(DbGrid7Campo());
}

void TFrmVenda_CadCliente_Resumido::DBGrid7Enter(TObject*)
{
    // The grid needs Enter and Escape for itself, so the form's preview stays off until
    // DBGrid7Exit turns it on again.
    KeyPreview(false);
    core::DBGrid_SelecionaPrimeiraColuna(DBGrid7);
}

void TFrmVenda_CadCliente_Resumido::DBGrid7Exit(TObject*)
{
    KeyPreview(true);
}

void TFrmVenda_CadCliente_Resumido::DBGrid7KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    auto& d = m_regras->CdsClie01_Dep;
    // Ctrl+Delete is swallowed so that a dependant is removed only by its button, which asks the
    // rules first.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl))
        Key = 0;
    else if (Key == VK_DOWN && d.State() != dsInsert && d.RecNo() >= d.RecordCount())
        Key = 0;  // the arrow never appends a row
    else
        core::DBGrid_TeclaEnter(DBGrid7, Key, Shift, false);
}

void TFrmVenda_CadCliente_Resumido::DBGrid7KeyPress(TObject*, Char& Key)
{
    if (Key == Char(VK_ESCAPE)) {
        Key = core::TECLA_NULA;
        Close();
        return;
    }
    if (Key == Char(VK_TAB))
        return;
    // The conversion through QChar also covers accented letters, such as "ç" to "Ç".
    Key = Char(QChar(Key).toUpper().unicode());
    const std::string campo = DbGrid7Campo();
    if (campo != cCampoTipoDep && campo != cCampoNasc)
        return;
    // Typing over a kept row changes it, as the name column does.
    auto& d = m_regras->CdsClie01_Dep;
    // Codes below the blank are control keys and do not start an edit. The row must be in edit
    // state before the next call, which otherwise lays no editor over the cell.
    if (d.State() == dsBrowse && !d.IsEmpty() && Key >= Char(' ')) {
        d.Edit();
        Clie01DepBotoes(true);
    }
    DbGrid7ObjNaColuna(campo);
    // The key belongs to the editor laid over the cell, not to the grid's own.
    if (campo == cCampoTipoDep && DBLookupComboBox1->Visible()) {
        Focar(DBLookupComboBox1);
        // A blank opens the list instead of being typed into the combo.
        if (Key == Char(' '))
            DBLookupComboBox1->DroppedDown(true);
    }
    Key = core::TECLA_NULA;
}

void TFrmVenda_CadCliente_Resumido::DBLookupComboBox1Exit()
{
    // Enter already took the combo away: the focus leaving it later changes nothing.
    if (!DBLookupComboBox1->Visible())
        return;
    auto& d = m_regras->CdsClie01_Dep;
    // Hiding the combo comes before the rest, as it may move the focus and call this method again;
    // the second call then stops at the visibility test.
    DBLookupComboBox1->Visible(false);
    if ((d.State() != dsEdit && d.State() != dsInsert) || !DMMasterClie01)
        return;
    // Only a kind of the kinds table: anything else clears it.
    const QString texto = QString::fromStdString(Trim(DBLookupComboBox1->Text()));
    if (texto.isEmpty()) {
        d.FieldByName("lkTipo_Dep").Clear();
    } else {
        TVirtualTable& tipos = DMMasterClie01->CdsTipoDep;
        bool achou = false;
        // The text may be typed by hand, so it is compared with the names without regard to case,
        // and the table's own spelling is what gets stored.
        for (tipos.First(); !tipos.Eof() && !achou; tipos.Next()) {
            achou = texto.compare(QString::fromStdString(tipos.FieldByName("Nome").AsString()),
                                  Qt::CaseInsensitive) == 0;
            if (achou) {
                d.FieldByName("TIPO_DEP").AsInteger(tipos.FieldByName("Id").AsInteger());
                d.FieldByName("lkTipo_Dep").AsString(tipos.FieldByName("Nome").AsString());
            }
        }
        // An unknown text clears the number together with the name, so that the row does not keep
        // the old kind under a blank label.
        if (!achou) {
            d.FieldByName("TIPO_DEP").Clear();
            d.FieldByName("lkTipo_Dep").Clear();
        }
    }
    // On any row but the last, finishing the kind moves on to the name column and the next
    // dependant, which suits filling in several rows in turn.
    if (d.RecNo() < d.RecordCount()) {
        core::DBGrid_SelecionaColuna(DBGrid7, "NOME");
        d.Next();
    }
}

void TFrmVenda_CadCliente_Resumido::DBLookupComboBox1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    auto& d = m_regras->CdsClie01_Dep;
    // Called directly, so that the chosen kind reaches the row before the post. The exit fired by
    // the focus change then finds the combo hidden and returns.
    DBLookupComboBox1Exit();
    Focar(DBGrid7);
    // The state is tested again because the call above may already have moved to the next row,
    // with nothing left to post.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
}

void TFrmVenda_CadCliente_Resumido::DBDateEdit1Exit()
{
    if (!DBDateEdit1->Visible())
        return;
    auto& d = m_regras->CdsClie01_Dep;
    // Hidden first for the same reason as the kind combo: a second exit caused by the focus change
    // must find nothing more to do.
    DBDateEdit1->Visible(false);
    if (d.State() != dsEdit && d.State() != dsInsert)
        return;
    DataParaCampo(DBDateEdit1, d.FieldByName("NASC"));
}

void TFrmVenda_CadCliente_Resumido::DBDateEdit1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    DBDateEdit1Exit();
    Focar(DBGrid7);
    // Enter in the date goes on to the kind, the next column of the same dependant, and leaves the
    // row in edit.
    core::DBGrid_SelecionaColuna(DBGrid7, "lkTipo_Dep");
}

} // namespace cadastros
