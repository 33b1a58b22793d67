// ufrmPesquisaDeVendedoresAtivos.cpp
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace cadastros {

TfrmPesquisaDeVendedoresAtivos* frmPesquisaDeVendedoresAtivos = nullptr;

namespace {

constexpr int cLarguraNome = 297;

} // namespace

std::string Vend01_CondicaoTipo(shell::TVend01TipoVend pTipo, core::TSqlParametros& pParametros)
{
    if (pTipo == shell::tpVendedor)
        return "  and ( (v.TipoVend is null) or (v.TipoVend='V') )\r\n";
    pParametros.push_back({"TIPOVEND", TValor(shell::TDmMasterCadGerais::Vend01TipoVendToStr(pTipo))});
    return "  and (v.TipoVend=:TIPOVEND)\r\n";
}

std::string PesquisaDeVendedoresAtivos_Sql(shell::TVend01TipoVend pTipo, bool pPorCodigo,
                                           const std::string& pVendedor, const std::string& pNome,
                                           core::TSqlParametros& pParametros)
{
    std::string sql = "select v.VENDEDOR, v.NOMEVEND, v.CpfVend, v.COMISSAOVE \r\nfrom VEND01 v\r\n"
                      "where v.SITUACAO='A' \r\n" +
                      Vend01_CondicaoTipo(pTipo, pParametros);
    if (pTipo == shell::tpVendedor && !shell::vPar_VendedorTrabQualquerFilial) {
        pParametros.push_back({"LOJAVEND", TValor(shell::vCfg_LOJA)});
        sql += "  and (v.LOJAVEND=:LOJAVEND)\r\n";
    }
    if (pPorCodigo) {
        if (!pVendedor.empty())
            sql += "  and (" + Sql_IgualTexto("v.Vendedor", "VENDEDOR", pVendedor, pParametros) + ")\r\n";
        return sql + "order by v.NomeVend, v.Vendedor";
    }
    if (!pNome.empty())
        sql += "  and (" + Sql_LikeCondicao("Upper(v.NOMEVEND)", "NOME", UpperCase(pNome), "", "%", pParametros) +
               ")\r\n";
    return sql + "order by v.NOMEVEND";
}

std::string PesquisaDeVendedoresAtivos_Titulo(shell::TVend01TipoVend pTipo)
{
    switch (pTipo) {
    case shell::tpInstrutor:
        return "Pesquisa de Instrutor";
    case shell::tpResponsavelTecnico:
        return "Pesquisa de responsável técnico";
    default:
        return "Pesquisa de vendedores";
    }
}

TfrmPesquisaDeVendedoresAtivos::TfrmPesquisaDeVendedoresAtivos(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPesquisaDeVendedoresAtivos");
    Caption("Pesquisa de vendedores");
    Position(poScreenCenter);
    KeyPreview(true);
    QPesquisaVendedores_old.Name("QPesquisaVendedores_old");
    cdsPesquisaVendedores.Name("cdsPesquisaVendedores");
    cdsPesquisaVendedores.CriarComCampos({{"Vendedor", ftString, 4},
                                          {"NomeVend", ftString, 35},
                                          {"CpfVend", ftString, 14},
                                          {"ComissaoVe", ftFloat},
                                          {"ValeDisponivel", ftCurrency}});
    cdsPesquisaVendedores.FieldByName("ValeDisponivel").DisplayLabel("Vales disponível");
    cdsPesquisaVendedores.FieldByName("ValeDisponivel").DisplayFormat(",0.00");

    Moldura.Montar(this, {.Largura = 490, .Altura = 437, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = core::Controle_NaTela<TSpeedButton>(pnlCaption, 464, 1, 23, 23);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->Flat(true);
    Navegador.Montar(pnlBotoes, 6, 6, cdsPesquisaVendedores);
    btnCancelar = core::Controle_NaTela<TBitBtn>(pnlBotoes, 394, 3, 90, 31);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("&Cancelar");
    btnCancelar->Cancel(true);

    pnlPesquisa = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 490, 44);
    pnlPesquisa->Name("pnlPesquisa");
    pnlPesquisa->Caption("");
    pnlPesquisa->Align(alTop);
    lblProcura = core::Controle_NaTela<TLabel>(pnlPesquisa, 6, 14, 80, 16);
    lblProcura->Caption("Procurar por:");
    edProcura = core::Controle_NaTela<TEdit>(pnlPesquisa, 88, 10, 290, 24);
    edProcura->Name("edProcura");
    edProcura->CharCase(ecUpperCase);
    BtnPesquisar = core::Controle_NaTela<TBitBtn>(pnlPesquisa, 388, 6, 96, 31);
    BtnPesquisar->Name("BtnPesquisar");
    BtnPesquisar->Caption("&Pesquisar");

    pnlGrid = Moldura.CriarConteudo("pnlGrid");
    DBGrid1 = new TDBGrid(pnlGrid);
    DBGrid1->Parent(pnlGrid);
    DBGrid1->Name("DBGrid1");
    DBGrid1->ReadOnly(true);
    DBGrid1->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    core::DBGrid_AdicionaColuna(DBGrid1, "Vendedor", "Código", 50, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "NomeVend", "Nome", cLarguraNome, false);
    core::DBGrid_AdicionaColuna(DBGrid1, "ValeDisponivel", "Vales disponível", 102, false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsPesquisaVendedores);
    DBGrid1->Modelo(m_modelo.get());
    DBGrid1->AoMudarLinha = [this](int linha) { m_modelo->IrParaLinha(linha); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](TObject* s, Char& k) { FormKeyPress(s, k); };
    BtnPesquisar->OnClick = [this](TObject* s) { BtnPesquisarClick(s); };
    btnCancelar->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnClose->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) { Escolher(); });
    DBGrid1->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid1, c); };
    // The grid takes its own keys (Enter chooses); elsewhere the form's key handling applies.
    DBGrid1->OnEnter = [this](TObject*) { KeyPreview(false); };
    DBGrid1->OnExit = [this](TObject*) { KeyPreview(true); };
}

