// uCodBarRelacional.h - the related barcodes of a product variant in DEVI01, their entry checks and
// duplicate checks against DEVI01 and QTDA01.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>
#include <vector>

namespace estoque {

// A row of DEVI01: CodClie is the variant number, Defeito the barcode.
struct TCodBarRelacional {
    std::string CodProd, CodClie, Defeito;
    int QtEmb = 1;
};

enum class TCodBarRelacionalOperacao { Novo, Alterar };

inline constexpr const char* kCodBarRelacEmBranco = "Não possível cadastrar código de barras relacional em branco!";
inline constexpr const char* kCodBarRelacQtEmbAcima = "Não possível cadastrar \"Qt. por emb.\" acima de 999!";
inline constexpr const char* kCodBarRelacGravado = "Código de barras foi gravado com sucesso!";
inline constexpr const char* kCodBarRelacNaoGravado = "Não foi possível gravar o Código de barras!";
inline constexpr const char* kCodBarRelacExcluirPergunta = "Deseja Excluir este registro?";
inline constexpr const char* kCodBarRelacApagado = "Código de barras foi apagado com sucesso!";
inline constexpr const char* kCodBarRelacNaoApagado = "Não foi possível apagar o Código de barras!";

// The pack quantity typed: truncated, below 1 is 1; false above 999.
bool CodBarRelacional_QtEmb(double pDigitado, int& pQtEmb);

class TCodBarRelacional_Dados {
public:
    explicit TCodBarRelacional_Dados(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The variant's rows by product, variant and barcode.
    bool Listar(const std::string& pCodProd, const std::string& pNumero, std::vector<TCodBarRelacional>& pLinhas);
    // The refusal text when the barcode is held by another variant's related rows (in a change the variant's own
    // rows do not count) or is the own barcode of any variant; empty when free.
    std::string Duplicado(const std::string& pCodProd, const std::string& pNumero, const std::string& pBarra,
                          TCodBarRelacionalOperacao pOperacao);
    // The refusal text when an 8-character barcode starts with the code of a product with variants; else empty.
    std::string CodigoDeProduto(const std::string& pBarra);
    // Inserts (Novo) or rewrites the pack quantity (Alterar), in one scope; false when it was not stored.
    bool Gravar(const TCodBarRelacional& pLinha, TCodBarRelacionalOperacao pOperacao);
    bool Excluir(const TCodBarRelacional& pLinha);

private:
    TIBCConnection& m_banco;
};

} // namespace estoque
