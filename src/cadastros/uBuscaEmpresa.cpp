// uBuscaEmpresa.cpp
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/Multiselecao.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include <algorithm>

namespace cadastros {

TFrmBuscaEmpresas* FrmBuscaEmpresas = nullptr;

namespace {

constexpr int cTamanhoCodigo = 6;
constexpr int cTamanhoNome = 35;
// From this length on a name is compared whole.
constexpr int cNomeInteiro = 20;

// The field's text as a six-digit number; a text that is no number gives "000000".
std::string CodigoSeisDigitos(const std::string& pTexto)
{
    int numero = 0;
    if (!TryStrToInt(Trim(pTexto), numero) || numero < 0)
        numero = 0;
    return core::IntParaStrZeros(numero, cTamanhoCodigo);
}

} // namespace

TLoja01Selecao BuscaEmpresa_Resultado(TDataSet& pLista)
{
    TLoja01Selecao r;
    std::string primeiroNome;
    for (pLista.First(); !pLista.Eof(); pLista.Next()) {
        if (!pLista.FieldByName("Checar").AsBoolean())
            continue;
        const std::string codigo = Trim(pLista.FieldByName("CODLOJA").AsString());
        const std::string nome = pLista.FieldByName("DESCLOJA").AsString();
        const std::string separador = r.Codigos.empty() ? "" : ", ";
        if (r.Codigos.empty())
            primeiroNome = nome;
        r.TipoCodList += separador + codigo;
        r.TipoDetalhe += separador + Multiselecao_NomeDetalhe(nome);
        // The stock columns come from the fixed list only: a code that is no store number adds none.
        const std::string& coluna = Qtda01_ColunaLoja(Qtda01_NumeroLoja(codigo));
        if (!coluna.empty())
            r.Estoque += (r.Estoque.empty() ? "q." : "+q.") + LowerCase(coluna);
        r.Codigos.push_back(codigo);
    }
    pLista.First();
    if (r.Codigos.empty())
        return r;
    r.Selecao = r.Codigos.size() == 1 ? "LOJA = " + core::Sql_Texto(r.Codigos[0])
                                      : "LOJA in (" + core::Sql_TextoLista(r.Codigos) + ")";
    r.Tipo = r.Codigos.size() == 1 ? r.Codigos[0] + " " + primeiroNome : "VÁRIOS";
    return r;
}

std::string BuscaEmpresa_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                  core::TSqlParametros& pParametros)
{
    return Sql_CondicaoLista(pCampo, "LOJA", {pCodigos.begin(), pCodigos.end()}, pParametros);
}

std::string BuscaEmpresa_Sql(const TBuscaEmpresaFiltro& f, core::TSqlParametros& p)
{
    std::string sql = "select l1.CodLoja, l1.DescLoja\r\nfrom Loja01 l1\r\nwhere (1=1)\r\n";
    const bool ativo = f.Ativo || !f.Inativo, inativo = f.Inativo || !f.Ativo;
    if (ativo && !inativo)
        sql += " and (l1.Ativa='S')\r\n";
    else if (inativo && !ativo)
        sql += " and (l1.Ativa='N')\r\n";
    if (!f.LojaPular.empty()) {
        std::vector<TValor> pular(f.LojaPular.begin(), f.LojaPular.end());
        sql += "  and not (" + Sql_CondicaoLista("l1.CodLoja", "PULAR", pular, p) + ")\r\n";
    }
    if (!f.Loja01Grupo.empty())
        sql += " and (" + f.Loja01Grupo + ") \r\n";
    if (f.Chave == beNome) {
        if (!Trim(f.Texto).empty()) {
            if (core::TextoTamanho(f.Texto) < cNomeInteiro)
                sql += "  and " + Sql_LikeCondicao("l1.DescLoja", "DESCLOJA", f.Texto, "", "%", p) + "\r\n";
            else
                sql += "  and " + Sql_IgualTexto("l1.DescLoja", "DESCLOJA", f.Texto, p) + "\r\n";
        }
        return sql + " order by l1.DescLoja, l1.CodLoja";
    }
    int numero = 0;
    if (Trim(f.Texto).empty() || !TryStrToInt(Trim(f.Texto), numero)) {
        sql += "  and (1<>1)\r\n";
    } else {
        // A number against the two-character code: "7" and "07" are the same store.
        const std::vector<TValor> formas = {TValor(std::to_string(numero)), TValor(core::IntParaStrZeros(numero, 2))};
        sql += "  and (" + Sql_CondicaoLista("l1.CodLoja", "CODLOJA", formas, p) + ")\r\n";
    }
    return sql + " order by l1.CodLoja, l1.DescLoja ";
}

