// uConvenioComum.cpp
#include "farmacia/uConvenioComum.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "farmacia/uTrnCentreArquivos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <cmath>
#include <limits>

namespace farmacia {

void Convenio_CriarConsulta(TClientDataSet& cds)
{
    cds.CriarComCampos({{"Seguencia", ftInteger}, {"IdFuncao", ftInteger}, {"Resposta", ftBoolean},
                        {"MensagemDeErro", ftString, 40}, {"ConvenioCpnj", ftString, 14},
                        {"NsuEstabelecimento", ftInteger}, {"NsuAdministradora", ftString, 15},
                        {"VMS", ftString, 20}, {"Cartao", ftString, 200}});
}

void Convenio_CriarConsultaItem(TClientDataSet& cds)
{
    cds.CriarComCampos({{"CodProd", ftString, 5},
                        {"Numero", ftString, 3},
                        {"TblProd01_Descr", ftString, 80},
                        {"TblProd01_Refe", ftString, 20},
                        {"TblProd01_Ncm", ftString, 8},
                        {"TblProd01_Ncm_Cest", ftString, 7},
                        {"TblProd01_SitTrib", ftString, 4},
                        {"TblProd01_ProdIcm", ftCurrency},
                        {"TblProd01_Icmi", ftCurrency},
                        {"TblProd01_IcmReducao", ftCurrency},
                        {"TblProd01_Venda", ftCurrency},
                        {"TblProd01_Custo", ftCurrency},
                        {"TblProd01_Promocao", ftCurrency},
                        {"TblProd01_PromoId", ftInteger},
                        {"TblProd01_Desconto", ftCurrency},
                        {"TblProd01_ControlarLote", ftString, 1},
                        {"TblProd01NcmTaxa_Fcp", ftCurrency},
                        {"IdLote", ftString, 1},
                        {"Preco", ftCurrency},
                        {"Ean", ftString, 13},
                        {"U", ftString, 1},
                        {"Qtdade", ftInteger},
                        {"PrecoBruto", ftCurrency},
                        {"PrecoLiquido", ftCurrency},
                        {"VlRecolherAVista", ftCurrency},
                        {"Desconto", ftCurrency},
                        {"Status", ftString, 2},
                        {"Rejeicao", ftString, 2}});
    cds.FieldByName("Rejeicao").DisplayLabel("Rejeição");
}

void Convenio_CriarVenda(TClientDataSet& cds)
{
    cds.CriarComCampos({{"Seguencia", ftInteger}, {"IdFuncao", ftInteger}, {"ImpressoraFiscal", ftInteger},
                        {"CupomFiscal", ftString, 6}, {"Autorizao", ftString, 12}, {"Resposta", ftBoolean},
                        {"MensagemDeErro", ftString, 40}, {"Nsu", ftString, 12}});
}

void Convenio_CriarVendaItem(TClientDataSet& cds)
{
    cds.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                        {"U", ftString, 4}, {"Qtdade", ftInteger}, {"Pmc", ftCurrency},
                        {"PrecoDeVenda", ftCurrency}, {"PrecoClienteAVista", ftCurrency},
                        {"Subsidio", ftCurrency}, {"Reembolso", ftCurrency}, {"Desconto", ftCurrency}});
}

void TConvenioSomas::Somar(Currency& pPrimeiro, int pQtdade, Currency pBase, Currency pPrecoClienteAVista,
                           Currency pSubsidio, Currency pReembolso, bool pVidalink)
{
    pPrimeiro += pBase * pQtdade;
    vVendaSoma_PrecoClienteAVista += pPrecoClienteAVista * pQtdade;
    vVendaSoma_Subsidio += pSubsidio * pQtdade;
    vVendaSoma_TReenbolso += pReembolso * pQtdade;
    vVendaSoma_PrecoConvVidalink =
        (pVidalink ? pPrimeiro : vVendaSoma_PrecoClienteAVista) + vVendaSoma_Subsidio + vVendaSoma_TReenbolso;
}

