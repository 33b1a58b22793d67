// The registered program, as the program block starts it: the subsystems registered (this program's
// environment), the program block's own links, the data modules and the main form that the start-up makes. Every
// hook that a library declares for a level above it is then set, apart from those whose screens are not built yet.
#include "CabecalhosDoFonte.h"
#include "caldrivo/LigacoesCaldrivo.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaRelatorios.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "etiquetas/EtiquetaAntigaDados.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "financeiro/GanchosFinanceiro.h"
#include "financeiro/uDmACBrBoleto.h"
#include "financeiro/uDmRece01.h"
#include "financeiro/uFrmFechaValoresRegras.h"
#include "financeiro/uFrmVendas_ConfZuv.h"
#include "fiscal/GanchosFiscal.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeIntegPedido.h"
#include "pagamentos/BibliotecaACBrTEFD.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmVendas_PIX.h"
#include "relatorios/MapaDeVendasFiltro.h"
#include "shell/GanchosShell.h"
#include "programa/uFrmPrincipal.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uDmPedido.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasCancelamento.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct TGancho {
    std::string nome;
    std::function<bool()> definido;
};

#define GANCHO(expressao) TGancho{#expressao, [] { return bool(expressao); }}

// Every hook of the headers, by the expression that reaches it.
std::vector<TGancho> Ganchos()
{
    return {
        GANCHO(cadastros::CadCliente_Etiqueta),
        GANCHO(etiquetas::BalancaCarga_ArtigosEscolher),
        GANCHO(etiquetas::EtiquetaAntiga_Layout),
        GANCHO(cadastros::ConsultaPedidos_CupomPresente),
        GANCHO(financeiro::ConfZuv_NovoDialogo),
        GANCHO(cadastros::PesquisaEncomendas_PafEcfHomologado),
        GANCHO(fiscal::vFiscalGanchos.PafEcfHomologado),
        GANCHO(fiscal::vFiscalGanchos.HomologacaoTEF),
        GANCHO(fiscal::vFiscalGanchos.NumDocFiscal),
        GANCHO(fiscal::vFiscalGanchos.WhatsAppAtivo),
        GANCHO(fiscal::vFiscalGanchos.WhatsAppGerentesFones),
        GANCHO(fiscal::vFiscalGanchos.WhatsAppCabecalho),
        GANCHO(fiscal::vFiscalGanchos.WhatsAppEnviarMensagem),
        GANCHO(fiscal::vFiscalGanchos.PodeUsarECF),
        GANCHO(fiscal::vFiscalGanchos.PreVendaCupomImprimir),
        GANCHO(cadastros::PesquisaDePedidosDeEntrada_ImprimirDanfe),
        GANCHO(cadastros::PesquisaTransferencias_ModuloToTipo),
        GANCHO(shell::vConfig_ServidorTestar),
        GANCHO(shell::vConfig_EcfAtivar),
        GANCHO(shell::DMMaster_FundoDeCaixaAbrir),
        GANCHO(shell::DMMaster_GravaArquivoCedenteWS),
        GANCHO(financeiro::FechaValores_EPharmaFechamentoDoDia),
        GANCHO(fechamento::FecharVenda_AutorizacaoTelas().VerificaAcesso),
        GANCHO(fechamento::FecharVenda_AutorizacaoTelas().VerificaGerente),
        GANCHO(fechamento::FecharVenda_AutorizacaoTelas().SenhaNivel2),
        GANCHO(fechamento::FecharVenda_ConsignadoConcluirSalvar()),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().VendaEntregue),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().Itens),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().Cupom),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().GravacaoPassos),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().Gravada),
        GANCHO(fechamento::FecharVendaRapido_TelaDeVendas().FidelidadeResgatar),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().TelaVendas),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().Placa),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().ApenasUmPedido),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().PedidoExiste),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().Cabecalho),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().GravacaoIniciar),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().Gravada),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().VendaManualItens),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().ConsignadoDevolucaoImprimir),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().Fidelidade),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().CupomRece01),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().UltimaVenda),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().UltimaVendaMostrar),
        GANCHO(fechamento::FecharVenda_TelaDeVendas().PromoCartao),
        GANCHO(relatorios::MapaDeVendas_GerarCotas),
        GANCHO(core::Pedido_SpGeraPedido),
        GANCHO(core::Acesso_Param01ModuloTabela),
        GANCHO(core::Cad_Foto_Consulta),
        GANCHO(core::Db_ConexaoPrincipal),
        GANCHO(core::SqlFD_Principal),
        GANCHO(core::ErroTraduz_TelefoneSuporte),
        GANCHO(core::Relatorio_ControladorDaPrevia),
        GANCHO(core::ImpTexto_Porta),
        GANCHO(core::ImpTexto_Pagina),
        GANCHO(pagamentos::ACBrTEFDGanchos().TelaAberta),
        GANCHO(pagamentos::ACBrTEFDGanchos().FecharVendaQRCode),
        GANCHO(pagamentos::ACBrTEFDGanchos().FecharVendaRapidoQRCode),
        GANCHO(pagamentos::ACBrTEFDGanchos().FecharVendaRapidoPagamento),
        GANCHO(encomendas::EncomendasJuxGanchos().FecharVendaCriar),
        GANCHO(encomendas::EncomendasJuxGanchos().FecharVendaLiberar),
        GANCHO(pagamentos::PixGanchos().NFCePrint_ImpressoraWindows),
        GANCHO(pagamentos::PixGanchos().NFCePrint_ImprimirLista),
        GANCHO(pagamentos::TefGanchos().FecharVendaAberto),
        GANCHO(pagamentos::TefGanchos().FecharVendaVisivel),
        GANCHO(pagamentos::TefGanchos().FecharVendaMensagem),
        GANCHO(pagamentos::TefGanchos().FecharVendaPastas),
        GANCHO(pagamentos::TefGanchos().FecharVendaRapidoAberto),
        GANCHO(pagamentos::TefGanchos().FecharVendaRapidoMensagem),
        GANCHO(pagamentos::TefGanchos().FecharVendaTela),
        GANCHO(pagamentos::TefGanchos().MensagemTEF_Exibir),
        GANCHO(pagamentos::TefGanchos().ImpTexto_Cabecalho),
        GANCHO(pagamentos::TefGanchos().ImpTexto_Rodape),
        GANCHO(pagamentos::TefGanchos().ImpTexto_Centralizar),
        GANCHO(pagamentos::TefGanchos().ImpTexto_Negrito),
        GANCHO(pagamentos::TefGanchos().NFCePrint_Colunas),
        GANCHO(pagamentos::TefGanchos().NFCePrint_Imprimir),
        GANCHO(pagamentos::TefGanchos().Ecf_RelatorioGerencialImprimir),
        GANCHO(pagamentos::TefGanchos().Ecf_FecharRelatorio),
        GANCHO(pagamentos::TefGanchos().Ecf_AbrirRelatorioGerencial),
        GANCHO(pagamentos::TefGanchos().Ecf_LinhaRelatorioGerencial),
        GANCHO(pagamentos::TefGanchos().Ecf_Retorno),
        GANCHO(pagamentos::TefGanchos().Ecf_RetornoConferirMsg),
        GANCHO(pagamentos::TefGanchos().Ecf_StatusTexto),
        GANCHO(pagamentos::TefGanchos().ObtemDadoPinPadDiretoEx),
        GANCHO(vendas::VendaManualGanchos().Fechar),
        GANCHO(vendas::VendaManualGanchos().MenuNaoFiscal),
        GANCHO(vendas::VendasCancelamentoGanchos().NF_Cancela),
        GANCHO(vendas::VendasCancelamentoGanchos().NF_CanceladaNaAutoridade),
        GANCHO(vendas::VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido),
        GANCHO(vendas::VendasFechamento().Criar),
        GANCHO(vendas::VendasFechamento().OperadorDefinir),
        GANCHO(vendas::VendasFechamento().ConsignadoConcluirFim),
        GANCHO(vendas::VendasFechamento().ConsignadoCriar),
        GANCHO(vendas::VendasFechamento().ConsignadoAbrir),
        GANCHO(vendas::VendasFechamento().ConsignadoVendaConfirmCds),
        GANCHO(vendas::VendasFechamento().FecharDevolucao),
        GANCHO(vendas::VendasFechamento().TrocaLista_Ini),
        GANCHO(vendas::VendasFechamento().TrocaLista_AddTitulo),
        GANCHO(vendas::VendasFechamento().TrocaLista_AddItem),
        GANCHO(vendas::VendasFechamento().Operador),
        GANCHO(vendas::VendasFechamento().OperadorAtual),
        GANCHO(vendas::VendasFechamento().Existe),
        GANCHO(vendas::VendasFechamento().Fechar),
        GANCHO(vendas::VendasFechamento().Liberar),
        GANCHO(vendas::VendasFechamento().MostrarErros),
        GANCHO(vendas::VendasGanchos().PafEcfHomologado),
        GANCHO(vendas::VendasGanchos().TefHomologado),
        GANCHO(vendas::VendasGanchos().PromocaoDesconto),
        GANCHO(vendas::VendasGanchos().ConsultaPedidosVisivel),
        GANCHO(vendas::VendasGanchos().EncomendasJux_Destruir),
        GANCHO(vendas::VendasGanchos().EncomendasJux_AbrirPedido),
        GANCHO(vendas::VendasGanchos().Locacao_ImprimirContrato),
        GANCHO(vendas::VendasGanchos().Locacao_ImprimirTermoDeVistoria),
        GANCHO(vendas::VendasGanchos().ParcelasDaVenda_Preencher),
        GANCHO(vendas::VendasGanchos().ParcelasDaVenda_Liberar),
        GANCHO(vendas::VendasReemissao().FechamentoCriar),
        GANCHO(vendas::VendasReemissao().FechamentoDestruir),
        GANCHO(vendas::VendasReemissao().Preparar),
        GANCHO(vendas::VendasReemissao().PedidoDefinir),
        GANCHO(vendas::VendasReemissao().Pedi01Banco),
        GANCHO(vendas::VendasReemissao().GravaItensUpdateBTo1),
        GANCHO(vendas::VendasReemissao().ECF_CupomTroca),
        GANCHO(vendas::VendasReemissao().NFCe_Gravar),
        GANCHO(vendas::VendasReemissao().SAT_Gravar),
        GANCHO(vendas::VendasReemissao().AbrirCupom),
        GANCHO(vendas::VendasReemissao().BuscaAliquota),
        GANCHO(shell::vSplashGanchos.Texto),
        GANCHO(shell::vSplashGanchos.Mostrar),
        GANCHO(nfe::vNFeImpressoraCupom.Colunas),
        GANCHO(nfe::vNFeImpressoraCupom.ColunasNegrito),
        GANCHO(nfe::vNFeImpressoraCupom.Negrito),
        GANCHO(nfe::vNFeImpressoraCupom.Condensado),
        GANCHO(nfe::vNFeImpressoraCupom.Centralizar),
        GANCHO(nfe::vNFeImpressoraCupom.Cabecalho),
        GANCHO(nfe::vNFeImpressoraCupom.ImpressoraWindows),
        GANCHO(nfe::vNFeImpressoraCupom.Imprimir),
        GANCHO(nfe::vNFeCancelamentoCompletar),
        GANCHO(fidelidade::vCrmBonusTelas.PedirPin),
        GANCHO(fidelidade::vCrmBonusTelas.EscolherCampanha),
        GANCHO(fidelidade::vWhatsAppAbrirTeste),
        GANCHO(financeiro::vFechaValoresAutorizar),
        GANCHO(financeiro::vFechaValoresFecharDia),
        GANCHO(financeiro::vBoletoTela.GerenteAutorizar),
        GANCHO(financeiro::vBoletoTela.ContaEscolher),
        GANCHO(financeiro::vBoletoTela.Altura),
        GANCHO(financeiro::vBoletoTela.SemEntrada),
        GANCHO(financeiro::vBoletoTela.LogoGravar),
        GANCHO(financeiro::vContasVencidasGerenteAutorizar),
        GANCHO(nfe::vNFeIntegGanchos.SoftwareHouse_Cnpj),
        GANCHO(nfe::vNFeIntegGanchos.SoftwareHouse_Telefone),
        GANCHO(nfe::vNFeIntegGanchos.SoftwareHouse_RespTecContato),
        GANCHO(nfe::vNFeIntegGanchos.SoftwareHouse_Email),
        GANCHO(nfe::vNFeIntegGanchos.PafEcf_Md5),
        GANCHO(vendas::ExcluirItemDoCupom_TelaDeEncomendas()),
    };
}

