// ACBrCargaBal.cpp
#include "plataforma/dispositivos/ACBrCargaBal.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

const char* const kCargaBalNomes[cCargaBalModelos] = {
    "modFilizola",   "modToledo",     "modUrano",  "modUranoS",         "modToledoMGV5",   "modToledoMGV6",
    "modToledoMGV7", "modUranoURF32", "modRamuza", "modToledoMGV5Ver1", "modTriunfoRdc429"};

// The number right-aligned in pDigitos zeros; ECargaBal when it is negative or needs more digits.
std::string CargaBalZeros(long long pValor, int pDigitos, const char* pCampo, int pCodigo)
{
    std::string s = std::to_string(pValor < 0 ? 0 : pValor);
    if (pValor < 0 || int(s.size()) > pDigitos)
        throw ECargaBal("O valor " + std::to_string(pValor) + " do campo \"" + pCampo + "\" do produto " +
                        std::to_string(pCodigo) + " não cabe no leiaute do modelo (" + std::to_string(pDigitos) +
                        " dígitos).");
    return std::string(size_t(pDigitos) - s.size(), '0') + s;
}

// The description in the file's code page: line breaks, other control characters and "|" (which separates the
// record's lists) become blanks.
std::string CargaBalDescricao(const std::string& pTexto)
{
    std::string t = Utf8ParaCp1252(pTexto);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '|')
            c = ' ';
    return t;
}

// Bytes pInicio.. of the text, cut or filled with blanks to pTamanho.
std::string CargaBalTexto(const std::string& pTexto, size_t pInicio, size_t pTamanho)
{
    std::string s = pInicio < pTexto.size() ? pTexto.substr(pInicio, pTamanho) : std::string();
    s.resize(pTamanho, ' ');
    return s;
}

// The price in cents, half a cent rounded away from zero.
long long CargaBalCentavos(Currency pValor)
{
    const int64_t bruto = pValor.Bruto();
    const int64_t meio = Currency::Escala / 200;
    return bruto >= 0 ? (bruto + meio) / (Currency::Escala / 100) : -((-bruto + meio) / (Currency::Escala / 100));
}

std::string CargaBalArquivoMGV7(const std::vector<TACBrCargaBalItem>& pItens,
                                const std::function<void(const std::string&, int, int)>& pProgresso)
{
    std::string bytes;
    const int total = int(pItens.size());
    for (int i = 0; i < total; ++i) {
        if (pProgresso)
            pProgresso("ITENSMGV.TXT - produto " + std::to_string(pItens[size_t(i)].Codigo), i + 1, total);
        bytes += CargaBal_RegistroMGV7(pItens[size_t(i)]);
        bytes += "\r\n";
    }
    return bytes;
}

// The folder's real path, created when missing.
std::filesystem::path CargaBalPasta(const std::string& pDiretorio)
{
    if (pDiretorio.find_first_not_of(" ") == std::string::npos)
        throw ECargaBal("Informe o diretório onde serão gerados os arquivos.");
    const std::filesystem::path pasta(CaminhoReal(pDiretorio));
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (!std::filesystem::is_directory(pasta))
        throw ECargaBal("Não foi possível criar o diretório \"" + pDiretorio + "\"" +
                        (ec ? ": " + ec.message() : std::string()) + ".");
    return pasta;
}

// The bytes under a temporary name beside the file, which then takes the file's name.
void CargaBalGravarInteiro(const std::filesystem::path& pArquivo, const std::string& pBytes)
{
    const std::filesystem::path temporario = pArquivo.string() + ".tmp";
    const auto falhar = [&](const std::string& razao) {
        std::error_code ec;
        if (!std::filesystem::is_directory(temporario, ec))
            std::filesystem::remove(temporario, ec);
        throw ECargaBal("Não foi possível gravar o arquivo \"" + pArquivo.filename().string() + "\": " + razao);
    };
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        if (!f)
            falhar(std::strerror(errno));
        f.write(pBytes.data(), std::streamsize(pBytes.size()));
        f.flush();
        if (!f)
            falhar(std::strerror(errno));
    }
    std::error_code ec;
    std::filesystem::rename(temporario, pArquivo, ec);
    if (ec)
        falhar(ec.message());
}

} // namespace

std::string CargaBal_NomeModelo(int pModelo)
{
    return pModelo >= 0 && pModelo < cCargaBalModelos ? kCargaBalNomes[pModelo] : std::string();
}

bool CargaBal_ModeloTemLeiaute(int pModelo) { return pModelo == modToledoMGV7; }