bool Convenio_PastaConfigurada()
{
    if (!shell::vLojaMod_FrmFarmacia || shell::vCfg_POSSUI_IF != "S" || !Trim(shell::vCfg_VidalinkDiretorio).empty())
        return true;
    core::Msg_Informacao(
        "É necessário configurar \"Pasta de comunicação de arquivos\",\n\rConfigure o Mervan.Config!",
        core::cCaixaPadrao);
    return false;
}

void Convenio_LinhaAcrescentar(TDataSet& ds, std::initializer_list<std::pair<const char*, TValor>> valores)
{
    ds.Append();
    for (const auto& [campo, valor] : valores)
        ds.FieldByName(campo).Value(valor);
    ds.Post();
}

bool Convenio_ItemAceito(const std::string& pCodProd, const std::string& pNumero)
{
    return !Trim(pCodProd).empty() && !Trim(pNumero).empty();
}

bool Convenio_ProdutoItemAcrescentar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, TClientDataSet& pItens,
                                     const TConvenioItemAutorizado& pItem, std::string& pCodProd,
                                     std::string& pNumero)
{
    const std::string ean = Trim(pItem.Ean);
    if (!Convenio_ProdutoAbrir(pQuery, ean))
        return false;
    if (pQuery.IsEmpty()) {
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "O código de barras \"" + ean + "\" não foi encontrado,\r\nverifique!",
                                 core::cCaixaPadrao);
        return false;
    }
    pQuery.First();
    pCodProd = pQuery.FieldByName("CodProd").AsString();
    pNumero = pQuery.FieldByName("Numero").AsString();
    TClientDataSet& it = pItens;
    it.Append();
    it.FieldByName("CodProd").AsString(pCodProd);
    it.FieldByName("Numero").AsString(pNumero);
    for (const char* c : Convenio_ProdutoColunas())
        it.FieldByName(c).Value(pQuery.FieldByName(c).Value());
    it.FieldByName("Ean").AsString(pItem.Ean);
    it.FieldByName("U").AsString(pItem.U);
    const bool comQt = pItem.Qtdade != 0;
    it.FieldByName("Qtdade").AsInteger(comQt ? pItem.Qtdade : 0);
    it.FieldByName("PrecoBruto").AsCurrency(comQt ? pItem.PrecoBruto : Currency());
    it.FieldByName("PrecoLiquido").AsCurrency(comQt ? pItem.PrecoLiquido : Currency());
    it.FieldByName("VlRecolherAVista").AsCurrency(comQt ? pItem.VlRecolherAVista : Currency());
    it.FieldByName("Desconto").AsCurrency(comQt ? pItem.Desconto : Currency());
    it.FieldByName("Status").AsString(pItem.Status);
    bool zerarPromocao = false, zerarDesconto = false;
    it.FieldByName("Preco").AsCurrency(TrnCentre_PrecoEscolher(
        it.FieldByName("TblProd01_Promocao").AsCurrency(), it.FieldByName("TblProd01_Venda").AsCurrency(),
        it.FieldByName("PrecoLiquido").AsCurrency(), zerarPromocao, zerarDesconto));
    if (zerarPromocao)
        it.FieldByName("TblProd01_Promocao").AsCurrency(Currency());
    if (zerarDesconto)
        it.FieldByName("TblProd01_Desconto").AsCurrency(Currency());
    it.Post();
    return true;
}

int Convenio_Quantidade(double pQtdade)
{
    const double inteira = std::trunc(pQtdade);
    if (!(inteira >= std::numeric_limits<int>::min() && inteira <= std::numeric_limits<int>::max()))
        return 0;
    return int(inteira);
}

