// uArqAutoSave.cpp
#include "vendas/uArqAutoSave.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPath.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDmPedido.h"
#include <cstdio>
#include <map>
#include <variant>
#include <vector>

namespace vendas {

bool vArqAutoSave_PreVendaPendente = false;
bool vArqAutoSave_FrenteDeCaixaPendente = false;

namespace {

using TMembro = std::variant<std::string TArqAutoSaveMovi01::*, double TArqAutoSaveMovi01::*,
                             Currency TArqAutoSaveMovi01::*>;

struct TCampoMovi01 {
    const char* Nome;
    TMembro Membro;
    bool Preco = false;  // written with the installation's price decimals
    bool Lido = true;
};

// The fields of a "Movi01" line, in the order written.
const std::vector<TCampoMovi01>& CamposMovi01()
{
    using T = TArqAutoSaveMovi01;
    static const std::vector<TCampoMovi01> campos = {
        {"Codigo", &T::Codigo},
        {"Descr", &T::Descr},
        {"Un", &T::Un},
        {"Qt", &T::Qt},
        {"Preco", &T::Preco, true},
        {"PrecoTotal", &T::PrecoTotal, false, false},
        {"Prod01_Venda", &T::Prod01_Venda},
        {"Prod01_Promocao", &T::Prod01_Promocao},
        {"PCusto", &T::PCusto},
        {"DescProdMax", &T::DescProdMax},
        {"Ambiente", &T::Ambiente},
        {"Ncm", &T::Ncm},
        {"EAN", &T::EAN, false, false},
        {"Prod01_ProdIcm", &T::Prod01_ProdIcm},
        {"Prod01_Icmi", &T::Prod01_Icmi},
        {"Prod01_SitTrib", &T::Prod01_SitTrib},
        {"Prod01_IcmReducao", &T::Prod01_IcmReducao},
        {"ConvQtdade", &T::ConvQtdade},
        {"ConvPmc", &T::ConvPmc},
        {"ConvPrecoLiq", &T::ConvPrecoLiq},
        {"ConvDescPerc", &T::ConvDescPerc},
        {"ConvPrecoARecNaLoja", &T::ConvPrecoARecNaLoja},
        {"Prod01_Refe", &T::Prod01_Refe},
        {"Prod01_ControlarLote", &T::Prod01_ControlarLote},
        {"IdLote", &T::IdLote},
        {"QtEmb", &T::QtEmb},
        {"VendaAtacado", &T::VendaAtacado},
        {"Prod01NcmCest", &T::Prod01NcmCest},
        {"Prod01NcmTaxa_Fcp", &T::Prod01NcmTaxa_Fcp},
        {"Prescritor", &T::Prescritor},
        {"Cid", &T::Cid},
        {"NNotifMed", &T::NNotifMed},
        {"DPrescrMed", &T::DPrescrMed},
        {"UsoProlongado", &T::UsoProlongado},
        {"PedidoTroca", &T::PedidoTroca},
        {"DescontoTipo", &T::DescontoTipo},
        {"Prod01_Artigo", &T::Prod01_Artigo},
        {"Prod01Pai", &T::Prod01Pai},
    };
    return campos;
}

bool& Pendente(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    return pArquivo == tFilePreVenda ? vArqAutoSave_PreVendaPendente : vArqAutoSave_FrenteDeCaixaPendente;
}

std::string NomeArquivo(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    std::string nome;
    ArqAutoSave_NomeArquivo(pArquivo, nome);
    return nome;
}

// A line break inside a value would split its record in two and shift the line numbers that item deletions go by.
std::string SemQuebras(std::string pTexto)
{
    for (char& c : pTexto)
        if (c == '\r' || c == '\n')
            c = ' ';
    return pTexto;
}

std::string HoraTexto(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return texto;
}

// Name (upper case) -> value by the general rule: fields split at every "|", a field's value from its first ":="
// to the next one. The first field (the kind) is left out; the first of two equal names counts.
std::map<std::string, std::string> CamposPelaRegra(const std::string& pLinha)
{
    std::map<std::string, std::string> campos;
    size_t ini = pLinha.find('|');
    while (ini != std::string::npos) {
        const size_t fim = pLinha.find('|', ini + 1);
        const std::string campo = pLinha.substr(ini + 1, fim == std::string::npos ? std::string::npos : fim - ini - 1);
        const size_t sep = campo.find(":=");
        std::string valor;
        if (sep != std::string::npos) {
            const size_t outro = campo.find(":=", sep + 2);
            valor = campo.substr(sep + 2, outro == std::string::npos ? std::string::npos : outro - sep - 2);
        }
        campos.emplace(UpperCase(campo.substr(0, sep)), valor);
        ini = fim;
    }
    return campos;
}

// A line that carries every field in the written order is read by the names: each value runs up to the next
// field's "|name:=", so a "|" or ":=" inside a text stays in it. Any other line: the general rule.
std::map<std::string, std::string> CamposMovi01DaLinha(const std::string& pLinha)
{
    const auto& ordem = CamposMovi01();
    std::map<std::string, std::string> campos;
    size_t pos = pLinha.find('|');
    for (size_t i = 0; pos != std::string::npos && i < ordem.size(); ++i) {
        const std::string marca = std::string("|") + ordem[i].Nome + ":=";
        if (pLinha.compare(pos, marca.size(), marca) != 0)
            break;
        const size_t ini = pos + marca.size();
        if (i + 1 == ordem.size()) {
            campos[UpperCase(ordem[i].Nome)] = pLinha.substr(ini);
            return campos;
        }
        pos = pLinha.find(std::string("|") + ordem[i + 1].Nome + ":=", ini);
        campos[UpperCase(ordem[i].Nome)] = pLinha.substr(ini, pos == std::string::npos ? 0 : pos - ini);
    }
    return CamposPelaRegra(pLinha);
}

std::string TipoDaLinha(const std::string& pLinha)
{
    return pLinha.substr(0, pLinha.find('|'));
}

} // namespace

bool ArqAutoSave_NomeArquivo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, std::string& pNome)
{
    std::string pasta;
    core::PastaDoSistema(4, "", pasta);
    const int loja = estado::estacao.vCfg_LojaNum;
    const std::string cnpj = loja >= 0 && loja <= estado::LOJAS_MAX ? estado::loja.vLoja01_CNPJ[size_t(loja)] : "";
    // The CNPJ as one name level: kept with its "/" it would name a folder that does not exist.
    pNome = pasta + (pArquivo == tFilePreVenda ? "\\AutoSave_PreVenda[" : "\\AutoSave_FrenteDeCaixa[") +
            core::CnpjNoCaminho(cnpj) + "].Txt";
    return true;
}

