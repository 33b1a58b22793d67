// uArqAutoSave.cpp
#include "vendas/uArqAutoSave.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPath.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/PastasSistema.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include <QCoreApplication>
#include <QLockFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace vendas {

bool vArqAutoSave_PreVendaPendente = false;
bool vArqAutoSave_FrenteDeCaixaPendente = false;

namespace {

TVirtualTable* g_rece01Reopen = nullptr;

enum class TCodificacao { Normal, Preco, Cupom, Cartao };

// One field of a line: its name, the member it keeps and how it is written and read.
template <class T>
struct TCampo {
    using TMembro = std::variant<std::string T::*, double T::*, Currency T::*, int T::*, bool T::*>;
    const char* Nome;
    TMembro Membro;
    TCodificacao Codificacao = TCodificacao::Normal;
    bool Lido = true;
};

// The fields of a "Movi01" line, in the order written.
const std::vector<TCampo<TArqAutoSaveMovi01>>& CamposMovi01()
{
    using T = TArqAutoSaveMovi01;
    static const std::vector<TCampo<T>> campos = {
        {"Codigo", &T::Codigo},
        {"Descr", &T::Descr},
        {"Un", &T::Un},
        {"Qt", &T::Qt},
        {"Preco", &T::Preco, TCodificacao::Preco},
        {"PrecoTotal", &T::PrecoTotal, TCodificacao::Normal, false},
        {"Prod01_Venda", &T::Prod01_Venda},
        {"Prod01_Promocao", &T::Prod01_Promocao},
        {"PCusto", &T::PCusto},
        {"DescProdMax", &T::DescProdMax},
        {"Ambiente", &T::Ambiente},
        {"Ncm", &T::Ncm},
        {"EAN", &T::EAN, TCodificacao::Normal, false},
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

// The fields of a "Rece01" line, in the order written.
const std::vector<TCampo<TArqAutoSaveRece01>>& CamposRece01()
{
    using T = TArqAutoSaveRece01;
    static const std::vector<TCampo<T>> campos = {
        {"NroItem", &T::NroItem},
        {"PgtoCodigo", &T::PgtoCodigo},
        {"PgtoDescricao", &T::PgtoDescricao},
        {"lkIdOrder", &T::lkIdOrder},
        {"lkTipoDocCodigo", &T::lkTipoDocCodigo},
        {"lkTipoDocDescricao", &T::lkTipoDocDescricao},
        {"lkTipoDocTpDoc", &T::lkTipoDocTpDoc},
        {"lkTipoCartao", &T::lkTipoCartao},
        {"Valor", &T::Valor},
        {"ValorComDesc", &T::ValorComDesc},
        {"ValorCancel", &T::ValorCancel},
        {"QtParcelas", &T::QtParcelas},
        {"NSU", &T::NSU},
        {"NrCartao", &T::NrCartao, TCodificacao::Cartao},
        {"Rede", &T::Rede},
        {"CredenciadoraCNPJ", &T::CredenciadoraCNPJ},
        {"TefCupomCliente", &T::TefCupomCliente, TCodificacao::Cupom},
        {"TefCupomLoja", &T::TefCupomLoja, TCodificacao::Cupom},
        {"StsCancel", &T::StsCancel},
        {"StsConfir", &T::StsConfir},
        {"StsPend", &T::StsPend},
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

bool Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pNome);

// The CNPJ of the station's store, which names the file.
std::string CnpjDaEstacao()
{
    const int loja = estado::estacao.vCfg_LojaNum;
    return loja >= 0 && loja <= estado::LOJAS_MAX ? estado::loja.vLoja01_CNPJ[size_t(loja)] : "";
}

// The file's path on the disk, found once per work root and store: the writers go to a file that is already there
// (it is started where its folder is made), and a scan that made sure of the folder again paid for it at every line.
// The root on the disk is the environment's when it names one, else the settings', which a run does not change.
const std::string& CaminhoNoDisco(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    struct TCaminho {
        std::string chave, caminho;
    };
    static TCaminho caminhos[2];
    TCaminho& c = caminhos[pArquivo == tFilePreVenda ? 1 : 0];
    const char* raizDoDisco = std::getenv("MERVAN_HOME");
    std::string chave =
        estado::pastas.vPastaRaiz + '\n' + (raizDoDisco ? raizDoDisco : "") + '\n' + CnpjDaEstacao();
    if (c.caminho.empty() || c.chave != chave) {
        c.caminho = CaminhoReal(NomeArquivo(pArquivo));
        c.chave = std::move(chave);
    }
    return c.caminho;
}

// The file of a sale in use and not waiting: the one the writers may touch, when it exists. pNome is its path on
// the disk, found once for the writes that follow (a scan writes a line).
bool Gravavel(TFrenteDeCaixa_ArqAutoSave_File pArquivo, std::string& pNome)
{
    if (Pendente(pArquivo))
        return false;
    pNome = CaminhoNoDisco(pArquivo);
    return Ativo(pArquivo, pNome) && FileExists(pNome);
}


bool Adicionar(const std::string& pNome, const std::string& pLinha)
{
    core::ArquivoTexto_Adicionar(pNome, pLinha, true);
    // The sale's items and card details are for the station's user alone.
    core::Arquivo_SoDoDono(pNome);
    return true;
}

// The whole file anew, each line with its CR LF; a failure shows its box and answers false.
bool GravarLinhas(const std::string& pNome, const std::vector<std::string>& pLinhas)
{
    if (!core::ArquivoTexto_SalvarLista(nullptr, pNome, pLinhas, false))
        return false;
    core::Arquivo_SoDoDono(pNome);
    return true;
}

// A line break inside a value would split its record in two and shift the line numbers that item deletions go by.
std::string SemQuebras(std::string pTexto)
{
    for (char& c : pTexto)
        if (c == '\r' || c == '\n')
            c = ' ';
    return pTexto;
}

// A receipt keeps its lines as "\n"; a lone CR or LF counts as a line end too.
std::string CupomParaLinha(const std::string& pTexto)
{
    std::string r;
    for (size_t i = 0; i < pTexto.size(); ++i) {
        if (pTexto[i] == '\r' || pTexto[i] == '\n') {
            r += "\\n";
            if (pTexto[i] == '\r' && i + 1 < pTexto.size() && pTexto[i + 1] == '\n')
                ++i;
        } else {
            r += pTexto[i];
        }
    }
    return r;
}

// Every digit but the last four hidden.
std::string CartaoMascarado(std::string pNumero)
{
    int digitos = 0;
    for (char c : pNumero)
        digitos += (c >= '0' && c <= '9');
    for (char& c : pNumero)
        if (c >= '0' && c <= '9' && digitos-- > 4)
            c = '*';
    return pNumero;
}

std::string HoraTexto(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return texto;
}

// A value by the general rule: it ends at a "|" or ":=" it held.
std::string ValorCortado(const std::string& pValor)
{
    return pValor.substr(0, std::min(pValor.find('|'), pValor.find(":=")));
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
        if (sep != std::string::npos)
            valor = ValorCortado(campo.substr(sep + 2));
        campos.emplace(UpperCase(campo.substr(0, sep)), valor);
        ini = fim;
    }
    return campos;
}

// A line that carries every field in the written order is read by the names, from its end: each field runs from
// its "|name:=" to the next field's, so a text that holds another field's "|name:=" never stands for that
// field; the value is then cut by the general rule. Any other line: the general rule.
template <class T>
std::map<std::string, std::string> CamposDaLinha(const std::string& pLinha, const std::vector<TCampo<T>>& pOrdem)
{
    std::vector<size_t> inicios(pOrdem.size());
    size_t fim = pLinha.size();
    bool naOrdem = !pOrdem.empty();
    for (size_t i = pOrdem.size(); naOrdem && i-- > 0;) {
        const std::string marca = std::string("|") + pOrdem[i].Nome + ":=";
        inicios[i] = fim < marca.size() ? std::string::npos : pLinha.rfind(marca, fim - marca.size());
        naOrdem = inicios[i] != std::string::npos;
        fim = inicios[i];
    }
    if (!naOrdem || inicios[0] != pLinha.find('|'))
        return CamposPelaRegra(pLinha);
    std::map<std::string, std::string> campos;
    for (size_t i = 0; i < pOrdem.size(); ++i) {
        const size_t ini = inicios[i] + std::char_traits<char>::length(pOrdem[i].Nome) + 3;
        const size_t ate = i + 1 < pOrdem.size() ? inicios[i + 1] : pLinha.size();
        campos[UpperCase(pOrdem[i].Nome)] = ValorCortado(pLinha.substr(ini, ate - ini));
    }
    return campos;
}

template <class T>
std::string Linha(const char* pTipo, const std::vector<TCampo<T>>& pCampos, const T& pRegistro)
{
    std::string linha = pTipo;
    for (const auto& campo : pCampos) {
        std::string valor;
        if (auto texto = std::get_if<std::string T::*>(&campo.Membro)) {
            const std::string& v = pRegistro.**texto;
            valor = campo.Codificacao == TCodificacao::Cupom    ? CupomParaLinha(v)
                    : campo.Codificacao == TCodificacao::Cartao ? SemQuebras(CartaoMascarado(v))
                                                                : SemQuebras(v);
        } else if (auto real = std::get_if<double T::*>(&campo.Membro)) {
            valor = core::FloatParaTexto(pRegistro.**real);
        } else if (auto moeda = std::get_if<Currency T::*>(&campo.Membro)) {
            const Currency v = pRegistro.**moeda;
            valor = campo.Codificacao == TCodificacao::Preco ? core::FormataPelasCasas(v.ToDouble())
                                                             : core::CurrParaTexto(v);
        } else if (auto inteiro = std::get_if<int T::*>(&campo.Membro)) {
            valor = IntToStr(pRegistro.**inteiro);
        } else {
            valor = pRegistro.*std::get<bool T::*>(campo.Membro) ? "True" : "False";
        }
        linha += std::string("|") + campo.Nome + ":=" + valor;
    }
    return linha;
}

// A number that is there but cannot be read is raised, so a damaged line never becomes a quantity or price of 0;
// an empty number reads 0, but with pEstrito (payments) an empty integer is raised too.
double RealLido(const std::string& pValor)
{
    if (pValor.empty())
        return 0;
    const double v = core::TextoParaFloatPadrao(pValor, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(v))
        throw EConvertError("'" + pValor + "' não é um valor válido");
    return v;
}

template <class T>
T Ler(const std::string& pLinha, const std::vector<TCampo<T>>& pCampos, bool pEstrito)
{
    const auto campos = CamposDaLinha(pLinha, pCampos);
    T registro;
    for (const auto& campo : pCampos) {
        if (!campo.Lido)
            continue;
        const auto achado = campos.find(UpperCase(campo.Nome));
        const std::string valor = achado == campos.end() ? std::string() : achado->second;
        if (auto texto = std::get_if<std::string T::*>(&campo.Membro))
            registro.**texto = campo.Codificacao == TCodificacao::Cupom ? core::SubstituiTexto(valor, "\\n", "\r\n") : valor;
        else if (auto real = std::get_if<double T::*>(&campo.Membro))
            registro.**real = RealLido(valor);
        else if (auto moeda = std::get_if<Currency T::*>(&campo.Membro))
            registro.**moeda = Currency::Ler(valor);
        else if (auto inteiro = std::get_if<int T::*>(&campo.Membro))
            registro.**inteiro = pEstrito || !valor.empty() ? StrToInt(valor) : 0;
        else
            registro.*std::get<bool T::*>(campo.Membro) = valor == "True";
    }
    return registro;
}

std::string TipoDaLinha(const std::string& pLinha)
{
    return pLinha.substr(0, pLinha.find('|'));
}

std::string MarcaDoPagamento(const std::string& pNroItem)
{
    return "Rece01|NroItem:=" + pNroItem + "|";
}

// A restored payment as a row of the reopened-payment table.
void Rece01Reopen_Adicionar(TVirtualTable& pTabela, const TArqAutoSaveRece01& p)
{
    const auto inteiroOuNulo = [&](const char* campo, const std::string& texto) {
        if (texto.empty())
            pTabela.FieldByName(campo).Clear();
        else
            pTabela.FieldByName(campo).AsInteger(StrToInt(texto));
    };
    pTabela.Append();
    pTabela.FieldByName("NroItem").AsInteger(p.NroItem);
    pTabela.FieldByName("PgtoCodigo").AsString(p.PgtoCodigo);
    pTabela.FieldByName("PgtoDescricao").AsString(p.PgtoDescricao);
    pTabela.FieldByName("lkIdOrder").AsInteger(p.lkIdOrder);
    pTabela.FieldByName("lkTipoDocCodigo").AsString(p.lkTipoDocCodigo);
    pTabela.FieldByName("lkTipoDocDescricao").AsString(p.lkTipoDocDescricao);
    inteiroOuNulo("lkTipoDocTpDoc", p.lkTipoDocTpDoc);
    inteiroOuNulo("lkTipoCartao", p.lkTipoCartao);
    pTabela.FieldByName("Valor").AsCurrency(p.Valor);
    pTabela.FieldByName("ValorComDesc").AsCurrency(p.ValorComDesc);
    pTabela.FieldByName("ValorCancel").AsCurrency(p.ValorCancel);
    pTabela.FieldByName("QtParcelas").AsInteger(p.QtParcelas);
    pTabela.FieldByName("NSU").AsString(p.NSU);
    pTabela.FieldByName("NrCartao").AsString(p.NrCartao);
    pTabela.FieldByName("Rede").AsString(p.Rede);
    pTabela.FieldByName("CredenciadoraCNPJ").AsString(p.CredenciadoraCNPJ);
    pTabela.FieldByName("StsCancel").AsBoolean(p.StsCancel);
    pTabela.FieldByName("StsConfir").AsBoolean(p.StsConfir);
    pTabela.FieldByName("StsPend").AsBoolean(p.StsPend);
    pTabela.FieldByName("TefCupomCliente").AsString(p.TefCupomCliente);
    pTabela.FieldByName("TefCupomLoja").AsString(p.TefCupomLoja);
    pTabela.Post();
}

} // namespace

bool ArqAutoSave_NomeArquivo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, std::string& pNome)
{
    std::string pasta;
    core::PastaDoSistema(4, "", pasta);
    // The CNPJ as one name level: kept with its "/" it would name a folder that does not exist.
    pNome = pasta + (pArquivo == tFilePreVenda ? "\\AutoSave_PreVenda[" : "\\AutoSave_FrenteDeCaixa[") +
            core::CnpjNoCaminho(CnpjDaEstacao()) + "].Txt";
    return true;
}

namespace {

// Whether this copy of the program holds the file's lock, taken the first time it is asked and kept for the run.
// The instance marker lets a second copy start on the station: the copy that got the lock first writes, clears
// and restores the file, the other keeps out of it, so two sales never mix in one file. A lock left by a copy
// that died is taken over. A lock that cannot be made at all (a folder without rights) leaves the file in use:
// its own writes then say what is wrong.
struct TTrava {
    bool Dono = false;
    std::unique_ptr<QLockFile> Arquivo;
};
std::map<std::string, TTrava>& Travas()
{
    static std::map<std::string, TTrava> travas;
    return travas;
}

bool DonoDoArquivo(const std::string& pNome)
{
    std::map<std::string, TTrava>& travas = Travas();
    const std::string real = CaminhoReal(pNome);
    auto achada = travas.find(real);
    if (achada == travas.end()) {
        TTrava t{false, std::make_unique<QLockFile>(QString::fromStdString(real + ".lock"))};
        t.Arquivo->setStaleLockTime(0);
        t.Dono = t.Arquivo->tryLock(0);
        qint64 pid = 0;
        if (!t.Dono && t.Arquivo->error() != QLockFile::LockFailedError)
            t.Dono = true;
        // A copy that died and left its process number to this one.
        else if (!t.Dono && t.Arquivo->getLockInfo(&pid, nullptr, nullptr) &&
                 pid == QCoreApplication::applicationPid() && t.Arquivo->removeStaleLockFile())
            t.Dono = t.Arquivo->tryLock(0);
        achada = travas.emplace(real, std::move(t)).first;
    }
    return achada->second.Dono;
}

bool Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pNome)
{
    if (estado::Empresa_Perfil("QOX"))
        return false;
    if (pArquivo == tFileFrenteDeCaixa && estado::empresa.vLojaMod_frmEncomendas)
        return false;
    return DonoDoArquivo(pNome);
}

} // namespace