TACBrCargaBalItem& TACBrCargaBal::TProdutos::New() { return m_itens.emplace_back(); }

std::string CargaBal_RegistroMGV7(const TACBrCargaBalItem& p)
{
    const int c = p.Codigo;
    if (p.Tipo != tpvPeso && p.Tipo != tpvUnidade)
        throw ECargaBal("O tipo de venda do produto " + std::to_string(c) + " não é aceito pelo modelo.");
    if (p.Validade != 0 && p.TipoValidade != tpvDias)
        throw ECargaBal("A validade do produto " + std::to_string(c) + " deve ser informada em dias.");
    if (p.Validade > 990)
        throw ECargaBal("A validade de " + std::to_string(p.Validade) + " dias do produto " + std::to_string(c) +
                        " passa do limite do modelo (990 dias).");
    const std::string descricao = CargaBalDescricao(p.Descricao);
    std::string r;
    r += CargaBalZeros(p.Setor.Codigo, 2, "Setor", c);                 // DD department
    r += p.Tipo == tpvPeso ? "0" : "1";                                // T by weight / by unit
    r += CargaBalZeros(c, 6, "Codigo", c);                             // CCCCCC item code
    r += CargaBalZeros(CargaBalCentavos(p.ValorVenda), 6, "ValorVenda", c); // PPPPPP price, in cents
    r += CargaBalZeros(p.Validade, 3, "Validade", c);                  // VVV shelf life in days
    r += CargaBalTexto(descricao, 0, 25);                              // D1 first line
    r += CargaBalTexto(descricao, 25, 25);                             // D2 second line
    r += CargaBalZeros(p.InformacaoExtra.Codigo, 6, "InformacaoExtra", c); // RRRRRR extra information
    r += "0000";                                                       // FFFF
    r += CargaBalZeros(p.Nutricional.Codigo, 6, "Nutricional", c);     // IIIIII
    r += "0";                                                          // DV
    r += "0";                                                          // DE
    r += "0000";                                                       // CF
    r += std::string(12, '0');                                         // L
    r += std::string(11, '0');                                         // G
    r += "0";                                                          // Z
    r += "0000";                                                       // CS (no longer used: 0000)
    r += "0000";                                                       // CT no tare
    r += "0000";                                                       // FR no fractioner
    r += "0000";                                                       // CE1 no extra field 1
    r += "0000";                                                       // CE2 no extra field 2
    r += "0000";                                                       // CON no conservation text
    r += std::string(12, '0');                                         // EAN no supplier EAN-13
    r += "000000";                                                     // GL no glazing
    r += "||";                                                         // DA no associated departments
    r += CargaBalTexto("", 0, 35);                                     // D3
    r += CargaBalTexto("", 0, 35);                                     // D4
    r += "000000";                                                     // CE3
    r += "000000";                                                     // CE4
    r += "000000";                                                     // MIDIA
    r += "000000";                                                     // PPPPPP second price: none
    r += "0";                                                          // SF
    r += "||";                                                         // the list after SF: empty
    r += "0";                                                          // ST
    r += "||";                                                         // BNA: empty
    r += std::string(12, '0');                                         // G1
    r += "0000";                                                       // PG
    r += "000000";                                                     // PPPPPP
    return r;
}

std::vector<std::pair<std::string, std::string>> TACBrCargaBal::MontarArquivos()
{
    if (!CargaBal_ModeloTemLeiaute(Modelo)) {
        const std::string nome = CargaBal_NomeModelo(Modelo);
        throw ECargaBal("O modelo de balança \"" + (nome.empty() ? std::to_string(int(Modelo)) : nome) +
                        "\" não tem leiaute de arquivo de carga neste sistema: nenhum arquivo foi gerado. "
                        "Escolha o modelo \"modToledoMGV7\".");
    }
    return {{"ITENSMGV.TXT", CargaBalArquivoMGV7(Produtos.Itens(), OnProgresso)}};
}

void TACBrCargaBal::GerarArquivos(const std::string& pDiretorio)
{
    // Every file is built before the folder is touched: a refusal writes nothing.
    const auto arquivos = MontarArquivos();
    const std::filesystem::path pasta = CargaBalPasta(pDiretorio);
    int n = 0;
    for (const auto& [nome, bytes] : arquivos) {
        if (OnProgresso)
            OnProgresso(nome, ++n, int(arquivos.size()));
        CargaBalGravarInteiro(pasta / nome, bytes);
    }
}