bool ArqAutoSave_Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    if (estado::Empresa_Perfil("QOX"))
        return false;
    if (FileExists(shell::vArqInstancias))
        return false;
    return pArquivo == tFilePreVenda || !estado::empresa.vLojaMod_frmEncomendas;
}

void ArqAutoSave_VerificarArquivos()
{
    if (estado::Empresa_Perfil("QOX")) {
        vArqAutoSave_PreVendaPendente = true;
        vArqAutoSave_FrenteDeCaixaPendente = true;
        return;
    }
    vArqAutoSave_PreVendaPendente =
        estado::empresa.vLojaMod_frmEncomendas || FileExists(NomeArquivo(tFilePreVenda));
    vArqAutoSave_FrenteDeCaixaPendente = FileExists(NomeArquivo(tFileFrenteDeCaixa));
}

bool ArqAutoSave_Limpar(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    if (!ArqAutoSave_Ativo(pArquivo))
        return true;
    if (Pendente(pArquivo))
        return true;
    return core::Arquivo_Apagar(NomeArquivo(pArquivo), true);
}

bool ArqAutoSave_Iniciar(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    if (!ArqAutoSave_Ativo(pArquivo))
        return true;
    // Rewriting now would lose the sale that waits to be restored.
    if (Pendente(pArquivo))
        return true;
    if (!ArqAutoSave_Limpar(pArquivo))
        return false;
    const TDateTime agora = Now();
    return core::ArquivoTexto_Salvar(NomeArquivo(pArquivo),
                                     "Ini|Data:=" + core::Data_Texto(agora) + "|Hora:=" + HoraTexto(agora) + "\r\n",
                                     true);
}

