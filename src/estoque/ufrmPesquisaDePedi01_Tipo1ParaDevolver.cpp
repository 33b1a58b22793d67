// ufrmPesquisaDePedi01_Tipo1ParaDevolver.cpp
#include "estoque/ufrmPesquisaDePedi01_Tipo1ParaDevolver.h"
#include "core/bibliotecaTeclas.h"
#include "core/uBibliotecaImagens.h"
#include "shell/uAcessoModulo.h"

namespace estoque {

TFrmPesquisaDePedi01_Tipo1ParaDevolver* FrmPesquisaDePedi01_Tipo1ParaDevolver = nullptr;

TFrmPesquisaDePedi01_Tipo1ParaDevolver::TFrmPesquisaDePedi01_Tipo1ParaDevolver(TComponent* AOwner)
    : TPesquisaDevolucaoPeriodo(AOwner,
                                {.Nome = "FrmPesquisaDePedi01_Tipo1ParaDevolver",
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
                                 .IconeCancelar = core::TDovrNameImagem::SAIR},
                                270, true)
{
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
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmPesquisaDePedi01_Tipo1ParaDevolver::~TFrmPesquisaDePedi01_Tipo1ParaDevolver() = default;

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::FormShow(TObject*)
{
    // A user fixed to the station's store searches only there.
    PeriodoMostrar(shell::Acesso_Modulo("ResumodoDiaPorOperador"));
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::btnBuscarClick(TObject*)
{
    Buscar([this](core::TSqlParametros& p) {
        TTipo1ParaDevolverFiltro f;
        f.Chave = Chave();
        f.Texto = Procura->Text();
        PeriodoLer(f.Data1, f.Data2, f.UmaLoja, f.Loja, f.Produto);
        return Tipo1ParaDevolver_Sql(f, p);
    });
}

void TFrmPesquisaDePedi01_Tipo1ParaDevolver::DBGrid1KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    DBGrid1DblClick(DBGrid1);
}

} // namespace estoque
