// uConfigReceberArquivos.cpp
#include "acompanhamento/uConfigReceberArquivos.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

namespace acompanhamento {

namespace {

// The keys of the section (names in capitals, values trimmed); the first of a repeated key counts, as Windows
// reads them.
std::map<std::string, std::string> Secao(const std::vector<std::string>& pLinhas, const std::string& pSecao)
{
    // The lines are read once from top to bottom, with dentro telling whether the last header
    // passed was the wanted one; keys above the first header are therefore ignored.
    std::map<std::string, std::string> chaves;
    bool dentro = false;
    for (const std::string& bruta : pLinhas) {
        const std::string linha = Trim(bruta);
        // Tested before front() and back() below, which need at least one character.
        if (linha.empty() || linha[0] == ';')
            continue;
        if (linha.front() == '[' && linha.back() == ']') {
            // Each header decides afresh, so "[ receberarquivos ]" opens the section, another name
            // closes it, and a second block of the same name is read too.
            dentro = UpperCase(Trim(linha.substr(1, linha.size() - 2))) == UpperCase(pSecao);
            continue;
        }
        const size_t igual = linha.find('=');
        // Only the first '=' splits the line: "Path=C:\a=b" gives the key PATH and the value
        // "C:\a=b".
        if (!dentro || igual == std::string::npos)
            continue;
        // emplace leaves an existing key alone, which is what makes the first one win.
        chaves.emplace(UpperCase(Trim(linha.substr(0, igual))), Trim(linha.substr(igual + 1)));
    }
    return chaves;
}

// Only the two forms Gravar writes are known; other text, the empty one included, gives nothing
// and Ler then keeps the value held.
std::optional<bool> LerBooleano(const std::string& v)
{
    if (v == "1")
        return true;
    if (v == "0")
        return false;
    return std::nullopt;
}

// "h:mm:ss" or "h:mm" as a time of day; anything else nothing.
std::optional<TDateTime> LerHora(const std::string& v)
{
    // The fourth item catches a character after the seconds: "1:30:00" reads 3 items and passes,
    // "1:30:00x" reads 4 and is refused. With "1:30" the seconds stay at their initial 0.
    int h = -1, m = -1, s = 0;
    char resto = 0;
    const int lidos = std::sscanf(v.c_str(), "%d:%d:%d%c", &h, &m, &s, &resto);
    if (lidos != 2 && lidos != 3)
        return std::nullopt;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    return EncodeTime(h, m, s);
}

} // namespace

void TConfigReceberArquivos::Ler(const std::string& pArquivo)
{
    if (!FileExists(pArquivo)) {
        Ativado = true;
        IniPrg = false;
        Path.clear();
        Intervalo = EncodeTime(1, 0, 0);
        return;
    }
    std::map<std::string, std::string> chaves;
    // The whole file is read into the map before a member is touched, so a failure cannot leave
    // the settings half updated.
    try {
        chaves = Secao(core::ArquivoTexto_LerLinhas(pArquivo), cSecaoReceberArquivos);
    } catch (const std::exception&) {
        // an unreadable file keeps every value held
        return;
    }
    // Null means a missing key, which differs from an empty value: "Path=" clears the folder,
    // while no Path line keeps it. The pointer looks into chaves, which must not change while it
    // is used.
    auto valor = [&](const char* chave) -> const std::string* {
        const auto it = chaves.find(UpperCase(chave));
        return it == chaves.end() ? nullptr : &it->second;
    };
    if (const std::string* v = valor("Ativado"))
        Ativado = LerBooleano(*v).value_or(Ativado);
    if (const std::string* v = valor("IniPrg"))
        IniPrg = LerBooleano(*v).value_or(IniPrg);
    if (const std::string* v = valor("Path"))
        Path = *v;
    if (const std::string* v = valor("Intervalo"))
        Intervalo = LerHora(*v).value_or(Intervalo);
}

bool TConfigReceberArquivos::Gravar(const std::string& pArquivo) const
{
    // Path goes in as it is, and a line break in it would start a new line of the file; callers
    // check it with Config_TextoGravavel first.
    const std::string texto = std::string("[") + cSecaoReceberArquivos + "]\r\nAtivado=" + (Ativado ? "1" : "0") +
                              "\r\nIniPrg=" + (IniPrg ? "1" : "0") + "\r\nPath=" + Path +
                              "\r\nIntervalo=" + Hora_Texto(Intervalo) + "\r\n";
    try {
        // The folder must exist before the file can be created; a failure here also ends as false.
        std::filesystem::create_directories(std::filesystem::path(CaminhoReal(pArquivo)).parent_path());
        // Whole or not at all: the old file stays when the write fails.
        core::Arquivo_GravarInteiro(pArquivo, Utf8ParaCp1252(texto));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Config_TextoGravavel(const std::string& pTexto)
{
    if (pTexto.find_first_of("\r\n") != std::string::npos)
        return false;
    // A character without a place in the code page does not survive the way there and back, so the
    // comparison fails. An empty text passes.
    return Cp1252ParaUtf8(Utf8ParaCp1252(pTexto)) == pTexto;
}

std::string Hora_Texto(TDateTime pHora)
{
    const THoraPartes h = DecodeTime(pHora);
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return t;
}

} // namespace acompanhamento