bool ArqAutoSave_Ativo(TFrenteDeCaixa_ArqAutoSave_File pArquivo)
{
    return Ativo(pArquivo, NomeArquivo(pArquivo));
}

void ArqAutoSave_TravasLiberar()
{
    Travas().clear();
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
    if (g_rece01Reopen)
        core::Vt_Abrir(*g_rece01Reopen, true);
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
    const std::string nome = NomeArquivo(pArquivo);
    if (!core::ArquivoTexto_Salvar(nome, "Ini|Data:=" + core::Data_Texto(agora) + "|Hora:=" + HoraTexto(agora) + "\r\n",
                                   true))
        return false;
    core::Arquivo_SoDoDono(nome);
    return true;
}

bool ArqAutoSave_Pedi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                 TDateTime pData)
{
    if (!ArqAutoSave_Ativo(pArquivo) || Pendente(pArquivo))
        return true;
    return Adicionar(NomeArquivo(pArquivo),
                     "Pedi01|Pedido:=" + SemQuebras(pPedido) + "|Data:=" + core::Data_Texto(pData));
}

std::string ArqAutoSave_Movi01Linha(const TArqAutoSaveMovi01& pItem)
{
    return Linha("Movi01", CamposMovi01(), pItem);
}

TArqAutoSaveMovi01 ArqAutoSave_Movi01Ler(const std::string& pLinha)
{
    return Ler(pLinha, CamposMovi01(), false);
}