TFrmBuscaEmpresas::TFrmBuscaEmpresas(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmBuscaEmpresas");
    Caption("Selecão de Várias Empresas");
    Position(poDesktopCenter);
    ibqFornecedor.Name("ibqFornecedor");
    cdsForn01.Name("cdsForn01");
    cdsForn01.CriarComCampos(
        {{"Checar", ftBoolean}, {"lk_Checar", ftString, 1}, {"CODLOJA", ftString, 2}, {"DESCLOJA", ftString, 60}});
    cdsForn01.FieldByName("CODLOJA").Required(true);
    cdsForn01.FieldByName("CODLOJA").DisplayLabel("Código");
    cdsForn01.FieldByName("DESCLOJA").DisplayLabel("Nome");
    cdsForn01.BeforePost = [this](TDataSet& ds) { cdsForn01BeforePost(ds); };

    Moldura.Montar(this, {.Largura = 460, .Altura = 500, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, PnlRodape) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 434, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);
    btnOk = core::Controle_NaTela<TBitBtn>(PnlRodape, 266, 3, 90, 31);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnCancelar = core::Controle_NaTela<TBitBtn>(PnlRodape, 364, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    PnlFiltro = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 460, 90);
    PnlFiltro->Name("PnlFiltro");
    PnlFiltro->Caption("");
    PnlFiltro->Align(alTop);
    cbxOpcoes = core::Controle_NaTela<TComboBox>(PnlFiltro, 6, 14, 80, 24);
    cbxOpcoes->Name("cbxOpcoes");
    cbxOpcoes->Style(csDropDownList);
    cbxOpcoes->Items().Add("Código");
    cbxOpcoes->Items().Add("Nome");
    cbxOpcoes->ItemIndex(beNome);
    edPesquisa = core::Controle_NaTela<TEdit>(PnlFiltro, 92, 14, 250, 24);
    edPesquisa->Name("edPesquisa");
    edPesquisa->CharCase(ecUpperCase);
    btnPesquisar = core::Controle_NaTela<TBitBtn>(PnlFiltro, 348, 10, 100, 31);
    btnPesquisar->Name("btnPesquisar");
    btnPesquisar->Caption("&Pesquisar");
    gbAtiva = core::Controle_NaTela<TGroupBox>(PnlFiltro, 6, 44, 200, 40);
    gbAtiva->Name("gbAtiva");
    cbAtivaS = core::Controle_NaTela<TCheckBox>(gbAtiva, 10, 14, 80, 18);
    cbAtivaS->Name("cbAtivaS");
    cbAtivaS->Caption("Ativo");
    cbAtivaN = core::Controle_NaTela<TCheckBox>(gbAtiva, 100, 14, 80, 18);
    cbAtivaN->Name("cbAtivaN");
    cbAtivaN->Caption("Inativo");

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    const struct { const char* campo; const char* titulo; int largura; } colunas[] = {
        {"lk_Checar", "  ", 16}, {"CODLOJA", "Código", 46}, {"DESCLOJA", "Nome", 339}};
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid1, c.campo, c.titulo, c.largura, false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsForn01);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };
    cbMarcarTodas = core::Controle_NaTela<TCheckBox>(pnlGrid, 14, 3, 14, 14);
    cbMarcarTodas->Name("cbMarcarTodas");
    cbMarcarTodas->Caption("");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    cbxOpcoes->OnChange = [this](TObject* s) { cbxOpcoesChange(s); };
    edPesquisa->OnKeyPress = [this](TObject* s, Char& k) { edPesquisaKeyPress(s, k); };
    edPesquisa->OnKeyUp = [this](TObject* s, Word& k, TShiftState sh) { edPesquisaKeyUp(s, k, sh); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnKeyPress = [this](TObject* s, Char& k) { DBGrid1KeyPress(s, k); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, nullptr);
    DBGrid1->OnTitleClick = [this](TColumn* c) {
        if (c && c->FieldName() != "lk_Checar")
            core::DBGrid_OrdenaPelaColuna(DBGrid1, c);
    };
    DBGrid1->OnExit = [this](TObject*) { DBGrid1->Repaint(); };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
    btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TFrmBuscaEmpresas::~TFrmBuscaEmpresas()
{
    cdsForn01.BeforePost = nullptr;
    DBGrid1->Modelo(nullptr);
    if (FrmBuscaEmpresas == this)
        FrmBuscaEmpresas = nullptr;
}

void TFrmBuscaEmpresas::FormCreate(TObject*)
{
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);
    core::AlinhaObjetos({DBGrid1}, alClient);
    for (TPanel* p : {PnlFiltro, pnlGrid, PnlRodape})
        p->BevelOuter(bvNone);
    core::FormataTituloGrid(DBGrid1);
    cbMarcarTodas->Color(DBGrid1->FixedColor());
    btnPesquisar->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnOk, core::TDovrNameImagem::REL_OK);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TFrmBuscaEmpresas::FormShow(TObject*)
{
    ClientWidth(std::min(core::DBGrid_LarguraColunas(DBGrid1) + 50, Screen->Width() - 2));
    ClientHeight(500);
    Moldura.Aplicar({btnClose}, {btnCancelar, btnOk});
    core::CentralizaFormNoMonitor(this);
    vMsgScreenDialogs->Close();
    cbAtivaS->Checked(true);
    cbAtivaN->Checked(false);
    gbAtiva->Visible(vMostrarInativo);
    if (!vMostrarInativo)
        PnlFiltro->Height(PnlFiltro->Height() - gbAtiva->Height() - 2);
    cbxOpcoes->ItemIndex(beNome);
    cbxOpcoesChange(cbxOpcoes);
    cdsForn01.EmptyTable();
    Pesquisar();
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TFrmBuscaEmpresas::FormClose(TObject*, TCloseAction&)
{
    if (vMsgScreenDialogs)
        vMsgScreenDialogs->Close();
    ibqFornecedor.Close();
}

void TFrmBuscaEmpresas::cbxOpcoesChange(TObject*)
{
    if (cbxOpcoes->ItemIndex() < 0)
        cbxOpcoes->ItemIndex(beNome);
    edPesquisa->MaxLength(cbxOpcoes->ItemIndex() == beCodigo ? cTamanhoCodigo : cTamanhoNome);
    edPesquisa->Text("");
    if (edPesquisa->CanFocus())
        edPesquisa->SetFocus();
}

void TFrmBuscaEmpresas::edPesquisaKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        Pesquisar();
        return;
    }
    vMsgScreenDialogs->Close();
}