bool Convenio_ProdutoAbrir(TIBCQuery& pQuery, const std::string& pEan, bool pComUn)
{
    const int uf = shell::Loja_Indice(shell::vCfg_LOJA);
    const std::string sql =
        "select Qt.CodProd, Qt.Numero,\r\n"
        "  pr.Descr as TblProd01_Descr, pr.Refe as TblProd01_Refe, pr.Ncm as TblProd01_Ncm,\r\n"
        "  pr.Sit_Trib as TblProd01_SitTrib, pr.ProdIcm as TblProd01_ProdIcm, pr.Icmi as TblProd01_Icmi,\r\n"
        "  pr.Icm_Recucao as TblProd01_IcmReducao, pr.PromoId as TblProd01_PromoId,\r\n"
        "  pr.Venda as TblProd01_Venda, pr.Custo as TblProd01_Custo, pr.Desconto as TblProd01_Desconto,\r\n" +
        std::string(pComUn ? "  pr.Un as TblProd01_Un,\r\n" : "") +
        "  prn.Cest as TblProd01_Ncm_Cest, pnt.Fcp as TblProd01NcmTaxa_Fcp,\r\n"
        "  case when (cast(:DATA as date) between pr.IniProm and pr.FimProm) then pr.Promocao else 0 end\r\n"
        "    as TblProd01_Promocao\r\n"
        "from Prod01 pr\r\n"
        "left join prod01_ncm prn on (prn.Ncm=pr.Ncm)\r\n"
        "left join Prod01_NcmTaxa pnt on (pnt.Ncm=pr.Ncm) and (pnt.UF=:UF)\r\n"
        "inner join (select q.codprod, q.numero from Qtda01 q where (q.codbarra=:EAN)\r\n"
        "            union all\r\n"
        "            select d.codprod, d.codclie as numero from devi01 d where (d.defeito=:EAN2)) qt\r\n"
        "  on qt.CodProd=pr.CodProd\r\n"
        "order by codprod, numero";
    const core::TSqlParametros p{{"DATA", TValor::Data(core::Data_SoData(shell::vDataHoje))},
                                 {"UF", TValor(uf > 0 ? shell::vLoja01_UF[size_t(uf)] : std::string())},
                                 {"EAN", TValor(pEan)},
                                 {"EAN2", TValor(pEan)}};
    return core::Sql_Abrir(pQuery, sql, p);
}

const std::vector<const char*>& Convenio_ProdutoColunas()
{
    static const std::vector<const char*> colunas = {
        "TblProd01_Descr",    "TblProd01_Refe",     "TblProd01_Ncm",        "TblProd01_Ncm_Cest",
        "TblProd01_SitTrib",  "TblProd01_ProdIcm",  "TblProd01_Icmi",       "TblProd01_IcmReducao",
        "TblProd01_Venda",    "TblProd01_Custo",    "TblProd01_Promocao",   "TblProd01_PromoId",
        "TblProd01_Desconto", "TblProd01NcmTaxa_Fcp"};
    return colunas;
}

bool Convenio_ConsultaFeita(TDataSet& pConsulta, bool pShowMessage, const std::string& pPrograma)
{
    const bool feita = pConsulta.Active() && !pConsulta.IsEmpty();
    if (feita && pShowMessage)
        Convenio_ConsultaFeitaAvisar(pPrograma);
    return feita;
}

void Convenio_ConsultaFeitaAvisar(const std::string& pPrograma)
{
    core::Msg_Informacao("Já foi realizada a consulta do convênio " + pPrograma + "!", core::cCaixaPadrao);
}

TConvenioEmTrabalho::TConvenioEmTrabalho(TForm* pChamadoPeloForm)
    : m_form(pChamadoPeloForm), m_habilitado(pChamadoPeloForm && pChamadoPeloForm->Enabled())
{
    if (m_form)
        m_form->Enabled(false);
    core::Cursor_Espera(true);
}

