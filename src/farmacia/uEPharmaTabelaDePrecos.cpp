// uEPharmaTabelaDePrecos.cpp
#include "farmacia/uEPharmaTabelaDePrecos.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaTexto.h"
#include "farmacia/uEPharmaArquivos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>

namespace farmacia {

namespace {

// The largest amount of a 7-digit field of cents: R$ 99.999,99.
constexpr int64_t cCentavosMax = 9999999;

// Cents of a price that fits its field; a negative price, or one that would need an eighth digit (the field
// would be cut to its right-most digits and tell another price), does not.
bool PrecoCabe(Currency pValor)
{
    const int64_t centavos = pValor.Bruto() / 100;
    return pValor.Bruto() >= 0 && centavos <= cCentavosMax;
}

} // namespace

std::string EPharma_TabelaSql()
{
    return "select pq.CodBarra as Ean, pr.Descr, pr.Venda as PBruto,\r\n"
           "  Case when (cast(:Dia as date) between pr.IniProm and pr.FimProm) then pr.Promocao else pr.Venda end"
           " as PLiquido\r\n"
           "from Prod01 pr\r\n"
           "inner join (select q.Codprod, q.CodBarra from Qtda01 q\r\n"
           "            where (char_length(q.CodBarra) in (8, 13) )\r\n"
           "            union all\r\n"
           "            select d.codprod, d.Defeito as CodBarra from Devi01 d\r\n"
           "            where (char_length(d.Defeito) in (8, 13) )) pq on (pq.CodProd=pr.CodProd)\r\n"
           "where (pr.Cod_Artigo in ('1', '11'))\r\n"
           "order by lpad(pq.CodBarra, 13, '0')";
}

bool EPharma_TabelaLinha(const std::string& pEan, const std::string& pDescr, Currency pBruto, Currency pLiquido,
                         std::string& pLinha)
{
    pLinha.clear();
    const std::string ean = core::CodigoBarras13(pEan);
    // Always tested, whatever the store's setting on barcodes: the plug-in matches the sale's items by them.
    if (ean.size() != 13 || !core::CodigoBarrasValido(ean, false, true))
        return false;
    // A promotion without its price would offer the medicine for nothing.
    const Currency dia = pLiquido.Bruto() > 0 ? pLiquido : pBruto;
    if (!PrecoCabe(pBruto) || !PrecoCabe(dia))
        return false;
    std::string descr = pDescr;
    // A line break inside a description would split the fixed-width line.
    for (char& c : descr)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    const std::string linha =
        ean + core::CompletaEspacosDireita(descr, 40) + EPharma_Centavos(pBruto, 7) + EPharma_Centavos(dia, 7) +
        "00000000";
    pLinha = Utf8ParaCp1252(linha);
    // A description the code page cannot hold one byte a character would shift the fields after it.
    if (pLinha.size() != cEPharmaTabelaLargura) {
        pLinha.clear();
        return false;
    }
    return true;
}

bool EPharma_TabelaAcrescentar(std::string& pTexto, const std::string& pEan, const std::string& pDescr,
                               Currency pBruto, Currency pLiquido)
{
    std::string linha;
    if (!EPharma_TabelaLinha(pEan, pDescr, pBruto, pLiquido, linha))
        return false;
    pTexto += linha;
    pTexto += "\r\n";
    return true;
}

int EPharma_TabelaMontar(TDataSet& pQuery, std::string& pTexto)
{
    TField& ean = pQuery.FieldByName("Ean");
    TField& descr = pQuery.FieldByName("Descr");
    TField& bruto = pQuery.FieldByName("PBruto");
    TField& liquido = pQuery.FieldByName("PLiquido");
    int linhas = 0;
    for (; !pQuery.Eof(); pQuery.Next(), ++linhas)
        EPharma_TabelaAcrescentar(pTexto, ean.AsString(), descr.AsString(), bruto.AsCurrency(), liquido.AsCurrency());
    return linhas;
}

bool EPharma_TabelaGravar(const std::string& pBytes, const std::string& pTemporario, const std::string& pLista,
                          std::string& pFalha)
{
    pFalha.clear();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(CaminhoReal(pTemporario)).parent_path(), ec);
    try {
        core::Arquivo_GravarInteiro(pTemporario, pBytes);
    } catch (const std::exception&) {
        pFalha = "Não foi possível gravar a tabela de preços em\r\n\"" + pTemporario + "\", verifique!";
        return false;
    }
    // The copy lands whole under a name beside the list and then takes its name: the plug-in reads the old list
    // or the new one, never a part.
    for (int tentativa = 1;; ++tentativa) {
        try {
            core::Arquivo_GravarInteiro(pLista, pBytes);
            return true;
        } catch (const std::exception&) {
            if (tentativa >= core::ARQUIVO_TENTATIVAS_MAX)
                break;
            Sleep(100);
        }
    }
    pFalha = "Não foi possível gravar a tabela de preços na pasta do ePharma,\r\n\"" + pLista + "\", verifique!";
    return false;
}

} // namespace farmacia