void TFrmBuscaEmpresas::edPesquisaKeyUp(TObject*, Word& Key, TShiftState)
{
    if (cbxOpcoes->ItemIndex() != beNome)
        return;
    const std::string texto = edPesquisa->Text();
    if (vDbPesquisar_TrouxeTudo)
        Localizar(texto);
    else if (texto.empty()) {
        if (Key != VK_RETURN)
            cdsForn01.EmptyTable();
    } else if (core::TextoTamanho(texto) == 1)
        Pesquisar();
    else
        Localizar(texto);
}

void TFrmBuscaEmpresas::Localizar(const std::string& pTexto)
{
    if (pTexto.empty() || cdsForn01.IsEmpty())
        return;
    const int marca = cdsForn01.GetBookmark();
    if (!cdsForn01.Locate("DESCLOJA", TValor(pTexto), loPartialKey) && marca >= 0)
        cdsForn01.GotoBookmark(marca);
}

void TFrmBuscaEmpresas::btnPesquisarClick(TObject*)
{
    Pesquisar();
}

bool TFrmBuscaEmpresas::Pesquisar()
{
    vMsgScreenDialogs->Close();
    TBuscaEmpresaFiltro f;
    f.Chave = cbxOpcoes->ItemIndex() == beCodigo ? beCodigo : beNome;
    if (f.Chave == beCodigo) {
        const std::string texto = Trim(edPesquisa->Text());
        if (texto.empty()) {
            vMsgScreenDialogs->Show(core::msddtError, "O campo de pesquisa não foi preenchido.");
            if (edPesquisa->CanFocus())
                edPesquisa->SetFocus();
            return false;
        }
        if (core::TextoTamanho(texto) > cTamanhoCodigo) {
            vMsgScreenDialogs->Show(core::msddtError, "O Campo de pesquisa possui mais \r\nque 6 digitos, verifique!");
            if (edPesquisa->CanFocus())
                edPesquisa->SetFocus();
            return false;
        }
        edPesquisa->Text(CodigoSeisDigitos(texto));
    }
    if (!cbAtivaS->Checked() && !cbAtivaN->Checked()) {
        cbAtivaS->Checked(true);
        cbAtivaN->Checked(true);
    }
    // With the boxes hidden only active stores are ever listed.
    f.Ativo = cbAtivaS->Checked() || !vMostrarInativo;
    f.Inativo = cbAtivaN->Checked() && vMostrarInativo;
    f.Texto = edPesquisa->Text();
    f.LojaPular = vLojaPular;
    f.Loja01Grupo = str_Loja01GrupoSelecionado;
    core::TSqlParametros p;
    const std::string sql = BuscaEmpresa_Sql(f, p);

    DBGrid1->Modelo(nullptr);
    vDbPesquisar_TrouxeTudo = false;
    cdsForn01.EmptyTable();
    if (!ibqFornecedor.Connection() && shell::DMMaster)
        ibqFornecedor.Connection(&shell::DMMaster->IBServer);
    if (ibqFornecedor.Connection() && core::Sql_Abrir(ibqFornecedor, sql, p, true)) {
        for (ibqFornecedor.First(); !ibqFornecedor.Eof(); ibqFornecedor.Next()) {
            cdsForn01.Append();
            cdsForn01.FieldByName("Checar").AsBoolean(false);
            cdsForn01.FieldByName("CODLOJA").AsString(ibqFornecedor.FieldByName("CodLoja").AsString());
            cdsForn01.FieldByName("DESCLOJA").AsString(ibqFornecedor.FieldByName("DescLoja").AsString());
            cdsForn01.Post();
        }
    }
    ibqFornecedor.Close();
    const bool achou = !cdsForn01.IsEmpty();
    if (achou) {
        vDbPesquisar_TrouxeTudo = f.Texto.empty();
        cdsForn01.First();
        DBGrid1->Modelo(m_modelo.get());
        if (DBGrid1->CanFocus())
            DBGrid1->SetFocus();
    } else {
        DBGrid1->Modelo(m_modelo.get());
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        if (edPesquisa->CanFocus())
            edPesquisa->SetFocus();
    }
    return achou;
}

