#include "RegistroDaAutoridade.h"
#include "fakes/AutoridadeMDFeFalsa.h"
#include <vector>

namespace {

using Falsa = AutoridadeFiscalFalsa;

// The text of every element nome of xml, in order.
std::vector<std::string> TextosDe(const std::string& xml, const std::string& nome)
{
    std::vector<std::string> r;
    const std::string abre = "<" + nome + ">";
    for (size_t i = 0; (i = xml.find(abre, i)) != std::string::npos;) {
        i += abre.size();
        r.push_back(xml.substr(i, xml.find('<', i) - i));
    }
    return r;
}

// The keys of the documents of a lot, as sent (Id="NFe<key>").
std::vector<std::string> Chaves(const std::string& lote)
{
    std::vector<std::string> r;
    for (size_t i = 0; (i = lote.find("Id=\"NFe", i)) != std::string::npos; i += 7)
        r.push_back(lote.substr(i + 7, 44));
    return r;
}

std::string Juntar(const std::vector<std::string>& partes, const std::string& entre)
{
    std::string r;
    for (const std::string& p : partes)
        r += (r.empty() ? "" : entre) + p;
    return r;
}

// The service's name from its path ("/ws/NFeAutorizacao4.asmx" -> "NFeAutorizacao4").
std::string Servico(const std::string& caminho)
{
    const size_t barra = caminho.rfind('/') + 1;
    const size_t ponto = caminho.find(".asmx", barra);
    return caminho.substr(barra, ponto == std::string::npos ? std::string::npos : ponto - barra);
}

// What the station asked for, by service.
std::string OQueFoiPedido(const std::string& servico, const std::string& corpo)
{
    const std::string m = Falsa::Mensagem(corpo).empty() ? corpo : Falsa::Mensagem(corpo);
    if (servico == "NFeAutorizacao4") {
        const std::vector<std::string> chaves = Chaves(m);
        return "lote " + Falsa::Campo(m, "idLote") + (Falsa::Campo(m, "indSinc") == "1" ? " (síncrono)" : "") +
               (chaves.empty() ? "" : " NFe " + Juntar(chaves, ", "));
    }
    if (servico == "NFeRetAutorizacao4")
        return "recibo " + Falsa::Campo(m, "nRec");
    if (servico == "NFeInutilizacao4")
        return "modelo " + Falsa::Campo(m, "mod") + " série " + Falsa::Campo(m, "serie") + " números " +
               Falsa::Campo(m, "nNFIni") + " a " + Falsa::Campo(m, "nNFFin");
    if (servico == "NFeRecepcaoEvento4")
        return "lote " + Falsa::Campo(m, "idLote") + " evento " + Falsa::Campo(m, "tpEvento") + " (" +
               Falsa::Campo(m, "descEvento") + ") NFe " + Falsa::Campo(m, "chNFe");
    if (servico == "NFeDistribuicaoDFe") {
        const std::string chave = Falsa::Campo(m, "chNFe");
        return "CNPJ " + Falsa::Campo(m, "CNPJ") +
               (chave.empty() ? " após NSU " + Falsa::Campo(m, "ultNSU") : " NFe " + chave);
    }
    if (servico == "MDFeRecepcaoSinc")
        return "MDFe " + AutoridadeMDFeFalsa::Chave(AutoridadeMDFeFalsa::Descompactar(AutoridadeMDFeFalsa::Mensagem(corpo)));
    if (servico == "MDFeRecepcaoEvento")
        return "evento " + Falsa::Campo(m, "tpEvento") + " (" + Falsa::Campo(m, "descEvento") + ") MDFe " +
               Falsa::Campo(m, "chMDFe");
    if (const std::string mdfe = Falsa::Campo(m, "chMDFe"); !mdfe.empty())
        return "MDFe " + mdfe;
    const std::string chave = Falsa::Campo(m, "chNFe");
    return chave.empty() ? "" : "NFe " + chave;
}

// The answer: the first code and text, then those of each document (protocols, events) after it.
std::string OQueFoiRespondido(const Falsa::Resposta& r)
{
    if (r.status == 0)
        return "sem resposta (conexão derrubada)";
    const std::vector<std::string> codigos = TextosDe(r.corpo, "cStat"), motivos = TextosDe(r.corpo, "xMotivo");
    if (codigos.empty())
        return "HTTP " + std::to_string(r.status) + " " + r.corpo.substr(0, 80);
    auto par = [&](size_t i) { return codigos[i] + " " + (i < motivos.size() ? motivos[i] : std::string()); };
    std::string linha = par(0);
    // A document's block holds its key; an answer about one key (the protocol query) names it only once.
    std::vector<std::string> chaves = TextosDe(r.corpo, "chNFe");
    std::string documento = "NFe ";
    if (chaves.empty()) {
        chaves = TextosDe(r.corpo, "chMDFe");
        documento = "MDFe ";
    }
    const size_t semChave = codigos.size() > chaves.size() ? codigos.size() - chaves.size() : 0;
    for (size_t i = 1; i < codigos.size(); ++i) {
        if (par(i) == par(0))
            continue;
        const size_t k = i >= semChave ? i - semChave : chaves.size();
        linha += "; " + (k < chaves.size() ? documento + chaves[k] + ": " : std::string()) + par(i);
    }
    return linha;
}

} // namespace

std::string RegistroDaAutoridade_Linha(const Falsa::Pedido& pPedido, const Falsa::Resposta& pResposta,
                                       std::time_t pHora)
{
    std::tm tm{};
    localtime_r(&pHora, &tm);
    char hora[24];
    std::strftime(hora, sizeof hora, "%Y-%m-%d %H:%M:%S", &tm);
    const std::string servico = Servico(pPedido.caminho);
    const std::string pedido = OQueFoiPedido(servico, pPedido.corpo);
    return std::string(hora) + " " + servico + (pedido.empty() ? "" : " " + pedido) + ": " + OQueFoiRespondido(pResposta);
}
