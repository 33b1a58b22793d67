// uDmFuncional.cpp
#include "farmacia/uDmFuncional.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaExtenso.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "farmacia/uConvenioComum.h"
#include "farmacia/uConvenioTroca.h"
#include "farmacia/uFrmVendas_Funcional.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <fstream>

namespace farmacia {

TDmFuncional* DmFuncional = nullptr;

namespace {

constexpr size_t cItemInicio = 256, cItemLargura = 43;

std::string Pedaco(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    return pPosicao - 1 < pLinha.size() ? pLinha.substr(pPosicao - 1, pLargura) : std::string();
}

// A number of the line that must be one (amounts and quantities): the conversion error escapes otherwise.
int Numero(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    return StrToInt(Trim(Pedaco(pLinha, pPosicao, pLargura)));
}

Currency Centavos(const std::string& pLinha, size_t pPosicao, size_t pLargura)
{
    return Currency::DeBruto(int64_t(Numero(pLinha, pPosicao, pLargura)) * (Currency::Escala / 100));
}

std::string Valor(Currency pValor, int pLargura)
{
    return core::CompletaEspacosEsquerda(pValor.Formatar(2, true), pLargura);
}

} // namespace

int Funcional_LinhaAutorizacao(const std::string& pLinha)
{
    return StrToIntDef(Trim(Pedaco(pLinha, 128, 7)), 0);
}

bool Funcional_LinhaLer(const std::string& pLinha, TFuncionalAutorizacao& a, std::string& pErro)
{
    a = TFuncionalAutorizacao{};
    try {
        a.Cartao = Pedaco(pLinha, 75, 20);
        a.Autorizacao = Funcional_LinhaAutorizacao(pLinha);
        a.Total = Centavos(pLinha, 181, 8);
        a.Desconto = Centavos(pLinha, 189, 8);
        a.ValorVista = Centavos(pLinha, 197, 8);
        a.ValorSubsidio = Centavos(pLinha, 205, 8);
        a.Saldo = Centavos(pLinha, 213, 8);
        const std::string fim = Pedaco(pLinha, 121, 7);
        const auto acabou = [&](size_t pos) {
            const std::string resto = pos - 1 < pLinha.size() ? pLinha.substr(pos - 1) : std::string();
            return resto == fim || Trim(resto).empty();
        };
        for (size_t pos = cItemInicio; int(a.Itens.size()) < cFuncionalItens && !acabou(pos); pos += cItemLargura) {
            TFuncionalItem it;
            it.Ean = Pedaco(pLinha, pos, 13);
            it.PrecoBruto = Centavos(pLinha, pos + 23, 10);
            it.Qtdade = Numero(pLinha, pos + 33, 2);
            it.Preco = Centavos(pLinha, pos + 35, 6);
            it.Status = Pedaco(pLinha, pos + 41, 2);
            a.Itens.push_back(it);
        }
    } catch (const EConvertError& e) {
        pErro = core::Erro_Traduzir(e.what());
        return false;
    }
    return true;
}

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
    vCartao.clear();
    vDocumento.clear();
    vTotal = vDesconto = vTotalLiq = vValorVista = vValorCartao = Currency();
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

std::string TDmFuncional::Formata_Documento(int pDocumento)
{
    return core::IntParaStrZeros(pDocumento, 7);
}

std::string TDmFuncional::DbValue_Documento(int pDocumento) const
{
    return "Fcl" + (pDocumento == 0 ? core::ZerosEsquerda(vDocumento, 7) : Formata_Documento(pDocumento));
}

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

// ---- the lookup

bool TDmFuncional::AbrirPreAuto(TForm* pChamadoPeloForm, TDataSet& pQuery)
{
    try {
        return AbrirPreAutoPassos(pChamadoPeloForm, pQuery);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Msg_InformacaoForm(pChamadoPeloForm, core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
        IniciarConsulta();
        return false;
    }
}

bool TDmFuncional::AbrirPreAutoPassos(TForm* pChamadoPeloForm, TDataSet& pQuery)
{
    auto* query = dynamic_cast<TIBCQuery*>(&pQuery);
    const std::string log = ArquivoDoDia(shell::vDataHoje);
    if (!query || !FileExists(log))
        return false;
    int numero = 0;
    const int r = core::Form_MostrarModalELiberar<TFrmVendas_Funcional>(
        FrmVendas_Funcional, pChamadoPeloForm, core::TModalComo::Proprio, {},
        [&numero](TFrmVendas_Funcional& f) { numero = f.getAutorizacao(); });
    if (r != mrOk)
        return false;

    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    cdsConsulta.EmptyDataSet();
    cdsConsultaItem.EmptyDataSet();
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{*query};
    if (!core::Sql_Abrir(*query,
                         "select p.Pedido from Pedi01 p\r\n"
                         "where (p.Tipo='1') and (p.Loja=:LOJA)\r\n"
                         "  and (p.Fone=:FONE)",
                         {{"LOJA", TValor(shell::vCfg_LOJA)}, {"FONE", TValor(DbValue_Documento(numero))}}))
        return false;
    if (!query->IsEmpty()) {
        query->First();
        core::Msg_InformacaoForm(pChamadoPeloForm,
                                 "Já foi emitido o pedido '" + Trim(query->FieldByName("Pedido").AsString()) +
                                     "' para a autorização '" + Formata_Documento(numero) + "',\r\nVerifique!",
                                 core::cCaixaPadrao);
        return false;
    }
    query->Close();

    std::ifstream f(CaminhoReal(log), std::ios::binary);
    std::string linha;
    bool achada = false;
    for (bool primeira = true; std::getline(f, linha); primeira = false) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (!primeira && Funcional_LinhaAutorizacao(linha) == numero) {
            achada = true;
            break;
        }
    }
    if (!achada)
        return false;
    TFuncionalAutorizacao a;
    std::string erro;
    if (!Funcional_LinhaLer(linha, a, erro)) {
        core::Msg_InformacaoForm(pChamadoPeloForm, erro, core::cCaixaPadrao);
        return false;
    }

    vDocumento = Formata_Documento(numero);
    Convenio_LinhaAcrescentar(cdsConsulta, {{"Cartao", TValor(a.Cartao)}, {"Documento", TValor(vDocumento)},
                                            {"Total", a.Total}, {"Desconto", a.Desconto},
                                            {"ValorVista", a.ValorVista}, {"ValorSubsidio", a.ValorSubsidio},
                                            {"Saldo", a.Saldo}});
    vRealizada = true;
    vCartao = a.Cartao;
    vTotal = a.Total;
    vDesconto = a.Desconto;
    vTotalLiq = a.Total - a.Desconto;
    vValorVista = a.ValorVista;
    vValorCartao = a.ValorSubsidio;

    for (const TFuncionalItem& it : a.Itens) {
        const std::string ean = Trim(it.Ean);
        if (!Convenio_ProdutoAbrir(*query, ean, true)) {
            IniciarConsulta();
            return false;
        }
        if (query->IsEmpty()) {
            // Without every item the authorisation cannot be sold: the sale goes on without the program.
            IniciarConsulta();
            core::Msg_InformacaoForm(pChamadoPeloForm,
                                     "O código de barras \"" + ean + "\" não foi encontrado,\r\nverifique!",
                                     core::cCaixaPadrao);
            return false;
        }
        query->First();
        std::string un = "UN";
        if (cadastros::DmMasterProd01Qtda01 &&
            cadastros::DmMasterProd01Qtda01->LocalizaCdsPROD01_UnPorUN(query->FieldByName("TblProd01_Un").AsString()))
            un = cadastros::DmMasterProd01Qtda01->CdsProd01_UNDESCR_ABREV().AsString();
        TClientDataSet& c = cdsConsultaItem;
        c.Append();
        c.FieldByName("CodProd").Value(query->FieldByName("CodProd").Value());
        c.FieldByName("Numero").Value(query->FieldByName("Numero").Value());
        for (const char* col : Convenio_ProdutoColunas())
            c.FieldByName(col).Value(query->FieldByName(col).Value());
        c.FieldByName("Ean").AsString(it.Ean);
        c.FieldByName("U").AsString(un);
        c.FieldByName("Qtdade").AsInteger(it.Qtdade);
        c.FieldByName("Preco").AsCurrency(it.Preco);
        c.FieldByName("PrecoLiquido").AsCurrency(it.Preco);
        c.FieldByName("PrecoBruto").AsCurrency(it.PrecoBruto);
        c.FieldByName("Status").AsString(it.Status);
        c.Post();
    }
    return true;
}

// ---- the receipt

void TDmFuncional::ComprovanteMeio(std::vector<std::string>& l) const
{
    l.push_back("CARTÃO: " + vCartao);
    l.push_back("DATA: " + core::Data_Texto(shell::vDataHoje) + " HORA: " + core::Data_TextoComHora(Now()).substr(11));
    l.push_back("AUTORIZAÇÃO: " + vDocumento);
    l.push_back(" ");
    l.push_back("TOTAL DA COMPRA: " + Valor(vTotal, 9));
    l.push_back("DESCONTO: " + Valor(vDesconto, 9));
    l.push_back("TOTAL A PAGAR: " + Valor(vTotalLiq, 9));
    l.push_back("(" + core::ValorPorExtenso(true, vTotal) + ")");
    l.push_back("VALOR A PAGAR A VISTA:  " + Valor(vValorVista, 9));
    l.push_back("VALOR A PAGAR NO CARTAO:" + Valor(vValorCartao, 9));
}

namespace {

std::string LojaNome()
{
    const int i = shell::Loja_Indice(shell::vCfg_LOJA);
    return i > 0 ? Trim(shell::vLoja01_DESCLOJA[size_t(i)]) : std::string();
}

std::string LojaCnpj()
{
    const int i = shell::Loja_Indice(shell::vCfg_LOJA);
    return i > 0 ? core::FormataCnpjCpf(core::LimpaCnpj(shell::vLoja01_CNPJ[size_t(i)])) : std::string();
}

} // namespace

std::vector<std::string> TDmFuncional::ComprovanteUsuario(int W) const
{
    std::vector<std::string> l = {core::CentralizaTexto(LojaNome(), W), core::CentralizaTexto("CNPJ:" + LojaCnpj(), W),
                                  " ", "COMPROVANTE DE VENDA 1 - VIA - USUÁRIO"};
    ComprovanteMeio(l);
    for (const char* t : {"", "", "Cartão Teste", "          FUNCIONAL CARD", "", ""})
        l.push_back(t);
    return l;
}

std::vector<std::string> TDmFuncional::ComprovanteCredenciado(int W)
{
    std::vector<std::string> l = {core::CentralizaTexto(LojaNome(), W), core::CentralizaTexto(LojaCnpj(), W), " ",
                                  "COMPROVANTE DE VENDA 2-VIA-CREDENCIADO"};
    ComprovanteMeio(l);
    l.push_back(" ");
    l.push_back("ITENS      QUANT  DE:    POR:   %DESC");
    // The table is read without moving the sale's cursor on it.
    TClientDataSet itens;
    itens.CopiarDe(cdsConsultaItem, true, true);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const int qt = itens.FieldByName("Qtdade").AsInteger();
        const Currency de = itens.FieldByName("PrecoBruto").AsCurrency() * qt;
        const Currency por = itens.FieldByName("Preco").AsCurrency() * qt;
        const std::string descr = itens.FieldByName("TblProd01_Descr").AsString();
        l.push_back(core::TextoCopia(descr, 1, 12) + core::CompletaEspacosEsquerda(core::IntParaStrZeros(qt, 2), 5) +
                    Valor(de, 7) + Valor(por, 7) + Valor(de - por, 7));
    }
    l.push_back("");
    l.push_back(core::CentralizaTexto("__________________________", W));
    l.push_back(core::CentralizaTexto("Cliente", W));
    return l;
}