void TFrmBuscaEmpresas::cdsForn01BeforePost(TDataSet& ds)
{
    ds.FieldByName("lk_Checar").AsString(ds.FieldByName("Checar").AsBoolean() ? "X" : "");
}

void TFrmBuscaEmpresas::Alternar()
{
    Multiselecao_AlternarNaGrade(cdsForn01, *cbMarcarTodas, vMarcandoTodas);
}

void TFrmBuscaEmpresas::DBGrid1DblClick(TObject*)
{
    Alternar();
}

void TFrmBuscaEmpresas::DBGrid1KeyPress(TObject*, Char& Key)
{
    if (Key == ' ') {
        Key = core::TECLA_NULA;
        Alternar();
    }
}

void TFrmBuscaEmpresas::cbMarcarTodasClick(TObject*)
{
    if (!vMarcandoTodas)
        Multiselecao_MarcarTodasNaGrade(cdsForn01, *cbMarcarTodas, *DBGrid1, m_modelo.get());
}

void TFrmBuscaEmpresas::btnOkClick(TObject*)
{
    vMsgScreenDialogs->Close();
    if (cdsForn01.IsEmpty()) {
        core::Msg_Informacao("Não existe informação para ser seleciona", core::cCaixaEstreita);
        return;
    }
    const int linha = cdsForn01.RecNo();
    DBGrid1->Modelo(nullptr);
    TLoja01Selecao r = BuscaEmpresa_Resultado(cdsForn01);
    if (linha > 0)
        cdsForn01.RecNo(linha);
    DBGrid1->Modelo(m_modelo.get());
    if (r.Codigos.empty()) {
        core::Msg_Informacao("Nenhum registro foi selecionado!", core::cCaixaEstreita);
        return;
    }
    str_selecao = std::move(r.Selecao);
    v_tipo = std::move(r.Tipo);
    v_tipoCodList = std::move(r.TipoCodList);
    v_tipoDetalhe = std::move(r.TipoDetalhe);
    str_estoque = std::move(r.Estoque);
    vCodigos = std::move(r.Codigos);
    ModalResult(mrOk);
}

void TFrmBuscaEmpresas::btnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

void TFrmBuscaEmpresas::btnCloseClick(TObject*)
{
    Close();
}

bool BuscaEmpresa_Escolher(TForm* pChamador, TLoja01Selecao& pSelecao, const std::string& pLoja01Grupo)
{
    return core::Form_MostrarModalELiberar<TFrmBuscaEmpresas>(
               FrmBuscaEmpresas, pChamador, core::TModalComo::SobreChamadorSombra,
               [&](TFrmBuscaEmpresas& f) {
                   f.SetFiltro_Loja01Grupo(pLoja01Grupo);
                   return true;
               },
               [&](TFrmBuscaEmpresas& f) {
                   pSelecao = {f.EscreveSelecao(), f.Tipo(),         f.TipoCodList(),
                               f.TipoDetalhe(),    f.MontaEstoque(), f.Codigos()};
               }) == mrOk;
}

} // namespace cadastros