std::string ArqAutoSave_Rece01Linha(const TArqAutoSaveRece01& pPagamento)
{
    return Linha("Rece01", CamposRece01(), pPagamento);
}

TArqAutoSaveRece01 ArqAutoSave_Rece01Ler(const std::string& pLinha)
{
    TArqAutoSaveRece01 p = Ler(pLinha, CamposRece01(), true);
    for (const std::string* campo : {&p.lkTipoDocTpDoc, &p.lkTipoCartao})
        if (!campo->empty())
            StrToInt(*campo);
    return p;
}

bool ArqAutoSave_Movi01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveMovi01& pItem)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    return Adicionar(nome, ArqAutoSave_Movi01Linha(pItem));
}

namespace {

// Where the item lines stand (from 0), in file order: item k of the list is the k-th of them. After "Ini" and
// "Pedi01" in a file that only grew by items; an item added after the payments of a closing that was left still
// counts in its place.
std::vector<size_t> LinhasDosItens(const std::vector<std::string>& pLinhas)
{
    std::vector<size_t> itens;
    for (size_t i = 0; i < pLinhas.size(); ++i)
        if (SameText(TipoDaLinha(pLinhas[i]), "Movi01"))
            itens.push_back(i);
    return itens;
}

// The line of item pItem (from 1); an item the file does not have is raised.
size_t LinhaDoItem(const std::vector<std::string>& pLinhas, int pItem)
{
    const std::vector<size_t> itens = LinhasDosItens(pLinhas);
    if (pItem < 1 || size_t(pItem) > itens.size())
        throw Exception("List index out of bounds (" + std::to_string(pItem + 1) + ")");
    return itens[size_t(pItem - 1)];
}

} // namespace