// Hooks whose screens and routines are not built yet, with what will set them: unset until then. This list only
// shrinks.
const std::map<std::string, std::string> cAindaSemTela = {
    {"VendasFechamento().Operador", "the closing screen's operator"},
};

// Seams of the libraries for tests and for the other programs, each with its own answer while unset.
const std::map<std::string, std::string> cNaoSaoGanchos = {
    {"Esquema_SenhaFormaGravada", "set by the database tool and the test main: this program makes no database"},
    {"vAtualizacao_ConferirAssinatura", "the update's own signature check unless a test puts another"},
    {"vAtualizacao_IniciarPrograma", "the update's own launcher unless a test puts another"},
    {"GanchoMensagens().Dialogo", "the message dialog waits for the user unless the test recorder answers"},
    {"GanchoMensagens().CaixaDoSistema", "the system box unless the test recorder answers"},
    {"GanchoMensagens().Arquivo", "the file dialog unless the test recorder answers"},
    {"Sql_ErroNoPrograma", "set by the follow-up program only: this program keeps the SQL error log alone"},
};

// "pagamentos::TefGanchos().FecharVendaAberto" -> "TefGanchos().FecharVendaAberto": as the headers name it.
std::string SemNamespace(const std::string& expressao)
{
    return std::regex_replace(expressao, std::regex("\\b[a-z_]+::"), "");
}