bool ArqAutoSave_Pedi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                 TDateTime pData)
{
    if (!ArqAutoSave_Ativo(pArquivo) || Pendente(pArquivo))
        return true;
    return core::ArquivoTexto_Adicionar(NomeArquivo(pArquivo),
                                        "Pedi01|Pedido:=" + SemQuebras(pPedido) + "|Data:=" + core::Data_Texto(pData),
                                        true);
}

std::string ArqAutoSave_Movi01Linha(const TArqAutoSaveMovi01& pItem)
{
    std::string linha = "Movi01";
    for (const auto& campo : CamposMovi01()) {
        std::string valor;
        if (auto texto = std::get_if<std::string TArqAutoSaveMovi01::*>(&campo.Membro))
            valor = SemQuebras(pItem.**texto);
        else if (auto real = std::get_if<double TArqAutoSaveMovi01::*>(&campo.Membro))
            valor = core::FloatParaTexto(pItem.**real);
        else {
            const Currency v = pItem.*std::get<Currency TArqAutoSaveMovi01::*>(campo.Membro);
            valor = campo.Preco ? core::FormataPelasCasas(v.ToDouble()) : core::CurrParaTexto(v);
        }
        linha += std::string("|") + campo.Nome + ":=" + valor;
    }
    return linha;
}

TArqAutoSaveMovi01 ArqAutoSave_Movi01Ler(const std::string& pLinha)
{
    const auto campos = CamposMovi01DaLinha(pLinha);
    TArqAutoSaveMovi01 item;
    for (const auto& campo : CamposMovi01()) {
        if (!campo.Lido)
            continue;
        const auto achado = campos.find(UpperCase(campo.Nome));
        if (achado == campos.end())
            continue;
        const std::string& valor = achado->second;
        if (auto texto = std::get_if<std::string TArqAutoSaveMovi01::*>(&campo.Membro))
            item.**texto = valor;
        else if (auto real = std::get_if<double TArqAutoSaveMovi01::*>(&campo.Membro))
            item.**real = core::TextoParaFloatPadrao(valor, 0);
        else
            item.*std::get<Currency TArqAutoSaveMovi01::*>(campo.Membro) = core::StrParaCurrency(valor);
    }
    return item;
}

bool ArqAutoSave_Movi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveMovi01& pItem)
{
    if (!ArqAutoSave_Ativo(pArquivo) || Pendente(pArquivo))
        return true;
    const std::string nome = NomeArquivo(pArquivo);
    if (!FileExists(nome))
        return true;
    return core::ArquivoTexto_Adicionar(nome, ArqAutoSave_Movi01Linha(pItem), true);
}

bool ArqAutoSave_Movi01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pItem, const std::string&)
{
    if (!ArqAutoSave_Ativo(pArquivo))
        return true;
    const std::string nome = NomeArquivo(pArquivo);
    if (!FileExists(nome) || !shell::FrenteDeCaixa_NaoPerfilWQY())
        return true;
    // Line 1 is "Ini", line 2 "Pedi01"; the items follow in list order.
    return core::ArquivoTexto_ExcluirLinha(nome, pItem + 2);
}

bool RestaurarVendaAutoSave(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                            const std::function<void(const TArqAutoSaveMovi01&)>& pAdicionar,
                            const std::function<void()>& pDepois)
{
    if (!ArqAutoSave_Ativo(pArquivo))
        return true;
    bool& pendente = Pendente(pArquivo);
    if (!pendente)
        return false;
    const std::string nome = NomeArquivo(pArquivo);
    if (FileExists(nome)) {
        // "Ini" and "Pedi01" bring nothing back; the payment lines belong to the quick closing screen.
        for (const std::string& linha : core::ArquivoTexto_LerLinhas(nome))
            if (SameText(TipoDaLinha(linha), "Movi01") && pAdicionar)
                pAdicionar(ArqAutoSave_Movi01Ler(linha));
    }
    if (pDepois)
        pDepois();
    pendente = false;
    return true;
}

bool ArqAutoSave_Movi01Alterar(TFrenteDeCaixa_ArqAutoSave_File, int, const TArqAutoSaveMovi01&)
{
    return true;
}

bool ArqAutoSave_Movi01Reordenar(TFrenteDeCaixa_ArqAutoSave_File, const std::vector<int>&)
{
    return true;
}

} // namespace vendas
