// EtiquetaModelos.cpp
#include "etiquetas/EtiquetaModelos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "etiquetas/EtiquetaCampos.h"
#include <algorithm>
#include <tuple>
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace etiquetas {

namespace {

struct TEtiquetaModelosApelido {
    std::string Apelido, Tag;  // Tag empty for the typed text and the discount markers
};

// The nickname list in its index order, as the editor reads it.
std::vector<TEtiquetaModelosApelido> EtiquetaApelidos()
{
    const TEtiquetaApelidos lista = ApelidosCarregar();
    std::vector<TEtiquetaModelosApelido> r;
    for (size_t i = 0; i < lista.Apelido.size(); ++i)
        r.push_back({lista.Apelido[i], int(i) == APELIDO_APLDESC || i >= lista.Nome.size() ? "" : lista.Nome[i]});
    return r;
}

constexpr int EtiquetaModelos_IndiceDesconto = APELIDO_APLDESC;
const char* const EtiquetaModelos_DescontoIni = ETIQ_APLDESC_INI;
const char* const EtiquetaModelos_DescontoFim = ETIQ_APLDESC_FIM;

std::string EtiquetaModelos_Minusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// Every occurrence of de in s replaced by para, left to right, never rescanning what was written.
std::string EtiquetaModelos_Trocar(const std::string& s, const std::string& de, const std::string& para)
{
    if (de.empty())
        return s;
    std::string r;
    size_t i = 0;
    for (size_t p; (p = s.find(de, i)) != std::string::npos; i = p + de.size())
        r += s.substr(i, p - i) + para;
    return r + s.substr(i);
}

// The percentage of the first discount marker pair, and where the pair starts and ends; false without one.
bool EtiquetaModelos_Desconto(const std::string& s, size_t& ini, size_t& fim, std::string& percentual)
{
    ini = s.find(EtiquetaModelos_DescontoIni);
    if (ini == std::string::npos)
        return false;
    const size_t dados = ini + std::string(EtiquetaModelos_DescontoIni).size();
    const size_t f = s.find(EtiquetaModelos_DescontoFim, dados);
    if (f == std::string::npos)
        return false;
    percentual = s.substr(dados, f - dados);
    fim = f + std::string(EtiquetaModelos_DescontoFim).size();
    return true;
}

std::string EtiquetaModelos_ApelidoDesconto(const std::string& percentual)
{
    const std::string apelido = EtiquetaApelidos()[size_t(EtiquetaModelos_IndiceDesconto)].Apelido;  // "Aplicar Desc. %"
    const size_t p = apelido.rfind('%');
    return "[" + apelido.substr(0, p) + percentual + apelido.substr(p) + "]";
}

int EtiquetaModelos_Inteiro(TDataSet& d, const char* campo) { return d.FieldByName(campo).AsInteger(); }
std::string EtiquetaModelos_Texto(TDataSet& d, const char* campo) { return d.FieldByName(campo).AsString(); }

void EtiquetaModelos_ItemDaLinha(TDataSet& d, TEtiquetaModeloItem& it)
{
    it.Ordem = EtiquetaModelos_Inteiro(d, "ORDEM");
    it.NrEtiq = EtiquetaModelos_Inteiro(d, "NRETIQ");
    it.Texto = EtiquetaModelos_Texto(d, "TEXTO");
    it.NomeCampo = EtiquetaModelos_Texto(d, "NOMECAMPO");
    it.CharIni = EtiquetaModelos_Inteiro(d, "CHARINI");
    it.CharQt = EtiquetaModelos_Inteiro(d, "CHARQT");
}

void EtiquetaModelos_CabecalhoDaLinha(TDataSet& d, TEtiquetaModelo& m)
{
    m.Id = EtiquetaModelos_Inteiro(d, "ID");
    m.Descricao = EtiquetaModelos_Texto(d, "DESCRICAO");
    m.QtEtqPorLinha = EtiquetaModelos_Inteiro(d, "QTETQPORLINHA");
    m.ComandoConfiguracao = EtiquetaModelos_Texto(d, "COMANDOCONFIGURACAO");
    m.ComandoQtLinha = EtiquetaModelos_Texto(d, "COMANDOQTLINHA");
    m.LogoTexto = EtiquetaModelos_Texto(d, "LOGOTEXTO");
    m.ParcelaQt = std::max(1, EtiquetaModelos_Inteiro(d, "PARCELAQT"));
}

bool EtiquetaModelos_Iguais(const TEtiquetaModelo& a, const TEtiquetaModelo& b)
{
    auto cab = [](const TEtiquetaModelo& m) {
        return std::tie(m.Id, m.Descricao, m.QtEtqPorLinha, m.ComandoConfiguracao, m.ComandoQtLinha, m.LogoTexto,
                        m.ParcelaQt);
    };
    if (cab(a) != cab(b) || a.Itens.size() != b.Itens.size())
        return false;
    for (size_t i = 0; i < a.Itens.size(); ++i) {
        const auto &x = a.Itens[i], &y = b.Itens[i];
        if (std::tie(x.Ordem, x.NrEtiq, x.Texto, x.NomeCampo, x.CharIni, x.CharQt) !=
            std::tie(y.Ordem, y.NrEtiq, y.Texto, y.NomeCampo, y.CharIni, y.CharQt))
            return false;
    }
    return true;
}

// The statements of the save inside its transaction; false after the failure was shown.
bool EtiquetaModelos_Escrever(TIBCQuery& q, const TEtiquetaModelo& m)
{
    core::TSqlComando cab;
    cab.Campo("ID", m.Id)
        .Campo("DESCRICAO", m.Descricao)
        .Campo("QTETQPORLINHA", m.QtEtqPorLinha)
        .Campo("COMANDOCONFIGURACAO", m.ComandoConfiguracao)
        .Campo("COMANDOQTLINHA", m.ComandoQtLinha)
        .Campo("LOGOTEXTO", m.LogoTexto)
        .Campo("PARCELAQT", std::max(1, m.ParcelaQt));
    if (!cab.Executar(q, core::TSqlOperacao::UpdateOrInsert, "CAD_ETIQUETA", "ID", false))
        return false;
    core::TSqlComando apagar;
    apagar.Condicao("IDETIQ", m.Id);
    if (!apagar.Executar(q, core::TSqlOperacao::Delete, "CAD_ETIQUETAITEM", "", false))
        return false;
    for (const TEtiquetaModeloItem& it : m.Itens) {
        core::TSqlComando c;
        c.Campo("IDETIQ", m.Id)
            .Campo("ORDEM", it.Ordem)
            .Campo("NRETIQ", it.NrEtiq)
            .Campo("TEXTO", it.Texto)
            .Campo("NOMECAMPO", it.NomeCampo)
            .Campo("CHARINI", it.CharIni)
            .Campo("CHARQT", it.CharQt);
        if (!c.Executar(q, core::TSqlOperacao::UpdateOrInsert, "CAD_ETIQUETAITEM", "IDETIQ,ORDEM,NRETIQ", false))
            return false;
    }
    return true;
}

} // namespace

void EtiquetaModelos_CriarTabelas(TVirtualTable& pModelos, TVirtualTable& pItens, bool pEditor)
{
    pModelos.CriarComCampos({{"Id", ftInteger},
                             {"Descricao", ftString, 30},
                             {"QtEtqPorLinha", ftInteger},
                             {"ComandoConfiguracao", ftString, 800},
                             {"ComandoQtLinha", ftString, 20},
                             {"LogoTexto", ftMemo},
                             {"ParcelaQt", ftInteger}});
    pModelos.BeforePost = [](TDataSet& d) {
        if (d.FieldByName("ParcelaQt").AsInteger() < 1)
            d.FieldByName("ParcelaQt").AsInteger(1);
    };
    const char* calculado = pEditor ? "lkNomeCampo_Apelido" : "lkNomeCampo";
    pItens.CriarComCampos({{"BtnDelete", ftString, 1},
                           {"IdEtiq", ftInteger},
                           {"Ordem", ftInteger},
                           {"NrEtiq", ftInteger},
                           {"Texto", ftString, 255},
                           {"NomeCampo", ftString, 200},
                           {"CharIni", ftInteger},
                           {"CharQt", ftInteger},
                           {calculado, ftString, 600}});
    pItens.BeforePost = [pEditor](TDataSet& d) {
        const std::string nomeCampo = d.FieldByName("NomeCampo").AsString();
        d.FieldByName("BtnDelete").AsString("X");
        if (pEditor)
            d.FieldByName("lkNomeCampo_Apelido").AsString(NomeCampoParaApelidos(nomeCampo));
        else
            d.FieldByName("lkNomeCampo")
                .AsString(EtiquetaModelo_NomeCampoNumerado(nomeCampo, d.FieldByName("NrEtiq").AsInteger()));
    };
}

bool EtiquetaModelos_Ler(TIBCConnection& pBanco, std::vector<TEtiquetaModelo>& pModelos)
{
    pModelos.clear();
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, "select *\r\nfrom Cad_Etiqueta\r\norder by id", true))
        return false;
    for (; !q.Eof(); q.Next()) {
        TEtiquetaModelo m;
        EtiquetaModelos_CabecalhoDaLinha(q, m);
        pModelos.push_back(m);
    }
    if (pModelos.empty())
        return true;
    if (!core::Sql_Abrir(q, "select *\r\nfrom Cad_EtiquetaItem\r\norder by idetiq, Ordem, nretiq", true))
        return false;
    for (; !q.Eof(); q.Next()) {
        const int id = EtiquetaModelos_Inteiro(q, "IDETIQ");
        for (TEtiquetaModelo& m : pModelos)
            if (m.Id == id) {
                TEtiquetaModeloItem it;
                EtiquetaModelos_ItemDaLinha(q, it);
                m.Itens.push_back(it);
                break;
            }
    }
    return true;
}

