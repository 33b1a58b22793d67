#include "shell/uParametros.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaWindows.h"
#include "shell/uConfiguracaoEstacao.h"
#include <memory>
#include <string_view>
#include <variant>

namespace shell {

namespace {

// Read by the loader only: an empty list switches Prod01Refe_CriarPorComp off.
std::string sCriarPorCompList;

// In the order the loader tests them.
const TParam01Modulo_Def cParametros[] = {
    {"NaoMostraFormaPgtoNoFecha", &vPar_NaoMostraFormaPgtoNoFecha, 0},
    {"NomeFantasia", &vPar_NomeFantasia, 0},
    {"VendedorTrabQualquerFilial", &vPar_VendedorTrabQualquerFilial, 0},
    {"RelResumoDoDiaPermiteSelData", &vPar_RelResumoDoDiaPermiteSelData, 0},
    {"RelResumoDoDiaDestacarVendasComDesc", &vPar_RelResumoDoDiaDestacarVendasComDesc, 0},
    {"RelResumoDoDiaDestacarVendasComDescPerc", &vPar_RelResumoDoDiaDestacarVendasComDescPerc, 0},
    {"VendaParcelaMinimaCartao", &vPar_VendaParcelaMinimaCartao, 0},
    {"RelFechamentoSomarRece01Pago", &vPar_RelFechamentoSomarRece01Pago, 0},
    {"ReservarFundoDeCaixaParaDiaSeguinte", &vPar_ReservarFundoDeCaixaParaDiaSeguinte, 0},
    {"FrmFechaValores_PedirSenhaDoGerente", &vPar_FrmFechaValores_PedirSenhaDoGerente, 1},
    {"FrmFechaValores_OcutarValores", &vPar_FrmFechaValores_OcutarValores, 0},
    {"FrmFechaValores_PedirSenhaDoGerenteTesouraria", &vPar_FrmFechaValores_PedirSenhaDoGerenteTesouraria, 1},
    {"GRADE_UNICA", &vPar_GRADE_UNICA, 0},
    {"GRADE_CONS_LOJAS", &vPar_GRADE_CONS_LOJAS, 0},
    {"GradeConsEstoqLoja", &vPar_GradeConsEstoqLoja, 0},
    {"Prod01ConsultaHomologa", &vPar_Prod01ConsultaHomologa, 0, true},
    {"CONF_TRANSF", &vPar_CONF_TRANSF, 0, true},
    {"ConfTransf_PorItem", &vPar_ConfTransf_PorItem, 0, true},
    {"PreTransferencia", &vPar_PreTransferencia, 0, true},
    {"UsarCadVales", &vPar_UsarCadVales, 0},
    {"FrmVales_GerarParcRece01", &vPar_FrmVales_GerarParcRece01, 0},
    {"FrmVales_LimitarValesEntreDias", &vPar_FrmVales_LimitarValesEntreDias, 0},
    {"FrmVales_LimitarValesEntreDiasIni", &vPar_FrmVales_LimitarValesEntreDiasIni, 0},
    {"FrmVales_LimitarValesEntreDiasFim", &vPar_FrmVales_LimitarValesEntreDiasFim, 0},
    {"FrmVales_UsarLimitesSeparados", &vPar_FrmVales_UsarLimitesSeparados, 0},
    {"UsarCadComplementos", &vPar_UsarCadComplementos, 0},
    {"ResumoDoDiaMostraCtaPagas", &vPar_ResumoDoDiaMostraCtaPagas, 0},
    {"PedidoDeCompra_PrecoDeVendaParaFuturo", &vPar_PedidoDeCompra_PrecoDeVendaParaFuturo, 0},
    {"NaoCalcularCustoNoPedCompra", &vPar_NaoCalcularCustoNoPedCompra, 1},
    {"NaoCalcularCustoNaEntrada", &vPar_NaoCalcularCustoNaEntrada, 0},
    {"EntradaNaoValidarTotalizadorDosItens", &vPar_EntradaNaoValidarTotalizadorDosItens, 0},
    {"Venda_LancarProdutoSeparadoPorLinha", &vPar_Venda_LancarProdutoSeparadoPorLinha, 0},
    {"Venda_EspelhoPed_DescMostrar", &vPar_Venda_EspelhoPed_DescMostrar, 1},
    {"Venda_Duplicar", &vPar_Venda_Duplicar, 0},
    {"Clie01_ConfInf", &vPar_Clie01_ConfInf, 1},
    {"FrenteDeCaixaNoPdv", &vPar_FrenteDeCaixaNoPdv, 0},
    {"VendaVencidaMostrar_TipoDoc", &vPar_VendaVencidaMostrar_TipoDoc, 0},
    {"DesabilitarValidacaoDeEAN", &vPar_DesabilitarValidacaoDeEAN, 0},
    {"Prod01CadastrarFoto", &vPar_Prod01CadastrarFoto, 0},
    {"Prod01ObrigarPeecherMarca", &vPar_Prod01ObrigarPeecherMarca, 0},
    {"Prod01ObrigarPeecherArtigo", &vPar_Prod01ObrigarPeecherArtigo, 0},
    {"Prod01ObrigarPeecherColecao", &vPar_Prod01ObrigarPeecherColecao, 0},
    {"Prod01Descr_SugerirAtravesDaComposicao", &vPar_Prod01Descr_SugerirAtravesDaComposicao, 0},
    {"Prod01Refe_CriarPorComp", &vPar_Prod01Refe_CriarPorComp, 0},
    {"Prod01Refe_CriarPorCompList", &sCriarPorCompList, 0},
    {"Prod01UsarTabelaDePreco", &vPar_Prod01UsarTabelaDePreco, 0},
    {"Prod01UsarTabelaDePrecoNoCabecalho", &vPar_Prod01UsarTabelaDePrecoNoCabecalho, 0},
    {"Prod01UsarControleDeComposicao", &vPar_Prod01UsarControleDeComposicao, 0},
    {"Prod01_CorDetalhada", &vPar_Prod01_CorDetalhada, 0},
    {"Prod01ReplicarProdutos", &vPar_Prod01ReplicarProdutos, 0},
    {"Prod01GerarCodigoDasLacunas", &vPar_Prod01GerarCodigoDasLacunas, 0},
    {"Prod01LocalEstoque", &vPar_Prod01LocalEstoque, 0},
    {"Prod01AlteraPrecoRecent", &vPar_Prod01AlteraPrecoRecent, 1},
    {"Prod01ProxVencer", &vPar_Prod01ProxVencer, 0},
    {"Pedi01Tipo3EmAberto", &vPar_Pedi01Tipo3EmAberto, 0},
    {"Pedi01Tipo3PrecoField", &vPar_Pedi01Tipo3PrecoField, 0},
    {"ParticConsultaCnpjCpfNaReceita", &vPar_ParticConsultaCnpjCpfNaReceita, 1},
    {"Vend01ComissaoPorPremiacao", &vPar_Vend01ComissaoPorPremiacao, 0},
    {"Clie01_LimitePorMes", &vPar_Clie01_LimitePorMes, 0},
    {"Clie01_ObrigarCpf", &vPar_Clie01_ObrigarCpf, 0},
    {"Clie01Marketing", &vPar_Clie01Marketing, 0},
    {"Clie01MarketingCelular", &vPar_Clie01MarketingCelular, 0},
    {"Clie01MarketingEmail", &vPar_Clie01MarketingEmail, 0},
    {"Clie01MarketingEndereco", &vPar_Clie01MarketingEndereco, 0},
    {"Clie01MarketingNascimento", &vPar_Clie01MarketingNascimento, 0},
    {"CalcCustoUsaFatCusto", &vPar_CalcCustoUsaFatCusto, 0},
    {"ContaPagarAutorizarPagamento", &vPar_ContaPagarAutorizarPagamento, 0},
    {"Pedi01Tipo6EnviarRefComoCodProd", &vPar_Pedi01Tipo6EnviarRefComoCodProd, 0},
    {"Venda_AguardarConfirmacaoPrecoMenorQueCadastro", &vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro, 0},
    {"Venda_PedidoConfirmacaoEmail", &vPar_Venda_PedidoConfirmacaoEmail, 0},
    {"FechamentoCaixaPorValoresCaixa_NaoImprimirResumido", &vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido, 0},
    {"Venda_TipoComissao", &vPar_Venda_TipoComissao, 3},
    {"FrenteDeCaixa_BloquearDarDesconto", &vPar_FrenteDeCaixa_BloquearDarDesconto, 0},
    {"FrenteDeCaixa_BloquearComEncomendasPendentes", &vPar_FrenteDeCaixa_BloquearComEncomendasPendentes, 0},
    {"FrenteDeCaixa_BloquearClienteComChequeDevolvido", &vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido, 0},
    {"NaoPermitirDescontoEmPromocao", &vPar_NaoPermitirDescontoEmPromocao, 0},
    {"Tef_NaoMostrarVersaoNoComprovante", &vPar_Tef_NaoMostrarVersaoNoComprovante, 0},
    {"FrenteDeCaixa_PosObrigatorioNsuNDoc", &vPar_FrenteDeCaixa_PosObrigatorioNsuNDoc, 0},
    {"FrenteDeCaixa_RetiradasPrintNFCe", &vPar_FrenteDeCaixa_RetiradasPrintNFCe, 0},
    {"FrenteDeCaixa_ConsgnadoObs", &vPar_FrenteDeCaixa_ConsgnadoObs, 0},
    {"FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir", &vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir, 0},
    {"FrenteDeCaixa_BloquearClientesComConsignadoPendente", &vPar_FrenteDeCaixa_BloquearClientesComConsignadoPendente, 0},
    {"FrenteDeCaixa_ConsgnadoImprimirNFe", &vPar_FrenteDeCaixa_ConsgnadoImprimirNFe, 0},
    {"Venda_ValeSemCupom", &vPar_Venda_ValeSemCupom, 0},
    {"Venda_ValeDiaVencto", &vPar_Venda_ValeDiaVencto, 0},
    {"Venda_ValePresente_VlMin", &vPar_Venda_ValePresente_VlMin, 15},
    {"Venda_ValePresente_VlMAx", &vPar_Venda_ValePresente_VlMAx, 1000},
    {"Venda_ValePresente_ValQtDias", &vPar_Venda_ValePresente_ValQtDias, 30},
    {"Venda_SepararEmAmbientes", &vPar_Venda_SepararEmAmbientes, 0},
    {"Venda_F5Pedido", &vPar_Venda_F5Pedido, 0},
    {"FrenteDeCaixa_ConfirmarImpressaoNFCe", &vPar_FrenteDeCaixa_ConfirmarImpressaoNFCe, 0},
    {"FrenteDeCaixa_TrocaNoDescontoComCupom", &vPar_FrenteDeCaixa_TrocaNoDescontoComCupom, 0},
    {"Venda_CpfComoClienteAuto", &vPar_Venda_CpfComoClienteAuto, 0},
    {"Venda_HabilitarTelaSimplificada", &vPar_Venda_HabilitarTelaSimplificada, 0},
    {"RelMapaDeVendasSoTotais_OcutarDetalhe", &vPar_RelMapaDeVendasSoTotais_OcutarDetalhe, 0},
    {"Encomenda_Abrir", &vPar_Encomenda_Abrir, 0},
    {"FixarVendedor0001", &vPar_FixarVendedor0001, 0},
    {"FrmLocacao", &vPar_FrmLocacao, 0},
    {"TpNegAutoEscola", &vPar_TpNegAutoEscola, 0},
    {"ECommerce", &vPar_ECommerce, 0},
    {"Usuario_DesativarSenhaMd5", &vPar_Usuario_DesativarSenhaMd5, 0},
    {"Usuario_SenhaExpirar", &vPar_Usuario_SenhaExpirar, 0},
    {"Usuario_SenhaExpirarQtMeses", &vPar_Usuario_SenhaExpirarQtMeses, 0},
    {"Venda_NFeComDescontoSimulado", &vPar_Venda_NFeComDescontoSimulado, 0},
    {"Venda_NFeComDescontoSimuladoPor", TFlagDoInteiro{&vPar_Venda_NFeComDescontoSimuladoPor}, 0},
    {"servidor_http", &vPar_servidor_http, 0},
    {"idConexao", &vPar_idConexao, 0},
    {"Fidelidade", &vPar_Fidelidade, 0},
    {"Fidelidade_Funcionario", &vPar_Fidelidade_Funcionario, 0},
    {"Fidelidade_CnpjCpf", &vPar_Fidelidade_CnpjCpf, 0},
    {"Fidelidade_ValQtMeses", &vPar_Fidelidade_ValQtMeses, 6},
    {"Fidelidade_VlVndPorBonus", &vPar_Fidelidade_VlVndPorBonus, 1500},
    {"Fidelidade_VlPorBonus", &vPar_Fidelidade_VlPorBonus, 30},
    {"Fidelidade_BonusPorProduto", &vPar_Fidelidade_BonusPorProduto, 0},
    {"Fidelidade_BonusPorProdutoSemBonusVndComDesc", &vPar_Fidelidade_BonusPorProdutoSemBonusVndComDesc, 0},
    {"Fidelidade_BonusPorProdutoBonusNaPromocao", &vPar_Fidelidade_BonusPorProdutoBonusNaPromocao, 0},
    {"Fidelidade_PercBonusPorProd01", &vPar_Fidelidade_PercBonusPorProd01, 0},
    {"Fidelidade_BonusPontoFechado", &vPar_Fidelidade_BonusPontoFechado, 0},
    {"Fidelidade_NaoImprimirComprovante", &vPar_Fidelidade_NaoImprimirComprovante, 0},
    {"Loja01Cc_CaixaLojaUnificado", &vPar_Loja01Cc_CaixaLojaUnificado, 0},
    {"Loja01Cc_CaixaLojaUnificado_Conta", &vPar_Loja01Cc_CaixaLojaUnificado_Conta, 0},
};

struct TAtribuir {
    const std::string& valor;
    bool flag;
    void operator()(bool* g) const { *g = flag; }
    void operator()(std::string* g) const { *g = valor; }
    void operator()(int* g) const { *g = core::StrParaInteiro(valor); }
    void operator()(Currency* g) const { *g = core::StrParaCurrency(valor); }
    void operator()(TFlagDoInteiro g) const { *g.global = core::StrParaInteiro(valor) == 1; }
};

struct TPadrao {
    int padrao;
    void operator()(bool* g) const { *g = padrao != 0; }
    void operator()(std::string* g) const { g->clear(); }
    void operator()(int* g) const { *g = padrao; }
    void operator()(Currency* g) const { *g = Currency(padrao); }
    void operator()(TFlagDoInteiro g) const { *g.global = padrao == 1; }
};

void PadroesDaTabela()
{
    for (const auto& def : cParametros)
        Param01Modulo_DefPadrao(def);
}

// The globals hold their defaults before the loader runs.
const bool sPadroesIniciais = (PadroesDaTabela(), true);

void Param01Modulo_Atribuir(const std::string& pModulo, const std::string& pEntrar, bool pHomologacao)
{
    const TParam01Modulo_Linha linha = Param01Modulo_Separar(pModulo);
    for (const auto& def : cParametros) {
        if (!Param01Modulo_DefCasa(def, pModulo, linha))
            continue;
        if (!pHomologacao && std::string_view(def.nome) == "Prod01ConsultaHomologa")
            return;
        Param01Modulo_DefAtribuir(def, linha, pEntrar == "S");
        return;
    }
}

} // namespace

void Param01Modulo_DefPadrao(const TParam01Modulo_Def& pDef)
{
    std::visit(TPadrao{pDef.padrao}, pDef.global);
}

void Param01Modulo_DefAtribuir(const TParam01Modulo_Def& pDef, const TParam01Modulo_Linha& pLinha, bool pFlag)
{
    std::visit(TAtribuir{pLinha.Valor, pFlag}, pDef.global);
}

bool Param01Modulo_DefCasa(const TParam01Modulo_Def& pDef, const std::string& pModulo,
                           const TParam01Modulo_Linha& pLinha)
{
    return pDef.soSimples ? pModulo == pDef.nome : pLinha.Nome == pDef.nome;
}

TParam01Modulo_Linha Param01Modulo_Separar(const std::string& pModulo)
{
    TParam01Modulo_Linha linha;
    if (pModulo.empty() || pModulo[0] != '[') {
        linha.Nome = pModulo;
        return linha;
    }
    const size_t barra = pModulo.find('|');
    if (barra == std::string::npos)
        return linha;  // a bracketed row without "|" names no setting
    linha.Nome = pModulo.substr(1, barra - 1);
    if (pModulo.size() > barra + 2)
        linha.Valor = pModulo.substr(barra + 1, pModulo.size() - barra - 2);
    return linha;
}

void Param01Modulo_Padroes()
{
    PadroesDaTabela();
    vPar_NomeFantasia = vEmpresa;
    vPar_Fidelidade = Empresa_Perfil("ZUV");
    vEmpresaValidaTpDoc13 = Empresa_PerfilEntre({"KZQ", "ZQK", "QOJ", "KXZ", "YUX", "YIQ", "YQZ"});
    vTransfObsObrigatoria = Empresa_Perfil("KWX");
    vRelResumoComFreteETroca = !Empresa_Perfil("XZK");
    vPar_Qtda01EstoqueQtCasas = 2;
    vPar_VendaComNFe = vPar_TpNegAutoEscola;
    vPar_Venda_AguardarConfirmacaoPrecoMenor = false;
    vConsignacaoAtiva = true;
}

void Param01Modulo_Carregar(TIBCConnection& pConexao, bool pHomologacao)
{
    core::Windows_AjustarInternet();
    Param01Modulo_Padroes();
    try {
        std::unique_ptr<TIBCQuery> query;
        core::Sql_QueryCriar(pConexao, query);
        if (!core::Sql_Abrir(*query, "select modulo, entrar from PARAM01_MODULO", true))
            throw Exception("PARAM01_MODULO");
        for (query->First(); !query->Eof(); query->Next())
            Param01Modulo_Atribuir(query->FieldByName("MODULO").AsString(), query->FieldByName("ENTRAR").AsString(),
                                   pHomologacao);
        if (sCriarPorCompList.empty())
            vPar_Prod01Refe_CriarPorComp = false;
        vPar_ParticConsultaCnpjCpfNaReceita = true;
        vPar_VendaComNFe = vPar_TpNegAutoEscola;
        vPar_Venda_AguardarConfirmacaoPrecoMenor =
            vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro && !Empresa_Perfil("GXQ");
        if (!vPar_GRADE_UNICA)
            vPar_GRADE_CONS_LOJAS = true;
        if (vCfg_UsaBancoOffLine && vCfg_LOCAL_SERVER)
            vPar_UsarCadVales = false;
    } catch (const std::exception&) {
        Parametros_AvisarFalhaDeCarga();
    }
}

void Parametros_AvisarFalhaDeCarga()
{
    core::Msg_Erro("Não foi possível carregar algumas informações de parametros,\n\r"
                   "seu banco de dados pode não estar atualizado, o sistema pode\n\r"
                   "funcionar de maneira incorreta, informe a equipe de suporte!",
                   core::cCaixaPadrao);
}

} // namespace shell
