// EtiquetaImprimirTela.cpp
#include "etiquetas/EtiquetaImprimirTela.h"
#include "core/bibliotecaMensagens.h"
#include "etiquetas/EtiquetaImprimir.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/relatorios/FolhaEtiquetasA4.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <algorithm>
#include <exception>

namespace etiquetas {

namespace {

constexpr core::TCaixa kEtiquetaImprimirTela_Aviso{500, 220}, kEtiquetaImprimirTela_Pergunta{400, 220};

// The chosen model with its items in their list order; false when none is chosen.
bool EtiquetaImprimirTela_Modelo(TFrmEtiquetaDeCodigoDeBarras_Novo& f, TEtiquetaModelo& pModelo)
{
    const int indice = f.DBLookupComboBox1->ItemIndex();
    if (indice < 0 || indice >= f.cdsModeloEtiqueta.RecordCount())
        return false;
    const int id = f.ModeloEscolhido();
    f.FiltrarItensDoModelo(id);
    return EtiquetaModelo_DaTabela(f.cdsModeloEtiqueta, f.cdsModeloEtiquetaItem, id, pModelo);
}

bool EtiquetaImprimirTela_Verificar(TFrmEtiquetaDeCodigoDeBarras_Novo& f, TEtiquetaModelo& pModelo)
{
    const char* aviso = nullptr;
    if (!EtiquetaImprimirTela_Modelo(f, pModelo))
        aviso = "Modelo de etiqueta não foi selecionado!";
    else if (f.cdsEtiquetas.RecordCount() == 0)
        aviso = "Não foi selecionado nenhum produto  a ser impresso!";
    if (!aviso)
        return true;
    core::Msg_InformacaoForm(&f, aviso, kEtiquetaImprimirTela_Aviso);
    if (f.DBLookupComboBox1->CanFocus())
        f.DBLookupComboBox1->SetFocus();
    return false;
}

void EtiquetaImprimirTela_AbaProduto(TFrmEtiquetaDeCodigoDeBarras_Novo& f)
{
    if (f.TabSheet1->TabVisible())
        f.PageControl1->ActivePage(f.TabSheet1);
}

// The focus back to the code of the tab shown, then the question: "Sim" empties the list.
void EtiquetaImprimirTela_Concluir(TFrmEtiquetaDeCodigoDeBarras_Novo& f, const std::string& pErro)
{
    TWinControl* campo = f.PageControl1->ActivePage() == f.TabSheet7 ? static_cast<TWinControl*>(f.edtCodClie)
                                                                        : static_cast<TWinControl*>(f.c_codprod);
    if (campo->CanFocus())
        campo->SetFocus();
    if (!pErro.empty())
        core::Msg_ErroForm(&f, pErro, kEtiquetaImprimirTela_Aviso);
    if (!core::Msg_Confirmacao(&f, "Impressão ok?", kEtiquetaImprimirTela_Pergunta))
        return;
    f.LimparCampos();
    f.cdsEtiquetas.EmptyTable();
    Etiqueta_ImagensLimpar();
}

} // namespace

void EtiquetaImprimirTela_Imprimir(TFrmEtiquetaDeCodigoDeBarras_Novo& f)
{
    TEtiquetaModelo modelo;
    if (!EtiquetaImprimirTela_Verificar(f, modelo))
        return;
    EtiquetaImprimirTela_AbaProduto(f);
    const std::string porta = shell::vCfg_Porta_ImpressoraEtiqueta;
    const auto preco = TEtiquetaPrecoEscolha(std::max(0, f.rgImpPreco->ItemIndex()));
    std::string erro;
    try {
        TACBrETQ etq;
        if (shell::DMMaster)
            CarregarFotosDosGrupos(shell::DMMaster->IBServer, etq, modelo, f.cdsEtiquetas, porta);
        TEtiquetaLinhasImpressas linhas;
        MontarLinhas(f.cdsEtiquetas, modelo.QtEtqPorLinha, preco, linhas);
        erro = ImprimirModelo(modelo, linhas,
                              EtiquetaImpressao_DaSessao(modelo.Id, modelo.LogoTexto, modelo.ParcelaQt, preco), porta);
    } catch (const std::exception& e) {
        erro = e.what();
    }
    EtiquetaImprimirTela_Concluir(f, erro);
}

void EtiquetaImprimirTela_ImprimirA4(TFrmEtiquetaDeCodigoDeBarras_Novo& f)
{
    TEtiquetaModelo modelo;
    if (!EtiquetaImprimirTela_Verificar(f, modelo))
        return;
    EtiquetaImprimirTela_AbaProduto(f);
    std::string erro;
    try {
        TFolhaEtiquetasA4 folha(nullptr);
        folha.Etiquetas() = EtiquetaImprimir_FolhaA4(f.cdsEtiquetas);
        Etiqueta_RelatorioMostrar(&f, [&folha] { folha.PreviewModal(); });
    } catch (const std::exception& e) {
        erro = e.what();
    }
    EtiquetaImprimirTela_Concluir(f, erro);
}

} // namespace etiquetas