bool EtiquetaModelo_Ler(TIBCConnection& pBanco, int pId, TEtiquetaModelo& pModelo)
{
    pModelo = {};
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q, "select *\r\nfrom Cad_Etiqueta\r\nwhere (Id=:ID)", {{"ID", pId}}, true) || q.Eof())
        return false;
    EtiquetaModelos_CabecalhoDaLinha(q, pModelo);
    if (!core::Sql_Abrir(q, "select *\r\nfrom Cad_EtiquetaItem\r\nwhere (IdEtiq=:ID)\r\norder by Ordem, nretiq",
                         {{"ID", pId}}, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        TEtiquetaModeloItem it;
        EtiquetaModelos_ItemDaLinha(q, it);
        pModelo.Itens.push_back(it);
    }
    return true;
}

void EtiquetaModelos_ParaTabelas(const std::vector<TEtiquetaModelo>& pModelos, TVirtualTable& pTabModelos,
                                 TVirtualTable& pTabItens)
{
    for (const TEtiquetaModelo& m : pModelos)
        EtiquetaModelo_ParaTabela(m, pTabModelos, pTabItens);
}

bool EtiquetaModelo_DaTabela(TVirtualTable& pTabModelos, TVirtualTable& pTabItens, int pId, TEtiquetaModelo& pModelo)
{
    pModelo = {};
    if (!pTabModelos.Locate("Id", pId))
        return false;
    EtiquetaModelos_CabecalhoDaLinha(pTabModelos, pModelo);
    for (pTabItens.First(); !pTabItens.Eof(); pTabItens.Next()) {
        if (pTabItens.FieldByName("IdEtiq").AsInteger() != pId)
            continue;
        TEtiquetaModeloItem it;
        EtiquetaModelos_ItemDaLinha(pTabItens, it);
        pModelo.Itens.push_back(it);
    }
    return true;
}

