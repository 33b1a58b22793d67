// ufrmPesquisaDePedi01_Tipo1ParaDevolver.cpp
#include "estoque/ufrmPesquisaDePedi01_Tipo1ParaDevolver.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace estoque {

TFrmPesquisaDePedi01_Tipo1ParaDevolver* FrmPesquisaDePedi01_Tipo1ParaDevolver = nullptr;

TFrmPesquisaDePedi01_Tipo1ParaDevolver::TFrmPesquisaDePedi01_Tipo1ParaDevolver(TComponent* AOwner)
    : TPesquisa(AOwner, {.Nome = "FrmPesquisaDePedi01_Tipo1ParaDevolver",
                         .Titulo = "Pesquisa de vendas não devolvidas",
                         .Largura = 860,
                         .Altura = 520,
                         .AlturaPesquisa = 112,
                         .Chaves = {{"Pedido", 10}, {"Cliente", 50}, {"Cupom Fiscal", 6}},
                         .ChaveInicial = t1Cliente,
                         .RotuloChaves = "Procurar por:",
                         .RotuloTexto = "Chave",
                         .LarguraTexto = 300,
                         .NomeTexto = "Procura",
                         .Pesquisar = "Buscar",
                         .Colunas = {{"PEDIDO", "Pedido", 80},
                                     {"DATA", "Data Mov.", 75},
                                     {"HORA", "Hora", 45},
                                     {"NF", "Cupom Fiscal", 75},
                                     {"NOME", "Cliente", 250},
                                     {"BRUTO", "Vl. Bruto", 80},
                                     {"DESCONTO", "Desconto", 70},
                                     {"LIGUIDO", "Vl. Liguido", 80},
                                     {"LOJA", "Loja", 35}},
                         .Navegador = true,
                         .Cancelar = "&Sair",
                         .NomeCancelar = "btnSair",
                         .IconeCancelar = core::TDovrNameImagem::SAIR})
{
    btnBuscar->Name("btnBuscar");
    btnSair->ModalResult(mrCancel);
    cdsPedi01.Name("cdsPedi01");
    cdsPedi01.CriarComCampos({{"PEDIDO", ftString, 10},
                              {"NOME", ftString, 50},
                              {"NUMNOTA", ftString, 6},
                              {"DATA", ftDateTime},
                              {"HORA", ftString, 11},
                              {"LOJA", ftString, 2},
                              {"CODFORN", ftString, 6},
                              {"PCOMISSAO", ftFloat},
                              {"VENDEDOR", ftString, 4},
                              {"VL_FATU", ftFloat},
                              {"TIPO", ftString, 1},
                              {"NF", ftString, 6},
                              {"BRUTO", ftFloat},
                              {"DESCONTO", ftFloat},
                              {"LIGUIDO", ftFloat},
                              {"CONDICAO", ftString, 2},
                              {"TPG", ftString, 2}});
    for (const char* c : {"BRUTO", "DESCONTO", "LIGUIDO"})
        cdsPedi01.FieldByName(c).DisplayFormat(",0.00");

    core::Controle_Rotulo(pnlPesquisa, "Período de :", 8, 56, 80);
    Data1 = core::Controle_Caixa<TDateEdit>(pnlPesquisa, "Data1", 8, 74, 96, 24);
    core::Controle_Rotulo(pnlPesquisa, " até ", 106, 78, 30);
    Data2 = core::Controle_Caixa<TDateEdit>(pnlPesquisa, "Data2", 136, 74, 96, 24);
    RGLoja = core::Controle_Nomeado<TRadioGroup>(pnlPesquisa, "RGLoja", 244, 52, 150, 56);
    RGLoja->Items().Add("Todas as lojas");
    RGLoja->Items().Add("Selecione uma loja");
    lbloja = core::Controle_RotuloNomeado(pnlPesquisa, "lbloja", "Loja", 400, 56, 40);
    ComboLOJA = core::Controle_Nomeado<TComboBox>(pnlPesquisa, "ComboLOJA", 400, 74, 60, 24);
    ComboLOJA->Style(csDropDownList);
    ComboLOJA->Items().Add("");
    for (int i = 1; i <= cadastros::cQtda01Lojas; ++i)
        ComboLOJA->Items().Add(core::IntParaStrZeros(i, 2));
    core::Controle_Rotulo(pnlPesquisa, "Produto:", 470, 56, 80);
    edProduto2 = core::Controle_Caixa<TEdit>(pnlPesquisa, "edProduto2", 470, 74, 100, 24);
    edProduto2->CharCase(ecUpperCase);
    EdtlProduto_Nome = core::Controle_Caixa<TEdit>(pnlPesquisa, "EdtlProduto_Nome", 574, 74, 270, 24, true);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    AoPesquisar = [this] { btnBuscarClick(btnBuscar); };
    AoMudarChave = [this] { cbxOpcoesChange(cbxOpcoes); };
    AoEscolher = [this] { DBGrid1DblClick(DBGrid1); };
    core::DBGrid_TeclasDeEscolha(DBGrid1, [this](TObject*) {
        Char k = core::TECLA_ENTER;
        DBGrid1KeyPress(DBGrid1, k);
    });
    RGLoja->OnClick = [this](TObject* s) { RGLojaClick(s); };
    Data1->OnKeyPress = [this](TObject* s, Char& k) { Data1KeyPress(s, k); };
    Data2->OnKeyPress = [this](TObject* s, Char& k) { Data2KeyPress(s, k); };
    edProduto2->OnExit = [this](TObject* s) { edProduto2Exit(s); };
    edProduto2->OnKeyPress = [this](TObject* s, Char& k) { edProduto2KeyPress(s, k); };
}