TEST(GanchosDoPrograma, CadaGanchoDeUmNivelDeBaixoEstaDefinido)
{
    // The subsystems are registered for every test of this program; then the program block's links, and what the
    // start-up makes: the data modules of both stacks and the main form, which set theirs when they are made.
    caldrivo::FormPrincipal_Ligar();
    shell::TDMMaster dm(nullptr);
    shell::TDmMasterFireDAC fireDac(nullptr);
    std::unique_ptr<shell::TfrmPrincipal> principal(NovoForm<shell::TfrmPrincipal>(nullptr));

    // The table names every hook the headers declare, and nothing else.
    const auto textos = Cabecalhos_Textos(Cabecalhos_Raiz());
    ASSERT_FALSE(textos.empty()) << "no headers under MERVAN_SOURCE_DIR/src";
    const auto funcoes = Cabecalhos_NomesDeFuncao(textos);
    const auto membros = Cabecalhos_MembrosFuncao(textos);
    std::set<std::string> declarados;
    for (const TGlobalDoFonte& g : Cabecalhos_Globais(textos)) {
        if (g.tipo == TGlobalTipo::Apelido)
            continue;
        const std::string nome = g.nome + (g.tipo == TGlobalTipo::Acesso ? "()" : "");
        const size_t qualificado = g.tipoBase.rfind("::");
        const std::string tipo = qualificado == std::string::npos ? g.tipoBase : g.tipoBase.substr(qualificado + 2);
        if (funcoes.count(g.tipoBase) || funcoes.count(tipo))
            declarados.insert(nome);
        else if (membros.count(tipo))
            for (const std::string& m : membros.at(tipo))
                declarados.insert(nome + "." + m);
    }
    std::set<std::string> listados;
    for (const auto& [nome, porque] : cNaoSaoGanchos)
        listados.insert(nome);
    for (const TGancho& g : Ganchos())
        listados.insert(SemNamespace(g.nome));
    std::string semLinha, semDeclaracao;
    for (const std::string& d : declarados)
        if (!listados.count(d))
            semLinha += "\n  " + d;
    for (const std::string& l : listados)
        if (!declarados.count(l))
            semDeclaracao += "\n  " + l;
    EXPECT_EQ(semLinha, "") << "hooks of the headers not in the table of this test:" << semLinha;
    EXPECT_EQ(semDeclaracao, "") << "in the table, but no header declares them:" << semDeclaracao;
    for (const auto& [nome, oQue] : cAindaSemTela)
        EXPECT_TRUE(declarados.count(nome)) << nome << ": no longer declared, take it off the list";

    std::string soltos, ligadosAgora;
    for (const TGancho& g : Ganchos()) {
        const std::string nome = SemNamespace(g.nome);
        if (cAindaSemTela.count(nome)) {
            if (g.definido())
                ligadosAgora += "\n  " + nome;
        } else if (!g.definido()) {
            soltos += "\n  " + nome;
        }
    }
    EXPECT_EQ(soltos, "") << "unset in the registered program:" << soltos;
    EXPECT_EQ(ligadosAgora, "") << "set now: take them off the list of hooks not built yet:" << ligadosAgora;
}