void EtiquetaModelo_ParaTabela(const TEtiquetaModelo& pModelo, TVirtualTable& pTabModelos, TVirtualTable& pTabItens)
{
    if (pTabModelos.Locate("Id", pModelo.Id))
        pTabModelos.Edit();
    else {
        pTabModelos.Append();
        pTabModelos.FieldByName("Id").AsInteger(pModelo.Id);
    }
    pTabModelos.FieldByName("Descricao").AsString(pModelo.Descricao);
    pTabModelos.FieldByName("QtEtqPorLinha").AsInteger(pModelo.QtEtqPorLinha);
    pTabModelos.FieldByName("ComandoConfiguracao").AsString(pModelo.ComandoConfiguracao);
    pTabModelos.FieldByName("ComandoQtLinha").AsString(pModelo.ComandoQtLinha);
    pTabModelos.FieldByName("LogoTexto").AsString(pModelo.LogoTexto);
    pTabModelos.FieldByName("ParcelaQt").AsInteger(pModelo.ParcelaQt);
    pTabModelos.Post();

    pTabItens.First();
    while (!pTabItens.Eof()) {
        if (pTabItens.FieldByName("IdEtiq").AsInteger() == pModelo.Id)
            pTabItens.Delete();
        else
            pTabItens.Next();
    }
    for (const TEtiquetaModeloItem& it : pModelo.Itens) {
        pTabItens.Append();
        pTabItens.FieldByName("IdEtiq").AsInteger(pModelo.Id);
        pTabItens.FieldByName("Ordem").AsInteger(it.Ordem);
        pTabItens.FieldByName("NrEtiq").AsInteger(it.NrEtiq);
        pTabItens.FieldByName("Texto").AsString(it.Texto);
        pTabItens.FieldByName("NomeCampo").AsString(it.NomeCampo);
        pTabItens.FieldByName("CharIni").AsInteger(it.CharIni);
        pTabItens.FieldByName("CharQt").AsInteger(it.CharQt);
        pTabItens.Post();
    }
}