TFrmPesquisaDePedi01_Tipo1ParaDevolver::~TFrmPesquisaDePedi01_Tipo1ParaDevolver() = default;

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::FormCreate(TObject*)
{
    core::EstadoCampo(EdtlProduto_Nome, false, 0);
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnBuscar, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnSair, core::TDovrNameImagem::SAIR);
    }
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::FormShow(TObject*)
{
    AplicarMoldura();
    Data1->Date(core::Data_PrimeiroDiaDoMes(core::Data_SubtrairMeses(4, shell::vDataHoje)));
    Data2->Date(shell::vDataHoje);
    Procura->Clear();
    edProduto2->Clear();
    EdtlProduto_Nome->Clear();
    ComboLOJA->ItemIndex(std::clamp(StrToIntDef(shell::vCfg_LOJA, 0), 0, cadastros::cQtda01Lojas));
    RGLoja->ItemIndex(1);
    // A user fixed to the station's store searches only there.
    const bool travada = shell::Acesso_Modulo("ResumodoDiaPorOperador");
    RGLoja->Enabled(!travada);
    ComboLOJA->Enabled(!travada);
    RGLojaClick(RGLoja);
    MudarChave();
    Lista.Preencher([](TDataSet& d) {
        static_cast<TVirtualTable&>(d).EmptyTable();
        return true;
    });
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::RGLojaClick(TObject*)
{
    const bool uma = RGLoja->ItemIndex() == 1;
    ComboLOJA->Visible(uma);
    lbloja->Visible(uma);
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::cbxOpcoesChange(TObject*)
{
    // The component cleared the text, gave it the key's length and the focus.
}

TTipo1ParaDevolverFiltro TFrmPesquisaDePedi01_Tipo1ParaDevolver::Filtro()
{
    TTipo1ParaDevolverFiltro f;
    f.Chave = Chave();
    f.Texto = Procura->Text();
    f.Data1 = Data1->Date();
    f.Data2 = Data2->Date();
    f.UmaLoja = RGLoja->ItemIndex() == 1;
    f.Loja = ComboLOJA->Text();
    const std::string produto = Trim(edProduto2->Text());
    if (!produto.empty()) {
        edProduto2->Text(Tipo3ParaDevolver_CompletarProduto(produto, shell::vPar_GRADE_UNICA));
        f.Produto = edProduto2->Text();
    }
    return f;
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::btnBuscarClick(TObject*)
{
    TTipo1ParaDevolverFiltro f;
    try {
        f = Filtro();
    } catch (const EConvertError&) {
        core::Msg_Informacao("Data inválida!", core::cCaixaPadrao);
        if (Data1->CanFocus())
            Data1->SetFocus();
        return;
    }
    core::TSqlParametros p;
    const std::string sql = Tipo1ParaDevolver_Sql(f, p);
    if (!shell::DMMaster)
        return;
    TIBCQuery& q = shell::DMMaster->Consulta;
    const bool abriu = Lista.Preencher([&](TDataSet&) { return PesquisaDeDevolucao_Carregar(q, sql, p, cdsPedi01); });
    if (abriu && !cdsPedi01.IsEmpty())
        FocarGrade();
    else
        FocarTexto();
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::Data1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Data2->CanFocus())
        Data2->SetFocus();
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::Data2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    btnBuscarClick(btnBuscar);
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::edProduto2Exit(TObject*)
{
    Tipo3ParaDevolver_ProdutoSair(edProduto2, EdtlProduto_Nome, true);
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::edProduto2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // The next control after the product is the search button.
    if (btnBuscar->CanFocus())
        btnBuscar->SetFocus();
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::DBGrid1DblClick(TObject*)
{
    if (!cdsPedi01.IsEmpty())
        ModalResult(mrOk);
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::DBGrid1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    DBGrid1DblClick(DBGrid1);
}

} // namespace estoque