bool ArqAutoSave_Movi01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pItem, const std::string&)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(nome);
    linhas.erase(linhas.begin() + long(LinhaDoItem(linhas, pItem)));
    return GravarLinhas(nome, linhas);
}

bool ArqAutoSave_Movi01Alterar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pPosicao, const TArqAutoSaveMovi01& pItem)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(nome);
    linhas[LinhaDoItem(linhas, pPosicao)] = ArqAutoSave_Movi01Linha(pItem);
    return GravarLinhas(nome, linhas);
}

bool ArqAutoSave_Movi01Reordenar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::vector<int>& pOrdem)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    const std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(nome);
    const std::vector<size_t> itens = LinhasDosItens(linhas);
    std::vector<bool> visto(itens.size(), false);
    bool certa = pOrdem.size() == itens.size();
    for (size_t i = 0; certa && i < pOrdem.size(); ++i) {
        certa = pOrdem[i] >= 1 && size_t(pOrdem[i]) <= itens.size() && !visto[size_t(pOrdem[i] - 1)];
        if (certa)
            visto[size_t(pOrdem[i] - 1)] = true;
    }
    if (!certa)
        throw Exception("A ordem da lista não corresponde aos itens de \"" + nome + "\".");
    std::vector<std::string> novas = linhas;
    for (size_t i = 0; i < itens.size(); ++i)
        novas[itens[i]] = linhas[itens[size_t(pOrdem[i] - 1)]];
    return novas == linhas || GravarLinhas(nome, novas);
}