namespace {

// Reads and the transaction's start stay silent inside the save: what failed comes back to the caller. A failing
// write is still shown by the database routines' own rule.
struct TEtiquetaModelosSilencio {
    TEtiquetaModelosSilencio() { core::Sql_ErroModoSilencioso(); }
    ~TEtiquetaModelosSilencio() { core::Sql_ErroModoPadrao(false); }
};

} // namespace

bool EtiquetaModelo_Gravar(TIBCConnection& pBanco, TEtiquetaModelo& pModelo, std::string& pErro)
{
    pErro.clear();
    TEtiquetaModelo gravado = pModelo;
    bool confirmado = false;
    std::string erroDaConfirmacao;
    {
        const TEtiquetaModelosSilencio silencio;
        try {
            core::TTransacaoEscopo t(pBanco);
            if (!t.Iniciada()) {
                pErro = core::Sql_UltimoErro;
                return false;
            }
            if (gravado.Id <= 0)
                gravado.Id = int(shell::Db_GeneratorProximo(t.Query(), "GEN_CAD_ETIQUETA"));
            if (!EtiquetaModelos_Escrever(t.Query(), gravado))
                return false;  // rolled back by the scope, the failing statement already shown
            confirmado = t.Confirmar();
            if (!confirmado)
                erroDaConfirmacao = core::Sql_UltimoErro;
        } catch (const Exception& e) {
            // rolled back by the scope; the caller shows why
            pErro = e.Message();
            return false;
        }
    }
    if (!confirmado) {
        // The commit's answer may have been lost: the stored model says whether it landed.
        TEtiquetaModelo lido;
        if (!EtiquetaModelo_Ler(pBanco, gravado.Id, lido) || !EtiquetaModelos_Iguais(lido, gravado)) {
            pErro = erroDaConfirmacao;
            return false;
        }
    }
    pModelo.Id = gravado.Id;
    return true;
}

// ---- the field composer

