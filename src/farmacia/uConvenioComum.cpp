// uConvenioComum.cpp
#include "farmacia/uConvenioComum.h"
#include "core/biblioteca.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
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

int Convenio_Quantidade(double pQtdade)
{
    const double inteira = std::trunc(pQtdade);
    if (!(inteira >= std::numeric_limits<int>::min() && inteira <= std::numeric_limits<int>::max()))
        return 0;
    return int(inteira);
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

bool Convenio_TrocaIndisponivel(TForm* pChamadoPeloForm, const std::string& pPrograma)
{
    core::Msg_InformacaoForm(pChamadoPeloForm,
                             "A comunicação com o convênio " + pPrograma + " não está disponível nesta estação!",
                             core::cCaixaPadrao);
    return false;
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