bool ArqAutoSave_Movi01Substituir(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                                 const std::vector<TArqAutoSaveMovi01>& pItens)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    const std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(nome);
    const std::vector<size_t> itens = LinhasDosItens(linhas);
    // The new item lines take the place of the first old one; the other lines (payments) stay as they are.
    const size_t lugar = itens.empty() ? linhas.size() : itens.front();
    std::vector<std::string> novas;
    for (size_t i = 0; i <= linhas.size(); ++i) {
        if (i == lugar)
            for (const TArqAutoSaveMovi01& item : pItens)
                novas.push_back(ArqAutoSave_Movi01Linha(item));
        if (i < linhas.size() && !SameText(TipoDaLinha(linhas[i]), "Movi01"))
            novas.push_back(linhas[i]);
    }
    return novas == linhas || GravarLinhas(nome, novas);
}

bool ArqAutoSave_Rece01Adicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const TArqAutoSaveRece01& pPagamento)
{
    std::string nome;
    // Without the sale's file a payment line alone would be restored without its items.
    if (!Gravavel(pArquivo, nome))
        return true;
    return Adicionar(nome, ArqAutoSave_Rece01Linha(pPagamento));
}

bool ArqAutoSave_Rece01Excluir(TFrenteDeCaixa_ArqAutoSave_File pArquivo, int pNroItem)
{
    std::string nome;
    if (!Gravavel(pArquivo, nome))
        return true;
    int linha = -1;
    if (!core::ArquivoTexto_LocalizarLinha(nome, MarcaDoPagamento(IntToStr(pNroItem)), linha))
        return true;
    core::ArquivoTexto_ExcluirLinha(nome, linha);
    core::Arquivo_SoDoDono(nome);
    return true;
}

