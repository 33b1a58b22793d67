// uDmFuncional.cpp
#include "farmacia/uDmFuncional.h"
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "core/bibliotecaTexto.h"

namespace farmacia {

TDmFuncional* DmFuncional = nullptr;

TDmFuncional::TDmFuncional(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmFuncional");
    cdsConsulta.Name("cdsConsulta");
    cdsConsultaItem.Name("cdsConsultaItem");
    cdsVenda.Name("cdsVenda");
    cdsVendaItem.Name("cdsVendaItem");
    cdsConsulta.CriarComCampos({{"Cartao", ftString, 200}, {"Documento", ftString, 7}, {"Total", ftCurrency},
                                {"Desconto", ftCurrency}, {"ValorVista", ftCurrency}, {"ValorSubsidio", ftCurrency},
                                {"Saldo", ftCurrency}});
    Convenio_CriarConsultaItem(cdsConsultaItem);
    Convenio_CriarVenda(cdsVenda);
    cdsVendaItem.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                                 {"U", ftString, 4}, {"Qtdade", ftInteger}, {"Preco", ftCurrency},
                                 {"PrecoBruto", ftCurrency}, {"PrecoLiquido", ftCurrency}});
}

TDmFuncional::~TDmFuncional()
{
    if (DmFuncional == this)
        DmFuncional = nullptr;
}

bool TDmFuncional::Iniciar(TForm*)
{
    IniciarConsulta();
    return IniciarVenda();
}

bool TDmFuncional::IniciarConsulta()
{
    cdsConsulta.EmptyDataSet();
    cdsConsultaItem.EmptyDataSet();
    vRealizada = false;
    vDocumento.clear();
    vValorVista = vValorCartao = Currency();
    return true;
}

bool TDmFuncional::IniciarVenda()
{
    cdsVenda.EmptyDataSet();
    cdsVendaItem.EmptyDataSet();
    return true;
}

bool TDmFuncional::ConsultaFeita(TForm*, bool pShowMessage)
{
    if (vRealizada && pShowMessage)
        Convenio_ConsultaFeitaAvisar("Funcional");
    return vRealizada;
}

bool TDmFuncional::VendaItem_Add(TForm*, const std::string& pCodProd, const std::string& pNumero,
                                 const std::string& pEan, const std::string& pUnd, double pQtdade, Currency pPmc,
                                 Currency pPrecoDeVenda)
{
    if (!Convenio_ItemAceito(pCodProd, pNumero))
        return false;
    Convenio_LinhaAcrescentar(cdsVendaItem, {{"CodProd", TValor(pCodProd)}, {"Numero", TValor(pNumero)},
                                             {"Ean", TValor(pEan)}, {"U", TValor(pUnd)},
                                             {"Qtdade", Convenio_Quantidade(pQtdade)}, {"PrecoBruto", pPmc},
                                             {"PrecoLiquido", pPrecoDeVenda}});
    return true;
}

} // namespace farmacia

namespace farmacia {

std::string TDmFuncional::Formata_Documento(int pDocumento)
{
    return core::IntParaStrZeros(pDocumento, 7);
}

std::string TDmFuncional::DbValue_Documento(int pDocumento) const
{
    return "Fcl" + (pDocumento == 0 ? core::ZerosEsquerda(vDocumento, 7) : Formata_Documento(pDocumento));
}

bool TDmFuncional::AbrirPreAuto(TForm*, TDataSet&)
{
    return false;
}

} // namespace farmacia

namespace farmacia {

std::string TDmFuncional::Pasta()
{
    return Convenio_Pasta("Funcional_Pasta", "C:\\micronet\\log");
}

std::string TDmFuncional::ArquivoDoDia(TDateTime pDia)
{
    const TDataPartes d = DecodeDate(pDia);
    return Pasta() + "\\IFV" + core::IntParaStrZeros(d.dia, 2) + core::IntParaStrZeros(d.mes, 2) +
           core::IntParaStrZeros(d.ano % 100, 2) + ".txt";
}

bool TDmFuncional::VendaPrintCupom(TForm* pChamadoPeloForm, TDataSet&, const std::string&)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, "Funcional");
}

} // namespace farmacia