TConvenioEmTrabalho::~TConvenioEmTrabalho()
{
    core::Cursor_Espera(false);
    if (m_form)
        m_form->Enabled(m_habilitado);
}

bool Convenio_Protegido(TForm* pChamadoPeloForm, const std::string& pCliente, const std::function<bool()>& pPassos)
{
    try {
        return pPassos();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(pChamadoPeloForm, "Erro na comunicação com o " + pCliente + ":\r\n" + e.what(),
                                 core::cCaixaPadrao);
        return false;
    }
}

TConvenioAguarde::TConvenioAguarde(const std::string& pTexto)
{
    core::Aguarde_Exibir(true, pTexto);
}

TConvenioAguarde::~TConvenioAguarde()
{
    core::Aguarde_Exibir(false);
}

// ---- module of a program queried before the items

TDmConvenioPreAuto::TDmConvenioPreAuto(TComponent* AOwner, const std::string& pNome, const std::string& pPrograma,
                                       bool pConferePasta)
    : TDataModule(AOwner), vPrograma(pPrograma), vConferePasta(pConferePasta)
{
    Name(pNome);
    CdsConsulta.Name("CdsConsulta");
    CdsConsultaItem.Name("CdsConsultaItem");
    CdsVenda.Name("CdsVenda");
    CdsVendaItem.Name("CdsVendaItem");
    Convenio_CriarConsulta(CdsConsulta);
    Convenio_CriarConsultaItem(CdsConsultaItem);
    Convenio_CriarVenda(CdsVenda);
    Convenio_CriarVendaItem(CdsVendaItem);
}

bool TDmConvenioPreAuto::Iniciar(TForm*)
{
    IniciarConsulta();
    IniciarVenda();
    if (vConferePasta && !Convenio_PastaConfigurada())
        return false;
    return IniciarPrograma();
}

bool TDmConvenioPreAuto::IniciarConsulta()
{
    CdsConsulta.EmptyDataSet();
    CdsConsultaItem.EmptyDataSet();
    return true;
}

bool TDmConvenioPreAuto::IniciarVenda()
{
    Zerar(vVendaSoma_PrecoLiquido);
    CdsVenda.EmptyDataSet();
    CdsVendaItem.EmptyDataSet();
    return true;
}

bool TDmConvenioPreAuto::ConsultaFeita(TForm*, bool pShowMessage)
{
    return Convenio_ConsultaFeita(CdsConsulta, pShowMessage, vPrograma);
}

bool TDmConvenioPreAuto::VendaItem_Add(TForm*, const std::string& pCodProd, const std::string& pNumero,
                                       const std::string& pEan, const std::string& pUnd, double pQtdade, Currency pPmc,
                                       Currency pPrecoDeVenda, Currency pPrecoClienteAVista, Currency pSubsidio,
                                       Currency pReembolso, Currency, Currency, Currency pDesconto)
{
    if (!Convenio_ItemAceito(pCodProd, pNumero))
        return false;
    const int qt = Convenio_Quantidade(pQtdade);
    Convenio_LinhaAcrescentar(CdsVendaItem, {{"CodProd", TValor(pCodProd)}, {"Numero", TValor(pNumero)},
                                             {"Ean", TValor(pEan)}, {"U", TValor(pUnd)}, {"Qtdade", qt},
                                             {"Pmc", pPmc}, {"PrecoDeVenda", pPrecoDeVenda},
                                             {"PrecoClienteAVista", pPrecoClienteAVista}, {"Subsidio", pSubsidio},
                                             {"Reembolso", pReembolso}, {"Desconto", pDesconto}});
    Somar(vVendaSoma_PrecoLiquido, qt, pPrecoDeVenda, pPrecoClienteAVista, pSubsidio, pReembolso, false);
    return true;
}

} // namespace farmacia

namespace farmacia {

bool TDmConvenioPreAuto::AbrirPreAuto(TForm*, TDataSet&)
{
    return false;
}

} // namespace farmacia