TEST(GanchosDoPrograma, CaixasDeHomologacaoDoFormPrincipal)
{
    caldrivo::FormPrincipal_Ligar();
    std::unique_ptr<shell::TfrmPrincipal> principal(NovoForm<shell::TfrmPrincipal>(nullptr));
    shell::frmPrincipal = principal.get();
    // Each box answers for itself: the TEF one never reads the PAF-ECF one.
    const struct { bool tef, paf, promocao; } casos[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : casos) {
        principal->cbHomologacaoTEF->Checked(c.tef);
        principal->cbPafEcfHomologado->Checked(c.paf);
        principal->cbPromocaoDesconto->Checked(c.promocao);
        EXPECT_EQ(vendas::Ganchos_TefHomologado(), c.tef);
        EXPECT_EQ(vendas::Ganchos_PafEcfHomologado(), c.paf);
        EXPECT_EQ(vendas::Ganchos_PromocaoDesconto(), c.promocao);
        EXPECT_EQ(fiscal::Fiscal_HomologacaoTEF(), c.tef);
        EXPECT_EQ(fiscal::Fiscal_PafEcfHomologado(), c.paf);
    }
    shell::frmPrincipal = nullptr;
    EXPECT_FALSE(vendas::Ganchos_TefHomologado()) << "without the main form, unchecked";
    EXPECT_FALSE(fiscal::Fiscal_PafEcfHomologado()) << "without the main form, unchecked";
}