bool ArqAutoSave_GravacaoAdicionar(TFrenteDeCaixa_ArqAutoSave_File pArquivo, const std::string& pPedido,
                                   const std::string& pLoja, int pOperador)
{
    std::string nome;
    if (pPedido.empty() || !Gravavel(pArquivo, nome))
        return true;
    return Adicionar(nome, "Gravacao|Pedido:=" + ValorCortado(SemQuebras(pPedido)) +
                               "|Loja:=" + ValorCortado(SemQuebras(pLoja)) + "|Operador:=" + IntToStr(pOperador));
}

std::string ArqAutoSave_JaGravadaTexto(const std::string& pPedido)
{
    return "A última venda já foi gravada com o pedido " + pPedido + ".\r\nEla não será restaurada.";
}

namespace {

// The order of a noted save that is in PEDI01 under this store and operator (a number rolled back may be drawn
// again by another till), empty when none is. A lookup without an answer is raised.
std::string PedidoJaGravado(const std::vector<std::string>& pLinhas)
{
    for (const std::string& linha : pLinhas) {
        if (!SameText(TipoDaLinha(linha), "Gravacao"))
            continue;
        const std::map<std::string, std::string> c = CamposPelaRegra(linha);
        const auto valor = [&](const char* n) {
            const auto i = c.find(n);
            return i == c.end() ? std::string() : i->second;
        };
        const std::string pedido = valor("PEDIDO");
        if (pedido.empty())
            continue;
        bool gravado = false, sabido = false;
        if (shell::DMMaster) {
            core::TTransacaoEscopo t(shell::DMMaster->IBServer);
            if (t.Iniciada()) {
                TIBCQuery& q = t.Query();
                if (core::Sql_Abrir(q,
                                    "select count(*) as N from PEDI01 where PEDIDO = :PEDIDO and LOJA = :LOJA and "
                                    "OPERADOR = :OPERADOR",
                                    {{"PEDIDO", pedido}, {"LOJA", valor("LOJA")}, {"OPERADOR", valor("OPERADOR")}},
                                    false, true)) {
                    gravado = q.FieldByName("N").AsInteger() > 0;
                    sabido = true;
                    q.Close();
                }
            }
        }
        if (!sabido)
            throw Exception("Não foi possível verificar se a última venda (pedido " + pedido +
                            ") foi gravada. A venda será restaurada quando o banco de dados responder.");
        if (gravado)
            return pedido;
    }
    return "";
}

} // namespace

void ArqAutoSave_Rece01ReopenDefinir(TVirtualTable* pTabela)
{
    g_rece01Reopen = pTabela;
}