bool TDmFuncional::VendaPrintCupom(TForm* pChamadoPeloForm, TDataSet&, const std::string&)
{
    if (!ConsultaFeita(pChamadoPeloForm, false))
        return true;
    try {
        return VendaPrintCupomPassos(pChamadoPeloForm);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(pChamadoPeloForm, core::Erro_Traduzir(e.what()), core::cCaixaPadrao);
        return false;
    }
}

bool TDmFuncional::VendaPrintCupomPassos(TForm* pChamadoPeloForm)
{
    // Only a receipt printer takes the two copies; a fiscal printer's station prints none.
    if (!shell::vCfg_NFCe && !shell::vCfg_SAT)
        return true;
    std::vector<std::string> usuario, credenciado;
    {
        core::Aguarde_Exibir(true, "Imprimindo cupom de Funcional.\r\nAguarde ....");
        const int W = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
        usuario = ComprovanteUsuario(W);
        credenciado = ComprovanteCredenciado(W);
        core::Aguarde_Exibir(false);
    }
    do {
        if (!fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, usuario, 3, false, 1) ||
            !fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, credenciado, 3, false, 1))
            return false;
    } while (!core::Msg_ConfirmacaoImpresso(pChamadoPeloForm, "Foi impresso comprovante?", core::cCaixaMedia));
    return true;
}

} // namespace farmacia