TEST(GanchosDoPrograma, DialogosDeItensSobreAListaDaTelaDeEncomendas)
{
    // While the orders screen is up, the item dialogs edit its list, its tables and its footer.
    encomendas::TfrmEncomendasJux tela(nullptr);
    tela.pForm_TipoTela = shell::TipoTela_Encomenda;
    encomendas::frmEncomendasJux = &tela;
    vendas::TExcluirItemDoCupomTela t;
    EXPECT_FALSE(vendas::ExcluirItemDoCupom_TelaDeEncomendas()(t)) << "the screen is not up";
    tela.Visible(true);
    ASSERT_TRUE(vendas::ExcluirItemDoCupom_Tela(t));
    EXPECT_EQ(t.CupomFiscal, &tela.Cupom);
    EXPECT_EQ(t.Tabelas, &tela.Tabelas);
    EXPECT_FALSE(t.TelaDeVendas);
    ASSERT_TRUE(t.MostralbTotalDoCupom);
    t.MostralbTotalDoCupom(Currency(3), Currency(25));
    EXPECT_EQ(tela.lbTotalDoCupom->Caption().substr(0, 18), "Total:           3") << "the quantity, then the amount";
    tela.Visible(false);
    encomendas::frmEncomendasJux = nullptr;
}

} // namespace