TVirtualTable* ArqAutoSave_Rece01Reopen()
{
    return g_rece01Reopen;
}

std::vector<TFieldDef> ArqAutoSave_Rece01Campos()
{
    return {
        {"NroItem", ftSmallint},
        {"PgtoCodigo", ftString, 2},
        {"PgtoDescricao", ftString, 80},
        {"lkIdOrder", ftSmallint},
        {"lkTipoDocCodigo", ftString, 2},
        {"lkTipoDocDescricao", ftString, 60},
        {"lkTipoDocTpDoc", ftInteger},
        {"lkTipoCartao", ftInteger},
        {"Valor", ftCurrency},
        {"ValorComDesc", ftCurrency},
        {"ValorCancel", ftCurrency},
        {"QtParcelas", ftSmallint},
        {"NSU", ftString, 40},
        {"NrCartao", ftString, 40},
        {"Rede", ftString, 40},
        {"CredenciadoraCNPJ", ftString, 18},
        {"StsCancel", ftBoolean},
        {"StsConfir", ftBoolean},
        {"StsPend", ftBoolean},
        {"TefCupomCliente", ftString, 999},
        {"TefCupomLoja", ftString, 999},
    };
}

void ArqAutoSave_Rece01ReopenCriar(TVirtualTable& pTabela)
{
    pTabela.Close();
    pTabela.FieldDefs().Clear();
    for (const TFieldDef& campo : ArqAutoSave_Rece01Campos())
        pTabela.AddField(campo.Name, campo.DataType, campo.Size);
    pTabela.CreateDataSet();
}

bool RestaurarVendaAutoSave(TFrenteDeCaixa_ArqAutoSave_File pArquivo,
                            const std::function<void(const TArqAutoSaveMovi01&)>& pAdicionar,
                            const std::function<void()>& pDepois, std::string* pJaGravada)
{
    if (!ArqAutoSave_Ativo(pArquivo))
        return true;
    bool& pendente = Pendente(pArquivo);
    if (!pendente)
        return false;
    if (g_rece01Reopen)
        core::Vt_Abrir(*g_rece01Reopen, true);
    const std::string nome = NomeArquivo(pArquivo);
    std::exception_ptr erro;
    bool segue = true;
    if (FileExists(nome)) {
        const std::vector<std::string> linhas = core::ArquivoTexto_LerLinhas(nome);
        // Saved before the run stopped: putting it back would sell it twice.
        const std::string gravado = PedidoJaGravado(linhas);
        if (!gravado.empty()) {
            pendente = false;
            core::Arquivo_Apagar(nome, true);
            if (pJaGravada)
                *pJaGravada = gravado;
            return true;
        }
        // The lines as the file keeps them after the restore: payments renumbered 1, 2, 3 ... in file order, as
        // the reopened rows are; after a line that could not be restored, nothing.
        std::vector<std::string> restauradas;
        int pagamentos = 0;
        for (const std::string& linha : linhas) {
            const std::string tipo = TipoDaLinha(linha);
            try {
                if (SameText(tipo, "Movi01")) {
                    const TArqAutoSaveMovi01 item = ArqAutoSave_Movi01Ler(linha);
                    if (pAdicionar)
                        pAdicionar(item);
                    restauradas.push_back(linha);
                } else if (SameText(tipo, "Rece01")) {
                    TArqAutoSaveRece01 pagamento = ArqAutoSave_Rece01Ler(linha);
                    pagamento.NroItem = pagamentos + 1;
                    if (g_rece01Reopen)
                        Rece01Reopen_Adicionar(*g_rece01Reopen, pagamento);
                    ++pagamentos;
                    restauradas.push_back(ArqAutoSave_Rece01Linha(pagamento));
                } else {
                    restauradas.push_back(linha);
                }
            } catch (const std::exception&) {
                erro = std::current_exception();
                break;
            }
        }
        // The file follows what was restored, so that the sale goes on being mirrored from here; a file that
        // could not be rewritten stays waiting, and nothing more is written to it.
        segue = restauradas == linhas || GravarLinhas(nome, restauradas);
    }
    if (pDepois)
        pDepois();
    pendente = !segue;
    if (erro)
        std::rethrow_exception(erro);
    return true;
}

} // namespace vendas