TfrmPesquisaDeVendedoresAtivos::~TfrmPesquisaDeVendedoresAtivos()
{
    DBGrid1->Modelo(nullptr);
    if (frmPesquisaDeVendedoresAtivos == this)
        frmPesquisaDeVendedoresAtivos = nullptr;
}

void TfrmPesquisaDeVendedoresAtivos::FormCreate(TObject*)
{
    vTipoVend = shell::tpVendedor;
    vMostrarValeDisponivel = false;
    vMsgScreenDialogs = new core::TMsgScreenDialogs(pnlGrid, core::MsgDlgATop);
    core::AlinhaObjetos({DBGrid1}, alClient);
    for (TPanel* p : {pnlPesquisa, pnlGrid, pnlBotoes})
        p->BevelOuter(bvNone);
    core::FormataTituloGrid(DBGrid1);
    BtnPesquisar->Flat(true);
    btnCancelar->Flat(true);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(BtnPesquisar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnCancelar, core::TDovrNameImagem::REL_CANCELAR);
    }
}

void TfrmPesquisaDeVendedoresAtivos::FormShow(TObject*)
{
    Moldura.Aplicar({btnClose}, {btnCancelar});
    Caption(PesquisaDeVendedoresAtivos_Titulo(vTipoVend));
    lblPnlCaption->Caption(Caption());
    core::DBGrid_MostraColuna(DBGrid1, "ValeDisponivel", vMostrarValeDisponivel);
    AjustarColunaNome();
    vMsgScreenDialogs->Close();
    if (!cdsPesquisaVendedores.IsEmpty() && DBGrid1->CanFocus())
        DBGrid1->SetFocus();
    else if (edProcura->CanFocus())
        edProcura->SetFocus();
}

void TfrmPesquisaDeVendedoresAtivos::FormClose(TObject*, TCloseAction&)
{
    vTipoVend = shell::tpVendedor;
    vMostrarValeDisponivel = false;
}

void TfrmPesquisaDeVendedoresAtivos::AjustarColunaNome()
{
    // The name column takes what the other columns leave, in steps of 10 pixels (1 near the end); it stops where it
    // cannot shrink any more.
    const int alvo = DBGrid1->Width();
    for (int volta = 0; volta < 2000; ++volta) {
        const int falta = alvo - (core::DBGrid_LarguraColunas(DBGrid1) + 40);
        if (falta == 0)
            break;
        const int atual = core::DBGrid_LarguraColuna(DBGrid1, "NomeVend");
        const int passo = std::abs(falta) <= 10 ? 1 : 10;
        const int nova = atual + (falta > 0 ? passo : -passo);
        if (nova < 1)
            break;
        core::DBGrid_DefineLarguraColuna(DBGrid1, "NomeVend", nova);
    }
}