std::string EtiquetaEntrada_Apelido(const TEtiquetaEntrada& pEntrada)
{
    const auto apelidos = EtiquetaApelidos();
    if (pEntrada.Indice == 0)
        return pEntrada.Texto;
    if (pEntrada.Indice == EtiquetaModelos_IndiceDesconto)
        return EtiquetaModelos_ApelidoDesconto(pEntrada.Texto);
    if (pEntrada.Indice < 0 || size_t(pEntrada.Indice) >= apelidos.size())
        return "";
    return "[" + apelidos[size_t(pEntrada.Indice)].Apelido + "]";
}

std::string ApelidosParaNomeCampo(const std::vector<TEtiquetaEntrada>& pEntradas)
{
    const auto apelidos = EtiquetaApelidos();
    std::string r;
    for (const TEtiquetaEntrada& e : pEntradas) {
        if (e.Indice == 0)
            r += e.Texto;
        else if (e.Indice == EtiquetaModelos_IndiceDesconto)
            r += std::string(EtiquetaModelos_DescontoIni) + e.Texto + EtiquetaModelos_DescontoFim;
        else if (e.Indice > 0 && size_t(e.Indice) < apelidos.size())
            r += apelidos[size_t(e.Indice)].Tag;
    }
    return r;
}

std::vector<TEtiquetaEntrada> NomeCampoParaLista(const std::string& pNomeCampo)
{
    const auto apelidos = EtiquetaApelidos();
    std::vector<TEtiquetaEntrada> r;
    size_t i = 0;
    while (i < pNomeCampo.size()) {
        if (pNomeCampo.compare(i, std::string(EtiquetaModelos_DescontoIni).size(), EtiquetaModelos_DescontoIni) == 0) {
            size_t ini = 0, fim = 0;
            std::string percentual;
            if (EtiquetaModelos_Desconto(pNomeCampo.substr(i), ini, fim, percentual) && ini == 0) {
                r.push_back({EtiquetaModelos_IndiceDesconto, percentual});
                i += fim;
                continue;
            }
        }
        std::string token;
        if (pNomeCampo[i] == '<') {
            const size_t f = pNomeCampo.find('>', i);
            token = f == std::string::npos ? pNomeCampo.substr(i) : pNomeCampo.substr(i, f - i + 1);
        } else {
            const size_t f = pNomeCampo.find('<', i);
            token = f == std::string::npos ? pNomeCampo.substr(i) : pNomeCampo.substr(i, f - i);
        }
        i += token.size();
        int indice = 0;
        const std::string baixo = EtiquetaModelos_Minusculas(token);
        for (size_t k = 1; k < apelidos.size() && indice == 0; ++k)
            if (int(k) != EtiquetaModelos_IndiceDesconto && !apelidos[k].Tag.empty() &&
                EtiquetaModelos_Minusculas(apelidos[k].Tag) == baixo)
                indice = int(k);
        r.push_back({indice, indice == 0 ? token : ""});
    }
    return r;
}

std::string NomeCampoParaApelidos(const std::string& pNomeCampo)
{
    std::string r = pNomeCampo;
    size_t ini = 0, fim = 0;
    std::string percentual;
    if (EtiquetaModelos_Desconto(r, ini, fim, percentual))
        r = r.substr(0, ini) + EtiquetaModelos_ApelidoDesconto(percentual) + r.substr(fim);
    const auto apelidos = EtiquetaApelidos();
    for (size_t k = 1; k < apelidos.size(); ++k)
        if (int(k) != EtiquetaModelos_IndiceDesconto && !apelidos[k].Tag.empty())
            r = EtiquetaModelos_Trocar(r, apelidos[k].Tag, "[" + apelidos[k].Apelido + "]");
    return r;
}

std::string EtiquetaModelo_NomeCampoNumerado(const std::string& pNomeCampo, int pNrEtiq)
{
    return EtiquetaCampos_Numerar(pNomeCampo, pNrEtiq);
}

} // namespace etiquetas