void TfrmPesquisaDeVendedoresAtivos::FormKeyPress(TObject*, Char& Key)
{
    if (Key == VK_ESCAPE) {
        Key = core::TECLA_NULA;
        ModalResult(mrCancel);
        return;
    }
    if (Key == core::TECLA_ENTER && edProcura->Focused()) {
        Key = core::TECLA_NULA;
        BtnPesquisarClick(BtnPesquisar);
        return;
    }
    vMsgScreenDialogs->Close();
}

bool TfrmPesquisaDeVendedoresAtivos::Listar(const std::string& pSql, const core::TSqlParametros& pParametros)
{
    cdsPesquisaVendedores.EmptyTable();
    if (!QPesquisaVendedores_old.Connection() && shell::DMMaster)
        QPesquisaVendedores_old.Connection(&shell::DMMaster->IBServer);
    DBGrid1->Modelo(nullptr);
    if (core::Sql_Abrir(QPesquisaVendedores_old, pSql, pParametros, true)) {
        for (QPesquisaVendedores_old.First(); !QPesquisaVendedores_old.Eof(); QPesquisaVendedores_old.Next()) {
            cdsPesquisaVendedores.Append();
            for (const char* campo : {"Vendedor", "NomeVend", "CpfVend", "ComissaoVe"})
                cdsPesquisaVendedores.FieldByName(campo).Value(QPesquisaVendedores_old.FieldByName(campo).Value());
            cdsPesquisaVendedores.Post();
        }
        QPesquisaVendedores_old.Close();
    }
    PreencherValeDisponivel();
    cdsPesquisaVendedores.First();
    DBGrid1->Modelo(m_modelo.get());
    const bool achou = !cdsPesquisaVendedores.IsEmpty();
    if (Visible()) {
        if (achou && DBGrid1->CanFocus())
            DBGrid1->SetFocus();
        else if (!achou && edProcura->CanFocus())
            edProcura->SetFocus();
    }
    return achou;
}

void TfrmPesquisaDeVendedoresAtivos::PreencherValeDisponivel()
{
    if (!vMostrarValeDisponivel || !shell::DMMaster || cdsPesquisaVendedores.IsEmpty())
        return;
    const TDateTime vencimento =
        shell::vPar_FrmVales_GerarParcRece01 ? core::Data_SomarMeses(1, shell::vDataHoje) : shell::vDataHoje;
    const std::string loja = shell::vPar_VendedorTrabQualquerFilial ? "" : shell::vCfg_LOJA;
    shell::DMMaster->ValesLimite(this, "", false, vencimento, loja);
    TVirtualTable& limites = shell::DMMaster->cdsValesLimiteTotal;
    if (!limites.Active())
        return;
    for (cdsPesquisaVendedores.First(); !cdsPesquisaVendedores.Eof(); cdsPesquisaVendedores.Next()) {
        if (!limites.Locate("Vendedor", cdsPesquisaVendedores.FieldByName("Vendedor").Value()))
            continue;
        cdsPesquisaVendedores.Edit();
        cdsPesquisaVendedores.FieldByName("ValeDisponivel").Value(limites.FieldByName("ValeDisponivel").Value());
        cdsPesquisaVendedores.Post();
    }
}

void TfrmPesquisaDeVendedoresAtivos::BtnPesquisarClick(TObject*)
{
    vMsgScreenDialogs->Close();
    core::TSqlParametros p;
    const std::string sql = PesquisaDeVendedoresAtivos_Sql(vTipoVend, false, "", edProcura->Text(), p);
    if (!Listar(sql, p)) {
        vMsgScreenDialogs->Show(core::msddtWarning, "Não foi possível encontrar informações para essa consulta!");
        if (Visible() && edProcura->CanFocus())
            edProcura->SetFocus();
    }
}

bool TfrmPesquisaDeVendedoresAtivos::AbrirVend01(const std::string& pVendedor)
{
    core::TSqlParametros p;
    return Listar(PesquisaDeVendedoresAtivos_Sql(vTipoVend, true, pVendedor, "", p), p);
}

void TfrmPesquisaDeVendedoresAtivos::Escolher()
{
    if (!cdsPesquisaVendedores.IsEmpty())
        ModalResult(mrOk);
}

void TfrmPesquisaDeVendedoresAtivos::DBGrid1DblClick(TObject*)
{
    Escolher();
}

} // namespace cadastros
